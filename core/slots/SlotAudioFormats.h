#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Registers the readers of a slot's audio: the framework's WAV (the default), AIFF, FLAC
    and Ogg Vorbis, then MP3 through libmpg123. Slot files, embedded source bytes and their
    extraction all take their formats from here.
*/
void registerSlotAudioFormats (juce::AudioFormatManager& formats);
