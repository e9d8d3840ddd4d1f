#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

#include "queues/RelaxedAtomic.h"

#include <map>
#include <memory>

/** The user's options kept in AppData.xml, shared by every instance: grain display, audio
    embedding, path option, editor size and five colours (0-2 the waveform's low, mid and
    high band colours, 3 and 4 only stored). The preset folder lives in the same file but is
    read and written on demand by readPresetFolder and writePresetFolder.

    Values read from the file are limited to the ranges the editor offers; anything in the
    file that is not one of these keys is kept when the file is written again.
*/
class GlobalSettings
{
public:
    static constexpr int numColours = 5;
    static constexpr int minGrainsDisplayed = 1, maxGrainsDisplayed = 100;
    static constexpr float minGrainSize = 10.0f, maxGrainSize = 40.0f;
    static constexpr int minWidth = 300, maxWidth = 1000;
    static constexpr int minHeight = 200, maxHeight = 850;
    static constexpr int defaultWidth = 720, defaultHeight = 620;

    /** Defaults, then the file. */
    GlobalSettings();

    /** Writes the file. */
    ~GlobalSettings();

    void setDefaults();

    /** Reads the file; a key that is missing or unreadable keeps its current value. */
    void load();

    /** Writes these keys into the file, keeping everything else it holds. */
    bool save() const;

    /** The file's root element, or a new AppData root when it cannot be parsed; it always has
        a settings and a colours child (found ignoring case, appended when missing).
    */
    static std::unique_ptr<juce::XmlElement> getSettingsElement();

    /** The colour a fresh settings file holds at 0-4; transparent black for any other index. */
    static juce::Colour getDefaultColour (int index);

    /** Colour 0-4; transparent black for any other index. */
    juce::Colour getColour (int index) const;
    void setColour (int index, juce::Colour colour);

    int getMaxGrainsDisplayed() const noexcept           { return grainsDisplayed; }
    float getGrainSize() const noexcept                  { return grainSize; }
    bool getEmbedAudioBsk() const noexcept               { return embedAudioBsk; }
    bool getEmbedAudioDaw() const noexcept               { return embedAudioDaw; }
    bool getCompressEmbeddedAudio() const noexcept       { return compressEmbeddedAudio; }
    bool getRelativeAudioPaths() const noexcept          { return relativeAudioPaths; }
    int getSizeX() const noexcept                        { return sizeX; }
    int getSizeY() const noexcept                        { return sizeY; }

    // Setters limit values to the ranges above; a non-finite grain size is ignored.
    void setMaxGrainsDisplayed (int count) noexcept;
    void setGrainSize (float size) noexcept;
    void setEmbedAudioBsk (bool on) noexcept             { embedAudioBsk = on; }
    void setEmbedAudioDaw (bool on) noexcept             { embedAudioDaw = on; }
    void setCompressEmbeddedAudio (bool on) noexcept     { compressEmbeddedAudio = on; }
    void setRelativeAudioPaths (bool on) noexcept        { relativeAudioPaths = on; }
    void setSizeX (int width) noexcept;
    void setSizeY (int height) noexcept;

private:
    // The preset threads and the host's state calls read the flags while the editor edits them.
    std::map<int, juce::uint32> colours;
    RelaxedAtomic<int> grainsDisplayed;
    RelaxedAtomic<float> grainSize;
    RelaxedAtomic<bool> embedAudioBsk, embedAudioDaw, compressEmbeddedAudio, relativeAudioPaths;
    RelaxedAtomic<int> sizeX, sizeY;

    JUCE_DECLARE_NON_COPYABLE (GlobalSettings)
};

/** The maker's and the product's folders ("Plenthor", "The Brisko") inside a folder. */
juce::File appendProductFolder (const juce::File& folder);

/** The product folder in the user's application-data folder (~/.config here). */
juce::File getUserAppDataFolder();

/** Where preset files are looked for when the user has chosen no folder. The system-wide
    application-data folder (/opt) is not writable by users here, so this is the per-user
    product folder, the same as getUserAppDataFolder.
*/
juce::File getCommonAppDataFolder();

/** AppData.xml in the user's product folder, created empty with its folders when missing;
    juce::File() when it cannot be created.
*/
juce::File getAppDataFile();

/** The chosen preset folder (a relative path counts from the settings folder), else
    getCommonAppDataFolder.
*/
juce::File readPresetFolder();

/** Stores the preset folder in the settings file, keeping everything else it holds. */
bool writePresetFolder (const juce::File& folder);
