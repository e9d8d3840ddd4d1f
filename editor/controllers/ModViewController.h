#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "clock/Clock.h"
#include "controllers/EditorController.h"

/** Serves the modulation handles: a click shows a source's page and has its values sent, a
    hover shows on every display the ranges of that source, and 250 ms after the mouse left
    the handles the ranges of the page on show come back.
*/
class ModViewController : public juce::Button::Listener,
                          public juce::MouseListener,
                          public ClockTimer,
                          public EditorController
{
public:
    static constexpr int restoreDelayMs = 250;

    explicit ModViewController (HostInterface& processor);
    ~ModViewController() override;

    /** The source whose ranges it last had the displays show. */
    int getShownSource() const noexcept             { return shownSource; }

    void buttonClicked (juce::Button*) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void timerCallback() override;
    void editorClosed() override;

private:
    int shownSource;

    void showRanges (int sourceId);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModViewController)
};
