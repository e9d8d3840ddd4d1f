// With Ctrl or Alt held, a drag of a knob or of a slot's gain is the framework's fine
// adjustment (its velocity drag) and keeps what it reached; only a click without a drag
// resets. The presses go to the widgets themselves, then to their controllers, in the
// framework's order.

#include "rig/EditorRig.h"
#include "rig/HostLog.h"
#include "rig/PressAndDrag.h"

#include "controllers/ControllerSet.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // The pitch knob of slot 2 (on show), the gain of slot 5 (not on show), and the pitch
    // knob of the Position tab, which resets on an Alt-click only.
    constexpr int shownSlot = 1, pitch = 3, gainRow = 4, gain = 14, linkedPitch = 10;

    struct Widget
    {
        const char* name;
        int slot, parameter;
        std::function<juce::Component& (MainPlugWindow&)> find;

        // Those that hear the widget's mouse, in the framework's order.
        std::function<std::vector<juce::MouseListener*> (MainPlugWindow&, ControllerSet&)> listeners;
        juce::Point<float> step;            // the way that raises the value
        std::function<double (const SlotParameters&)> reset;   // the normalised value a click sets
        bool resetsOnCtrlClick = true;
    };
}

TEST (ModifierDrags, ADragWithCtrlOrAltKeepsItsValueAndOnlyAClickResets)
{
    const auto ctrl = juce::ModifierKeys::ctrlModifier, alt = juce::ModifierKeys::altModifier;

    const Widget widgets[] = {
        { "main knob", shownSlot, pitch,
          [] (MainPlugWindow& w) -> juce::Component& { return w.getMainKnobs().findKnobByName ("Pitch")->getSlider(); },
          [] (MainPlugWindow& w, ControllerSet& c) { return std::vector<juce::MouseListener*> { c.paramKnobController.get(), &w }; },
          { 0.0f, -30.0f },
          [] (const SlotParameters& p) { return p.plainToNormalised (pitch, p.getParameterCopy (pitch).defaultValue); } },
        { "slot gain", gainRow, gain,
          [] (MainPlugWindow& w) -> juce::Component& { return w.getSlotList().getRow (gainRow).getGainSlider(); },
          [] (MainPlugWindow& w, ControllerSet& c) { return std::vector<juce::MouseListener*> { &w.getSlotList().getRow (gainRow),
                                                                                                c.soundSelectController.get(), &w }; },
          { 30.0f, 0.0f },
          [] (const SlotParameters&) { return 0.25; } },
        { "pitch link knob", shownSlot, linkedPitch,
          [] (MainPlugWindow& w) -> juce::Component& { w.getSlotTabs().getTab (2).triggerClick();
                                                       EditorRig::pumpMessages();
                                                       return w.getSlotTabs().getPositionTab().getPitchLengthLink().getPitchKnob().getSlider(); },
          [] (MainPlugWindow&, ControllerSet& c) { return std::vector<juce::MouseListener*> { c.pitchLengthController.get() }; },
          { 0.0f, -30.0f },
          [] (const SlotParameters&) { return 0.5; },
          false },
    };

    for (const auto& widget : widgets)
    {
        for (auto key : { ctrl, alt })
        {
            for (bool drags : { false, true })
            {
                SCOPED_TRACE (juce::String (widget.name) + (key == ctrl ? ", Ctrl" : ", Alt")
                              + (drags ? ", drag" : ", click"));

                EditorRig rig;
                auto& processor = rig.processor();
                auto& parameters = *processor.getSlotParameters (widget.slot);
                parameters.setPlainValue (pitch, 2.0, false);
                parameters.setNormalisedValue (gain, 0.3);
                parameters.setNormalisedValue (linkedPitch, 0.6);   // above its reset
                processor.setCurrentSlot (shownSlot);

                auto& window = rig.openEditor();
                rig.drain();

                auto& slider = widget.find (window);
                const auto hostIndex = widget.slot * 85 + widget.parameter;
                const auto before = parameters.getNormalisedValue (widget.parameter);

                const auto start = slider.getLocalBounds().getCentre().toFloat();
                std::vector<juce::Point<float>> path { start };

                for (int i = 1; drags && i <= 3; ++i)
                    path.push_back (start + widget.step * (float) i);

                HostLog log (processor);
                pressDragRelease (slider, widget.listeners (window, *ControllerSet::of (processor)),
                                  juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | key), path);
                EditorRig::pumpMessages();

                const auto after = parameters.getNormalisedValue (widget.parameter);
                const auto begin = "b" + juce::String (hostIndex), end = "e" + juce::String (hostIndex);

                if (drags)
                {
                    EXPECT_GT (after, before + 0.01) << "the drag moved the value and kept it";

                    // One gesture around the drag's values, and nothing after it.
                    ASSERT_GE (log.calls.size(), 4);
                    EXPECT_EQ (log.calls[0], begin);
                    EXPECT_EQ (log.calls[log.calls.size() - 1], end);
                    EXPECT_EQ (log.gestures(), juce::StringArray (begin, end));
                    EXPECT_NEAR (log.lastValues[hostIndex], after, 1e-6);
                }
                else if (key == ctrl && ! widget.resetsOnCtrlClick)
                {
                    EXPECT_NEAR (after, before, 1e-6) << "a Ctrl-click changes nothing";
                }
                else
                {
                    EXPECT_NEAR (after, widget.reset (parameters), 1e-6) << "a click resets";
                    ASSERT_GE (log.calls.size(), 3);
                    EXPECT_EQ (log.calls[log.calls.size() - 1], end);
                    EXPECT_TRUE (log.gesturesBalanced());
                }

                for (int i = 0; i < 680; ++i)
                    ASSERT_FALSE (processor.isParameterGestureOpen (i)) << "left open: " << i;
            }
        }
    }
}
