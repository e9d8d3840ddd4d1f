#include "slots/SlotAudioFormats.h"

#include "slots/Mp3AudioFormat.h"

#if JUCE_USE_MP3AUDIOFORMAT
 #error "MP3 is read through libmpg123: build JUCE with JUCE_USE_MP3AUDIOFORMAT=0"
#endif

void registerSlotAudioFormats (juce::AudioFormatManager& formats)
{
    formats.registerBasicFormats();

    // Last: bytes of unknown format are offered to the stricter readers first.
    formats.registerFormat (new Mp3AudioFormat(), false);
}
