#pragma once

#include "host/EditorControllers.h"

#include "controllers/AmpEnvController.h"
#include "controllers/ColourOptionsControl.h"
#include "controllers/DisplayOptionsControl.h"
#include "controllers/FilterController.h"
#include "controllers/GrainEnvController.h"
#include "controllers/LfoViewController.h"
#include "controllers/LooperController.h"
#include "controllers/MIDI_MacroController.h"
#include "controllers/ModMatrixController.h"
#include "controllers/ModViewController.h"
#include "controllers/ParamComboControl.h"
#include "controllers/ParamKnobController.h"
#include "controllers/PitchLengthController.h"
#include "controllers/PositionQuantController.h"
#include "controllers/PresetDropControl.h"
#include "controllers/PresetOptionsControl.h"
#include "controllers/RndViewController.h"
#include "controllers/SeqViewController.h"
#include "controllers/SoundSelectController.h"
#include "controllers/SoundSetupController.h"
#include "controllers/TriggerOptionsController.h"
#include "controllers/VoiceOptionsControl.h"
#include "controllers/WaveformDisplayController.h"

#include <array>
#include <memory>

/** The 23 controllers of the editor, built with the processor and owned by it, so they
    outlive every editor; each new editor attaches them to its widgets. Destroyed from the
    last to the first.
*/
class ControllerSet : public EditorControllers
{
public:
    static constexpr int numControllers = 23;

    explicit ControllerSet (HostInterface& processor);

    /** The set of the processor's controllers, or null when it was built without them. */
    static ControllerSet* of (HostInterface& processor);

    /** The editor is closing: every controller stops what would reach it later. */
    void editorClosed();

    const std::unique_ptr<WaveformDisplayController> waveformDisplayController;
    const std::unique_ptr<SoundSelectController> soundSelectController;
    const std::unique_ptr<ParamKnobController> paramKnobController;
    const std::unique_ptr<ParamComboControl> paramComboControl;
    const std::unique_ptr<FilterController> filterController;
    const std::unique_ptr<ModViewController> modViewController;
    const std::unique_ptr<LfoViewController> lfoViewController;
    const std::unique_ptr<AmpEnvController> ampEnvController;
    const std::unique_ptr<GrainEnvController> grainEnvController;
    const std::unique_ptr<RndViewController> rndViewController;
    const std::unique_ptr<SeqViewController> seqViewController;
    const std::unique_ptr<MIDI_MacroController> macroController;
    const std::unique_ptr<ModMatrixController> modMatrixController;
    const std::unique_ptr<TriggerOptionsController> triggerOptionsController;
    const std::unique_ptr<PositionQuantController> positionQuantController;
    const std::unique_ptr<SoundSetupController> soundSetupController;
    const std::unique_ptr<PresetDropControl> presetDropControl;
    const std::unique_ptr<LooperController> looperController;
    const std::unique_ptr<PitchLengthController> pitchLengthController;
    const std::unique_ptr<PresetOptionsControl> presetOptionsControl;
    const std::unique_ptr<ColourOptionsControl> colourOptionsControl;
    const std::unique_ptr<DisplayOptionsControl> displayOptionsControl;
    const std::unique_ptr<VoiceOptionsControl> voiceOptionsControl;

    /** All 23, in declaration order. */
    std::array<EditorController*, numControllers> all() const noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE (ControllerSet)
};

/** The factory the processor builds its controllers with. */
std::unique_ptr<EditorControllers> createControllerSet (HostInterface& processor);
