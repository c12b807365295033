#include "platform/process.h"

#include <pwd.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <vector>

namespace platform {

unsigned long processId()
{
    return static_cast<unsigned long>(getpid());
}

const unsigned char* processSecret()
{
    // The kernel's 16 random bytes for this process, placed on its initial stack at exec.
    return reinterpret_cast<const unsigned char*>(getauxval(AT_RANDOM));
}

unsigned long userId()
{
    return static_cast<unsigned long>(geteuid());
}

std::string userName(unsigned long id)
{
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 4096);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (getpwuid_r(static_cast<uid_t>(id), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return found->pw_name;
}

} // namespace platform
