/*
 * Sends timer calls to a replaceable clock, by default one that wraps the framework's. A timer
 * remembers the clock it was started on, so stopping and querying it go there even after another
 * clock has become current.
 */
#include "clock/Clock.h"

/** The framework's counter and message-thread timers. */
class FrameworkClock final : public Clock
{
public:
    double now() override                                       { return juce::Time::getMillisecondCounterHiRes(); }
    void startTimer (ClockTimer& t, int intervalMs) override    { t.frameworkTimer.startTimer (intervalMs); }
    void stopTimer (ClockTimer& t) override                     { t.frameworkTimer.stopTimer(); }
    bool isTimerRunning (const ClockTimer& t) const override    { return t.frameworkTimer.isTimerRunning(); }
};

namespace
{
    FrameworkClock frameworkClock;
    Clock* currentClock = &frameworkClock;
}

Clock& Clock::current()
{
    return *currentClock;
}

void Clock::setCurrent (Clock* clock) noexcept
{
    currentClock = clock != nullptr ? clock : &frameworkClock;
}

void Clock::forget (ClockTimer& timer) noexcept
{
    // With no clock set, a later stopTimer, the destructor's included, does not call a clock that
    // is gone.
    timer.clock = nullptr;
}

//==============================================================================
ClockTimer::~ClockTimer()
{
    stopTimer();
}

void ClockTimer::startTimer (int intervalMs)
{
    auto& current = Clock::current();

    // Changing clocks, the timer must leave the old one first, or both would call it back.
    if (clock != &current)
        stopTimer();

    clock = &current;
    clock->startTimer (*this, intervalMs);
}

void ClockTimer::stopTimer()
{
    if (clock != nullptr)
        clock->stopTimer (*this);
}

bool ClockTimer::isTimerRunning() const
{
    return clock != nullptr && clock->isTimerRunning (*this);
}
