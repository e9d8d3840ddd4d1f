#pragma once

#include "options/OptionsPanel.h"

/** "Wave Colours": the waveform's three band colours and their defaults. */
class ColourOptionsGlobal : public OptionsPanel
{
public:
    ColourOptionsGlobal();

    /** The listener of the colour selectors, and the one of the "Default" button. */
    void addListeners (juce::ChangeListener* colourListener, juce::Button::Listener* defaultListener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourOptionsGlobal)
};
