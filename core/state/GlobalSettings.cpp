/*
 * Keeps the user's options in memory and in one XML file in the per-user product folder.
 * Construction sets defaults and then overlays what the file holds; destruction writes the values
 * back. Each write parses the file again, changes its own attributes in that tree and writes the
 * whole tree, which is how the preset folder and unknown keys survive. The preset folder functions
 * work on the file directly and need no GlobalSettings object. Bad input leaves the held value, is
 * cut to a limit or, for a stored window size, becomes the default.
 */
#include "state/GlobalSettings.h"

#include "state/BinaryXml.h"
#include "parameters/NumberText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace
{
    // Nine significant digits already tell two floats apart, so 20 leave room to spare for the
    // grain size.
    constexpr int realDigits = 20;

    // ARGB with full alpha. An entry left out here would be zero, which is transparent black.
    const juce::uint32 defaultColours[GlobalSettings::numColours] = { 0xff404040, 0xff6d6d6d, 0xffcccccc,
                                                                      0xfffbff50, 0xff5994b1 };

    // The first match wins when a tag occurs twice. The returned reference belongs to root's tree,
    // so root must outlive it.
    juce::XmlElement& findOrAddChild (juce::XmlElement& root, const juce::String& tagName)
    {
        for (auto* child : root.getChildIterator())
            if (child->getTagName().equalsIgnoreCase (tagName))
                return *child;

        return *root.createNewChildElement (tagName);
    }

    // Gives nullptr for an unusable path, for text that does not parse and for a foreign root tag.
    // A settings file just created by getAppDataFile is still empty, so it ends as nullptr too.
    std::unique_ptr<juce::XmlElement> parseSettingsFile (const juce::File& file)
    {
        if (file == juce::File())
            return {};

        auto root = BinaryXml::parseXmlFile (file);

        if (root == nullptr || ! root->hasTagName ("AppData"))
            return {};

        return root;
    }

    bool writeSettingsFile (const juce::XmlElement& root)
    {
        const auto file = getAppDataFile();

        if (file == juce::File())
            return false;

        juce::XmlElement::TextFormat format;
        format.customEncoding = "UTF-8";
        return root.writeTo (file, format);
    }

    // A whole number, possibly signed; nullopt for anything else. Saturates far outside
    // every range it is limited to, so no digit string can overflow.
    std::optional<int> parseWholeNumber (const juce::String& text)
    {
        auto digits = text.trim();
        const bool negative = digits.startsWithChar ('-');

        if (negative || digits.startsWithChar ('+'))
            digits = digits.substring (1);

        // Only one sign was removed above, so "+-5", "- 5" and a lone "-" are refused here.
        if (digits.isEmpty() || ! digits.containsOnly ("0123456789"))
            return std::nullopt;

        juce::int64 value = 0;

        // The cap of 2^40 after each digit keeps the next value * 10 + 9 near 1.1e13, far inside
        // int64. "99999999999" stays below the cap and is then cut to 2147483647 by the jlimit
        // below.
        for (auto c : digits)
            value = juce::jmin ((juce::int64) 1 << 40, value * 10 + (c - '0'));

        value = juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                              (juce::int64) std::numeric_limits<int>::max(),
                              negative ? -value : value);
        return (int) value;
    }

    std::optional<double> parseRealNumber (const juce::String& text)
    {
        // Words such as "inf" and "nan" hold no digit and stop here, before parseDouble sees them.
        if (! text.containsAnyOf ("0123456789"))
            return std::nullopt;

        const auto value = parseDouble (text);

        if (! std::isfinite (value))
            return std::nullopt;

        return value;
    }

    // Calls set only when the attribute exists and parses, so otherwise the caller's value stays
    // as it was.
    template <typename Setter>
    void readWholeNumber (const juce::XmlElement& element, const char* name, Setter&& set)
    {
        if (element.hasAttribute (name))
            if (auto value = parseWholeNumber (element.getStringAttribute (name)))
                set (*value);
    }
}

//==============================================================================
GlobalSettings::GlobalSettings()
{
    // Has to run before load(), which skips missing keys and would leave them without a value, the
    // colour map empty.
    setDefaults();
    load();
}

GlobalSettings::~GlobalSettings()
{
    save();
}

void GlobalSettings::setDefaults()
{
    for (int i = 0; i < numColours; ++i)
        colours[i] = getDefaultColour (i).getARGB();

    grainsDisplayed = 40;
    grainSize = 24.0f;
    embedAudioBsk = false;
    embedAudioDaw = false;
    compressEmbeddedAudio = true;
    relativeAudioPaths = false;
    sizeX = defaultWidth;
    sizeY = defaultHeight;
}

std::unique_ptr<juce::XmlElement> GlobalSettings::getSettingsElement()
{
    auto root = parseSettingsFile (getAppDataFile());

    // The new root exists only in memory; the file changes when a caller writes the tree.
    if (root == nullptr)
        root = std::make_unique<juce::XmlElement> ("AppData");

    findOrAddChild (*root, "settings");
    findOrAddChild (*root, "colours");
    return root;
}

