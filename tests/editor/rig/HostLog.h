#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <map>

/** What the host hears from the processor while it listens, in order: "b<index>" for a
    gesture's begin, "v<index>=<value>" (two decimals) for a value, "e<index>" for the end;
    and the last value of every index, unrounded.
*/
struct HostLog : juce::AudioProcessorListener
{
    explicit HostLog (juce::AudioProcessor& processorToHear) : processor (processorToHear)
    {
        processor.addListener (this);
    }

    ~HostLog() override
    {
        processor.removeListener (this);
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        calls.add ("v" + juce::String (index) + "=" + juce::String (value, 2));
        lastValues[index] = value;
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override  { calls.add ("b" + juce::String (index)); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override    { calls.add ("e" + juce::String (index)); }

    /** The calls that are no values: the gestures only. */
    juce::StringArray gestures() const
    {
        juce::StringArray result;

        for (auto& call : calls)
            if (! call.startsWith ("v"))
                result.add (call);

        return result;
    }

    /** Every begun gesture has been ended, and nothing was ended that was not begun. */
    bool gesturesBalanced() const
    {
        juce::StringArray open;

        for (auto& call : gestures())
        {
            if (call.startsWith ("b"))
                open.add (call.substring (1));
            else if (! open.contains (call.substring (1)))
                return false;
            else
                open.removeString (call.substring (1));
        }

        return open.isEmpty();
    }

    juce::AudioProcessor& processor;
    juce::StringArray calls;
    std::map<int, float> lastValues;

    JUCE_DECLARE_NON_COPYABLE (HostLog)
};
