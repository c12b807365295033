// Where the registry's object lives and what an opener accepts from it. The object's name is
// predictable, so these tests plant objects under it as another user (where the tests run as
// root) or a forger of the same user would, holding an address that faults when followed.

#include "plug/moduleregistry.h"
#include "plug/registryobject.h"
#include "plug/siphash.h"
#include "plug/tests/runtimefolder.h"

#include "platform/dynamiclibrary.h"
#include "platform/process.h"
#include "platform/sharedmemory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using platform::ObjectPlace;
using namespace testing_registry;

std::string registryName()
{
    // The name is built from this process's id and the suffix, the same inputs the registry uses,
    // so tests can plant objects under it and look for them there.
    return Plug::RegistryName(platform::processId(), Plug::Suffix);
}

// These tests only check whether registration succeeds, so the factory gives no module.
I_Plug* nullFactory()
{
    return nullptr;
}

// Used only to label failure messages.
const char* placeName(ObjectPlace place)
{
    return place == ObjectPlace::PrivateFolder ? "private folder" : "shared memory";
}

// Key bytes run 0 to 15 and message bytes 0 to 14. Length 0 hashes the empty message. Length 15
// takes one full 8-byte word plus a 7-byte tail, so both the word loop and the tail handling are
// checked.
TEST(RegistryObject, SipHashGivesThePublishedValues)
{
    unsigned char key[Plug::SipHashKeyBytes];
    unsigned char message[15];
    for (unsigned i = 0; i < sizeof key; ++i)
        key[i] = static_cast<unsigned char>(i);
    for (unsigned i = 0; i < sizeof message; ++i)
        message[i] = static_cast<unsigned char>(i);
    EXPECT_EQ(Plug::SipHash24(key, message, 0), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ(Plug::SipHash24(key, message, 15), 0xa129ca6149be45e5ULL);
}

TEST(RegistryObject, LivesInThePrivateRuntimeFolderPrivateToTheUser)
{
    RuntimeFolder folder;
    // The plug-in's static AutoReg registers on load, and the folder made above is 0700 and owned
    // by this user, so the registry's object must appear in it.
    platform::LibraryHandle plugin = platform::loadLibrary(std::string(PP_TEST_PLUGIN_DIR) + "/test_alpha.so", nullptr);
    ASSERT_NE(plugin, nullptr);
    struct stat info;
    const std::string path = folder.path() + "/" + registryName();
    ASSERT_EQ(Plug::RegistryObjectPath(ObjectPlace::PrivateFolder, Plug::Suffix), path);
    // lstat rather than stat, so a link at the name shows up as a link and fails S_ISREG.
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, geteuid());
    platform::ObjectFacts facts;
    // The registry uses one place: nothing under the same name may also exist in shared memory.
    EXPECT_FALSE(platform::describeNamedObject(ObjectPlace::SharedMemory, registryName(), facts));
    EXPECT_NE(Plug::OpenModuleTable(Plug::Suffix), nullptr);
    platform::unloadLibrary(plugin);
    EXPECT_NE(lstat(path.c_str(), &info), 0) << "removed with the creating plug-in";
}

