#include "state/BinaryXml.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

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
    // attribute values) and gives the text the parser may be handed: the text itself, or with
    // the tail of an over-long list left out (an element's attributes past maxAttributes, each
    // with its value; its child elements past maxChildElements, each with all it holds).
    // Nothing when it may not be parsed at all: a '<' inside a tag, a processing instruction
    // after the root's start, an element deeper than maxNestingDepth (the parser recurses once
    // per level) or more than maxNames different tag and attribute names in what is kept (each
    // new one is inserted into the framework's sorted string pool, so many of them take
    // quadratic time). A document type declaration may define entities that expand into
    // elements, so it is refused as well: the instrument never writes one.
    std::optional<juce::String> textToParse (const juce::String& text)
    {
        using namespace BinaryXml;

        std::unordered_set<juce::String> names;
        std::vector<std::pair<const char*, const char*>> cuts;     // byte ranges left out
        std::vector<int> numChildren (1, 0);                       // of the open element at each depth
        const auto textEnd = text.getCharPointer().findTerminatingNull();
        auto p = text.getCharPointer();
        int depth = 0;
        int cutDepth = 0;                                          // > 0: inside a child left out
        const char* cutStart = nullptr;
        bool seenElement = false;

        auto addName = [&] (juce::String::CharPointerType start, juce::String::CharPointerType end)
        {
            if (cutDepth > 0)
                return true;

            if (start != end)
                names.insert (juce::String (start, end));

            return names.size() <= maxNames;
        };

        // A child left out ends where the element that began it is closed.
        auto endCutIfClosed = [&] (juce::String::CharPointerType end)
        {
            if (cutDepth > 0 && depth < cutDepth)
            {
                cuts.emplace_back (cutStart, end.getAddress());
                cutDepth = 0;
            }
        };

        for (;;)
        {
            const auto tagStart = p;
            const auto c = p.getAndAdvance();

            if (c == 0)
                break;

            if (c != '<')
                continue;

            if (*p == '/')
            {
                --depth;

                // The parser reads a closing tag up to its '>'.
                if (cutDepth > 0 && depth < cutDepth && ! skipPast (p, ">"))
                    p = textEnd;

                endCutIfClosed (p);

                if (p == textEnd)
                    break;

                continue;
            }

            if (*p == '?')
            {
                // After the root's start the parser skips one as blank space, then rolls back
                // to it to read the text that follows, for ever. Ours only ever start a file.
                if (seenElement)
                    return {};

                if (! skipPast (p, "?>"))
                    break;

                continue;
            }

            if (*p == '!')
            {
                if (startsWith (p, "!--"))
                {
                    if (! skipPast (p, "-->"))
                        break;
                }
                else if (startsWith (p, "![CDATA["))
                {
                    if (! skipPast (p, "]]>"))
                        break;
                }
                else
                {
                    return {};
                }

                continue;
            }

            seenElement = true;

            if (++depth > maxNestingDepth)
                return {};

            if (depth >= 1)
            {
                if ((int) numChildren.size() <= depth)
                    numChildren.resize ((size_t) depth + 1);

                numChildren[(size_t) depth] = 0;

                if (cutDepth == 0 && ++numChildren[(size_t) depth - 1] > maxChildElements)
                {
                    cutDepth = depth;
                    cutStart = tagStart.getAddress();
                }
            }

            // The tag, then its attributes up to the closing '>'.
            p = p.findEndOfWhitespace();
            auto nameStart = p;

            while (isNameCharacter (*p))
                ++p;

            if (! addName (nameStart, p))
                return {};

            juce::juce_wchar quote = 0, previous = 0;
            auto tokenStart = p, tokenEnd = p;
            int numAttributes = 0;

            for (;;)
            {
                const auto here = p;
                const auto t = p.getAndAdvance();

                if (t == 0)
                {
                    p = textEnd;
                    break;
                }

                // Not allowed in a tag, quoted or not. The parser, once it has given up on a
                // tag, reads on from inside it as text, so elements hidden there would nest
                // unseen here.
                if (t == '<')
                    return {};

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
                    if (cutDepth == 0 && ++numAttributes > maxAttributes)
                    {
                        // Left out from its name to the end of its quoted value.
                        p = p.findEndOfWhitespace();
                        const auto valueQuote = *p;

                        if (valueQuote != '"' && valueQuote != '\'')
                            return {};

                        ++p;

                        while (*p != valueQuote)
                            if (p.isEmpty() || p.getAndAdvance() == '<')
                                return {};

                        ++p;
                        cuts.emplace_back (tokenStart.getAddress(), p.getAddress());
                        previous = valueQuote;
                        continue;
                    }

                    if (! addName (tokenStart, tokenEnd))
                        return {};
                }
                else if (t == '>')
                {
                    if (previous == '/')
                    {
                        --depth;
                        endCutIfClosed (p);
                    }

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

            if (p == textEnd)
                break;
        }

        // The text ended inside a child left out: the rest goes with it.
        if (cutDepth > 0)
            cuts.emplace_back (cutStart, textEnd.getAddress());

        if (cuts.empty())
            return text;

        juce::String kept;
        kept.preallocateBytes (text.getNumBytesAsUTF8());
        const char* from = text.toRawUTF8();

        for (const auto& cut : cuts)
        {
            kept.appendCharPointer (juce::CharPointer_UTF8 (from), juce::CharPointer_UTF8 (cut.first));
            from = cut.second;
        }

        kept.appendCharPointer (juce::CharPointer_UTF8 (from), textEnd);
        return kept;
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
    if (text.isEmpty())
        return {};

    const auto kept = textToParse (text);
    return kept.has_value() ? juce::parseXML (*kept) : nullptr;
}
