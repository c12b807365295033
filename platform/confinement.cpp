#include "platform/confinement.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

// Rights and fields of Landlock ABI versions newer than the oldest kernel headers we build
// against; the kernel tells which version it has.
constexpr uint64_t AccessFsTruncate = 1ULL << 14; // ABI 3
constexpr uint64_t AccessNetBindTcp = 1ULL << 0;  // ABI 4
constexpr uint64_t AccessNetConnectTcp = 1ULL << 1;
constexpr uint64_t ScopeAbstractUnixSocket = 1ULL << 0; // ABI 6
constexpr uint64_t ScopeSignal = 1ULL << 1;

struct RulesetAttributes {
    uint64_t handledAccessFs;
    uint64_t handledAccessNet;
    uint64_t scoped;
};

// A folder may be made below the writable one: the web page's player goes into a folder
// beside the movie.
constexpr uint64_t WriteRights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_FILE
                                 | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_DIR;
constexpr uint64_t ForbiddenEverywhere = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_REMOVE_DIR
                                         | LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_SOCK
                                         | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK
                                         | LANDLOCK_ACCESS_FS_MAKE_SYM;

int landlockAbi()
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? static_cast<int>(abi) : 0;
}

// Writes fenced into one folder with Landlock; the ABI version on success, else 0.
int fenceWrites(const std::string& writableFolder)
{
    const int abi = landlockAbi();
    if (abi == 0)
        return 0;
    RulesetAttributes attributes{WriteRights | ForbiddenEverywhere, 0, 0};
    uint64_t folderRights = WriteRights;
    if (abi >= 2)
        attributes.handledAccessFs |= LANDLOCK_ACCESS_FS_REFER; // links and renames across folders
    if (abi >= 3) {
        attributes.handledAccessFs |= AccessFsTruncate;
        folderRights |= AccessFsTruncate;
    }
    if (abi >= 4)
        attributes.handledAccessNet = AccessNetBindTcp | AccessNetConnectTcp;
    if (abi >= 6)
        attributes.scoped = ScopeAbstractUnixSocket | ScopeSignal;

    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
    if (ruleset < 0)
        return 0;
    const int folder = open(writableFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        landlock_path_beneath_attr rule{folderRights, folder};
        syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
        close(folder);
    }
    const bool enforced = syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    close(ruleset);
    return enforced ? abi : 0;
}

// Sockets, program starts and io_uring (which can open sockets itself) fail with EPERM.
bool refuseSystemCalls()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        return false;
    bool built = true;
    for (int call : {SCMP_SYS(socket), SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(io_uring_setup)})
        built = built && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 0) == 0;
    const bool loaded = built && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

} // namespace

Confinement confineProcess(const std::string& writableFolder)
{
    // Both mechanisms need it from an unprivileged process; it also keeps set-user-id
    // programs from gaining anything.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    Confinement confinement;
    confinement.fileSystemAbi = fenceWrites(writableFolder);
    confinement.systemCalls = refuseSystemCalls();
    return confinement;
}

} // namespace platform
