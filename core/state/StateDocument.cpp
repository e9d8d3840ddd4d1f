/*
 * Turns the state of the instrument's slots into one XML tree and reads such a tree back into the
 * processor. Saving makes a root element and fills one child per slot; loading finds the same
 * children by tag and hands their values to the processor's parameters, route lists, sound
 * settings and sample table. The state itself stays in the processor, and the preset cache lends
 * audio that a preset file already carries. Slot methods pass their number through resolveSlot, so
 * the pieces work alone for the clipboard as well as inside a whole save or load.
 */
#include "state/StateDocument.h"

#include "host/HostInterface.h"
#include "modulation/ModRoute.h"
#include "parameters/NumberText.h"
#include "modulation/RouteList.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <unordered_set>

namespace
{
    // Seventeen significant digits are enough to tell any two doubles apart, so 20 do not limit
    // what a saved value can hold.
    constexpr int xmlDigits = 20;
    // readParameterValuesXml switches this parameter's quantising off after each read, whatever
    // the document says.
    constexpr int lastParameter = SlotParameters::numParameters - 1;

    // Far more than the editor can make (one route per source and target); a document with
    // more is not read further, so rebuilding the sorted list stays quick.
    constexpr int maxRoutesPerSlot = 12580;

    const juce::Colour statusRed { 0xffff0000 };
    const juce::Colour statusBlue { 0xff0000ff };

    juce::String formatReal (double value)
    {
        return formatSignificantDigits (value, xmlDigits);
    }

    int readIntInRange (const juce::XmlElement& element, const char* name, int lowest, int highest, int defaultValue)
    {
        // A value out of range becomes the default and is not moved to the nearest limit: these
        // are choices from a list, where the nearest one would be no better than any other. A
        // filterType of -1 gives 0, the default its caller passes.
        const auto value = readIntAttribute (element, name, defaultValue);
        return value >= lowest && value <= highest ? value : defaultValue;
    }

    // A count outside its range is limited to it; one that is absent or holds no number at
    // all is the default.
    int readCount (const juce::XmlElement& element, const char* name, int lowest, int highest, int defaultValue)
    {
        // Without this test, text such as "abc" would read as 0 and then be raised to the lowest
        // count, so a voice count would drop to 1 when it should stay as it is.
        if (! element.getStringAttribute (name).containsAnyOf ("0123456789"))
            return defaultValue;

        // With the voice limits 1 to 32, a stored 500 gives 32 and a stored 0 gives 1.
        return juce::jlimit (lowest, highest, readIntAttribute (element, name, defaultValue));
    }

    // Only what the parameters read: their own attributes and quanta children (lists cut to
    // the length a parameter keeps), so the 255 lookups that follow (each walks a list of
    // attributes) stay short however many other items the stored element carries.
    std::unique_ptr<juce::XmlElement> copyParameterItems (const juce::XmlElement& element, const SlotParameters& parameters)
    {
        // Counted once, since JUCE keeps attributes in a linked list and walks it to count them.
        const int numAttributes = element.getNumAttributes();
        std::unordered_set<juce::String> attributeNames, childTags;

        for (int p = 0; p < SlotParameters::numParameters; ++p)
        {
            const auto key = parameters.getParameterCopy (p).getXmlKey();
            attributeNames.insert (key);
            attributeNames.insert (key + "_quantized");
            attributeNames.insert (key + "_quantaAreNamed");
            // Child tags are compared in lower case, so their stored case does not matter;
            // attribute names have to match exactly.
            childTags.insert ((key + "_quanta").toLowerCase());
            childTags.insert ((key + "_quantaNames").toLowerCase());
        }

        auto copy = std::make_unique<juce::XmlElement> ("sound");

        for (int i = 0; i < numAttributes; ++i)
        {
            const auto& name = element.getAttributeName (i);

            // erase returns how many names it removed, so a name is copied the first time it is
            // met and a repeat is skipped. The set shrinks as the items are found.
            if (attributeNames.erase (name) > 0)
                copy->setAttribute (name, element.getAttributeValue (i));
        }

        for (auto* child : element.getChildIterator())
        {
            // The same trick for children: the first list with a tag is taken, and a second one
            // differing only in case is ignored. Text nodes have no tag to compare.
            if (child->isTextElement() || childTags.erase (child->getTagName().toLowerCase()) == 0)
                continue;

            auto* list = copy->createNewChildElement (child->getTagName());
            const int numQuanta = juce::jmin (child->getNumAttributes(), Parameter::maxQuanta);

            for (int i = 0; i < numQuanta; ++i)
                list->setAttribute (child->getAttributeName (i), child->getAttributeValue (i));
        }

        return copy;
    }

