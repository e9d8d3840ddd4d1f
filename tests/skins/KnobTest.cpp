/*
 * Exercises a rotary knob from its travel mapping up to its painted pixels, and its part as a drop
 * target for modulation sources. Geometry tests set values and extents, then build a PaintedKnob,
 * which paints once and samples colours by travel fraction; a change made to the knob afterwards
 * does not reach that image. Drop tests build drag details with dragOf, call the target methods
 * directly, and count notifications in a ChangeCounter once pending messages are dispatched. Skins
 * and listeners are declared before the knob that uses them, so they outlive it.
 */
#include "Knob_M.h"
#include "modulation/ModSourceId.h"
#include "SkinPalette.h"
#include "SkinParams.h"
#include "SkinTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++calls; }
        int calls = 0;
    };

    // Carries only a description: the source component is null and the position is the origin, so
    // a test using it covers decisions based on the description alone.
    juce::DragAndDropTarget::SourceDetails dragOf (const juce::var& description)
    {
        return { description, nullptr, {} };
    }

    /** A knob painted by the base skin at 200 x 200, read back along its rings: the value
        ring outside, the modulation rings inside it, at a fraction of the travel.
    */
    struct PaintedKnob
    {
        // Hides both labels first so the slider gets their room, then paints. The slider's bounds
        // are read only after painting, so they match the layout in the image.
        explicit PaintedKnob (Knob_M& knob)
        {
            knob.hideNameLabel();
            knob.hideValueLabel();
            const auto painted = paintComponent (knob, 200, 200);
            EXPECT_TRUE (painted.geometryFinite);
            image = painted.image;

            const auto& slider = knob.getSlider();
            bounds = slider.getBounds();
            startAngle = slider.getRotaryParameters().startAngleRadians;
            span = slider.getRotaryParameters().endAngleRadians - startAngle;
        }

        juce::Colour valueRing (double travel) const    { return at (travel, 0.45 * size()); }

        juce::Colour modulationRing (double travel) const
        {
            // For a size of 192 the inset is 19.2 rounded to 19, plus 2, so the probe radius is
            // 0.9 * (96 - 21) = 67.5, inside the value ring at 86.4.
            const auto inset = juce::roundToInt (size() * 0.5 * 0.19999999) + 2;
            return at (travel, 0.9 * (size() * 0.5 - inset));
        }

        // Angles count clockwise from 12 o'clock.
        juce::Colour at (double travel, double radius) const
        {
            // Travel 0 falls on the start angle and travel 1 on the end angle. X takes the sine
            // and y the negated cosine because image y grows downwards: angle 0 lands straight
            // above the centre.
            const auto angle = startAngle + span * travel;
            return image.getPixelAt (juce::roundToInt (bounds.getCentreX() + radius * std::sin (angle)),
                                     juce::roundToInt (bounds.getCentreY() - radius * std::cos (angle)));
        }

        double size() const    { return juce::jmin (bounds.getWidth(), bounds.getHeight()); }

        juce::Image image;
        juce::Rectangle<int> bounds;
        double startAngle = 0.0, span = 0.0;
    };

    // Allows 2 steps per channel for rounding in alpha blending. The channels are bytes that
    // promote to int before the subtraction, so a negative difference does not wrap.
    bool closeTo (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getRed() - b.getRed()) <= 2 && std::abs (a.getGreen() - b.getGreen()) <= 2
            && std::abs (a.getBlue() - b.getBlue()) <= 2 && std::abs (a.getAlpha() - b.getAlpha()) <= 2;
    }
}

TEST (InvertableSlider, MapsAndMirrorsItsTravel)
{
    struct Case { bool inverted; double skew; double value; double proportion; };

    // Skew acts before the mirror: 0.5 with skew 2 gives 0.5^2 = 0.25, and inverted 1 - 0.25 =
    // 0.75. Mirroring first would give 0.25 again.
    for (auto c : { Case { false, 1.0, 0.25, 0.25 }, Case { true, 1.0, 0.25, 0.75 },
                    Case { false, 2.0, 0.5, 0.25 },  Case { true, 2.0, 0.5, 0.75 },
                    Case { false, 1.0, 0.0, 0.0 },   Case { true, 1.0, 0.0, 1.0 } })
    {
        SCOPED_TRACE (juce::String (c.inverted ? "inverted" : "plain") + " skew " + juce::String (c.skew));
        InvertableSlider slider ("s");
        slider.setRange (0.0, 1.0);
        slider.setSkewFactor (c.skew);
        slider.setInverted (c.inverted);

        EXPECT_NEAR (slider.valueToProportionOfLength (c.value), c.proportion, 1e-9);
        EXPECT_NEAR (slider.proportionOfLengthToValue (c.proportion), c.value, 1e-9);
    }
}

