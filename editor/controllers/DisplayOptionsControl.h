/*
 * Declares the slider listener behind the grain display options.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Stores the grain display options. */
class DisplayOptionsControl : public juce::Slider::Listener,
                              public EditorController
{
public:
    explicit DisplayOptionsControl (HostInterface& processor);

    /* Tells sliders apart by component name, "maxGrains" or "grainSize", and ignores others. */
    void sliderValueChanged (juce::Slider*) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisplayOptionsControl)
};
