#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <cstdint>

/** The keys held on a keyboard state, readable from any thread. The state tells its listeners
    under its own lock, from the audio thread (host notes) or the message thread (the editor's
    notes); the editor reads these copies instead of the state, which it could only read
    while the audio thread writes it.
*/
class KeyboardKeys : private juce::MidiKeyboardState::Listener
{
public:
    explicit KeyboardKeys (juce::MidiKeyboardState& stateToFollow) : state (stateToFollow)
    {
        state.addListener (this);
    }

    ~KeyboardKeys() override
    {
        state.removeListener (this);
    }

    /** Whether the key is down on any channel of the mask (bit 0 is channel 1). */
    bool isDown (int midiNoteNumber, int midiChannelMask = 0xffff) const noexcept
    {
        return juce::isPositiveAndBelow (midiNoteNumber, 128)
            && (channelsDown[(size_t) midiNoteNumber].load (std::memory_order_relaxed) & midiChannelMask) != 0;
    }

    /** Moves whenever a key goes down or up: a reader rescans only when it moved. */
    uint32_t getChangeCount() const noexcept        { return changeCount.load (std::memory_order_acquire); }

    /** After the state was reset, which tells no listener. */
    void clear() noexcept
    {
        for (auto& channels : channelsDown)
            channels.store (0, std::memory_order_relaxed);

        changeCount.fetch_add (1, std::memory_order_release);
    }

private:
    void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float) override
    {
        set (midiChannel, midiNoteNumber, true);
    }

    void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float) override
    {
        set (midiChannel, midiNoteNumber, false);
    }

    void set (int midiChannel, int midiNoteNumber, bool isDown) noexcept
    {
        if (! juce::isPositiveAndBelow (midiNoteNumber, 128) || midiChannel < 1 || midiChannel > 16)
            return;

        const auto bit = (uint16_t) (1u << (midiChannel - 1));
        auto& channels = channelsDown[(size_t) midiNoteNumber];

        if (isDown)
            channels.fetch_or (bit, std::memory_order_relaxed);
        else
            channels.fetch_and ((uint16_t) ~bit, std::memory_order_relaxed);

        changeCount.fetch_add (1, std::memory_order_release);
    }

    juce::MidiKeyboardState& state;
    std::array<std::atomic<uint16_t>, 128> channelsDown {};
    std::atomic<uint32_t> changeCount { 0 };

    JUCE_DECLARE_NON_COPYABLE (KeyboardKeys)
};
