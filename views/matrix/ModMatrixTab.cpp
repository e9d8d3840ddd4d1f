#include "matrix/ModMatrixTab.h"

ModMatrixTab::ModMatrixTab (const SlotParameters&)
{
}

void ModMatrixTab::setRoutes (const std::vector<ModRoute>&)
{
}

void ModMatrixTab::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff303030));
}
