#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "modulation/ModRoute.h"

#include "ComboSkins.h"
#include "InvertableSlider.h"
#include "NumberBox.h"
#include "SVGButton.h"

#include <memory>

/** The short name of a modulation source as a row shows it ("LFO1", "Macro 2", "CC 7");
    empty for ids that name no source a route can have.
*/
juce::String getModSourceName (int sourceId);

/** One route of the current slot as a row of widgets: intensity (one value, or low and high
    when a via source scales it), via, zoom, bypass, bipolar, lock and delete.

    The row keeps only its route's source and target, which name the route for the
    controller; it shows the values it was handed and changes no model itself. It reacts to
    its own via and zoom only, which change how its intensity slider looks.
*/
class MatrixModItem : public juce::Component,
                      public juce::Slider::Listener,
                      public juce::ComboBox::Listener
{
public:
    static constexpr double minZoom = 1.0, maxZoom = 9.99;

    /** A stored zoom as the row can show it: 1 .. 9.99, and 1 for a zoom that is no number. */
    static double limitZoom (double zoom) noexcept;

    /** A stored intensity as the slider can show it: -1 .. 1, and 0 for one that is no number. */
    static double limitIntensity (double intensity) noexcept;

    MatrixModItem (const ModRoute& route, juce::LookAndFeel& skin, bool lockable);
    ~MatrixModItem() override;

    int getSource() const noexcept                  { return source; }
    int getTarget() const noexcept                  { return target; }
    bool isRoute (int otherSource, int otherTarget) const noexcept
    {
        return source == otherSource && target == otherTarget;
    }

    /** Every widget shows the route's values (without notifying anyone). */
    void showRoute (const ModRoute& route);

    void addListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                       juce::ComboBox::Listener* comboListener);

    InvertableSlider& getIntensitySlider() noexcept     { return intensity; }
    NumberBox& getZoomBox() noexcept                    { return zoomBox; }
    juce::ComboBox& getViaCombo() noexcept              { return via; }
    juce::Button& getBypassButton() noexcept            { return modBypass; }
    juce::Button& getDeleteButton() noexcept            { return deleteMod; }
    juce::Button& getBipolarButton() noexcept           { return bipolar; }
    /** Null for a target that has no quanta to lock to. */
    juce::Button* getLockButton() noexcept              { return lock.get(); }
    const juce::Label& getSourceLabel() const noexcept  { return sourceLabel; }
    bool isHovered() const noexcept                     { return hovered; }

    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct SharedImages;

    void setupViaCombo();
    void createButtons();
    void updateIntensityStyle();
    void updateIntensityRange();

    const int source;
    const int target;

    juce::SharedResourcePointer<SharedImages> images;
    TinyComboLaf comboLaf;      // declared before the combo that draws with it

    juce::Label sourceLabel;
    InvertableSlider intensity { "Intensity" };
    juce::DrawableButton modBypass { "modBypass", juce::DrawableButton::ImageFitted };
    juce::DrawableButton deleteMod { "deleteMod", juce::DrawableButton::ImageFitted };
    juce::DrawableButton bipolar { "bipolar", juce::DrawableButton::ImageFitted };
    std::unique_ptr<SVGButton> lock;
    NumberBox zoomBox { "zoomBox" };
    juce::ComboBox via;

    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MatrixModItem)
};
