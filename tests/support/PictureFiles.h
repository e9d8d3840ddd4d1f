#pragma once

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

/** The pictures that tests write for a person to look at. A picture test fails when its file
    was not written, when it holds an old picture, when the picture is of one colour, or when
    it equals the picture of a state that should look different.
*/
namespace picture_files
{
    /** The pictures folder beside the test program. */
    inline juce::File folder()
    {
        return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("pictures");
    }

    /** Every pixel of the picture has the colour of its first. */
    inline bool isOneColour (const juce::Image& picture)
    {
        if (! picture.isValid())
            return true;

        const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
        const auto first = pixels.getPixelColour (0, 0).getARGB();

        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                if (pixels.getPixelColour (x, y).getARGB() != first)
                    return false;

        return true;
    }

    /** Both pictures have the same size and the same pixels. */
    inline bool isSamePicture (const juce::Image& one, const juce::Image& other)
    {
        if (one.getBounds() != other.getBounds())
            return false;

        const juce::Image::BitmapData a (one, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData b (other, juce::Image::BitmapData::readOnly);

        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.getPixelColour (x, y).getARGB() != b.getPixelColour (x, y).getARGB())
                    return false;

        return true;
    }

    /** Two pictures of states that should look different are not the same picture. */
    [[nodiscard]] inline ::testing::AssertionResult differ (const juce::Image& one, const juce::Image& other)
    {
        if (isSamePicture (one, other))
            return ::testing::AssertionFailure() << "the two pictures are the same, though their states differ";

        return ::testing::AssertionSuccess();
    }

    /** Writes the picture into the file as a PNG, whole or not at all (through a file beside
        it, moved into place, so that a run beside this one never reads half a picture), and
        checks what the file holds afterwards: this picture, written now, of more than one
        colour.
    */
    [[nodiscard]] inline ::testing::AssertionResult write (const juce::Image& picture, const juce::File& file)
    {
        const auto name = file.getFullPathName();

        if (! picture.isValid())
            return ::testing::AssertionFailure() << "no picture for " << name;

        if (isOneColour (picture))
            return ::testing::AssertionFailure() << "the picture for " << name << " is of one colour";

        juce::MemoryOutputStream encoded;

        if (! juce::PNGImageFormat().writeImageToStream (picture, encoded))
            return ::testing::AssertionFailure() << "the picture for " << name << " could not be encoded";

        // File times may lag the clock by a tick of the file system's own.
        const auto start = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (2.0);

        if (! file.getParentDirectory().createDirectory())
            return ::testing::AssertionFailure() << "no folder for " << name;

        {
            juce::TemporaryFile temporary (file);

            if (! temporary.getFile().replaceWithData (encoded.getData(), encoded.getDataSize()))
                return ::testing::AssertionFailure() << "could not write beside " << name;

            if (! temporary.overwriteTargetFileWithTemporary())
                return ::testing::AssertionFailure() << "could not move the picture into " << name;
        }

        juce::MemoryBlock written;

        if (! file.loadFileAsData (written) || written != encoded.getMemoryBlock())
            return ::testing::AssertionFailure() << name << " does not hold the picture just written";

        if (file.getLastModificationTime() < start)
            return ::testing::AssertionFailure() << name << " is older than this run";

        const auto reread = juce::ImageFileFormat::loadFrom (file);

        if (reread.getBounds() != picture.getBounds() || isOneColour (reread))
            return ::testing::AssertionFailure() << name << " does not read back as the picture";

        return ::testing::AssertionSuccess();
    }
}
