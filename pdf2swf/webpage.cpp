#include "webpage.h"

#include "outputfile.h"

namespace pdf2swf {

namespace {

// The player starts at once, without its splash, click-to-play or unmute prompts, and shows
// the movie at its own pixel size; it is made in script (not by polyfilling an <embed>), so
// it can take the keyboard focus the viewer's keys need. Its 2D-canvas renderer draws the pages
// closer to the PDF rasteriser than its WebGL one (in Chromium the mean difference per pixel of
// ink was about 2.6 against 5.7); the movies hold nothing that needs more.
constexpr const char* pageTemplate = R"html(<!doctype html>
<html>
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>@TITLE@</title>
<style>
html, body { margin: 0; height: 100%; background: #e6e6e6; }
body { display: flex; flex-direction: column; }
#stage { margin: auto; width: @WIDTH@px; height: @HEIGHT@px; }
#stage > * { display: block; width: 100%; height: 100%; }
#hint { margin: 1em; font: 15px sans-serif; text-align: center; }
</style>
<script>
window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = {
  polyfills: false, autoplay: "on", unmuteOverlay: "hidden", splashScreen: false,
  letterbox: "off", scale: "noScale", forceScale: true, quality: "best", preferredRenderer: "canvas",
  showSwfDownload: false, warnOnUnsupportedContent: false, allowScriptAccess: false
};
</script>
<script src="ruffle/ruffle.js"></script>
</head>
<body>
<p id="hint" hidden>@HINT@</p>
<div id="stage"></div>
<script>
(function () {
  var hint = document.getElementById("hint");
  if (location.protocol === "file:") {
    hint.hidden = false;
    return;
  }
  if (!window.RufflePlayer.newest) {
    hint.textContent = "The player did not load: the folder ruffle/ belongs beside this page.";
    hint.hidden = false;
    return;
  }
  var player = window.RufflePlayer.newest().createPlayer();
  player.id = "movie";
  player.tabIndex = 0;
  document.getElementById("stage").appendChild(player);
  var api = typeof player.ruffle === "function" ? player.ruffle() : player;
  // The player takes the keyboard focus once it runs; focused before, it would not notice.
  Promise.resolve(api.load({ url: "@MOVIE@" })).then(function () { player.focus(); });
})();
</script>
</body>
</html>
)html";

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

std::string fileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string htmlEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string urlEncoded(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string webPageTitle(const std::string& documentTitle, const std::string& pdfPath)
{
    // Line breaks, tabs and other control characters become blanks; runs of blanks one.
    std::string title;
    for (unsigned char c : documentTitle) {
        const bool blank = c <= ' ' || c == 0x7f;
        if (blank && (title.empty() || title.back() == ' '))
            continue;
        title += blank ? ' ' : static_cast<char>(c);
    }
    if (!title.empty() && title.back() == ' ')
        title.pop_back();
    return title.empty() ? fileNameOf(pdfPath) : title;
}

std::string webPagePath(const std::string& moviePath)
{
    const size_t slash = moviePath.find_last_of('/');
    const size_t dot = moviePath.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? moviePath.substr(0, dot) : moviePath) + ".html";
}

std::string webPageHtml(const WebPageContent& content)
{
    const std::string pageUrl = "http://localhost:8000/" + urlEncoded(webPagePath(content.movieName));
    std::string page = pageTemplate;
    replaceAll(page, "@HINT@",
               "This page plays its movie only through a web server: run <code>python3 -m http.server</code> in this "
               "folder, then open <code>"
                   + pageUrl + "</code>");
    replaceAll(page, "@WIDTH@", std::to_string(content.stageWidthPixels));
    replaceAll(page, "@HEIGHT@", std::to_string(content.stageHeightPixels));
    replaceAll(page, "@MOVIE@", urlEncoded(content.movieName));
    // Last: the title is the document's own text and may hold anything, placeholders too.
    replaceAll(page, "@TITLE@", htmlEscaped(content.title));
    return page;
}

void writeWebPage(const std::string& moviePath, const WebPageContent& content)
{
    const std::string html = webPageHtml(content);
    OutputFile page(webPagePath(moviePath), "web page");
    page.write({reinterpret_cast<const uint8_t*>(html.data()), html.size()});
    page.commit();
}

} // namespace pdf2swf
