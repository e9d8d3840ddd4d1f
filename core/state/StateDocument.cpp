#include "state/StateDocument.h"

#include "host/HostInterface.h"
#include "modulation/ModRoute.h"
#include "parameters/NumberText.h"
#include "modulation/RouteList.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

namespace
{
    constexpr int xmlDigits = 20;
    constexpr int lastParameter = SlotParameters::numParameters - 1;

    // Far more than the editor can make (one route per source and target); a document with
    // more is not read further, so rebuilding the sorted list stays quick.
    constexpr int maxRoutesPerSlot = 12580;

    // Attributes are found by walking a list, so reading n of them one by one takes n^2 / 2
    // steps. No element of ours holds more than these; longer quanta lists are cut, and the
    // parameters of a slot element with more attributes are not read at all.
    constexpr int maxQuantaPerParameter = 256;
    constexpr int maxSlotAttributes = 4096;

    constexpr int minSemitonesTune = -12, maxSemitonesTune = 12;
    constexpr int minCentsTune = -50, maxCentsTune = 50;

    const juce::Colour statusRed { 0xffff0000 };
    const juce::Colour statusBlue { 0xff0000ff };

    juce::String formatReal (double value)
    {
        return formatSignificantDigits (value, xmlDigits);
    }

    int readIntInRange (const juce::XmlElement& element, const char* name, int lowest, int highest, int defaultValue)
    {
        const auto value = readIntAttribute (element, name, defaultValue);
        return value >= lowest && value <= highest ? value : defaultValue;
    }

    // Only what the parameters read: their own attributes and quanta children (lists cut to
    // maxQuantaPerParameter), so the 255 lookups that follow stay short however many other
    // children the stored element carries. nullptr for an element no document of ours holds.
    std::unique_ptr<juce::XmlElement> copyParameterItems (const juce::XmlElement& element, const SlotParameters& parameters)
    {
        const int numAttributes = element.getNumAttributes();

        if (numAttributes > maxSlotAttributes)
            return {};

        std::unordered_set<juce::String> attributeNames, childTags;

        for (int p = 0; p < SlotParameters::numParameters; ++p)
        {
            const auto key = parameters.getParameterCopy (p).getXmlKey();
            attributeNames.insert (key);
            attributeNames.insert (key + "_quantized");
            attributeNames.insert (key + "_quantaAreNamed");
            childTags.insert ((key + "_quanta").toLowerCase());
            childTags.insert ((key + "_quantaNames").toLowerCase());
        }

        auto copy = std::make_unique<juce::XmlElement> ("sound");

        for (int i = 0; i < numAttributes; ++i)
        {
            const auto& name = element.getAttributeName (i);

            if (attributeNames.erase (name) > 0)
                copy->setAttribute (name, element.getAttributeValue (i));
        }

        for (auto* child : element.getChildIterator())
        {
            if (child->isTextElement() || childTags.erase (child->getTagName().toLowerCase()) == 0)
                continue;

            auto* list = copy->createNewChildElement (child->getTagName());
            const int numQuanta = juce::jmin (child->getNumAttributes(), maxQuantaPerParameter);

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
        route.IntensityHi = (float) readDoubleAttribute (element, "IntensityHi", 1.0);
        route.IntensityLo = (float) readDoubleAttribute (element, "IntensityLo", 1.0);
        route.via = readIntAttribute (element, "via", ModSourceId::none);
        route.quantised = element.getBoolAttribute ("quantised", false);
        route.bypassed = element.getBoolAttribute ("bypassed", false);
        route.zoom = (float) readDoubleAttribute (element, "zoom", 1.0);
        route.bipolar = element.getBoolAttribute ("bipolar", false);

        if (route.via == 0)
            route.via = ModSourceId::none;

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

    const auto lastComponent = storedPath.fromLastOccurrenceOf ("/", false, false)
                                         .fromLastOccurrenceOf ("\\", false, false);

    if (lastComponent.isEmpty() || lastComponent == "." || lastComponent == "..")
        return {};

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (lastComponent);
}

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

    auto p = element.getStringAttribute (name).getCharPointer().findEndOfWhitespace();
    const bool negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    juce::int64 value = 0;
    const juce::int64 limit = negative ? -(juce::int64) std::numeric_limits<int>::min()
                                       : (juce::int64) std::numeric_limits<int>::max();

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
    BinaryXml::copyXmlToBinary (*document, destination);
    showStatus ({});
}

std::unique_ptr<juce::XmlElement> StateDocument::createStateXml (bool embedAudio, const juce::String& presetPath,
                                                                 const ExitCheck& shouldExit)
{
    auto root = createRootElement (presetPath);

    for (int slot = 0; slot < processor.getNumSlots(); ++slot)
        writeSlotXml (slot, *root->createNewChildElement ("sound" + juce::String (slot)), embedAudio, presetPath,
                      shouldExit);

    return root;
}

std::unique_ptr<juce::XmlElement> StateDocument::createRootElement (const juce::String& presetPath)
{
    auto root = std::make_unique<juce::XmlElement> (rootTag);
    root->setAttribute ("presetPath", presetPath);
    root->setAttribute ("numVoices", processor.synth.getNumVoices());
    root->setAttribute ("maxGrainsPerVoice", processor.getMaxGrainsPerVoice());
    return root;
}

void StateDocument::writeSlotXml (int slot, juce::XmlElement& element, bool embedAudio, const juce::String& presetPath,
                                  const ExitCheck& shouldExit)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    writeParameterValuesXml (slot, element);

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