void GlobalSettings::load()
{
    const auto root = getSettingsElement();
    const auto& colourElement = findOrAddChild (*root, "colours");
    const auto& settings = findOrAddChild (*root, "settings");

    for (int i = 0; i < numColours; ++i)
    {
        const auto text = colourElement.getStringAttribute (juce::String (i));

        // A colour without a single hex digit is no colour: keep the one held.
        if (text.containsAnyOf ("0123456789abcdefABCDEF"))
            colours[i] = juce::Colour::fromString (text).getARGB();
    }

    readWholeNumber (settings, "maxGrainsDisplayed", [this] (int v) { setMaxGrainsDisplayed (v); });
    // A stored size outside the window's limits (zero, negative, absurd) opens at the default.
    readWholeNumber (settings, "sizeX", [this] (int v) { sizeX = v >= minWidth && v <= maxWidth ? v : defaultWidth; });
    // Unlike setSizeY, this does not cut to the nearest limit: a stored 900 opens at 620, whereas
    // setSizeY (900) gives 850.
    readWholeNumber (settings, "sizeY", [this] (int v) { sizeY = v >= minHeight && v <= maxHeight ? v : defaultHeight; });

    if (settings.hasAttribute ("grainSize"))
        if (auto size = parseRealNumber (settings.getStringAttribute ("grainSize")))
            setGrainSize ((float) *size);

    // The current value is passed as the fallback, so a missing flag changes nothing.
    embedAudioBsk = settings.getBoolAttribute ("embedAudioBsk", embedAudioBsk);
    embedAudioDaw = settings.getBoolAttribute ("embedAudioDaw", embedAudioDaw);
    compressEmbeddedAudio = settings.getBoolAttribute ("compressEmbeddedAudio", compressEmbeddedAudio);
    relativeAudioPaths = settings.getBoolAttribute ("relativeAudioPaths", relativeAudioPaths);
}

bool GlobalSettings::save() const
{
    // Reads the file afresh instead of keeping the tree from load(), so a preset folder stored
    // since then is not lost. For the keys set below, this object's values replace those in the
    // file.
    const auto root = getSettingsElement();
    auto& colourElement = findOrAddChild (*root, "colours");
    auto& settings = findOrAddChild (*root, "settings");

    for (int i = 0; i < numColours; ++i)
        colourElement.setAttribute (juce::String (i), getColour (i).toString());

    settings.setAttribute ("maxGrainsDisplayed", getMaxGrainsDisplayed());
    // In the state document's number form: 24, not 24.0.
    settings.setAttribute ("grainSize", formatSignificantDigits ((double) getGrainSize(), realDigits));
    settings.setAttribute ("embedAudioBsk", getEmbedAudioBsk());
    settings.setAttribute ("embedAudioDaw", getEmbedAudioDaw());
    settings.setAttribute ("compressEmbeddedAudio", getCompressEmbeddedAudio());
    settings.setAttribute ("relativeAudioPaths", getRelativeAudioPaths());
    settings.setAttribute ("sizeX", getSizeX());
    settings.setAttribute ("sizeY", getSizeY());

    return writeSettingsFile (*root);
}

juce::Colour GlobalSettings::getDefaultColour (int index)
{
    return juce::isPositiveAndBelow (index, numColours) ? juce::Colour (defaultColours[index]) : juce::Colour();
}

juce::Colour GlobalSettings::getColour (int index) const
{
    // Looks the index up with find because operator[] would insert an entry for an unknown index
    // and cannot be used in a const method.
    const auto found = colours.find (index);
    return found != colours.end() ? juce::Colour (found->second) : juce::Colour();
}

void GlobalSettings::setColour (int index, juce::Colour colour)
{
    if (juce::isPositiveAndBelow (index, numColours))
        colours[index] = colour.getARGB();
}

void GlobalSettings::setMaxGrainsDisplayed (int count) noexcept
{
    grainsDisplayed = juce::jlimit (minGrainsDisplayed, maxGrainsDisplayed, count);
}

void GlobalSettings::setGrainSize (float size) noexcept
{
    // NaN fails every comparison, so jlimit would pass it through. Infinity is dropped as well
    // instead of becoming 40.
    if (std::isfinite (size))
        grainSize = juce::jlimit (minGrainSize, maxGrainSize, size);
}

void GlobalSettings::setSizeX (int width) noexcept
{
    sizeX = juce::jlimit (minWidth, maxWidth, width);
}

void GlobalSettings::setSizeY (int height) noexcept
{
    sizeY = juce::jlimit (minHeight, maxHeight, height);
}

//==============================================================================
juce::File appendProductFolder (const juce::File& folder)
{
    return folder.getChildFile ("Plenthor").getChildFile ("The Brisko");
}

juce::File getUserAppDataFolder()
{
    return appendProductFolder (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory));
}

juce::File getCommonAppDataFolder()
{
    return getUserAppDataFolder();
}

juce::File getAppDataFile()
{
    const auto file = getUserAppDataFolder().getChildFile ("AppData.xml");

    // Even a caller that only wants to read creates the file here, along with its parent folders.
    // The result of create() is not used; the second existence check below decides.
    if (! file.existsAsFile())
        file.create();

    return file.existsAsFile() ? file : juce::File();
}

juce::File readPresetFolder()
{
    if (auto root = parseSettingsFile (getAppDataFile()))
    {
        // A settings child added here lives only in this temporary tree and is not written.
        const auto path = findOrAddChild (*root, "settings").getStringAttribute ("presetFolder");

        // getChildFile returns an absolute path as it is, so only a relative one is placed under
        // the settings folder.
        if (path.isNotEmpty())
            return getUserAppDataFolder().getChildFile (path);
    }

    return getCommonAppDataFolder();
}

bool writePresetFolder (const juce::File& folder)
{
    // Stops before a tree is built when there is no file to write it to.
    if (getAppDataFile() == juce::File())
        return false;

    auto root = GlobalSettings::getSettingsElement();
    findOrAddChild (*root, "settings").setAttribute ("presetFolder", folder.getFullPathName());
    return writeSettingsFile (*root);
}
