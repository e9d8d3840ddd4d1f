# The JUCE modules are compiled once into brisko_juce; core, skins, editor, views, the
# plug-in and the tests all link that one copy, so every object sees the same settings.

set (BRISKO_JUCE_DEFINITIONS
    JUCE_INCLUDE_ZLIB_CODE=0
    JUCE_INCLUDE_FLAC_CODE=0
    JUCE_INCLUDE_OGGVORBIS_CODE=0
    JUCE_INCLUDE_PNGLIB_CODE=0
    JUCE_INCLUDE_JPEGLIB_CODE=0
    JUCE_USE_FLAC=1
    JUCE_USE_OGGVORBIS=1
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

find_package (PkgConfig REQUIRED)
# libmpg123 decodes MP3 behind the slots' own format; JUCE's MP3 decoder is not built.
pkg_check_modules (BRISKO_CODECS REQUIRED IMPORTED_TARGET zlib flac vorbis vorbisfile vorbisenc ogg libpng libjpeg libmpg123)
# Highway: the engine's inner loops are compiled for several instruction sets and the CPU's
# best is chosen at run time.
pkg_check_modules (BRISKO_SIMD REQUIRED IMPORTED_TARGET libhwy)

function (brisko_add_juce_library name)
    cmake_parse_arguments (ARG "" "" "DEFINITIONS;MODULES" ${ARGN})
    add_library (${name} STATIC)
    target_link_libraries (${name}
        PRIVATE ${ARG_MODULES}
        PUBLIC juce::juce_recommended_config_flags PkgConfig::BRISKO_CODECS)
    target_compile_definitions (${name}
        PUBLIC ${BRISKO_JUCE_DEFINITIONS} ${ARG_DEFINITIONS}
        INTERFACE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
    target_include_directories (${name} INTERFACE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    # JUCE's FLAC reader shifts negative samples left; that is JUCE's code, not ours.
    if (BRISKO_SANITIZE MATCHES "undefined")
        target_compile_options (${name} PRIVATE -fno-sanitize=shift-base)
    endif()

    set_target_properties (${name} PROPERTIES
        POSITION_INDEPENDENT_CODE TRUE
        VISIBILITY_INLINES_HIDDEN TRUE
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden)
endfunction()

set (BRISKO_JUCE_MODULES
    juce::juce_core
    juce::juce_events
    juce::juce_data_structures
    juce::juce_graphics
    juce::juce_gui_basics
    juce::juce_gui_extra
    juce::juce_audio_basics
    juce::juce_audio_formats
    juce::juce_audio_processors
    juce::juce_audio_devices
    juce::juce_audio_utils)

brisko_add_juce_library (brisko_juce MODULES ${BRISKO_JUCE_MODULES})

# Project-wide warning set for our own code (not for the JUCE modules).
add_library (brisko_warnings INTERFACE)
target_compile_options (brisko_warnings INTERFACE -Wall -Wextra)