TEST(RegistryObject, FolderNotPrivateToTheUserIsNotUsed)
{
    struct Case {
        const char* what;
        const char* value; // nullptr: the folder made for the case
        mode_t mode;
        bool otherOwner;
    };
    // Only a 0700 folder owned by this user, named by an absolute path that exists, is accepted.
    // In every other case the registry falls back to shared memory and privateRuntimeFolder()
    // returns empty.
    const Case cases[] = {
        {"private", nullptr, 0700, false},
        {"open to the group and others", nullptr, 0755, false},
        {"writable by everyone", nullptr, 01777, false},
        {"another user's", nullptr, 0700, true},
        {"relative", "run/user", 0700, false},
        {"missing", "/nonexistent/run/user", 0700, false},
        {"empty", "", 0700, false},
    };
    for (const Case& c : cases) {
        // Giving a folder to another owner needs root, so without root that case is skipped.
        if (c.otherOwner && geteuid() != 0)
            continue;
        RuntimeFolder folder(c.mode);
        if (c.otherOwner) {
            ASSERT_EQ(chown(folder.path().c_str(), otherUserId(), otherUserId()), 0);
        }
        // The folder is still made, but the variable is replaced by the case's value, so the
        // folder's 0700 mode plays no part.
        if (c.value)
            setenv("XDG_RUNTIME_DIR", c.value, 1);
        // For example, "writable by everyone" has mode 01777, not 0700, so shared memory is
        // expected to come first.
        const bool usable = c.mode == 0700 && !c.otherOwner && !c.value;
        EXPECT_EQ(Plug::RegistryPlaces().front(), usable ? ObjectPlace::PrivateFolder : ObjectPlace::SharedMemory)
            << c.what;
        EXPECT_EQ(platform::privateRuntimeFolder().empty(), !usable) << c.what;
    }
}

// Each forgery under the registry's name, in each place: nothing follows the planted address,
// a plug-in's registration gives up with its message, the program goes on.
TEST(RegistryObject, ObjectsThisProcessDidNotWriteAreNeverFollowed)
{
    // Zeros leaves no anchor, ForgedAddress fills the object with a repeated byte, and
    // SealedForgedAddress writes the faulting address through WriteSealedAnchor. The sealed rows
    // expect refusal too, so a correct seal alone is not enough: mode, size and owner are also
    // checked.
    const Forgery forgeries[] = {
        {"no anchor", Contents::Zeros, sizeof(Plug::SealedAnchor), 0600, false},
        {"forged address, no seal", Contents::ForgedAddress, sizeof(Plug::SealedAnchor), 0600, false},
        {"sealed, open to others", Contents::SealedForgedAddress, sizeof(Plug::SealedAnchor), 0666, false},
        {"sealed, readable by the group", Contents::SealedForgedAddress, sizeof(Plug::SealedAnchor), 0640, false},
        {"sealed, wrong size", Contents::SealedForgedAddress, sizeof(Plug::SealedAnchor) + 8, 0600, false},
        {"sealed, another user's", Contents::SealedForgedAddress, sizeof(Plug::SealedAnchor), 0600, true},
        {"forged, another user's, open", Contents::ForgedAddress, sizeof(Plug::SealedAnchor), 0666, true},
    };
    for (ObjectPlace place : {ObjectPlace::PrivateFolder, ObjectPlace::SharedMemory}) {
        for (const Forgery& forgery : forgeries) {
            if (forgery.otherUser && geteuid() != 0)
                continue;
            // NoRuntimeFolder unsets the variable that RuntimeFolder set, leaving only shared
            // memory unless the next lines point it back at the folder. On scope exit they restore
            // in reverse order, and the folder is removed last.
            RuntimeFolder folder;
            NoRuntimeFolder sharedMemoryOnly;
            if (place == ObjectPlace::PrivateFolder)
                setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
            ASSERT_TRUE(plant(place, forgery)) << forgery.what;

            // Following the planted address would crash the process, so reaching the next
            // expectation already shows it was not followed.
            EXPECT_EQ(Plug::OpenModuleTable(Plug::Suffix), nullptr) << placeName(place) << ": " << forgery.what;
            EXPECT_EQ(Plug::CreateModule("Alpha"), nullptr) << placeName(place) << ": " << forgery.what;
            // Stderr is captured around an inner scope, so the registration is destroyed before
            // capture stops and any message it writes is caught too.
            testing::internal::CaptureStderr();
            {
                Plug::AutoReg registration("Alpha", &nullFactory);
                EXPECT_FALSE(registration.isRegistered()) << placeName(place) << ": " << forgery.what;
            }
            const std::string message = testing::internal::GetCapturedStderr();
            EXPECT_NE(message.find("cannot create the module registry"), std::string::npos) << message;
            // The object is removed so the next forgery starts with nothing under the name.
            removePlanted(place);
        }
    }
}

