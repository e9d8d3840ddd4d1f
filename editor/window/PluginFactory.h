#pragma once

class HostInterface;

/** A new instrument with its editor and controllers, as a host gets it. */
HostInterface* createInstrument();
