// The record list: creation defaults, removal, clearing, and the engine handles they close.

#include "pagepress/documents/itemlist.h"
#include "pagepress/documents/outputtype.h"
#include "pagepress/documents/testing/scriptedpdfengine.h"

#include <gtest/gtest.h>

namespace {

// The engine is installed before the list is built; members are destroyed in reverse, so the list
// closes its records while the scripted engine is still installed, and only then is the previous
// engine restored.
class ItemListTest : public testing::Test {
protected:
    // Reads records back through at() so tests compare the very pointers NewItemInfo returned.
    std::vector<TItemInfo*> listed() const
    {
        std::vector<TItemInfo*> records;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            records.push_back(m_items.at(i));
        return records;
    }

    ScriptedPdfEngine m_engine;
    ScopedPdfEngine m_install{m_engine};
    ItemList m_items;
};

TEST_F(ItemListTest, NewRecordHasTheDefaultsAndIsAppended)
{
    TItemInfo* first = m_items.NewItemInfo();
    TItemInfo* second = m_items.NewItemInfo();
    ASSERT_EQ(listed(), (std::vector<TItemInfo*>{first, second}));

    // NewItemInfo only creates a TItemInfo with make_unique, so these checks pin down that type's
    // defaults.
    EXPECT_EQ(second->name, QString());
    EXPECT_EQ(second->frameRate, QStringLiteral("2"));
    EXPECT_EQ(second->pageRange, QString());
    EXPECT_EQ(second->zoom, QStringLiteral("72"));
    EXPECT_EQ(second->docHandle, 0);
    EXPECT_EQ(second->pageCount, 0);
    EXPECT_EQ(second->outputType, 0);
    EXPECT_EQ(second->resolution, 72);
    EXPECT_EQ(second->pageMode, PageMode::AllPages);
    EXPECT_EQ(second->currentPage, 1);
    EXPECT_EQ(second->path, QString());
    EXPECT_EQ(second->checked, 0);
}

TEST_F(ItemListTest, RemovingAMiddleRecordKeepsTheOthersInOrder)
{
    TItemInfo* a = m_items.NewItemInfo();
    TItemInfo* b = m_items.NewItemInfo();
    TItemInfo* c = m_items.NewItemInfo();
    a->path = "a.pdf";
    c->path = "c.pdf";
    // Handle 0 is still handed to the engine's close, which closedHandles records below.
    b->docHandle = 0;

    m_items.RemoveItemInfo(b);
    EXPECT_EQ(listed(), (std::vector<TItemInfo*>{a, c}));
    EXPECT_EQ(a->path, QStringLiteral("a.pdf"));
    EXPECT_EQ(c->path, QStringLiteral("c.pdf"));
    EXPECT_EQ(m_engine.closedHandles(), std::vector<int32_t>{0});

    m_items.RemoveItemInfo(a);
    m_items.RemoveItemInfo(c);
    EXPECT_TRUE(m_items.empty());
}

TEST_F(ItemListTest, RemovingAHeldDocumentClosesItsHandle)
{
    TItemInfo* record = m_items.NewItemInfo();
    record->docHandle = m_engine.open("held.pdf");
    ASSERT_EQ(m_engine.openDocuments(), 1);
    m_items.RemoveItemInfo(record);
    EXPECT_EQ(m_engine.openDocuments(), 0);
}

// A record outside the list (for example a copy the adding dialog handed over) is not the
// list's to free: removing it must leave the list and the record alone.
TEST_F(ItemListTest, RemovingARecordThatIsNotListedDoesNothing)
{
    TItemInfo* kept = m_items.NewItemInfo();
    // A field-for-field copy with a handle set: the list must match by address, not by contents,
    // and must not close handle 7.
    TItemInfo outside = *kept;
    outside.docHandle = 7;
    m_items.RemoveItemInfo(&outside);
    // Null matches no listed pointer, so it too changes nothing.
    m_items.RemoveItemInfo(nullptr);
    EXPECT_EQ(listed(), std::vector<TItemInfo*>{kept});
    EXPECT_EQ(m_engine.closeCalls(), 0);
}

TEST_F(ItemListTest, ClearingClosesEveryHandleAndEmptiesTheList)
{
    for (int i = 0; i < 3; ++i)
        m_items.NewItemInfo();
    m_items.at(1)->docHandle = m_engine.open("second.pdf");
    const int32_t held = m_items.at(1)->docHandle;

    m_items.ClearItemInfos();
    EXPECT_TRUE(m_items.empty());
    // Handles are closed in list order, including the 0 of records that never opened.
    EXPECT_EQ(m_engine.closedHandles(), (std::vector<int32_t>{0, held, 0}));
    EXPECT_EQ(m_engine.openDocuments(), 0);

    m_items.ClearItemInfos();
    // Still 3, because clearing an empty list makes no engine calls.
    EXPECT_EQ(m_engine.closeCalls(), 3) << "clearing an empty list closed something";
}

TEST_F(ItemListTest, TheListFreesWhatItHoldsAndCopiesWhatWorkersRead)
{
    {
        ItemList items;
        items.NewItemInfo()->docHandle = m_engine.open("a.pdf");
        TItemInfo* second = items.NewItemInfo();
        second->path = "/docs/b.pdf";
        second->checked = 1;
        // The copies are independent values, readable whatever later happens to the list.
        const std::vector<TItemInfo> copies = items.copies();
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_EQ(copies[1].path, "/docs/b.pdf");
        EXPECT_EQ(copies[1].checked, 1);
        // A record without a path still gives an empty entry, so paths stay aligned with rows.
        EXPECT_EQ(items.paths(), (QStringList{"", "/docs/b.pdf"}));
    }
    EXPECT_EQ(m_engine.openDocuments(), 0) << "the list's end closes what its records hold";
}

TEST(OutputTypeName, NamesTheThreeTypesAndNothingElse)
{
    // Covers the table's edges and both int32 extremes, none of which may index the table.
    const struct {
        int32_t index;
        const char* name;
    } cases[] = {
        {0, "Auto Play Format"}, {1, "Simpleviewer Format"}, {2, "Rfxview Format"}, {3, ""}, {-1, ""},
        {2147483647, ""},        {-2147483647 - 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputTypeName(c.index), QString::fromLatin1(c.name)) << c.index;
    EXPECT_EQ(OutputTypeName(RfxViewOutput), QStringLiteral("Rfxview Format"));
}

} // namespace
