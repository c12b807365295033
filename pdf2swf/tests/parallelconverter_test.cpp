// Pages rendered on several threads come back in order, with bounded look-ahead, and the
// first failure stops everything.
#include "parallelconverter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using pdf2swf::ConvertedPage;
using pdf2swf::PageJob;
using pdf2swf::PageRenderer;

// Renders page n as an n x 1 grey bitmap, slowly for even pages so threads finish out of order.
class FakeRenderer final : public PageRenderer {
public:
    // Counts every renderer made, so the test can check that each worker opens its own document.
    explicit FakeRenderer(std::atomic<int>& opened, int failingPage)
        : m_failingPage(failingPage)
    {
        ++opened;
    }
    // A count of 1000 keeps every job's page number within range.
    int pageCount() const override { return 1000; }
    // The width in points equals the page number, so at 72 dpi the bitmap and display widths in
    // pixels equal the page number, which the consumer checks.
    pdf2swf::PageSizePoints pageSize(int page) const override { return {double(page), 1}; }
    pdf2swf::RenderedPage render(int page, double) override
    {
        // A failingPage of -1 matches no page, so no page fails.
        if (page == m_failingPage)
            throw std::runtime_error("page cannot be drawn");
        // Even pages take 2 ms longer, so workers finish out of job order and the converter must
        // reorder them.
        if (page % 2 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The pixels live in the renderer, so the returned view stays valid only until this
        // renderer draws its next page.
        m_pixels.assign(static_cast<size_t>(page), 0xff000000u | static_cast<uint32_t>(page));
        // The row stride is page * 4 bytes, one 32-bit pixel per column, in a one-row picture.
        return {{reinterpret_cast<const uint8_t*>(m_pixels.data()), page, 1, page * 4}, {}, {}};
    }

private:
    int m_failingPage;
    std::vector<uint32_t> m_pixels;
};

// Jobs count down, so job order differs from page order: jobsFor(3) gives pages 3, 2, 1.
std::vector<PageJob> jobsFor(int count)
{
    std::vector<PageJob> jobs;
    for (int i = 0; i < count; ++i)
        jobs.push_back({count - i}); // pages in falling order
    return jobs;
}

TEST(ParallelConverter, ResultsArriveInJobOrderWithBoundedLookAhead)
{
    std::atomic<int> opened{0};
    const int workers = 3;
    pdf2swf::ParallelConverter converter([&] { return std::make_unique<FakeRenderer>(opened, -1); },
                                         pdf2swf::PageEncoder(), 72, workers);
    const auto jobs = jobsFor(40);
    std::vector<int> started;
    std::vector<int> done;
    std::atomic<size_t> doneCount{0}; // read by the workers while the consumer adds to done
    size_t maxAhead = 0;
    converter.run(
        jobs,
        [&](int page) {
            started.push_back(page);
            // Look-ahead is the number of pages started but not yet consumed, taken at each start.
            maxAhead = std::max(maxAhead, started.size() - doneCount.load());
        },
        [&](size_t index, ConvertedPage&& page) {
            ASSERT_EQ(page.pieces.size(), 1u);
            EXPECT_EQ(page.pieces[0].bitmap.widthPixels, jobs[index].pageNumber);
            EXPECT_EQ(page.displayWidthPixels, jobs[index].pageNumber);
            done.push_back(jobs[index].pageNumber);
            ++doneCount;
            // The slow consumer lets workers run ahead, so the bound below is actually reached
            // for, not trivially met.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    std::vector<int> expected;
    for (const PageJob& j : jobs)
        expected.push_back(j.pageNumber);
    EXPECT_EQ(started, expected); // progress lines come in job order
    EXPECT_EQ(done, expected);
    EXPECT_EQ(opened.load(), workers); // one document per worker
    // With 3 workers, at most 7 started pages may wait unconsumed.
    EXPECT_LE(maxAhead, size_t(2 * workers + 1));
}

TEST(ParallelConverter, AFailingPageStopsTheRunAndReachesTheCaller)
{
    std::atomic<int> opened{0};
    pdf2swf::ParallelConverter converter([&] { return std::make_unique<FakeRenderer>(opened, 30); },
                                         pdf2swf::PageEncoder(), 72, 2);
    std::atomic<int> consumed{0};
    EXPECT_THROW(converter.run(
                     jobsFor(60), [](int) {}, [&](size_t, ConvertedPage&&) { ++consumed; }),
                 std::runtime_error);
    // In jobsFor(60), page 30 is at index 30, so at most indices 0 to 29, that is 30 pages, can be
    // consumed before the failure.
    EXPECT_LT(consumed.load(), 31);
}

TEST(ParallelConverter, AFailingConsumerStopsTheWorkers)
{
    std::atomic<int> opened{0};
    pdf2swf::ParallelConverter converter([&] { return std::make_unique<FakeRenderer>(opened, -1); },
                                         pdf2swf::PageEncoder(), 72, 2);
    std::atomic<int> started{0};
    EXPECT_THROW(converter.run(
                     jobsFor(200), [&](int) { ++started; },
                     [](size_t index, ConvertedPage&&) {
                         if (index == 3)
                             throw std::runtime_error("disk full");
                     }),
                 std::runtime_error);
    // Out of 200 jobs, fewer than 20 starts show the workers stop soon after the consumer throws
    // at index 3.
    EXPECT_LT(started.load(), 20);
}

TEST(ParallelConverter, OversizedPagesAreRenderedSmallerAndShownAtFullSize)
{
    // A letter page at 600 dpi, 5100 x 6600 pixels, is expected to fit, so its resolution is kept.
    EXPECT_EQ(pdf2swf::ParallelConverter::bitmapDpi({612, 792}, 600), 600);
    // 3000 points at 600 dpi would be 25000 pixels wide, so the resolution is lowered until the
    // longer side lies within one pixel below the limit.
    const double dpi = pdf2swf::ParallelConverter::bitmapDpi({3000, 1000}, 600);
    EXPECT_LT(dpi, 600);
    EXPECT_LE(3000 * dpi / 72, pdf2swf::ParallelConverter::maxBitmapSidePixels);
    EXPECT_GT(3000 * dpi / 72, pdf2swf::ParallelConverter::maxBitmapSidePixels - 1);
}

} // namespace
