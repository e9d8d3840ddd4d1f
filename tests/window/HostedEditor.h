#pragma once

#include "PluginHost.h"

#include <memory>

/** The built plug-in loaded as a host loads it (one library, however many instances), with its
    editor in a window of the host's own: the host's window on the desktop, the plug-in's
    window embedded in it as a VST 2 host embeds it. What the plug-in tells the host about its
    parameters is logged: "begin 3", "3=0.25", "end 3".
*/
class HostedEditor : private juce::AudioProcessorListener
{
public:
    /** Loads an instance; isLoaded() says whether that worked, getError() why not. */
    HostedEditor();
    ~HostedEditor() override;

    bool isLoaded() const noexcept                          { return plugin != nullptr; }
    const juce::String& getError() const noexcept           { return error; }
    juce::AudioPluginInstance& getPlugin() const noexcept   { return *plugin; }

    /** Opens the editor in a host window whose top-left corner is at the screen position. */
    void open (juce::Point<int> screenPosition);
    void close();
    bool isOpen() const noexcept                            { return editor != nullptr; }

    /** The host's window, which holds the plug-in's; its size is the editor's. */
    juce::Component& getWindow() noexcept                   { return window; }
    juce::Point<int> getEditorSize() const;

    /** A parameter's value, as the host reads it from the plug-in. */
    float getParameter (int index) const;

    juce::StringArray log;

    /** Makes every editor that opens from now on open at this size: the size that an editor
        stores in the settings file when it closes.
    */
    static bool storeEditorSize (juce::Point<int> size);

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;

    juce::String error;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::Component window;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE (HostedEditor)
};
