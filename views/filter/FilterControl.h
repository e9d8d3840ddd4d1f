#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "filter/FilterHandle.h"
#include "modulation/ModRoute.h"
#include "queues/QueueRecords.h"

#include "FltSliderSkin.h"

#include <vector>

class Parameter;
class RouteList;
class SlotParameters;

/** The filter display of the knob strip: the response curve with its cutoff and resonance
    handle, the ghost curve of the shown source, the read-outs and the stereo-offset slider.
    A drop target for modulation sources, which become routes to what lies under the drop.
    It shows what it is handed; FilterController changes the model.
*/
class FilterControl : public juce::Component,
                      public juce::DragAndDropTarget,
                      public juce::ChangeBroadcaster
{
public:
    enum Region { none, onCurve, resonanceArea, aboveGraph };

    FilterControl();
    ~FilterControl() override;

    /** A display record of parameter 6, 7 or 8 of the current slot. */
    void setParameterValue (const ParameterDisplay& record);

    /** 0 LP 12, 1 HP 12, 2 band, 3 notch (a stored 4 draws a low-pass of its own). */
    void setFilterType (int type);
    int getFilterType() const noexcept              { return filterType; }

    void setCutoff (float normalised, float hz);
    void setResonance (float normalised, float value);
    void setStereoOffset (float normalised);

    /** How far the shown source moves cutoff (6) or resonance (7), in knob travel. */
    void setModulation (int parameter, float amount);
    float getCutoffModulation() const noexcept      { return cutoffModulation; }
    float getResonanceModulation() const noexcept   { return resonanceModulation; }

    /** The ghost curve of the source's routes to cutoff and resonance. */
    void refreshModulation (int sourceId, const SlotParameters& parameters);

    /** One edited route to cutoff (6) or resonance (7). */
    void refreshRoute (const ModRoute& route, const Parameter& target);

    /** The current sound's routes, copied under their lock (none when null). */
    void setRouteList (RouteList* routes);

    void addListeners (juce::MouseListener* mouseListener, juce::Slider::Listener* sliderListener,
                       juce::ChangeListener* changeListener);

    //==============================================================================
    float getCutoff() const noexcept                { return cutoff; }
    float getResonance() const noexcept             { return resonance; }
    juce::String getCutoffText() const;
    juce::String getResonanceText() const;

    int getGraphTop() const noexcept;
    int getGraphBottom() const noexcept;

    /** The box of the cutoff's read-out, in the graph's bottom left corner. */
    juce::Rectangle<int> getCutoffReadOutArea() const;

    /** The resonance (0..1) that a height in the display stands for. */
    float resonanceAt (float y) const noexcept;

    /** What lies under a point of the display. */
    Region regionAt (juce::Point<float> position) const;

    /** The curve for a cutoff and a resonance (0..1) in a display of that size. */
    static juce::Path makeCurvePath (int type, float cutoff, float resonance, int width, int height);

    /** Where the press that is going on began: on the curve, beside it, or neither. */
    bool wasPressedOnCurve() const noexcept         { return pressedOnCurve; }
    bool wasPressedInResonanceArea() const noexcept { return pressedInResonanceArea; }

    int getDroppedSource() const noexcept           { return droppedSource; }

    /** What lay under the last drop when it was made. */
    Region getDropRegion() const noexcept           { return dropRegion; }

    juce::Rectangle<int> getStereoSliderBounds() const      { return stereoSlider.getBounds(); }
    juce::Slider& getStereoSlider() noexcept        { return stereoSlider; }
    FilterHandle& getHandle() noexcept              { return handle; }

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    void placeHandle();
    void updateDragHover (juce::Point<int> position);
    void clearDragHover();
    void drawCurve (juce::Graphics&, const juce::Path& curve, juce::Colour outline) const;

    // Declared before the slider that draws with it.
    FltSliderSkin sliderSkin;
    juce::Slider stereoSlider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    FilterHandle handle;

    int droppedSource = -1;
    Region dropRegion = none;
    int filterType = 0;
    float cutoff = 0.5f;
    float cutoffHz = 17000.0f;
    float resonance = 0.0f;
    float resonanceValue = 0.01f;
    float cutoffModulation = 0.0f;
    float resonanceModulation = 0.0f;
    std::vector<ModRoute> routes;

    bool dragOverCurve = false, dragOverResonance = false;
    bool pressedOnCurve = false, pressedInResonanceArea = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterControl)
};
