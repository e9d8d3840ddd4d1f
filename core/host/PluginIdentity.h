#pragma once

#include <cstdint>

// The values a host reads about the instrument, whichever plug-in interface carries them.
namespace PluginIdentity
{
    constexpr const char* name = "The Brisko";
    constexpr const char* description = "Brisko - Granular synth";
    constexpr const char* manufacturer = "Plenthor";
    // The project's version, as text and as the VST and AAX hosts read it.
    constexpr const char* versionString = BRISKO_VERSION_STRING;
    constexpr int vstVersion = BRISKO_VST_VERSION;
    constexpr int32_t aaxPackageVersion = BRISKO_VERSION_CODE;
    constexpr double tailSeconds = 5.0;

    constexpr int32_t fourCharCode (const char (&code)[5])
    {
        return (int32_t) (((uint32_t) (uint8_t) code[0] << 24) | ((uint32_t) (uint8_t) code[1] << 16)
                          | ((uint32_t) (uint8_t) code[2] << 8) | (uint32_t) (uint8_t) code[3]);
    }

    constexpr int32_t vstUniqueId = fourCharCode ("Brsk");
    constexpr int32_t aaxManufacturerId = fourCharCode ("Plnt");
    constexpr int32_t aaxProductId = fourCharCode ("Brsk");
    constexpr int32_t aaxCategorySoftwareInstrument = 0x800;
    constexpr const char* aaxEffectIdentifier = "com.plenthor.thebrisko";

    // One native and one AudioSuite id per channel configuration: 1 in / 1 out, 2 in / 2 out.
    constexpr int32_t aaxNativeIds[2] = { fourCharCode ("jcaa"), fourCharCode ("jcab") };
    constexpr int32_t aaxAudioSuiteIds[2] = { fourCharCode ("jyaa"), fourCharCode ("jyab") };
    constexpr int channelConfigurations[2][2] = { { 1, 1 }, { 2, 2 } };
}
