// The AAX component entry points of the built library, reached as a host reaches them.

#include "AaxEntryPoints.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{
    // Opens the built library before each test and closes it afterwards, so the tests reach the
    // exports through the dynamic loader by name and not through the link.
    class AaxEntryPointTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // RTLD_NOW resolves undefined functions while loading, so a missing dependency fails
            // here with the loader's message and not at a later call. RTLD_LOCAL keeps the
            // library's symbols out of later global lookups.
            library = dlopen (BRISKO_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
            ASSERT_NE (library, nullptr) << dlerror();
        }

        void TearDown() override
        {
            // TearDown also runs when the assertion in SetUp has failed, and the handle is then
            // null.
            if (library != nullptr)
                dlclose (library);
        }

        // Function can't be deduced from the name, so callers spell it out. A missing symbol gives
        // null, which they check before calling.
        template <typename Function>
        Function find (const char* name)
        {
            return reinterpret_cast<Function> (dlsym (library, name));
        }

        void* library = nullptr;
    };

    // Packs four characters with the first in the top byte: "Plnt" gives 0x506C6E74. The parameter
    // takes exactly five chars, the fifth being the terminator, so a literal of another length
    // doesn't compile.
    constexpr int32_t code (const char (&c)[5])
    {
        return (int32_t) (((uint32_t) (uint8_t) c[0] << 24) | ((uint32_t) (uint8_t) c[1] << 16)
                          | ((uint32_t) (uint8_t) c[2] << 8) | (uint32_t) (uint8_t) c[3]);
    }
}

TEST_F (AaxEntryPointTest, DescribesTheInstrument)
{
    // decltype takes the signature from the header without using the function, so this creates no
    // link-time reference to it.
    auto registerPlugin = find<decltype (&ACFRegisterPlugin)> ("ACFRegisterPlugin");
    ASSERT_NE (registerPlugin, nullptr);

    const BriskoAaxEffectDescription* description = nullptr;
    ASSERT_EQ (registerPlugin (nullptr, &description), briskoAaxOk);
    ASSERT_NE (description, nullptr);

    EXPECT_STREQ (description->name, "The Brisko");
    EXPECT_STREQ (description->manufacturerName, "Plenthor");
    EXPECT_EQ (description->manufacturerId, code ("Plnt"));
    EXPECT_EQ (description->productId, code ("Brsk"));
    EXPECT_EQ (description->category, 0x800);
    EXPECT_EQ (description->packageVersion, 0x010101) << "1.1.1";
    // Fatal because the lines below read the entries at index 1.
    ASSERT_EQ (description->numConfigurations, 2);
    EXPECT_EQ (description->inputChannels[0], 1);
    EXPECT_EQ (description->outputChannels[0], 1);
    EXPECT_EQ (description->inputChannels[1], 2);
    EXPECT_EQ (description->outputChannels[1], 2);
    EXPECT_EQ (description->nativeIds[0], code ("jcaa"));
    EXPECT_EQ (description->nativeIds[1], code ("jcab"));
    EXPECT_EQ (description->audioSuiteIds[0], code ("jyaa"));
    EXPECT_EQ (description->audioSuiteIds[1], code ("jyab"));

    EXPECT_EQ (registerPlugin (nullptr, nullptr), briskoAaxBadArgument);
}

TEST_F (AaxEntryPointTest, AnswersThatItCannotBeHosted)
{
    auto startup = find<decltype (&ACFStartup)> ("ACFStartup");
    auto getFactory = find<decltype (&ACFGetClassFactory)> ("ACFGetClassFactory");
    auto canUnload = find<decltype (&ACFCanUnloadNow)> ("ACFCanUnloadNow");
    auto shutdown = find<decltype (&ACFShutdown)> ("ACFShutdown");
    auto sdkVersion = find<decltype (&ACFGetSDKVersion)> ("ACFGetSDKVersion");
    ASSERT_TRUE (startup != nullptr && getFactory != nullptr && canUnload != nullptr && shutdown != nullptr && sdkVersion != nullptr);

    EXPECT_EQ (startup (nullptr), briskoAaxNoHost);

    // Starts as a non-null marker, so finding null afterwards proves that the call cleared it.
    void* factory = reinterpret_cast<void*> (1);
    EXPECT_EQ (getFactory (nullptr, nullptr, nullptr, &factory), briskoAaxNoHost);
    EXPECT_EQ (factory, nullptr);

    uint64_t version = 0;
    EXPECT_EQ (sdkVersion (&version), briskoAaxOk);
    EXPECT_NE (version, 0u);
    EXPECT_EQ (canUnload (nullptr), briskoAaxOk);
    EXPECT_EQ (shutdown (nullptr), briskoAaxOk);
}
