#pragma once

#include "controllers/EnvelopeController.h"

/** Turns the envelope page's graph drags and sliders into voice envelope, Env 1 or Env 2
    parameter changes, while one of their pages (1-3) is on show.
*/
class AmpEnvController : public EnvelopeController
{
public:
    explicit AmpEnvController (HostInterface& processor);

protected:
    bool servesPage (int page) const noexcept override         { return page >= 1 && page <= 3; }

    /** Env 1 and Env 2 lie 5 and 10 above the voice envelope's parameters. */
    int parameterOffset (int page) const noexcept override     { return page >= 2 ? 5 * (page - 1) : 0; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpEnvController)
};
