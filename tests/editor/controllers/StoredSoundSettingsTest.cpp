// Slot settings that a stored state holds out of range are repaired when the state is read,
// so the knob row and the trigger options show what the engine plays.

#include "rig/EditorRig.h"

#include <gtest/gtest.h>

#include <functional>

// Takes the saved state of a fresh rig, decodes it to XML, overwrites one attribute of slot 0's
// settings, encodes it again and has the processor read it. The editor is opened last, so its
// controls are built from settings that have already been repaired.
TEST (StoredSoundSettings, OutOfRangeValuesAreRepairedWhenTheStateIsRead)
{
    struct Case
    {
        const char* attribute;
        int stored;
        std::function<void (EditorRig&, MainPlugWindow&)> expect;
    };

    // The two repairs differ. A durationKnobAffects of 40 comes back as 16, while a filterType of
    // 4, one past Notch at 3, comes back as 0 and shows as LP 12, not as its nearest neighbour.
    const Case cases[] = {
        { "durationKnobAffects", 40,
          [] (EditorRig& rig, MainPlugWindow& window) { auto& knobs = window.getMainKnobs();
                                                        EXPECT_EQ (rig.processor().soundSettingsList.get (0)->getDurationKnobAffects(), 16);
                                                        EXPECT_EQ (knobs.getStageCombo().getText(), "Release");
                                                        EXPECT_EQ (knobs.findKnobByName ("Duration")->getParameterIndex(), 16); } },
        { "filterType", 4,
          [] (EditorRig& rig, MainPlugWindow& window) { EXPECT_EQ (rig.processor().soundSettingsList.get (0)->getFilterType(), 0);
                                                        EXPECT_EQ (window.getTriggerOptions().getFilterTypeCombo().getText(), "LP 12"); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attribute);
        EditorRig rig;
        juce::MemoryBlock state;
        rig.processor().getStateInformation (state);

        auto document = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
        ASSERT_NE (document, nullptr);
        auto* settings = document->getChildByName ("sound0")->getChildByName ("soundSettings");
        ASSERT_NE (settings, nullptr);
        settings->setAttribute (c.attribute, c.stored);
        // This replaces the block's contents, and its size may change with them, so the size is
        // asked for again below.
        juce::AudioProcessor::copyXmlToBinary (*document, state);

        rig.processor().setStateInformation (state.getData(), (int) state.getSize());
        c.expect (rig, rig.openEditor());
    }
}
