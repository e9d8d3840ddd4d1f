#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "queues/QueueRecords.h"

#include "ComboSkins.h"
#include "NumberBox.h"

/** The looper panel of the Position tab: amount, speed and the speed's unit (parameters 83,
    82 and 84). LooperController sets the parameters; the display records show them here.
*/
class LooperView : public juce::Component
{
public:
    static constexpr int numUnits = 4;

    /** The unit list's texts, in the order of parameter 84's values 0-3. */
    static const char* const unitNames[numUnits];

    /** The list's item id of a unit: the hash code of its text. */
    static int unitItemId (int unit);

    LooperView();
    ~LooperView() override;

    /** A display record of parameter 82, 83 or 84; others are ignored. */
    void setParameterValue (const ParameterDisplay& record);

    void addListeners (juce::Slider::Listener* sliderListener, juce::ComboBox::Listener* comboListener);

    NumberBox& getAmountBox() noexcept              { return amount; }
    NumberBox& getSpeedBox() noexcept               { return speed; }
    juce::ComboBox& getUnitList() noexcept          { return unitList; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // Declared before the list that draws with it.
    ComboSkin comboSkin;

    NumberBox amount { "Amount" };
    NumberBox speed { "Speed" };
    juce::ComboBox unitList;
    juce::Label title { {}, "Loop" };
    juce::Label speedLabel { {}, "Speed" };
    juce::Label amountLabel { {}, "Amount" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LooperView)
};
