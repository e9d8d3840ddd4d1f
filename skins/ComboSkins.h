#pragma once

#include "SkinParams.h"

/** The looper panel's combo box: text centred in a font of 0.6 of the box height. */
class ComboSkin : public SkinParams
{
public:
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
};

/** The trigger-options combo box: the text reaches nearly to the box's left edge. */
class TrigSkin : public SkinParams
{
public:
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
};

/** The small combo boxes of a modulation-matrix row: a thin frame and an arrow, no fill. */
class TinyComboLaf : public SkinParams
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;
};
