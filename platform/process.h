#pragma once
// Facts about the running process and its user.

#include <cstddef>
#include <string>

namespace platform {

// The id of the calling process, as a non-negative number.
unsigned long processId();

constexpr std::size_t ProcessSecretBytes = 16;
// Random bytes the system gives this process alone: every binary loaded into the process
// reads the same bytes, no other process can. nullptr where the system gives none.
const unsigned char* processSecret();

// The user the process acts as (its effective user).
unsigned long userId();
// The account name of a user, or "" if the system knows none.
std::string userName(unsigned long id);

} // namespace platform
