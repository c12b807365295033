#include "substitutefont.h"

#include <GfxFont.h>
#include <GlobalParams.h>
#include <goo/GooString.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <set>

namespace pdf2swf {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool containsAny(const std::string& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
}

// Words in font names that say the kind, Latin and East Asian (mincho, song, ming and batang
// are the serif styles of Japanese, Chinese and Korean; gothic, hei, gulim and dotum the
// sans-serif ones).
std::optional<FontKind> kindFromName(const std::string& name)
{
    std::string n = lowered(name);
    // Makers' and series' names that would read as a kind: Monotype, Heisei ("hei").
    for (const char* series : {"monotype", "heisei"})
        if (const size_t at = n.find(series); at != std::string::npos)
            n.erase(at, std::string(series).size());
    if (containsAny(n, {"mono", "courier", "typewriter", "console", "fixed"}))
        return FontKind::FixedPitch;
    // "HeiseiMin", "KozMinPro", "HiraMinPro": Japanese mincho faces.
    if (n.rfind("min", 0) == 0 || containsAny(n, {"kozmin", "hiramin"}))
        return FontKind::Serif;
    if (containsAny(n, {"sans", "gothic", "goth", "kakugo", "kozgo", "hirakaku", "hei", "gulim", "dotum", "arial",
                        "helvetica", "verdana", "tahoma", "meiryo", "maru", "yuan"}))
        return FontKind::SansSerif;
    if (containsAny(n, {"serif", "mincho", "ryumin", "ming", "song", "sung", "batang", "myeongjo", "kai", "times",
                        "garamond", "georgia", "palatino", "bookman", "century", "minion", "baskerville"}))
        return FontKind::Serif;
    return std::nullopt;
}

std::string withoutSubsetTag(const std::string& name)
{
    // A subset's name starts with six capitals and a plus sign.
    if (name.size() > 7 && name[6] == '+'
        && std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; }))
        return name.substr(7);
    return name;
}

// The families whose standard faces the engine substitutes with metric-compatible ones.
bool isStandardFont(const std::string& name)
{
    std::string n;
    for (char c : lowered(withoutSubsetTag(name)))
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += c;
    for (const char* standard : {"times", "helvetica", "courier", "arial", "symbol", "zapfdingbats"})
        if (n.rfind(standard, 0) == 0)
            return true;
    return false;
}

// Whether the engine takes a face of this format for the font; it reads only the first face
// of a collection. (Should it refuse the file all the same, it falls back to its own choice.)
bool engineCanUse(const std::string& format, int index, bool cid)
{
    if (index != 0)
        return false;
    return format == "TrueType" || format == "CFF" || (!cid && format == "Type 1");
}

std::string stringOf(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

FontRequest requestFor(const GfxFont& font)
{
    FontRequest request;
    request.name = withoutSubsetTag(*font.getName());
    request.cid = font.isCIDFont();
    if (request.cid) {
        // A Type 0 font's name is the descendant's name and the CMap's, joined by a hyphen.
        const std::string suffix = "-" + font.getEncodingName();
        if (request.name.size() > suffix.size()
            && request.name.compare(request.name.size() - suffix.size(), suffix.size(), suffix) == 0)
            request.name.erase(request.name.size() - suffix.size());
        if (const GooString* collection = static_cast<const GfxCIDFont&>(font).getCollection()) {
            const std::string text = collection->toStr();
            request.ordering = text.substr(text.find('-') + 1);
        }
    }
    request.serifFlag = font.isSerif();
    request.fixedPitchFlag = font.isFixedWidth();
    const std::string name = lowered(request.name);
    request.bold = font.isBold() || font.getWeight() >= GfxFont::W600 || containsAny(name, {"bold", "heavy", "black"});
    request.italic = font.isItalic() || containsAny(name, {"italic", "oblique"});
    return request;
}

} // namespace

FontKind fontKind(const FontRequest& request)
{
    if (const std::optional<FontKind> named = kindFromName(request.name))
        return *named;
    // East Asian faces are fixed pitch by nature, so the flag says nothing about their style.
    if (request.fixedPitchFlag && !request.cid)
        return FontKind::FixedPitch;
    return request.serifFlag ? FontKind::Serif : FontKind::SansSerif;
}

std::string languageOf(const std::string& ordering)
{
    if (ordering == "Japan1" || ordering == "Japan2")
        return "ja";
    if (ordering == "GB1")
        return "zh-cn";
    if (ordering == "CNS1")
        return "zh-tw";
    if (ordering == "Korea1" || ordering == "KR")
        return "ko";
    return {};
}

std::vector<std::string> familiesToTry(const FontRequest& request)
{
    std::vector<std::string> families;
    // "MS-Mincho,Bold": the family is what stands before the style; fontconfig's names have
    // blanks where PDF names have hyphens.
    std::string family = request.name.substr(0, request.name.find(','));
    std::replace(family.begin(), family.end(), '-', ' ');
    if (!family.empty())
        families.push_back(family);
    const std::string firstWord = request.name.substr(0, request.name.find_first_of("-,"));
    if (!firstWord.empty() && firstWord != family)
        families.push_back(firstWord);
    switch (fontKind(request)) {
    case FontKind::Serif:
        families.push_back("serif");
        break;
    case FontKind::SansSerif:
        families.push_back("sans-serif");
        break;
    case FontKind::FixedPitch:
        families.push_back("monospace");
        break;
    }
    return families;
}

std::optional<SubstituteFont> findSubstitute(const FontRequest& request)
{
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    for (const std::string& family : familiesToTry(request))
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const std::string language = languageOf(request.ordering);
    if (!language.empty())
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (fontKind(request) == FontKind::FixedPitch)
        FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    if (!fonts)
        return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!language.empty()) {
            FcLangSet* languages = nullptr;
            if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch
                || FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str()))
                       == FcLangDifferentLang)
                continue;
        }
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const std::string path = stringOf(font, FC_FILE);
        if (path.empty() || !engineCanUse(stringOf(font, FC_FONTFORMAT), index, request.cid))
            continue;
        return SubstituteFont{path, stringOf(font, FC_FAMILY), stringOf(font, FC_STYLE)};
    }
    return std::nullopt;
}

void provideSubstitute(const GfxFont& font)
{
    static std::mutex mutex;
    static std::set<std::string> handled;
    Ref embedded;
    if (!font.getName() || font.getType() == fontType3 || font.getEmbeddedFontID(&embedded))
        return;
    const std::string& name = *font.getName();
    if (!font.isCIDFont() && isStandardFont(name))
        return;
    {
        std::lock_guard lock(mutex);
        if (!handled.insert(name).second)
            return;
    }
    // Registered under the name, the file is what the engine finds first for this font.
    if (const std::optional<SubstituteFont> substitute = findSubstitute(requestFor(font))) {
        const GooString key(name);
        const GooString path(substitute->path);
        globalParams->addFontFile(&key, &path);
    }
}

} // namespace pdf2swf
