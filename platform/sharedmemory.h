#pragma once
// Small named objects used as a per-process rendezvous point. Such an object lives in one of
// two places: a file in the user's private runtime folder, where no other user can create
// anything, or, where the user has no such folder, a POSIX shared-memory object, whose
// namespace every user of the machine shares. Callers check what they open (describeObject)
// before they trust it. No locking: callers serialise their own use.

#include <cstddef>
#include <string>

namespace platform {

enum class ObjectPlace { PrivateFolder, SharedMemory };

// What the system says of an object: its kind, its owner, who else may use it, its size.
struct ObjectFacts {
    bool regularFile = false;
    unsigned long ownerId = 0;
    bool privateToOwner = false; // neither the group nor others may read or write it
    std::size_t size = 0;
};

// The user's private runtime folder (XDG_RUNTIME_DIR) with a trailing separator, or "" when
// it is unset, not absolute, not a folder owned by this user or open to anyone else.
std::string privateRuntimeFolder();

// Where an object named name (no separators) is or would be, as a person would look for it:
// "<private runtime folder>/<name>" or "/dev/shm/<name>". "" for a private folder that is
// not available.
std::string objectPath(ObjectPlace place, const std::string& name);

// Creates the object exclusively (fails if anything holds the name), readable and writable by
// this user only, with the given size; returns its descriptor, or -1. The descriptor is the
// object's lasting handle.
int createObject(ObjectPlace place, const std::string& name, std::size_t size);
// Opens an existing object for reading, never through a symbolic link; -1 if there is none.
int openObject(ObjectPlace place, const std::string& name);
void closeObject(int descriptor);
// Removes the name; false if something held it and stays.
bool removeObject(ObjectPlace place, const std::string& name);

// The facts of an open object; false if the descriptor tells nothing.
bool describeObject(int descriptor, ObjectFacts& facts);
// The facts of whatever holds the name, without following a symbolic link; false if nothing.
bool describeNamedObject(ObjectPlace place, const std::string& name, ObjectFacts& facts);

// Whole-object reads and writes at offset 0; false unless all size bytes moved.
bool readObject(int descriptor, void* data, std::size_t size);
bool writeObject(int descriptor, const void* data, std::size_t size);

} // namespace platform
