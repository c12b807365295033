#pragma once
// Confinement of a process that handles untrusted input: once confined, it can open no network
// socket, start no program and write to no file outside one folder. Reading stays allowed:
// libraries open fonts, caches and data files lazily, wherever they are.

#include <string>

namespace platform {

// What the system could enforce; a mechanism the kernel lacks is simply left out.
struct Confinement {
    bool systemCalls = false; // sockets, program starts and io_uring refused (seccomp)
    int fileSystemAbi = 0;    // Landlock's ABI version when writes are fenced in, else 0
};

// Confines the calling process, and every thread it starts afterwards, for good. Call it
// before starting threads. writableFolder: the one folder (with what lies below it) where
// files and folders may be made and files written, truncated, renamed and removed; if it
// cannot be opened, nothing may be written anywhere.
Confinement confineProcess(const std::string& writableFolder);

} // namespace platform
