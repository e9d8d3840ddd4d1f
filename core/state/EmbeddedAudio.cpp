/*
 * Stores a slot's audio inside an XML element and gets it back as a buffer or as a file on disk.
 * The element holds either one block with the bytes of an audio file, or one block of raw floats
 * per channel; its format attribute tells which, and both kinds may be deflated before they become
 * base64 text. Encoding prefers the file's bytes and falls back on the buffer. Both ways back
 * share inflateEmbeddedBlock, which keeps the blocks within a common byte budget, and check the
 * raw shape before they use the floats.
 */
#include "state/EmbeddedAudio.h"

#include "parameters/NumberText.h"
#include "slots/SampleTable.h"
#include "slots/SoundSettingsList.h"
#include "state/StateDocument.h"

#include <cmath>
#include <limits>

#if JUCE_BIG_ENDIAN
 #error "Raw embedded audio is stored as little-endian floats"
#endif

namespace
{
    constexpr int compressionLevel = 8;
    // A positive window size makes the compressor write a zlib header, which inflateBlock expects;
    // change the two together.
    constexpr int zlibWindowBits = 15;
    constexpr int fileBufferSize = 16384;
    constexpr int inflateChunkSize = 65536;
    constexpr double defaultSampleRate = 44100.0;
    constexpr double highestSampleRate = 1.0e7;
    // More than the 17 significant digits that tell any two doubles apart.
    constexpr int xmlDigits = 20;

    // An empty check means that the work is never stopped.
    bool shouldStop (const ExitCheck& shouldExit)
    {
        return shouldExit != nullptr && shouldExit();
    }

    // Block i lives in the attribute data0, data1 and so on. Encoder and reader both take the name
    // from here, so the numbering cannot drift apart.
    juce::String blockAttributeName (int index)
    {
        return "data" + juce::String (index);
    }

    // Any other format value, a missing one included, is handled as the bytes of an audio file.
    bool isRawForm (const juce::XmlElement& element)
    {
        return element.getStringAttribute ("format") == EmbeddedAudio::rawFormatName;
    }

    // A rate no reader or writer can use (or none at all) counts as the default.
    double readSampleRate (const juce::XmlElement& element)
    {
        const auto rate = readDoubleAttribute (element, "sampleRate", defaultSampleRate);
        // A stored rate of 0.5, 2e7 or NaN becomes 44100, so a bad rate alone does not make the
        // audio unreadable.
        return std::isfinite (rate) && rate >= 1.0 && rate <= highestSampleRate ? rate : defaultSampleRate;
    }

    // The size of raw audio as the element states it. One channel of 44100 samples takes 176400
    // bytes, and a block must hold that many before its memory is read as floats.
    struct RawShape
    {
        int numChannels = 0;
        int numSamples = 0;
        double sampleRate = defaultSampleRate;

        size_t bytesPerChannel() const noexcept     { return (size_t) numSamples * sizeof (float); }
    };

    // The raw form's shape, when it is one a buffer can hold.
    bool readRawShape (const juce::XmlElement& element, RawShape& shape)
    {
        // The fallback 0 is refused below, so an element without these attributes has no raw
        // shape.
        const auto channels = readIntAttribute (element, "numChans", 0);
        const auto samples = readIntAttribute (element, "numSamples", 0);
        shape.sampleRate = readSampleRate (element);

        if (channels < 1 || channels > EmbeddedAudio::maxChannels
             || ! WeakRefBuffer::isUsableShape (channels, samples, shape.sampleRate))
            return false;

        // Channels and samples are filled in only once they have passed; after a failure the shape
        // must not be used.
        shape.numChannels = channels;
        shape.numSamples = samples;
        return true;
    }

