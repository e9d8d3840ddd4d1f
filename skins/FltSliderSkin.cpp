#include "FltSliderSkin.h"

using namespace juce;

void FltSliderSkin::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height,
                                                float, float, float,
                                                const Slider::SliderStyle style, Slider& slider)
{
    if (! isHorizontalTrackStyle (style))
        return;

    const auto radius = getSliderThumbRadius (slider);
    const auto top = y + height / 2 - radius / 2;
    const auto half = width / 2;

    g.setColour (slider.findColour (Slider::trackColourId));
    g.fillRect (x, top, width, 3);
    g.fillRect (nonNegativeArea (x + half, y + 2, 1, height - 6));

    if (style != Slider::LinearHorizontal)
        return;

    const auto span = slider.getMaximum() - slider.getMinimum();
    const auto proportion = span > 0.0 ? (slider.getValue() - slider.getMinimum()) / span : 0.5;
    const auto centre = (float) (x + half);
    const auto valueX = (float) x + (float) width * (float) proportion;

    g.setColour (slider.findColour (Slider::rotarySliderFillColourId)
                       .brighter (slider.isMouseOverOrDragging() ? 0.4f : 0.0f));
    g.fillRect (Rectangle<float>::leftTopRightBottom (jmin (centre, valueX), (float) top,
                                                      jmax (centre, valueX), (float) top + 3.0f));
}
