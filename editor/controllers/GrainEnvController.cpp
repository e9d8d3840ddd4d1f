/*
 * Binds the shared envelope controller to the grain envelope's parameters 15 to 17.
 */
#include "controllers/GrainEnvController.h"

GrainEnvController::GrainEnvController (HostInterface& owner)
    : EnvelopeController (owner, { 15, 17, 16, -1, -1, { { "A", 15 }, { "S", 17 }, { "R", 16 } } })
{
}
