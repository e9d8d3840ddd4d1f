#include "engine/UniqueVersion.h"

#include <atomic>

juce::uint32 UniqueVersion::take() noexcept
{
    // Objects are built on the message thread and change on the audio thread.
    static std::atomic<juce::uint32> last { 0 };
    return ++last;
}
