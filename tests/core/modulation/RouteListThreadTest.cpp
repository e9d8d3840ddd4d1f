#include <gtest/gtest.h>

#include "modulation/RouteList.h"

#include <atomic>
#include <thread>

// The message thread edits a sound's routes while an audio thread copies them with the
// try-lock and a third thread reads them for the editor's displays. Every copy the audio
// side sees must be a whole list: sorted by target, one route per pair, fields as written.
TEST (RouteListThread, EditsCopiesAndReadsOverlap)
{
    RouteList sound;
    std::atomic<bool> done { false };
    std::atomic<int> copies { 0 };
    std::atomic<bool> broken { false };

    auto checkWhole = [&] (const std::vector<ModRoute>& routes)
    {
        for (size_t i = 0; i < routes.size(); ++i)
        {
            const auto& r = routes[i];

            if (r.IntensityHi < -1.0f || r.IntensityHi > 1.0f || r.zoom != 1.0f)
                broken = true;

            if (i > 0 && routes[i - 1].target > r.target)
                broken = true;

            for (size_t j = 0; j < i; ++j)
                if (routes[j].isSameRoute (r.modulator, r.target))
                    broken = true;
        }
    };

    std::thread audio ([&]
    {
        RouteList voice;

        // Keeps going until it has made a copy, however late this thread gets to run.
        while (! done || copies == 0)
        {
            if (RouteList::copyIfChanged (sound, voice))
            {
                ++copies;
                checkWhole (voice.getRoutes());
            }
        }
    });

    std::thread display ([&]
    {
        while (! done)
        {
            for (int target = 0; target < 8; ++target)
                checkWhole (sound.getRoutesOfTarget (target));

            checkWhole (sound.getAllRoutes());
        }
    });

    juce::Random random (1234);

    for (int i = 0; i < 5000; ++i)
    {
        const auto modulator = random.nextInt (6);
        const auto target = random.nextInt (8);

        switch (random.nextInt (6))
        {
            case 0:
            case 1:
            {
                ModRoute r;
                r.modulator = modulator;
                r.target = target;
                sound.addRoute (r);
                break;
            }
            case 2:  sound.removeRoute (modulator, target); break;
            case 3:  sound.selectRoute (modulator, target); sound.setIntensityHi (random.nextFloat() * 4.0f - 2.0f); break;
            case 4:  sound.setBipolar (random.nextBool(), modulator, target); break;
            default: if (random.nextInt (50) == 0) sound.clear(); break;
        }
    }

    done = true;
    audio.join();
    display.join();

    EXPECT_FALSE (broken.load());
    EXPECT_GT (copies.load(), 0);

    // Once the edits stop, the next copy brings the voice up to date.
    RouteList voice;
    RouteList::copyIfChanged (sound, voice);
    EXPECT_EQ (voice.getRoutes(), sound.getAllRoutes());
}
