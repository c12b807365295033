#pragma once
// The links of a page: where a click is taken (in the page picture's pixels) and where it
// leads, a page of the document or a web address. Links that cannot be followed are left
// out and only counted by kind, so that the tool warns once per kind, not once per link.

#include <cstdint>
#include <string>
#include <vector>

namespace pdf2swf {

struct PageLink {
    double left = 0; // picture pixels, y down
    double top = 0;
    double right = 0;
    double bottom = 0;
    int targetPage = 0; // a page of the document (1-based), or 0 for a web link
    std::string url;    // http, https or mailto
};

enum class LinkProblem : unsigned {
    UnknownName = 1, // a named destination the document does not define
    NoSuchPage = 2,  // a destination outside the document
    OtherScheme = 4, // a web link of another scheme than http, https and mailto
    OtherAction = 8, // another file, a program, a script, a menu command ...
};
constexpr unsigned allLinkProblems = 15;

struct PageLinks {
    std::vector<PageLink> links;
    unsigned problems = 0; // LinkProblem bits
};

// The warning for one kind of link left out.
std::string linkProblemText(LinkProblem problem);

} // namespace pdf2swf
