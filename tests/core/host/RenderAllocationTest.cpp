#include <gtest/gtest.h>

#include "engine/EngineTestRig.h"

#include <array>
#include <cstdlib>
#include <new>

// Every allocation of this test program passes through here; only those made on a thread
// that is measuring are counted. The framework allocates with malloc as well as with new, so
// both are hooked, and blocking mutex locks are recorded by address. Under a sanitizer,
// which owns malloc itself, only operator new is counted.
#if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
 #define BRISKO_HOOKS_MALLOC_AND_LOCKS 0
#else
 #define BRISKO_HOOKS_MALLOC_AND_LOCKS 1
 #include <dlfcn.h>
 #include <pthread.h>
#endif

namespace
{
    thread_local bool measuring = false;
    thread_local int numAllocations = 0;
    thread_local int numLockedMutexes = 0;
    thread_local std::array<const void*, 64> lockedMutexes {};

    void noteAllocation() noexcept
    {
        if (measuring)
            ++numAllocations;
    }

    void noteLock (const void* mutex) noexcept
    {
        if (! measuring)
            return;

        for (int i = 0; i < numLockedMutexes; ++i)
            if (lockedMutexes[(size_t) i] == mutex)
                return;

        if (numLockedMutexes < (int) lockedMutexes.size())
            lockedMutexes[(size_t) numLockedMutexes++] = mutex;
    }

    void* allocateOrAbort (std::size_t size) noexcept
    {
        noteAllocation();

        if (auto* memory = std::malloc (size > 0 ? size : 1))
            return memory;

        std::abort();
    }
}

