#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The scrolling list of route rows, shared by the Mod Matrix tab and the matrix popup. */
class ModMatrixViewport : public juce::Viewport
{
public:
    explicit ModMatrixViewport (int rowHeight);

    /** The controller's faces, attached to every route row now and later. */
    void setListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModMatrixViewport)
};
