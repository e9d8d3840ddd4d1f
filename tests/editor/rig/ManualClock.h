#pragma once

#include "clock/Clock.h"

#include <algorithm>
#include <vector>

/** The editor's clock while one of these lives: time stands still until advance() moves it,
    and the timers started meanwhile are called back as it passes the moments they fall due,
    each with the clock reading that moment. Made before what it times, so that it outlives it.
*/
class ManualClock final : public Clock
{
public:
    ManualClock()                                       { Clock::setCurrent (this); }

    ~ManualClock() override
    {
        for (auto& t : timers)
            forget (*t.timer);

        Clock::setCurrent (nullptr);
    }

    double now() override                               { return time; }

    void startTimer (ClockTimer& timer, int intervalMs) override
    {
        // As the framework's timers: never more often than once a millisecond.
        const auto interval = juce::jmax (1, intervalMs);

        if (auto* t = find (timer))
            *t = { &timer, time + interval, interval };
        else
            timers.push_back ({ &timer, time + interval, interval });
    }

    void stopTimer (ClockTimer& timer) override
    {
        timers.erase (std::remove_if (timers.begin(), timers.end(), [&] (auto& t) { return t.timer == &timer; }), timers.end());
    }

    bool isTimerRunning (const ClockTimer& timer) const override
    {
        return std::any_of (timers.begin(), timers.end(), [&] (auto& t) { return t.timer == &timer; });
    }

    /** Moves the time on by some milliseconds, calling back each timer whenever it falls due
        on the way, earliest first.
    */
    void advance (double milliseconds)
    {
        const auto end = time + milliseconds;

        while (auto* due = nextDueBy (end))
        {
            time = due->dueAt;
            due->dueAt += due->interval;
            due->timer->timerCallback();
        }

        time = end;
    }

private:
    struct Running
    {
        ClockTimer* timer;
        double dueAt;
        int interval;
    };

    // Any moment will do; the views take a reading of 0 for "never".
    double time = 100000.0;
    std::vector<Running> timers;

    Running* find (const ClockTimer& timer)
    {
        for (auto& t : timers)
            if (t.timer == &timer)
                return &t;

        return nullptr;
    }

    Running* nextDueBy (double end)
    {
        Running* next = nullptr;

        for (auto& t : timers)
            if (t.dueAt <= end && (next == nullptr || t.dueAt < next->dueAt))
                next = &t;

        return next;
    }
};
