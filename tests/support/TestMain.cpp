#include "JuceAssertions.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace
{
    std::atomic<bool> testsRunning { false };
    std::atomic<int> expectingScopes { 0 }, expectedCount { 0 };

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

            if (isAssertion && isDecimalXmlNameCheck (message))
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

    /** Gives every test a home, configuration and temporary folder of its own, made before the
        test's fixture: the settings file, the slot clipboard and anything a test writes there
        never reach the next test, whatever the order. The folders stay until the program ends,
        for files a test program makes once and shares. A test that leaves a window open fails.
    */
    class FreshStartForEachTest : public ::testing::EmptyTestEventListener
    {
    public:
        explicit FreshStartForEachTest (const juce::File& programFolder)  : root (programFolder) {}

        static void pointAt (const juce::File& home)
        {
            const auto config = home.getChildFile (".config"), temp = home.getChildFile ("tmp");
            config.createDirectory();
            temp.createDirectory();

            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
            setenv ("XDG_CONFIG_HOME", config.getFullPathName().toRawUTF8(), 1);
            setenv ("TMPDIR", temp.getFullPathName().toRawUTF8(), 1);
        }

    private:
        void OnTestStart (const ::testing::TestInfo&) override
        {
            const auto home = root.getChildFile ("test-" + juce::String (++numStarted));
            home.createDirectory();
            pointAt (home);

            windowsAtStart = juce::Desktop::getInstance().getNumComponents();
            modalAtStart = juce::ModalComponentManager::getInstance()->getNumModalComponents();
        }

        void OnTestEnd (const ::testing::TestInfo&) override
        {
            // A window or dialog left open would be the next test's.
            const auto windows = juce::Desktop::getInstance().getNumComponents() - windowsAtStart;
            const auto modal = juce::ModalComponentManager::getInstance()->getNumModalComponents() - modalAtStart;

            if (windows > 0 || modal > 0)
                ADD_FAILURE() << "the test left " << windows << " windows and " << modal << " modal components open";

            pointAt (root);
        }

        juce::File root;
        int numStarted = 0, windowsAtStart = 0, modalAtStart = 0;
    };

    /** A test skips where it cannot run (no display, a missing tool). In CI (CI=true) a skip
        fails the test, so a run that left something out cannot pass; elsewhere the run says
        plainly what it did not test. A failure added here, before gtest's printer sees the test
        end, makes the test a failed one, not a skipped one, for ctest too.
    */
    class SkipsAreReported : public ::testing::EmptyTestEventListener
    {
    private:
        static bool inCI()
        {
            return juce::SystemStats::getEnvironmentVariable ("CI", {}).equalsIgnoreCase ("true");
        }

        void OnTestEnd (const ::testing::TestInfo& info) override
        {
            if (! info.result()->Skipped())
                return;

            if (inCI())
                ADD_FAILURE() << "skipped in CI (CI=true), where every test must run";
            else
                skipped.push_back (std::string (info.test_suite_name()) + "." + info.name());
        }

        void OnTestProgramEnd (const ::testing::UnitTest&) override
        {
            if (skipped.empty())
                return;

            std::cout << std::endl;

            if (std::getenv ("DISPLAY") == nullptr)
                std::cout << "THE EDITOR WAS NOT TESTED: there is no display (DISPLAY is not set); "
                             "run the tests under xvfb-run." << std::endl;

            std::cout << skipped.size() << (skipped.size() == 1 ? " test" : " tests") << " skipped:" << std::endl;

            for (auto& name : skipped)
                std::cout << "    " << name << std::endl;
        }

        // Not a JUCE type: gtest never deletes its listeners, and JUCE's leak detector would
        // count one at exit.
        std::vector<std::string> skipped;
    };
}

// JUCE checks that element and attribute names are valid XML names. The instrument's documents
// use decimal ones where their stored formats have them (the step elements "0" to "31", the
// colour attributes "0" to "4"), and tests feed in hostile documents.
bool isDecimalXmlNameCheck (const juce::String& message)
{
    for (auto* line : { "juce_XmlElement.cpp:66", "juce_XmlElement.cpp:72",
                        "juce_XmlElement.cpp:91", "juce_XmlElement.cpp:103" })
        if (message.endsWith (line))
            return true;

    return false;
}

ExpectedJuceAssertions::ExpectedJuceAssertions() noexcept : countAtStart (expectedCount)    { ++expectingScopes; }
ExpectedJuceAssertions::~ExpectedJuceAssertions() noexcept                                  { --expectingScopes; }
int ExpectedJuceAssertions::getCount() const noexcept                                       { return expectedCount - countAtStart; }

int main (int argc, char** argv)
{
    static AssertionsFailTests assertionsFailTests;
    juce::Logger::setCurrentLogger (&assertionsFailTests);

    // The user's real settings file is never read or written: the program and each of its
    // tests run with home, configuration and temporary folders inside a folder of its own.
    std::string programFolder = "/tmp/brisko-tests-XXXXXX";
    if (mkdtemp (programFolder.data()) == nullptr)
        return 1;

    const juce::File root (programFolder);
    FreshStartForEachTest::pointAt (root);

    ::testing::InitGoogleTest (&argc, argv);

    // Owned by gtest once appended. Test ends reach listeners last appended first: the fresh
    // start's checks, then the skips, then gtest's printer.
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append (new SkipsAreReported());
    listeners.Append (new FreshStartForEachTest (root));

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        testsRunning = true;
        result = RUN_ALL_TESTS();
        testsRunning = false;
    }

    root.deleteRecursively();
    return result;
}
