#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Sets the number of voices and the grains per voice. The grain pools are resized once an
    edit of the grain count ends (the end of a drag, a typed value), not at every step of a
    drag: each resize holds the synthesiser's lock while every voice's pool is rebuilt.
*/
class VoiceOptionsControl : public juce::Slider::Listener,
                            public EditorController
{
public:
    explicit VoiceOptionsControl (HostInterface& processor);

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    /** A drag cut short by the closing editor still sets the count it reached. */
    void editorClosed() override;

private:
    void setMaxGrains (int count);

    bool draggingMaxGrains = false;
    int draggedMaxGrains = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoiceOptionsControl)
};
