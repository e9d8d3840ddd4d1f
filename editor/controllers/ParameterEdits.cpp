/*
 * Gives host parameter edits their begin and end gesture calls, in two ways. The free functions
 * wrap one value change in a gesture through editInGesture; a typed text is first read into a
 * plain value and then takes that same path. PressGestures instead keeps gestures open across a
 * mouse press and lists the ones it opened, so that it closes no others.
 */
#include "controllers/ParameterEdits.h"

#include "host/HostInterface.h"

#include <algorithm>

namespace
{
    template <typename Set>
    void editInGesture (HostInterface& processor, int hostIndex, Set&& set)
    {
        // An open gesture belongs to whoever opened it, so it stays open here; ending it would cut
        // a running drag short.
        if (processor.isParameterGestureOpen (hostIndex))
        {
            set();
            return;
        }

        processor.beginParameterGesture (hostIndex);
        set();
        processor.endParameterGesture (hostIndex);
    }
}

void editParameterOnce (HostInterface& processor, int hostIndex, float normalised)
{
    editInGesture (processor, hostIndex, [&] { processor.setNormalisedValueNotifyingHost (hostIndex, normalised); });
}

void editParameterValueOnce (HostInterface& processor, int hostIndex, double plainValue)
{
    editInGesture (processor, hostIndex, [&] { processor.setParameterValueNotifyingHost (hostIndex, plainValue); });
}

bool editParameterFromText (HostInterface& processor, int hostIndex, const juce::String& text)
{
    // The quotient is the slot and the remainder, taken below, is the parameter within it. The
    // sign is tested separately because -1 would truncate to slot 0.
    const auto slot = hostIndex / HostInterface::numParametersPerSlot;
    auto* parameters = hostIndex >= 0 ? processor.getSlotParameters (slot) : nullptr;

    if (parameters == nullptr)
        return false;

    // The text is parsed into a copy, so the live parameter changes only through the gesture
    // below.
    auto record = parameters->getParameterCopy (hostIndex % HostInterface::numParametersPerSlot);

    if (! record.canReadText (text))
        return false;

    record.setValueFromText (text);
    editParameterValueOnce (processor, hostIndex, record.getValue());
    return true;
}

void PressGestures::startPress()
{
    endAll();
}

void PressGestures::begin (int hostIndex)
{
    if (began (hostIndex) || processor.isParameterGestureOpen (hostIndex))
        return;

    processor.beginParameterGesture (hostIndex);

    // Listed only if the gesture really opened, so endAll sends no end for one that did not.
    if (processor.isParameterGestureOpen (hostIndex))
        begun.push_back (hostIndex);
}

bool PressGestures::began (int hostIndex) const
{
    return std::find (begun.begin(), begun.end(), hostIndex) != begun.end();
}

void PressGestures::endAll()
{
    for (auto hostIndex : begun)
        processor.endParameterGesture (hostIndex);

    begun.clear();
}
