#pragma once

/** The numbers that name modulation sources in routes and in drag-and-drop. They are stored
    in presets, so they never change.
*/
namespace ModSourceId
{
    constexpr int lfo1 = 0;
    constexpr int lfo2 = 1;
    constexpr int env1 = 2;
    constexpr int env2 = 3;
    constexpr int rnd1 = 4;
    constexpr int rnd2 = 5;
    constexpr int seq1 = 6;
    constexpr int seq2 = 7;
    constexpr int positionLockHandle = 8;   // an editor handle, not a source: reads 0
    constexpr int macro1 = 9;
    constexpr int macro4 = 12;
    constexpr int velocity = 13;
    constexpr int key = 14;
    constexpr int pitchWheel = 15;
    constexpr int modWheel = 16;            // controller 1
    constexpr int firstController = 17;     // controller 1
    constexpr int lastController = 143;     // controller 127
    constexpr int controllerOffset = 16;    // id - controllerOffset = controller number
    constexpr int voiceEnvelope = 2000;
    constexpr int looper = 2001;
    constexpr int seq3 = 2002;
    constexpr int seq4 = 2003;
    constexpr int none = 9999;              // as a via: no via (reads 1.0)
}

/** True for the ids that read MIDI controllers 1-127. */
constexpr bool isControllerSource (int id) noexcept
{
    return id >= ModSourceId::firstController && id <= ModSourceId::lastController;
}