TEST (InvertableSlider, ClampsOutOfRangeInput)
{
    for (auto inverted : { false, true })
    {
        InvertableSlider slider ("s");
        slider.setRange (10.0, 20.0);
        slider.setInverted (inverted);

        // Input beyond the range 10 to 20 counts as its nearest end: 35 is taken as 20, proportion
        // 1, which an inverted slider reports as 0.
        EXPECT_EQ (slider.valueToProportionOfLength (35.0), inverted ? 0.0 : 1.0);
        EXPECT_EQ (slider.valueToProportionOfLength (-5.0), inverted ? 1.0 : 0.0);
        EXPECT_EQ (slider.proportionOfLengthToValue (1.5), inverted ? 10.0 : 20.0);
        EXPECT_EQ (slider.proportionOfLengthToValue (-0.5), inverted ? 20.0 : 10.0);
    }
}

TEST (Knob, ExtentsAreClampedAndMirroredWhenInverted)
{
    for (auto inverted : { false, true })
    {
        Knob_M knob ("Gain", 3);
        if (inverted)
            knob.setInverted();

        const auto sign = inverted ? -1.0 : 1.0;

        // Of the two pairs only the modulator extents are limited to -1 to 1: 1.7 comes back as 1
        // and -3 as -1, while the total extents 5 and -7 keep their size. Inverting flips the
        // signs but leaves low and high in their own slots, and low may be greater than high.
        knob.setTotalExtent (5.0, -7.0);
        knob.setModulatorExtent (1.7, -3.0);
        EXPECT_EQ (knob.getModulatorExtentLow(), sign * 1.0);
        EXPECT_EQ (knob.getModulatorExtentHigh(), sign * -1.0);
        EXPECT_EQ (knob.getTotalExtentLow(), sign * 5.0);
        EXPECT_EQ (knob.getTotalExtentHigh(), sign * -7.0);

        knob.setModulatorExtent (-0.25, 0.5);
        EXPECT_EQ (knob.getModulatorExtentLow(), sign * -0.25);
        EXPECT_EQ (knob.getModulatorExtentHigh(), sign * 0.5);

        // A NaN from the model must not reach the ring geometry.
        const auto nan = std::numeric_limits<double>::quiet_NaN();
        knob.setTotalExtent (nan, 0.5);
        knob.setModulatorExtent (0.5, nan);
        // A NaN turns into 0, which also holds for the inverted knob because -0.0 compares equal
        // to 0.0.
        EXPECT_EQ (knob.getTotalExtentLow(), 0.0);
        EXPECT_EQ (knob.getModulatorExtentHigh(), 0.0);
    }
}

TEST (Knob, RingsTurnWithTheTravel)
{
    // At mid-travel the value points straight up; a modulator range of a quarter of the
    // travel upwards shows clockwise on a plain knob and anticlockwise on a mirrored one.
    for (auto inverted : { false, true })
    {
        SCOPED_TRACE (inverted ? "inverted" : "plain");
        SkinParams skin;
        Knob_M knob ("Pitch");
        knob.setLookAndFeel (&skin);

        if (inverted)
            knob.setInverted();

        knob.setValue (0.5);
        // Leaves the total ring empty, so a colour found at the probe radius can only come from
        // the modulator ring.
        knob.setTotalExtent (0.0, 0.0);
        knob.setModulatorExtent (0.0, 0.25);

        const PaintedKnob painted (knob);
        const auto ringColour = SkinPalette[9].brighter (0.2f);
        // The ring runs from 0.5 to 0.75 of the travel, or to 0.25 when inverted; its middle is
        // 0.125 to one side, at 0.625 or 0.375. The opposite side must stay fully transparent.
        const auto ringSide = inverted ? -0.125 : 0.125;

        EXPECT_EQ (painted.modulationRing (0.5 + ringSide), ringColour);
        EXPECT_EQ (painted.modulationRing (0.5 - ringSide).getAlpha(), 0);
    }
}

