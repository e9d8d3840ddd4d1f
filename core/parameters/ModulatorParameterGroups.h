#pragma once

#include "parameters/SlotParameters.h"

// Inclusive ranges of slot parameter numbers by what they drive. isGrainEnvParameter,
// isVoiceEnvParameter and isMacroParameter come with the parameter set.

inline bool isDirectParameter (int number) noexcept      { return number >= 0 && number <= 18; }
inline bool isModulatorParameter (int number) noexcept   { return number >= 19 && number <= 84; }
inline bool isEnv1Parameter (int number) noexcept        { return number >= 24 && number <= 28; }
inline bool isEnv2Parameter (int number) noexcept        { return number >= 29 && number <= 33; }
inline bool isEnvelopeParameter (int number) noexcept    { return number >= 19 && number <= 33; }
inline bool isLfo1Parameter (int number) noexcept        { return number >= 34 && number <= 39; }
inline bool isLfo2Parameter (int number) noexcept        { return number >= 40 && number <= 45; }
inline bool isLfoParameter (int number) noexcept         { return number >= 34 && number <= 45; }
inline bool isRnd1Parameter (int number) noexcept        { return number >= 46 && number <= 51; }
inline bool isRnd2Parameter (int number) noexcept        { return number >= 52 && number <= 57; }
inline bool isRandomParameter (int number) noexcept      { return number >= 46 && number <= 57; }
inline bool isSeq1Parameter (int number) noexcept        { return number >= 58 && number <= 62; }
inline bool isSeq2Parameter (int number) noexcept        { return number >= 63 && number <= 67; }
inline bool isSeq3Parameter (int number) noexcept        { return number >= 68 && number <= 72; }
inline bool isSeq4Parameter (int number) noexcept        { return number >= 73 && number <= 77; }
inline bool isSequencerParameter (int number) noexcept   { return number >= 58 && number <= 77; }
inline bool isLooperParameter (int number) noexcept      { return number >= 82 && number <= 84; }
