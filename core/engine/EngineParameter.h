#pragma once

#include <vector>

/** The engine's copy of one slot parameter, read and written on the audio thread only.

    An entry that was never filled holds value 0 in a range of 0 to 1, with no quanta and not
    quantised.
*/
struct EngineParameter
{
    double value = 0.0;
    double min = 0.0;
    double max = 1.0;
    std::vector<double> quanta;   // ascending
    bool quantized = false;

    /** The nearest quantum, the upper one on a tie; the first quantum below the list and
        the last above it; x itself when there are no quanta.
    */
    double snap (double x) const noexcept;

    /** The value as the engine reads it: snapped when quantised. */
    double get() const noexcept         { return quantized ? snap (value) : value; }
};
