#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A small numeric field: a vertical drag changes the value, a click without moving opens
    the text editor for typing. To its listeners it is an ordinary slider.
*/
class NumberBox : public juce::Slider,
                  public juce::Label::Listener
{
public:
    explicit NumberBox (const juce::String& name);

    /** Unit text shown after every value (for example "%"); shown at the next refresh. */
    void setSuffix (const juce::String& text);
    const juce::String& getSuffix() const noexcept      { return suffix; }

    /** Digits after the point; 0 or less shows whole numbers. Shown at the next refresh. */
    void setDecimalPlaces (int numDecimalPlaces);
    int getDecimalPlaces() const noexcept               { return decimalPlaces; }

    void setValueAndUpdate (double newValue, juce::NotificationType notification);
    void setJustification (juce::Justification justification);
    void setBorderSize (int top, int left, int bottom, int right);

    /** Shows the text followed by the suffix. */
    void setDisplayText (const juce::String& text);
    juce::String getDisplayText() const                 { return label.getText(); }

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void valueChanged() override;
    void labelTextChanged (juce::Label*) override;

protected:
    /** Shows the current value. */
    virtual void updateText();

    /** Acts on typed text, already without its suffix and never blank. */
    virtual void textEntered (const juce::String& text);

    static constexpr const char* numberCharacters = "0123456789.,-";
    static constexpr const char* numberCharactersAndSpace = "0123456789.,- ";

    /** The number that the leading run of number characters of the text reads as. */
    static double readLeadingNumber (const juce::String& text);

private:
    juce::Label label;
    juce::String suffix;
    int decimalPlaces = 2;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NumberBox)
};
