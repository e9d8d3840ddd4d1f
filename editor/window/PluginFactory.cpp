#include "window/PluginFactory.h"

#include "controllers/ControllerSet.h"
#include "host/HostInterface.h"
#include "window/MainPlugWindow.h"

HostInterface* createInstrument()
{
    return new HostInterface ([] (HostInterface& processor) -> juce::AudioProcessorEditor*
                              {
                                  return new MainPlugWindow (processor, processor.displayQueues, processor.engineEvents);
                              },
                              createControllerSet);
}

// The entry point through which the framework's plug-in clients create the instrument.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return createInstrument();
}
