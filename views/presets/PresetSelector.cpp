#include "presets/PresetSelector.h"

namespace
{
    /** A white triangle pointing right, (0, 0), (4, 4), (0, 8); turned by half a turn about
        (0, 4) it points left.
    */
    std::unique_ptr<juce::Drawable> createArrow (bool pointsLeft)
    {
        juce::Path triangle;
        triangle.addTriangle (0.0f, 0.0f, 4.0f, 4.0f, 0.0f, 8.0f);

        if (pointsLeft)
            triangle.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi, 0.0f, 4.0f));

        auto arrow = std::make_unique<juce::DrawablePath>();
        arrow->setPath (triangle);
        arrow->setFill (juce::Colours::white);
        return arrow;
    }
}

PresetSelector::PresetSelector()
{
    addAndMakeVisible (dropdown);
    createArrowButtons();
}

void PresetSelector::createArrowButtons()
{
    // Each selector draws its own arrows and skin: nothing that draws is shared between
    // editors or outlives them.
    const auto right = createArrow (false);
    const auto left = createArrow (true);

    for (auto* button : { &next, &prev })
    {
        button->setImages (button == &next ? right.get() : left.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        button->setLookAndFeel (&buttonSkin);
        button->showButtonBackground();
        button->setEdgeIndent (5);

        // Dim at rest, full under the mouse; the other states keep the button's own.
        button->setImageAlphas (0.4f, 1.0f, 1.0f, 0.9f, 1.0f, 0.6f, 0.6f);
        button->addListener (&dropdown);
        addAndMakeVisible (button);
    }

    prev.setConnectedEdges (juce::Button::ConnectedOnRight);
    next.setConnectedEdges (juce::Button::ConnectedOnLeft);
}

void PresetSelector::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto boxWidth = juce::roundToInt (0.8 * w);
    const auto buttonWidth = (w - boxWidth - 3) / 2;

    dropdown.setBounds (0, 0, boxWidth, h);
    prev.setBounds (dropdown.getRight() + 3, 0, buttonWidth, h);
    next.setBounds (prev.getRight(), 0, buttonWidth, h);
}
