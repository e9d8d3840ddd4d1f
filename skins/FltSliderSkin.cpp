/*
 * Draws the track and, for the plain horizontal style, a bar between the track's middle and the
 * current value.
 */
#include "FltSliderSkin.h"

using namespace juce;

void FltSliderSkin::drawLinearSliderBackground (Graphics& g, int x, int y, int width, int height,
                                                float, float, float,
                                                const Slider::SliderStyle style, Slider& slider)
{
    if (! isHorizontalTrackStyle (style))
        return;

    const auto top = drawSliderTrack (g, slider, x, y, width, height, getSliderThumbRadius (slider), true);

    if (style != Slider::LinearHorizontal)
        return;

    // An empty range counts as the middle and gives a bar of no length. In a range of -1 to 1,
    // value 0.5 gives 0.75, so on a track 100 wide the bar runs from 50 to 75.
    const auto span = slider.getMaximum() - slider.getMinimum();
    const auto proportion = span > 0.0 ? (slider.getValue() - slider.getMinimum()) / span : 0.5;
    const auto centre = (float) (x + width / 2);
    const auto valueX = (float) x + (float) width * (float) proportion;

    fillSliderTrackBar (g, slider, Slider::rotarySliderFillColourId, centre, valueX, (float) top);
}
