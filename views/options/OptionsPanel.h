#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>
#include <vector>

class GlobalSettings;
class NumberBox;

/** One panel of the options page. Panels size their contents from the page's size, which
    the page gives them before it places them.
*/
class OptionsPanel : public juce::Component
{
public:
    /** Shows the settings without sending notifications. */
    virtual void refreshFromSettings (const GlobalSettings& settings);

    void setReferenceSize (int width, int height) noexcept  { referenceWidth = width; referenceHeight = height; }

protected:
    /** The title at the top left, with a line under it across the panel. */
    void drawTitle (juce::Graphics&, const juce::String& text) const;

    /** The title's height: 6 % of the page's height. */
    int getTitleHeight() const noexcept;

    /** The height of a row of widgets: 6.5 % of the page's height. */
    int getRowHeight() const noexcept;

    /** Where the first row under the title begins. */
    int getFirstRowTop() const noexcept;

    /** Row 0, 1, ... under the title, at the left, 8 pixels apart. */
    juce::Rectangle<int> getRowBounds (int row, int width) const noexcept;

    int referenceWidth = 0, referenceHeight = 0;
};

/** A panel of number boxes, each on a row of its own (a quarter of the panel wide) with its
    name right-justified at the right.
*/
class NumberOptionsPanel : public OptionsPanel
{
public:
    /** The listener of every box. */
    void addListeners (juce::Slider::Listener* listener);

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    explicit NumberOptionsPanel (const juce::String& title) : title (title) {}

    static void setUpNumberBox (NumberBox& box, double minimum, double maximum, double interval,
                                int decimalPlaces, double initial);

    /** The next row down: the box, shown, and its name. */
    void addRow (NumberBox& box, const juce::String& name);

private:
    juce::Rectangle<int> getBoxBounds (int row) const noexcept;

    const juce::String title;
    std::vector<std::pair<NumberBox*, juce::String>> rows;
};
