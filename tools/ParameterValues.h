#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

/** A plug-in's parameters as its host sees them: found by their names and set from values in
    their own units.

    Everything comes from the plug-in: the names, the value texts, and where on the knob a
    value lies. A VST 2 host cannot ask the plug-in to read a value text, so the position is
    found by turning the knob and reading the text the plug-in shows there; the shown value
    changes from one text to the next halfway between them (rounding, and snapping to the
    nearest allowed value, both work that way), and between those points the value is
    interpolated.
*/
class ParameterValues
{
public:
    explicit ParameterValues (juce::AudioPluginInstance& instance);

    int getNumParameters() const;
    juce::String getName (int index) const;

    // The value text the host shows now.
    juce::String getText (int index) const;

    /** The index of the parameter with this host name ("s1 Grain rate"; case and '_' for a
        blank do not matter) or of this index; -1, with the error text, when there is none.
    */
    int find (const juce::String& nameOrIndex, juce::String& error) const;

    /** The knob position at which the parameter shows this value: a number in its own units,
        with or without its unit ("800Hz", "800", "-0.5"), or one of the texts it shows
        ("1/16"). Nothing, with the error text, for a value it cannot show: another unit, a
        number outside its range, an unknown text. The parameter is left as it was.
    */
    std::optional<float> findPosition (int index, const juce::String& value, juce::String& error);

    // Sets the parameter to the value (see findPosition); false, with the error text, when
    // it cannot, leaving the parameter as it was.
    bool setFromText (int index, const juce::String& value, juce::String& error);

    // Sets the parameter's knob position, a number from 0 to 1.
    bool setNormalised (int index, const juce::String& position, juce::String& error);

    // The texts the parameter shows at both ends of its knob: "10Hz to 20000Hz".
    juce::String describeRange (int index);

private:
    juce::AudioProcessorParameter& getParameter (int index) const;

    juce::AudioPluginInstance& instance;
    juce::StringArray searchNames;
};
