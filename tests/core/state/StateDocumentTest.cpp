/*
 * Saves and loads instrument states and checks what survives the trip. Most tests build a state,
 * as XML or through a processor, wrap it in the binary form a host stores, load it into a fresh
 * processor and compare parameters, steps, routes, settings and audio. The Instrument helper calls
 * the document's reader and writer directly, while the later tests go through the processor's own
 * host calls. One large table feeds damaged or extreme documents to the reader; a refused one must
 * leave the processor as it was, and an accepted one must leave every checked value in its range.
 * Several tests also render audio, to show that a restored state still plays.
 */
#include <gtest/gtest.h>

#include "host/HostInterface.h"
#include "modulation/RouteList.h"
#include "parameters/NumberText.h"
#include "state/StateDocument.h"

#include <algorithm>
#include <cmath>

// The state document on processors built directly, with no editor and no preset threads:
// what is written comes back exactly, and hostile documents load nothing or load safely.

namespace
{
    // A processor with its own document reader and writer.
    struct Instrument
    {
        HostInterface processor;
        PresetDocumentCache cache;
        // Declared last, because its initialiser uses the two members above, which therefore have
        // to be constructed first and outlive it.
        StateDocument document { processor, cache };

        // By default it saves as a plain host state would: no audio embedded and no preset named.
        juce::MemoryBlock save (bool embed = false, const juce::String& presetPath = {})
        {
            juce::MemoryBlock state;
            document.buildStateXml (state, embed, presetPath);
            return state;
        }

        // As the load thread does it, refresh included; false when the data holds no state.
        bool load (const juce::MemoryBlock& state)
        {
            // Reading and applying are separate steps. When the bytes hold no state the function
            // returns before anything reaches the processor.
            const auto root = StateDocument::readStateDocument (state.getData(), state.getSize());

            if (root == nullptr)
                return false;

            // The document is applied first and the slots refreshed afterwards, so the refresh
            // sees the new content of every slot.
            document.applyStateXml (*root);
            processor.refreshAllSlots();
            return true;
        }
    };

    // Wraps a document with the writer under test. The overload for text below builds the same
    // layout by hand, so that broken XML can be wrapped too.
    juce::MemoryBlock wrap (const juce::XmlElement& xml)
    {
        juce::MemoryBlock block;
        BinaryXml::copyXmlToBinary (xml, block);
        return block;
    }

    // The text as it stands, never parsed here (some of it would overflow the parser's stack).
    juce::MemoryBlock wrap (const juce::String& xmlText)
    {
        // Four bytes of magic, the length as a little-endian int, the text and a zero byte. The
        // text <a/> becomes 4 + 4 + 4 + 1 = 13 bytes.
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        // Counts UTF-8 bytes rather than characters, and leaves out the closing zero.
        out.writeInt ((int) xmlText.getNumBytesAsUTF8());
        out << xmlText;
        out.writeByte (0);
        return out.getMemoryBlock();
    }

    // The folder in which stored paths that are foreign or not absolute are expected to end up.
    juce::File home()
    {
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }

    // A mono 16-bit WAV file of a ramp that repeats every 100 samples.
    bool writeRampWav (const juce::File& file, int numSamples)
    {
        juce::AudioBuffer<float> audio (1, numSamples);
        // The ramp runs from -0.5 at sample 0 to 0.49 at sample 99 and then starts again.
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (0, i, (float) (i % 100) / 100.0f - 0.5f);

        juce::WavAudioFormat format;
        std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (file.createOutputStream().release(),
                                                                                 44100.0, 1, 16, {}, 0));
        // The writer is destroyed on return, which finishes the file, so a caller can read it
        // straight away.
        return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, numSamples);
    }

    // Sets every field compared by these tests, so no route depends on the defaults of ModRoute.
    // Hi comes before lo; both are plain floats, so swapped arguments would compile.
    ModRoute makeRoute (int modulator, int target, float hi, float lo, int via, bool quantised, bool bypassed,
                        float zoom, bool bipolar)
    {
        ModRoute r;
        r.modulator = modulator;
        r.target = target;
        r.IntensityHi = hi;
        r.IntensityLo = lo;
        r.via = via;
        r.quantised = quantised;
        r.bypassed = bypassed;
        r.zoom = zoom;
        r.bipolar = bipolar;
        return r;
    }

    // Every slot different from a new one in every stored field.
    void fillEverything (HostInterface& p)
    {
        // The slot number enters many of the values, so that a slot read into the wrong place
        // would show as a difference.
        for (int slot = 0; slot < p.getNumSlots(); ++slot)
        {
            auto& parameters = *p.slotParameters[slot];
            // The quanta are set before the values, because the loop below snaps to them. The last
            // one moves with the slot, and two of the names hold characters that XML has to
            // escape.
            parameters.setQuanta (3, { 0.5, 1.0, 1.5, 2.0 + slot }, "x");
            parameters.setQuantized (3, true);
            parameters.changeParameter (3, [] (Parameter& r) { r.setQuantaNames ({ "half", "one", "one & a half", "<two>" }); });

            // A quantised parameter stores its snapped value, so it is given a quantum.
            for (int n = 0; n < SlotParameters::numParameters; ++n)
            {
                const auto record = parameters.getParameterCopy (n);
                // Spreads the values over the range in tenths. Parameter 3 of slot 1 gives (21 +
                // 3) % 11 = 2, so it is set a fifth of the way up its range.
                const double fraction = ((n * 7 + slot * 3) % 11) / 10.0;
                const auto value = record.minimum + (record.maximum - record.minimum) * fraction;
                // Without the snap the value set here and the value read back could differ,
                // although nothing was lost in the document.
                parameters.setPlainValue (n, record.hasActiveQuanta() ? record.snapToQuanta (value) : value, false);
            }

            // Each step gets its own hi and lo. Step 4 of sequencer 1 in slot 0 has hi 0.22 and lo
            // -0.05, and its flag is off because 5 is no multiple of 3.
            for (int sequencer = 0; sequencer < SlotParameters::numSequencers; ++sequencer)
                for (int step = 0; step < SlotParameters::numSteps; ++step)
                    parameters.setStep (sequencer, step, { 0.03f * (float) step + 0.1f * (float) sequencer,
                                                           -0.01f * (float) (step + slot + 1),
                                                           (step + sequencer) % 3 == 0 });

            auto& routes = *p.getRouteList (slot);
            // The three routes go in with targets 6, 0 and 84, the last being the highest target
            // the reader accepts. Between them they cover both states of every flag, a route
            // without via and negative intensities.
            routes.addRoute (makeRoute (ModSourceId::lfo2, 6, -0.35f, 0.7f, ModSourceId::velocity, false, true, 2.5f, true));
            routes.addRoute (makeRoute (ModSourceId::seq4, 0, 0.1f * (float) slot, -1.0f, ModSourceId::none, true, false, 1.0f, false));
            routes.addRoute (makeRoute (40 + slot, 84, 1.0f, 0.2f, ModSourceId::looper, true, true, 0.125f, true));

            auto& settings = *p.soundSettingsList.get (slot);
            // The ampersand, the quotes and the angle brackets must be escaped in an attribute and
            // come back as they were.
            settings.setName ("Kick & \"snare\" <" + juce::String (slot) + ">");
            settings.setCentreNote (48 + slot);
            // Every number here lies within its range, so the reader has no reason to limit it and
            // an exact comparison is fair.
            settings.setNoteRangeMin (36);
            settings.setNoteRangeMax (59 + slot);
            settings.setSemitonesTune (-7);
            settings.setCentsTune (33);
            settings.setFilterType (2);
            settings.setDurationKnobAffects (18);
            settings.setToggleModeIsOn (true);
            settings.setMouseTriggerIsOn (false);
            settings.setQuantiseFirstGrain (true);
            settings.setQuantiseRateChanges (true);
            settings.setPitchTracksKeys (false);
        }

        // 24 voices and 450 grains differ from the 16 and 300 of a new instrument and lie below
        // the limits of 32 and 1000, so they must come back unchanged.
        p.setNumVoices (24);
        p.setMaxGrainsPerVoice (450);
    }

    // Compares field by field rather than as a whole, so a failure tells which setting was lost. A
    // new stored setting needs a line here and one in fillEverything.
    void expectSameSettings (const SoundSettings& a, const SoundSettings& b)
    {
        EXPECT_EQ (a.getName(), b.getName());
        EXPECT_EQ (a.getCentreNote(), b.getCentreNote());
        EXPECT_EQ (a.getNoteRangeMin(), b.getNoteRangeMin());
        EXPECT_EQ (a.getNoteRangeMax(), b.getNoteRangeMax());
        EXPECT_EQ (a.getSemitonesTune(), b.getSemitonesTune());
        EXPECT_EQ (a.getCentsTune(), b.getCentsTune());
        EXPECT_EQ (a.getFilterType(), b.getFilterType());
        EXPECT_EQ (a.getDurationKnobAffects(), b.getDurationKnobAffects());
        EXPECT_EQ (a.isToggleModeOn(), b.isToggleModeOn());
        EXPECT_EQ (a.isMouseTriggerOn(), b.isMouseTriggerOn());
        EXPECT_EQ (a.isQuantisingFirstGrain(), b.isQuantisingFirstGrain());
        EXPECT_EQ (a.isQuantisingRateChanges(), b.isQuantisingRateChanges());
        EXPECT_EQ (a.doesPitchTrackKeys(), b.doesPitchTrackKeys());
    }

    // A note through every slot: the processor renders, and renders numbers.
    void expectPlaysFinite (HostInterface& p)
    {
        // Rendering must be prepared before the first block; the block size matches the buffer
        // made below.
        p.prepareToPlay (44100.0, 256);
        juce::AudioBuffer<float> audio (2, 256);
        juce::MidiBuffer midi;

        // Eight blocks of 256 samples are 2048 samples, about 46 ms: enough to start notes and
        // render them for a while.
        for (int block = 0; block < 8; ++block)
        {
            // Without this the notes of the first block would be sent again with every later one.
            midi.clear();

            // Notes 0, 12, 24 and so on up to 120, so that slots with a narrow key range have a
            // chance of being hit.
            if (block == 0)
                for (int note = 0; note < 128; note += 12)
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

            p.processBlock (audio, midi);

            // An assertion ends this function at the first bad sample, where an expectation would
            // report thousands of them.
            for (int c = 0; c < audio.getNumChannels(); ++c)
                for (int i = 0; i < audio.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (audio.getSample (c, i)));
        }
    }
}

