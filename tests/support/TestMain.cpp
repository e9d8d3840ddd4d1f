#include "JuceAssertions.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
    std::atomic<bool> testsRunning { false };
    std::atomic<int> expectingScopes { 0 }, expectedCount { 0 };

    // JUCE checks that element and attribute names are valid XML names. The instrument's
    // documents use decimal ones where their stored formats have them (the step elements
    // "0" to "31", the colour attributes "0" to "4"), and tests feed in hostile documents.
    bool isXmlNameCheck (const juce::String& message)
    {
        for (auto* line : { "juce_XmlElement.cpp:66", "juce_XmlElement.cpp:72",
                            "juce_XmlElement.cpp:91", "juce_XmlElement.cpp:103" })
            if (message.endsWith (line))
                return true;

        return false;
    }

    /** Where JUCE logs its assertions when they are compiled in (BRISKO_JUCE_ASSERTIONS): an
        assertion fails the running test, whichever thread hits it; one outside the tests (the
        leak detector's, at exit) fails the whole program.
    */
    class AssertionsFailTests : public juce::Logger
    {
    public:
        ~AssertionsFailTests() override    { juce::Logger::setCurrentLogger (nullptr); }

    private:
        void logMessage (const juce::String& message) override
        {
            const auto isAssertion = message.startsWith ("JUCE Assertion failure");

            if (isAssertion && isXmlNameCheck (message))
                return;

            std::cerr << message << std::endl;

            if (! isAssertion)
                return;

            if (expectingScopes > 0)
                ++expectedCount;
            else if (testsRunning)
                ADD_FAILURE() << message;
            else
                std::_Exit (EXIT_FAILURE);
        }
    };
}

ExpectedJuceAssertions::ExpectedJuceAssertions() noexcept : countAtStart (expectedCount)    { ++expectingScopes; }
ExpectedJuceAssertions::~ExpectedJuceAssertions() noexcept                                  { --expectingScopes; }
int ExpectedJuceAssertions::getCount() const noexcept                                       { return expectedCount - countAtStart; }

int main (int argc, char** argv)
{
    static AssertionsFailTests assertionsFailTests;
    juce::Logger::setCurrentLogger (&assertionsFailTests);

    // Every test runs with its own home and configuration folders, so the user's real
    // settings file is never read or written.
    std::string home = "/tmp/brisko-tests-XXXXXX";
    if (mkdtemp (home.data()) == nullptr)
        return 1;

    setenv ("HOME", home.c_str(), 1);
    setenv ("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);

    ::testing::InitGoogleTest (&argc, argv);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        testsRunning = true;
        result = RUN_ALL_TESTS();
        testsRunning = false;
    }

    juce::File (home).deleteRecursively();
    return result;
}
