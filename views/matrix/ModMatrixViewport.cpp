/*
 * Builds route rows, hands them the stored listeners and keeps the scrolled content sized to its
 * rows. Rows can also be other components, such as headers, so loops over them find route rows by
 * dynamic_cast. Each change to the set of rows ends in resized, which recomputes width and height.
 */
#include "matrix/ModMatrixViewport.h"

#include "matrix/MatrixModItem.h"

ModMatrixViewport::ModMatrixViewport (int rowHeight)
    : content (rowHeight)
{
    setViewedComponent (&content, false);
    setScrollBarsShown (true, false);
    setScrollBarThickness (scrollBarThickness);
}

ModMatrixViewport::~ModMatrixViewport()
{
    // The content is a member the viewport does not own, so it is detached before it is destroyed.
    setViewedComponent (nullptr, false);
    content.clearRows();
}

void ModMatrixViewport::setListeners (juce::Slider::Listener* slider, juce::Button::Listener* button,
                                      juce::ComboBox::Listener* combo)
{
    sliderListener = slider;
    buttonListener = button;
    comboListener = combo;

    // The faces are attached all together or not at all; with one missing, existing rows stay as
    // they are.
    if (slider == nullptr || button == nullptr || combo == nullptr)
        return;

    for (int i = 0; i < content.getNumRows(); ++i)
        if (auto* item = dynamic_cast<MatrixModItem*> (content.getRow (i)))
            item->addListeners (slider, button, combo);
}

void ModMatrixViewport::addRouteRow (const ModRoute& route)
{
    auto row = std::make_unique<MatrixModItem> (route, *rowSkin, isLockable (route.target));

    if (sliderListener != nullptr && buttonListener != nullptr && comboListener != nullptr)
        row->addListeners (sliderListener, buttonListener, comboListener);

    addRow (std::move (row));
}

void ModMatrixViewport::setRoutes (const std::vector<ModRoute>& routes)
{
    content.clearRows();

    for (auto& route : routes)
        addRouteRow (route);

    // With no routes addRow has not run, so this call is what shrinks the content.
    resized();
}

bool ModMatrixViewport::hasRowsOf (const std::vector<ModRoute>& routes) const
{
    if ((size_t) content.getNumRows() != routes.size())
        return false;

    for (size_t i = 0; i < routes.size(); ++i)
    {
        auto* item = dynamic_cast<MatrixModItem*> (content.getRow ((int) i));

        if (item == nullptr || ! item->isRoute (routes[i].modulator, routes[i].target))
            return false;
    }

    return true;
}

void ModMatrixViewport::showRouteValues (const std::vector<ModRoute>& routes)
{
    for (int i = 0; i < content.getNumRows(); ++i)
    {
        auto* item = dynamic_cast<MatrixModItem*> (content.getRow (i));

        if (item == nullptr)
            continue;

        // Matched by source and target, not by position, since headers and filtered routes shift
        // the rows. If two routes share both, the last one's values stay.
        for (auto& route : routes)
            if (route.isSameRoute (item->getSource(), item->getTarget()))
                item->showRoute (route);
    }
}

void ModMatrixViewport::addRow (std::unique_ptr<juce::Component> row)
{
    content.addRow (std::move (row));
    resized();
}

void ModMatrixViewport::clearRows()
{
    content.clearRows();
    resized();
}

void ModMatrixViewport::removeRouteRow (int source, int target)
{
    if (content.removeRouteRow (source, target))
        resized();
}

void ModMatrixViewport::resized()
{
    const auto contentHeight = content.getContentHeight();
    // Room for the scroll bar is taken only when the rows are higher than the view: at 300 by 200,
    // rows of 250 get a width of 288.
    const auto width = getHeight() < contentHeight ? getWidth() - scrollBarThickness : getWidth();

    // The size only: the content's position is the list's scroll position.
    content.setSize (juce::jmax (0, width), contentHeight + 6);
    // setSize does nothing at an unchanged size, yet one row may have replaced another, so the
    // rows are laid out explicitly.
    content.resized();
    juce::Viewport::resized();
}