//==============================================================================
// A parameter is stored as the knob position of its value (20 significant digits), so its
// value comes back to within rounding of the skew curve; everything else comes back exactly,
// and the position itself is kept as it was read.
TEST (StateDocument, EverythingSavedComesBackOnAFreshProcessor)
{
    Instrument source;
    // Nothing may stay at its default, since a field that is never written would otherwise seem to
    // come back correctly.
    fillEverything (source.processor);
    const auto state = source.save();

    Instrument restored;
    ASSERT_TRUE (restored.load (state));

    auto& a = source.processor;
    auto& b = restored.processor;

    for (int slot = 0; slot < a.getNumSlots(); ++slot)
    {
        SCOPED_TRACE ("slot " + std::to_string (slot));

        for (int n = 0; n < SlotParameters::numParameters; ++n)
        {
            const auto before = a.slotParameters[slot]->getParameterCopy (n);
            const auto after = b.slotParameters[slot]->getParameterCopy (n);
            // The tolerance grows with the parameter's range: 1e-14 for one running from 0 to 1,
            // and about 2e-10 for one that spans 20000.
            EXPECT_NEAR (after.getValue(), before.getValue(), 1.0e-14 * (before.maximum - before.minimum)) << before.getName();
            EXPECT_EQ (after.quantized, before.quantized) << before.getName();
            EXPECT_EQ (after.quanta, before.quanta) << before.getName();
            EXPECT_EQ (after.quantaNames, before.quantaNames) << before.getName();
        }

        const auto stepsBefore = a.slotParameters[slot]->getStepLists();
        const auto stepsAfter = b.slotParameters[slot]->getStepLists();

        for (int sequencer = 0; sequencer < SlotParameters::numSequencers; ++sequencer)
            for (int step = 0; step < SlotParameters::numSteps; ++step)
            {
                // Steps are floats, and nine significant digits are enough to restore a float
                // exactly, so the twenty that are written allow a comparison without tolerance.
                const auto& x = stepsBefore[(size_t) sequencer][(size_t) step];
                const auto& y = stepsAfter[(size_t) sequencer][(size_t) step];
                EXPECT_EQ (y.hi, x.hi);
                EXPECT_EQ (y.lo, x.lo);
                EXPECT_EQ (y.isRndRange, x.isRndRange);
            }

        // Comparing the lists compares the order of the routes as well as their content.
        EXPECT_EQ (b.getRouteList (slot)->getAllRoutes(), a.getRouteList (slot)->getAllRoutes());
        expectSameSettings (*b.soundSettingsList.get (slot), *a.soundSettingsList.get (slot));
    }

    // Voices and grains belong to the whole instrument and are stored on the root element, so they
    // are checked once, outside the loop over the slots.
    EXPECT_EQ (b.synth.getNumVoices(), 24);
    EXPECT_EQ (b.getMaxGrainsPerVoice(), 450);

    // Nothing else is lost or changed on the way: the restored instrument writes the same
    // bytes, knob positions included.
    EXPECT_EQ (restored.save(), state);
}

TEST (StateDocument, TheWrapperHoldsMagicLengthTextAndAZeroByte)
{
    // A small document whose text can be written out by hand, with an ampersand to show the
    // escaping.
    juce::XmlElement xml ("DOVIRODAVEDOVI");
    xml.setAttribute ("presetPath", "a&b");
    xml.createNewChildElement ("sound0");

    // The exact text expected: no declaration, no line breaks, and an empty element closed without
    // a space.
    const juce::String text ("<DOVIRODAVEDOVI presetPath=\"a&amp;b\"><sound0/></DOVIRODAVEDOVI>");
    juce::MemoryOutputStream expected;
    expected.write ("VC2!", 4);
    // The number of characters may stand for the number of bytes here, because the text is plain
    // ASCII.
    expected.writeInt (text.length());
    expected.write (text.toRawUTF8(), (size_t) text.length());
    expected.writeByte (0);

    EXPECT_EQ (wrap (xml), expected.getMemoryBlock());

    // A whole state: one line of XML without a declaration, the length of exactly that text.
    Instrument instrument;
    const auto state = instrument.save();
    const auto* bytes = static_cast<const char*> (state.getData());
    // Nine bytes surround the text: four of magic, four of length and the zero at the end.
    ASSERT_GT (state.getSize(), 9u);
    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    // The length field counts the text alone, so it must equal the size of the block less those
    // nine bytes.
    EXPECT_EQ ((size_t) juce::ByteOrder::littleEndianInt (bytes + 4), state.getSize() - 9);
    EXPECT_EQ (bytes[state.getSize() - 1], 0);

    // Skips the eight bytes of header and leaves out the closing zero.
    const auto stateText = juce::String::fromUTF8 (bytes + 8, (int) state.getSize() - 9);
    // Pins the order of the root's attributes and the defaults of 16 voices and 300 grains, as
    // well as the first slot following at once.
    EXPECT_TRUE (stateText.startsWith ("<DOVIRODAVEDOVI presetPath=\"\" numVoices=\"16\" maxGrainsPerVoice=\"300\"><sound0 "));
    EXPECT_FALSE (stateText.containsAnyOf ("\r\n"));

    // The form the framework writes now, with a declaration, reads the same.
    juce::MemoryBlock withDeclaration;
    juce::AudioProcessor::copyXmlToBinary (xml, withDeclaration);
    const auto reread = BinaryXml::getXmlFromBinary (withDeclaration.getData(), withDeclaration.getSize());
    ASSERT_NE (reread, nullptr);
    // With false the order of the attributes counts too, so this comparison is the stricter one.
    EXPECT_TRUE (reread->isEquivalentTo (&xml, false));

    // Text among elements, which a loaded preset's embedded element can carry into the next
    // save, is left out: the framework's one-line writer fails on an element after text.
    juce::XmlElement withText ("DOVIRODAVEDOVI");
    auto* sound = withText.createNewChildElement ("sound0");
    // This text stands before the embedded element, and "more" below stands before the inner one:
    // the two places where an element follows text.
    sound->addTextElement ("stray text");
    auto* audio = sound->createNewChildElement ("embeddedAudio");
    audio->setAttribute ("format", "rawFloat");
    audio->setAttribute ("data0", juce::String::repeatedString ("A", 100));
    audio->addTextElement ("more");
    // Nested one deeper, to show that dropping the text does not drop the elements that come after
    // it.
    audio->createNewChildElement ("inner")->createNewChildElement ("deeper");

    const auto textless = wrap (withText);
    const auto rereadTextless = BinaryXml::getXmlFromBinary (textless.getData(), textless.getSize());
    ASSERT_NE (rereadTextless, nullptr);
    const auto* rereadAudio = rereadTextless->getChildByName ("sound0")->getChildByName ("embeddedAudio");
    ASSERT_NE (rereadAudio, nullptr);
    // The long attribute has to survive whole, since embedded audio is stored in attributes like
    // it.
    EXPECT_EQ (rereadAudio->getStringAttribute ("data0"), audio->getStringAttribute ("data0"));
    EXPECT_NE (rereadAudio->getChildByName ("inner")->getChildByName ("deeper"), nullptr);
    // getAllSubText gathers the text of all levels, so an empty result covers the inner elements
    // too.
    EXPECT_TRUE (rereadTextless->getAllSubText().isEmpty());
}

