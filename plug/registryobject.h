#pragma once
// The registry's object as every binary of the process finds it: where it lives, and how an
// opener knows that the anchor address inside was written by this process. The object's name
// is predictable, so another user may have made one first; an address is followed only once
// the object has passed every check here.

#include "platform/sharedmemory.h"

#include <cstdint>
#include <vector>

namespace Plug {

struct RegistryAnchor;

// The object's contents: the anchor's address and a seal over it, a keyed hash under the
// process's secret that no other process can compute.
struct SealedAnchor {
    RegistryAnchor* anchor;
    uint64_t seal;
};

// The places the registry may live, the one it is created in first: the private runtime
// folder where the user has one, then shared memory.
std::vector<platform::ObjectPlace> RegistryPlaces();

// Writes the anchor's address and seal into a freshly created object.
bool WriteSealedAnchor(int descriptor, RegistryAnchor* anchor);
// The anchor in an open object, or nullptr unless the object is a file of this user, private
// to the user, of exactly the sealed anchor's size, and holds a seal that matches.
RegistryAnchor* ReadVerifiedAnchor(int descriptor);

} // namespace Plug
