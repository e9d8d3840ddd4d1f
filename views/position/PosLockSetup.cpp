/*
 * Builds the position lock panel and runs its two-click "delete all". A click on the delete button
 * reaches deleteClicked before the listeners, so a listener can ask wasDeleteConfirmed whether to
 * act. The armed flag, the button's toggle state, its text and the timer change together; the
 * timer, a change of slot or a call to disarm returns them to rest. The panel itself deletes no
 * locks.
 */
#include "position/PosLockSetup.h"
#include "position/PanelTitle.h"

#include "modulation/ModSourceId.h"

namespace
{
    /** An open hand, drawn here: the framework's own dragging hand is decoded from a GIF in a
        way the undefined-behaviour checker rejects.
    */
    juce::MouseCursor makeDraggingHandCursor()
    {
        // Starts out fully transparent, so that just the hand shows in the cursor.
        juce::Image image (juce::Image::ARGB, 16, 16, true);
        juce::Graphics g (image);

        juce::Path hand;
        hand.addRoundedRectangle (3.5f, 7.0f, 9.5f, 7.5f, 3.0f);

        // The two outer fingers start 1.5 lower than the middle ones, at y = 4.0 instead of 2.5.
        // They are 7 long and the palm starts at y = 7, so all four overlap it.
        for (int finger = 0; finger < 4; ++finger)
            hand.addRoundedRectangle (3.5f + 2.4f * (float) finger, 2.5f + (finger == 0 || finger == 3 ? 1.5f : 0.0f),
                                      2.2f, 7.0f, 1.1f);

        g.setColour (juce::Colours::white);
        g.fillPath (hand);
        g.setColour (juce::Colours::black);
        g.strokePath (hand, juce::PathStrokeType (1.0f));

        // The hotspot is the middle of the 16 x 16 image.
        return { image, 8, 8 };
    }

    std::unique_ptr<juce::Drawable> crossIcon (juce::Colour colour)
    {
        juce::Path cross;

        // Two upright bars around the origin, turned by a quarter of pi (45 degrees) each way,
        // form the cross.
        for (auto angle : { 0.25f, -0.25f })
        {
            juce::Path bar;
            bar.addRectangle (-1.0f, -6.0f, 2.0f, 12.0f);
            bar.applyTransform (juce::AffineTransform::rotation (angle * juce::MathConstants<float>::pi));
            cross.addPath (bar);
        }

        auto icon = std::make_unique<juce::DrawablePath>();
        icon->setPath (cross);
        icon->setFill (colour);
        return icon;
    }
}

PosLockSetup::PosLockSetup()
    : dragHandle ("drag", ModSourceId::positionLockHandle, "Drag to a yellow knob to create a modulation.")
{
    dragHandle.setButtonText ("drag");
    dragHandle.setDraggable (true);
    dragHandle.setMouseCursor (makeDraggingHandCursor());
    dragHandle.setClickingTogglesState (false);   // a handle to drag, not a switch
    dragHandle.setLookAndFeel (&handleSkin);

    const auto off = crossIcon (juce::Colours::red.brighter (0.2f));
    const auto on = crossIcon (juce::Colours::lightgreen);
    deleteButton.setImages (off.get(), off.get(), off.get(), off.get(), on.get(), on.get(), on.get());
    deleteButton.setImageAlphas (1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.6f);
    deleteButton.setButtonText ("delete all");
    // The toggle state stands for "armed": each click flips it, in step with the flag that
    // deleteClicked flips. Without this the button would not take its "on" look while waiting.
    deleteButton.setClickingTogglesState (true);
    deleteButton.showButtonBackground();
    deleteButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff393939));
    deleteButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff404040));
    // Takes the text colour from the handle's skin so that the two neighbouring buttons match.
    deleteButton.setColour (juce::DrawableButton::textColourId, handleSkin.findColour (juce::TextButton::textColourOffId));
    deleteButton.setImageWidthProportion (0.22f);
    deleteButton.setTextHeightProportion (0.47f);

    lockSwitch.setName ("positionLockToggle");
    lockSwitch.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff181818));

    title.setJustificationType (juce::Justification::centredTop);

    const char* help[] = { "Drag to waveform to", "make new position lock,", "or Alt/Ctrl-Click waveform." };

    for (int i = 0; i < 3; ++i)
    {
        auto* line = helpLines.add (std::make_unique<juce::Label> (juce::String (i), help[i]));
        line->setJustificationType (juce::Justification::centredTop);
        line->setColour (juce::Label::textColourId, juce::Colour (0xff666666));
        addAndMakeVisible (line);
    }

    addAndMakeVisible (title);
    addAndMakeVisible (lockSwitch);
    addAndMakeVisible (dragHandle);
    addAndMakeVisible (deleteButton);
}