TEST (StateDocument, RealNumbersAreWrittenWithTwentySignificantDigits)
{
    Instrument instrument;
    // 0.2 has no exact float. The nearest one is slightly larger, and the digits expected below
    // are those of that float, not of 0.2.
    instrument.processor.getRouteList (0)->addRoute (makeRoute (0, 2, 0.2f, 0.0f, ModSourceId::none, true, false, 1.0f, false));
    instrument.processor.slotParameters[0]->setStep (0, 0, { 0.1f, 0.5f, false });

    // The XML is inspected directly, without the wrapper, since only the spelling of the numbers
    // matters here.
    const auto root = instrument.document.createStateXml (false, {});
    const auto* sound = root->getChildByName ("sound0");

    // The resonance's minimum lies at the top of its negative skew: its position is -0.
    EXPECT_EQ (sound->getStringAttribute ("Filter_resonance"), "-0");
    // A plain zero has no sign and no decimals, unlike the resonance above.
    EXPECT_EQ (sound->getStringAttribute ("Position"), "0");

    const auto* route = sound->getChildByName ("modRoutes")->getChildElement (0);
    // Routes are tagged with their number in the list, though the reader accepts any tag.
    EXPECT_EQ (route->getTagName(), "mod0");
    EXPECT_EQ (route->getStringAttribute ("IntensityHi"), "0.20000000298023223877");
    EXPECT_EQ (route->getStringAttribute ("IntensityLo"), "0");
    EXPECT_EQ (route->getStringAttribute ("zoom"), "1");
    // A route without via is written as 9999. When reading, a via of 0 means none as well.
    EXPECT_EQ (route->getStringAttribute ("via"), "9999");

    const auto* step = sound->getChildByName ("seqSteps")->getChildByName ("sequence0")->getChildElement (0);
    // The tag of a step is its bare number, which is also how the reader finds its place in the
    // sequence.
    EXPECT_EQ (step->getTagName(), "0");
    EXPECT_EQ (step->getStringAttribute ("hi"), "0.10000000149011611938");
    // 0.5 is exact in binary, so nothing follows it: twenty digits are the most that is written,
    // not a fixed width.
    EXPECT_EQ (step->getStringAttribute ("lo"), "0.5");
}

