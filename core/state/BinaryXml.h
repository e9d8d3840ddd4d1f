#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/*  The framework's binary XML wrapper, as host chunks and .bsk files hold it: "VC2!", the
    text's length as a 32-bit little-endian number, the XML as UTF-8 on one line without an
    XML declaration, a zero byte.

    juce::AudioProcessor::copyXmlToBinary now writes a declaration that older files do not
    have, so the wrapper is written here; the reader accepts both forms.
*/
namespace BinaryXml
{
    /** Largest wrapper (and XML text) that is read: 1 GiB. */
    constexpr size_t maxBytes = (size_t) 1 << 30;

    /** Deepest element nesting that is parsed; the parser recurses once per level. */
    constexpr int maxNestingDepth = 64;

    /** Most different tag and attribute names in a document that is parsed; the parser pools
        every name, which slows down with their number.
    */
    constexpr size_t maxNames = 32768;

    /** An element keeps this many attributes and child elements; a longer list loses its tail
        before the text is parsed. No list of the instrument's is that long.
    */
    constexpr int maxAttributes = 4096;
    constexpr int maxChildElements = 16384;

    void copyXmlToBinary (const juce::XmlElement& xml, juce::MemoryBlock& destination);

    /** The wrapped document, or nullptr when the magic is wrong, the stated length is zero or
        longer than the data, or the text does not parse safely (see parseXml).
    */
    std::unique_ptr<juce::XmlElement> getXmlFromBinary (const void* data, size_t sizeInBytes);

    /** The whole file unwrapped; nullptr when it cannot be read or is larger than maxBytes. */
    std::unique_ptr<juce::XmlElement> readFile (const juce::File& file);

    /** A plain XML text file (not wrapped) parsed by parseXml: UTF-8, with or without a byte
        order mark, or UTF-16 with one. nullptr when the file cannot be read, is larger than
        maxBytes, or its UTF-8 is malformed (the framework's parser would read past the text).
    */
    std::unique_ptr<juce::XmlElement> parseXmlFile (const juce::File& file);

    /** juce::parseXML of the text less the attributes past maxAttributes and the child
        elements past maxChildElements of each element. Refuses text that nests elements deeper
        than maxNestingDepth, keeps more than maxNames names, declares a document type, has a
        '<' inside a tag (which XML does not allow) or a processing instruction after the
        root's start.
    */
    std::unique_ptr<juce::XmlElement> parseXml (const juce::String& text);
}
