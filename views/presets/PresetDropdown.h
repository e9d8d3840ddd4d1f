#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The preset box: the current preset's name and the menu of preset files and commands. It
    tells its controller through its change message what the user asked for.
*/
class PresetDropdown : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    PresetDropdown();

    /** Selects the entry of that path (none for an empty path), after rebuilding the list. */
    void selectPresetByPath (const juce::String& path);

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDropdown)
};
