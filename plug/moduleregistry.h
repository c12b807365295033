#pragma once
// The per-process module registry: a table of named module factories that every plug-in
// fills while it loads, found through a small object named by the process id that holds the
// address of the registry's anchor (see registryobject.h for where it lives and how an
// opener checks it).
//
// This code is compiled into the host and into every plug-in; all copies agree on the
// layouts below. There is no lock: registration and removal run while libraries are
// loaded and unloaded on the main thread, and lookups run on the main thread too.

#include "platform/sharedmemory.h"
#include "plug/iplug.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plug {

constexpr const char* Suffix = "Plug3.0";
constexpr int MaxModules = 256;
constexpr int NameBytes = 32;

using ModuleFactory = I_Plug* (*)();

struct ModuleEntry {
    char name[NameBytes]; // NUL-terminated, at most 31 characters
    ModuleFactory factory;
};

struct PlugModuleManage {
    ModuleEntry entries[MaxModules]; // 0 .. count-1 live, contiguous, in registration order
    int32_t count;
};

struct RegistryAnchor {
    int mapping; // descriptor of the registry's object, held for the registry's life
    PlugModuleManage* table;
    platform::ObjectPlace place; // where the object lives
};

// "<pid><suffix>", the name every binary of one process agrees on.
std::string RegistryName(unsigned long processId, const char* suffix);
// Where this process's registry object is or would be in place, as a path ("" for a private
// folder the user does not have).
std::string RegistryObjectPath(platform::ObjectPlace place, const char* suffix);

// The table of this process's registry, or nullptr if none exists yet. An object under the
// registry's name that this process did not write counts as none.
PlugModuleManage* OpenModuleTable(const char* suffix);
// Creates this process's registry object and anchor in the first of RegistryPlaces(); the
// caller fills in the table. nullptr if the object cannot be created (for instance because
// something already holds the name).
RegistryAnchor* CreateModuleTable(const char* suffix);
// Closes the anchor's handle, removes the object's name and frees the anchor.
void DestroyModuleTable(RegistryAnchor* anchor, const char* suffix);

// Something under this process's registry name that the process must not use and did not
// remove: an object of another user, or one it failed to remove.
struct HeldRegistryName {
    std::string path;
    unsigned long ownerId;
    bool blocksRegistry; // it holds the name where the registry has to be created
};
// Run by the host before any plug-in loads. An object of this user under this process's
// registry name can only be left over from a killed earlier process with the same id: it is
// removed. Objects of other users are left alone (and never used) and reported.
std::vector<HeldRegistryName> ClearLeftoverRegistry(const char* suffix);

// The first live entry whose name equals name exactly (case-sensitive), or nullptr.
ModuleEntry* FindModule(PlugModuleManage* table, const char* name);
// Removes the first live entry named name, keeping the order of the others.
void RemoveModule(PlugModuleManage* table, const char* name);

// Looks the name up in this process's registry and returns an initialised module holding
// one reference owned by the caller, or nullptr. Never throws and prints nothing.
I_Plug* CreateModule(const char* name);

template <typename Interface>
Interface* CreateModuleAs(const char* name)
{
    return static_cast<Interface*>(CreateModule(name));
}

// One static object per module in a plug-in: constructing it at load registers the
// module, destroying it at unload removes it. A registration that cannot be made (full
// table, name too long, no shared memory) is reported on standard error and skipped.
class AutoReg {
public:
    AutoReg(const char* name, ModuleFactory factory);
    ~AutoReg();
    AutoReg(const AutoReg&) = delete;
    AutoReg& operator=(const AutoReg&) = delete;

    bool isRegistered() const { return m_registered; }

private:
    char m_name[NameBytes] = {};
    bool m_created = false;
    bool m_registered = false;
    PlugModuleManage* m_table = nullptr;
    RegistryAnchor* m_anchor = nullptr;
};

} // namespace Plug
