#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class GlobalSettings;

/** One panel of the options page. Panels size their contents from the page's size, which
    the page gives them before it places them.
*/
class OptionsPanel : public juce::Component
{
public:
    /** Shows the settings without sending notifications. */
    virtual void refreshFromSettings (const GlobalSettings& settings);

    void setReferenceSize (int width, int height) noexcept  { referenceWidth = width; referenceHeight = height; }

    void paint (juce::Graphics&) override;

protected:
    int referenceWidth = 0, referenceHeight = 0;
};