PosLockSetup::~PosLockSetup()
{
    // The timer callback touches the delete button, so the timer must be stopped before the
    // members are destroyed.
    stopTimer();
    dragHandle.setLookAndFeel (nullptr);
}

void PosLockSetup::addListeners (juce::Button::Listener* listener)
{
    lockSwitch.addListener (listener);
    deleteButton.addListener (listener);
}

void PosLockSetup::refreshFromSlot (int slot, bool locksEnabled)
{
    lockSwitch.setToggleState (locksEnabled, juce::dontSendNotification);

    // A confirming click must not delete the locks of a slot other than the one it armed on.
    if (slot != shownSlot)
        disarm();

    shownSlot = slot;
}

// Takes the old armed flag as the answer, then flips it. The first click gives confirmed = false,
// armed = true and starts the three seconds; a second click in time gives confirmed = true, armed
// = false. Swapping the two assignments would confirm on the first click. The confirmed flag stays
// set until the next click or disarm, so listeners should read it while handling the click.
void PosLockSetup::deleteClicked()
{
    // The click has already toggled the button: on arms, off confirms.
    deleteConfirmed = armed;
    armed = ! armed;

    if (armed)
        startTimer (armedMs);
    else
        stopTimer();

    deleteButton.setButtonText (armed ? "confirm?" : "delete all");
}

void PosLockSetup::disarm()
{
    stopTimer();
    armed = false;
    deleteConfirmed = false;
    deleteButton.setButtonText ("delete all");
    // Without notification, so that falling back to rest does not look like a click to the
    // listeners.
    deleteButton.setToggleState (false, juce::dontSendNotification);
}

void PosLockSetup::timerCallback()
{
    disarm();
    // Brings the button's drawn state back in line with where the mouse is now.
    deleteButton.setState (deleteButton.isMouseOver() ? juce::Button::buttonOver : juce::Button::buttonNormal);
}

void PosLockSetup::paint (juce::Graphics& g)
{
    drawTitleRule (g, title, getWidth());
}

void PosLockSetup::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    auto R = [] (double x) { return juce::roundToInt (x); };

    const auto a = R (h * 0.094);
    title.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) a)));
    title.setBounds (4, 0, w - 17, a + 2);

    const auto d = R (w * 0.6);
    lockSwitch.setBounds (R ((w - d) * 0.5), title.getBottom() + R (h * 0.1), d, a);

    dragHandle.setBounds (10, lockSwitch.getBottom() + R (h * 0.08), R (w * 0.32), R (h * 0.13));
    // The width makes the button end 10 pixels before the right edge, matching the handle's left
    // margin: at a width of 300 the handle spans 10 to 106 and the button 118 to 290.
    deleteButton.setBounds ((int) (dragHandle.getRight() + 12.8), dragHandle.getY(),
                            w - dragHandle.getWidth() - 32, R (h * 0.13) - 2);

    const auto lineHeight = R (h * 0.1005);
    // At a height of 200 the handle ends at 102, so the three help lines start at 122, 142 and
    // 162.
    const auto top = dragHandle.getBottom() + R (h * 0.1);
    const juce::Font helpFont ((float) juce::jmax (1, R (h * 0.065)));

    for (int i = 0; i < helpLines.size(); ++i)
    {
        helpLines[i]->setFont (helpFont);
        helpLines[i]->setBounds (0, top + i * lineHeight, w, lineHeight);
    }
}
