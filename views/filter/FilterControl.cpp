/*
 * Draws a filter's response curve from normalised cutoff and resonance, and turns a drop on it
 * into a message for its listeners. Setters store the values handed in, then move the handle or
 * repaint; paint builds the curve anew from them each time. Hit-testing uses the same path as
 * drawing, so presses, drag highlights and drops agree with what is on screen. A drop only records
 * its source and region and sends a change message, and listeners read both afterwards.
 */
#include "filter/FilterControl.h"

#include "modulation/ModSourceId.h"
#include "modulation/RouteList.h"
#include "parameters/SlotParameters.h"

#include "SkinPalette.h"

namespace
{
    constexpr int cutoffParameter = 6;
    constexpr int resonanceParameter = 7;
    constexpr int stereoParameter = 8;

    const juce::Colour modulationBlue (0xff5994b1);
    const juce::Colour graphColour (0xff2f2f2f);

    float offsetOf (const Parameter& target, float intensity)
    {
        return (float) target.getNormalisedOffset (intensity);
    }

    // One tenth of the height, kept 5 pixels off the bottom: a display 300 wide and 200 high gives
    // a box 240 by 20 at y 175.
    juce::Rectangle<int> cutoffReadOutArea (int width, int height)
    {
        const auto th = juce::roundToInt (0.1 * height);
        return { 5, height - th - 5, juce::roundToInt (0.8 * width), th };
    }

    /** The lowest line the curves are drawn to: above the cutoff read-out's row, so that
        their feet and their 2-pixel outline never cross its text.
    */
    int curveFloor (int height)
    {
        // At height 200 the graph bottom is 115 and the read-out row starts at 175, so the floor
        // is 172. In a very low display the row rises above the graph bottom, which then wins: at
        // height 10 the floor is 6, not 1.
        const auto graphBottom = juce::roundToInt (0.575 * height);
        return juce::jmax (graphBottom, cutoffReadOutArea (0, height).getY() - 3);
    }
}

FilterControl::FilterControl()
{
    stereoSlider.setRange (0.0, 1.0, 0.0);
    stereoSlider.setValue (0.5, juce::dontSendNotification);
    stereoSlider.setLookAndFeel (&sliderSkin);
    addAndMakeVisible (stereoSlider);
    addAndMakeVisible (handle);
    // The graph is painted brighter under the mouse, so entering and leaving must trigger a
    // repaint.
    setRepaintsOnMouseActivity (true);
}

FilterControl::~FilterControl()
{
    // The slider only refers to the skin, so it lets go of it before the members are destroyed.
    stereoSlider.setLookAndFeel (nullptr);
}

//==============================================================================
void FilterControl::setParameterValue (const ParameterDisplay& record)
{
    // The normalised value places the curve and handle, while the plain value is kept just for the
    // read-out text. Other parameters are ignored.
    switch (record.parameter)
    {
        case cutoffParameter:       setCutoff ((float) record.normalised, (float) record.value); break;
        case resonanceParameter:    setResonance ((float) record.normalised, (float) record.value); break;
        case stereoParameter:       setStereoOffset ((float) record.normalised); break;
        default:                    break;
    }
}

void FilterControl::setFilterType (int type)
{
    // The handle stays put, since its place depends on cutoff and resonance but not on the type.
    filterType = type;
    repaint();
}

void FilterControl::setCutoff (float normalised, float hz)
{
    cutoff = juce::jlimit (0.0f, 1.0f, normalised);
    cutoffHz = hz;
    placeHandle();
}

void FilterControl::setResonance (float normalised, float value)
{
    resonance = juce::jlimit (0.0f, 1.0f, normalised);
    resonanceValue = value;
    placeHandle();
}

void FilterControl::setStereoOffset (float normalised)
{
    // No notification, so a value coming from the model is not reported to the slider's listeners
    // as an edit by the user.
    stereoSlider.setValue (juce::jlimit (0.0f, 1.0f, normalised), juce::dontSendNotification);
}

void FilterControl::setModulation (int parameter, float amount)
{
    // A NaN would pass through the clamping in paint and reach the curve's coordinates, so
    // anything not finite counts as no modulation.
    const auto value = std::isfinite (amount) ? amount : 0.0f;

    if (parameter == cutoffParameter)
        cutoffModulation = value;
    else if (parameter == resonanceParameter)
        resonanceModulation = value;

    repaint();
}

void FilterControl::refreshModulation (int sourceId, const SlotParameters& parameters)
{
    // Cleared first, so that a source without routes to these two targets shows no ghost curve. If
    // several of its routes share a target, the last one in the list decides.
    cutoffModulation = 0.0f;
    resonanceModulation = 0.0f;

    // Both in knob travel, so the ghost curve moves as the knobs' rings do.
    for (auto& route : routes)
    {
        if (route.modulator != sourceId)
            continue;

        if (route.target == cutoffParameter || route.target == resonanceParameter)
            setModulation (route.target, offsetOf (parameters.getParameterCopy (route.target), route.IntensityHi));
    }

    // Needed when no route matched, because setModulation has then not asked for a repaint.
    repaint();
}

