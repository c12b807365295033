// The option store reading any file: a file it takes gives the same value for every key after
// being saved and read again, and a value set is the value read back (line ends as XML reads
// them, see withXmlLineEnds).
#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "optionstore/optionstore.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Keys of the first elements of the document, in document order, as "a\\b\\c".
std::vector<std::string> elementKeys(const std::string& path)
{
    pugi::xml_document document;
    std::vector<std::string> keys;
    if (!document.load_file(path.c_str()))
        return keys;
    for (pugi::xpath_node found : document.select_nodes("//*")) {
        std::string key;
        for (pugi::xml_node node = found.node(); node && node.type() == pugi::node_element; node = node.parent())
            key = std::string(node.name()) + (key.empty() ? "" : "\\" + key);
        keys.push_back(key);
        if (keys.size() == 32)
            break;
    }
    return keys;
}

// XML readers see every CR and CR LF as LF.
std::string withXmlLineEnds(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            result += '\n';
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile input("optionstore-in.xml");
    static const fuzz::ScratchFile saved("optionstore-saved.xml");
    input.write(data, size);

    OptionStore store;
    if (!store.LoadFile(input.path().c_str())) {
        FUZZ_CHECK(*store.GetValue("a\\b") == '\0');
        return 0;
    }
    const std::vector<std::string> keys = elementKeys(input.path());
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.emplace_back(store.GetValue(key.c_str()));

    FUZZ_CHECK(store.SaveFile(saved.path().c_str()));
    OptionStore reread;
    FUZZ_CHECK(reread.LoadFile(saved.path().c_str()));
    for (size_t i = 0; i < keys.size(); ++i)
        FUZZ_CHECK(withXmlLineEnds(values[i]) == reread.GetValue(keys[i].c_str()));

    // A value set, saved and read again is the value set, whatever its characters but line ends.
    const std::string value(reinterpret_cast<const char*>(data), std::min<size_t>(size, 24));
    const std::string text = value.c_str(); // up to the first NUL, as the interface takes it
    const std::string key = keys.empty() ? "product\\added" : keys.front() + "\\added";
    OptionStore fresh;
    FUZZ_CHECK(fresh.SetValue(key.c_str(), text.c_str()));
    FUZZ_CHECK(text == fresh.GetValue(key.c_str()));
    FUZZ_CHECK(fresh.SaveFile(saved.path().c_str()));
    FUZZ_CHECK(fresh.LoadFile(saved.path().c_str()));
    FUZZ_CHECK(withXmlLineEnds(text) == fresh.GetValue(key.c_str()));
    return 0;
}