    // A stored route, or nothing when it could not be applied: a target that is no parameter
    // or an intensity that is not a number.
    std::optional<ModRoute> readRoute (const juce::XmlElement& element)
    {
        ModRoute route;
        route.modulator = readIntAttribute (element, "modulator", 0);
        route.target = readIntAttribute (element, "target", 0);
        // An intensity that is absent counts as full, 1.0; only one that is present and unusable
        // makes the route fail below.
        route.IntensityHi = (float) readDoubleAttribute (element, "IntensityHi", 1.0);
        route.IntensityLo = (float) readDoubleAttribute (element, "IntensityLo", 1.0);
        route.via = readIntAttribute (element, "via", ModSourceId::none);
        route.quantised = element.getBoolAttribute ("quantised", false);
        route.bypassed = element.getBoolAttribute ("bypassed", false);
        route.zoom = (float) readDoubleAttribute (element, "zoom", 1.0);
        route.bipolar = element.getBoolAttribute ("bipolar", false);

        // A stored 0 and an absent attribute both end up as "no via source", so later code has one
        // value to test for.
        if (route.via == 0)
            route.via = ModSourceId::none;

        // A bad zoom costs only the zoom, whereas a bad intensity drops the route. Both tests come
        // after the narrowing to float, so a number too large for a float, such as 1e300, is
        // caught as infinite.
        if (! std::isfinite (route.zoom))
            route.zoom = 1.0f;

        if (! route.hasTargetInRange() || ! std::isfinite (route.IntensityHi) || ! std::isfinite (route.IntensityLo))
            return {};

        return route;
    }
}

//==============================================================================
juce::File resolveStoredPath (const juce::String& storedPath)
{
    if (storedPath.isEmpty())
        return {};

    if (juce::File::isAbsolutePath (storedPath))
        return juce::File (storedPath);

    // Both separators are cut because the path may come from another system. Where
    // "C:\Loops\kick.wav" is not absolute, the first cut finds no "/" and leaves the text whole,
    // and the second leaves "kick.wav", looked for in the home folder.
    const auto lastComponent = storedPath.fromLastOccurrenceOf ("/", false, false)
                                         .fromLastOccurrenceOf ("\\", false, false);

    // "loops/" leaves nothing after its separator, and "." or ".." would name the home folder or
    // its parent, which are not files.
    if (lastComponent.isEmpty() || lastComponent == "." || lastComponent == "..")
        return {};

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (lastComponent);
}

// The pointer belongs to element's tree and is valid only while that tree lives unchanged.
const juce::XmlElement* findChildIgnoringCase (const juce::XmlElement& element, const juce::String& tag)
{
    for (auto* child : element.getChildIterator())
        if (! child->isTextElement() && child->getTagName().equalsIgnoreCase (tag))
            return child;

    return nullptr;
}

int readIntAttribute (const juce::XmlElement& element, const juce::String& name, int defaultValue)
{
    if (! element.hasAttribute (name))
        return defaultValue;

    // The pointer may outlive this statement because getStringAttribute returns a reference to
    // text held in the element, not a temporary string.
    auto p = element.getStringAttribute (name).getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    juce::int64 value = 0;
    // The largest magnitude allowed: 2147483648 for a negative number, 2147483647 otherwise. The
    // negation is done in 64 bits, as the lowest int has no positive int counterpart.
    const juce::int64 limit = negative ? -(juce::int64) std::numeric_limits<int>::min()
                                       : (juce::int64) std::numeric_limits<int>::max();

    // Limiting after each digit keeps the sum far inside 64 bits however many digits follow.
    // "99999999999" stops at 2147483647, and "12abc" gives 12 because the first character that is
    // no digit ends the number.
    while (p.isDigit())
        value = juce::jmin (limit, value * 10 + (p.getAndAdvance() - '0'));

    return (int) (negative ? -value : value);
}

