#pragma once
// One document's conversion, from the open PDF to the finished movie in a sink: the page
// selection resolved against the document, the movie laid out for the largest selected page,
// then the pages rendered and encoded on worker threads and composed in page order.
// The tool writes the movie to its output file; the fuzz targets keep it in memory.

#include "convertoptions.h"
#include "moviecomposer.h"
#include "outputsink.h"
#include "pagerange.h"
#include "pagerenderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pdf2swf {

class SplashPageRenderer;
class ViewerTemplate;

class DocumentConversion {
public:
    // Opens the document and the viewer movie and resolves the selection. Throws ConvertError
    // when either cannot be used or no selected page lies in the document.
    explicit DocumentConversion(const ConvertOptions& options);
    ~DocumentConversion();

    int pageCount() const { return m_pageCount; }
    const PageSelection& selection() const { return m_selection; }
    // The document's title from its metadata; empty when it has none.
    const std::string& title() const { return m_title; }
    // Players show a movie whose stage is narrower or lower than this as a grey bar.
    static constexpr int smallestVisiblePixels = 20;
    // The first selected page too small in one direction for players to show, if any.
    struct SmallPage {
        int page = 0;
        PageSizePoints size;
    };
    const std::optional<SmallPage>& tooSmallPage() const { return m_tooSmallPage; }

    // Writes the movie to sink. pageStarted runs on a worker as each page starts, in page
    // order. Call once: the first worker takes over the document opened by the constructor.
    void run(swf::OutputSink& sink, int workerCount, const std::function<void(int pageNumber)>& pageStarted);

    // After run: the kinds of link left out (LinkProblem bits) and the stage's size.
    unsigned linkProblems() const { return m_linkProblems; }
    int stageWidthPixels() const { return m_stageWidth; }
    int stageHeightPixels() const { return m_stageHeight; }

private:
    ConvertOptions m_options;
    std::unique_ptr<SplashPageRenderer> m_document;
    std::unique_ptr<ViewerTemplate> m_viewer;
    int m_pageCount = 0;
    std::string m_title;
    PageSelection m_selection;
    MovieLayout m_layout;
    std::optional<SmallPage> m_tooSmallPage;
    unsigned m_linkProblems = 0;
    int m_stageWidth = 0;
    int m_stageHeight = 0;
};

} // namespace pdf2swf
