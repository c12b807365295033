/*
 * Computes SipHash-2-4 of a byte buffer under a 16-byte key. The key sets up four 64-bit state
 * words. Each whole 8-byte little-endian word of the message is absorbed with two rounds. A final
 * word holds the leftover bytes and the length's low byte at the top. Four more rounds after the
 * 0xff marker in v2 finish, and the result is the XOR of the four words.
 */
#include "plug/siphash.h"

namespace Plug {

namespace {

uint64_t rotateLeft(uint64_t value, int bits)
{
    // Called only with 13, 16, 17, 21 and 32, so neither shift reaches 64.
    return (value << bits) | (value >> (64 - bits));
}

uint64_t littleEndian64(const unsigned char* bytes, std::size_t count)
{
    uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

struct State {
    uint64_t v0, v1, v2, v3;

    void round()
    {
        v0 += v1;
        v1 = rotateLeft(v1, 13);
        v1 ^= v0;
        v0 = rotateLeft(v0, 32);
        v2 += v3;
        v3 = rotateLeft(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotateLeft(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotateLeft(v1, 17);
        v1 ^= v2;
        v2 = rotateLeft(v2, 32);
    }

    void absorb(uint64_t word)
    {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
};

} // namespace

uint64_t SipHash24(const unsigned char (&key)[SipHashKeyBytes], const void* data, std::size_t size)
{
    const uint64_t k0 = littleEndian64(key, 8);
    const uint64_t k1 = littleEndian64(key + 8, 8);
    State state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
                k1 ^ 0x7465646279746573ULL};
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const std::size_t whole = size - size % 8;
    for (std::size_t offset = 0; offset < whole; offset += 8)
        state.absorb(littleEndian64(bytes + offset, 8));
    // For the seal's 16-byte message, whole is 16 and this last word holds no message bytes, only
    // 16 shifted into its top byte.
    state.absorb(littleEndian64(bytes + whole, size % 8) | (static_cast<uint64_t>(size & 0xff) << 56));
    state.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i)
        state.round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

} // namespace Plug
