/*
 * Builds and lays out a bar of two mode buttons, a switch, a logo and a version label. The
 * constructor renders the logo once into an image and sets up the child components; resized() then
 * places them from left to right, each measured from a neighbour's right edge. The logo is not a
 * component: paint() stretches its image into getLogoArea(), which is measured from the switch, so
 * that area is right only after resized() has run.
 */
#include "topbar/Topbar.h"

#include "host/PluginIdentity.h"
#include "IconArchive.h"

namespace
{
    // The logo is drawn from its vector form at twice its own size, so that it stays sharp
    // when the bar stretches it.
    constexpr float logoScale = 2.0f;

    juce::Image renderLogo()
    {
        const auto drawable = loadSvgIcon (IconNames::logo);

        // An icon that does not load gives an invalid image, and paint() then draws no logo.
        if (drawable == nullptr)
            return {};

        const auto bounds = drawable->getDrawableBounds();
        // At least one pixel each way, so that a drawing without extent still gives a valid image.
        const auto width = juce::jmax (1, juce::roundToInt (bounds.getWidth() * logoScale));
        const auto height = juce::jmax (1, juce::roundToInt (bounds.getHeight() * logoScale));

        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        drawable->drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
        return image;
    }

    void setOnlyImage (SVGButton& button, const char* iconName)
    {
        const auto icon = loadSvgIcon (iconName);
        button.setImages (icon.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

Topbar::Topbar()
    : logo (renderLogo())
{
    setOnlyImage (perform, IconNames::grains);
    perform.setClickingTogglesState (true);
    // Both mode buttons carry this group id, so turning one on turns the other off.
    perform.setRadioGroupId (modeRadioGroup);
    perform.setButtonText ("Perform");
    perform.setEdgeIndent (0);
    perform.setImagePadding (6);
    addAndMakeVisible (perform);

    setOnlyImage (setup, IconNames::tools);
    setup.setClickingTogglesState (true);
    setup.setRadioGroupId (modeRadioGroup);
    setup.setButtonText ("Global setup");
    setup.setEdgeIndent (0);
    setup.setImagePadding (4);
    setup.setImageWidthProportion (0.225f);
    addAndMakeVisible (setup);

    showGrains.setToggleState (true, juce::dontSendNotification);
    addAndMakeVisible (showGrains);

    version.setText (PluginIdentity::versionString, juce::dontSendNotification);
    version.setEditable (false, false);
    version.setColour (juce::Label::textColourId, juce::Colour::greyLevel (0.4f));
    addAndMakeVisible (version);

    // Delivered asynchronously, so the window hears it once it has attached itself.
    perform.triggerClick();
}

void Topbar::addListeners (juce::Button::Listener* listener)
{
    for (auto* button : std::initializer_list<juce::Button*> { &perform, &setup, &showGrains })
        button->addListener (listener);
}

juce::Rectangle<int> Topbar::getLogoArea() const
{
    // In a bar of 1000 x 50 the switch ends at x 350, so the logo covers x 360 to 610 and y 5 to
    // 40.
    const auto w = (double) getWidth();
    const auto h = (double) getHeight();

    return { showGrains.getRight() + juce::roundToInt (0.2 * h), juce::roundToInt (0.1 * h),
             juce::roundToInt (0.25 * w), juce::roundToInt (0.7 * h) };
}

void Topbar::paint (juce::Graphics& g)
{
    if (logo.isValid())
        g.drawImage (logo, getLogoArea().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void Topbar::resized()
{
    const auto w = (double) getWidth();
    const auto h = (double) getHeight();
    const auto height = getHeight();

    perform.setBounds (0, 0, juce::roundToInt (0.1 * w), height);
    setup.setBounds (perform.getRight(), 0, juce::roundToInt (0.12 * w), height);
    showGrains.setBounds (setup.getRight() + juce::roundToInt (0.01 * w), juce::roundToInt (0.3 * h),
                          juce::roundToInt (0.12 * w), juce::roundToInt (0.4 * h));

    // The lower limit keeps a bar of zero height from asking for a font of zero height.
    version.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) juce::roundToInt (0.3 * h))));
    // Repeats the offset and width used in getLogoArea(), so that the label starts where the logo
    // ends, at x 610 in a bar of 1000 x 50. Change both together.
    version.setBounds (showGrains.getRight() + juce::roundToInt (0.25 * w) + juce::roundToInt (0.2 * h),
                       juce::roundToInt (0.54 * h), juce::roundToInt (0.1 * w), juce::roundToInt (0.2 * h));
}
