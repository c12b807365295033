#pragma once
// The movie file being written. Nothing appears under the final name until commit(): the
// bytes go to an unnamed file in the output folder (O_TMPFILE), linked into place at the end,
// or, where the file system cannot do that, to a hidden temporary name renamed at the end.
// A run killed at any moment therefore leaves either the older file or the complete new one.
// Not thread-safe; one owner.

#include "outputsink.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace pdf2swf {

// The folder the file at finalPath is written in ("." for a bare name); the temporary file
// lives there too.
std::string outputFolderOf(const std::string& finalPath);

class OutputFile final : public swf::OutputSink {
public:
    enum class Mode { Automatic, NamedTemporary };

    // Throws ConvertError when the folder is missing or not writable, or when the path
    // names a folder.
    // what names the file in messages ("movie", "web page", ...).
    explicit OutputFile(std::string finalPath, Mode mode = Mode::Automatic, std::string what = "movie");
    OutputFile(std::string finalPath, std::string what)
        : OutputFile(std::move(finalPath), Mode::Automatic, std::move(what))
    {
    }
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::span<const uint8_t> data) override;
    void patch(uint64_t offset, std::span<const uint8_t> data) override;
    // The time the file is to bear as last modified.
    void setModificationTime(const struct timespec& time);
    // Flushes the data to disk and puts the file in place, replacing an older one.
    void commit();

    bool isUnnamed() const { return m_temporaryPath.empty(); }
    const std::string& temporaryPath() const { return m_temporaryPath; }

private:
    bool openUnnamed();
    void openNamed();
    [[noreturn]] void fail(const std::string& what, int error) const;

    std::string m_finalPath;
    std::string m_what;
    std::string m_folder;
    std::string m_temporaryPath; // empty for an unnamed file
    int m_fd = -1;
    int m_watchSlot = -1; // of the signal handler's list of hidden names
    bool m_committed = false;
};

} // namespace pdf2swf
