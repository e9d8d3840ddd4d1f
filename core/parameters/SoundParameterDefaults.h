#pragma once

#include "engine/EngineParameter.h"

#include <vector>

/** The defaults of the 19 sound parameters (0-18), as in the slot's parameter table.

    Public interface:
        soundParameterDefault (number)                 the default, 0 for other numbers
        soundParameterValue (parameters, number)       the unsnapped value, or the default
                                                       when it is not finite or missing

    The engine reads its parameters through soundParameterValue wherever a value feeds
    integer arithmetic (sample counts, indices), so a NaN that slipped in through a route or
    a document becomes the default instead of an undefined conversion.
*/
namespace SoundParameterDefaults
{
    constexpr int numSoundParameters = 19;
}

double soundParameterDefault (int number) noexcept;
double soundParameterValue (const std::vector<EngineParameter>& parameters, int number) noexcept;
