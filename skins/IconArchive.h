#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The names of the icons in the archive that is compiled into the library. */
namespace IconNames
{
    inline constexpr const char* cog       = "Cog.svg";
    inline constexpr const char* envelope  = "Env.svg";
    inline constexpr const char* folder    = "Folder.svg";
    inline constexpr const char* grains    = "Grains.svg";
    inline constexpr const char* keys      = "Keys.svg";
    inline constexpr const char* lock      = "Lock.svg";
    inline constexpr const char* logo      = "Logo.svg";
    inline constexpr const char* magGlass  = "MagGlass.svg";
    inline constexpr const char* midi      = "Midi.svg";
    inline constexpr const char* mouse     = "Mouse.svg";
    inline constexpr const char* noteDot   = "Note-Dot.svg";
    inline constexpr const char* noteTrip  = "Note-Trip.svg";
    inline constexpr const char* note      = "Note.svg";
    inline constexpr const char* tools     = "Tools.svg";

    inline constexpr const char* all[] = { cog, envelope, folder, grains, keys, lock, logo, magGlass,
                                           midi, mouse, noteDot, noteTrip, note, tools };
}

/** Builds a new drawable from the archive's entry of exactly that name (letter case
    counts), or returns null when there is none. Each call reads the archive anew.
*/
std::unique_ptr<juce::Drawable> loadSvgIcon (const juce::String& name);
