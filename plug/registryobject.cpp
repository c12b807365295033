#include "plug/registryobject.h"

#include "platform/process.h"
#include "plug/siphash.h"

#include <cstring>

namespace Plug {

namespace {

// The seal binds the address to this process's id as well, so an object is never taken for
// another process's even by a forked child that shares the secret.
bool sealOf(const RegistryAnchor* anchor, uint64_t& seal)
{
    const unsigned char* secret = platform::processSecret();
    if (!secret)
        return false;
    unsigned char key[SipHashKeyBytes];
    std::memcpy(key, secret, sizeof key);
    const uint64_t message[2] = {reinterpret_cast<uintptr_t>(anchor), platform::processId()};
    seal = SipHash24(key, message, sizeof message);
    return true;
}

} // namespace

std::vector<platform::ObjectPlace> RegistryPlaces()
{
    if (platform::privateRuntimeFolder().empty())
        return {platform::ObjectPlace::SharedMemory};
    return {platform::ObjectPlace::PrivateFolder, platform::ObjectPlace::SharedMemory};
}

bool WriteSealedAnchor(int descriptor, RegistryAnchor* anchor)
{
    SealedAnchor contents{anchor, 0};
    return sealOf(anchor, contents.seal) && platform::writeObject(descriptor, &contents, sizeof contents);
}

RegistryAnchor* ReadVerifiedAnchor(int descriptor)
{
    platform::ObjectFacts facts;
    if (!platform::describeObject(descriptor, facts) || !facts.regularFile || facts.ownerId != platform::userId()
        || !facts.privateToOwner || facts.size != sizeof(SealedAnchor))
        return nullptr;
    SealedAnchor contents{};
    uint64_t expected = 0;
    if (!platform::readObject(descriptor, &contents, sizeof contents) || !sealOf(contents.anchor, expected)
        || contents.seal != expected)
        return nullptr;
    return contents.anchor;
}

} // namespace Plug
