/*
 * Draws a preview of the LFO wave and hosts the controls that set it. The setters take what the
 * model reports, update the matching control and, where the preview depends on it, ask for a
 * repaint. paint then has createPreview build one closed path, with a plotter chosen by waveShape,
 * and covers its overhang with the frame. The preview reads phase and pulse width back from their
 * knobs. Clicks and knob moves go to the listeners given to addListeners.
 */
#include "modulators/LfoView_M.h"

#include "modulators/SourcePageLayout.h"

#include <cmath>

namespace
{
    const juce::Colour previewBackground (0xff0d0d0d);
    const juce::Colour frameColour (0xff272727);
    const juce::Colour waveFill (0xff3f748d);
    const juce::Colour waveOutline (0xff5994b1);
    const juce::Colour knobHighlight (0xffff362b);
    const juce::Colour selectedBar (0xff5eb6e9);

    /** One plotter's frame: the area, the wave's rate (cycles across the area) and where it
        starts. Every plotter ends its path at the area's bottom and closes it to the left,
        so that the fill covers the area under the wave.
    */
    struct Plot
    {
        juce::Path& path;
        float x, y, width, height, rate, phase, pulsewidth;

        // A width of 400 at rate 2 gives a period of 200; a phase of 0.25 then starts the wave 50
        // to the left of x.
        float period() const noexcept       { return width / rate; }
        float start() const noexcept        { return x - width * phase / rate; }

        /** The steps asked for, or more when they would stop short of the area's right
            edge (a slow rate shifted by its phase): each step advances by stepWidth.
        */
        int stepsToCover (int asked, float from, float stepWidth) const
        {
            // One extra step because the callers loop one time less than the result, and one to
            // spare. For x 0, width 400, rate 0.01 and phase 1 the sine asks for 3 steps, while
            // 40400 / 10000 needs 5 + 2 = 7.
            const auto needed = (int) std::ceil ((x + width - from) / stepWidth) + 2;
            return juce::jmax (asked, needed);
        }

        void close (float currentX, float closingX) const
        {
            // drawWaveform ends the area 2 px above the view's bottom, so 3 px below the area is 1
            // px outside the view, and the closing line's stroke does not show.
            path.lineTo (currentX, y + height + 3.0f);
            path.lineTo (closingX, y + height + 3.0f);
            path.closeSubPath();
        }
    };

    // Goes in quarter periods from the middle: at a height of 100 the wave passes 50, 0, 50, 100
    // and 50 again, y growing downwards. The curved form puts each control point halfway along the
    // quarter, at the level of the crest or trough, which makes the wave flat there.
    void plotSineOrTriangle (const Plot& p, bool curved)
    {
        auto cx = p.start();
        p.path.startNewSubPath (cx, p.y + p.height * 0.5f);

        const auto q = p.period() / 4.0f;
        const auto steps = p.stepsToCover ((int) std::ceil (p.width * p.rate / 4.0f) + 2, cx, q);
        const float levels[4]   = { 0.0f, 0.5f, 1.0f, 0.5f };
        const float controls[4] = { 0.0f, 0.0f, 1.0f, 1.0f };

        for (int k = 0; k < steps - 1; ++k)
        {
            cx += q;
            const auto level = p.y + p.height * levels[k % 4];

            if (curved)
                p.path.quadraticTo (cx - q * 0.5f, p.y + p.height * controls[k % 4], cx, level);
            else
                p.path.lineTo (cx, level);
        }

        p.close (cx, p.x - 0.1f * p.width);
    }

    // Two steps make one period: an even step rises straight to the top at g, an odd one slopes
    // down to the bottom a period later.
    void plotSawtoothWave (const Plot& p)
    {
        auto g = (float) juce::roundToInt (p.start() + 0.5f);
        // Rounded to whole pixels, so the vertical edges keep an even spacing: a period of 133.3
        // becomes 133. The minimum of 1 keeps g moving, and the step width above 0, at very high
        // rates.
        const auto wholePeriod = (float) juce::jmax (1, juce::roundToInt (p.period()));
        p.path.startNewSubPath (g, p.y);

        const auto steps = p.stepsToCover ((int) std::ceil (p.width * p.rate / 2.0f) + 2, g, wholePeriod * 0.5f);

        for (int k = 0; k < steps - 1; ++k)
        {
            if (k % 2 == 0)
            {
                p.path.lineTo (g, p.y);
            }
            else
            {
                g += wholePeriod;
                p.path.lineTo (g, p.y + p.height);
            }
        }

        p.close (g, p.x - 0.3f * p.width);
    }

