#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** What the host hears from the processor, in order: "b<index>", "v<index>", "e<index>".
    Attach it to the processor with addListener and detach it before it goes.
*/
struct HostLog : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        calls.add ("v" + juce::String (index));
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override  { calls.add ("b" + juce::String (index)); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override    { calls.add ("e" + juce::String (index)); }

    /** Every begun gesture has been ended, and nothing was ended that was not begun. */
    bool gesturesBalanced() const
    {
        juce::StringArray open;

        for (auto& call : calls)
        {
            if (call.startsWith ("b"))
                open.add (call.substring (1));
            else if (call.startsWith ("e") && ! open.contains (call.substring (1)))
                return false;
            else if (call.startsWith ("e"))
                open.removeString (call.substring (1));
        }

        return open.isEmpty();
    }

    juce::StringArray calls;
};
