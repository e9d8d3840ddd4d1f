/*
 * Shows and edits one modulation route as a row: source name, via combo, intensity slider, zoom
 * box and buttons. The constructor builds the controls and hands over to showRoute, which writes a
 * route into them without notification and can be called again when the route changes. In the
 * other direction the row listens to its own via combo and zoom box, to switch the slider between
 * one and two thumbs and to adapt its range; outside listeners come in through addListeners. The
 * lock button exists only in a lockable row, so code that touches it tests for null first.
 */
#include "matrix/MatrixModItem.h"

#include "modulation/ModSourceId.h"

#include "IconArchive.h"
#include "SkinPalette.h"

#include <cmath>

namespace
{
    struct ViaItem
    {
        const char* text;
        int id;
    };

    // LFO 1, the random sources, the sequencers and the controllers cannot scale a route.
    const ViaItem viaItems[] = { { "via...", ModSourceId::none }, { "LFO2", ModSourceId::lfo2 },
                                 { "V Env", ModSourceId::voiceEnvelope }, { "Env1", ModSourceId::env1 },
                                 { "Env2", ModSourceId::env2 }, { "Velo", ModSourceId::velocity },
                                 { "Keyb", ModSourceId::key }, { "Pitch W", ModSourceId::pitchWheel },
                                 { "Mod W", ModSourceId::modWheel }, { "Macr 1", 9 }, { "Macr 2", 10 },
                                 { "Macr 3", 11 }, { "Macr 4", ModSourceId::macro4 } };

    constexpr int rateTarget = 2;

    std::unique_ptr<juce::Drawable> filledPath (const juce::Path& path, juce::Colour colour)
    {
        auto drawable = std::make_unique<juce::DrawablePath>();
        drawable->setPath (path);
        drawable->setFill (colour);
        return drawable;
    }

    // Two 2 x 10 bars, turned by 45 and 315 degrees about their own centre (1, 5), so they cross
    // there.
    juce::Path crossPath()
    {
        juce::Path cross;

        for (auto angle : { 45.0f, 315.0f })
        {
            juce::Path bar;
            bar.addRectangle (0.0f, 0.0f, 2.0f, 10.0f);
            bar.applyTransform (juce::AffineTransform::rotation (juce::degreesToRadians (angle), 1.0f, 5.0f));
            cross.addPath (bar);
        }

        return cross;
    }

    /** A switch drawn as a slot with its knob at the top (off) or at the bottom (on). */
    void createMatrixIcon (juce::DrawableButton& button, juce::Colour body, juce::Colour knob, bool outline)
    {
        // The slot is 10 x 17 and the knob 8 across, which leaves a margin of 1: off puts the knob
        // at y 1 to 9, on at y 8 to 16.
        auto makeImage = [&] (juce::Rectangle<float> knobArea, juce::Colour knobColour)
        {
            auto image = std::make_unique<juce::DrawableComposite>();

            juce::Path slot;
            slot.addRoundedRectangle (0.0f, 0.0f, 10.0f, 17.0f, 5.0f);
            auto bodyImage = std::make_unique<juce::DrawablePath>();
            bodyImage->setPath (slot);

            if (outline)
            {
                bodyImage->setFill (juce::Colours::transparentBlack);
                bodyImage->setStrokeFill (body);
                bodyImage->setStrokeType (juce::PathStrokeType (1.0f));
            }
            else
            {
                bodyImage->setFill (body);
            }

            juce::Path circle;
            circle.addEllipse (knobArea);

            // release() hands each part to the composite, which deletes its children when it is
            // destroyed.
            image->addAndMakeVisible (bodyImage.release());
            image->addAndMakeVisible (filledPath (circle, knobColour).release());
            image->resetBoundingBoxToContentArea();
            return image;
        };

        const auto off = makeImage ({ 1.0f, 1.0f, 8.0f, 8.0f }, SkinPalette[9].brighter (0.1f));
        const auto on = makeImage ({ 1.0f, 8.0f, 8.0f, 8.0f }, knob);

        // The button keeps its own copies, so both images may end with this function. The fifth
        // image is the normal one while toggled on.
        button.setImages (off.get(), nullptr, nullptr, nullptr, on.get());
        button.setToggleState (false, juce::dontSendNotification);
    }

    // Puts a button into the mouse-over state and back, so it shows its current image at once.
    void showCurrentImage (juce::Button& button)
    {
        button.setState (juce::Button::buttonOver);
        button.setState (juce::Button::buttonNormal);
    }
}

