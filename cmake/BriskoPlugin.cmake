# The plug-in: Brisko64 on x86_64, Brisko32 on i386, from the same sources.

if (CMAKE_SIZEOF_VOID_P EQUAL 4)
    set (BRISKO_PLUGIN_TARGET Brisko32)
else()
    set (BRISKO_PLUGIN_TARGET Brisko64)
endif()

juce_add_plugin (${BRISKO_PLUGIN_TARGET}
    PRODUCT_NAME ${BRISKO_PLUGIN_TARGET}
    PLUGIN_NAME "The Brisko"
    DESCRIPTION "Brisko - Granular synth"
    COMPANY_NAME "Plenthor"
    VERSION ${PROJECT_VERSION}
    PLUGIN_MANUFACTURER_CODE Plnt
    PLUGIN_CODE Brsk
    FORMATS VST
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS FALSE
    VST2_CATEGORY kPlugCategSynth
    VST_NUM_MIDI_INS 16
    VST_NUM_MIDI_OUTS 0
    AAX_IDENTIFIER com.plenthor.thebrisko
    AAX_CATEGORY 0x800
    COPY_PLUGIN_AFTER_BUILD FALSE)

target_compile_definitions (${BRISKO_PLUGIN_TARGET} PUBLIC
    "JucePlugin_PreferredChannelConfigurations={1,1},{2,2}"
    # What a VST host reads as the plug-in's version number (the framework's own code answers
    # the vendor-version request).
    JucePlugin_VSTChunkStructureVersion=${BRISKO_VST_VERSION})

target_link_libraries (${BRISKO_PLUGIN_TARGET} PRIVATE brisko_editor brisko_juce brisko_warnings)

# The AAX entry points are linked as objects so that nothing drops them as unreferenced.
target_link_libraries (${BRISKO_PLUGIN_TARGET}_VST PRIVATE brisko_aax)

# Only the VST entry points and the AAX component entry points leave the library.
target_link_options (${BRISKO_PLUGIN_TARGET}_VST PRIVATE
    "-Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map" -Wl,--exclude-libs,ALL)

set (BRISKO_PLUGIN_FILE "$<TARGET_FILE:${BRISKO_PLUGIN_TARGET}_VST>")
set_target_properties (${BRISKO_PLUGIN_TARGET}_VST PROPERTIES PREFIX "")
