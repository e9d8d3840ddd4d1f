#pragma once

#include <juce_core/juce_core.h>

/** While one of these lives, JUCE assertions (compiled in with BRISKO_JUCE_ASSERTIONS) are
    counted instead of failing the running test: for a test that hands JUCE what it asserts
    on, on purpose, to show that our code copes with it.
*/
class ExpectedJuceAssertions
{
public:
    ExpectedJuceAssertions() noexcept;
    ~ExpectedJuceAssertions() noexcept;

    ExpectedJuceAssertions (const ExpectedJuceAssertions&) = delete;
    ExpectedJuceAssertions& operator= (const ExpectedJuceAssertions&) = delete;

    /** How many fired since this one was made; always 0 when assertions are not compiled in. */
    int getCount() const noexcept;

private:
    int countAtStart;
};

/** Whether JUCE logged this assertion for an element or attribute name that is a number: the
    instrument's stored formats have such names, so every program built with the assertions
    logs these while it reads or writes a state.
*/
bool isDecimalXmlNameCheck (const juce::String& message);
