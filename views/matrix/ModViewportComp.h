#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The header of one target's group of rows: its name followed by ":". */
class TargetHeader : public juce::Component
{
public:
    explicit TargetHeader (const juce::String& targetName)  { setName (targetName); }

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TargetHeader)
};

/** The content of the route list: route rows and group headers, one under the other. */
class ModViewportComp : public juce::Component
{
public:
    explicit ModViewportComp (int rowHeight) : rowHeight (rowHeight) {}

    void addRow (std::unique_ptr<juce::Component> row);
    void clearRows();

    /** Deletes the row of that route, if there is one; true when it did. */
    bool removeRouteRow (int source, int target);

    int getNumRows() const noexcept                 { return rows.size(); }
    juce::Component* getRow (int index) const       { return rows[index]; }

    /** A route row is one row height tall, a header 0.6 of it. */
    int getRowHeight (const juce::Component& row) const;
    int getContentHeight() const;

    void resized() override;

private:
    juce::OwnedArray<juce::Component> rows;
    const int rowHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModViewportComp)
};
