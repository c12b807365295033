#pragma once
// ItemList: the records of the listed documents, in the order of the list rows and of
// conversion. It owns them; a record stays where it is in memory until it is removed, so the
// list rows may point to it. Owned by the main window; UI thread only. Workers never see it:
// the adder gets the listed paths, the conversion gets copies of the records.

#include "pagepress/documents/titeminfo.h"

#include <QStringList>

#include <cstddef>
#include <memory>
#include <vector>

class ItemList {
public:
    ItemList() = default;
    // Closes and frees every record still listed.
    ~ItemList();
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    // A new record with the default options, appended.
    TItemInfo* NewItemInfo();
    // Closes the record's engine handle, frees it and takes it out; later records keep their
    // order. A record that is not listed here is left alone.
    void RemoveItemInfo(TItemInfo* record);
    // Closes every record's engine handle and frees every record.
    void ClearItemInfos();

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    TItemInfo* at(std::size_t index) const { return m_records.at(index).get(); }

    // The paths of the listed documents, in order.
    QStringList paths() const;
    // Copies of the records, in order, for a worker to read at its own pace.
    std::vector<TItemInfo> copies() const;

private:
    std::vector<std::unique_ptr<TItemInfo>> m_records;
};