//==============================================================================
TEST (StateDocument, RoutesAreReadSortedWithDefaultsAndUnusableOnesDropped)
{
    struct Case
    {
        const char* name;
        const char* modRoutes;        // the element's children; nullptr: no modRoutes element
        std::vector<ModRoute> expected;
    };

    // What a route element without attributes gives: modulator 0, target 0, both intensities 1, no
    // via and a zoom of 1.
    const ModRoute defaults = makeRoute (0, 0, 1.0f, 1.0f, ModSourceId::none, false, false, 1.0f, false);
    // Takes the route by value, so each call changes a copy and the defaults stay as they are for
    // the next case.
    auto with = [] (ModRoute r, int modulator, int target) { r.modulator = modulator; r.target = target; return r; };

    // The cases cover defaults, order and rejection. Flags count as true for 1, yes and True
    // alike. 1e300 is a valid double but too large for a float, so that route is dropped like one
    // with nan, while a zoom of nan merely falls back to 1.
    const std::vector<Case> cases {
        { "no modRoutes element: no routes", nullptr, {} },
        { "missing attributes take their defaults", "<mod0/>", { defaults } },
        { "every attribute read, any tag",
          "<anything modulator=\"13\" target=\"6\" IntensityHi=\"-0.25\" IntensityLo=\"0.5\" via=\"14\""
          " quantised=\"1\" bypassed=\"yes\" zoom=\"4\" bipolar=\"True\"/>",
          { makeRoute (13, 6, -0.25f, 0.5f, 14, true, true, 4.0f, true) } },
        { "via 0 means no via", "<mod0 via=\"0\"/>", { defaults } },
        { "a second route of the same modulator and target is skipped",
          "<mod0 modulator=\"1\" target=\"2\" IntensityHi=\"0.5\"/><mod1 modulator=\"1\" target=\"2\" IntensityHi=\"0.9\"/>",
          { makeRoute (1, 2, 0.5f, 1.0f, ModSourceId::none, false, false, 1.0f, false) } },
        { "sorted by target, in stored order within a target",
          "<mod0 modulator=\"3\" target=\"7\"/><mod1 modulator=\"0\" target=\"2\"/><mod2 modulator=\"4\" target=\"2\"/>",
          { with (defaults, 0, 2), with (defaults, 4, 2), with (defaults, 3, 7) } },
        { "targets outside 0-84 are dropped",
          "<a target=\"85\"/><b target=\"-1\"/><c target=\"99999999999\"/><d target=\"84\"/>",
          { with (defaults, 0, 84) } },
        { "intensities that are not numbers are dropped, a zoom that is none is 1",
          "<a modulator=\"1\" IntensityHi=\"nan\"/><b modulator=\"2\" IntensityLo=\"inf\"/>"
          "<c modulator=\"3\" IntensityHi=\"1e300\"/><d modulator=\"4\" zoom=\"nan\"/>",
          { with (defaults, 4, 0) } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Instrument instrument;
        auto& routes = *instrument.processor.getRouteList (1);
        // A route that is there beforehand must vanish in every case, also when the element is
        // missing: reading replaces the list and does not add to it.
        routes.addRoute (makeRoute (5, 5, 0.5f, 0.0f, ModSourceId::none, true, false, 1.0f, false));
        // The counter is what tells others that the list has changed, so it has to rise even when
        // the new list is empty.
        const auto counterBefore = routes.getChangeCounter();

        // A null pointer leaves out the modRoutes element altogether, which is not the same as an
        // empty one.
        const auto element = juce::parseXML ("<sound1>" + juce::String (c.modRoutes != nullptr
                                                                        ? "<modRoutes>" + juce::String (c.modRoutes) + "</modRoutes>"
                                                                        : juce::String()) + "</sound1>");
        ASSERT_NE (element, nullptr);
        // The search gives null when there is no such child, and the reader takes that as a list
        // without routes.
        instrument.document.readModRoutesXml (1, findChildIgnoringCase (*element, "modRoutes"));

        EXPECT_EQ (routes.getAllRoutes(), c.expected);
        EXPECT_GT (routes.getChangeCounter(), counterBefore);
    }
}

TEST (StateDocument, StoredPathsResolveNativelyOrToTheirLastComponentInHome)
{
    struct Case
    {
        const char* stored;
        juce::File expected;
    };

    // Absolute paths and those starting with ~ are kept. Windows paths and relative ones are cut
    // to the last component, which is looked for in the home folder: C:\a\kick.wav becomes
    // kick.wav there. A path ending in a separator or in .. names no file and gives an empty one.
    const std::vector<Case> cases {
        { "", {} },
        { "/samples/Kick.WAV", juce::File ("/samples/Kick.WAV") },
        { "/samples/with space/a.b.wav", juce::File ("/samples/with space/a.b.wav") },
        { "~/drums/kick.wav", home().getChildFile ("drums/kick.wav") },
        { "C:\\a\\kick.wav", home().getChildFile ("kick.wav") },
        { "\\\\srv\\s\\a.wav", home().getChildFile ("a.wav") },
        { "D:/mixed\\separators/Snare.aif", home().getChildFile ("Snare.aif") },
        { "relative/folder/hat.flac", home().getChildFile ("hat.flac") },
        { "loop.wav", home().getChildFile ("loop.wav") },
        { "C:\\a\\", {} },
        { "C:\\a\\..", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        EXPECT_EQ (resolveStoredPath (c.stored).getFullPathName(), c.expected.getFullPathName());

        // The slot keeps exactly the resolved path, whether or not the file is there.
        Instrument instrument;
        // An element with nothing but the file attribute is enough, as the reader copes with all
        // the others being absent.
        juce::XmlElement sound ("sound2");
        sound.setAttribute ("file", c.stored);
        instrument.document.readSoundXml (2, sound);
        // None of these files needs to exist: the path is stored even when nothing could be loaded
        // from it.
        EXPECT_EQ (instrument.processor.sampleTable.getPath (2), c.expected.getFullPathName());
    }
}

TEST (StateDocument, SlotElementsAreReadAsStoredWithTheirSideRules)
{
    Instrument source;
    fillEverything (source.processor);
    // A complete, valid document to begin with, so that each edit below tests one rule by itself.
    auto root = source.document.createStateXml (false, {});

    // Parameter 84 never comes back quantised; a missing sound element keeps that slot as it
    // was; a sequence without steps keeps its steps, a missing one is reset; steps 40 and a
    // non-numeric tag (step 0) as stored.
    auto* sound0 = root->getChildByName ("sound0");
    const auto key84 = source.processor.slotParameters[0]->getParameterCopy (84).getXmlKey();
    // Set by hand, to ask for something the reader has to ignore for this parameter.
    sound0->setAttribute (key84 + "_quantized", 1);

    auto* steps = sound0->getChildByName ("seqSteps");
    // Sequence 1 stays but is empty, while sequence 2 is removed: the first keeps the slot's steps
    // and the second goes back to the defaults.
    steps->getChildByName ("sequence1")->deleteAllChildElements();
    steps->removeChildElement (steps->getChildByName ("sequence2"), true);
    auto* sequence3 = steps->getChildByName ("sequence3");
    sequence3->deleteAllChildElements();
    // The tag is no number and so counts as step 0. It has no lo, which is read as 0 and not as
    // the default of 0.5.
    sequence3->addChildElement (new juce::XmlElement ("x"));
    sequence3->getChildElement (0)->setAttribute ("hi", 0.75);

    root->removeChildElement (root->getChildByName ("sound5"), true);

    Instrument restored;
    // Values that neither a new processor nor the document holds. Only so can a kept value be told
    // from one that was reset or loaded.
    restored.processor.slotParameters[5]->setPlainValue (5, 0.5, false);
    restored.processor.slotParameters[0]->setStep (1, 4, { 0.25f, 0.125f, true });
    restored.processor.soundSettingsList.get (5)->setName ("kept");
    ASSERT_TRUE (restored.load (wrap (*root)));

    auto& p0 = *restored.processor.slotParameters[0];
    EXPECT_FALSE (p0.getParameterCopy (84).quantized);
    // The value set above, not the 0.22 that the source held for this step.
    EXPECT_EQ (p0.getStep (1, 4).hi, 0.25f);
    // A hi of 1 and a lo of 0.5 are the defaults of a step, since the element of sequence 2 is
    // missing.
    EXPECT_EQ (p0.getStep (2, 9).hi, 1.0f);
    EXPECT_EQ (p0.getStep (2, 9).lo, 0.5f);
    EXPECT_EQ (p0.getStep (3, 0).hi, 0.75f);
    EXPECT_EQ (p0.getStep (3, 0).lo, 0.0f);

    EXPECT_EQ (restored.processor.slotParameters[5]->getParameterCopy (5).getValue(), 0.5);
    EXPECT_EQ (restored.processor.soundSettingsList.get (5)->getName(), "kept");
    // Slot 5 had no routes before the load, and the three of the source must not have reached it.
    EXPECT_TRUE (restored.processor.getRouteList (5)->getAllRoutes().empty());
}

TEST (StateDocument, AMissingFileWhoseAudioTheCurrentPresetCarriesPointsAtThatPreset)
{
    // The random name keeps test runs that happen at the same time out of each other's files.
    const auto folder = home().getChildFile ("state-preset-" + juce::Uuid().toString());
    folder.createDirectory();
    const auto wav = folder.getChildFile ("kick.wav");
    const auto preset = folder.getChildFile ("drums.bsk");

    ASSERT_TRUE (writeRampWav (wav, 1000));

    // A preset that embeds slot 0's file, then the file goes away.
    Instrument author;
    author.processor.sampleTable.setPath (0, wav.getFullPathName());
    // Embedded while the sound file still exists; once that is deleted, the preset is the only
    // place on disk with the audio.
    const auto presetBytes = author.save (true, preset.getFullPathName());
    // A preset file holds the same wrapped bytes as a host state, so they can be written as they
    // are.
    ASSERT_TRUE (preset.replaceWithData (presetBytes.getData(), presetBytes.getSize()));
    ASSERT_TRUE (wav.deleteFile());

    Instrument user;
    ASSERT_TRUE (user.load (presetBytes));
    // Shows that the audio came out of the document, since its file is gone.
    ASSERT_NE (user.processor.sampleTable.getBuffer (0), nullptr);

    // The host's state without embedding names the preset, and the audio comes from there.
    const auto hostState = user.save (false, preset.getFullPathName());
    const auto root = StateDocument::readStateDocument (hostState.getData(), hostState.getSize());
    ASSERT_NE (root, nullptr);
    // The slot's file is now the preset itself and no longer the deleted WAV file.
    EXPECT_EQ (root->getChildByName ("sound0")->getStringAttribute ("file"), preset.getFullPathName());
    // A slot that has no file gets no attribute at all, rather than an empty one.
    EXPECT_FALSE (root->getChildByName ("sound1")->hasAttribute ("file"));

    Instrument later;
    ASSERT_TRUE (later.load (hostState));
    const auto* buffer = later.processor.sampleTable.getBuffer (0);
    ASSERT_NE (buffer, nullptr);
    // The length of the WAV file written at the start: the audio has survived two loads without
    // it.
    EXPECT_EQ (buffer->getNumSamples(), 1000);
    EXPECT_EQ (later.processor.sampleTable.getPath (0), preset.getFullPathName());

    // Embedding again reuses the preset's element as it is.
    const auto embedded = user.document.createStateXml (true, preset.getFullPathName());
    // Read afresh from disk, to compare the newly saved element with the one the preset really
    // holds.
    const auto original = StateDocument::readStateFile (preset);
    ASSERT_NE (original, nullptr);
    EXPECT_TRUE (embedded->getChildByName ("sound0")->getChildByName ("embeddedAudio")
                     ->isEquivalentTo (original->getChildByName ("sound0")->getChildByName ("embeddedAudio"), false));

    folder.deleteRecursively();
}

//==============================================================================
namespace
{
    // This is the framework's own form of base64, which puts the number of bytes and a dot in
    // front: four floats give a text that starts with "16.".
    juce::String base64Of (const void* data, size_t size)
    {
        return juce::MemoryBlock (data, size).toBase64Encoding();
    }

    juce::String deflatedBase64 (const juce::MemoryBlock& source)
    {
        juce::MemoryBlock deflated;
        {
            // The inner block matters: the compressor writes its last bytes when it is destroyed,
            // so it has to be gone before the result is encoded. False makes the stream replace
            // the block's content instead of adding to it.
            juce::MemoryOutputStream out (deflated, false);
            juce::GZIPCompressorOutputStream zip (out, 9);
            zip.write (source.getData(), source.getSize());
        }
        return deflated.toBase64Encoding();
    }

    // A new processor's state with slot 0 given the element (as XML text) or attributes.
    juce::MemoryBlock stateWithSlot0 (const juce::String& childXml, const juce::StringPairArray& attributes = {})
    {
        // Starts from a valid state, so that a failure can only be due to the part that was put
        // in.
        Instrument fresh;
        auto root = fresh.document.createStateXml (false, {});
        auto* sound = root->getChildByName ("sound0");

        // A child of a tag the slot already has takes that one's place (readers take the first).
        if (childXml.isNotEmpty())
        {
            // Parsing here is fine because the text is small and well formed. Text that is not
            // goes through the other wrap instead.
            auto child = juce::parseXML (childXml);

            if (auto* existing = sound->getChildByName (child->getTagName()))
                sound->replaceChildElement (existing, child.release());
            else
                sound->addChildElement (child.release());
        }

        // Set after the child, and replacing the value of an attribute the element already has.
        for (auto& key : attributes.getAllKeys())
            sound->setAttribute (key, attributes[key]);

        return wrap (*root);
    }

    // A mono 16-bit AIFF file whose header then claims another sample depth.
    juce::String aiffBase64WithDepth (int bitsPerSample)
    {
        juce::MemoryBlock bytes;
        {
            // The writer has to be destroyed before the bytes are changed, since it completes the
            // header when it closes.
            juce::AiffAudioFormat aiff;
            std::unique_ptr<juce::AudioFormatWriter> writer (aiff.createWriterFor (new juce::MemoryOutputStream (bytes, false),
                                                                                   44100.0, 1, 16, {}, 0));
            juce::AudioBuffer<float> audio (1, 64);
            audio.clear();
            writer->writeFromAudioSampleBuffer (audio, 0, 64);
        }

        auto* data = static_cast<juce::uint8*> (bytes.getData());
        const char comm[] = "COMM";
        // In an AIFF file the COMM chunk has a name of four bytes and a size of four, then two for
        // the channels and four for the number of frames. The depth therefore starts 14 bytes
        // after the name does. The search uses comm + 4 to leave out the string's closing zero.
        const auto depth = (size_t) (std::search (data, data + bytes.getSize(), comm, comm + 4) - data) + 8 + 2 + 4;
        // AIFF numbers have the high byte first: 60000 is stored as ea 60.
        data[depth] = (juce::uint8) (bitsPerSample >> 8);
        data[depth + 1] = (juce::uint8) bitsPerSample;
        return bytes.toBase64Encoding();
    }

    // The counterpart of stateWithSlot0 for the instrument-wide values on the root element.
    juce::MemoryBlock stateWithRootAttributes (const juce::StringPairArray& attributes)
    {
        Instrument fresh;
        auto root = fresh.document.createStateXml (false, {});

        for (auto& key : attributes.getAllKeys())
            root->setAttribute (key, attributes[key]);

        return wrap (*root);
    }

    // Lets the table below give attributes in place, as a list of names and values.
    juce::StringPairArray pairs (std::initializer_list<std::pair<const char*, const char*>> list)
    {
        juce::StringPairArray result;
        for (auto& p : list)
            result.set (p.first, p.second);
        return result;
    }
}

// Each case says whether the reader accepts the document and whether slot 0 ends up with audio. A
// refused document must change nothing, an accepted one must leave all values in range, and after
// either the processor still has to play.
TEST (StateDocument, HostileDocumentsLoadNothingOrLoadSafely)
{
    const float fourFloats[] { 0.1f, -0.2f, 0.3f, -0.4f };
    // Sixteen bytes, right for 4 samples in 1 channel. The raw audio cases bend one number at a
    // time around it: 5 samples would need 20 bytes, and 2 channels would need a data1 as well.
    const auto goodRaw = base64Of (fourFloats, sizeof (fourFloats));
    // 16 MiB of zeros, which compress to very little. The raw case declares 16 samples, or 64
    // bytes, so the reader must not unpack what does not belong there.
    const juce::MemoryBlock zeros ((size_t) 16 << 20, true);
    const auto validState = stateWithSlot0 ({});

    // The length field still gives the full size, while just half of the bytes are there.
    juce::MemoryBlock truncated (validState.getData(), validState.getSize() / 2);
    juce::MemoryBlock wrongMagic (validState);
    // Turns VC2! into VC3!.
    static_cast<char*> (wrongMagic.getData())[2] = '3';
    juce::MemoryBlock lengthTooLong (validState);
    // The last and highest byte of the little-endian length, which now claims more than two
    // billion bytes.
    static_cast<juce::uint8*> (lengthTooLong.getData())[7] = 0x7f;
    juce::MemoryBlock invalidUtf8 (validState);
    // The last byte of the text, just before the closing zero. The byte e2 announces two more
    // bytes that never come.
    static_cast<juce::uint8*> (invalidUtf8.getData())[invalidUtf8.getSize() - 2] = 0xe2;

    // Opened and never closed. A parser that calls itself for every level would run out of stack,
    // so the nesting has to be found before parsing.
    const auto deep = juce::String::repeatedString ("<a>", 200000);

    // One list that is far too long but harmless in form: the document loads, and the check below
    // allows 256 quanta at most.
    juce::MemoryOutputStream manyQuanta;
    manyQuanta << "<DOVIRODAVEDOVI><sound0><Grain_rate_quanta ";
    for (int i = 0; i < 20000; ++i)
        manyQuanta << "q" << i << "=\"" << i << "\" ";
    manyQuanta << "/></sound0></DOVIRODAVEDOVI>";

    juce::MemoryOutputStream manyAttributes, manyNames;
    manyAttributes << "<DOVIRODAVEDOVI><sound3 ";
    // The same attribute name every time, so there are many attributes but few different names.
    // This document is accepted.
    for (int i = 0; i < 100000; ++i)
        manyAttributes << "x=\"" << i << "\" ";
    manyAttributes << "Pan=\"0\"/></DOVIRODAVEDOVI>";

    // Every list within its length, but 40000 different names together.
    manyNames << "<DOVIRODAVEDOVI><sound3>";
    // Names run on across the elements: element 2 holds a2000 to a2999. No element is too long by
    // itself, but the document is refused for the number of names in total.
    for (int element = 0; element < 40; ++element)
    {
        manyNames << "<e ";
        for (int i = 0; i < 1000; ++i)
            manyNames << "a" << (element * 1000 + i) << "=\"" << i << "\" ";
        manyNames << "/>";
    }
    manyNames << "</sound3></DOVIRODAVEDOVI>";

    struct Case
    {
        const char* name;
        juce::MemoryBlock state;
        // False means that load must refuse the data and leave the processor untouched.
        bool isStateDocument;
        // Whether the embedded audio was usable. A document can be accepted although its audio is
        // dropped.
        bool slot0HasAudio;
    };

    // First come documents to refuse, then accepted ones with bad values, then embedded audio. The
    // root and 64 nested elements make 65 levels, one more than 64. A prefix of 16 promises
    // sixteen bytes where four characters carry three. 4294967312 is 2^32 + 16, which would look
    // like a correct 16 if cut to 32 bits.
    const std::vector<Case> cases {
        { "empty data", {}, false, false },
        { "only a header", juce::MemoryBlock ("VC2!\0\0\0\0", 8), false, false },
        { "wrong magic", wrongMagic, false, false },
        { "truncated wrapper", truncated, false, false },
        { "length beyond the data", lengthTooLong, false, false },
        { "text that is not UTF-8", invalidUtf8, false, false },
        { "another root", wrap ("<DOVIRODAVEDOVX><sound0/></DOVIRODAVEDOVX>"), false, false },
        { "plain XML text", juce::MemoryBlock ("<DOVIRODAVEDOVI/>", 17), false, false },
        { "elements nested 200000 deep", wrap ("<DOVIRODAVEDOVI>" + deep), false, false },
        { "elements nested 65 deep", wrap ("<DOVIRODAVEDOVI>" + juce::String::repeatedString ("<a>", 64)
                                           + juce::String::repeatedString ("</a>", 64) + "</DOVIRODAVEDOVI>"), false, false },
        { "a document type with entities",
          wrap (juce::String ("<!DOCTYPE d [<!ENTITY e \"<a><a></a></a>\">]><DOVIRODAVEDOVI>&e;</DOVIRODAVEDOVI>")), false, false },

        { "elements hidden in a tag the parser gives up on",
          wrap ("<DOVIRODAVEDOVI><sound0 a b=\"" + deep + "\"/></DOVIRODAVEDOVI>"), false, false },
        { "a processing instruction followed by text",
          wrap (juce::String ("<DOVIRODAVEDOVI numVoices=\"4\"><sound0><?x?>text</sound0></DOVIRODAVEDOVI>")), false, false },

        { "lower-case root", wrap ("<dovirodavedovi numVoices=\"4\"/>"), true, false },
        { "negative and huge counts", stateWithRootAttributes (pairs ({ { "numVoices", "-5" }, { "maxGrainsPerVoice", "99999999999" } })), true, false },
        { "counts out of range", stateWithRootAttributes (pairs ({ { "numVoices", "33" }, { "maxGrainsPerVoice", "0" } })), true, false },
        { "counts that are no numbers", stateWithRootAttributes (pairs ({ { "numVoices", "nan" }, { "maxGrainsPerVoice", "many" } })), true, false },
        { "NaN parameter values", stateWithSlot0 ({}, pairs ({ { "Pan", "nan" }, { "Filter_cutoff", "-inf" }, { "Amp", "1e999" } })), true, false },
        { "exponents too long for an int",
          stateWithSlot0 ("<seqSteps><sequence0><0 hi=\"1e99999999999\" lo=\"-1e-99999999999\"/></sequence0></seqSteps>"
                          "<modRoutes><mod0 target=\"2\" IntensityHi=\"2e-99999999999\" zoom=\"1E+99999999999\"/></modRoutes>",
                          pairs ({ { "Pan", "1e99999999999" }, { "Amp", "5e-000000000000000000003" } })), true, false },
        { "NaN steps and routes",
          stateWithSlot0 ("<seqSteps><sequence0><0 hi=\"nan\" lo=\"inf\"/></sequence0></seqSteps>"
                          "<modRoutes><mod0 IntensityHi=\"nan\"/><mod1 target=\"2\" zoom=\"nan\"/></modRoutes>"), true, false },
        { "settings out of range",
          stateWithSlot0 ("<soundSettings centreNote=\"-40\" noteRangeMin=\"300\" noteRangeMax=\"99999999999\" filterType=\"9\""
                          " durationKnobAffects=\"-1\" semitonesTune=\"2147483647\" centsTune=\"-99999\"/>"), true, false },
        { "a quanta list of 20000 entries", wrap (manyQuanta.toString()), true, false },
        { "a slot element with 100000 attributes", wrap (manyAttributes.toString()), true, false },
        { "40000 different names", wrap (manyNames.toString()), false, false },

        { "raw audio read whole",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"1\" sampleRate=\"nan\" data0=\"" + goodRaw + "\"/>"), true, true },
        { "negative channel count",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"-1\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "huge channel count",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"100000\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "huge sample count",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"2147483647\" numChans=\"1\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "no data0", stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"1\" data1=\"" + goodRaw + "\"/>"), true, false },
        { "fewer blocks than channels",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"2\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "short raw block",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"5\" numChans=\"1\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "base64 prefix -1", stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"1\" data0=\"-1.AAAA\"/>"), true, false },
        { "base64 prefix beyond its text",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"1\" data0=\"16.AAAA\"/>"), true, false },
        { "base64 prefix of 2^32 + 16",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"1\" data0=\"4294967312."
                          + goodRaw.fromFirstOccurrenceOf (".", false, false) + "\"/>"), true, false },
        { "garbage marked compressed",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"4\" numChans=\"1\" compressed=\"1\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "a deflate bomb in a raw block",
          stateWithSlot0 ("<embeddedAudio format=\"rawFloat\" numSamples=\"16\" numChans=\"1\" compressed=\"1\" data0=\""
                          + deflatedBase64 (zeros) + "\"/>"), true, false },
        { "a source block no format reads",
          stateWithSlot0 ("<embeddedAudio format=\"WAV file\" numSamples=\"4\" numChans=\"1\" data0=\"" + goodRaw + "\"/>"), true, false },
        { "an AIFF block of 16-bit samples",
          stateWithSlot0 ("<embeddedAudio format=\"AIFF file\" data0=\"" + aiffBase64WithDepth (16) + "\"/>"), true, true },
        { "an AIFF block of 4-bit samples, a frame of no bytes",
          stateWithSlot0 ("<embeddedAudio format=\"AIFF file\" data0=\"" + aiffBase64WithDepth (4) + "\"/>"), true, false },
        { "an AIFF block of 12-bit samples",
          stateWithSlot0 ("<embeddedAudio format=\"AIFF file\" data0=\"" + aiffBase64WithDepth (12) + "\"/>"), true, false },
        { "an AIFF block of 60000-bit samples",
          stateWithSlot0 ("<embeddedAudio format=\"AIFF file\" data0=\"" + aiffBase64WithDepth (60000) + "\"/>"), true, false },
        { "a compressed source block of zeros",
          stateWithSlot0 ("<embeddedAudio format=\"WAV file\" numSamples=\"1\" numChans=\"1\" compressed=\"1\" data0=\""
                          + deflatedBase64 (zeros) + "\"/>"), true, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // What was loaded before survives anything that is no state document.
        Instrument instrument;
        // Slot 3 gets a value and audio that no case provides, as the mark of what was there
        // before.
        instrument.processor.slotParameters[3]->setPlainValue (5, 0.5, false);
        // A buffer without a file: once lost, it could not be loaded again, so its presence
        // afterwards proves that it was kept.
        instrument.processor.sampleTable.setPath (3, {}, WeakRefBuffer::create (1, 100, 44100.0));
        instrument.processor.refreshAllSlots();

        EXPECT_EQ (instrument.load (c.state), c.isStateDocument);

        auto& p = instrument.processor;

        // Checked for refused data alone; an accepted document may well replace what slot 3 held.
        if (! c.isStateDocument)
        {
            EXPECT_EQ (p.slotParameters[3]->getParameterCopy (5).getValue(), 0.5);
            EXPECT_NE (p.sampleTable.getBuffer (3), nullptr);
        }

        // Compares two truth values, so audio that appears where none is expected fails as well as
        // audio that is missing.
        EXPECT_EQ (p.sampleTable.getBuffer (0) != nullptr, c.slot0HasAudio);
        // Must hold for accepted and refused documents alike, whatever counts were asked for.
        EXPECT_GE (p.synth.getNumVoices(), StateDocument::minVoices);
        EXPECT_LE (p.synth.getNumVoices(), StateDocument::maxVoices);
        EXPECT_GE (p.getMaxGrainsPerVoice(), StateDocument::minGrainsPerVoice);
        EXPECT_LE (p.getMaxGrainsPerVoice(), StateDocument::maxGrainsPerVoice);

        // All slots are checked, not just the one the document changed, so damage spilling into a
        // neighbour would show.
        for (int slot = 0; slot < p.getNumSlots(); ++slot)
        {
            for (int n = 0; n < SlotParameters::numParameters; ++n)
            {
                const auto record = p.slotParameters[slot]->getParameterCopy (n);
                EXPECT_TRUE (std::isfinite (record.getValue()));
                // The limit on the length of a list, which the case with 20000 entries puts to the
                // test.
                EXPECT_LE (record.quanta.size(), 256u);
            }

            for (auto& route : p.getRouteList (slot)->getAllRoutes())
            {
                EXPECT_TRUE (route.hasTargetInRange());
                // A single value that is not finite could spread through the modulation into the
                // sound, so all three numbers of a route are checked.
                EXPECT_TRUE (std::isfinite (route.IntensityHi) && std::isfinite (route.IntensityLo) && std::isfinite (route.zoom));
            }

            const auto& settings = *p.soundSettingsList.get (slot);
            // This helper includes both ends, 0 and 127. The one used for the filter type leaves
            // out its upper bound, which is a count.
            EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (settings.getCentreNote(), 127));
            EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (settings.getNoteRangeMin(), 127));
            EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (settings.getNoteRangeMax(), 127));
            EXPECT_TRUE (juce::isPositiveAndBelow (settings.getFilterType(), SoundSettings::numFilterTypes));
        }

        // Values in range are not the whole story: the processor also has to render with them.
        expectPlaysFinite (p);
    }
}

