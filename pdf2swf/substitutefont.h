#pragma once
// The installed font that stands in for a font a document names but does not embed, chosen
// as a careful viewer chooses it: the document's own family name first, then a face of the
// same kind (serif, sans-serif or fixed pitch, told from the name and the descriptor's
// flags), weight and slant, and for a CID font one that covers the language of its
// character collection, all through fontconfig. The engine's own choice looks at the family
// name and the language only, so a Japanese mincho (serif) font came out gothic.

#include <optional>
#include <string>
#include <vector>

class GfxFont;

namespace pdf2swf {

enum class FontKind { Serif, SansSerif, FixedPitch };

struct FontRequest {
    std::string name; // as the document names it, without a CID font's CMap suffix
    bool cid = false;
    std::string ordering; // of a CID font's character collection: "Japan1", "GB1", ...
    bool serifFlag = false;
    bool fixedPitchFlag = false;
    bool bold = false;
    bool italic = false;
};

struct SubstituteFont {
    std::string path;
    std::string family;
    std::string style;
};

FontKind fontKind(const FontRequest& request);
// fontconfig's language tag for a character collection's ordering; empty when it has none.
std::string languageOf(const std::string& ordering);
// Family names to ask for, most specific first, ending with the generic one of the kind.
std::vector<std::string> familiesToTry(const FontRequest& request);
// The first installed face fontconfig ranks best that the engine can draw the font with.
std::optional<SubstituteFont> findSubstitute(const FontRequest& request);

// Makes the engine draw a font the document does not embed with findSubstitute's choice,
// registered under the font's name before the engine first looks for it. Once per name and
// process; any thread. The standard 14 fonts (metric-compatible faces) and Type 3 fonts stay
// with the engine, and so does a font for which nothing fits.
void provideSubstitute(const GfxFont& font);

} // namespace pdf2swf