    writeParameterValuesXml (slot, element);
    processor.slotParameters[slot]->writeSeqStepsXml (*element.createNewChildElement ("seqSteps"));
    writeModRoutesXml (slot, *element.createNewChildElement ("modRoutes"));
    writeSoundSettingsXml (slot, *element.createNewChildElement ("soundSettings"));
}

void StateDocument::writeParameterValuesXml (int slot, juce::XmlElement& element)
{
    if (auto* parameters = processor.getSlotParameters (resolveSlot (slot)))
        for (int p = 0; p < SlotParameters::numParameters; ++p)
            parameters->getParameterCopy (p).writeToXml (element);
}

void StateDocument::writeFileAttribute (int slot, juce::XmlElement& element, const juce::String& presetPath)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return;

    const auto path = processor.sampleTable.getPath (slot);

    if (path.isNotEmpty() && processor.sampleTable.fileExists (slot))
    {
        element.setAttribute ("file", path);
        return;
    }

    // The file has gone, but the current preset carries its audio: point at the preset.
    const auto preset = resolveStoredPath (presetPath);

    if (preset.exists() && cache.hasSlotAudioFor (preset, slot, resolveStoredPath (path).getFileName()))
        element.setAttribute ("file", presetPath);
}

std::unique_ptr<juce::XmlElement> StateDocument::writeEmbeddedAudioXml (int slot, juce::XmlElement& element,
                                                                        bool embedAudio, const juce::String& presetPath,
                                                                        const ExitCheck& shouldExit)
{
    slot = resolveSlot (slot);

    if (slot < 0)
        return {};

    writeFileAttribute (slot, element, presetPath);

    if (! embedAudio)
        return {};

    showStatus ("Embedding audio " + juce::String (slot + 1) + "...");

    const auto preset = resolveStoredPath (presetPath);
    const auto fileName = resolveStoredPath (processor.sampleTable.getPath (slot)).getFileName();

    if (preset.existsAsFile())
        if (auto reused = cache.copySlotAudioFor (preset, slot, fileName))
            return reused;

    return encodeEmbeddedAudio (processor.sampleTable, slot, processor.globalSettings.getCompressEmbeddedAudio(),
                                shouldExit);
}