//==============================================================================
StateDocument::StateDocument (HostInterface& owner, PresetDocumentCache& documentCache)
    : processor (owner),
      cache (documentCache)
{
}

std::unique_ptr<juce::XmlElement> StateDocument::readStateDocument (const void* data, size_t sizeInBytes)
{
    auto document = BinaryXml::getXmlFromBinary (data, sizeInBytes);

    // Unreadable data and XML with another root give the same nullptr, so callers have one thing
    // to check before applyStateXml.
    if (document == nullptr || ! document->getTagName().equalsIgnoreCase (rootTag))
        return {};

    return document;
}

std::unique_ptr<juce::XmlElement> StateDocument::readStateFile (const juce::File& file)
{
    auto document = BinaryXml::readFile (file);

    if (document == nullptr || ! document->getTagName().equalsIgnoreCase (rootTag))
        return {};

    return document;
}

// Gives a valid slot index or -1. Callers that pass the result on to other methods here must stop
// at -1 first, because those would take it as a request for the current slot. Resolving an index
// that is already valid changes nothing.
int StateDocument::resolveSlot (int slot) const noexcept
{
    if (slot == -1)
        slot = processor.getCurrentSlot();

    return juce::isPositiveAndBelow (slot, processor.getNumSlots()) ? slot : -1;
}

void StateDocument::showStatus (const juce::String& text, bool blue)
{
    // Without an editor there is nothing to show it in, and no reason to wait for the
    // message thread.
    if (processor.getActiveEditor() != nullptr)
        processor.setStatusMessage (text, blue ? statusBlue : statusRed);
}

//==============================================================================
void StateDocument::buildStateXml (juce::MemoryBlock& destination, bool embedAudio, const juce::String& presetPath)
{
    showStatus ("Saving");
    const auto document = createStateXml (embedAudio, presetPath);
    showStatus ("Copying to disk...", true);
    // The tree is complete before it is wrapped, so the second message covers only this step.
    BinaryXml::copyXmlToBinary (*document, destination);
    // An empty text removes the last message from the editor.
    showStatus ({});
}

std::unique_ptr<juce::XmlElement> StateDocument::createStateXml (bool embedAudio, const juce::String& presetPath,
                                                                 const ExitCheck& shouldExit)
{
    auto root = createRootElement (presetPath);

    // Slots are named by index here, never as -1, so a change of the current slot during a save
    // has no effect. shouldExit is handed down to the audio encoding; the loop itself goes through
    // every slot.
    for (int slot = 0; slot < processor.getNumSlots(); ++slot)
        writeSlotXml (slot, *root->createNewChildElement ("sound" + juce::String (slot)), embedAudio, presetPath,
                      shouldExit);

    return root;
}

std::unique_ptr<juce::XmlElement> StateDocument::createRootElement (const juce::String& presetPath)
{
    auto root = std::make_unique<juce::XmlElement> (rootTag);
    // The path is stored as it was given, not resolved. The two counts that follow are limited
    // again by applyStateXml when they are read.
    root->setAttribute ("presetPath", presetPath);
    root->setAttribute ("numVoices", processor.synth.getNumVoices());
    root->setAttribute ("maxGrainsPerVoice", processor.getMaxGrainsPerVoice());
    return root;
}

