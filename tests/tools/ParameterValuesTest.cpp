// Parameters found by name and set in their own units, through the plug-in's own texts.

#include "ParameterValues.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
    std::unique_ptr<juce::AudioPluginInstance> loadPlugin()
    {
        juce::String error;
        auto plugin = PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error);
        EXPECT_NE (plugin, nullptr) << error;
        return plugin;
    }

    // Slot 1 with every list of allowed values switched on: grain rate and LFO rates snap to
    // named note values, the others that have lists to their numbers.
    void quantiseFirstSlot (juce::AudioPluginInstance& plugin)
    {
        auto document = PluginHost::getStateDocument (plugin);
        auto* slot = document->getChildByName ("sound0");

        for (auto* name : { "Grain_rate", "LFO1_rate", "LFO2_rate", "LFO1_wave_shape", "Rnd1_units" })
            slot->setAttribute (juce::String (name) + "_quantized", 1);

        juce::MemoryBlock chunk;
        juce::AudioProcessor::copyXmlToBinary (*document, chunk);
        ASSERT_TRUE (PluginHost::setChunk (plugin, chunk));
    }

    // Every text a slot-1 parameter shows leads back to a position where it shows that text.
    void expectEveryShownTextFindsItsPlace (juce::AudioPluginInstance& plugin)
    {
        ParameterValues parameters (plugin);
        auto& parameterList = plugin.getParameters();

        for (int index = 0; index < 85; ++index)
        {
            for (auto position : { 0.0f, 0.013f, 0.25f, 0.5f, 0.77f, 0.999f, 1.0f })
            {
                parameterList[index]->setValue (position);
                const auto shown = parameters.getText (index);

                juce::String error;
                const auto found = parameters.findPosition (index, shown, error);
                ASSERT_TRUE (found.has_value()) << parameters.getName (index) << " " << shown << ": " << error;

                EXPECT_EQ (parameters.getText (index), shown) << "left as it was";
                parameterList[index]->setValue (*found);
                EXPECT_EQ (parameters.getText (index), shown) << parameters.getName (index) << " at " << position;
            }
        }
    }

    // A knob position's value, for a range and skew.
    double valueAt (double position, double minimum, double maximum, double skew)
    {
        const auto proportion = std::abs (skew) < 0.001 ? position : std::expm1 (skew * position) / std::expm1 (skew);
        return minimum + (maximum - minimum) * proportion;
    }
}

TEST (ParameterValuesTest, EveryShownTextFindsItsPlace)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    expectEveryShownTextFindsItsPlace (*plugin);

    quantiseFirstSlot (*plugin);
    plugin->getParameters()[2]->setValue (0.0f);
    ASSERT_EQ (ParameterValues (*plugin).getText (2), "1/64") << "the grain rate shows note values";
    expectEveryShownTextFindsItsPlace (*plugin);
}

TEST (ParameterValuesTest, ValuesBetweenTheShownStepsLandWhereTheyBelong)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    ParameterValues parameters (*plugin);

    // Within a small part of the step the plug-in shows, whatever the knob's curve.
    struct Case { int index; const char* value; double expected, minimum, maximum, skew, shownStep; };
    const Case cases[] =
    {
        { 14, "2.53", 2.53, 0.0, 4.0, 0.0, 0.1 },                   // Gain
        { 14, "4", 4.0, 0.0, 4.0, 0.0, 0.1 },
        { 14, "0", 0.0, 0.0, 4.0, 0.0, 0.1 },
        { 5, "-0.125", -0.125, -1.0, 1.0, 0.0, 0.01 },              // Pan
        { 6, "800Hz", 800.0, 10.0, 20000.0, 5.5, 1.0 },             // Filter cutoff
        { 6, "12345.6", 12345.6, 10.0, 20000.0, 5.5, 1.0 },
        { 2, "0.0505", 0.0505, 0.004, 4.0, 4.5, 0.001 },            // Grain rate
        { 7, "0.5", 0.5, 0.01, 1.0, -2.0, 0.01 },                   // Filter resonance
        { 56, "3.3 grns", 3.3, 1.0, 16.0, 0.0, 1.0 },               // Rnd2 frequency
    };

    for (auto& c : cases)
    {
        juce::String error;
        const auto found = parameters.findPosition (c.index, c.value, error);
        ASSERT_TRUE (found.has_value()) << c.value << ": " << error;
        EXPECT_NEAR (valueAt (*found, c.minimum, c.maximum, c.skew), c.expected, c.shownStep / 100.0)
            << parameters.getName (c.index) << " = " << c.value;
    }
}

TEST (ParameterValuesTest, NamesAreTheHostsOwn)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    ParameterValues parameters (*plugin);
    juce::String error;

    EXPECT_EQ (parameters.find ("s1 Grain rate", error), 2);
    EXPECT_EQ (parameters.find ("S8  loop_tempo_SYNC", error), 679);
    EXPECT_EQ (parameters.find ("s2 Grain env compensation stage", error), 97);
    EXPECT_EQ (parameters.find (" 85 ", error), 85);
    EXPECT_EQ (parameters.find ("Grain rate", error), -1);
    EXPECT_EQ (parameters.find ("", error), -1);
    EXPECT_EQ (parameters.find ("-1", error), -1);
}
