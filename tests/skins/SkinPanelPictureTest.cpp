/*
 * Builds one panel with the library's widgets in their various skins, paints it and saves the
 * picture, checking on the way that the geometry is finite. The panel's constructor creates and
 * fills the widgets, hands out the skins and finally sets the size, which runs the layout. The
 * skins are members that the widgets merely point to, so they have to outlive them. paintComponent
 * then draws the finished panel, and the image goes to a file beside the test program.
 */
#include "BasicButtonLAF.h"
#include "ColourButtonLAF.h"
#include "ComboSkins.h"
#include "EnvSliderLAF.h"
#include "FltSliderSkin.h"
#include "IconArchive.h"
#include "Knob_M.h"
#include "MidiNoteNumberBox.h"
#include "PictureFiles.h"
#include "SVGButton.h"
#include "SeqLAF.h"
#include "SkinModGeneral.h"
#include "SkinModHandle.h"
#include "SkinModMatrix.h"
#include "SkinPalette.h"
#include "SkinParams.h"
#include "SkinTestSupport.h"
#include "SoundSelectLAF.h"
#include "TabsLaf.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
    /** A panel with one of each widget in each skin, for a person to look at. */
    class SkinShowcase : public juce::Component
    {
    public:
        SkinShowcase()
        {
            // Children without a look-and-feel of their own find it through their parent, so this
            // one call skins the knobs, number boxes, icon buttons and plainButton.
            setLookAndFeel (&base);

            for (auto* name : { "Main", "Modulators", "Mod Matrix", "Key Map" })
                addWithSkin (tabs.add (std::make_unique<juce::TextButton> (name)), tabsSkin);
            tabs[0]->setToggleState (true, juce::dontSendNotification);

            for (auto* k : { &position, &pan, &inverted, &lfoRate })
                addAndMakeVisible (k);

            position.setValue (0.4);
            position.setValueText ("40.0 %");
            position.setTotalExtent (-0.3, 0.45);
            position.setModulatorExtent (-0.15, 0.25);
            pan.setBipolar();
            pan.setValue (0.3);
            pan.setValueText ("L 40");
            inverted.setInverted();
            inverted.setValue (0.7);
            inverted.setValueText ("0.70");
            inverted.setTotalExtent (0.0, 0.3);
            inverted.setModulatorExtent (0.0, 0.2);
            lfoRate.setHighlightColour (SkinPalette[1]);
            lfoRate.setValue (0.8);
            lfoRate.setValueText ("4 Hz");

            steps.setSuffix ("%");
            steps.setValueAndUpdate (62.5, juce::dontSendNotification);
            addAndMakeVisible (steps);
            addAndMakeVisible (centreNote);

            for (auto* name : IconNames::all)
            {
                auto* button = icons.add (std::make_unique<SVGButton> (name, SVGButton::imageFitted));
                setIcon (*button, name);
                button->setToggleState (true, juce::dontSendNotification);
                addAndMakeVisible (button);
            }

            // The list compiles because its tuples all have the same type: deduction decays the
            // string literals to const char*, although "Grains" and "Keys" are arrays of different
            // lengths. A further entry must keep to these types too.
            for (auto [text, placement, icon] : { std::tuple { "Grains", SVGButton::imageAboveText, IconNames::grains },
                                                  std::tuple { "Keys", SVGButton::imageLeftOfText, IconNames::keys },
                                                  std::tuple { "Mouse", SVGButton::imageRightOfText, IconNames::mouse } })
            {
                auto* button = labelledIcons.add (std::make_unique<SVGButton> (text, placement));
                setIcon (*button, icon);
                button->setToggleState (true, juce::dontSendNotification);
                button->showButtonBackground();
                addAndMakeVisible (button);
            }

            // The element type is spelled out because these are addresses of different skin
            // classes, from which a braced list in the loop could not deduce a common pointer
            // type.
            juce::LookAndFeel* comboSkins[] = { &base, &comboSkin, &trigSkin, &tinyCombo };
            for (auto* skin : comboSkins)
            {
                auto* combo = combos.add (std::make_unique<juce::ComboBox>());
                combo->addItemList ({ "Forward", "Reverse", "Ping-pong" }, 1);
                combo->setSelectedId (1, juce::dontSendNotification);
                addWithSkin (combo, *skin);
            }

            juce::LookAndFeel* toggleSkins[] = { &base, &modGeneral, &modMatrix };
            for (auto* skin : toggleSkins)
            {
                auto* toggle = toggles.add (std::make_unique<juce::ToggleButton> ("Loop"));
                toggle->setToggleState (true, juce::dontSendNotification);
                addWithSkin (toggle, *skin);
            }

            addSlider (linear, juce::Slider::LinearHorizontal, 0.6, base);
            addSlider (filter, juce::Slider::LinearHorizontal, 0.3, filterSkin);
            addSlider (intensity, juce::Slider::LinearHorizontal, 0.75, modMatrix);
            intensity.setInverted (true);
            // This slider holds two values, so it bypasses addSlider, which sets a single one
            // through setValue. The style comes before the values because setMinAndMaxValues is
            // meant for the two- and three-value styles.
            addWithSkin (&range, modMatrix);
            range.setSliderStyle (juce::Slider::TwoValueHorizontal);
            range.setRange (0.0, 1.0);
            range.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
            range.setMinAndMaxValues (0.2, 0.7, juce::dontSendNotification);

            scrollBar.setRangeLimits (0.0, 100.0);
            // Start and size, not start and end: the thumb covers 30 to 55 of the 0 to 100 set
            // above. The limits come first because a scroll bar clips its current range to them.
            scrollBar.setCurrentRange (30.0, 25.0);
            addWithSkin (&scrollBar, modMatrix);

            for (auto value : { 0.9, 0.4, 0.65, 0.2 })
            {
                auto* slider = envelope.add (std::make_unique<juce::Slider>());
                addSlider (*slider, juce::Slider::LinearVertical, value, envelopeSkin);
            }

            for (int step = 0; step < 8; ++step)
            {
                auto* slider = sequence.add (std::make_unique<juce::Slider> (juce::String (step)));
                // A colour set on the component itself is found before the one in its skin, so
                // this overrides whatever seqSkin has for the track.
                slider->setColour (juce::Slider::trackColourId, SkinPalette[9]);

                // The sixth step shows a span from 0.25 to 0.8, which puts the two-value style
                // among bars that climb from 0.15 at step 0 to 0.85 at step 7.
                if (step == 5)
                {
                    addWithSkin (slider, seqSkin);
                    slider->setSliderStyle (juce::Slider::TwoValueVertical);
                    slider->setRange (0.0, 1.0);
                    slider->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
                    slider->setMinAndMaxValues (0.25, 0.8, juce::dontSendNotification);
                }
                else
                {
                    addSlider (*slider, juce::Slider::LinearVertical, 0.15 + 0.1 * step, seqSkin);
                }
            }

            slotButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffdddddd));
            addWithSkin (&slotButton, soundSelect);
            addSlider (slotLevel, juce::Slider::LinearHorizontal, 0.7, soundSelect);

            addWithSkin (&saveButton, basicButton);
            colourButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff77c0eb));
            addWithSkin (&colourButton, colourButtonSkin);

            for (auto* name : { "LFO 1", "LFO 2", "Env 1" })
                addWithSkin (handles.add (std::make_unique<juce::TextButton> (name)), modHandle);
            // These flags tell each button which of its sides touch a neighbour; the middle one
            // touches on both. They describe the order in the array, so a handle added or moved
            // needs new flags.
            handles[0]->setConnectedEdges (juce::Button::ConnectedOnRight);
            handles[1]->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
            handles[2]->setConnectedEdges (juce::Button::ConnectedOnLeft);
            handles[1]->setToggleState (true, juce::dontSendNotification);
            addWithSkin (&target, targetButton);

            for (auto* name : { "Sync", "Free" })
                addWithSkin (modButtons.add (std::make_unique<juce::TextButton> (name)), modGeneral);
            modButtons[0]->setToggleState (true, juce::dontSendNotification);

            addAndMakeVisible (plainButton);
            // This has to stay last. It calls resized() at once, which places whatever the arrays
            // hold at that moment; a widget added afterwards would keep empty bounds and not show.
            // The test paints at this same size, so no second layout follows.
            setSize (720, 620);
        }

        ~SkinShowcase() override
        {
            // The members, base among them, are destroyed before the Component part of this
            // object. Letting go of the skin here keeps the panel from pointing at a destroyed
            // look-and-feel, which JUCE asserts against.
            setLookAndFeel (nullptr);
        }

        // Children are painted after this, so the two filled areas lie behind them: the strip from
        // y 140 to 250 behind both rows of icon buttons, the box from (10, 470) to (350, 610)
        // behind the step sliders. Move them together with the coordinates in resized().
        void paint (juce::Graphics& g) override
        {
            g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
            g.setColour (SkinPalette[5]);
            g.fillRect (0, 140, getWidth(), 110);
            g.setColour (SkinPalette[8]);
            g.fillRect (10, 470, 340, 140);
        }

        // The positions are fixed numbers and the panel's own size is not read, so another size
        // would crop the picture or add empty space but move nothing.
        void resized() override
        {
            for (int i = 0; i < tabs.size(); ++i)
                tabs[i]->setBounds (10 + i * 100, 10, 98, 28);

            // Knobs of 90 with a gap of 5 start at 10, 105, 200 and 295, so the last one ends at
            // 385, short of the boxes at 400.
            int x = 10;
            for (auto* k : { &position, &pan, &inverted, &lfoRate })
            {
                k->setBounds (x, 45, 90, 90);
                x += 95;
            }

            steps.setBounds (400, 60, 70, 22);
            centreNote.setBounds (400, 95, 70, 22);
            plainButton.setBounds (490, 60, 90, 24);
            target.setBounds (490, 95, 90, 24);
            saveButton.setBounds (600, 60, 90, 24);
            colourButton.setBounds (600, 95, 110, 24);

            for (int i = 0; i < icons.size(); ++i)
                icons[i]->setBounds (10 + i * 50, 150, 44, 44);

            for (int i = 0; i < labelledIcons.size(); ++i)
                labelledIcons[i]->setBounds (10 + i * 150, 200, 140, 44);

            for (int i = 0; i < combos.size(); ++i)
                combos[i]->setBounds (10 + i * 130, 260, 120, 24);

            for (int i = 0; i < toggles.size(); ++i)
                toggles[i]->setBounds (540 + (i % 2) * 90, 260 + (i / 2) * 26, 85, 24);

            linear.setBounds (10, 300, 160, 20);
            filter.setBounds (180, 300, 160, 20);
            intensity.setBounds (350, 300, 160, 20);
            range.setBounds (520, 300, 160, 20);
            scrollBar.setBounds (690, 300, 16, 150);

            // Width and pitch are both 70 so that the handles touch, as their connected edges say.
            // The buttons in the next loop leave a gap of 4 instead.
            for (int i = 0; i < handles.size(); ++i)
                handles[i]->setBounds (10 + i * 70, 340, 70, 24);

            for (int i = 0; i < modButtons.size(); ++i)
                modButtons[i]->setBounds (240 + i * 70, 340, 66, 24);

            slotButton.setBounds (400, 340, 120, 20);
            slotLevel.setBounds (530, 340, 140, 20);

            for (int i = 0; i < envelope.size(); ++i)
                envelope[i]->setBounds (10 + i * 40, 380, 34, 80);

            for (int i = 0; i < sequence.size(); ++i)
                sequence[i]->setBounds (20 + i * 40, 480, 36, 120);
        }

    private:
        // Members are destroyed in reverse order, so with the skins declared first the widgets
        // below go while their skins still exist. Keep new skins above the widgets, because
        // setLookAndFeel takes no ownership.
        SkinParams base;
        TabsLaf tabsSkin;
        ComboSkin comboSkin;
        TrigSkin trigSkin;
        TinyComboLaf tinyCombo;
        FltSliderSkin filterSkin;
        SkinModGeneral modGeneral;
        SkinModHandle modHandle;
        ButtonLAF targetButton;
        SkinModMatrix modMatrix;
        BasicButtonLAF basicButton;
        ColourButtonLAF colourButtonSkin;
        EnvSliderLAF envelopeSkin;
        SeqLAF seqSkin;
        SoundSelectLAF soundSelect;

        juce::OwnedArray<juce::TextButton> tabs;
        Knob_M position { "Position", 0 }, pan { "Pan", 1 }, inverted { "Inverted", 2 }, lfoRate { "Rate", 3 };
        NumberBox steps { "Steps" };
        MidiNoteNumberBox centreNote { "Centre" };
        juce::OwnedArray<SVGButton> icons, labelledIcons;
        juce::OwnedArray<juce::ComboBox> combos;
        juce::OwnedArray<juce::ToggleButton> toggles;
        juce::Slider linear, filter;
        InvertableSlider intensity { "Intensity" };
        InvertableSlider range { "Range" };
        juce::ScrollBar scrollBar { true };
        juce::OwnedArray<juce::Slider> envelope, sequence;
        juce::TextButton slotButton { "Slot 1 Pad" };
        juce::Slider slotLevel;
        juce::TextButton saveButton { "Save" }, colourButton { "Low band" }, target { "Target" };
        juce::OwnedArray<juce::TextButton> handles, modButtons;
        juce::TextButton plainButton { "Button" };

        void addWithSkin (juce::Component* component, juce::LookAndFeel& skin)
        {
            component->setLookAndFeel (&skin);
            addAndMakeVisible (component);
        }

        // For the styles with one value. The range is set before the value, because a slider
        // forces its value into the range it has at that moment.
        void addSlider (juce::Slider& slider, juce::Slider::SliderStyle style, double value, juce::LookAndFeel& skin)
        {
            slider.setSliderStyle (style);
            slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
            slider.setRange (0.0, 1.0);
            slider.setValue (value, juce::dontSendNotification);
            addWithSkin (&slider, skin);
        }

        static void setIcon (SVGButton& button, const char* name)
        {
            const auto icon = loadSvgIcon (name);
            // The other six images are null, so one picture is all that a button gets here.
            button.setImages (icon.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        }
    };
}

TEST (SkinPanelPicture, WritesAPanelWithEveryWidget)
{
    SkinShowcase panel;
    const auto painted = paintComponent (panel, panel.getWidth(), panel.getHeight());
    // This is an expectation and not an assertion, so the picture is still written when bad
    // geometry was counted, and can help to find the widget at fault.
    EXPECT_TRUE (painted.geometryFinite);

    // The path is derived from the executable and so does not depend on the directory the tests
    // are started in.
    EXPECT_TRUE (picture_files::write (painted.image, juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                                          .getSiblingFile ("skins-panel.png")));
    EXPECT_EQ (painted.image.getWidth(), 720);
    EXPECT_EQ (painted.image.getHeight(), 620);
}