//==============================================================================
// The lock icon and the bipolar signs, made once and shared by every row while any exists.
struct MatrixModItem::SharedImages
{
    SharedImages()
        : lockIcon (loadSvgIcon (IconNames::lock))
    {
        juce::Path plus;
        plus.addRectangle (0.0f, 4.0f, 10.0f, 2.0f);
        plus.addRectangle (4.0f, 0.0f, 2.0f, 10.0f);

        // This plus is centred at y 3.5 and ends at 7, which leaves room for the minus from 8.5 to
        // 10, within the same height of 10 as the plain plus.
        juce::Path plusMinus;
        plusMinus.addRectangle (1.5f, 2.75f, 7.0f, 1.5f);
        plusMinus.addRectangle (4.25f, 0.0f, 1.5f, 7.0f);
        plusMinus.addRectangle (1.5f, 8.5f, 7.0f, 1.5f);

        bipolarOff = filledPath (plus, juce::Colour (0xff606060));
        bipolarOver = filledPath (plus, juce::Colour (0xff858585));
        bipolarOn = filledPath (plusMinus, juce::Colour (0xffeeeeee));

        const auto cross = crossPath();
        deleteNormal = filledPath (cross, juce::Colour (0xff404040));
        deleteOver = filledPath (cross, juce::Colour (0xffff0000));
        deleteDown = filledPath (cross, juce::Colour (0xffffc0cb));
    }

    std::unique_ptr<juce::Drawable> lockIcon;
    std::unique_ptr<juce::Drawable> bipolarOff, bipolarOver, bipolarOn;
    std::unique_ptr<juce::Drawable> deleteNormal, deleteOver, deleteDown;
};

//==============================================================================
juce::String getModSourceName (int id)
{
    switch (id)
    {
        case ModSourceId::lfo1:             return "LFO1";
        case ModSourceId::lfo2:             return "LFO2";
        case ModSourceId::env1:             return "Env1";
        case ModSourceId::env2:             return "Env2";
        case ModSourceId::rnd1:             return "Rnd1";
        case ModSourceId::rnd2:             return "Rnd2";
        case ModSourceId::seq1:             return "Seq1";
        case ModSourceId::seq2:             return "Seq2";
        case ModSourceId::velocity:         return "Velo";
        case ModSourceId::key:              return "Kybd";
        case ModSourceId::pitchWheel:       return "PitchW";
        case ModSourceId::modWheel:         return "ModW";
        case ModSourceId::voiceEnvelope:    return "V Env";
        case ModSourceId::seq3:             return "Seq3";
        case ModSourceId::seq4:             return "Seq4";
        default:                            break;
    }

    // Macros are numbered from 1: macro1 + 2 gives "Macro 3".
    if (id >= ModSourceId::macro1 && id <= ModSourceId::macro4)
        return "Macro " + juce::String (id - ModSourceId::macro1 + 1);

    // A controller id is its number plus the offset, so controllerOffset + 74 reads "CC 74". An id
    // that fits nowhere gives an empty string.
    if (isControllerSource (id))
        return "CC " + juce::String (id - ModSourceId::controllerOffset);

    return {};
}

//==============================================================================
double MatrixModItem::limitZoom (double zoom) noexcept
{
    // The finite test comes first because NaN fails both comparisons in jlimit and would pass
    // through unchanged. Infinity also gives minZoom, not maxZoom.
    return std::isfinite (zoom) ? juce::jlimit (minZoom, maxZoom, zoom) : minZoom;
}

double MatrixModItem::limitIntensity (double value) noexcept
{
    // 1.7 becomes 1 and -3 becomes -1, but NaN and infinity become 0.
    return std::isfinite (value) ? juce::jlimit (-1.0, 1.0, value) : 0.0;
}

