#pragma once

#include <juce_core/juce_core.h>

/** Version numbers that name one state of something a voice copies (a sound's parameter
    layout, a set of modulator settings): a new number on every change, and never the same
    for two objects, so a copy that remembers the number it copied knows when it is stale,
    also when it switches to another object.

    Lock-free; callable on any thread.
*/
namespace UniqueVersion
{
    /** A number never handed out before (0 is never handed out). */
    juce::uint32 take() noexcept;
}
