#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controllers/EditorController.h"

/** What the LFO and random pages' controllers share: each page shows one of two sources,
    learnt from the clicks of their two handles, whose parameters lie six apart; its knobs
    stand for host parameters (a drag is one gesture, a typed value one of its own).
*/
class SourcePageController : public juce::Slider::Listener,
                             public juce::Label::Listener,
                             public juce::Button::Listener,
                             public EditorController
{
public:
    static constexpr int secondSourceOffset = 6;

    /** The page shown, as the handles' clicks last told. */
    int getPage() const noexcept                    { return page; }

    void sliderDragStarted (juce::Slider*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void labelTextChanged (juce::Label*) override;

protected:
    SourcePageController (HostInterface& processor, int firstPage,
                          const juce::String& firstHandleName, const juce::String& secondHandleName);

    /** The page from a click of one of the two handles; true when the button was one. */
    bool learnPage (const juce::Button& button);

    /** The parameter of the source shown, from the first source's number. */
    int row (int parameter) const noexcept;

private:
    const int firstPage;
    const juce::String firstHandleName, secondHandleName;
    int page;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SourcePageController)
};