void FilterControl::refreshRoute (const ModRoute& route, const Parameter& target)
{
    // Changes only the shown offset. The copy in routes keeps its earlier intensity until
    // setRouteList is called again, and refreshModulation reads that copy.
    setModulation (route.target, offsetOf (target, route.IntensityHi));
}

void FilterControl::setRouteList (RouteList* routeList)
{
    // A snapshot: later changes to the list do not show up here, and the ghost curve stays as it
    // is until refreshModulation goes through the new copy.
    routes = routeList != nullptr ? routeList->getAllRoutes() : std::vector<ModRoute>();
}

void FilterControl::addListeners (juce::MouseListener* mouseListener, juce::Slider::Listener* sliderListener,
                                  juce::ChangeListener* changeListener)
{
    // Events of child components are left out here, so the slider and the handle get the listener
    // separately below. The change listener is the one told about drops.
    addMouseListener (mouseListener, false);
    addChangeListener (changeListener);
    stereoSlider.addListener (sliderListener);
    stereoSlider.addMouseListener (mouseListener, true);
    handle.addMouseListener (mouseListener, false);
}

//==============================================================================
juce::String FilterControl::getCutoffText() const
{
    return juce::String (cutoffHz, 1) + "Hz";
}

// A value of 0.257 becomes 25.7 and reads 25% res. The rounding to one decimal comes first, so
// 0.9998 becomes 100.0 and reads 100% res, not 99.
juce::String FilterControl::getResonanceText() const
{
    // One decimal, then cut to the whole number.
    return juce::String (resonanceValue * 100.0f, 1).dropLastCharacters (2) + "% res";
}

// makeCurvePath is static and repeats the factors for top and bottom, so they must be changed
// together or the handle and the curve drift apart.
int FilterControl::getGraphTop() const noexcept
{
    return juce::roundToInt (0.175 * getHeight());
}

int FilterControl::getGraphBottom() const noexcept
{
    return juce::roundToInt (0.575 * getHeight());
}

juce::Rectangle<int> FilterControl::getCutoffReadOutArea() const
{
    return cutoffReadOutArea (getWidth(), getHeight());
}

// The inverse of the handle's height in placeHandle. At height 200 the graph runs from 35 to 115,
// so y 75 gives 0.5; above the top gives 1, below the bottom 0. A graph without height gives 0
// instead of dividing by zero.
float FilterControl::resonanceAt (float y) const noexcept
{
    const auto t = (float) getGraphTop();
    const auto b = (float) getGraphBottom();
    return b > t ? juce::jlimit (0.0f, 1.0f, 1.0f - (y - t) / (b - t)) : 0.0f;
}

FilterControl::Region FilterControl::regionAt (juce::Point<float> position) const
{
    if (! getLocalBounds().toFloat().contains (position))
        return none;

    // Tested before the height, so the curve wins over the area around it. The ghost curve does
    // not count.
    if (makeCurvePath (filterType, cutoff, resonance, getWidth(), getHeight()).contains (position))
        return onCurve;

    return position.y >= (float) getGraphTop() ? resonanceArea : aboveGraph;
}

