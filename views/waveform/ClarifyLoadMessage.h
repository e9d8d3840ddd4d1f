#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The panel that asks what to do with several files dropped at once. */
class ClarifyLoadMessage : public juce::Component
{
public:
    ClarifyLoadMessage();

    juce::TextButton& getLoadFirstButton() noexcept         { return loadFirst; }
    juce::TextButton& getLoadSuccessiveButton() noexcept    { return loadSuccessive; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Label question { {}, "Multiple files dropped." };
    juce::TextButton loadFirst { "loadFirst" };
    juce::TextButton loadSuccessive { "loadSuccessive" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClarifyLoadMessage)
};