void StateDocument::writeSlotXml (int slot, juce::XmlElement& element, bool embedAudio, const juce::String& presetPath,
                                  const ExitCheck& shouldExit)
{
    // Resolved once for the whole element: if each piece looked up the current slot for itself, a
    // change of slot halfway would mix the settings of two slots.
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    writeParameterValuesXml (slot, element);

    // Called even when embedding is off, because it also writes the file attribute and may find
    // that the audio has to be embedded anyway. The element takes ownership of the released child.
    if (auto embedded = writeEmbeddedAudioXml (slot, element, embedAudio, presetPath, shouldExit))
        element.addChildElement (embedded.release());

    processor.slotParameters[slot]->writeSeqStepsXml (*element.createNewChildElement ("seqSteps"));
    writeModRoutesXml (slot, *element.createNewChildElement ("modRoutes"));
    writeSoundSettingsXml (slot, *element.createNewChildElement ("soundSettings"));
}

void StateDocument::writeSlotSettingsXml (int slot, juce::XmlElement& element)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    // The same pieces as writeSlotXml without the file attribute and audio, which
    // writeEmbeddedAudioXml supplies in its own pass.
    writeParameterValuesXml (slot, element);
    processor.slotParameters[slot]->writeSeqStepsXml (*element.createNewChildElement ("seqSteps"));
    writeModRoutesXml (slot, *element.createNewChildElement ("modRoutes"));
    writeSoundSettingsXml (slot, *element.createNewChildElement ("soundSettings"));
}

void StateDocument::writeParameterValuesXml (int slot, juce::XmlElement& element)
{
    // Parameters write into the slot element itself, beside the file attribute and the other
    // children; this is why reading first picks them out with copyParameterItems.
    if (auto* parameters = processor.getSlotParameters (resolveSlot (slot)))
        for (int p = 0; p < SlotParameters::numParameters; ++p)
            parameters->getParameterCopy (p).writeToXml (element);
}

void StateDocument::writeFileAttribute (int slot, juce::XmlElement& element, const juce::String& presetPath)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    // Three choices in order: the slot's own file if it exists, then the current preset if it
    // carries this audio, then the slot's path although nothing is there. With no path and no such
    // preset, no attribute is written.
    const auto path = processor.sampleTable.getPath (slot);

    if (path.isNotEmpty() && processor.sampleTable.fileExists (slot))
    {
        element.setAttribute ("file", path);
        return;
    }

    // The file has gone (or the audio never had one), but the current preset carries the
    // slot's audio: point at the preset.
    const auto preset = resolveStoredPath (presetPath);

    // The cache is asked with the file name alone, so a preset holding a different sample in this
    // slot is not mistaken for the source. For a missing /loops/pad.wav it looks for "pad.wav".
    if (preset.exists() && cache.hasSlotAudioFor (preset, slot, resolveStoredPath (path).getFileName()))
    {
        element.setAttribute ("file", presetPath);
        return;
    }

    // A missing file is named all the same (a drive not mounted today): the reference is
    // kept, and the audio travels in the document.
    if (path.isNotEmpty())
        element.setAttribute ("file", path);
}

bool StateDocument::canReadAudioFrom (int slot, const juce::String& storedPath)
{
    const auto file = resolveStoredPath (storedPath);

    // An empty File means that the text named no file, so there is nothing to open.
    if (file == juce::File())
        return false;

    // A preset has to be asked for this very slot, since it may carry audio for some slots and not
    // for others.
    if (file.hasFileExtension ("BSK;bsk"))
        return cache.hasSlotAudio (file, slot);

    return isReadableAudioFile (file);
}

std::unique_ptr<juce::XmlElement> StateDocument::writeEmbeddedAudioXml (int slot, juce::XmlElement& element,
                                                                        bool embedAudio, const juce::String& presetPath,
                                                                        const ExitCheck& shouldExit)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return {};

    // Must come before the test below, which reads the file attribute back from the element to see
    // whether a later load could get the audio from it.
    writeFileAttribute (slot, element, presetPath);

    // Audio that the document's file reference cannot give back is embedded whatever the
    // setting, so that no save loses a slot's sound.
    if (! embedAudio && (canReadAudioFrom (slot, element.getStringAttribute ("file"))
                          || processor.sampleTable.getBuffer (slot) == nullptr))
        return {};

    // Reached when embedding is on, or when the slot holds a buffer that its file reference cannot
    // restore. With embedding off and the sample deleted, for example, the buffer in memory is
    // saved here.
    showStatus ("Embedding audio " + juce::String (slot + 1) + "...");

    const auto preset = resolveStoredPath (presetPath);
    const auto fileName = resolveStoredPath (processor.sampleTable.getPath (slot)).getFileName();

    // Audio already in the current preset is copied instead of encoded again, provided that it
    // belongs to the same file name. Otherwise the buffer is encoded below.
    if (preset.existsAsFile())
        if (auto reused = cache.copySlotAudioFor (preset, slot, fileName))
            return reused;

    return encodeEmbeddedAudio (processor.sampleTable, slot, processor.globalSettings.getCompressEmbeddedAudio(),
                                shouldExit);
}