juce::Path FilterControl::makeCurvePath (int type, float c, float r, int width, int height)
{
    const auto W = (float) width;
    const auto H = (float) height;
    const auto t = (float) juce::roundToInt (0.175 * height);
    const auto b = (float) juce::roundToInt (0.575 * height);
    const auto cx = (float) juce::roundToInt (W * c);
    const auto peak = (float) juce::roundToInt (b - (b - t) * r);
    // Used by the low-pass and high-pass, whose peak stays at least a pixel below the graph top.
    // The inner maximum keeps the upper limit from falling under the lower one when the display
    // has next to no height.
    const auto pc = juce::jlimit (t + 1.0f, juce::jmax (t + 1.0f, b), peak);

    // The feet lie a pixel under the floor, where the clip hides the closing edges.
    const auto floor = (float) curveFloor (height);
    const auto feet = floor + 1.0f;

    juce::Path path;

    if (type == 2)
    {
        // Resonance narrows and steepens the peak: at width 300 the half width m goes from 54 at
        // resonance 0 to 24 at 1, while the control points rise from 0.6 of the height to the top
        // edge.
        const auto m = (float) juce::roundToInt (((1.0f - r) * 0.1f + 0.08f) * W);
        const auto h = (float) juce::roundToInt (0.5f * m);
        const auto o = (float) juce::roundToInt ((1.0f - r) * 0.6f * H);

        path.startNewSubPath (cx - m, feet);
        path.quadraticTo (cx - h, o, cx, peak);
        path.quadraticTo (cx + h, o, cx + m, feet);
        path.closeSubPath();
        return path;
    }

    if (type == 3)
    {
        const auto w = (float) juce::roundToInt (((1.0f - r) * 0.3f + 0.15f) * W);
        const auto h = (float) juce::roundToInt (0.5f * w);
        const auto q = (float) juce::roundToInt (0.25f * w);
        // The notch grows downwards with resonance, from a flat line at 0. At height 200,
        // resonance 0.5 dips to 165, while 1 would reach 215 and is held at the floor, 172.
        const auto dip = juce::jmin (b + (float) juce::roundToInt (0.5f * r * H), floor);

        // The outline runs three widths out on either side, so its vertical edges stay out of view
        // at any cutoff.
        path.startNewSubPath (-3.0f * W, b);
        path.lineTo (cx - h, b);
        path.cubicTo (cx - q, b, cx - q, dip, cx, dip);
        path.cubicTo (cx + q, dip, cx + q, b, cx + h, b);
        path.lineTo (3.0f * W, b);
        path.lineTo (3.0f * W, feet);
        path.lineTo (-3.0f * W, feet);
        path.closeSubPath();
        return path;
    }

    // Low-pass; the high-pass is its mirror image at the cutoff.
    const auto k = (float) juce::roundToInt (0.15f * W);
    const auto third = (float) (juce::roundToInt (0.15f * W) / 3);
    // The slope reaches its foot 0.4 of the width right of the cutoff. At width 300 and cutoff
    // 0.5, cx is 150 and e is 270; mirrored for the high-pass, the foot lies at 30.
    const auto e = (float) juce::roundToInt ((0.4f + c) * W);

    path.startNewSubPath (-3.0f * W, b);
    path.lineTo (cx - k, b);
    path.cubicTo (cx - third, b, cx - third, pc, cx, pc);
    path.cubicTo (cx + k / 1.75f, pc, e - 1.5f * k, floor, e, feet);
    path.lineTo (-3.0f * W, feet);
    path.closeSubPath();

    // Types other than 1, 2 and 3 keep the low-pass shape.
    if (type == 1)
        path.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f, cx, 0.0f));

    return path;
}

//==============================================================================
void FilterControl::placeHandle()
{
    const auto b = (float) getGraphBottom();
    const auto t = (float) getGraphTop();
    // The same sums as cx and peak in makeCurvePath, so the handle sits on the band curve's tip.
    // With width 300, height 200, cutoff 0.5 and resonance 0.25 its centre is at 150, 95. For a
    // notch it still rises with resonance while the curve dips.
    const auto x = juce::roundToInt ((float) getWidth() * cutoff);
    const auto y = juce::roundToInt (b - (b - t) * resonance);

    handle.setBounds (x - FilterHandle::size / 2, y - FilterHandle::size / 2, FilterHandle::size, FilterHandle::size);
    repaint();
}

void FilterControl::resized()
{
    // These margins hold the L and R that paint draws, so both must use the same fraction of the
    // width.
    const auto s = juce::roundToInt (0.08 * getWidth());
    stereoSlider.setBounds (s, 0, juce::jmax (0, getWidth() - 2 * s), getGraphTop());
    placeHandle();
}

void FilterControl::mouseDown (const juce::MouseEvent& e)
{
    // Stored before the listeners hear the press: they read it to know what the drag edits.
    const auto region = regionAt (e.position);
    pressedOnCurve = region == onCurve;
    pressedInResonanceArea = region == resonanceArea;
}

void FilterControl::drawCurve (juce::Graphics& g, const juce::Path& curve, juce::Colour outline) const
{
    // Over the curve, the curve turns blue; over the area beside it, the background does and the
    // curve takes the graph's colour. Otherwise the fill is a translucent black that lets the
    // ghost curve show through.
    const auto fill = dragOverCurve ? modulationBlue : dragOverResonance ? graphColour : juce::Colour (0x33000000);
    g.setColour (fill);
    g.fillPath (curve);

    g.setColour (dragOverCurve || dragOverResonance ? juce::Colours::white.withAlpha (0.8f) : outline);
    g.strokePath (curve, juce::PathStrokeType (2.0f));
}