MatrixModItem::MatrixModItem (const ModRoute& route, juce::LookAndFeel& skin, bool lockable)
    : source (route.modulator),
      target (route.target)
{
    setLookAndFeel (&skin);

    sourceLabel.setText (getModSourceName (source), juce::dontSendNotification);
    sourceLabel.setColour (juce::Label::textColourId, skin.findColour (juce::Slider::thumbColourId));
    addAndMakeVisible (sourceLabel);

    setupViaCombo();

    intensity.setInverted (target == rateTarget);
    intensity.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    addAndMakeVisible (intensity);

    // Has to exist before createButtons, which gives it its image and makes it visible.
    if (lockable)
        lock = std::make_unique<SVGButton> ("lock", SVGButton::imageFitted);

    createButtons();

    zoomBox.setSuffix ("x");
    zoomBox.setRange (minZoom, maxZoom, 0.0);
    // Set before the row listens to the box and before showRoute, which divides by this value to
    // get the slider's range.
    zoomBox.setValueAndUpdate (limitZoom (route.zoom), juce::dontSendNotification);
    zoomBox.addListener (this);
    addAndMakeVisible (zoomBox);

    showRoute (route);

    for (auto* button : { (juce::Button*) &modBypass, (juce::Button*) lock.get(), (juce::Button*) &bipolar })
        if (button != nullptr)
            showCurrentImage (*button);

    // Includes nested children, so the row hears the pointer enter and leave its controls too and
    // stays highlighted over them.
    addMouseListener (this, true);
}

MatrixModItem::~MatrixModItem()
{
    removeMouseListener (this);
    // The look-and-feel belongs to the caller, so the row drops its reference before it goes.
    setLookAndFeel (nullptr);
}

void MatrixModItem::setupViaCombo()
{
    for (auto& item : viaItems)
        via.addItem (item.text, item.id);

    // A route cannot scale itself by its own source (LFO 1 never appears in the list).
    if (source != ModSourceId::lfo1)
        via.setItemEnabled (source, false);

    // The row's own listener, for the slider style; outside listeners are added later in
    // addListeners.
    via.addListener (this);
    via.setLookAndFeel (&comboLaf);
    addAndMakeVisible (via);
}

void MatrixModItem::createButtons()
{
    createMatrixIcon (modBypass, juce::Colour (0xff090909), juce::Colour (0xff515151), false);
    modBypass.setClickingTogglesState (true);
    addAndMakeVisible (modBypass);

    deleteMod.setImages (images->deleteNormal.get(), images->deleteOver.get(), images->deleteDown.get());
    addAndMakeVisible (deleteMod);

    if (lock != nullptr)
    {
        lock->setImages (images->lockIcon.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        lock->setClickingTogglesState (true);
        lock->setTextJustification (juce::Justification::centredBottom);
        addAndMakeVisible (*lock);
    }

    // The order is normal, over, down, disabled and normal while on: a plus when off, a plus and
    // minus when on. Pressed and disabled reuse the normal off image.
    bipolar.setImages (images->bipolarOff.get(), images->bipolarOver.get(), images->bipolarOff.get(),
                       images->bipolarOff.get(), images->bipolarOn.get());
    bipolar.setClickingTogglesState (true);
    addAndMakeVisible (bipolar);
}

void MatrixModItem::showRoute (const ModRoute& route)
{
    via.setSelectedId (route.via, juce::dontSendNotification);

    // Setting the box's text would close a zoom being typed: only a changed zoom is shown.
    if (const auto zoom = limitZoom (route.zoom); zoomBox.getValue() != zoom)
        zoomBox.setValueAndUpdate (zoom, juce::dontSendNotification);

    // The range first, so that neither value is cut to the old one; both ends at once, so a
    // new minimum is not held back by the old maximum.
    const auto lo = limitIntensity (route.IntensityLo);
    const auto hi = limitIntensity (route.IntensityHi);
    // The range reaches to 1 / zoom or to the larger intensity, whichever is further out: zoom 4
    // gives 0.25 for lo -0.1 and hi 0.2, but 0.6 for hi 0.6. The zoom box must already hold the
    // new zoom here.
    const auto reach = juce::jmax (1.0 / zoomBox.getValue(), std::abs (lo), std::abs (hi));
    intensity.setRange (-reach, reach, 0.0);

    // With a via the two thumbs are lo and hi; without one the single thumb is hi and lo isn't
    // shown. The style is set first because the two-value setter needs a two-value slider.
    if (route.hasVia())
    {
        intensity.setSliderStyle (juce::Slider::TwoValueHorizontal);
        intensity.setMinAndMaxValues (lo, hi, juce::dontSendNotification);
    }
    else
    {
        intensity.setSliderStyle (juce::Slider::LinearHorizontal);
        intensity.setValue (hi, juce::dontSendNotification);
    }

    // A changed toggle state shows its image by itself, and a button under the pointer keeps
    // its mouse-over look.
    modBypass.setToggleState (route.bypassed, juce::dontSendNotification);
    bipolar.setToggleState (route.bipolar, juce::dontSendNotification);

    if (lock != nullptr)
        lock->setToggleState (route.quantised, juce::dontSendNotification);
}

void MatrixModItem::addListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                                  juce::ComboBox::Listener* comboListener)
{
    // The zoom box and the via combo then have two kinds of listener: the row itself and the
    // outside one.
    intensity.addListener (sliderListener);
    zoomBox.addListener (sliderListener);

    for (auto* button : { (juce::Button*) &modBypass, (juce::Button*) &deleteMod, (juce::Button*) lock.get(),
                          (juce::Button*) &bipolar })
        if (button != nullptr)
            button->addListener (buttonListener);

    via.addListener (comboListener);
}

