#include "parameters/SoundParameterDefaults.h"

#include <cmath>

namespace
{
    constexpr double defaults[SoundParameterDefaults::numSoundParameters] =
    {
        0.5,        // 0 Position
        0.5,        // 1 Amp
        0.2,        // 2 Grain rate
        1.0,        // 3 Pitch ratio
        0.0,        // 4 Reverse probability
        0.0,        // 5 Pan
        20000.0,    // 6 Filter cutoff
        0.01,       // 7 Filter resonance
        0.0,        // 8 Filter stereo offset
        0.0,        // 9 Channel swap
        0.0,        // 10 Pitch length compensate
        0.0,        // 11 Rate length compensate
        0.0,        // 12 Grain env compensation stage
        0.0,        // 13 Swing
        0.0,        // 14 Gain
        0.01,       // 15 Grain attack time
        0.2,        // 16 Grain release time
        0.0,        // 17 Grain sustain time
        1.0         // 18 Grain length multiply
    };
}

double soundParameterDefault (int number) noexcept
{
    return number >= 0 && number < SoundParameterDefaults::numSoundParameters
             ? defaults[number] : 0.0;
}

double soundParameterValue (const std::vector<EngineParameter>& parameters, int number) noexcept
{
    if (number < 0 || (size_t) number >= parameters.size())
        return soundParameterDefault (number);

    const auto value = parameters[(size_t) number].value;
    return std::isfinite (value) ? value : soundParameterDefault (number);
}
