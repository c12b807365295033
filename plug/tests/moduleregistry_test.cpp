/*
 * Tests the module registry with real plug-in libraries loaded from PP_TEST_PLUGIN_DIR, which
 * register their modules through static AutoReg objects, and with AutoReg objects made in the test
 * itself. The helpers read the table back through OpenModuleTable, create modules by name and
 * check whether the registry's object exists in either place. The tests cover the name format,
 * creation by the first plug-in and removal when it unloads, exact-case lookup, duplicates and the
 * order of removal, and modules that refuse or throw. They also cover a forked child that cannot
 * see the table, a full table and name-length limits. Plug-ins are unloaded in reverse order,
 * which the creator-goes-last rule of AutoReg needs.
 */
#include "plug/moduleregistry.h"
#include "plug/tests/testmodule.h"

#include "platform/dynamiclibrary.h"
#include "platform/process.h"
#include "platform/sharedmemory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string pluginPath(const std::string& target)
{
    return std::string(PP_TEST_PLUGIN_DIR) + "/" + target + ".so";
}

// Loads plug-ins in order and unloads them in reverse order, as the host does.
class LoadedPlugins {
public:
    // Unloading everything at the end of each test removes the registry, so the next test starts
    // without one.
    ~LoadedPlugins() { unloadAll(); }
    void load(const std::string& target)
    {
        std::string error;
        platform::LibraryHandle handle = platform::loadLibrary(pluginPath(target), &error);
        // A failed ASSERT returns from load only, without keeping the handle, so a library that
        // did not load is never unloaded.
        ASSERT_NE(handle, nullptr) << error;
        m_handles.push_back(handle);
    }
    void unloadLast()
    {
        // Unloading runs the plug-in's static destructors, and with them its AutoReg removals.
        platform::unloadLibrary(m_handles.back());
        m_handles.pop_back();
    }
    void unloadAll()
    {
        while (!m_handles.empty())
            unloadLast();
    }

private:
    std::vector<platform::LibraryHandle> m_handles;
};

std::vector<std::string> registeredNames()
{
    std::vector<std::string> names;
    // Goes through the same open-and-verify path as lookups; with no registry the list is empty.
    if (Plug::PlugModuleManage* table = Plug::OpenModuleTable(Plug::Suffix)) {
        for (int i = 0; i < table->count; ++i)
            names.emplace_back(table->entries[i].name);
    }
    return names;
}

std::string identityOf(const char* name)
{
    I_TestModule* module = Plug::CreateModuleAs<I_TestModule>(name);
    if (!module)
        return "<none>";
    std::string identity = module->Identity();
    // CreateModule hands over one reference, released here once the identity is copied out.
    module->Release();
    return identity;
}

bool registryObjectExists()
{
    const std::string name = Plug::RegistryName(platform::processId(), Plug::Suffix);
    platform::ObjectFacts facts;
    // The registry may live in either place, so both are checked.
    return platform::describeNamedObject(platform::ObjectPlace::PrivateFolder, name, facts)
           || platform::describeNamedObject(platform::ObjectPlace::SharedMemory, name, facts);
}

TEST(ModuleRegistry, NameIsProcessIdAndSuffix)
{
    EXPECT_EQ(Plug::RegistryName(1234, "Plug3.0"), "1234Plug3.0");
    // Only the shared-memory place is checked, since its path under /dev/shm does not depend on
    // the user.
    EXPECT_EQ(Plug::RegistryObjectPath(platform::ObjectPlace::SharedMemory, "Plug3.0"),
              "/dev/shm/" + std::to_string(platform::processId()) + "Plug3.0");
}

TEST(ModuleRegistry, LookupWithoutRegistryFindsNothing)
{
    // Expects that no registry exists at this point, which depends on every test removing its
    // registry when its plug-ins unload.
    EXPECT_EQ(Plug::OpenModuleTable(Plug::Suffix), nullptr);
    EXPECT_EQ(Plug::CreateModule("Alpha"), nullptr);
}

