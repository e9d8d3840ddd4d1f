#include "host/HostInterface.h"
#include "MainPlugWindow.h"

// The entry point through which the framework's plug-in clients create the instrument.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new HostInterface ([] (HostInterface& processor) -> juce::AudioProcessorEditor*
    {
        return new MainPlugWindow (processor, processor.displayQueues, processor.engineEvents);
    });
}
