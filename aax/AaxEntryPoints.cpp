/*
 * Answers an AAX host's C entry points with one constant description of the plug-in, and reports
 * that nothing here can run it. Both register calls hand out a pointer to the same static
 * description, while startup and the class factory return briskoAaxNoHost. No call changes any
 * state, so they need no particular order.
 */
#include "AaxEntryPoints.h"
#include "host/PluginIdentity.h"

#define BRISKO_AAX_EXPORT __attribute__ ((visibility ("default")))

namespace
{
    // Static data: the pointers given to the host stay valid while the binary is loaded, and the
    // host must not free them. Each row of channelConfigurations is an input and output pair, so
    // the two lists here take its columns.
    constexpr BriskoAaxEffectDescription effectDescription {
        PluginIdentity::name,
        PluginIdentity::manufacturer,
        PluginIdentity::aaxEffectIdentifier,
        PluginIdentity::aaxManufacturerId,
        PluginIdentity::aaxProductId,
        PluginIdentity::aaxCategorySoftwareInstrument,
        PluginIdentity::aaxPackageVersion,
        2,
        { PluginIdentity::channelConfigurations[0][0], PluginIdentity::channelConfigurations[1][0] },
        { PluginIdentity::channelConfigurations[0][1], PluginIdentity::channelConfigurations[1][1] },
        { PluginIdentity::aaxNativeIds[0], PluginIdentity::aaxNativeIds[1] },
        { PluginIdentity::aaxAudioSuiteIds[0], PluginIdentity::aaxAudioSuiteIds[1] }
    };

    // The version of the component interface this layer speaks.
    constexpr uint64_t interfaceVersion = 0x0002000000000000ull;
}

extern "C"
{
    BRISKO_AAX_EXPORT int32_t ACFRegisterPlugin (void*, const BriskoAaxEffectDescription** description)
    {
        if (description == nullptr)
            return briskoAaxBadArgument;

        *description = &effectDescription;
        return briskoAaxOk;
    }

    BRISKO_AAX_EXPORT int32_t ACFRegisterComponent (void*, uint32_t index, const BriskoAaxEffectDescription** description)
    {
        // There is a single component, so index 1 already fails and leaves *description untouched.
        if (description == nullptr || index != 0)
            return briskoAaxBadArgument;

        *description = &effectDescription;
        return briskoAaxOk;
    }

    BRISKO_AAX_EXPORT int32_t ACFGetClassFactory (void*, const void*, const void*, void** factory)
    {
        // Cleared although the call fails, so a host that ignores the result finds null, not a
        // stale pointer.
        if (factory != nullptr)
            *factory = nullptr;

        return briskoAaxNoHost;
    }

    BRISKO_AAX_EXPORT int32_t ACFCanUnloadNow (void*)      { return briskoAaxOk; }
    BRISKO_AAX_EXPORT int32_t ACFStartup (void*)           { return briskoAaxNoHost; }
    BRISKO_AAX_EXPORT int32_t ACFShutdown (void*)          { return briskoAaxOk; }

    BRISKO_AAX_EXPORT int32_t ACFGetSDKVersion (uint64_t* version)
    {
        if (version == nullptr)
            return briskoAaxBadArgument;

        *version = interfaceVersion;
        return briskoAaxOk;
    }
}