TEST (Knob, TheValueArcOfTheBaseSkin)
{
    SkinParams skin;
    const auto track = skin.findColour (juce::Slider::trackColourId).darker (0.2f);
    const auto fill = skin.findColour (juce::Slider::rotarySliderFillColourId).darker (0.2f);

    // A bipolar arc grows from mid-travel towards the value, a plain one from the start.
    struct Probe { double travel; bool onArc; };
    struct Case { const char* name; bool bipolar; double value; std::vector<Probe> probes; };

    // Probes keep at least 0.05 of the travel away from the arc's ends, where smoothed edges mix
    // fill and track. At value 0.25 the bipolar arc covers 0.25 to 0.5, so 0.3 and 0.45 hit it
    // while 0.1 and 0.6 show the track; at 0.5 it has no length.
    const Case cases[] = {
        { "bipolar at mid-travel", true, 0.5,  { { 0.05, false }, { 0.3, false }, { 0.45, false }, { 0.55, false }, { 0.95, false } } },
        { "bipolar at a quarter",  true, 0.25, { { 0.1, false }, { 0.3, true }, { 0.45, true }, { 0.6, false }, { 0.9, false } } },
        { "bipolar at the end",    true, 1.0,  { { 0.1, false }, { 0.4, false }, { 0.6, true }, { 0.95, true } } },
        { "plain at a quarter",    false, 0.25, { { 0.05, true }, { 0.2, true }, { 0.4, false }, { 0.7, false } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Knob_M knob ("Pan");
        knob.setLookAndFeel (&skin);

        if (c.bipolar)
            knob.setBipolar();

        knob.setValue (c.value);
        const PaintedKnob painted (knob);

        for (const auto& probe : c.probes)
            EXPECT_EQ (painted.valueRing (probe.travel), probe.onArc ? fill : track) << "at " << probe.travel;
    }

    // Disabled, the arc is half-transparent grey whatever the knob's colour.
    Knob_M knob ("Pan");
    knob.setLookAndFeel (&skin);
    knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::red);
    knob.setValue (0.75);
    knob.setEnabled (false);
    const PaintedKnob disabled (knob);

    // With value 0.75 the plain arc covers 0.5, where grey at about half alpha is laid over the
    // track; blending rounds, hence closeTo. At 0.9, beyond the value, the bare track matches
    // exactly.
    EXPECT_TRUE (closeTo (disabled.valueRing (0.5), track.overlaidWith (juce::Colour (0x80808080))))
        << disabled.valueRing (0.5).toDisplayString (true);
    EXPECT_EQ (disabled.valueRing (0.9), track);
}

TEST (Knob, ModulationRingsOfATenthOfARadianOrLessAreNotDrawn)
{
    SkinParams skin;
    const auto modulatorColour = SkinPalette[9].brighter (0.2f);
    const auto totalColour = SkinPalette[9].darker (0.8f);

    for (auto total : { false, true })
    {
        for (auto radians : { 0.09, 0.13 })
        {
            SCOPED_TRACE (juce::String (total ? "total" : "modulator") + " ring of " + juce::String (radians) + " rad");
            Knob_M knob ("Pitch");
            knob.setLookAndFeel (&skin);
            knob.setValue (0.5);

            // Extents are fractions of the travel, so the angle is divided by the full sweep: with
            // a sweep of 5 rad, 0.13 rad would be 0.026.
            const auto travel = radians / (knob.getSlider().getRotaryParameters().endAngleRadians
                                           - knob.getSlider().getRotaryParameters().startAngleRadians);
            // Gives just one ring a length. Both are probed at the same radius, so they could
            // otherwise cover each other there.
            knob.setModulatorExtent (0.0, total ? 0.0 : travel);
            knob.setTotalExtent (0.0, total ? travel : 0.0);

            const PaintedKnob painted (knob);
            const auto middle = painted.modulationRing (0.5 + 0.5 * travel);

            if (radians > 0.1)
                EXPECT_EQ (middle, total ? totalColour : modulatorColour);
            else
                EXPECT_EQ (middle.getAlpha(), 0);
        }
    }
}

TEST (Knob, AcceptsModulationSourcesButNotThePositionLockHandle)
{
    ChangeCounter listener;
    Knob_M knob ("Gain", 7);
    knob.addListeners (nullptr, nullptr, &listener);

    for (int source : { ModSourceId::lfo1, ModSourceId::seq2, ModSourceId::macro1, ModSourceId::modWheel,
                        ModSourceId::lastController, ModSourceId::voiceEnvelope, ModSourceId::seq4 })
        EXPECT_TRUE (knob.isInterestedInDragSource (dragOf (source))) << source;

    EXPECT_FALSE (knob.isInterestedInDragSource (dragOf (ModSourceId::positionLockHandle)));
    // The description has to be a number: text is refused even when it holds a digit, and so is an
    // empty var.
    EXPECT_FALSE (knob.isInterestedInDragSource (dragOf ("0")));
    EXPECT_FALSE (knob.isInterestedInDragSource (dragOf ({})));
}

TEST (Knob, DropsAreCoalescedAndTheLastSourceWins)
{
    ChangeCounter listener;
    Knob_M knob ("Gain", 7);
    knob.addListeners (nullptr, nullptr, &listener);
    EXPECT_EQ (knob.getParameterIndex(), 7);

    knob.itemDragEnter (dragOf (ModSourceId::lfo2));
    EXPECT_TRUE (knob.isDragHovering());
    // No itemDragExit is called in this sequence, so the drop itself has to end the hover state.
    knob.itemDropped (dragOf (ModSourceId::lfo2));
    knob.itemDragEnter (dragOf (ModSourceId::env1));
    knob.itemDropped (dragOf (ModSourceId::env1));
    EXPECT_FALSE (knob.isDragHovering());
    EXPECT_EQ (listener.calls, 0) << "the change message is asynchronous";

    // Change messages sent before delivery merge into one, so two drops give one callback, and by
    // then the knob holds the source of the later drop.
    knob.dispatchPendingMessages();
    EXPECT_EQ (listener.calls, 1);
    EXPECT_EQ (knob.getDroppedSource(), ModSourceId::env1);
}

TEST (Knob, AcceptsDropsExactlyWhileItHasAChangeListener)
{
    // However the listener came, the knob knows it; without one a drop would go nowhere.
    struct Case
    {
        const char* way;
        std::function<void (Knob_M&, ChangeCounter&)> attach;
        bool accepts;
    };

    const Case cases[] = {
        { "nothing",                           [] (Knob_M&, ChangeCounter&) {},                                         false },
        { "addListeners without a listener",   [] (Knob_M& k, ChangeCounter&) { k.addListeners (nullptr, nullptr, nullptr); }, false },
        { "addListeners",                      [] (Knob_M& k, ChangeCounter& l) { k.addListeners (nullptr, nullptr, &l); },    true },
        { "addChangeListener",                 [] (Knob_M& k, ChangeCounter& l) { k.addChangeListener (&l); },                 true },
        { "added twice, removed once",         [] (Knob_M& k, ChangeCounter& l) { k.addChangeListener (&l);
                                                                                  k.addListeners (nullptr, nullptr, &l);
                                                                                  // A broadcaster holds a listener once however often
                                                                                  // it is added, so a single removal leaves none.
                                                                                  k.removeChangeListener (&l); },               false },
        { "all removed",                       [] (Knob_M& k, ChangeCounter& l) { k.addChangeListener (&l);
                                                                                  k.removeAllChangeListeners(); },              false },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.way);
        ChangeCounter listener;
        Knob_M knob ("Gain", 7);
        c.attach (knob, listener);

        EXPECT_EQ (knob.isInterestedInDragSource (dragOf (ModSourceId::lfo1)), c.accepts);

        // Drops without regard to the answer above, so the callback count is checked even for a
        // knob that refused the drag.
        knob.itemDropped (dragOf (ModSourceId::lfo1));
        knob.dispatchPendingMessages();
        EXPECT_EQ (listener.calls, c.accepts ? 1 : 0);
    }

    EXPECT_EQ (Knob_M ("Unbound").getParameterIndex(), Knob_M::noParameter);
}

