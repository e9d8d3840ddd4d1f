#pragma once

#include "options/OptionsPanel.h"

/** "Voices & CPU": the number of voices and the grains per voice. */
class VoiceOptionsGlobal : public OptionsPanel
{
public:
    VoiceOptionsGlobal();

    /** Both boxes without notification. */
    void setValues (int numVoices, int maxGrainsPerVoice);

    void addListeners (juce::Slider::Listener* listener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoiceOptionsGlobal)
};