    // juce::MemoryBlock::fromBase64Encoding trusts the byte count before the point: it is
    // checked against the limit and against the characters that follow before anything is
    // allocated.
    bool decodeBlockText (const juce::String& text, juce::MemoryBlock& destination, size_t maxBytes)
    {
        const auto dot = text.indexOfChar ('.');

        // A missing point gives -1 and an empty count gives 0, both refused. Ten digits at most
        // keep the number well inside 64 bits.
        if (dot < 1 || dot > 10)
            return false;

        const auto prefix = text.substring (0, dot);

        if (! prefix.containsOnly ("0123456789"))
            return false;

        const auto numBytes = (juce::uint64) prefix.getLargeIntValue();

        if (numBytes > (juce::uint64) maxBytes)
            return false;

        // Each character carries six bits, rounded up: 4 bytes are 32 bits, and (32 + 5) / 6 gives
        // 6 characters.
        const auto charsNeeded = (numBytes * 8 + 5) / 6;

        // dot lies inside the text, so the difference is not negative. Spare characters at the end
        // are tolerated.
        if ((juce::uint64) (text.length() - dot - 1) < charsNeeded)
            return false;

        return destination.fromBase64Encoding (text) && destination.getSize() == (size_t) numBytes;
    }

    // Inflates a zlib stream; false when the output would pass maxBytes or shouldExit said so.
    bool inflateBlock (const juce::MemoryBlock& source, juce::MemoryBlock& destination, size_t maxBytes,
                       const ExitCheck& shouldExit)
    {
        // The stream reads source in place, without a copy, so source must stay unchanged until
        // the loop is done. destination is overwritten, not appended to, and gets its final size
        // when output is destroyed.
        juce::MemoryInputStream input (source, false);
        juce::GZIPDecompressorInputStream inflater (&input, false, juce::GZIPDecompressorInputStream::zlibFormat);
        juce::MemoryOutputStream output (destination, false);
        juce::HeapBlock<char> chunk (inflateChunkSize);

        for (;;)
        {
            if (shouldStop (shouldExit))
                return false;

            const auto numRead = inflater.read (chunk.get(), inflateChunkSize);

            // The end of the data and a read error both end the loop with true and whatever has
            // come out so far. Callers that need a certain length compare the size themselves.
            if (numRead <= 0)
                return true;

            // Tested before the write, so a small block that inflates enormously stops at the
            // limit, having used at most one chunk beyond it.
            if (output.getDataSize() + (size_t) numRead > maxBytes)
                return false;

            output.write (chunk.get(), (size_t) numRead);
        }
    }

    juce::MemoryBlock deflateBlock (const juce::MemoryBlock& source)
    {
        juce::MemoryBlock result;

        {
            // The inner scope matters: destroying deflater writes the end of the zlib stream, and
            // destroying output then trims result to its real size. Returned from inside the
            // scope, result could be incomplete.
            juce::MemoryOutputStream output (result, false);
            juce::GZIPCompressorOutputStream deflater (output, compressionLevel, zlibWindowBits);
            deflater.write (source.getData(), source.getSize());
        }

        return result;
    }

    std::unique_ptr<WeakRefBuffer> readWholeStream (juce::AudioFormatReader& reader, const ExitCheck& shouldExit)
    {
        // Tested on the header alone, before readFrom allocates the buffer for the whole length.
        if (reader.numChannels > (unsigned int) EmbeddedAudio::maxChannels
             || reader.bitsPerSample == 0 || reader.bitsPerSample > 32)
            return {};

        // The AIFF reader divides by its frame size and copies whole bytes only: any other
        // depth would stop it with a zero frame, or have it loop for ever on a huge one.
        if (reader.getFormatName() == juce::AiffAudioFormat().getFormatName() && reader.bitsPerSample % 8 != 0)
            return {};

        return WeakRefBuffer::readFrom (reader, shouldExit);
    }

    // A reader of the basic formats for a file small enough to embed whole, or nullptr.
    std::unique_ptr<juce::AudioFormatReader> createFileReader (const juce::File& file)
    {
        // The size is tested first, so a huge file is not even opened.
        if (! file.existsAsFile() || file.getSize() > (juce::int64) EmbeddedAudio::maxTotalBytes)
            return {};

        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        return std::unique_ptr<juce::AudioFormatReader> (formats.createReaderFor (file));
    }

