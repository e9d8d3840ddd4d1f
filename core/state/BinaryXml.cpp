#include "state/BinaryXml.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace
{
    constexpr juce::uint32 magic = 0x21324356;   // "VC2!" read as a little-endian number
    constexpr size_t headerSize = 8;

    bool startsWith (juce::String::CharPointerType p, const char* text)
    {
        return juce::CharacterFunctions::compareUpTo (p, juce::CharPointer_ASCII (text), (int) strlen (text)) == 0;
    }

    // Moves p past the next occurrence of end; false when there is none.
    bool skipPast (juce::String::CharPointerType& p, const char* end)
    {
        const auto index = p.indexOf (juce::CharPointer_ASCII (end));

        if (index < 0)
            return false;

        p += index + (int) strlen (end);
        return true;
    }

    bool hasElementAfterText (const juce::XmlElement& element)
    {
        bool lastWasText = false;

        for (auto* child : element.getChildIterator())
        {
            if (child->isTextElement())
            {
                lastWasText = true;
                continue;
            }

            if (lastWasText || hasElementAfterText (*child))
                return true;
        }

        return false;
    }

    void removeTextElements (juce::XmlElement& element)
    {
        element.deleteAllTextElements();

        for (auto* child : element.getChildIterator())
            removeTextElements (*child);
    }

    bool isNameCharacter (juce::juce_wchar c) noexcept
    {
        return c != 0 && c != '=' && c != '/' && c != '>' && c != '<' && c != '"' && c != '\''
                 && ! juce::CharacterFunctions::isWhitespace (c);
    }

    // Follows the parser's view of the text (comments, CDATA, processing instructions, quoted
    // attribute values) and answers whether it may be parsed: no '<' inside a tag, no
    // processing instruction after the root's start, no element deeper than maxDepth
    // (the parser recurses once per level) and no more than maxNames different tag and
    // attribute names (each new one is inserted into the framework's sorted string pool, so
    // many of them take quadratic time). A document type declaration may define entities that
    // expand into elements, so it is refused as well: the instrument never writes one.
    bool isSafeToParse (const juce::String& text, int maxDepth, size_t maxNames)
    {
        std::unordered_set<juce::String> names;
        auto p = text.getCharPointer();
        int depth = 0;
        bool seenElement = false;

        auto addName = [&names, maxNames] (juce::String::CharPointerType start, juce::String::CharPointerType end)
        {
            if (start != end)
                names.insert (juce::String (start, end));

            return names.size() <= maxNames;
        };

        for (;;)
        {
            const auto c = p.getAndAdvance();

            if (c == 0)
                return true;

            if (c != '<')
                continue;

            if (*p == '/')
            {
                --depth;
                continue;
            }

            if (*p == '?')
            {
                // After the root's start the parser skips one as blank space, then rolls back
                // to it to read the text that follows, for ever. Ours only ever start a file.
                if (seenElement)
                    return false;

                if (! skipPast (p, "?>"))
                    return true;

                continue;
            }

            if (*p == '!')
            {
                if (startsWith (p, "!--"))
                {
                    if (! skipPast (p, "-->"))
                        return true;
                }
                else if (startsWith (p, "![CDATA["))
                {
                    if (! skipPast (p, "]]>"))
                        return true;
                }
                else
                {
                    return false;
                }

                continue;
            }

            seenElement = true;

            if (++depth > maxDepth)
                return false;

            // The tag, then its attributes up to the closing '>'.
            p = p.findEndOfWhitespace();
            auto nameStart = p;

            while (isNameCharacter (*p))
                ++p;

            if (! addName (nameStart, p))
                return false;

            juce::juce_wchar quote = 0, previous = 0;
            auto tokenStart = p, tokenEnd = p;

            for (;;)
            {
                const auto here = p;
                const auto t = p.getAndAdvance();

                if (t == 0)
                    return true;

                // Not allowed in a tag, quoted or not. The parser, once it has given up on a
                // tag, reads on from inside it as text, so elements hidden there would nest
                // unseen here.
                if (t == '<')
                    return false;

                if (quote != 0)
                {
                    if (t == quote)
                        quote = 0;

                    continue;
                }

                if (t == '"' || t == '\'')
                {
                    quote = t;
                }
                else if (t == '=')
                {
                    if (! addName (tokenStart, tokenEnd))
                        return false;
                }
                else if (t == '>')
                {
                    if (previous == '/')
                        --depth;

                    break;
                }
                else if (isNameCharacter (t) && ! isNameCharacter (previous))
                {
                    tokenStart = here;
                }

                if (isNameCharacter (t))
                    tokenEnd = p;

                previous = t;
            }
        }
    }
}

