#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

#include "ColourButtonLAF.h"
#include "options/OptionsPanel.h"

/** "Wave Colours": the waveform's three band colours and their defaults. A colour button
    opens a colour selector in a call-out box next to it; the selector reports every change
    to this panel (the button's swatch follows) and to the colour listener (the model
    follows). The box closes with the panel.
*/
class ColourOptionsGlobal : public OptionsPanel,
                            public juce::Button::Listener,
                            public juce::ChangeListener
{
public:
    static constexpr int numColours = 3;

    ColourOptionsGlobal();
    ~ColourOptionsGlobal() override;

    /** The listener of the colour selectors, and the one of the "Default" button. */
    void addListeners (juce::ChangeListener* colourListener, juce::Button::Listener* defaultListener);

    void refreshFromSettings (const GlobalSettings& settings) override;

    juce::TextButton& getColourButton (int index)           { return *colourButtons[index]; }
    juce::TextButton& getDefaultButton() noexcept           { return defaultButton; }

    /** The colour selector now open, or null. */
    juce::ColourSelector* getOpenSelector() const noexcept  { return openSelector.getComponent(); }
    juce::CallOutBox* getOpenCallOut() const noexcept       { return openCallOut.getComponent(); }

    /** Opens the colour selector of colour button i. */
    void buttonClicked (juce::Button*) override;

    /** A change of the open selector: its button takes the colour. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void openColourSelector (int index);

    /** Closes the open call-out box at once; the selector's last change still reaches its
        listeners, and nothing reaches them afterwards.
    */
    void closeColourSelector();

    // Declared before the buttons that draw with it, so that it outlives them.
    ColourButtonLAF colourButtonSkin;
    juce::OwnedArray<juce::TextButton> colourButtons;
    juce::TextButton defaultButton { "Default" };
    juce::ChangeListener* colourListener = nullptr;

    juce::Component::SafePointer<juce::CallOutBox> openCallOut;
    juce::Component::SafePointer<juce::ColourSelector> openSelector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColourOptionsGlobal)
};