void StateDocument::writeModRoutesXml (int slot, juce::XmlElement& modRoutes)
{
    auto* list = processor.getRouteList (resolveSlot (slot));

    if (list == nullptr)
        return;

    const auto routes = list->getAllRoutes();

    for (size_t i = 0; i < routes.size(); ++i)
    {
        const auto& route = routes[i];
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
    processor.sampleTable.clear();
    showStatus ("Loading");

    for (int slot = 0; slot < processor.getNumSlots(); ++slot)
    {
        const auto* element = findChildIgnoringCase (document, "sound" + juce::String (slot));
        readSlotXml (slot, element, true, true, shouldExit);

        if (element != nullptr && findChildIgnoringCase (*element, EmbeddedAudio::tagName) != nullptr)
            result.hadEmbeddedAudio = true;

        if (auto* list = processor.getRouteList (slot))
            list->touch();

        if (shouldExit != nullptr && shouldExit())
            return result;
    }

    const auto currentVoices = processor.synth.getNumVoices();
    processor.setNumVoices (readIntInRange (document, "numVoices", minVoices, maxVoices, currentVoices));
    processor.setMaxGrainsPerVoice (readIntInRange (document, "maxGrainsPerVoice", minGrainsPerVoice,
                                                    maxGrainsPerVoice, defaultGrainsPerVoice));
    result.completed = true;
    return result;
}

void StateDocument::readSlotXml (int slot, const juce::XmlElement* element, bool readName, bool readKeyRange,
                                 const ExitCheck& shouldExit)
{
    slot = resolveSlot (slot);

    if (element == nullptr || slot < 0)
        return;

    if (const auto* steps = findChildIgnoringCase (*element, "seqSteps"))
        processor.slotParameters[slot]->readSeqStepsXml (*steps);

    readParameterValuesXml (slot, *element, 0, SlotParameters::numParameters);
    readModRoutesXml (slot, findChildIgnoringCase (*element, "modRoutes"));
    readSoundSettingsXml (slot, findChildIgnoringCase (*element, "soundSettings"), readName, readKeyRange);
    readSoundXml (slot, *element, shouldExit);
}

void StateDocument::readParameterValuesXml (int slot, const juce::XmlElement& element, int first, int end)
{
    auto* parameters = processor.getSlotParameters (resolveSlot (slot));

    if (parameters == nullptr)
        return;

    if (const auto source = copyParameterItems (element, *parameters))
        for (int p = juce::jmax (0, first); p < juce::jmin (end, SlotParameters::numParameters); ++p)
            parameters->changeParameter (p, [&source] (Parameter& record) { record.readFromXml (*source); });

    parameters->changeParameter (lastParameter, [] (Parameter& record) { record.quantized = false; });
    parameters->pushAllToAudio();
    parameters->postAllToGui();
}

void StateDocument::readModRoutesXml (int slot, const juce::XmlElement* modRoutes)
{
    auto* list = processor.getRouteList (resolveSlot (slot));

    if (list == nullptr)
        return;

    list->clear();

    if (modRoutes == nullptr)
        return;

    int numRead = 0;

    for (auto* child : modRoutes->getChildIterator())
    {
        if (child->isTextElement())
            continue;

        if (++numRead > maxRoutesPerSlot)
            break;

        if (const auto route = readRoute (*child))
            list->addRoute (*route);
    }
}

void StateDocument::readSoundSettingsXml (int slot, const juce::XmlElement* soundSettings, bool readName,
                                          bool readKeyRange)
{
    auto* settings = processor.soundSettingsList.get (resolveSlot (slot));

    if (settings == nullptr || soundSettings == nullptr)
        return;

    const auto& s = *soundSettings;

    if (readName)
        settings->setName (s.getStringAttribute ("name"));

    // Notes are limited to 0-127 by the setters.
    if (readKeyRange)
    {
        settings->setCentreNote (readIntAttribute (s, "centreNote", 60));
        settings->setNoteRangeMin (readIntAttribute (s, "noteRangeMin", 60));
        settings->setNoteRangeMax (readIntAttribute (s, "noteRangeMax", 71));
    }

    settings->setSemitonesTune (readIntInRange (s, "semitonesTune", minSemitonesTune, maxSemitonesTune, 0));
    settings->setCentsTune (readIntInRange (s, "centsTune", minCentsTune, maxCentsTune, 0));
    settings->setFilterType (readIntInRange (s, "filterType", 0, SoundSettings::numFilterTypes - 1, 0));
    settings->setDurationKnobAffects (readIntInRange (s, "durationKnobAffects", SoundSettings::firstDurationParameter,
                                                      SoundSettings::lastDurationParameter,
                                                      SoundSettings::defaultDurationParameter));
    settings->setToggleModeIsOn (s.getBoolAttribute ("toggleModeIsOn", false));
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

    const auto file = resolveStoredPath (element.getStringAttribute ("file"));
    const auto* source = findChildIgnoringCase (element, EmbeddedAudio::tagName);
    std::unique_ptr<juce::XmlElement> lent;

    // A preset file named as the slot's file lends the slot its audio.
    if (source == nullptr && file != juce::File() && file.hasFileExtension ("BSK;bsk"))
    {
        lent = cache.copySlotAudio (file, slot);
        source = lent.get();
    }

    if (source != nullptr)
        showStatus ("Extracting audio " + juce::String (slot + 1) + "...");

    // The table shares the buffer of another slot naming the same file when one is held.
    processor.sampleTable.setPath (slot, file.getFullPathName(), decodeEmbeddedAudio (source, shouldExit));
}