void StateDocument::writeModRoutesXml (int slot, juce::XmlElement& modRoutes)
{
    auto* list = processor.getRouteList (resolveSlot (slot));

    // The caller has already made the modRoutes element, which then stays empty.
    if (list == nullptr)
        return;

    // A copy of the routes, so the loop runs over a fixed set even if the list is edited
    // meanwhile.
    const auto routes = list->getAllRoutes();

    for (size_t i = 0; i < routes.size(); ++i)
    {
        const auto& route = routes[i];
        // The number only tells the children apart: reading goes by their order and ignores the
        // tags.
        auto* child = modRoutes.createNewChildElement ("mod" + juce::String ((int) i));
        child->setAttribute ("modulator", route.modulator);
        child->setAttribute ("target", route.target);
        child->setAttribute ("IntensityHi", formatReal (route.IntensityHi));
        child->setAttribute ("IntensityLo", formatReal (route.IntensityLo));
        child->setAttribute ("via", route.via);
        child->setAttribute ("quantised", route.quantised ? 1 : 0);
        child->setAttribute ("bypassed", route.bypassed ? 1 : 0);
        child->setAttribute ("zoom", formatReal (route.zoom));
        child->setAttribute ("bipolar", route.bipolar ? 1 : 0);
    }
}

void StateDocument::writeSoundSettingsXml (int slot, juce::XmlElement& soundSettings)
{
    const auto* settings = processor.soundSettingsList.get (resolveSlot (slot));

    if (settings == nullptr)
        return;

    soundSettings.setAttribute ("name", settings->getName());
    soundSettings.setAttribute ("centreNote", settings->getCentreNote());
    soundSettings.setAttribute ("noteRangeMin", settings->getNoteRangeMin());
    soundSettings.setAttribute ("noteRangeMax", settings->getNoteRangeMax());
    soundSettings.setAttribute ("semitonesTune", settings->getSemitonesTune());
    soundSettings.setAttribute ("centsTune", settings->getCentsTune());
    soundSettings.setAttribute ("filterType", settings->getFilterType());
    soundSettings.setAttribute ("durationKnobAffects", settings->getDurationKnobAffects());
    soundSettings.setAttribute ("toggleModeIsOn", settings->isToggleModeOn() ? 1 : 0);
    soundSettings.setAttribute ("mouseTriggerIsOn", settings->isMouseTriggerOn() ? 1 : 0);
    soundSettings.setAttribute ("quantiseFirstGrain", settings->isQuantisingFirstGrain() ? 1 : 0);
    soundSettings.setAttribute ("quantiseRateChanges", settings->isQuantisingRateChanges() ? 1 : 0);
    soundSettings.setAttribute ("pitchTracksKeys", settings->doesPitchTrackKeys() ? 1 : 0);
}

