#pragma once
// One document's conversion, from the open PDF to the finished movie in a sink: the page
// selection resolved against the document, the movie laid out for the largest selected page,
// then the pages rendered and encoded on worker threads and composed in page order.
// The tool writes the movie to its output file; the fuzz targets keep it in memory.

#include "convertoptions.h"
#include "moviecomposer.h"
#include "outputsink.h"
#include "pagerange.h"

#include <functional>
#include <memory>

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

    // Writes the movie to sink. pageStarted runs on a worker as each page starts, in page
    // order. Call once: the first worker takes over the document opened by the constructor.
    void run(swf::OutputSink& sink, int workerCount, const std::function<void(int pageNumber)>& pageStarted);

private:
    ConvertOptions m_options;
    std::unique_ptr<SplashPageRenderer> m_document;
    std::unique_ptr<ViewerTemplate> m_viewer;
    int m_pageCount = 0;
    PageSelection m_selection;
    MovieLayout m_layout;
};

} // namespace pdf2swf
