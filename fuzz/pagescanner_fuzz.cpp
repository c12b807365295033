// The converter tool's output as the page scanner sees it: any bytes, cut into reads at any
// points. Each read lies in a buffer of exactly its size, so a look past its end is caught.
#include "fuzzcheck.h"
#include "pagepress/conversion/pagescanner.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    PageScanner scanner;
    std::optional<int> previousReport;
    while (input.remaining_bytes() > 0) {
        const size_t count = input.ConsumeIntegralInRange<size_t>(0, 80);
        const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(count);
        const auto read = std::make_unique<char[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), read.get());

        const int pageBefore = scanner.currentPage();
        const std::optional<int> page = scanner.scan(read.get(), bytes.size());
        FUZZ_CHECK(scanner.currentPage() >= 0);
        FUZZ_CHECK(scanner.lastReportedPage() == scanner.currentPage());
        if (page) {
            // A report is a change, never the first page of a run, and never repeated.
            FUZZ_CHECK(*page == scanner.currentPage());
            FUZZ_CHECK(!previousReport || *previousReport != *page);
            FUZZ_CHECK(previousReport || *page != 1);
            previousReport = page;
        } else {
            // Nothing reported: the page is still the one last reported.
            FUZZ_CHECK(scanner.currentPage() == previousReport.value_or(1));
        }
        // Fewer than six bytes cannot hold a page text.
        if (bytes.size() < 6)
            FUZZ_CHECK(scanner.currentPage() == pageBefore);
    }
    return 0;
}