    // The levels of the random-step preview, in percent of the height.
    constexpr int randomLevels[39] = { 82, 17, 59, 53, 13, 81, 75, 48, 2, 95, 41, 60, 9, 21, 72, 87, 30, 1, 75, 36,
                                       65, 55, 12, 47, 8, 23, 46, 20, 14, 19, 92, 18, 76, 14, 61, 33, 72, 9, 52 };

    /** Pulse and random step: a high part pulsewidth of a period long, a low part the rest. */
    void plotSteppedWave (const Plot& p, bool random)
    {
        auto cx = p.start();
        // The random wave starts at 82 percent, entry 0 of the table; the pulse starts high, at y
        // 0.
        auto level = random ? 0.82f * p.height : 0.0f;
        p.path.startNewSubPath (cx, p.y + level);

        const auto steps = p.stepsToCover ((int) std::ceil (p.width * p.rate / 2.0f) + 2, cx, p.period() / 4.0f);

        // Four steps make one period: hold, jump, hold, jump. With a period of 200 and a
        // pulsewidth of 0.25 the holds are 50 and 150 wide.
        for (int k = 0, t = 1; k < steps - 1; ++k, ++t)
        {
            switch (k % 4)
            {
                case 0:
                    cx += p.period() * p.pulsewidth;
                    p.path.lineTo (cx, p.y + (random ? level : 0.0f));
                    break;
                case 2:
                    cx += p.period() * (1.0f - p.pulsewidth);
                    p.path.lineTo (cx, p.y + (random ? level : p.height));
                    break;
                default:
                    // Levels change at odd k, where t is even: entry 2, then 4, which are 59 and
                    // 13. As 39 is odd, the first wrap after entry 38 goes on at entry 1, so the
                    // odd entries get their turn too.
                    if (random)
                        level = p.height * (float) randomLevels[t % 39] / 100.0f;
                    else
                        level = k % 4 == 1 ? p.height : 0.0f;

                    p.path.lineTo (cx, p.y + level);
                    break;
            }
        }

        p.close (cx, p.x - 0.3f * p.width);
    }

    //==============================================================================
    juce::Path createShapeIcon (int shape)
    {
        juce::Path icon;

        // The icons stay within a box of 20 by 12.5 and use the same shape numbers as
        // createPreview; a number without a case gets the random steps.
        switch (shape)
        {
            case 0:
                icon.startNewSubPath (0.0f, 6.25f);
                icon.quadraticTo (2.5f, 0.0f, 5.0f, 0.0f);
                icon.quadraticTo (7.5f, 0.0f, 10.0f, 6.25f);
                icon.quadraticTo (12.5f, 12.5f, 15.0f, 12.5f);
                icon.quadraticTo (17.5f, 12.5f, 20.0f, 6.25f);
                break;
            case 1:
                icon.startNewSubPath (0.0f, 6.25f);
                icon.lineTo (5.0f, 0.0f);
                icon.lineTo (15.0f, 12.5f);
                icon.lineTo (20.0f, 6.25f);
                break;
            case 2:
                icon.startNewSubPath (0.0f, 12.5f);
                icon.lineTo (0.0f, 0.0f);
                icon.lineTo (10.0f, 12.5f);
                icon.lineTo (10.0f, 0.0f);
                icon.lineTo (20.0f, 12.5f);
                break;
            case 3:
                icon.startNewSubPath (0.0f, 12.5f);
                icon.lineTo (0.0f, 0.0f);
                icon.lineTo (9.0f, 0.0f);
                icon.lineTo (9.0f, 11.25f);
                icon.lineTo (18.0f, 11.25f);
                icon.lineTo (18.0f, 0.0f);
                break;
            default:
                icon.startNewSubPath (0.0f, 6.25f);
                icon.lineTo (4.0f, 6.25f);

                for (auto [left, height] : { std::pair<float, float> { 4.0f, 0.2f }, { 8.0f, 1.0f }, { 12.0f, 0.6f },
                                             { 16.0f, 0.3f } })
                {
                    icon.lineTo (left, height * 12.5f);
                    icon.lineTo (left + 4.0f, height * 12.5f);
                }

                break;
        }

        return icon;
    }

    // Shapes 0 to 2 get bevelled joins; the stepped icons get mitred ones, which keep their
    // right-angled corners sharp.
    juce::PathStrokeType shapeStroke (int shape)
    {
        if (shape < 3)
            return { 2.0f, juce::PathStrokeType::beveled };

        return { shape == 3 ? 2.0f : 1.5f, juce::PathStrokeType::mitered };
    }

