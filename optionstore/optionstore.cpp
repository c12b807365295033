#include "optionstore/optionstore.h"

#include "plug/moduleregistry.h"

#include <sstream>
#include <vector>

namespace {

// Splits "a\\b\\c" into element names; empty pieces are skipped.
std::vector<std::string> keyPath(const char* key)
{
    std::vector<std::string> names;
    std::string piece;
    std::istringstream stream(key ? key : "");
    while (std::getline(stream, piece, '\\')) {
        if (!piece.empty())
            names.push_back(piece);
    }
    return names;
}

bool isText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool isBlank(const char* text)
{
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    }
    return true;
}

// How files are read: blank text is layout unless it is all an element holds, so a value of
// blanks survives being saved and read again.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// The element's value: its own text pieces joined, the blank ones between other children left
// out, as a file read with parseOptions leaves them out. A comment or processing instruction
// inside the text is dropped on reading and the pieces merge when the file is saved, so only
// this reading gives the same value before and after.
std::string textOf(pugi::xml_node element)
{
    const bool onlyChild = element.first_child() && element.first_child() == element.last_child();
    std::string text;
    for (pugi::xml_node child : element.children()) {
        if (!isText(child) || (child.type() == pugi::node_pcdata && !onlyChild && isBlank(child.value())))
            continue;
        text += child.value();
    }
    return text;
}

I_Plug* createOptionStore()
{
    return new OptionStore;
}

Plug::AutoReg s_registration("SaveOptionXml", &createOptionStore);

} // namespace

bool OptionStore::InitInstance()
{
    return true;
}

int32_t OptionStore::AddRef()
{
    return ++m_count;
}

void OptionStore::Release()
{
    if (--m_count == 0)
        delete this;
}

bool OptionStore::ExitInstance()
{
    return true;
}

bool OptionStore::LoadFile(const char* path)
{
    m_document.reset();
    if (!path)
        return false;
    pugi::xml_parse_result result = m_document.load_file(path, parseOptions);
    if (!result) {
        m_document.reset();
        return false;
    }
    return true;
}

bool OptionStore::SaveFile(const char* path)
{
    return path && m_document.save_file(path, "  ");
}

pugi::xml_node OptionStore::findNode(const char* key) const
{
    const std::vector<std::string> names = keyPath(key);
    if (names.empty())
        return {};
    pugi::xml_node node = m_document;
    for (const std::string& name : names) {
        node = node.child(name.c_str());
        if (!node)
            return {};
    }
    return node;
}

const char* OptionStore::GetValue(const char* key)
{
    m_value = textOf(findNode(key));
    return m_value.c_str();
}

bool OptionStore::SetValue(const char* key, const char* value)
{
    const std::vector<std::string> names = keyPath(key);
    if (names.empty())
        return false;
    pugi::xml_node node = m_document;
    for (const std::string& name : names) {
        pugi::xml_node child = node.child(name.c_str());
        node = child ? child : node.append_child(name.c_str());
    }
    // The new text replaces every piece of the old one.
    for (pugi::xml_node child = node.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (isText(child))
            node.remove_child(child);
        child = next;
    }
    return node.text().set(value ? value : "");
}