    // An existing file is kept: the audio goes to a new name beside it.
    juce::File newFileFor (const juce::File& target, const juce::String& extension)
    {
        auto name = target.getFileName();

        // The extension is appended, not substituted, so a name such as "loop.v2" becomes
        // "loop.v2.wav" and keeps its own point. The extension may come with or without its point.
        if (extension.isNotEmpty())
            name << (extension.startsWithChar ('.') ? "" : ".") << extension;

        const auto file = target.getParentDirectory().getChildFile (name);
        return file.exists() ? file.getNonexistentSibling() : file;
    }

    bool writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        // This stream appends to a file that exists. The callers pass a name from newFileFor, so
        // writing starts at the beginning.
        juce::FileOutputStream output (file, fileBufferSize);

        if (! output.openedOk())
            return false;

        const bool ok = output.write (bytes.getData(), bytes.getSize());
        // Part of the data may still sit in the stream's buffer; flushing it first lets a full
        // disk show up in the status.
        output.flush();
        return ok && output.getStatus().wasOk();
    }

    // Every block must hold at least shape.bytesPerChannel() bytes, since its memory is read as
    // floats here without another test. The result has 16 bits, so samples beyond -1 to 1 are
    // clipped.
    bool writeWav (const juce::File& file, const std::vector<juce::MemoryBlock>& blocks, const RawShape& shape)
    {
        auto output = std::make_unique<juce::FileOutputStream> (file, fileBufferSize);

        if (! output->openedOk())
            return false;

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (output.get(), shape.sampleRate,
                                                                              (unsigned int) shape.numChannels,
                                                                              16, {}, 0));
        // When no writer is made, the stream still belongs to output, which closes it on return.
        // Releasing it before this test would leak it.
        if (writer == nullptr)
            return false;

        output.release();   // the writer owns the stream now

        std::vector<const float*> channels;

        for (int c = 0; c < shape.numChannels; ++c)
            channels.push_back (static_cast<const float*> (blocks[(size_t) c].getData()));

        return writer->writeFromFloatArrays (channels.data(), shape.numChannels, shape.numSamples);
    }
}

//==============================================================================
bool isReadableAudioFile (const juce::File& file)
{
    // Only opens the file; the samples are not read, so a file that passes can still fail to
    // decode later.
    return createFileReader (file) != nullptr;
}

// Gives nullptr for a slot without a buffer, for raw audio with more than maxChannels channels,
// and when shouldExit answers true; a partly filled element is never returned.
std::unique_ptr<juce::XmlElement> encodeEmbeddedAudio (SampleTable& sampleTable, int slot, bool compress,
                                                       const ExitCheck& shouldExit)
{
    auto* buffer = sampleTable.getBuffer (slot);

    if (buffer == nullptr)
        return {};

    auto element = std::make_unique<juce::XmlElement> (EmbeddedAudio::tagName);
    std::vector<juce::MemoryBlock> blocks;
    const auto file = SampleTable::resolvePath (sampleTable.getPath (slot));

    // The file's own bytes when a basic format reads it; otherwise (a preset file that lent
    // the slot its audio, a file that has gone) the buffer itself.
    const auto reader = createFileReader (file);
    juce::MemoryBlock fileBytes;

    // The length is stored as an int, hence the limit. If the file cannot be loaded after all, the
    // raw branch takes over.
    if (reader != nullptr && reader->lengthInSamples <= std::numeric_limits<int>::max()
         && file.loadFileAsData (fileBytes))
    {
        // writeEmbeddedAudioToWav later derives the file extension from the first word of this
        // name.
        element->setAttribute ("format", reader->getFormatName());
        element->setAttribute ("numSamples", (int) reader->lengthInSamples);
        element->setAttribute ("numChans", (int) reader->numChannels);
        element->setAttribute ("sampleRate", formatSignificantDigits (reader->sampleRate, xmlDigits));
        blocks.push_back (std::move (fileBytes));
    }
    else
    {
        if (buffer->getNumChannels() > EmbeddedAudio::maxChannels)
            return {};

        element->setAttribute ("format", EmbeddedAudio::rawFormatName);
        element->setAttribute ("numSamples", buffer->getNumSamples());
        element->setAttribute ("numChans", buffer->getNumChannels());
        element->setAttribute ("sampleRate", formatSignificantDigits (buffer->getSampleRate(), xmlDigits));

        // One block per channel, not interleaved, so block c can go straight to copyFrom or to the
        // WAV writer. Each block is a copy of the channel.
        for (int c = 0; c < buffer->getNumChannels(); ++c)
            blocks.emplace_back (buffer->getReadPointer (c), (size_t) buffer->getNumSamples() * sizeof (float));
    }

    // One flag covers all blocks of the element.
    element->setAttribute ("compressed", compress ? 1 : 0);

    for (size_t i = 0; i < blocks.size(); ++i)
    {
        if (shouldStop (shouldExit))
            return {};

        if (compress)
            blocks[i] = deflateBlock (blocks[i]);

        element->setAttribute (blockAttributeName ((int) i), blocks[i].toBase64Encoding());
        // Frees each block as soon as its text is stored, so that the binary and base64 forms of
        // all channels are not held together.
        blocks[i].reset();
    }

    return element;
}

