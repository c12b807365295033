/*
 * Gives the warning for each kind of link left out, one text per LinkProblem bit.
 */
#include "pagelinks.h"

namespace pdf2swf {

std::string linkProblemText(LinkProblem problem)
{
    switch (problem) {
    case LinkProblem::UnknownName:
        return "links to named destinations the document does not define are left out";
    case LinkProblem::NoSuchPage:
        return "links to destinations outside the document are left out";
    case LinkProblem::OtherScheme:
        return "web links other than http, https and mailto are left out";
    case LinkProblem::OtherAction:
        return "links that open other files, run programs or scripts are left out";
    }
    // A value that is no single known bit, such as a combination of bits, yields an empty text.
    return {};
}

} // namespace pdf2swf
