#pragma once
// SipHash-2-4: a keyed hash of 64 bits. Without the 16-byte key nobody can compute or forge
// the hash of a message, which is what the registry's seal needs.

#include <cstddef>
#include <cstdint>

namespace Plug {

constexpr std::size_t SipHashKeyBytes = 16;

uint64_t SipHash24(const unsigned char (&key)[SipHashKeyBytes], const void* data, std::size_t size);

} // namespace Plug
