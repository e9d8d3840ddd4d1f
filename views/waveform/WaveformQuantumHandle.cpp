/*
 * Draws a lock as a thin vertical line and, while it is editable and under the mouse, adds a
 * delete cross at the top and a pair of arrows at the mouse's height. paint picks the state from
 * editable and the live mouse position, which is why each mouse callback does nothing but repaint.
 */
#include "waveform/WaveformQuantumHandle.h"

#include "SkinPalette.h"

namespace
{
    const juce::Colour lockColour = SkinPalette[11];

    /** Two 2 x 10 bars crossed at their centres. */
    std::unique_ptr<juce::Drawable> crossIn (juce::Colour colour)
    {
        juce::Path cross;
        const auto centre = juce::Point<float> (5.0f, 5.0f);

        // The bar is centred on (5, 5), the point it turns about, so both turned copies cross in
        // the middle.
        for (auto angle : { 315.0f, 45.0f })
        {
            juce::Path bar;
            bar.addRectangle (4.0f, 0.0f, 2.0f, 10.0f);
            bar.applyTransform (juce::AffineTransform::rotation (juce::degreesToRadians (angle), centre.x, centre.y));
            cross.addPath (bar);
        }

        auto drawable = std::make_unique<juce::DrawablePath>();
        drawable->setPath (cross);
        drawable->setFill (colour);
        return drawable;
    }
}

WaveformQuantumHandle::WaveformQuantumHandle (double lockPosition)
    : position (lockPosition)
{
    const auto normal = crossIn (juce::Colours::red.darker (0.4f));
    const auto over = crossIn (juce::Colours::red);
    const auto down = crossIn (juce::Colours::pink);
    // DrawableButton keeps copies of the images, so the three local drawables may go at the end of
    // the constructor.
    deleteButton.setImages (normal.get(), over.get(), down.get());
    addChildComponent (deleteButton);
}

void WaveformQuantumHandle::setEditable (bool shouldBeEditable)
{
    editable = shouldBeEditable;
    repaint();
}

void WaveformQuantumHandle::resized()
{
    deleteButton.setBounds (0, 2, getWidth(), getWidth());
}

void WaveformQuantumHandle::mouseEnter (const juce::MouseEvent&)   { repaint(); }
void WaveformQuantumHandle::mouseExit (const juce::MouseEvent&)    { repaint(); }
void WaveformQuantumHandle::mouseMove (const juce::MouseEvent&)    { repaint(); }

void WaveformQuantumHandle::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto half = juce::roundToInt (w * 0.5f);
    // Passing true counts the delete button as part of the handle; otherwise the cross would
    // vanish as the mouse reached it.
    const auto showsControls = editable && isMouseOver (true);

    deleteButton.setVisible (showsControls);

    if (! showsControls)
    {
        g.setColour (lockColour.withAlpha (editable ? 0.8f : 0.5f));
        g.fillRect (half, 0, 1, h);
        return;
    }

    g.setColour (lockColour);

    if (h > w + 3)
        g.fillRect (half, w + 3, 1, h - (w + 3));

    const auto my = (float) getMouseXYRelative().y;
    const auto a = (float) juce::roundToInt (w * 0.3f);
    const auto b = (float) juce::roundToInt (h * 0.06f);

    // Arrows that would touch the cross's area are left out. With w 20 and h 200, b is 12: at my
    // 25 the upper edge is 19 and nothing is drawn, at my 27 it is 21 and the arrows appear.
    if (my - b / 2.0f <= (float) w)
        return;

    juce::Path arrows;
    arrows.addTriangle (0.0f, my, a, my - b / 2.0f, a, my + b / 2.0f);
    juce::Path right (arrows);
    // Half a turn about the line mirrors the left arrow, so its tip moves from x 0 to twice half.
    right.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi, (float) half, my));
    arrows.addPath (right);

    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.fillPath (arrows, juce::AffineTransform::translation (0.0f, 2.0f));
    g.setColour (juce::Colours::white);
    g.fillPath (arrows);
}
