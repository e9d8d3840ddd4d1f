#pragma once

#include <juce_graphics/juce_graphics.h>

/** The sixteen colours that every panel paints with directly, referred to by index.
    Each source file gets its own constant copy; nothing changes them at run time.
*/
static const juce::Colour SkinPalette[16] =
{
    juce::Colour (0xff77c0eb),  //  0 knob highlight
    juce::Colour (0xffff362b),  //  1 LFO and random page highlight
    juce::Colour (0xffb0b0b0),
    juce::Colour (0xff315b8f),
    juce::Colour (0xff303030),  //  4 tab face, panel fills
    juce::Colour (0xff272727),  //  5 panel fills
    juce::Colour (0xff2f2f2f),
    juce::Colour (0xff454545),
    juce::Colour (0xff0d0d0d),  //  8 display backgrounds
    juce::Colour (0xff5994b1),  //  9 modulation blue
    juce::Colour (0xff3f748d),  // 10 darker modulation blue
    juce::Colour (0xff40c2ff),  // 11 position locks
    juce::Colour (0xff20303d),  // 12 waveform markers
    juce::Colour (0xff1e324c),
    juce::Colour (0xff3e7186),
    juce::Colour (0xff99dac8)
};
