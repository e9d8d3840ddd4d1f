#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdlib>
#include <string>

int main (int argc, char** argv)
{
    // The processor reads and writes its settings file: keep it away from the user's.
    std::string home = "/tmp/brisko-bench-XXXXXX";

    if (mkdtemp (home.data()) == nullptr)
        return 1;

    setenv ("HOME", home.c_str(), 1);
    setenv ("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    {
        juce::ScopedJuceInitialiser_GUI juceInitialiser;
        benchmark::RunSpecifiedBenchmarks();
    }

    benchmark::Shutdown();
    juce::File (home).deleteRecursively();
    return 0;
}