    /** The icon's stroke with a bar below it, as one drawable. */
    std::unique_ptr<juce::Drawable> createShapeImage (int shape, juce::Colour stroke, juce::Colour bar)
    {
        auto image = std::make_unique<juce::DrawableComposite>();

        // The composite deletes its child drawables, so the plain new needs no delete here.
        auto* line = new juce::DrawablePath();
        line->setPath (createShapeIcon (shape));
        line->setFill (juce::Colours::transparentBlack);
        line->setStrokeFill (stroke);
        line->setStrokeType (shapeStroke (shape));
        image->addAndMakeVisible (line);

        auto* underline = new juce::DrawableRectangle();
        underline->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (-1.0f, 17.0f, 21.0f, 3.0f)));
        underline->setFill (bar);
        image->addAndMakeVisible (underline);

        image->setBoundingBox (image->getDrawableBounds());
        return image;
    }

    std::unique_ptr<juce::DrawableButton> createWaveIconButton (int shape)
    {
        auto button = std::make_unique<juce::DrawableButton> (LfoView_M::shapeNames[shape],
                                                              juce::DrawableButton::ImageFitted);
        const auto selected = createShapeImage (shape, juce::Colours::white, selectedBar);
        const auto normal = createShapeImage (shape, juce::Colours::white.withAlpha (0.6f), juce::Colours::transparentBlack);
        const auto over = createShapeImage (shape, juce::Colours::white.withAlpha (0.9f), juce::Colours::transparentBlack);

        // The order is normal, over, down, disabled, then normal and over while on. The button
        // copies the images, so the local ones may go at the end of the function.
        button->setImages (normal.get(), over.get(), selected.get(), normal.get(), selected.get(), selected.get());
        button->setRadioGroupId (LfoView_M::waveRadioGroup);
        button->setClickingTogglesState (true);
        return button;
    }
}

LfoView_M::LfoView_M()
{
    // An opaque component must paint all of itself: drawWaveform fills the graph and
    // drawGraphFrame the rest.
    setOpaque (true);

    title.setJustificationType (juce::Justification::topLeft);
    unitLabel.setJustificationType (juce::Justification::topRight);
    unitLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha (0.5f));
    addAndMakeVisible (title);
    addAndMakeVisible (unitLabel);

    for (int shape = 0; shape < numShapes; ++shape)
    {
        shapeButtons[(size_t) shape] = createWaveIconButton (shape);
        addAndMakeVisible (*shapeButtons[(size_t) shape]);
        // Negative sizes are shares of the strip: an icon gets at least 10 percent, at most 30 and
        // preferably 20.
        buttonLayout.setItemLayout (shape, -0.1, -0.3, -0.2);
    }

    for (auto* knob : { &rateKnob, &phaseKnob, &pulsewidthKnob })
    {
        knob->setHighlightColour (knobHighlight);
        addAndMakeVisible (*knob);
    }

    // Until setPulsewidth is called, a pulse is previewed half high and half low.
    pulsewidthKnob.setValue (0.5);

    for (auto* toggle : { &syncButton, &randomPhaseButton })
    {
        toggle->setClickingTogglesState (true);
        addAndMakeVisible (*toggle);
    }
}

void LfoView_M::setName (const juce::String& text)
{
    juce::Component::setName (text);
    title.setText (text, juce::dontSendNotification);
    resized();
}

void LfoView_M::setWaveShape (int shape)
{
    // A shape out of range is stored too: it selects no button, and createPreview returns an empty
    // path for it.
    waveShape = shape;
    repaint();

    if (juce::isPositiveAndBelow (shape, numShapes))
        shapeButtons[(size_t) shape]->setToggleState (true, juce::dontSendNotification);

    // A click on a shape leaves its button pressed or hovered; the shown state is the model's.
    for (auto& button : shapeButtons)
    {
        button->setState (juce::Button::buttonNormal);
        button->repaint();
    }
}

void LfoView_M::setRate (double normalised, double value, const ParameterDisplay& record)
{
    rateKnob.setValue (normalised);
    rateKnob.setValueText (record.text);

    // A value that is not finite leaves the wave at its last rate, while the knob and its text
    // still follow.
    if (std::isfinite (value))
        rate = (float) value;

    repaint();
}

void LfoView_M::setPhase (double normalised, const ParameterDisplay& record)
{
    phaseKnob.setValue (normalised);
    phaseKnob.setValueText (record.text);
    repaint();
}

void LfoView_M::setPulsewidth (double normalised, const ParameterDisplay& record)
{
    pulsewidthKnob.setValue (normalised);
    pulsewidthKnob.setValueText (record.text);
    repaint();
}

void LfoView_M::setSync (bool on)
{
    synced = on;
    syncButton.setToggleState (on, juce::dontSendNotification);
    // Names the time that the graph's width stands for; rate counts cycles across that width, so
    // the wave itself needs no repaint.
    unitLabel.setText (on ? "1 beat" : "1 sec", juce::dontSendNotification);
}

