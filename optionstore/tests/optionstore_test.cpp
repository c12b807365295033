/*
 * Exercises the SaveOptionXml plug-in through its interface only: every test loads the real shared
 * library as the host would, gets a fresh module by name, and writes its XML into one temporary
 * file that TearDown deletes. Tests cover lookup by backslash keys, what loading a bad or absent
 * file leaves behind, creating values and saving them, and how text split by comments, CDATA or
 * blanks reads before and after a save.
 */
#include "optionstore/ioptionstore.h"
#include "platform/dynamiclibrary.h"
#include "plug/moduleregistry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Loads the real plug-in, as the host does, and creates the module by name.
class OptionStoreTest : public testing::Test {
protected:
    // A failed ASSERT here ends the test before its body runs; if the module cannot be created,
    // m_store stays null, so TearDown skips Release but still unloads the library.
    void SetUp() override
    {
        std::string error;
        m_library = platform::loadLibrary(OPTIONSTORE_PLUGIN, &error);
        ASSERT_NE(m_library, nullptr) << error;
        m_store = Plug::CreateModuleAs<I_OptionStore>("SaveOptionXml");
        ASSERT_NE(m_store, nullptr);
    }
    // Release comes before unloadLibrary because the object's code lives in that library.
    // std::remove just fails when a test never wrote the file.
    void TearDown() override
    {
        if (m_store)
            m_store->Release();
        platform::unloadLibrary(m_library);
        std::remove(m_path.c_str());
    }
    void writeFile(const std::string& text) { std::ofstream(m_path) << text; }

    platform::LibraryHandle m_library = nullptr;
    I_OptionStore* m_store = nullptr;
    // One fixed file name per fixture, so tests in one process reuse the same path one after
    // another.
    std::string m_path = testing::TempDir() + "optionstore-test.xml";
};

TEST_F(OptionStoreTest, ReadsValuesByBackslashKeys)
{
    writeFile("<?xml version=\"1.0\"?><product><version>2.5.1</version>"
              "<empty></empty><deep><a><b>x y</b></a></deep></product>");
    EXPECT_TRUE(m_store->LoadFile(m_path.c_str()));
    struct Case {
        const char* key;
        const char* value;
    };
    // Keys match element names case-sensitively, so "Product" finds nothing. "" and "\\\\" split
    // into no names at all, so no element is found and the value is "".
    const Case cases[] = {
        {"product\\version", "2.5.1"},
        {"product\\deep\\a\\b", "x y"},
        {"product\\empty", ""},
        {"product\\missing", ""},
        {"Product\\version", ""},
        {"", ""},
        {"\\\\", ""},
    };
    for (const Case& c : cases) {
        const char* value = m_store->GetValue(c.key);
        ASSERT_NE(value, nullptr) << c.key;
        EXPECT_STREQ(value, c.value) << c.key;
    }
    // A null key is read as an empty key, so it gets "" back and never a null pointer.
    ASSERT_NE(m_store->GetValue(nullptr), nullptr);
}

TEST_F(OptionStoreTest, MissingOrMalformedFileGivesEmptyValues)
{
    // The absent file, then XML whose root is never closed, then plain bytes: LoadFile clears the
    // document before it parses, so a failed load leaves nothing behind for GetValue to find.
    EXPECT_FALSE(m_store->LoadFile((m_path + ".absent").c_str()));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "");

    writeFile("<product><version>1.0</version>");
    EXPECT_FALSE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "");

    writeFile("not xml at all \x01\x02");
    EXPECT_FALSE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "");
    EXPECT_FALSE(m_store->LoadFile(nullptr));
}

TEST_F(OptionStoreTest, SetValueCreatesElementsAndSaveFileRoundTrips)
{
    // The store starts empty; SetValue makes product, then options under it, as each piece of the
    // key is missing.
    EXPECT_TRUE(m_store->SetValue("product\\version", "3.0"));
    EXPECT_TRUE(m_store->SetValue("product\\options\\zoom", "150"));
    EXPECT_TRUE(m_store->SaveFile(m_path.c_str()));
    EXPECT_TRUE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "3.0");
    EXPECT_STREQ(m_store->GetValue("product\\options\\zoom"), "150");
    // A folder that does not exist cannot take the file, so SaveFile reports false.
    EXPECT_FALSE(m_store->SaveFile("/nonexistent-folder/x.xml"));
}

TEST_F(OptionStoreTest, TextInterruptedByACommentReadsWholeAndIsReplacedWhole)
{
    // "2." and "5" around the comment and the CDATA ".1" are joined into 2.5.1, and the same value
    // must come back after a save and a fresh load.
    writeFile("<product><version>2.<!-- minor -->5<![CDATA[.1]]></version></product>");
    ASSERT_TRUE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "2.5.1");
    ASSERT_TRUE(m_store->SaveFile(m_path.c_str()));
    ASSERT_TRUE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "2.5.1");

    writeFile("<product><version>2.<!-- minor -->5</version></product>");
    ASSERT_TRUE(m_store->LoadFile(m_path.c_str()));
    // SetValue deletes both old text pieces, so only the new text remains and no leftover "5"
    // trails after "3.0".
    EXPECT_TRUE(m_store->SetValue("product\\version", "3.0"));
    EXPECT_STREQ(m_store->GetValue("product\\version"), "3.0");
}

TEST_F(OptionStoreTest, BlanksAreAValueOnlyWhenTheyAreAllAnElementHolds)
{
    // The char reference, newline and indent beside version are blanks next to another child, so
    // product reads as "". gap holds nothing but blanks, so its two spaces are its value.
    writeFile("<product>&#32;\n  <version>1.0</version>\n  <gap>  </gap></product>");
    ASSERT_TRUE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product"), "");
    EXPECT_STREQ(m_store->GetValue("product\\gap"), "  ");
    // A tab inside a blank-only value must survive saving and reading again, just as spaces do.
    EXPECT_TRUE(m_store->SetValue("product\\blank", " \t "));
    ASSERT_TRUE(m_store->SaveFile(m_path.c_str()));
    ASSERT_TRUE(m_store->LoadFile(m_path.c_str()));
    EXPECT_STREQ(m_store->GetValue("product"), "");
    EXPECT_STREQ(m_store->GetValue("product\\gap"), "  ");
    EXPECT_STREQ(m_store->GetValue("product\\blank"), " \t ");
}

} // namespace
