#pragma once

#include <cstdint>

// The component entry points an AAX host calls, as plain C functions. Results follow the
// component framework's convention: 0 is success, negative values are errors.
extern "C"
{
    enum : int32_t
    {
        briskoAaxOk = 0,
        briskoAaxNoHost = -20001,        // nothing here can host the plug-in
        briskoAaxBadArgument = -20002
    };

    struct BriskoAaxEffectDescription
    {
        const char* name;
        const char* manufacturerName;
        const char* effectIdentifier;
        int32_t manufacturerId;
        int32_t productId;
        int32_t category;
        int32_t packageVersion;
        int32_t numConfigurations;
        int32_t inputChannels[2];
        int32_t outputChannels[2];
        int32_t nativeIds[2];
        int32_t audioSuiteIds[2];
    };

    int32_t ACFRegisterPlugin (void* host, const BriskoAaxEffectDescription** description);
    int32_t ACFRegisterComponent (void* host, uint32_t index, const BriskoAaxEffectDescription** description);
    int32_t ACFGetClassFactory (void* host, const void* classId, const void* interfaceId, void** factory);
    int32_t ACFCanUnloadNow (void* host);
    int32_t ACFStartup (void* host);
    int32_t ACFShutdown (void* host);
    int32_t ACFGetSDKVersion (uint64_t* version);
}
