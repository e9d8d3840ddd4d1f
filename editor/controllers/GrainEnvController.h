#pragma once

#include "controllers/EnvelopeController.h"

/** Turns the envelope page's graph drags and sliders into grain envelope parameter changes,
    while its page (0) is on show: there the middle corner and the "S" slider are the grain
    sustain time.
*/
class GrainEnvController : public EnvelopeController
{
public:
    explicit GrainEnvController (HostInterface& processor);

protected:
    bool servesPage (int page) const noexcept override         { return page == 0; }
    int parameterOffset (int) const noexcept override          { return 0; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrainEnvController)
};
