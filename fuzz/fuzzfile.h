#pragma once
// A file of the fuzzing process's own, for code that reads its input from a path. Named
// after the process, so targets running side by side never share one; removed at exit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace fuzz {

class ScratchFile {
public:
    explicit ScratchFile(const std::string& name)
        : m_path(folder() + "/fuzz-" + std::to_string(::getpid()) + "-" + name)
    {
    }
    ~ScratchFile() { std::remove(m_path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return m_path; }

    void write(const uint8_t* data, size_t size) const
    {
        std::FILE* file = std::fopen(m_path.c_str(), "wb");
        if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
            throw std::runtime_error("cannot write " + m_path);
    }

private:
    static std::string folder()
    {
        // Memory-backed where there is one: every run writes its input.
        return ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    }

    std::string m_path;
};

} // namespace fuzz