//==============================================================================
// Through the host's own calls: what a host stores and gives back.
namespace
{
    // Uses the processor's public calls, so unlike Instrument it covers everything the processor
    // does around the document.
    juce::MemoryBlock hostSave (HostInterface& processor)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void hostRestore (HostInterface& processor, const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    // One full trip, as when a project is opened and saved again. The processor is new each time,
    // so nothing but the state can carry over.
    juce::MemoryBlock saveOfRestored (const juce::MemoryBlock& state)
    {
        HostInterface processor;
        hostRestore (processor, state);
        return hostSave (processor);
    }

    // A tenth of a second of a 220 Hz sine as raw floats, at 44.1 kHz.
    juce::String rawSineElement()
    {
        // 4410 samples at 44.1 kHz last a tenth of a second, in which 220 Hz makes 22 whole
        // cycles. The end therefore runs smoothly into the start when the sample repeats.
        std::vector<float> samples (4410);

        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * 220.0 * (double) i / 44100.0);

        // The sample count and rate in the text must match the vector above; they are written out
        // by hand here.
        return "<embeddedAudio format=\"rawFloat\" numSamples=\"4410\" numChans=\"1\" sampleRate=\"44100\" data0=\""
               + base64Of (samples.data(), samples.size() * sizeof (float)) + "\"/>";
    }

