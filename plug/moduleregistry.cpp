/*
 * Keeps a per-process table of named module factories that every binary loaded into the process
 * finds through one named object. The first AutoReg that finds no table creates the object, writes
 * a sealed anchor address into it and allocates the table. Later ones open the object, verify it
 * and follow the anchor to the same table, adding their entries at the end. CreateModule opens and
 * verifies the table again on every lookup. On unload each AutoReg removes its entry. The one that
 * created the table frees it and removes the object, which relies on it being destroyed last.
 */
#include "plug/moduleregistry.h"

#include "platform/process.h"
#include "plug/registryobject.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace Plug {

namespace {

// Puts the current process id in front of the suffix, so each process gets its own object name.
std::string objectName(const char* suffix)
{
    return RegistryName(platform::processId(), suffix);
}

bool namesEqual(const char* a, const char* b)
{
    return std::strcmp(a, b) == 0;
}

// Scans only the live entries 0 .. count-1 and returns the lowest matching index, so with
// duplicate names the earlier registration is found; a null table or name, or no match, gives -1.
int findIndex(const PlugModuleManage* table, const char* name)
{
    if (!table || !name)
        return -1;
    for (int i = 0; i < table->count; ++i) {
        if (namesEqual(table->entries[i].name, name))
            return i;
    }
    return -1;
}

} // namespace

std::string RegistryName(unsigned long processId, const char* suffix)
{
    return std::to_string(processId) + suffix;
}

std::string RegistryObjectPath(platform::ObjectPlace place, const char* suffix)
{
    return platform::objectPath(place, objectName(suffix));
}

PlugModuleManage* OpenModuleTable(const char* suffix)
{
    // Places are tried in the order RegistryPlaces gives; an object that is missing or fails
    // verification is passed over for the next place.
    for (platform::ObjectPlace place : RegistryPlaces()) {
        int descriptor = platform::openObject(place, objectName(suffix));
        if (descriptor < 0)
            continue;
        RegistryAnchor* anchor = ReadVerifiedAnchor(descriptor);
        // Openers never keep a handle; only the creator holds the object open.
        platform::closeObject(descriptor);
        if (anchor)
            return anchor->table;
    }
    return nullptr;
}

RegistryAnchor* CreateModuleTable(const char* suffix)
{
    // Only the first place is used for creating; if the object cannot be created there, no table
    // is made at all.
    const platform::ObjectPlace place = RegistryPlaces().front();
    int descriptor = platform::createObject(place, objectName(suffix), sizeof(SealedAnchor));
    if (descriptor < 0)
        return nullptr;
    // With nothrow, a failed allocation returns null instead of throwing out of a static object's
    // constructor; the table stays null for the caller to fill in.
    RegistryAnchor* anchor = new (std::nothrow) RegistryAnchor{descriptor, nullptr, place};
    if (!anchor || !WriteSealedAnchor(descriptor, anchor)) {
        delete anchor;
        // On failure the handle is closed and the name removed, so the name is not left behind.
        platform::closeObject(descriptor);
        platform::removeObject(place, objectName(suffix));
        return nullptr;
    }
    return anchor;
}

void DestroyModuleTable(RegistryAnchor* anchor, const char* suffix)
{
    if (!anchor)
        return;
    platform::closeObject(anchor->mapping);
    platform::removeObject(anchor->place, objectName(suffix));
    delete anchor;
}

std::vector<HeldRegistryName> ClearLeftoverRegistry(const char* suffix)
{
    std::vector<HeldRegistryName> held;
    const std::vector<platform::ObjectPlace> places = RegistryPlaces();
    for (platform::ObjectPlace place : places) {
        platform::ObjectFacts facts;
        if (!platform::describeNamedObject(place, objectName(suffix), facts))
            continue;
        // An object of this user whose removal succeeds is gone and is not reported; a failed
        // removal or another owner puts it on the list.
        if (facts.ownerId == platform::userId() && platform::removeObject(place, objectName(suffix)))
            continue;
        // Only the first place is where CreateModuleTable creates, so only an object there blocks
        // the registry.
        held.push_back({RegistryObjectPath(place, suffix), facts.ownerId, place == places.front()});
    }
    return held;
}