void* operator new (std::size_t size)                                   { return allocateOrAbort (size); }
void* operator new[] (std::size_t size)                                 { return allocateOrAbort (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept   { return allocateOrAbort (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocateOrAbort (size); }
void operator delete (void* memory) noexcept                            { std::free (memory); }
void operator delete[] (void* memory) noexcept                          { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept               { std::free (memory); }
void operator delete[] (void* memory, std::size_t) noexcept             { std::free (memory); }

#if BRISKO_HOOKS_MALLOC_AND_LOCKS
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size)                     { noteAllocation(); return __libc_malloc (size); }
    void* calloc (std::size_t count, std::size_t size)  { noteAllocation(); return __libc_calloc (count, size); }
    void* realloc (void* memory, std::size_t size)      { noteAllocation(); return __libc_realloc (memory, size); }

    int pthread_mutex_lock (pthread_mutex_t* mutex)
    {
        using Lock = int (*) (pthread_mutex_t*);
        static const auto glibcLock = (Lock) dlsym (RTLD_NEXT, "pthread_mutex_lock");

        noteLock (mutex);
        return glibcLock (mutex);
    }
}
#endif

//==============================================================================
namespace
{
    class Measurement
    {
    public:
        Measurement()
        {
            numAllocations = 0;
            numLockedMutexes = 0;
            measuring = true;
        }

        ~Measurement()      { measuring = false; }
    };

    std::vector<const void*> takeLockedMutexes()
    {
        return std::vector<const void*> (lockedMutexes.begin(), lockedMutexes.begin() + numLockedMutexes);
    }

    class RenderAllocationTest : public ::testing::Test
    {
    protected:
        static constexpr int blockSize = EngineTest::ProcessorRig::blockSize;

        void SetUp() override
        {
            auto& settings = processor.soundSettingsList;
            settings.setNoteRangeMin (0, 1);
            settings.setNoteRangeMax (127, 1);

            // Short grains, fast: many of them overlap in every voice.
            for (int slot = 0; slot < 2; ++slot)
            {
                auto* parameters = processor.getSlotParameters (slot);
                parameters->setPlainValue (2, 0.004, false);
                parameters->setPlainValue (16, 0.05, false);

                ModRoute route;
                route.modulator = ModSourceId::lfo1;
                route.target = 0;
                route.quantised = false;
                processor.getRouteList (slot)->addRoute (route);
            }

            // Voices get warm: every voice plays a note in both slots (two voices per note),
            // then the notes come and go as they will while measuring.
            for (int i = 0; i < 200; ++i)
                renderBlock (i < 8 ? 24 + i : -1, i >= 100 && i < 108 ? 24 + i - 100 : -1);
        }

        // One block, with a note-on and a note-off when the numbers are not negative.
        void renderBlock (int noteOn = -1, int noteOff = -1, bool measure = false)
        {
            juce::MidiBuffer midi;
            midi.ensureSize (1024);

            if (noteOn >= 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, noteOn, 0.8f), 100);

            if (noteOff >= 0)
                midi.addEvent (juce::MidiMessage::noteOff (1, noteOff), 300);

            if (measure)
            {
                const Measurement measurement;
                processor.processBlock (audio, midi);
            }
            else
            {
                processor.processBlock (audio, midi);
            }
        }

        // What an editor's timer does; returns the number of grain events.
        int drainEditorQueues()
        {
            int numGrains = 0;
            GrainEvent grain;

            while (processor.engineEvents.grainEvents.pop (grain))
                ++numGrains;

            StepPosition step;
            while (processor.engineEvents.stepPositions.pop (step)) {}

            ControllerNumber controller;
            while (processor.engineEvents.controllerNumbers.pop (controller)) {}

            return numGrains;
        }

        EngineTest::ProcessorRig rig { 2 };
        HostInterface& processor = rig.processor;
        juce::AudioBuffer<float> audio { 2, blockSize };
    };
}

TEST_F (RenderAllocationTest, SteadyBlocksAllocateNothingAndWaitOnlyForTheirOwnLocks)
{
    // The keyboard state's own lock, which its processNextMidiBuffer takes every block.
    std::vector<const void*> keyboardLock;
    {
        juce::MidiBuffer empty;
        const Measurement measurement;
        processor.toggleMode.keyboardState.processNextMidiBuffer (empty, 0, blockSize, true);
    }

    keyboardLock = takeLockedMutexes();

    int numAllocated = 0;
    std::vector<const void*> locked;

    for (int i = 0; i < 100; ++i)
    {
        renderBlock (i % 20 == 0 ? 30 : -1, i % 20 == 10 ? 30 : -1, true);
        numAllocated += numAllocations;

        for (auto* mutex : takeLockedMutexes())
            if (std::find (locked.begin(), locked.end(), mutex) == locked.end())
                locked.push_back (mutex);
    }

    EXPECT_EQ (numAllocated, 0);

   #if BRISKO_HOOKS_MALLOC_AND_LOCKS
    EXPECT_EQ (keyboardLock.size(), 1u);

    // A juce::CriticalSection is its pthread mutex on this platform.
    const void* synthLock = &processor.synth.getLock();

    for (auto* mutex : locked)
        EXPECT_TRUE (mutex == synthLock || std::find (keyboardLock.begin(), keyboardLock.end(), mutex) != keyboardLock.end())
            << "a blocking lock at " << mutex;

    EXPECT_NE (std::find (locked.begin(), locked.end(), synthLock), locked.end());
   #endif
}

TEST_F (RenderAllocationTest, PostingToAnOpenEditorAllocatesNothing)
{
    processor.setEditorOpen (true);

    int numAllocated = 0;
    int numGrainEvents = 0;

    for (int i = 0; i < 100; ++i)
    {
        renderBlock (i % 20 == 0 ? 30 : -1, i % 20 == 10 ? 30 : -1, true);
        numAllocated += numAllocations;
        numGrainEvents += drainEditorQueues();
    }

    EXPECT_EQ (numAllocated, 0);
    EXPECT_GT (numGrainEvents, 0);
}

TEST_F (RenderAllocationTest, AFloodOfToggledNotesAllocatesNothing)
{
    constexpr int latchedNote = 30;
    processor.soundSettingsList.setToggleModeIsOn (true, 0);
    renderBlock (latchedNote);
    renderBlock (-1, latchedNote);

    // Every press and release of a sounding toggle note is rewritten, far more than one
    // block usually carries.
    juce::MidiBuffer midi;
    midi.ensureSize (8192);

    for (int i = 0; i < 400; ++i)
        midi.addEvent (i % 2 == 0 ? juce::MidiMessage::noteOn (1, latchedNote, 0.8f)
                                  : juce::MidiMessage::noteOff (1, latchedNote), i);

    {
        const Measurement measurement;
        processor.processBlock (audio, midi);
    }

    EXPECT_EQ (numAllocations, 0);
    EXPECT_TRUE (EngineTest::isFiniteBuffer (audio));
}

TEST_F (RenderAllocationTest, StolenVoicesFadeOutWithoutAllocating)
{
    // Two voices for two slots: every note takes both, so each new note steals.
    processor.setNumVoices (2);

    for (int i = 0; i < 20; ++i)
        renderBlock (24 + i % 12);

    int numAllocated = 0;

    for (int i = 0; i < 50; ++i)
    {
        renderBlock (24 + i % 12, -1, true);
        numAllocated += numAllocations;
    }

    EXPECT_EQ (numAllocated, 0);
    EXPECT_TRUE (EngineTest::isFiniteBuffer (audio));
}