//==============================================================================
StateDocument::LoadResult StateDocument::applyStateXml (const juce::XmlElement& document, const ExitCheck& shouldExit)
{
    LoadResult result;
    // Done before any slot is read, so a slot with no element in the document ends without audio,
    // though it keeps its parameters, routes and settings.
    processor.sampleTable.clear();
    showStatus ("Loading");

    for (int slot = 0; slot < processor.getNumSlots(); ++slot)
    {
        const auto* element = findChildIgnoringCase (document, "sound" + juce::String (slot));
        readSlotXml (slot, element, true, true, shouldExit);

        // Counts only audio inside this document; audio that readSoundXml borrows from a named
        // preset file does not set the flag.
        if (element != nullptr && findChildIgnoringCase (*element, EmbeddedAudio::tagName) != nullptr)
            result.hadEmbeddedAudio = true;

        // Touched even when the document has no element for the slot.
        if (auto* list = processor.getRouteList (slot))
            list->touch();

        // Asked after a slot has been dealt with. Stopping leaves the slots read so far in place,
        // the voice and grain counts unchanged and completed false.
        if (shouldExit != nullptr && shouldExit())
            return result;
    }

    // The fallback for voices is the count in use, while the one for grains is a fixed 300. A
    // document without either attribute therefore leaves the voices alone but sets the grains to
    // 300.
    const auto currentVoices = processor.synth.getNumVoices();
    processor.setNumVoices (readCount (document, "numVoices", minVoices, maxVoices, currentVoices));
    processor.setMaxGrainsPerVoice (readCount (document, "maxGrainsPerVoice", minGrainsPerVoice,
                                               maxGrainsPerVoice, defaultGrainsPerVoice));
    result.completed = true;
    return result;
}

void StateDocument::readSlotXml (int slot, const juce::XmlElement* element, bool readName, bool readKeyRange,
                                 const ExitCheck& shouldExit)
{
    // Resolved once, as in writeSlotXml, so that all the pieces go to one slot even if the current
    // slot changes meanwhile.
    slot = resolveSlot (slot);

    if (element == nullptr || slot < 0)
        return;

    // Steps come before the parameters because readParameterValuesXml ends by pushing both to the
    // audio thread and the editor; read afterwards, they would miss that push.
    if (const auto* steps = findChildIgnoringCase (*element, "seqSteps"))
        processor.slotParameters[slot]->readSeqStepsXml (*steps);

    readParameterValuesXml (slot, *element, 0, SlotParameters::numParameters);
    // A missing modRoutes child still clears the slot's routes, whereas a missing soundSettings
    // child leaves the settings as they are.
    readModRoutesXml (slot, findChildIgnoringCase (*element, "modRoutes"));
    readSoundSettingsXml (slot, findChildIgnoringCase (*element, "soundSettings"), readName, readKeyRange);
    readSoundXml (slot, *element, shouldExit);
}

void StateDocument::readParameterValuesXml (int slot, const juce::XmlElement& element, int first, int end)
{
    auto* parameters = processor.getSlotParameters (resolveSlot (slot));

    if (parameters == nullptr)
        return;

    // Built once per call and shared by all the reads below.
    const auto source = copyParameterItems (element, *parameters);

    // The range is cut to the parameters that exist: first -5 and end 200 read them all, and an
    // end not above first reads none.
    for (int p = juce::jmax (0, first); p < juce::jmin (end, SlotParameters::numParameters); ++p)
        parameters->changeParameter (p, [&source] (Parameter& record) { record.readFromXml (*source); });

    // Done after the loop, so it overrides what the document said, and done even when the last
    // parameter was outside the range asked for. The pushes follow so that they carry the final
    // values.
    parameters->changeParameter (lastParameter, [] (Parameter& record) { record.quantized = false; });
    parameters->pushAllToAudio();
    parameters->postAllToGui();
}

