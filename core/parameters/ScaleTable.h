#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

/** The pitch-quantisation scales: frequency ratios within an octave, keyed by the
    juce::String::hashCode of the scale's name. One read-only table per process, built when
    the library loads, so any thread may read it.
*/
class ScaleTable
{
public:
    using Ratios = std::vector<double>;

    /** The process-wide table. */
    static const ScaleTable& getInstance();

    /** The ratios stored under an id, or nullptr when there is no such scale. */
    const Ratios* findRatios (int scaleId) const noexcept;

    /** Every scale, in ascending id order. */
    const std::map<int, Ratios>& getScales() const noexcept   { return scales; }

    /** The scale names in the order the pitch menu lists them. */
    static const juce::StringArray& getScaleNames();

    static int idForName (const juce::String& name)           { return name.hashCode(); }

private:
    ScaleTable();
    void buildScaleTable();

    std::map<int, Ratios> scales;
};

/** Repeats a one-octave ratio list at 0.25, 0.5, 1, 2, 4, 8 and 16 times, in that order.
    An empty list, or one whose last ratio is above 2 (already spanning octaves), comes back
    unchanged.
*/
std::vector<double> expandRatiosOverOctaves (const std::vector<double>& ratios);
