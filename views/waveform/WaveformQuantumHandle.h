#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One position lock on the waveform: a vertical line at its place in the file, with a cross
    to delete it and arrows at the mouse while it can be edited.
*/
class WaveformQuantumHandle : public juce::Component
{
public:
    explicit WaveformQuantumHandle (double position);

    double getPosition() const noexcept             { return position; }
    void setPosition (double newPosition) noexcept  { position = newPosition; }

    bool isEditable() const noexcept                { return editable; }
    void setEditable (bool shouldBeEditable);

    juce::DrawableButton& getDeleteButton() noexcept { return deleteButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;

private:
    double position;
    bool editable = false;
    juce::DrawableButton deleteButton { "deleteQuant", juce::DrawableButton::ImageFitted };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveformQuantumHandle)
};
