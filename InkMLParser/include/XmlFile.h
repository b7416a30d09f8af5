#ifndef PELM_XMLFILE_H
#define PELM_XMLFILE_H

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace Pelm {

// The limits below take every file the writer makes of a sketch that the
// WPI reader accepts. Such a sketch has at most 11.2 million points (a point
// costs a WPI file at least 6 bytes, its text in InkML at most 53), 5.6
// million strokes (12 bytes each; their traces are two nodes and one
// attribute each) and 10,000 layers. Reading a file at the limits costs its
// bytes, some 250 bytes a node for TinyXML's tree and the points' own memory:
// some 4 GB in all, each part linear in the file.

// Larger files are refused unread.
constexpr std::size_t maxXmlFileBytes = 600u << 20;
// Documents nested deeper than this are refused before TinyXML parses them;
// the InkML writer nests five levels.
constexpr std::size_t maxXmlNesting = 100;
// Documents of more nodes are refused before TinyXML parses them.
constexpr std::size_t maxXmlNodes = 12000000;
// Documents with an element of more attributes, or of more attributes in
// all, are refused before TinyXML parses them: it looks each attribute up
// among its element's earlier ones, so up to this many per element cost it
// no more per byte than the same text as bare elements. InkML's elements
// define at most a dozen attributes.
constexpr std::size_t maxXmlElementAttributes = 128;
constexpr std::size_t maxXmlAttributes = 6000000;

// Parses the XML text as TinyXML's LoadFile does (line ends normalised, the
// text ending at its first null character, the encoding detected), after
// refusing text beyond any of the limits above. False on any refusal or
// parse error.
bool parseXmlText(std::string text, TiXmlDocument& xml);

// The text the writer saves for xml: TinyXML's indented print, in which
// every byte that does not belong to a whole UTF-8 sequence is re-encoded as
// the Latin-1 character of that value. Text read from a file in another
// encoding can hold such bytes, and reading UTF-8 TinyXML takes a lead byte
// together with the markup after it, so the saved file would not read back.
std::string xmlFileText(const TiXmlDocument& xml);
// Appends to out the text that xmlFileText gives node, with all it holds,
// where node stands depth levels below the document.
void appendXmlFileText(std::string& out, const TiXmlNode& node, int depth);

// parseXmlText of a regular file of at most maxXmlFileBytes.
bool loadXmlFile(const char* path, TiXmlDocument& xml);

} // namespace Pelm

#endif
