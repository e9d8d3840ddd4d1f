#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** Writes the sequencer page's steps, length, step time and its unit straight into the
    current slot's parameters and steps (the host does not automate them), for the sequencer
    of the page on show, learnt from the page handles' clicks.
*/
class SeqViewController : public juce::Slider::Listener,
                          public juce::ComboBox::Listener,
                          public juce::Button::Listener,
                          public EditorController
{
public:
    static constexpr int seq1Page = 8;

    explicit SeqViewController (HostInterface& processor);

    /** The sequencer page shown (8-11), as the handles' clicks last told. */
    int getPage() const noexcept                    { return page; }

    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;

private:
    int page = seq1Page;

    int sequencer() const noexcept                  { return page - seq1Page; }

    /** A parameter of the shown sequencer, from Seq 1's number. */
    int row (int parameter) const noexcept          { return parameter + 5 * sequencer(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqViewController)
};
