/*
 * Creates, opens, inspects, reads, writes and removes small named objects, either as files in the
 * user's private runtime folder or as POSIX shared-memory objects. Each call works out the
 * location from the ObjectPlace and the name by itself: shared memory goes through shm_open with a
 * leading slash, while the private place goes through objectPath, which checks the runtime folder
 * again on every call and gives "" when the folder is unusable, so the call fails. Creation is
 * exclusive and forces mode 0600. Facts come from fstat or lstat, so callers can check owner, kind
 * and mode before they read.
 */
#include "platform/sharedmemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

namespace {

const char* const SharedMemoryFolder = "/dev/shm/";

// Owner and group/other bits are all that "private" needs: the user's own access is the
// user's business.
bool isPrivateTo(const struct stat& info, uid_t user)
{
    // Both conditions must hold: a folder owned by this user with mode 0750 still fails, because
    // the group bits are set.
    return info.st_uid == user && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

ObjectFacts factsOf(const struct stat& info)
{
    ObjectFacts facts;
    facts.regularFile = S_ISREG(info.st_mode);
    facts.ownerId = info.st_uid;
    facts.privateToOwner = (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    // A negative st_size is reported as 0.
    facts.size = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return facts;
}

std::string sharedMemoryName(const std::string& name)
{
    // shm_open wants a name that begins with one slash, so "x" becomes "/x", which objectPath
    // shows as "/dev/shm/x".
    std::string slashed = "/";
    slashed += name;
    return slashed;
}

} // namespace

std::string privateRuntimeFolder()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (!folder || folder[0] != '/')
        return {};
    struct stat info;
    // The folder itself must not be a link someone else could point elsewhere.
    if (lstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || !isPrivateTo(info, geteuid()))
        return {};
    std::string path = folder;
    // Ensures that joining the folder and a name gives "/run/x/name" whether or not the variable
    // ends in a slash.
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string objectPath(ObjectPlace place, const std::string& name)
{
    if (place == ObjectPlace::SharedMemory)
        return SharedMemoryFolder + name;
    const std::string folder = privateRuntimeFolder();
    return folder.empty() ? std::string() : folder + name;
}

int createObject(ObjectPlace place, const std::string& name, std::size_t size)
{
    int fd = -1;
    if (place == ObjectPlace::SharedMemory) {
        fd = shm_open(sharedMemoryName(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    } else {
        const std::string path = objectPath(place, name);
        if (!path.empty())
            fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        return -1;
    // Whatever the umask, the creator must be able to open it again and nobody else.
    if (fchmod(fd, 0600) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
        // The name is removed as well, so a failed creation leaves nothing that would make the
        // next exclusive create fail.
        close(fd);
        removeObject(place, name);
        return -1;
    }
    return fd;
}

int openObject(ObjectPlace place, const std::string& name)
{
    if (place == ObjectPlace::SharedMemory)
        return shm_open(sharedMemoryName(name).c_str(), O_RDONLY | O_CLOEXEC, 0); // glibc adds O_NOFOLLOW
    const std::string path = objectPath(place, name);
    // An unusable private folder yields -1 without any open call.
    return path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

void closeObject(int descriptor)
{
    if (descriptor >= 0)
        close(descriptor);
}

bool removeObject(ObjectPlace place, const std::string& name)
{
    if (place == ObjectPlace::SharedMemory)
        return shm_unlink(sharedMemoryName(name).c_str()) == 0;
    const std::string path = objectPath(place, name);
    return !path.empty() && unlink(path.c_str()) == 0;
}

bool describeObject(int descriptor, ObjectFacts& facts)
{
    struct stat info;
    if (descriptor < 0 || fstat(descriptor, &info) != 0)
        return false;
    facts = factsOf(info);
    return true;
}

bool describeNamedObject(ObjectPlace place, const std::string& name, ObjectFacts& facts)
{
    const std::string path = objectPath(place, name);
    struct stat info;
    // lstat reports a symbolic link as itself, so its facts show regularFile false.
    if (path.empty() || lstat(path.c_str(), &info) != 0)
        return false;
    facts = factsOf(info);
    return true;
}

bool readObject(int descriptor, void* data, std::size_t size)
{
    // pread and pwrite leave the descriptor's file offset untouched, so reads and writes can be
    // mixed in any order.
    return pread(descriptor, data, size, 0) == static_cast<ssize_t>(size);
}

bool writeObject(int descriptor, const void* data, std::size_t size)
{
    return pwrite(descriptor, data, size, 0) == static_cast<ssize_t>(size);
}

} // namespace platform
