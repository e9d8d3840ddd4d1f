/*
 * Hosts the built plug-in in this process and shows its editor in a plain desktop window. The
 * constructor loads the plug-in and listens to it; open and close then make and remove the editor,
 * while parameter changes and gestures gather in the log. After a failed load the plug-in is null,
 * and open and close do nothing.
 */
#include "HostedEditor.h"

HostedEditor::HostedEditor()
    : plugin (PluginHost::load (juce::File (BRISKO_PLUGIN_FILE), 44100.0, 512, error))
{
    if (plugin != nullptr)
        plugin->addListener (this);

    // Set before open, because addToDesktop asks for a semi-transparent window when the component
    // isn't opaque.
    window.setOpaque (true);
}

HostedEditor::~HostedEditor()
{
    // The editor must go while its plug-in is still alive.
    close();

    if (plugin != nullptr)
        plugin->removeListener (this);
}

void HostedEditor::open (juce::Point<int> screenPosition)
{
    if (plugin == nullptr || editor != nullptr)
        return;

    editor.reset (plugin->createEditorIfNeeded());

    if (editor == nullptr)
        return;

    // Sized from the editor before the desktop window is created, so it appears at the right place
    // and size.
    window.setBounds (editor->getBounds().withPosition (screenPosition));
    window.addAndMakeVisible (editor.get());
    window.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    window.setVisible (true);
}

void HostedEditor::close()
{
    if (editor == nullptr)
        return;

    // The processor must forget its active editor before that is deleted, or the next
    // createEditorIfNeeded would return a dangling pointer.
    plugin->editorBeingDeleted (editor.get());
    window.removeChildComponent (editor.get());
    editor.reset();
    window.removeFromDesktop();
}

juce::Point<int> HostedEditor::getEditorSize() const
{
    return editor != nullptr ? juce::Point<int> (editor->getWidth(), editor->getHeight()) : juce::Point<int>();
}

float HostedEditor::getParameter (int index) const
{
    // Needs a loaded plug-in. An index out of range gives null here, reported as -1, which no
    // normalised value can be.
    auto* parameter = plugin->getParameters()[index];
    return parameter != nullptr ? parameter->getValue() : -1.0f;
}

bool HostedEditor::storeEditorSize (juce::Point<int> size)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("Plenthor").getChildFile ("The Brisko").getChildFile ("AppData.xml");

    // Replaces the whole settings file, so anything else stored there is lost.
    juce::XmlElement root ("AppData");
    auto* settings = root.createNewChildElement ("settings");
    settings->setAttribute ("sizeX", size.x);
    settings->setAttribute ("sizeY", size.y);

    return file.getParentDirectory().createDirectory() && root.writeTo (file);
}

void HostedEditor::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value)
{
    log.add (juce::String (index) + "=" + juce::String (value));
}

void HostedEditor::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    log.add ("begin " + juce::String (index));
}

void HostedEditor::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    log.add ("end " + juce::String (index));
}