    // A fresh state whose slot 0 plays the sine on every key, changed by edit.
    template <typename Edit>
    juce::MemoryBlock playableState (Edit&& edit)
    {
        Instrument fresh;
        auto root = fresh.document.createStateXml (false, {});
        auto* sound = root->getChildByName ("sound0");
        sound->addChildElement (juce::parseXML (rawSineElement()).release());
        // The full key range, so that the notes of playChord all reach this slot.
        sound->getChildByName ("soundSettings")->setAttribute ("noteRangeMin", 0);
        sound->getChildByName ("soundSettings")->setAttribute ("noteRangeMax", 127);
        // Runs last, so a case can override anything set above. It gets the root too, for the
        // instrument-wide values.
        edit (*root, *sound);
        return wrap (*root);
    }

    // Three notes through the restored state, for about half a second.
    juce::AudioBuffer<float> playChord (const juce::MemoryBlock& state)
    {
        // 90 blocks of 256 samples are 23040, or about 0.52 seconds at 44.1 kHz.
        constexpr int numBlocks = 90;

        HostInterface processor;
        // A new processor for each call, restored before playback is prepared, so that two
        // renderings start from the same condition.
        hostRestore (processor, state);
        processor.prepareToPlay (44100.0, 256);

        juce::AudioBuffer<float> output (2, 256 * numBlocks), block (2, 256);
        juce::MidiBuffer midi;

        for (int i = 0; i < numBlocks; ++i)
        {
            midi.clear();

            // The three notes start together in the first block and are held to the end, as no
            // note-off is sent.
            if (i == 0)
                for (int note : { 48, 60, 72 })
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

            processor.processBlock (block, midi);

            // Block i lands at sample i * 256, so the blocks join up without a gap.
            for (int c = 0; c < 2; ++c)
                output.copyFrom (c, i * 256, block, c, 0, 256);
        }

        return output;
    }