ModuleEntry* FindModule(PlugModuleManage* table, const char* name)
{
    int index = findIndex(table, name);
    return index < 0 ? nullptr : &table->entries[index];
}

void RemoveModule(PlugModuleManage* table, const char* name)
{
    int index = findIndex(table, name);
    if (index < 0)
        return;
    // Entries after index move down one slot in order, and the freed last slot is zeroed. For
    // example, with count 3, removing index 0 copies 1 to 0 and 2 to 1, sets count to 2 and clears
    // slot 2.
    table->entries[index].factory = nullptr;
    for (int i = index; i + 1 < table->count; ++i)
        table->entries[i] = table->entries[i + 1];
    --table->count;
    std::memset(&table->entries[table->count], 0, sizeof(ModuleEntry));
}

I_Plug* CreateModule(const char* name)
{
    PlugModuleManage* table = OpenModuleTable(Suffix);
    if (!table)
        return nullptr;
    ModuleEntry* entry = FindModule(table, name);
    if (!entry || !entry->factory)
        return nullptr;
    // The factory and InitInstance run inside try, so nothing a module throws leaves CreateModule.
    // A module whose InitInstance returns false is released, and nullptr is returned.
    try {
        I_Plug* module = entry->factory();
        if (!module)
            return nullptr;
        if (module->InitInstance())
            return module;
        module->Release();
    } catch (...) {
    }
    return nullptr;
}

AutoReg::AutoReg(const char* name, ModuleFactory factory)
{
    const std::size_t length = name ? std::strlen(name) : 0;
    // The name and its NUL must fit in NameBytes: with 32, lengths 1 to 31 pass, while an empty
    // name or one of 32 or more bytes is refused, never truncated.
    if (length == 0 || length >= NameBytes) {
        std::fprintf(stderr, "Plug: module name \"%s\" must have 1 to %d bytes; not registered\n", name ? name : "",
                     NameBytes - 1);
        return;
    }
    std::memcpy(m_name, name, length + 1);

    m_table = OpenModuleTable(Suffix);
    if (!m_table) {
        m_anchor = CreateModuleTable(Suffix);
        // The table is allocated only when the anchor exists; if either step failed,
        // DestroyModuleTable takes back whatever was made (it ignores a null anchor).
        PlugModuleManage* table = m_anchor ? new (std::nothrow) PlugModuleManage{} : nullptr;
        if (!table) {
            std::fprintf(stderr, "Plug: cannot create the module registry; \"%s\" not registered\n", m_name);
            DestroyModuleTable(m_anchor, Suffix);
            m_anchor = nullptr;
            return;
        }
        m_anchor->table = table;
        m_table = table;
        m_created = true;
    }

    // A full table only prints a message, so m_registered stays false and the destructor removes
    // nothing.
    if (m_table->count >= MaxModules) {
        std::fprintf(stderr, "Plug: the module registry is full (%d entries); \"%s\" not registered\n", MaxModules,
                     m_name);
        return;
    }
    ModuleEntry& entry = m_table->entries[m_table->count];
    // m_name starts zeroed, so copying all NameBytes also copies zeros after the NUL.
    std::memcpy(entry.name, m_name, sizeof entry.name);
    entry.factory = factory;
    ++m_table->count;
    m_registered = true;
}

AutoReg::~AutoReg()
{
    // An unregistered AutoReg skips removal, so a refused registration never takes another entry
    // of the same name.
    if (m_registered)
        RemoveModule(m_table, m_name);
    if (m_created) {
        // The creator goes last (the host unloads in reverse order), so the table dies with it.
        delete m_table;
        DestroyModuleTable(m_anchor, Suffix);
    }
}

} // namespace Plug