void LfoView_M::setRandomPhase (bool on)
{
    randomPhase = on;
    randomPhaseButton.setToggleState (on, juce::dontSendNotification);
}

void LfoView_M::addListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                              juce::Label::Listener* labelListener)
{
    // No change listener: these knobs take no routes, so they refuse dropped sources.
    for (auto* knob : { &rateKnob, &phaseKnob, &pulsewidthKnob })
        knob->addListeners (sliderListener, labelListener, nullptr);

    for (auto& button : shapeButtons)
        button->addListener (buttonListener);

    syncButton.addListener (buttonListener);
    randomPhaseButton.addListener (buttonListener);
}

//==============================================================================
juce::Path LfoView_M::createPreview (juce::Rectangle<float> area) const
{
    juce::Path preview;

    // The plotters divide by the rate and by a step width taken from the area, so a rate of 0 or
    // less or an empty area gives an empty path, which paints as nothing.
    if (! std::isfinite (rate) || rate <= 0.0f || area.isEmpty())
        return preview;

    const Plot plot { preview, area.getX(), area.getY(), area.getWidth(), area.getHeight(), rate,
                      (float) phaseKnob.getValue(), (float) pulsewidthKnob.getValue() };

    switch (waveShape)
    {
        // From rate 15 on, a quarter period is at most a sixtieth of the width, and straight lines
        // stand in for the curves.
        case 0:     plotSineOrTriangle (plot, rate < 15.0f); break;
        case 1:     plotSineOrTriangle (plot, false); break;
        case 2:     plotSawtoothWave (plot); break;
        case 3:     plotSteppedWave (plot, false); break;
        case 4:     plotSteppedWave (plot, true); break;
        default:    break;
    }

    return preview;
}

void LfoView_M::drawWaveform (juce::Graphics& g) const
{
    g.setColour (previewBackground);
    g.fillRect (graphRect);

    // The top quarter stays free for the title and the unit label: in a height of 200 the wave
    // runs from 50 to 198.
    const auto quarter = graphRect.getHeight() * 0.25f;
    const auto preview = createPreview ({ graphRect.getX(), graphRect.getY() + quarter, graphRect.getWidth(),
                                          graphRect.getHeight() - quarter - 2.0f });

    g.setColour (waveFill);
    g.fillPath (preview);
    g.setColour (waveOutline.brighter (0.2f));
    // Above rate 10 a thinner line helps to keep neighbouring cycles apart.
    g.strokePath (preview, juce::PathStrokeType (rate > 10.0f ? 1.0f : 2.0f));
}

void LfoView_M::drawGraphFrame (juce::Graphics& g) const
{
    // Also hides whatever of the preview runs past its area.
    juce::Path frame;
    frame.addRectangle (getLocalBounds().toFloat());
    frame.addRectangle (graphRect);
    // Even-odd filling leaves the graph, which both rectangles cover, open and paints the rest.
    frame.setUsingNonZeroWinding (false);
    g.setColour (frameColour);
    g.fillPath (frame);
}

void LfoView_M::paint (juce::Graphics& g)
{
    drawWaveform (g);
    drawGraphFrame (g);
}

void LfoView_M::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    graphRect = { 0.0f, 0.0f, (float) juce::roundToInt (0.5f * w), h };

    title.setBounds (juce::roundToInt (0.012f * w), juce::roundToInt (0.03f * h),
                     juce::roundToInt (0.2f * w), juce::roundToInt (0.15f * h));
    title.setFont (juce::Font ((float) juce::roundToInt (0.13f * h)));
    unitLabel.setBounds (juce::roundToInt (0.33f * w), title.getY() - 2, juce::roundToInt (0.15f * w), title.getHeight());
    unitLabel.setFont (juce::Font ((float) juce::roundToInt (0.09f * h)));

    juce::Component* buttons[numShapes];

    for (int shape = 0; shape < numShapes; ++shape)
        buttons[shape] = shapeButtons[(size_t) shape].get();

    // At a width of 600 the graph ends at 300 and the icon strip takes 333 to 573, with a
    // preferred fifth of it, 48, per icon. false lays them side by side, and true also gives them
    // the strip's height.
    buttonLayout.layOutComponents (buttons, numShapes, juce::roundToInt (0.555f * w), juce::roundToInt (0.07f * h),
                                   juce::roundToInt (0.4f * w), juce::roundToInt (0.15f * h), false, true);

    layOutSourceControls (*this, graphRect.getRight(), { &rateKnob, &phaseKnob, &pulsewidthKnob }, syncButton, randomPhaseButton);
}