    // Compares the bits and allows no tolerance; even 0 and -0 count as different. The second
    // buffer must have at least the channels and samples of the first, as both results of
    // playChord do.
    bool isSameAudio (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        for (int c = 0; c < a.getNumChannels(); ++c)
            if (memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (float) * (size_t) a.getNumSamples()) != 0)
                return false;

        return true;
    }

    // Every parameter of every slot at a position that is no round number.
    void setAwkwardPositions (juce::XmlElement& root)
    {
        // Needed just for the names of the parameters, which are the same in every slot.
        HostInterface keys;
        // Counts on across the slots, so that no two of them get the same positions.
        int k = 0;

        // Multiples of 0.618... without their whole part stay in the range from 0 to 1 and do not
        // repeat: the first is 0.618, the second 0.236. Written with twenty digits, they show any
        // rounding on the way.
        for (auto* sound : root.getChildIterator())
            for (int n = 0; n < SlotParameters::numParameters; ++n)
                sound->setAttribute (keys.slotParameters[0]->getParameterCopy (n).getXmlKey(),
                                     formatSignificantDigits (std::fmod (0.6180339887498949 * ++k, 1.0), 20));
    }
}

// The first trip may tidy up a state by sorting or limiting it, but a second must not change a
// byte. Otherwise a project would drift a little each time it is opened and saved.
TEST (StateDocument, RoundTripsAreStableAndPlayTheSame)
{
    Instrument everything;
    fillEverything (everything.processor);

    struct Case
    {
        const char* name;
        juce::MemoryBlock state;
        bool isPlayed;          // whether the patch draws no random numbers, so two plays match
    };

    // Each case holds something that could shift when read and written again: an order, a rounding
    // or a limit. The first is the plain state, for reference.
    const std::vector<Case> cases {
        { "a new instrument's state", playableState ([] (auto&, auto&) {}), true },

        // Snapped on the unsorted list, 1.0 went to 0.25 and 0.25 to 16 on the next load.
        { "quanta stored out of order", playableState ([] (auto&, juce::XmlElement& sound)
          {
              // The switch has to be on as well, for otherwise the list would be stored without
              // affecting the value.
              sound.setAttribute ("Pitch_ratio_quantized", 1);
              auto* quanta = sound.createNewChildElement ("Pitch_ratio_quanta");
              // The larger value comes first on purpose.
              quanta->setAttribute ("q0", 16);
              quanta->setAttribute ("q1", 0.25);
          }), true },

        { "two routes of one target", playableState ([] (auto&, juce::XmlElement& sound)
          {
              // Both routes go to target 3 from different modulators, so neither is dropped as a
              // duplicate and their order has to be kept.
              auto* routes = sound.getChildByName ("modRoutes");
              auto* first = routes->createNewChildElement ("mod0");
              first->setAttribute ("modulator", ModSourceId::lfo1);
              first->setAttribute ("target", 3);
              first->setAttribute ("IntensityHi", 0.5);
              auto* second = routes->createNewChildElement ("mod1");
              second->setAttribute ("modulator", ModSourceId::lfo2);
              second->setAttribute ("target", 3);
              second->setAttribute ("IntensityLo", -0.25);
          }), true },

        // Through the curve and back, this position moved by a unit in the last place each time.
        { "a grain rate between knob steps", playableState ([] (auto&, juce::XmlElement& sound)
          {
              sound.setAttribute ("Grain_rate", "0.0600001");
          }), true },

        { "positions and counts outside their ranges", playableState ([] (juce::XmlElement& root, juce::XmlElement& sound)
          {
              // These are limited on the first load: 40 voices become 32. From then on the stored
              // values are in range and must stay as they are.
              root.setAttribute ("numVoices", 40);
              sound.setAttribute ("Amp", "1.5");
              sound.setAttribute ("Pan", "-0.25");
              sound.setAttribute ("Filter_cutoff", "inf");
          }), true },

        { "every parameter between knob steps", playableState ([] (juce::XmlElement& root, auto&)
          {
              setAwkwardPositions (root);
          }), false },

        { "every stored field set", everything.save(), false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The first trip is compared with the second, not with the original, because limiting may
        // rightly change the original.
        const auto once = saveOfRestored (c.state);
        const auto twice = saveOfRestored (once);
        EXPECT_EQ (twice, once);

        if (c.isPlayed)
        {
            // The original is played, not its first copy, so this also shows that tidying up the
            // state does not alter the sound.
            const auto original = playChord (c.state);
            // Two silent renderings would match as well, so the sound has to be audible for the
            // comparison to mean anything.
            EXPECT_GT (original.getMagnitude (0, original.getNumSamples()), 0.01f);
            EXPECT_TRUE (isSameAudio (playChord (once), original));
        }
    }
}

TEST (StateDocument, ValuesOutsideTheirRangesAreLimitedAndTuningIsStoredAsRead)
{
    struct Counts
    {
        const char* numVoices;
        const char* maxGrains;
        int expectedVoices, expectedGrains;
    };

    // Too high ends at 32 voices and 1000 grains, too low at 1 and 1, and values within the range
    // stay. Text without a number gives the 16 and 300 of a new instrument, not the lowest value.
    for (const auto& c : { Counts { "40", "5000", 32, 1000 },
                           Counts { "-5", "0", 1, 1 },
                           Counts { "24", "450", 24, 450 },
                           Counts { "many", "", 16, 300 } })       // no number: the default
    {
        SCOPED_TRACE (c.numVoices);
        // A new processor for each row, so that no count is left over from the row before.
        HostInterface processor;
        hostRestore (processor, stateWithRootAttributes (pairs ({ { "numVoices", c.numVoices },
                                                                  { "maxGrainsPerVoice", c.maxGrains } })));
        EXPECT_EQ (processor.synth.getNumVoices(), c.expectedVoices);
        EXPECT_EQ (processor.getMaxGrainsPerVoice(), c.expectedGrains);
    }

    HostInterface processor;
    hostRestore (processor, playableState ([] (auto&, juce::XmlElement& sound)
    {
        // An infinite position is limited like any that is too large: it goes to the end it points
        // at. 1e999 is too large for a double and counts as infinite too.
        sound.setAttribute ("Pan", "inf");
        sound.setAttribute ("Amp", "-inf");
        sound.setAttribute ("Filter_cutoff", "1e999");
        // Tuning is the exception: these two values are kept just as they are read.
        sound.getChildByName ("soundSettings")->setAttribute ("centsTune", 100);
        sound.getChildByName ("soundSettings")->setAttribute ("semitonesTune", -48);
    }));

    auto& slot0 = *processor.slotParameters[0];
    // Pan at the upper end; the two lines below show Amp at its lowest value and the cutoff at its
    // highest.
    EXPECT_EQ (slot0.getParameterCopy (5).getValue(), 1.0);
    EXPECT_EQ (slot0.getParameterCopy (1).getValue(), 0.0);
    EXPECT_EQ (slot0.getParameterCopy (6).getValue(), 20000.0);
    EXPECT_EQ (processor.soundSettingsList.get (0)->getCentsTune(), 100);
    EXPECT_EQ (processor.soundSettingsList.get (0)->getSemitonesTune(), -48);

    // Any value a text can give is stored inside the range: the units' unit choices lie
    // partly below it.
    for (int n = 0; n < SlotParameters::numParameters; ++n)
        slot0.setValueFromText (n, "-100000");

    // The state is saved twice, once for the data and once for the size, which agree as nothing
    // changes in between. Both blocks live until the end of the statement, so the pointer stays
    // valid while it is read.
    const auto saved = StateDocument::readStateDocument (hostSave (processor).getData(), hostSave (processor).getSize());
    ASSERT_NE (saved, nullptr);

    for (int n = 0; n < SlotParameters::numParameters; ++n)
    {
        const auto key = slot0.getParameterCopy (n).getXmlKey();
        // The upper end is not tested here. A position of -0, as the resonance can have, passes
        // because it compares equal to 0.
        EXPECT_GE (saved->getChildByName ("sound0")->getDoubleAttribute (key), 0.0) << key;
    }
}

TEST (StateDocument, AnExtremeTuningStillPlaysNumbers)
{
    // Tuning is stored without limiting, so the rendering has to cope with it. These are the two
    // ends of the int range: adding them up carelessly could overflow, and two to the power of so
    // many semitones over twelve is beyond a double.
    const auto state = playableState ([] (auto&, juce::XmlElement& sound)
    {
        sound.getChildByName ("soundSettings")->setAttribute ("semitonesTune", "2147483647");
        sound.getChildByName ("soundSettings")->setAttribute ("centsTune", "-2147483648");
    });

    const auto audio = playChord (state);

    // Silence would be acceptable here; only values that are not finite fail the test.
    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (audio.getSample (c, i)));
}

