/*
 * Builds every controller on the same processor and hands the set back through the
 * EditorControllers base type, so the processor needs no knowledge of the concrete classes. Editor
 * code gets the full type back through of(). Closing an editor runs through all(), which views the
 * separately typed members as one list of EditorController pointers.
 */
#include "controllers/ControllerSet.h"

#include "host/HostInterface.h"

// Members are constructed in the order the header declares them, whatever the order written here,
// so keep the two lists the same. A new controller needs a member, an initialiser here, an entry
// in all() and a higher numControllers.
ControllerSet::ControllerSet (HostInterface& processor)
    : waveformDisplayController (std::make_unique<WaveformDisplayController> (processor)),
      soundSelectController (std::make_unique<SoundSelectController> (processor)),
      paramKnobController (std::make_unique<ParamKnobController> (processor)),
      paramComboControl (std::make_unique<ParamComboControl> (processor)),
      filterController (std::make_unique<FilterController> (processor)),
      modViewController (std::make_unique<ModViewController> (processor)),
      lfoViewController (std::make_unique<LfoViewController> (processor)),
      ampEnvController (std::make_unique<AmpEnvController> (processor)),
      grainEnvController (std::make_unique<GrainEnvController> (processor)),
      rndViewController (std::make_unique<RndViewController> (processor)),
      seqViewController (std::make_unique<SeqViewController> (processor)),
      macroController (std::make_unique<MIDI_MacroController> (processor)),
      modMatrixController (std::make_unique<ModMatrixController> (processor)),
      triggerOptionsController (std::make_unique<TriggerOptionsController> (processor)),
      positionQuantController (std::make_unique<PositionQuantController> (processor)),
      soundSetupController (std::make_unique<SoundSetupController> (processor)),
      presetDropControl (std::make_unique<PresetDropControl> (processor)),
      looperController (std::make_unique<LooperController> (processor)),
      pitchLengthController (std::make_unique<PitchLengthController> (processor)),
      presetOptionsControl (std::make_unique<PresetOptionsControl> (processor)),
      colourOptionsControl (std::make_unique<ColourOptionsControl> (processor)),
      displayOptionsControl (std::make_unique<DisplayOptionsControl> (processor)),
      voiceOptionsControl (std::make_unique<VoiceOptionsControl> (processor))
{
}

ControllerSet* ControllerSet::of (HostInterface& processor)
{
    // The cast gives null both when the processor holds no controllers and when they are of
    // another type, so callers must check.
    return dynamic_cast<ControllerSet*> (processor.getEditorControllers());
}

std::array<EditorController*, ControllerSet::numControllers> ControllerSet::all() const noexcept
{
    // The pointers do not own anything and stay valid as long as the set, since its members are
    // const. With fewer entries than numControllers this would still compile, but the rest would
    // be null and editorClosed() would call through them.
    return { waveformDisplayController.get(), soundSelectController.get(), paramKnobController.get(),
             paramComboControl.get(), filterController.get(), modViewController.get(),
             lfoViewController.get(), ampEnvController.get(), grainEnvController.get(),
             rndViewController.get(), seqViewController.get(), macroController.get(),
             modMatrixController.get(), triggerOptionsController.get(), positionQuantController.get(),
             soundSetupController.get(), presetDropControl.get(), looperController.get(),
             pitchLengthController.get(), presetOptionsControl.get(), colourOptionsControl.get(),
             displayOptionsControl.get(), voiceOptionsControl.get() };
}

void ControllerSet::editorClosed()
{
    // Controllers that do not override editorClosed() fall back on the empty base version.
    for (auto* controller : all())
        controller->editorClosed();
}

std::unique_ptr<EditorControllers> createControllerSet (HostInterface& processor)
{
    return std::make_unique<ControllerSet> (processor);
}
