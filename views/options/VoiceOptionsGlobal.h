#pragma once

#include "NumberBox.h"
#include "options/OptionsPanel.h"

/** "Voices & CPU": the number of voices and the grains per voice. */
class VoiceOptionsGlobal : public NumberOptionsPanel
{
public:
    VoiceOptionsGlobal();

    /** Both boxes without notification. */
    void setValues (int numVoices, int maxGrainsPerVoice);

    NumberBox& getMaxGrainsBox() noexcept           { return maxGrains; }
    NumberBox& getNumVoicesBox() noexcept           { return numVoices; }

private:
    NumberBox maxGrains { "maxGrains" };
    NumberBox numVoices { "numVoices" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoiceOptionsGlobal)
};