TEST (StateDocument, ListsLongerThanTheInstrumentKeepsLoadCut)
{
    juce::MemoryOutputStream text;
    text << "<DOVIRODAVEDOVI><sound1><Grain_rate_quanta ";
    // The values fall from 100000, so the order in the text is the reverse of the sorted order.
    // That tells cutting the list and sorting it apart.
    for (int i = 0; i < 100000; ++i)
        text << "q" << i << "=\"" << (100000 - i) << "\" ";
    text << "/><modRoutes>";
    // Whole part and remainder of 85 make every pair of modulator and target unique: i = 170 gives
    // modulator 2 and target 0. No route is therefore dropped as a duplicate, and all targets are
    // valid.
    for (int i = 0; i < 100000; ++i)
        text << "<mod" << i << " modulator=\"" << i / 85 << "\" target=\"" << i % 85 << "\"/>";
    // Placed after the long lists, to show that cutting them does not stop the reading of the
    // rest.
    text << "</modRoutes><soundSettings name=\"after the lists\"/></sound1></DOVIRODAVEDOVI>";

    HostInterface processor;
    hostRestore (processor, wrap (text.toString()));

    // The first quanta of the list, in order; the first routes; what follows the lists.
    const auto rate = processor.slotParameters[1]->getParameterCopy (2);
    // The list is filled up to its limit, not thrown away. An assertion, because front and back
    // below need a list that is not empty.
    ASSERT_EQ (rate.quanta.size(), (size_t) Parameter::maxQuanta);
    // The first entries of the text were kept and then sorted: the largest is 100000, and the
    // smallest lies maxQuanta - 1 below it. Sorting before cutting would have kept 1, 2, 3 and so
    // on instead.
    EXPECT_EQ (rate.quanta.front(), 100000.0 - (Parameter::maxQuanta - 1));
    EXPECT_EQ (rate.quanta.back(), 100000.0);

    const auto routes = processor.getRouteList (1)->getAllRoutes();
    // 12580 is 148 times 85, the number of pairs that modulators 0 to 147 make with the 85
    // targets.
    EXPECT_EQ (routes.size(), 12580u);
    EXPECT_EQ (processor.soundSettingsList.get (1)->getName(), "after the lists");
}

TEST (StateDocument, AHostSaveKeepsEverySlotsAudioAndFile)
{
    const auto folder = home().getChildFile ("host-save-" + juce::Uuid().toString());
    folder.createDirectory();
    const auto wav = folder.getChildFile ("present.wav");

    ASSERT_TRUE (writeRampWav (wav, 500));

    // This file is never created; its name merely stands for one that has been removed. The same
    // goes for the missing one.
    const auto gone = folder.getChildFile ("gone.wav").getFullPathName();
    const auto missing = folder.getChildFile ("missing.wav").getFullPathName();

    // Slot 0: audio that never had a file; 1: a file since removed, its audio embedded; 2: a
    // file that is there; 3: a file that is not, and no audio.
    auto original = StateDocument::readStateDocument (stateWithSlot0 (rawSineElement()).getData(),
                                                      stateWithSlot0 (rawSineElement()).getSize());
    // Everything below changes this document, so the test ends here if it could not be read.
    ASSERT_NE (original, nullptr);
    auto* sound1 = original->getChildByName ("sound1");
    sound1->setAttribute ("file", gone);
    // Both a path and the audio, as a state has when it was saved after its file had disappeared.
    sound1->addChildElement (juce::parseXML (rawSineElement()).release());
    original->getChildByName ("sound2")->setAttribute ("file", wav.getFullPathName());
    original->getChildByName ("sound3")->setAttribute ("file", missing);

    HostInterface first;
    // The test depends on this setting being off. If it were on, embedded audio in the saved state
    // would say nothing about the slots that need it.
    ASSERT_FALSE (first.globalSettings.getEmbedAudioDaw());
    // The document was edited by hand and passes through the processor once before it is saved, so
    // the checks look at what the processor writes.
    hostRestore (first, wrap (*original));
    const auto state = hostSave (first);

    const auto saved = StateDocument::readStateDocument (state.getData(), state.getSize());
    ASSERT_NE (saved, nullptr);

    // Audio is embedded just where it could not be had otherwise. Slot 2 can be read from its file
    // again, and slot 3 has no audio to save.
    struct Expected { const char* slot; juce::String file; bool embedded; };

    for (const auto& e : { Expected { "sound0", {}, true },
                           Expected { "sound1", gone, true },
                           Expected { "sound2", wav.getFullPathName(), false },
                           Expected { "sound3", missing, false } })
    {
        SCOPED_TRACE (e.slot);
        const auto* sound = saved->getChildByName (e.slot);
        // An attribute that is not there reads as an empty string, so this fits slot 0, which has
        // no file.
        EXPECT_EQ (sound->getStringAttribute ("file"), e.file);
        EXPECT_EQ (sound->getChildByName ("embeddedAudio") != nullptr, e.embedded);
    }

    // The project reopened plays what it played.
    HostInterface reopened;
    hostRestore (reopened, state);

    // Slot 3 is left out here, since it has no buffer in either processor; it is checked further
    // down.
    for (int slot : { 0, 1, 2 })
    {
        SCOPED_TRACE (slot);
        const auto* before = first.getSound (slot)->getSampleBuffer();
        const auto* after = reopened.getSound (slot)->getSampleBuffer();
        ASSERT_NE (before, nullptr);
        ASSERT_NE (after, nullptr);
        // The lengths have to agree before the memory is compared, or the comparison could read
        // past the end of the shorter buffer.
        ASSERT_EQ (after->getNumSamples(), before->getNumSamples());
        EXPECT_EQ (memcmp (after->getReadPointer (0), before->getReadPointer (0), sizeof (float) * (size_t) before->getNumSamples()), 0);
    }

    // The path is kept although the audio came from the document, so the slot still knows which
    // file it belongs to.
    EXPECT_EQ (reopened.sampleTable.getPath (1), gone);
    EXPECT_EQ (reopened.sampleTable.getPath (3), missing);
    // A file that cannot be found leaves the slot silent, but the path above is kept for the next
    // save.
    EXPECT_EQ (reopened.getSound (3)->getSampleBuffer(), nullptr);

    folder.deleteRecursively();
}
