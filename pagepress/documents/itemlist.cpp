/*
 * Keeps records as unique_ptrs in list order, so record addresses stay fixed while the vector
 * grows. Removal and clearing close each record's engine handle before freeing it. paths and
 * copies give other threads value snapshots.
 */
#include "pagepress/documents/itemlist.h"

#include "pagepress/documents/pdfengine.h"

#include <algorithm>

ItemList::~ItemList()
{
    ClearItemInfos();
}

TItemInfo* ItemList::NewItemInfo()
{
    m_records.push_back(std::make_unique<TItemInfo>());
    return m_records.back().get();
}

void ItemList::RemoveItemInfo(TItemInfo* record)
{
    // Matched by address, so a null pointer or a copy with equal fields never matches.
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [record](const std::unique_ptr<TItemInfo>& listed) { return listed.get() == record; });
    // Freeing a record the list does not own would free it twice, or free someone else's copy.
    if (it == m_records.end())
        return;
    // Closed before erase, because erasing destroys the record whose handle is read here.
    pdfEngine().close(record->docHandle);
    m_records.erase(it);
}

void ItemList::ClearItemInfos()
{
    for (const std::unique_ptr<TItemInfo>& record : m_records)
        pdfEngine().close(record->docHandle);
    m_records.clear();
}

QStringList ItemList::paths() const
{
    QStringList result;
    for (const std::unique_ptr<TItemInfo>& record : m_records)
        result.append(record->path);
    return result;
}

std::vector<TItemInfo> ItemList::copies() const
{
    std::vector<TItemInfo> result;
    result.reserve(m_records.size());
    for (const std::unique_ptr<TItemInfo>& record : m_records)
        result.push_back(*record);
    return result;
}
