#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Sets the number of voices and the grains per voice. */
class VoiceOptionsControl : public juce::Slider::Listener,
                            public EditorController
{
public:
    explicit VoiceOptionsControl (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoiceOptionsControl)
};
