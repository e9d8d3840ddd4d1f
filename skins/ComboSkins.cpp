#include "ComboSkins.h"

using namespace juce;

void ComboSkin::positionComboBoxText (ComboBox& box, Label& label)
{
    label.setBounds (2, 1, box.getWidth() - box.getHeight() + 1, box.getHeight() - 2);
    label.setFont (Font ((float) roundToInt (box.getHeight() * 0.6), Font::plain));
    label.setJustificationType (Justification::centred);
}

void TrigSkin::positionComboBoxText (ComboBox& box, Label& label)
{
    label.setBounds (2, 1, box.getWidth() - box.getHeight() + 1, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

void TinyComboLaf::drawComboBox (Graphics& g, int width, int height, bool,
                                 int buttonX, int, int buttonW, int, ComboBox& box)
{
    const auto over = box.isMouseOver (false);
    const auto frame = nonNegativeArea (0, 0, width - 1, height - 1).toFloat();

    g.setColour (over ? Colours::white.withAlpha (0.05f) : Colours::transparentWhite);
    g.fillRect (frame);
    g.setColour (Colour::greyLevel (over ? 0.35f : 0.2f));
    g.drawRect (frame, 1.0f);

    fillComboBoxArrow (g, buttonX, buttonW, height, over);
}

Font TinyComboLaf::getComboBoxFont (ComboBox& box)
{
    return Font ((float) roundToInt (box.getHeight() * 0.6), Font::plain);
}

Label* TinyComboLaf::createComboBoxTextBox (ComboBox&)
{
    return new Label();
}

void TinyComboLaf::positionComboBoxText (ComboBox& box, Label& label)
{
    label.setBounds (1, 1, (int) (box.getWidth() - 0.8 * box.getHeight()), box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

void TinyComboLaf::drawLabel (Graphics& g, Label& label)
{
    const auto border = label.getBorderSize();

    g.setColour (label.findColour (Label::textColourId).withMultipliedAlpha (label.isEnabled() ? 1.0f : 0.5f));
    g.setFont (getLabelFont (label));
    g.drawText (label.getText(),
                nonNegativeArea (border.getLeft(), border.getTop(),
                                 label.getWidth() - 2 * border.getLeft(), label.getHeight() - 2 * border.getTop()),
                label.getJustificationType(), false);
}