void BinaryXml::copyXmlToBinary (const juce::XmlElement& xml, juce::MemoryBlock& destination)
{
    destination.reset();

    // Text among elements (which a loaded document can carry into the next save) is never
    // read, and the framework's one-line writer fails on an element that follows text.
    std::unique_ptr<juce::XmlElement> withoutText;

    if (hasElementAfterText (xml))
    {
        withoutText = std::make_unique<juce::XmlElement> (xml);
        removeTextElements (*withoutText);
    }

    {
        juce::MemoryOutputStream out (destination, false);
        out.writeInt ((int) magic);
        out.writeInt (0);
        (withoutText != nullptr ? *withoutText : xml).writeTo (out, juce::XmlElement::TextFormat().singleLine().withoutHeader());
        out.writeByte (0);
    }

    const auto length = (juce::uint32) (destination.getSize() - headerSize - 1);
    auto* bytes = static_cast<juce::uint8*> (destination.getData());

    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = (juce::uint8) (length >> (8 * i));
}

std::unique_ptr<juce::XmlElement> BinaryXml::getXmlFromBinary (const void* data, size_t sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize || sizeInBytes > maxBytes + headerSize + 1)
        return {};

    if (juce::ByteOrder::littleEndianInt (data) != magic)
        return {};

    const auto length = (size_t) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

    if (length == 0 || length > sizeInBytes - headerSize)
        return {};

    // The text ends at the stated length or at a zero byte; it is checked first so that a
    // sequence cut off by the end is never read past the data.
    const auto* text = static_cast<const char*> (data) + headerSize;
    const auto textLength = (int) (std::find (text, text + length, '\0') - text);

    if (textLength == 0 || ! juce::CharPointer_UTF8::isValidString (text, textLength))
        return {};

    return parseXml (juce::String::fromUTF8 (text, textLength));
}

std::unique_ptr<juce::XmlElement> BinaryXml::readFile (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > (juce::int64) (maxBytes + headerSize + 1))
        return {};

    juce::MemoryBlock data;

    if (! file.loadFileAsData (data))
        return {};

    return getXmlFromBinary (data.getData(), data.getSize());
}

std::unique_ptr<juce::XmlElement> BinaryXml::parseXmlFile (const juce::File& file)
{
    if (! file.existsAsFile() || file.getSize() > (juce::int64) maxBytes)
        return {};

    juce::MemoryBlock data;

    if (! file.loadFileAsData (data) || data.getSize() < 2)
        return {};

    const auto* bytes = static_cast<const char*> (data.getData());
    auto size = data.getSize();

    // UTF-16 is converted one unit at a time, which cannot run past the data.
    if (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes)
         || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes))
        return parseXml (juce::String::createStringFromData (bytes, (int) size));

    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
    {
        bytes += 3;
        size -= 3;
    }

    const auto textLength = (int) (std::find (bytes, bytes + size, '\0') - bytes);

    if (textLength == 0 || ! juce::CharPointer_UTF8::isValidString (bytes, textLength))
        return {};

    return parseXml (juce::String::fromUTF8 (bytes, textLength));
}

std::unique_ptr<juce::XmlElement> BinaryXml::parseXml (const juce::String& text)
{
    if (text.isEmpty() || ! isSafeToParse (text, maxNestingDepth, maxNames))
        return {};

    return juce::parseXML (text);
}
