#include "slottabs/SlotTabView.h"

#include "SkinPalette.h"

SlotTabView::SlotTabView (ToggleModeState& instrumentKeys, const SlotParameters& parameters)
    : modMatrixTab (parameters),
      keyMapTab (instrumentKeys),
      tabs { &modulatorsTab, &modMatrixTabButton, &positionTabButton, &keyMapTabButton }
{
    for (auto* tab : tabs)
    {
        tab->setLookAndFeel (&tabsLaf);
        tab->setToggleState (false, juce::dontSendNotification);
        addAndMakeVisible (tab);
    }

    modulatorsTab.setToggleState (true, juce::dontSendNotification);
    addTabListener (this);
    addAndMakeVisible (modulationView);
}

std::array<juce::Component*, SlotTabView::numTabs> SlotTabView::pages() noexcept
{
    return { &modulationView, &modMatrixTab, &positionTab, &keyMapTab };
}

void SlotTabView::addTabListener (juce::Button::Listener* listener)
{
    for (auto* tab : tabs)
        tab->addListener (listener);
}

juce::Component* SlotTabView::getShownPage() const
{
    for (auto* page : const_cast<SlotTabView*> (this)->pages())
        if (page->getParentComponent() == this)
            return page;

    return nullptr;
}

void SlotTabView::paint (juce::Graphics& g)
{
    g.setColour (SkinPalette[4]);
    g.fillRect (tabWidth, 0, getWidth() - tabWidth, getHeight());
    g.setColour (SkinPalette[5]);
    g.fillRect (0, 0, tabWidth, getHeight());
}

void SlotTabView::paintOverChildren (juce::Graphics& g)
{
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        const auto& tab = *tabs[i];

        if (i + 1 < tabs.size() && ! tabs[i + 1]->getToggleState())
        {
            g.setColour (juce::Colours::black.withAlpha (tab.getToggleState() ? 0.4f : 0.9f));
            g.fillRect (0, tab.getBottom(), tab.getWidth(), 1);
        }

        if (i > 0 && tab.getToggleState())
        {
            g.setColour (juce::Colours::white.withAlpha (0.08f));
            g.fillRect (0, tab.getY(), tab.getWidth(), 1);
        }
    }
}

void SlotTabView::resized()
{
    const auto tabHeight = juce::roundToInt ((double) getHeight() / numTabs);

    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->setBounds (0, (int) i * tabHeight, tabWidth, tabHeight);

    for (auto* page : pages())
        page->setBounds (tabWidth, 0, juce::jmax (0, getWidth() - tabWidth), getHeight());
}

void SlotTabView::buttonClicked (juce::Button* clicked)
{
    for (auto* tab : tabs)
        tab->setToggleState (false, juce::dontSendNotification);

    clicked->setToggleState (true, juce::dontSendNotification);

    const auto allPages = pages();

    for (auto* page : allPages)
        removeChildComponent (page);

    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == clicked)
            addAndMakeVisible (allPages[i]);
}