TEST (Knob, GivesTheBoundsOfItsNameLabel)
{
    SkinParams skin;
    Knob_M knob ("Rate");
    knob.setLookAndFeel (&skin);
    knob.setBounds (0, 0, 120, 140);

    auto* nameLabel = dynamic_cast<juce::Label*> (knob.getChildComponent (1));
    ASSERT_NE (nameLabel, nullptr);
    EXPECT_EQ (knob.getNameLabelBounds(), nameLabel->getBounds());
    EXPECT_EQ (knob.getNameLabelBounds().getY(), knob.getSlider().getBottom());
    EXPECT_GT (knob.getNameLabelBounds().getHeight(), 0);

    knob.setLookAndFeel (nullptr);
}

TEST (Knob, LayoutFollowsItsHeight)
{
    SkinParams skin;
    Knob_M knob ("Gain");
    knob.setLookAndFeel (&skin);
    knob.setValueText ("0.50");
    knob.setBounds (0, 0, 200, 175);

    auto* nameLabel = dynamic_cast<juce::Label*> (knob.getChildComponent (1));
    auto* valueLabel = dynamic_cast<juce::Label*> (knob.getChildComponent (2));
    ASSERT_NE (nameLabel, nullptr);
    ASSERT_NE (valueLabel, nullptr);

    // Value text 17 high (22 tanh 1), name text 20, a gap of 8.
    EXPECT_EQ (valueLabel->getFont().getHeight(), 17.0f);
    EXPECT_EQ (nameLabel->getFont().getHeight(), 20.0f);
    // The height is the limit: 175 - 20 - 8 - 17 leaves a slider 130 wide although the knob is 200
    // wide.
    EXPECT_EQ (knob.getSlider().getWidth(), 175 - 20 - 8 - 17);
    EXPECT_EQ (valueLabel->getY(), knob.getSlider().getY() - 8 - 17);
    EXPECT_EQ (nameLabel->getY(), knob.getSlider().getBottom());

    // Hiding lays the knob out again without a new setBounds. The gap of 8 stays, so the slider
    // grows to 167.
    knob.hideValueLabel();
    knob.hideNameLabel();
    EXPECT_EQ (knob.getSlider().getWidth(), 175 - 8) << "hidden labels give their room to the knob";
}
