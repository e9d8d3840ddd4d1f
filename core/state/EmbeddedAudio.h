#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include "slots/WeakRefBuffer.h"

#include <functional>
#include <memory>
#include <vector>

class SampleTable;

/*  A slot's audio carried inside a state document, as the element embeddedAudio:

        format      the name of the format that read the source file, or "rawFloat"
        numSamples, numChans, sampleRate, compressed ("0"/"1")
        data0, data1, ...   juce::MemoryBlock::toBase64Encoding text of each block,
                            deflated first (zlib, level 8) when compressed is set

    The source-file form holds the file's bytes in data0; the raw form one block of
    little-endian floats per channel. Everything here runs on its caller's thread; the long
    loops ask shouldExit (may be empty) between blocks and while inflating, and give up with
    no result when it answers true.
*/
using ExitCheck = std::function<bool()>;

namespace EmbeddedAudio
{
    constexpr int maxChannels = 64;

    /** No block (and no element's blocks together) inflates or decodes to more than this. */
    constexpr size_t maxTotalBytes = (size_t) WeakRefBuffer::maxTotalSamples * sizeof (float);

    const char* const tagName = "embeddedAudio";
    const char* const rawFormatName = "rawFloat";
}

/** True when a basic format reads the file as audio (and it is small enough to embed). */
bool isReadableAudioFile (const juce::File& file);

/** The slot's audio as a new embeddedAudio element, or nullptr when the slot has no audio
    (or shouldExit stopped it). A slot whose path names a file that a basic format reads
    embeds the file's bytes; any other slot embeds its buffer as raw floats.
*/
std::unique_ptr<juce::XmlElement> encodeEmbeddedAudio (SampleTable& sampleTable, int slot, bool compress,
                                                       const ExitCheck& shouldExit = {});

/** The audio of an embeddedAudio element, or nullptr when there is none, its counts are out
    of range (channels 1-64, samples above 0), a block is missing, short or malformed, or no
    format reads the source bytes. In the source-file form the shape comes from the reader.
*/
std::unique_ptr<WeakRefBuffer> decodeEmbeddedAudio (const juce::XmlElement* element,
                                                    const ExitCheck& shouldExit = {});

/** Decodes data0, data1, ... into blocks, inflated when the element says compressed, and
    stops at the first missing index. Returns false (blocks then hold what came before) when
    a block is malformed, its byte-count prefix does not match its text, it would exceed
    maxBytesPerBlock, all blocks together would exceed maxTotalBytes, or shouldExit stopped it.
*/
bool inflateEmbeddedBlock (const juce::XmlElement& element, std::vector<juce::MemoryBlock>& blocks,
                           size_t maxBytesPerBlock = EmbeddedAudio::maxTotalBytes,
                           int maxNumBlocks = EmbeddedAudio::maxChannels,
                           const ExitCheck& shouldExit = {});

/** Writes one slot's embedded audio to an audio file beside target's name: the source
    bytes unchanged with the format's extension (else fallbackExtension), or the raw floats
    as a 16-bit WAV. An existing file is never replaced or appended to: a new sibling name is
    used. Returns the file written, or juce::File() when nothing was written.
*/
juce::File writeEmbeddedAudioToWav (const juce::XmlElement* element, const juce::File& target,
                                    const juce::String& fallbackExtension);

/** Writes every slot's embedded audio of a preset file into folder: slot i's file is named i
    followed by its stored file's name ("0kick"), or "Brisko extracted " i when it had none.
    Returns the number of files written (0 when the file holds no state document).
*/
int extractEmbeddedAudio (const juce::File& presetFile, const juce::File& folder,
                          const ExitCheck& shouldExit = {});
