/*
 * Looks up an icon by name in the zip archive held in memory and parses it into a drawable that
 * the caller owns.
 */
#include "IconArchive.h"

#include "BriskoBinaryData.h"

std::unique_ptr<juce::Drawable> loadSvgIcon (const juce::String& name)
{
    // The stream reads the embedded bytes in place, and must outlive the archive that refers to
    // it.
    juce::MemoryInputStream archiveStream (BriskoBinaryData::Icons_zip,
                                           (size_t) BriskoBinaryData::Icons_zipSize, false);
    juce::ZipFile archive (archiveStream);

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        if (archive.getEntry (i)->filename != name)
            continue;

        std::unique_ptr<juce::InputStream> entryStream (archive.createStreamForEntry (i));

        if (entryStream == nullptr)
            return {};

        return juce::Drawable::createFromImageDataStream (*entryStream);
    }

    return {};
}