// Appends data0, data1 and so on to blocks, up to maxNumBlocks. The first missing index ends the
// list with true, even if it is data0, so callers must compare the number of blocks with what they
// need. After false, blocks may hold the ones read before the failure.
bool inflateEmbeddedBlock (const juce::XmlElement& element, std::vector<juce::MemoryBlock>& blocks,
                           size_t maxBytesPerBlock, int maxNumBlocks, const ExitCheck& shouldExit)
{
    const bool compressed = element.getBoolAttribute ("compressed", false);
    maxBytesPerBlock = juce::jmin (maxBytesPerBlock, EmbeddedAudio::maxTotalBytes);
    size_t totalBytes = 0;

    for (int i = 0; i < maxNumBlocks; ++i)
    {
        const auto name = blockAttributeName (i);

        if (! element.hasAttribute (name))
            return true;

        if (shouldStop (shouldExit))
            return false;

        // All blocks share one budget: after a first block of 300 bytes, the next may have at most
        // maxTotalBytes - 300. No block is accepted above its limit, so the subtraction cannot
        // wrap.
        const auto limit = juce::jmin (maxBytesPerBlock, EmbeddedAudio::maxTotalBytes - totalBytes);
        juce::MemoryBlock bytes;

        // A deflated block may come out a little larger than its source.
        if (! decodeBlockText (element.getStringAttribute (name), bytes,
                               compressed ? EmbeddedAudio::maxTotalBytes : limit))
            return false;

        if (compressed)
        {
            juce::MemoryBlock inflated;

            if (! inflateBlock (bytes, inflated, limit, shouldExit))
                return false;

            bytes = std::move (inflated);
        }

        // Counts the inflated size, not the size of the stored text.
        totalBytes += bytes.getSize();
        blocks.push_back (std::move (bytes));
    }

    return true;
}

std::unique_ptr<WeakRefBuffer> decodeEmbeddedAudio (const juce::XmlElement* element, const ExitCheck& shouldExit)
{
    if (element == nullptr)
        return {};

    std::vector<juce::MemoryBlock> blocks;

    if (isRawForm (*element))
    {
        RawShape shape;

        // The order matters: the shape is checked first because it sets the size limit and the
        // number of blocks to read.
        if (! readRawShape (*element, shape)
             || ! inflateEmbeddedBlock (*element, blocks, shape.bytesPerChannel(), shape.numChannels, shouldExit)
             || (int) blocks.size() < shape.numChannels)
            return {};

        // copyFrom reads numSamples floats without knowing the size of the block, so a short block
        // must be refused here.
        for (auto& block : blocks)
            if (block.getSize() < shape.bytesPerChannel())
                return {};

        auto buffer = WeakRefBuffer::create (shape.numChannels, shape.numSamples, shape.sampleRate);

        if (buffer == nullptr)
            return {};

        // copyFrom also replaces NaN and limits huge values, which raw floats can contain.
        for (int c = 0; c < shape.numChannels; ++c)
            buffer->copyFrom (c, static_cast<const float*> (blocks[(size_t) c].getData()));

        return buffer;
    }

    if (! inflateEmbeddedBlock (*element, blocks, EmbeddedAudio::maxTotalBytes, 1, shouldExit)
         || blocks.empty() || blocks[0].getSize() == 0)
        return {};

    // The format is found from the bytes; the stored name, channels and length are not trusted.
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    // The stream reads blocks[0] in place. blocks is declared before reader and so outlives it;
    // keep that order.
    std::unique_ptr<juce::AudioFormatReader> reader (
        formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (blocks[0], false)));

    if (reader == nullptr)
        return {};

    return readWholeStream (*reader, shouldExit);
}