TEST(RegistryObject, LinkUnderTheNameIsNotFollowed)
{
    RuntimeFolder folder;
    // A sealed object of this process elsewhere, reached only through the link.
    const std::string target = folder.path() + "/elsewhere";
    const std::string name = registryName();
    // The sealed object has the right size, mode 0600 and this user as owner, so only the link
    // stands between the opener and the faulting address.
    ASSERT_TRUE(plant(ObjectPlace::PrivateFolder,
                      {"sealed", Contents::SealedForgedAddress, sizeof(Plug::SealedAnchor), 0600, false}));
    // The object is moved aside and a symlink under the registry's name points at it. A nullptr
    // result then shows that links are not followed.
    ASSERT_EQ(rename((folder.path() + "/" + name).c_str(), target.c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), (folder.path() + "/" + name).c_str()), 0);
    EXPECT_EQ(Plug::OpenModuleTable(Plug::Suffix), nullptr);
}

// The host's clean-up before any plug-in loads: this user's leftovers go, other users' objects
// stay, reported, and block the start only where the registry has to be created.
TEST(RegistryObject, LeftoversOfThisUserAreRemovedOthersReported)
{
    struct Case {
        const char* what;
        bool privateFolder; // the user has a private runtime folder
        ObjectPlace plantedIn;
        bool otherUser;
        bool reported;
        bool blocks;
    };
    // Only another user's object is reported. It blocks only where the registry must be created:
    // the private folder, or shared memory when no private folder exists. In shared memory beside
    // a private folder in use, it is reported but does not block.
    const Case cases[] = {
        {"own leftover, private folder", true, ObjectPlace::PrivateFolder, false, false, false},
        {"own leftover, shared memory", true, ObjectPlace::SharedMemory, false, false, false},
        {"own leftover, shared memory only", false, ObjectPlace::SharedMemory, false, false, false},
        {"other user's, shared memory, private folder in use", true, ObjectPlace::SharedMemory, true, true, false},
        {"other user's, shared memory only", false, ObjectPlace::SharedMemory, true, true, true},
        {"other user's, private folder", true, ObjectPlace::PrivateFolder, true, true, true},
    };
    for (const Case& c : cases) {
        if (c.otherUser && geteuid() != 0)
            continue;
        RuntimeFolder folder;
        NoRuntimeFolder sharedMemoryOnly;
        if (c.privateFolder)
            setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
        ASSERT_TRUE(
            plant(c.plantedIn, {"forged", Contents::ForgedAddress, sizeof(Plug::SealedAnchor), 0666, c.otherUser}))
            << c.what;

        // Clearing removes this user's object and returns the names it had to leave.
        const std::vector<Plug::HeldRegistryName> held = Plug::ClearLeftoverRegistry(Plug::Suffix);
        platform::ObjectFacts facts;
        // stays tells whether the planted object survived the clearing.
        const bool stays = platform::describeNamedObject(c.plantedIn, registryName(), facts);
        EXPECT_EQ(stays, c.otherUser) << c.what;
        ASSERT_EQ(held.size(), c.reported ? 1u : 0u) << c.what;
        if (c.reported) {
            EXPECT_EQ(held[0].path, Plug::RegistryObjectPath(c.plantedIn, Plug::Suffix)) << c.what;
            EXPECT_EQ(held[0].ownerId, otherUserId()) << c.what;
            EXPECT_EQ(held[0].blocksRegistry, c.blocks) << c.what;
        }
        // When nothing blocks, registration must succeed and the table must open even though the
        // foreign object is still present.
        if (!c.blocks) {
            // The registry is then made where it belongs and works beside the foreign object.
            Plug::AutoReg registration("Alpha", &nullFactory);
            EXPECT_TRUE(registration.isRegistered()) << c.what;
            EXPECT_NE(Plug::OpenModuleTable(Plug::Suffix), nullptr) << c.what;
        }
        // Objects given to another user are removed here as well; creating them needed root, which
        // also allows removing them.
        removePlanted(c.plantedIn);
    }
}

} // namespace
