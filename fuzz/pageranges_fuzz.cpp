// Page selections as the user types them and as the converter tool reads them: whatever the
// text, the application's reading stays inside the document, its clean form is stable and is
// a selection the tool accepts and resolves to the same pages.
#include "fuzzcheck.h"
#include "pagepress/documents/pageranges.h"
#include "pagerange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The pages a clean selection text names, as the application counts them.
std::vector<int> pagesOf(const QString& clean, int32_t pageCount)
{
    std::vector<int> pages;
    for (const QString& piece : SplitText(clean, QStringLiteral(","))) {
        int32_t first = 0;
        int32_t last = 0;
        FUZZ_CHECK(ParsePageRange(piece, pageCount, first, last));
        for (int32_t page = first; page <= last; ++page)
            pages.push_back(page);
    }
    return pages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes give the page count, so small documents are common.
    const int32_t pageCount = 1 + (data[0] | data[1] << 8) % 2000;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    int32_t first = -7;
    int32_t last = -7;
    if (ParsePageRange(text, pageCount, first, last))
        FUZZ_CHECK(1 <= first && first <= last && last <= pageCount);

    QString clean = text;
    const bool any = NormalizePageRanges(clean, pageCount);
    FUZZ_CHECK(any == !clean.isEmpty());
    QString again = clean;
    NormalizePageRanges(again, pageCount);
    FUZZ_CHECK(again == clean);

    TItemInfo record;
    record.pageCount = pageCount;
    record.pageMode = PageMode::PageRange;
    record.pageRange = text;
    std::vector<RangePair> ranges;
    uint64_t pages = 0;
    const uint32_t total = BuildRangeList(record, ranges);
    for (const RangePair& range : ranges) {
        FUZZ_CHECK(1 <= range.first && range.first <= range.last && range.last <= pageCount);
        pages += static_cast<uint64_t>(range.last - range.first + 1);
    }
    FUZZ_CHECK(total == pages);

    // The tool reads the clean form and selects the same pages from a document of that size.
    if (any) {
        const std::optional<std::vector<pdf2swf::PageRange>> toolRanges = pdf2swf::parsePageRanges(clean.toStdString());
        FUZZ_CHECK(toolRanges.has_value());
        const pdf2swf::PageSelection selection = pdf2swf::selectPages(*toolRanges, pageCount);
        FUZZ_CHECK(selection.skipped.empty());
        FUZZ_CHECK(selection.pages == pagesOf(clean, pageCount));
        FUZZ_CHECK(pdf2swf::parsePageRanges(pdf2swf::rangesText(*toolRanges)) == toolRanges);
    }

    // The tool's own reading of any text: what it accepts, it writes back the same way.
    const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    if (const auto parsed = pdf2swf::parsePageRanges(bytes)) {
        for (const pdf2swf::PageRange& range : *parsed)
            FUZZ_CHECK(1 <= range.first && range.first <= range.last);
        FUZZ_CHECK(pdf2swf::parsePageRanges(pdf2swf::rangesText(*parsed)) == parsed);
        const pdf2swf::PageSelection selection = pdf2swf::selectPages(*parsed, pageCount);
        for (int page : selection.pages)
            FUZZ_CHECK(1 <= page && page <= pageCount);
    }
    return 0;
}