void StateDocument::readModRoutesXml (int slot, const juce::XmlElement* modRoutes)
{
    auto* list = processor.getRouteList (resolveSlot (slot));

    if (list == nullptr)
        return;

    // The first of two routes with the same modulator and target is kept. The list inserts a
    // route first among those of its target, so they go in last to first: routes of one
    // target keep the order they were stored in, and a document reads back as it was written.
    std::vector<ModRoute> stored;

    if (modRoutes != nullptr)
    {
        // Modulator and target pairs already taken.
        std::set<std::pair<int, int>> keys;
        int numRead = 0;

        for (auto* child : modRoutes->getChildIterator())
        {
            if (child->isTextElement())
                continue;

            // Each child element counts, including those later dropped as repeated or unusable, so
            // the limit bounds the work and not just the result.
            if (++numRead > maxRoutesPerSlot)
                break;

            // The pair is recorded only for a usable route, so a broken one does not block a later
            // good one with the same pair. Of the pairs (1, 5), (1, 5) and (2, 5), the first and
            // third are kept.
            if (const auto route = readRoute (*child))
                if (keys.insert ({ route->modulator, route->target }).second)
                    stored.push_back (*route);
        }
    }

    // One rebuild under the list's lock: a voice never copies half of it.
    const juce::ScopedLock sl (list->getLock());
    // Parsing is finished by now, so the lock covers only the swap. The clear also runs when
    // stored is empty, which is how a null modRoutes removes all the routes.
    list->clear();

    // With A and B stored for one target, B is added first and A then goes in front of it, giving
    // A, B again.
    for (auto route = stored.rbegin(); route != stored.rend(); ++route)
        list->addRoute (*route);
}

void StateDocument::readSoundSettingsXml (int slot, const juce::XmlElement* soundSettings, bool readName,
                                          bool readKeyRange)
{
    auto* settings = processor.soundSettingsList.get (resolveSlot (slot));

    if (settings == nullptr || soundSettings == nullptr)
        return;

    const auto& s = *soundSettings;

    // When the name is read, a missing attribute gives an empty name; when it is not, the slot
    // keeps the name it has.
    if (readName)
        settings->setName (s.getStringAttribute ("name"));

    // Notes are limited to 0-127 by the setters.
    if (readKeyRange)
    {
        settings->setCentreNote (readIntAttribute (s, "centreNote", 60));
        settings->setNoteRangeMin (readIntAttribute (s, "noteRangeMin", 60));
        settings->setNoteRangeMax (readIntAttribute (s, "noteRangeMax", 71));
    }

    settings->setSemitonesTune (readIntAttribute (s, "semitonesTune", 0));
    settings->setCentsTune (readIntAttribute (s, "centsTune", 0));
    settings->setFilterType (readIntInRange (s, "filterType", 0, SoundSettings::numFilterTypes - 1, 0));
    settings->setDurationKnobAffects (readIntInRange (s, "durationKnobAffects", SoundSettings::firstDurationParameter,
                                                      SoundSettings::lastDurationParameter,
                                                      SoundSettings::defaultDurationParameter));
    settings->setToggleModeIsOn (s.getBoolAttribute ("toggleModeIsOn", false));
    // Mouse triggering and pitch tracking are on when absent; the other switches are off.
    settings->setMouseTriggerIsOn (s.getBoolAttribute ("mouseTriggerIsOn", true));
    settings->setQuantiseFirstGrain (s.getBoolAttribute ("quantiseFirstGrain", false));
    settings->setQuantiseRateChanges (s.getBoolAttribute ("quantiseRateChanges", false));
    settings->setPitchTracksKeys (s.getBoolAttribute ("pitchTracksKeys", true));
}

void StateDocument::readSoundXml (int slot, const juce::XmlElement& element, const ExitCheck& shouldExit)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    // The table is given this resolved path, not the stored text, so a foreign path becomes one in
    // the home folder and an empty one stays empty.
    const auto file = resolveStoredPath (element.getStringAttribute ("file"));
    const auto* source = findChildIgnoringCase (element, EmbeddedAudio::tagName);
    // Owns a borrowed element until the decoding at the end has finished with it, as source is
    // only a plain pointer.
    std::unique_ptr<juce::XmlElement> lent;

    // A preset file named as the slot's file lends the slot its audio.
    if (source == nullptr && file != juce::File() && file.hasFileExtension ("BSK;bsk"))
    {
        // If the preset has no audio to lend, source stays null and the table gets the path alone.
        lent = cache.copySlotAudio (file, slot);
        source = lent.get();
    }

    if (source != nullptr)
        showStatus ("Extracting audio " + juce::String (slot + 1) + "...");

    // The table shares the buffer of another slot naming the same file when one is held.
    processor.sampleTable.setPath (slot, file.getFullPathName(), decodeEmbeddedAudio (source, shouldExit));
}