//==============================================================================
juce::File writeEmbeddedAudioToWav (const juce::XmlElement* element, const juce::File& target,
                                    const juce::String& fallbackExtension)
{
    if (element == nullptr || target == juce::File())
        return {};

    std::vector<juce::MemoryBlock> blocks;
    juce::File written;

    if (isRawForm (*element))
    {
        RawShape shape;

        if (! readRawShape (*element, shape)
             || ! inflateEmbeddedBlock (*element, blocks, shape.bytesPerChannel(), shape.numChannels)
             || (int) blocks.size() < shape.numChannels)
            return {};

        for (auto& block : blocks)
            if (block.getSize() < shape.bytesPerChannel())
                return {};

        // Raw audio has no file format of its own, so it becomes a WAV whatever fallbackExtension
        // says.
        written = newFileFor (target, "wav");

        if (! writeWav (written, blocks, shape))
        {
            // Removes a half-written file. The name was unused when newFileFor chose it, so no
            // earlier file is lost.
            written.deleteFile();
            return {};
        }

        return written;
    }

    // A stored file is one block, written out byte for byte without being decoded, so it keeps its
    // own format and bit depth.
    if (! inflateEmbeddedBlock (*element, blocks, EmbeddedAudio::maxTotalBytes, 1)
         || blocks.empty() || blocks[0].getSize() == 0)
        return {};

    // "WAV file" gives "wav". "Ogg-Vorbis file" gives "ogg-vorbis", which no format uses as an
    // extension, so the fallback replaces it.
    auto extension = element->getStringAttribute ("format").upToFirstOccurrenceOf (" ", false, false).toLowerCase();
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    if (extension.isEmpty() || formats.findFormatForFileExtension (extension) == nullptr)
        extension = fallbackExtension;

    written = newFileFor (target, extension);

    if (! writeBytes (written, blocks[0]))
    {
        written.deleteFile();
        return {};
    }

    return written;
}

// Writes the embedded audio of each slot in the preset to folder, which must already exist, and
// returns how many files were written. A slot that fails is passed over and the others still get
// their turn.
int extractEmbeddedAudio (const juce::File& presetFile, const juce::File& folder, const ExitCheck& shouldExit)
{
    const auto document = StateDocument::readStateFile (presetFile);

    if (document == nullptr || ! folder.isDirectory())
        return 0;

    int numWritten = 0;

    for (int slot = 0; slot < SoundSettingsList::maxSlots; ++slot)
    {
        // Asked only between slots: a slot that has begun is finished, and files already written
        // stay and are counted.
        if (shouldStop (shouldExit))
            break;

        const auto* element = findChildIgnoringCase (*document, "sound" + juce::String (slot));

        if (element == nullptr)
            continue;

        // The stored path only supplies a name and a fallback extension; that file need not exist.
        const auto stored = resolveStoredPath (element->getStringAttribute ("file"));
        // The slot number keeps the names apart: slot 2 with kick.wav gives "2kick", and the
        // extension is added when the file is written.
        const auto name = stored == juce::File() ? "Brisko extracted " + juce::String (slot)
                                                 : juce::String (slot) + stored.getFileNameWithoutExtension();

        // A slot without embedded audio passes nullptr here, gets an empty File back and is not
        // counted.
        const auto file = writeEmbeddedAudioToWav (findChildIgnoringCase (*element, EmbeddedAudio::tagName),
                                                   folder.getChildFile (name), stored.getFileExtension());
        if (file != juce::File())
            ++numWritten;
    }

    return numWritten;
}