TEST(ModuleRegistry, FirstPluginCreatesRegistryAndLaterOnesAppend)
{
    LoadedPlugins plugins;
    plugins.load("test_alpha");
    EXPECT_TRUE(registryObjectExists());
    plugins.load("test_beta");
    EXPECT_EQ(registeredNames(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(identityOf("Alpha"), "alpha");
    EXPECT_EQ(identityOf("Beta"), "beta");

    plugins.unloadAll();
    // test_alpha created the registry and unloads last, taking the table and the object's name
    // with it.
    EXPECT_FALSE(registryObjectExists()) << "the creating plug-in removes the object when it unloads";
    EXPECT_EQ(Plug::OpenModuleTable(Plug::Suffix), nullptr);
}

TEST(ModuleRegistry, LookupIsCaseSensitive)
{
    LoadedPlugins plugins;
    plugins.load("test_alpha");
    EXPECT_EQ(Plug::CreateModule("alpha"), nullptr);
    EXPECT_EQ(Plug::CreateModule("ALPHA"), nullptr);
    EXPECT_EQ(Plug::CreateModule("Alph"), nullptr);
    EXPECT_EQ(identityOf("Alpha"), "alpha");
}

TEST(ModuleRegistry, DuplicateNamesBothRegisterAndTheEarlierWins)
{
    LoadedPlugins plugins;
    plugins.load("test_alpha");
    plugins.load("test_alpha_twin");
    EXPECT_EQ(registeredNames(), (std::vector<std::string>{"Alpha", "Alpha"}));
    // The lookup finds the lowest index, so the earlier registration wins.
    EXPECT_EQ(identityOf("Alpha"), "alpha");

    // The twin's unload removes the first "Alpha" entry (the older one): each removal
    // takes the first match, so the twin's own entry is what is left.
    plugins.unloadLast();
    EXPECT_EQ(registeredNames(), (std::vector<std::string>{"Alpha"}));
}

TEST(ModuleRegistry, RemovingEntryZeroOfThreeKeepsOrder)
{
    LoadedPlugins plugins;
    plugins.load("test_alpha");
    plugins.load("test_beta");
    plugins.load("test_gamma");
    Plug::PlugModuleManage* table = Plug::OpenModuleTable(Plug::Suffix);
    ASSERT_NE(table, nullptr);
    // Kept to check that the entry moved down with its own factory, not only its name.
    Plug::ModuleFactory gammaFactory = table->entries[2].factory;

    Plug::RemoveModule(table, "Alpha");
    EXPECT_EQ(table->count, 2);
    EXPECT_STREQ(table->entries[0].name, "Beta");
    EXPECT_STREQ(table->entries[1].name, "Gamma");
    EXPECT_EQ(table->entries[1].factory, gammaFactory);

    // An unknown name leaves the table as it was.
    Plug::RemoveModule(table, "NotThere");
    EXPECT_EQ(table->count, 2);
}

TEST(ModuleRegistry, RefusingOrThrowingModulesGiveNothing)
{
    LoadedPlugins plugins;
    plugins.load("test_alpha");
    plugins.load("test_refuse");
    plugins.load("test_throw");
    // Neither a refused nor a thrown creation may escape CreateModule, and later lookups must
    // still work.
    EXPECT_EQ(Plug::CreateModule("Refuse"), nullptr);
    EXPECT_EQ(Plug::CreateModule("Throw"), nullptr);
    EXPECT_EQ(Plug::CreateModule("Unknown"), nullptr);
    EXPECT_EQ(identityOf("Alpha"), "alpha");
}

TEST(ModuleRegistry, RegistryIsInvisibleToOtherProcesses)
{
    LoadedPlugins plugins;
    plugins.load("test_alpha");
    ASSERT_NE(Plug::OpenModuleTable(Plug::Suffix), nullptr);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A new process id: its registry name differs, so it finds nothing.
        _exit(Plug::OpenModuleTable(Plug::Suffix) == nullptr && Plug::CreateModule("Alpha") == nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

I_Plug* nullFactory()
{
    return nullptr;
}

TEST(ModuleRegistry, FullTableRefusesFurtherRegistrationsWithAMessage)
{
    std::vector<std::unique_ptr<Plug::AutoReg>> registrations;
    for (int i = 0; i < Plug::MaxModules; ++i) {
        std::string name = "M";
        name += std::to_string(i); // not "M" + ...: a false -Wrestrict of GCC 12 at -O3
        // The first AutoReg finds no registry and creates it; the rest append, filling all 256
        // slots.
        registrations.push_back(std::make_unique<Plug::AutoReg>(name.c_str(), &nullFactory));
        ASSERT_TRUE(registrations.back()->isRegistered());
    }
    testing::internal::CaptureStderr();
    Plug::AutoReg extra("Extra", &nullFactory);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(extra.isRegistered());
    EXPECT_NE(message.find("registry is full"), std::string::npos) << message;
    EXPECT_NE(message.find("Extra"), std::string::npos) << message;

    Plug::PlugModuleManage* table = Plug::OpenModuleTable(Plug::Suffix);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count, Plug::MaxModules);
    // Names run M0 .. M255, so the last slot holds the 256th registration.
    EXPECT_STREQ(table->entries[Plug::MaxModules - 1].name, "M255");
    // Destroy later registrations first; the first one created the registry.
    while (!registrations.empty())
        registrations.pop_back();
    EXPECT_FALSE(registryObjectExists());
}

TEST(ModuleRegistry, OverlongNamesAreRefusedNotTruncated)
{
    const std::string name31(31, 'n');
    const std::string name32(32, 'n');
    testing::internal::CaptureStderr();
    // 31 bytes and the NUL fill NameBytes exactly; 32 bytes leave no room for the NUL.
    Plug::AutoReg longest(name31.c_str(), &nullFactory);
    Plug::AutoReg tooLong(name32.c_str(), &nullFactory);
    Plug::AutoReg empty("", &nullFactory);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(longest.isRegistered());
    EXPECT_FALSE(tooLong.isRegistered());
    EXPECT_FALSE(empty.isRegistered());
    EXPECT_NE(message.find("1 to 31 bytes"), std::string::npos) << message;
    // Only longest was added. It was constructed first and created the table, so it is destroyed
    // last and the table outlives the other two.
    EXPECT_EQ(registeredNames(), std::vector<std::string>{name31});
}

} // namespace