//==============================================================================
void MatrixModItem::updateIntensityStyle()
{
    // Follows the combo rather than the route, so a new choice shows at once. Only the style
    // changes here; showRoute sets the values.
    const auto style = via.getSelectedId() == ModSourceId::none ? juce::Slider::LinearHorizontal
                                                               : juce::Slider::TwoValueHorizontal;

    if (style != intensity.getSliderStyle())
        intensity.setSliderStyle (style);
}

void MatrixModItem::updateIntensityRange()
{
    // The outermost thumb counts: thumbs at -0.35 and 0.1 give a = 0.35, and at zoom 5 b is 0.2,
    // so the reach stays 0.35. With both thumbs inside 0.2 the zoom decides.
    const auto twoValues = intensity.isTwoValue();
    const auto a = twoValues ? juce::jmax (std::abs (intensity.getMaxValue()), std::abs (intensity.getMinValue()))
                             : std::abs (intensity.getValue());
    const auto b = 1.0 / limitZoom (zoomBox.getValue());
    const auto reach = juce::jmax (a, b);

    // Zooming in never cuts off a value already set.
    intensity.setRange (-reach, reach, 0.0);
    intensity.repaint();
}

void MatrixModItem::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &via)
        updateIntensityStyle();
}

void MatrixModItem::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &zoomBox)
        updateIntensityRange();
}

void MatrixModItem::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void MatrixModItem::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void MatrixModItem::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (hovered ? 0xff232323 : 0xff252525));
}

void MatrixModItem::resized()
{
    // At 300 x 40 the margins are 3 and 1 and half is 20; the slider starts at (3, 1) and is 277 x
    // 19, and the source label below it starts at y 19.
    const auto w = getWidth();
    const auto h = getHeight();
    const auto mx = juce::roundToInt (w * 0.01);
    const auto my = juce::roundToInt (h * 0.02);
    const auto half = juce::roundToInt (h * 0.5);

    intensity.setBounds (mx, my, w - half - mx, half - my);

    // The lower limit keeps the font height above zero while the row has no height yet.
    const juce::Font font (juce::jlimit (0.1f, 10000.0f, (float) h * 0.35f));

    if (sourceLabel.getFont() != font)
        sourceLabel.setFont (font);

    // Measured on "PitchW" whatever the source is, so rows of equal size get their via combos at
    // the same x.
    const auto labelWidth = juce::roundToInt (1.1 * std::ceil (font.getStringWidthFloat ("PitchW")));
    sourceLabel.setBounds (mx, h - half - 1, labelWidth, half - my);

    const auto top = sourceLabel.getY();
    const auto labelHeight = sourceLabel.getHeight();
    via.setBounds (sourceLabel.getRight(), top, juce::roundToInt (h * 1.3), labelHeight);
    zoomBox.setBounds (via.getRight() + mx, top, juce::roundToInt (h * 1.3), via.getHeight() - 1);

    // From here the buttons are placed right to left, each from the left edge of the one before,
    // so the order of these calls matters. At 300 x 40 the left edges are 280, 257, 239 and, for
    // the lock, 223.
    modBypass.setBounds (w - half, 2 * my, half, h - 4 * my);
    deleteMod.setBounds (modBypass.getX() - half - mx, top + 1, juce::roundToInt (h * 0.5), labelHeight);

    const auto bipolarWidth = juce::roundToInt (h * 0.45);
    bipolar.setBounds (deleteMod.getX() - bipolarWidth, top + 1, bipolarWidth, labelHeight);

    if (lock != nullptr)
    {
        const auto lockWidth = juce::roundToInt (h * 0.4);
        lock->setBounds (bipolar.getX() - lockWidth, top + 1, lockWidth, labelHeight);
    }
}