void FilterControl::paint (juce::Graphics& g)
{
    const auto W = getWidth();
    const auto H = getHeight();
    const auto t = getGraphTop();
    const auto s = juce::roundToInt (0.08 * W);
    const auto c0 = juce::roundToInt ((t - s) / 2.0);

    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.setFont (juce::Font ((float) juce::jmax (1, s)));
    g.drawText ("L", 0, c0 - 1, s, s, juce::Justification::centred, false);
    g.drawText ("R", W - s, c0 - 1, s, s, juce::Justification::centred, false);

    const juce::Rectangle<float> graph (1.5f, (float) t + 0.5f, (float) W - 2.0f, (float) (H - t) - 1.0f);
    auto background = dragOverResonance ? modulationBlue : graphColour;

    // Children count too, so the graph stays lit while the mouse is on the handle or the slider.
    if (isMouseOver (true))
        background = background.brighter (0.02f);

    g.setColour (background);
    g.fillRect (graph);

    g.saveState();
    // Cuts off the feet below the floor and whatever rises above the graph top. It is lifted again
    // before the read-outs, which lie partly below the floor.
    g.reduceClipRegion (getLocalBounds().withTrimmedTop (t).withBottom (curveFloor (H)));

    // Offsets up to a hundredth of the knob's travel show no ghost. It is drawn before the real
    // curve, which therefore lies on top, and is left out while a drag highlights the graph.
    const auto ghostShown = std::abs (cutoffModulation) > 0.01f || std::abs (resonanceModulation) > 0.01f;

    if (ghostShown && ! dragOverCurve && ! dragOverResonance)
        drawCurve (g, makeCurvePath (filterType, juce::jlimit (0.0f, 1.0f, cutoff + cutoffModulation),
                                     juce::jlimit (0.0f, 1.0f, resonance + resonanceModulation), W, H),
                   modulationBlue);

    drawCurve (g, makeCurvePath (filterType, cutoff, resonance, W, H),
               findColour (juce::Slider::rotarySliderFillColourId));
    g.restoreState();

    const auto cutoffArea = getCutoffReadOutArea();
    g.setFont (juce::Font ((float) juce::jmax (1, cutoffArea.getHeight())));
    g.setColour (juce::Colours::white.withAlpha (dragOverCurve ? 0.8f : 0.4f));
    g.drawText (getCutoffText(), cutoffArea, juce::Justification::centredLeft, false);
    g.setColour (juce::Colours::white.withAlpha (dragOverResonance ? 0.8f : 0.4f));
    g.drawText (getResonanceText(), cutoffArea.withY (t + 5), juce::Justification::centredLeft, false);

    // The window's colour hides where the curve runs past the graph's edges.
    g.setColour (findColour (juce::ResizableWindow::backgroundColourId));
    g.fillRect (0, H - 2, W, 2);

    if (H > t)
    {
        g.fillRect (0, t, 1, H - t);
        g.fillRect (W - 1, t, 1, H - t);
    }

    g.setColour (juce::Colour (0xff414141));
    g.drawRect (graph, 1.0f);
}

//==============================================================================
bool FilterControl::isInterestedInDragSource (const SourceDetails& details)
{
    // The position-lock handle makes locks on the waveform, never routes.
    return details.description.isInt() && (int) details.description != ModSourceId::positionLockHandle;
}

void FilterControl::updateDragHover (juce::Point<int> position)
{
    const auto region = regionAt (position.toFloat());
    dragOverCurve = region == onCurve;
    dragOverResonance = region == resonanceArea;

    // Above the graph the drop is meant for the stereo slider, so that is what lights up. Removing
    // the colours elsewhere gives the slider back its usual ones.
    if (region == aboveGraph)
    {
        stereoSlider.setColour (juce::Slider::trackColourId, modulationBlue);
        stereoSlider.setColour (juce::Slider::thumbColourId, modulationBlue.brighter (0.7f));
    }
    else
    {
        stereoSlider.removeColour (juce::Slider::trackColourId);
        stereoSlider.removeColour (juce::Slider::thumbColourId);
    }

    stereoSlider.repaint();
    repaint();
}

void FilterControl::clearDragHover()
{
    dragOverCurve = false;
    dragOverResonance = false;
    stereoSlider.removeColour (juce::Slider::trackColourId);
    stereoSlider.removeColour (juce::Slider::thumbColourId);
    stereoSlider.repaint();
    repaint();
}

void FilterControl::itemDragEnter (const SourceDetails& details)
{
    updateDragHover (details.localPosition);
}

void FilterControl::itemDragMove (const SourceDetails& details)
{
    updateDragHover (details.localPosition);
}

void FilterControl::itemDragExit (const SourceDetails&)
{
    clearDragHover();
}

void FilterControl::itemDropped (const SourceDetails& details)
{
    // isInterestedInDragSource accepts only int descriptions, so the cast holds here. Source and
    // region are stored before the message is sent, because it is delivered later and listeners
    // fetch both then; two drops in quick succession may arrive as one message with the last
    // drop's values.
    droppedSource = (int) details.description;
    dropRegion = regionAt (details.localPosition.toFloat());
    sendChangeMessage();
    // A drop is not followed by itemDragExit, so the highlight has to be cleared here.
    clearDragHover();
}
