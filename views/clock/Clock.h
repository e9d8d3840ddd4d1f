#pragma once

#include <juce_events/juce_events.h>

class ClockTimer;

/** The time that the editor's timers and animations go by. The editor runs on the
    framework's: its high-resolution millisecond counter and its message-thread timers. A test
    puts a clock of its own in place, which moves only when the test moves it and then calls
    back the timers that fall due. Read and replaced on the message thread only.
*/
class Clock
{
public:
    virtual ~Clock() = default;

    /** Milliseconds since a fixed moment. */
    virtual double now() = 0;

    /** Calls the timer back every interval from now on, until it is stopped; a running timer
        begins its interval again.
    */
    virtual void startTimer (ClockTimer&, int intervalMs) = 0;
    virtual void stopTimer (ClockTimer&) = 0;
    virtual bool isTimerRunning (const ClockTimer&) const = 0;

    /** The clock that timers started from now on run on: the framework's, unless another one
        was put in its place.
    */
    static Clock& current();

    /** Puts a clock in place of the framework's; nullptr brings the framework's back. */
    static void setCurrent (Clock*) noexcept;

protected:
    /** For a clock that goes away while the timer still runs on it: the timer is stopped. */
    static void forget (ClockTimer&) noexcept;
};

/** A timer on the message thread, used as juce::Timer is, that runs on the clock current when
    it is started.
*/
class ClockTimer
{
public:
    ClockTimer() = default;
    virtual ~ClockTimer();

    virtual void timerCallback() = 0;

    void startTimer (int intervalMs);
    void stopTimer();
    bool isTimerRunning() const;

private:
    friend class Clock;
    friend class FrameworkClock;

    struct FrameworkTimer : juce::Timer
    {
        explicit FrameworkTimer (ClockTimer& o) : owner (o) {}
        void timerCallback() override       { owner.timerCallback(); }

        ClockTimer& owner;
    };

    FrameworkTimer frameworkTimer { *this };
    Clock* clock = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ClockTimer)
};
