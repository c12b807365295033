#pragma once
// The web page written beside a movie (--html): it plays the movie at its stage size, centred,
// in the Ruffle player whose files lie in ruffle/ beside the page. Opened straight from disk,
// where browsers refuse to run the player, it says in one line how to serve the folder.

#include <string>

namespace pdf2swf {

struct WebPageContent {
    std::string title;     // UTF-8, as it stands
    std::string movieName; // the movie's file name, beside the page
    int stageWidthPixels = 0;
    int stageHeightPixels = 0;
};

std::string webPageHtml(const WebPageContent& content);

// The page's title: the document's title from its metadata with its blanks tidied, or the PDF's
// file name when that is empty.
std::string webPageTitle(const std::string& documentTitle, const std::string& pdfPath);

// out.swf -> out.html; a name without an extension gains one.
std::string webPagePath(const std::string& moviePath);

// Writes the page beside the movie (whole or not at all). It comes after the movie and the player
// folder, so it never names a file that is not there. Throws ConvertError.
void writeWebPage(const std::string& moviePath, const WebPageContent& content);

std::string fileNameOf(const std::string& path);
std::string htmlEscaped(const std::string& text);
// Every byte but the unreserved characters of a URL percent-encoded.
std::string urlEncoded(const std::string& text);

} // namespace pdf2swf
