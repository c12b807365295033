#pragma once
// Test helpers for where the registry's object lives: a private runtime folder made for one
// test (XDG_RUNTIME_DIR points at it until the helper goes), and an object planted under this
// process's registry name the way another user, or a forger of the same user, would plant it.

#include "platform/process.h"
#include "platform/sharedmemory.h"
#include "plug/moduleregistry.h"
#include "plug/registryobject.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_registry {

// An address that faults when followed.
inline Plug::RegistryAnchor* const FaultingAddress = reinterpret_cast<Plug::RegistryAnchor*>(0x4141414141414141ULL);

inline uid_t otherUserId()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

class RuntimeFolder {
public:
    // mode: the folder's permissions; a folder open to others is not private.
    explicit RuntimeFolder(mode_t mode = 0700)
    {
        const char* previous = std::getenv("XDG_RUNTIME_DIR");
        if (previous)
            m_previous = previous;
        char pattern[] = "/tmp/pp-runtime-XXXXXX";
        m_path = mkdtemp(pattern);
        chmod(m_path.c_str(), mode);
        setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
    }
    ~RuntimeFolder()
    {
        if (m_previous)
            setenv("XDG_RUNTIME_DIR", m_previous->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::optional<std::string> m_previous;
};

// No runtime folder at all for the helper's life: the registry falls back to shared memory.
class NoRuntimeFolder {
public:
    NoRuntimeFolder()
    {
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR"))
            m_previous = previous;
        unsetenv("XDG_RUNTIME_DIR");
    }
    ~NoRuntimeFolder()
    {
        if (m_previous)
            setenv("XDG_RUNTIME_DIR", m_previous->c_str(), 1);
    }
    NoRuntimeFolder(const NoRuntimeFolder&) = delete;
    NoRuntimeFolder& operator=(const NoRuntimeFolder&) = delete;

private:
    std::optional<std::string> m_previous;
};

enum class Contents { Zeros, ForgedAddress, SealedForgedAddress };

struct Forgery {
    const char* what;
    Contents contents;
    std::size_t size;
    mode_t mode;
    bool otherUser; // only where the test runs as root
};

// Plants the forgery under this process's registry name in place; false if it cannot.
inline bool plant(platform::ObjectPlace place, const Forgery& forgery)
{
    const std::string name = Plug::RegistryName(platform::processId(), Plug::Suffix);
    int fd = platform::createObject(place, name, forgery.size);
    if (fd < 0)
        return false;
    bool planted = true;
    if (forgery.contents == Contents::SealedForgedAddress) {
        planted = Plug::WriteSealedAnchor(fd, FaultingAddress);
    } else if (forgery.contents == Contents::ForgedAddress) {
        std::vector<unsigned char> bytes(forgery.size, 0x41);
        planted = platform::writeObject(fd, bytes.data(), bytes.size());
    }
    planted = planted && fchmod(fd, forgery.mode) == 0;
    if (forgery.otherUser)
        planted = planted && fchown(fd, otherUserId(), otherUserId()) == 0;
    platform::closeObject(fd);
    return planted;
}

inline void removePlanted(platform::ObjectPlace place)
{
    platform::removeObject(place, Plug::RegistryName(platform::processId(), Plug::Suffix));
}

} // namespace testing_registry
