#pragma once

class HostInterface;
class MainPlugWindow;

/** What every controller shares: the processor it acts on, the host index of a parameter of
    the slot shown in the editor, and the way back to the open editor. Controllers outlive
    every editor, so they keep no pointer to one: they look it up when they need it.
*/
class EditorController
{
public:
    explicit EditorController (HostInterface& processor) : processor (processor) {}
    virtual ~EditorController() = default;

    /** The editor is going: stop whatever would reach it later (timers).
*/
    virtual void editorClosed() {}

protected:
    /** The host index of a parameter (0-84) of the current slot. */
    int hostIndex (int parameter) const;

    /** The open editor, or null when there is none or it is closing. */
    MainPlugWindow* findWindow() const;

    HostInterface& processor;
};
