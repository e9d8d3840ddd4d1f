#include "waveform/GrainAnimator.h"

GrainAnimator::GrainAnimator()
{
}

void GrainAnimator::addGrain (const GrainEvent&)
{
}

void GrainAnimator::setMaxSize (float)
{
}

void GrainAnimator::setMaxShown (int)
{
}

void GrainAnimator::setShowGrains (bool)
{
}
