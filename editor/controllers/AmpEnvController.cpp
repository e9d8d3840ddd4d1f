/*
 * Gives EnvelopeController the voice envelope's parameter numbers and slider names.
 */
#include "controllers/AmpEnvController.h"

// The layout lists release (21) before sustain level (22).
AmpEnvController::AmpEnvController (HostInterface& owner)
    : EnvelopeController (owner, { 19, 20, 21, 22, 23, { { "A", 19 }, { "D", 20 }, { "S", 22 }, { "R", 21 }, { "Vel", 23 } } })
{
}
