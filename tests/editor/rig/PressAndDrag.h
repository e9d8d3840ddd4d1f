#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A press at the first point, a drag through the others and a release at the last, on a
    widget, delivered as the framework delivers them: to the widget itself, then to each
    listener in the order given (the controllers and the window that listen to its panel).
    The press has moved, for the framework, once it is 4 pixels away from where it began.
*/
inline void pressDragRelease (juce::Component& widget, const std::vector<juce::MouseListener*>& listeners,
                              juce::ModifierKeys mods, const std::vector<juce::Point<float>>& path)
{
    jassert (! path.empty());

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const auto start = path.front();
    bool dragged = false;

    auto eventAt = [&] (juce::Point<float> position)
    {
        return juce::MouseEvent (source, position, mods, juce::MouseInputSource::defaultPressure,
                                 juce::MouseInputSource::defaultOrientation, juce::MouseInputSource::defaultRotation,
                                 juce::MouseInputSource::defaultTiltX, juce::MouseInputSource::defaultTiltY,
                                 &widget, &widget, now, start, now, 1, dragged);
    };

    auto deliver = [&] (void (juce::MouseListener::*handler) (const juce::MouseEvent&), const juce::MouseEvent& e)
    {
        (widget.*handler) (e);

        for (auto* listener : listeners)
            (listener->*handler) (e);
    };

    deliver (&juce::MouseListener::mouseDown, eventAt (start));

    for (size_t i = 1; i < path.size(); ++i)
    {
        dragged = dragged || path[i].getDistanceFrom (start) >= 4.0f;
        deliver (&juce::MouseListener::mouseDrag, eventAt (path[i]));
    }

    deliver (&juce::MouseListener::mouseUp, eventAt (path.back()));
}
