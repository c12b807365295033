/*
 * Builds a whole PDF file in memory from the pages and extra objects a test adds, then writes it
 * to disk. Added objects get their numbers at once, from 3 upward. The catalog, page tree,
 * per-page object triples and optional info dictionary are numbered only when bytes() lays them
 * out in a fixed order, so numbers returned by addObject stay valid whatever pages follow. pageRef
 * placeholders are resolved to real page references at that point, and a cross-reference table of
 * byte offsets closes the file.
 */
#include "testpdf.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

void TestPdf::addPage(double widthPoints, double heightPoints, const std::string& content, Image image, int rotate,
                      std::string resources, std::string pageEntries)
{
    m_pages.push_back(
        {widthPoints, heightPoints, content, std::move(image), rotate, std::move(resources), std::move(pageEntries)});
}

int TestPdf::addObject(std::string body)
{
    m_objects.push_back(std::move(body));
    // Objects 1 and 2 are the catalog and page tree, so the first added object is 3 and the second
    // 4, matching the order bytes() writes them.
    return 2 + static_cast<int>(m_objects.size());
}

std::string TestPdf::stream(const std::string& dict, const std::string& data)
{
    // /Length counts only the data bytes; the newline before endstream is not part of it.
    return "<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

std::string TestPdf::textResources()
{
    // The glyph procedure declares width 1000 and a 1000-unit box with d1, then fills that box;
    // the /FontMatrix of 0.001 scales it to one text-space unit.
    const int square = addObject(stream("", "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f"));
    std::string widths;
    // One width per code from 72 ('H') to 111 ('o'), 40 in all, to match /FirstChar and /LastChar;
    // codes other than H, e, l and o have a width but no glyph.
    for (int code = 'H'; code <= 'o'; ++code)
        widths += " 1000";
    const int type3 =
        addObject("<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0]"
                  " /CharProcs << /sq "
                  + std::to_string(square)
                  + " 0 R >> /Encoding << /Type /Encoding"
                    " /Differences [72 /sq 101 /sq 108 /sq 111 /sq] >> /FirstChar 72 /LastChar 111 /Widths ["
                  + widths + " ] /Resources << >> >>");
    // Only resource entries are returned, but each call adds two objects, so it has to run before
    // bytes() for them to be written.
    return "/Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> /T3 " + std::to_string(type3)
           + " 0 R >> /ExtGState << /Multiply << /BM /Multiply >> /Half << /ca 0.5 >> >>";
}

std::string TestPdf::bytes() const
{
    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<size_t> offsets;
    // 1: catalog, 2: page tree, then the added objects, then per page: page, content, image
    const int pageCount = static_cast<int>(m_pages.size());
    // Example: with two added objects the pages start at 5, so page index 1 is object 8, its
    // content 9 and its image 10.
    const int firstPage = 3 + static_cast<int>(m_objects.size());
    auto object = [&](std::string body) {
        // Every placeholder for an existing page is replaced before the body is written;
        // placeholders for indices at or past the page count stay as plain text.
        for (int i = 0; i < pageCount; ++i)
            for (size_t at; (at = body.find(pageRef(i))) != std::string::npos;)
                body.replace(at, pageRef(i).size(), std::to_string(firstPage + 3 * i) + " 0 R");
        // The object number is the count of objects written so far, so the calls below must keep
        // the order that the numbering above assumes.
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    std::string kids;
    for (int i = 0; i < pageCount; ++i)
        kids += std::to_string(firstPage + 3 * i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R " + m_catalogEntries + " >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>");
    for (const std::string& body : m_objects)
        object(body);
    for (int i = 0; i < pageCount; ++i) {
        const Page& p = m_pages[i];
        const int contentId = firstPage + 1 + 3 * i;
        const int imageId = firstPage + 2 + 3 * i;
        std::ostringstream page;
        // Page sizes go through default stream formatting, at most six significant digits.
        page << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " << p.width << ' ' << p.height << "] /Rotate " << p.rotate
             << " /Contents " << contentId << " 0 R /Resources << /XObject << /Im0 " << imageId << " 0 R >> "
             << p.resources << " >> " << p.entries << " >>";
        object(page.str());
        object(stream("", p.content));
        // A page without an image still gets a 1x1 white one, so /Im0 always resolves and each
        // page keeps exactly three objects.
        const Image& img = p.image.width > 0 ? p.image : Image{1, 1, {255, 255, 255}};
        object(stream("/Type /XObject /Subtype /Image /Width " + std::to_string(img.width) + " /Height "
                          + std::to_string(img.height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                      std::string(img.rgb.begin(), img.rgb.end())));
    }
    if (!m_info.empty())
        object(m_info);
    const size_t xref = out.size();
    // Entry 0 is the head of the free list; /Size below counts it too, one more than the objects
    // written.
    out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[32];
        // Each entry is exactly 20 bytes, as the cross-reference format requires: ten-digit
        // offset, five-digit generation, then n.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    // The info dictionary is written last, so its number equals the object count.
    const std::string info = m_info.empty() ? "" : " /Info " + std::to_string(offsets.size()) + " 0 R";
    out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R" + info + " >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

void TestPdf::save(const std::string& path) const
{
    // Binary mode leaves newline bytes untranslated, so the recorded offsets stay true.
    std::ofstream(path, std::ios::binary) << bytes();
}

std::string TestPdf::colourBlocks()
{
    // Red and half-intensity green 40-point squares along the bottom and a blue 90 by 30 bar above
    // them, on an otherwise unpainted page.
    return "1 0 0 rg 10 10 40 40 re f\n"
           "0 0.5 0 rg 60 10 40 40 re f\n"
           "0 0 1 rg 10 60 90 30 re f\n";
}

TestPdf::Image TestPdf::noise(int width, int height)
{
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
    // A fixed seed makes the grain identical on every run, so comparisons against a reference
    // repeat exactly.
    uint32_t state = 2463534242u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // Xorshift step with shifts 13, 17 and 5; from a nonzero state it never reaches
                // zero.
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                // Smooth colour ramps with grain, as in a photograph.
                const int ramp = (c == 0   ? x * 255 / width
                                  : c == 1 ? y * 255 / height
                                           : (x + y) * 127 / (width + height));
                // Pixels are stored row by row, three bytes each. Grain adds -8 to +8; e.g. red at
                // x = 50 of width 100 ramps to 127, so 119 to 135, and the clamp keeps edge values
                // within 0 to 255. Zero width or height leaves the loops empty, so no division by
                // zero occurs.
                image.rgb[(static_cast<size_t>(y) * width + x) * 3 + c] =
                    static_cast<uint8_t>(std::clamp(ramp + int(state % 17) - 8, 0, 255));
            }
    return image;
}
