#include "XmlFile.h"

#include "RegularFile.h"
#include "XmlNesting.h"

#include <cstring>
#include <memory>

namespace Pelm {

namespace {

// TinyXML may step up to three characters past the end of its text; these,
// with the null that ends the text, keep it on null characters of our own.
constexpr std::size_t nullPadding = 3;
constexpr std::size_t roomAfterText = nullPadding + 1;

// CR LF and a lone CR become LF, as LoadFile does before parsing; returns
// the new size.
std::size_t normaliseLineEnds(char* text, std::size_t size)
{
    char* in = static_cast<char*>(std::memchr(text, '\r', size));
    if (!in)
        return size;
    char* out = in;
    for (const char* end = text + size; in < end; ++in) {
        if (*in != '\r') {
            *out++ = *in;
            continue;
        }
        *out++ = '\n';
        if (in + 1 < end && in[1] == '\n')
            ++in;
    }
    return static_cast<std::size_t>(out - text);
}

// parseXmlText of the size characters at text, parsed where they are; there
// is room for roomAfterText more after them.
bool parseXmlInPlace(char* text, std::size_t size, TiXmlDocument& xml)
{
    if (const void* firstNull = std::memchr(text, '\0', size))
        size = static_cast<std::size_t>(static_cast<const char*>(firstNull) - text);
    size = normaliseLineEnds(text, size);
    std::memset(text + size, '\0', roomAfterText);
    const XmlNesting::Extent limit{maxXmlNesting, maxXmlNodes, maxXmlAttributes,
                                   maxXmlElementAttributes};
    if (XmlNesting::exceeds(XmlNesting::measure(text, limit), limit))
        return false;
    xml.SetTabSize(0); // no row and column tracking: it costs a sixth of the parse
    xml.Parse(text, nullptr, TIXML_ENCODING_UNKNOWN);
    return !xml.Error();
}

} // namespace

bool parseXmlText(std::string text, TiXmlDocument& xml)
{
    const std::size_t size = text.size();
    text.append(roomAfterText, '\0');
    return parseXmlInPlace(text.data(), size, xml);
}

// The bytes go straight into memory with room for the nulls after them: not
// set beforehand, and not copied.
bool loadXmlFile(const char* path, TiXmlDocument& xml)
{
    const RegularFile file(path);
    if (!file.isOpen() || file.size() > maxXmlFileBytes)
        return false;
    const auto capacity = static_cast<std::size_t>(file.size());
    const std::unique_ptr<char[]> text(new char[capacity + roomAfterText]);
    std::size_t size = 0;
    return file.readAll(text.get(), capacity, size) && parseXmlInPlace(text.get(), size, xml);
}

} // namespace Pelm
