/*
 * Checks how the settings in AppData.xml are read, limited, defaulted and written back: a test
 * puts exact bytes on disk, builds a GlobalSettings and compares its getters, or parses the file
 * it leaves. The fixture empties the settings folder around each test, so a test begins without a
 * file. A GlobalSettings saves itself when destroyed, which is why several tests hold one in an
 * inner block and look at the file after the block closes. The free functions for the preset
 * folder work on the same file, so one test mixes both to show that neither loses the other's
 * keys.
 */
#include <gtest/gtest.h>

#include "state/BinaryXml.h"
#include "state/GlobalSettings.h"
#include "state/PresetTestSupport.h"

#include <cstring>

namespace
{
    // Spelled out here rather than asked of the code under test, so a changed location shows up as
    // a failure.
    juce::File settingsFolder()
    {
        return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                   .getChildFile ("Plenthor").getChildFile ("The Brisko");
    }

    juce::File settingsFile()    { return settingsFolder().getChildFile ("AppData.xml"); }

    class GlobalSettingsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The test program points HOME at a temporary folder of each test's own, inside the
            // program's; never touch a real one.
            const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
            ASSERT_TRUE (home.getParentDirectory().getFileName().startsWith ("brisko-tests-")) << home.getFullPathName();
            // isAChildOf is true at any depth. The application data folder is looked up separately
            // from the home folder, so it needs its own check.
            ASSERT_TRUE (settingsFile().isAChildOf (home));
            settingsFolder().deleteRecursively();
        }

        void TearDown() override    { settingsFolder().deleteRecursively(); }

        // The length comes from strlen, so odd bytes such as \xff can be written but a zero byte
        // would end the text. A failed ASSERT leaves only this helper; the calling test runs on
        // with the failure recorded.
        static void writeFile (const char* text)
        {
            ASSERT_TRUE (settingsFolder().createDirectory().wasOk());
            ASSERT_TRUE (PresetTest::writeBytes (settingsFile(), text, strlen (text)));
        }

        // Parses the file without going through GlobalSettings, so what was written is judged
        // independently of the code that wrote it. Gives null when the file is missing or
        // malformed.
        static std::unique_ptr<juce::XmlElement> readBack()
        {
            return juce::parseXML (settingsFile());
        }
    };

    // The initial values are the settings' defaults, so {} in a test means that every key fell
    // back. A test sets just the fields it expects to differ.
    struct Expected
    {
        int maxGrains = 40;
        float grainSize = 24.0f;
        bool embedBsk = false, embedDaw = false, compress = true, relative = false;
        int sizeX = 720, sizeY = 620;
    };

    // Uses EXPECT throughout, so one run reports each value that is off. Failures point at these
    // lines, hence the SCOPED_TRACE in the table-driven caller.
    void expectValues (const GlobalSettings& s, const Expected& e)
    {
        EXPECT_EQ (s.getMaxGrainsDisplayed(), e.maxGrains);
        EXPECT_FLOAT_EQ (s.getGrainSize(), e.grainSize);
        EXPECT_EQ (s.getEmbedAudioBsk(), e.embedBsk);
        EXPECT_EQ (s.getEmbedAudioDaw(), e.embedDaw);
        EXPECT_EQ (s.getCompressEmbeddedAudio(), e.compress);
        EXPECT_EQ (s.getRelativeAudioPaths(), e.relative);
        EXPECT_EQ (s.getSizeX(), e.sizeX);
        EXPECT_EQ (s.getSizeY(), e.sizeY);
    }

    // Position i is colour i, stored under the attribute named i of the colours element. One loop
    // below runs up to GlobalSettings::numColours, so this array needs at least that many entries.
    const juce::uint32 defaultColours[] = { 0xff404040, 0xff6d6d6d, 0xffcccccc, 0xfffbff50, 0xff5994b1 };
}

TEST_F (GlobalSettingsTest, PartialAndBrokenFilesFallBackKeyByKey)
{
    // Each value differs from its default, so a key that is not read cannot pass unnoticed.
    Expected full;
    full.maxGrains = 12; full.grainSize = 31.5f; full.embedBsk = true; full.embedDaw = true;
    full.compress = false; full.relative = true; full.sizeX = 800; full.sizeY = 400;

    // Window sizes outside the window's limits open at the default size.
    Expected limited;
    // Numbers out of range go to the nearest limit: a count too big for an int ends at 100 instead
    // of wrapping, and grain size 2 becomes 10. Widths and heights are not limited this way; 5000
    // and -3 give 720 and 620.
    limited.maxGrains = 100; limited.grainSize = 10.0f;

    Expected lowest;
    // The opposite ends: count 0 becomes 1 and grain size 1e6 becomes 40.
    lowest.maxGrains = 1; lowest.grainSize = 40.0f;

    Expected onlyWidth;
    // 999 is within the window's limits and is not the default, so it tells whether a document was
    // accepted at all.
    onlyWidth.sizeX = 999;

    // Beside the settings, a branch whose deepest element is at the given depth.
    auto nestedTo = [] (int depth)
    {
        // AppData itself is level 1, so depth - 1 elements follow: depth 3 gives two nested <a>.
        // The settings come before the branch, so losing them shows that the whole document was
        // refused, not just its deep part.
        return ("<AppData><settings sizeX=\"999\"/>" + juce::String::repeatedString ("<a>", depth - 1)
                + juce::String::repeatedString ("</a>", depth - 1) + "</AppData>").toStdString();
    };

    // Both strings must stay alive as long as the table, which keeps only their c_str() pointers.
    const auto deepest = nestedTo (BinaryXml::maxNestingDepth);
    const auto tooDeep = nestedTo (BinaryXml::maxNestingDepth + 1);

    // A null text means that no file is written, which is a different case from a file of zero
    // bytes.
    struct Case { const char* name; const char* text; Expected expected; };
    // Two kinds of failure are told apart. A document that is refused gives defaults throughout,
    // even where it holds a good sizeX of 999; in a document that is read, a bad value costs only
    // its own key. A number that cannot be read falls back rather than being limited:
    // 3e99999999999 gives 24, whereas 1e6 gives 40. Element names match in either case, attribute
    // names only exactly.
    const Case cases[] = {
        { "elements nested as deep as is read", deepest.c_str(), onlyWidth },
        { "elements nested one level deeper", tooDeep.c_str(), {} },
        { "malformed UTF-8",     "<AppData><settings sizeX=\"999\"/></AppData>\xe2", {} },
        { "a stray byte in a value", "<AppData><settings sizeX=\"999\" presetFolder=\"\xff\xff\"/></AppData>", {} },
        { "a processing instruction followed by text",
                                 "<?xml version=\"1.0\"?><AppData><?x?>text<settings sizeX=\"999\"/></AppData>", {} },
        { "a processing instruction in a tag the parser gives up on",
                                 "<AppData><settings a sizeX=\"24.<?xml v?>\" text/></AppData>", {} },
        { "an exponent too long for an int", "<AppData><settings grainSize=\"3e99999999999\"/></AppData>", {} },
        { "a byte order mark",   "\xef\xbb\xbf<AppData><settings sizeX=\"999\"/></AppData>", onlyWidth },
        { "no file",             nullptr, {} },
        { "empty file",          "", {} },
        { "not XML",             "\x01\x02 settings", {} },
        { "cut off",             "<AppData><settings sizeX=\"800\"", {} },
        { "another document",    "<Other><settings sizeX=\"800\"/></Other>", {} },
        { "no children",         "<AppData/>", {} },
        { "only a preset folder", "<AppData><settings presetFolder=\"/x\"/></AppData>", {} },
        { "every key",           "<AppData><settings maxGrainsDisplayed=\"12\" grainSize=\"31.5\" embedAudioBsk=\"1\""
                                 " embedAudioDaw=\"1\" compressEmbeddedAudio=\"0\" relativeAudioPaths=\"1\""
                                 " sizeX=\"800\" sizeY=\"400\"/><colours/></AppData>", full },
        { "beyond the ranges",   "<AppData><settings maxGrainsDisplayed=\"99999999999999999999999\" grainSize=\"2\""
                                 " sizeX=\"5000\" sizeY=\"-3\"/></AppData>", limited },
        { "far outside",            "<AppData><settings maxGrainsDisplayed=\"0\" grainSize=\"1e6\" sizeX=\"12\""
                                 " sizeY=\"2147483647\"/></AppData>", lowest },
        { "not numbers",         "<AppData><settings maxGrainsDisplayed=\"many\" grainSize=\"nan\" sizeX=\"\""
                                 " sizeY=\"1.5e99x\"/></AppData>", {} },
        { "element name case",   "<AppData><SETTINGS sizeX=\"999\"/></AppData>", onlyWidth },
        { "attribute name case", "<AppData><settings SizeX=\"999\" EMBEDAUDIOBSK=\"1\"/></AppData>", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The previous round's GlobalSettings saved a file when it was destroyed; left in place,
        // it would be read by the case that expects none.
        settingsFolder().deleteRecursively();

        if (c.text != nullptr)
            writeFile (c.text);

        GlobalSettings settings;
        expectValues (settings, c.expected);

        // No document in the table sets a colour, so the defaults must hold in every case.
        for (int i = 0; i < GlobalSettings::numColours; ++i)
            EXPECT_EQ (settings.getColour (i).getARGB(), defaultColours[i]) << i;
    }
}

TEST_F (GlobalSettingsTest, ColoursReadInEitherCaseAndPrefix)
{
    struct Case { const char* name; const char* colours; juce::uint32 colour0, colour4; };
    // Hex digits are collected and other characters passed over. In "red" the r is skipped and e
    // and d remain, giving 0x000000ed; the 0 of a 0x prefix adds only a leading zero. Text without
    // a hex digit, such as "zzz", keeps the default instead of becoming 0.
    const Case cases[] = {
        { "lower-case hex",       "<colours 0=\"ffff0000\" 4=\"ff00ff00\"/>", 0xffff0000, 0xff00ff00 },
        { "upper-case hex",       "<colours 0=\"FFFF0000\" 4=\"FF00FF00\"/>", 0xffff0000, 0xff00ff00 },
        { "hash and 0x prefixes", "<colours 0=\"#ffff0000\" 4=\"0x8000ff00\"/>", 0xffff0000, 0x8000ff00 },
        { "element name case",    "<Colours 0=\"ffff0000\"/>", 0xffff0000, defaultColours[4] },
        { "hex letters in words", "<colours 0=\"red\" 4=\"\"/>", 0x000000ed, defaultColours[4] },
        { "nothing but text",     "<colours 0=\"zzz\" 4=\"\"/>", defaultColours[0], defaultColours[4] },
        { "American spelling",    "<colors 0=\"ffff0000\"/>", defaultColours[0], defaultColours[4] },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        settingsFolder().deleteRecursively();
        // The temporary string lives until the end of this statement, so the raw pointer stays
        // valid during the call.
        writeFile (("<AppData>" + juce::String (c.colours) + "</AppData>").toRawUTF8());

        GlobalSettings settings;
        EXPECT_EQ (settings.getColour (0).getARGB(), c.colour0);
        EXPECT_EQ (settings.getColour (4).getARGB(), c.colour4);
        // No case mentions colour 2, so it shows that a partly filled element falls back colour by
        // colour.
        EXPECT_EQ (settings.getColour (2).getARGB(), defaultColours[2]);
    }

    // Indices one past the last colour and below the first give a default-constructed colour.
    GlobalSettings settings;
    EXPECT_EQ (settings.getColour (5), juce::Colour());
    EXPECT_EQ (settings.getColour (-1), juce::Colour());
}

TEST_F (GlobalSettingsTest, LoadThenSaveKeepsUnknownContentAndFillsDefaults)
{
    // Mixes known keys with content that GlobalSettings does not use: a version, a theme, recent
    // files, a colour 9 and the other spelling "colors".
    writeFile ("<?xml version=\"1.0\"?>\n"
               "<AppData version=\"7\">\n"
               "  <settings presetFolder=\"/srv/presets\" sizeX=\"800\" theme=\"dark\"/>\n"
               "  <colors 0=\"ff123456\"/>\n"
               "  <recentFiles><file path=\"/a.wav\"/></recentFiles>\n"
               "  <colours 3=\"ff010203\" 9=\"ffabcdef\"/>\n"
               "</AppData>\n");

    {
        GlobalSettings settings;
        EXPECT_EQ (settings.getSizeX(), 800);
        EXPECT_EQ (settings.getColour (3).getARGB(), 0xff010203u);
        // Saved explicitly as well, because the destructor has no way to report a failure.
        ASSERT_TRUE (settings.save());
    }

    const auto root = readBack();
    ASSERT_NE (root, nullptr);
    EXPECT_TRUE (root->hasTagName ("AppData"));
    EXPECT_EQ (root->getStringAttribute ("version"), "7");
    // The same four elements as before: settings and colours were completed in place, not added a
    // second time.
    EXPECT_EQ (root->getNumChildElements(), 4);
    EXPECT_NE (root->getChildByName ("colors"), nullptr);
    ASSERT_NE (root->getChildByName ("recentFiles"), nullptr);
    EXPECT_EQ (root->getChildByName ("recentFiles")->getChildByName ("file")->getStringAttribute ("path"), "/a.wav");

    const auto* settings = root->getChildByName ("settings");
    ASSERT_NE (settings, nullptr);
    EXPECT_EQ (settings->getStringAttribute ("presetFolder"), "/srv/presets");
    EXPECT_EQ (settings->getStringAttribute ("theme"), "dark");

    // Existing keys stay where they were; new ones follow in a fixed order.
    const char* order[] = { "presetFolder", "sizeX", "theme", "maxGrainsDisplayed", "grainSize", "embedAudioBsk",
                            "embedAudioDaw", "compressEmbeddedAudio", "relativeAudioPaths", "sizeY" };
    // Three attributes were there and seven of the eight known keys were missing, as sizeX was
    // present: 3 + 7 = 10. This is an ASSERT because the loop below relies on ten entries.
    ASSERT_EQ (settings->getNumAttributes(), 10);

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (settings->getAttributeName (i), order[i]);

    EXPECT_EQ (settings->getStringAttribute ("sizeX"), "800");
    EXPECT_EQ (settings->getStringAttribute ("sizeY"), "620");
    EXPECT_EQ (settings->getStringAttribute ("maxGrainsDisplayed"), "40");
    EXPECT_EQ (settings->getStringAttribute ("grainSize"), "24");       // as the state document writes numbers
    EXPECT_EQ (settings->getStringAttribute ("embedAudioBsk"), "0");
    EXPECT_EQ (settings->getStringAttribute ("compressEmbeddedAudio"), "1");

    const auto* colours = root->getChildByName ("colours");
    ASSERT_NE (colours, nullptr);
    // Index 9 names no colour but is kept; the missing indices are filled in as eight lower-case
    // hex digits, alpha first.
    EXPECT_EQ (colours->getStringAttribute ("9"), "ffabcdef");
    EXPECT_EQ (colours->getStringAttribute ("3"), "ff010203");
    EXPECT_EQ (colours->getStringAttribute ("0"), "ff404040");
    EXPECT_EQ (colours->getStringAttribute ("4"), "ff5994b1");

    // The document read had no encoding in its declaration, so this line comes from the save.
    EXPECT_TRUE (settingsFile().loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST_F (GlobalSettingsTest, ChangedValuesReachTheNextInstance)
{
    {
        GlobalSettings settings;
        settings.setColour (1, juce::Colour (0x80ff8000));
        settings.setColour (7, juce::Colours::red);           // no such colour: ignored
        settings.setMaxGrainsDisplayed (77);
        settings.setGrainSize (12.25f);
        settings.setEmbedAudioDaw (true);
        settings.setCompressEmbeddedAudio (false);
        settings.setSizeX (2000);                             // beyond the editor's limit
        settings.setSizeY (500);
    }   // saved on destruction

    GlobalSettings settings;
    Expected e;
    // The width set as 2000 returns as 1000, so it was cut to the limit before it reached the
    // file: a width of 5000 read from a file gives 720 instead.
    e.maxGrains = 77; e.grainSize = 12.25f; e.embedDaw = true; e.compress = false; e.sizeX = 1000; e.sizeY = 500;
    expectValues (settings, e);
    EXPECT_EQ (settings.getColour (1).getARGB(), 0x80ff8000u);
    // One attribute for each real colour; the ignored index 7 left no key behind.
    EXPECT_EQ (readBack()->getChildByName ("colours")->getNumAttributes(), 5);

    // load picks up what another instance wrote.
    writeFile ("<AppData><settings sizeY=\"700\"/></AppData>");
    settings.load();
    EXPECT_EQ (settings.getSizeY(), 700);
    // A key missing from the file keeps the value in memory on a reload; it does not return to the
    // default of 720.
    EXPECT_EQ (settings.getSizeX(), 1000);
}

TEST_F (GlobalSettingsTest, PresetFolderDefaultsToThePerUserProductFolder)
{
    const auto userFolder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                .getChildFile ("Plenthor/The Brisko");
    EXPECT_EQ (getUserAppDataFolder(), userFolder);
    EXPECT_EQ (getCommonAppDataFolder(), userFolder);
    EXPECT_EQ (readPresetFolder(), userFolder);
    EXPECT_EQ (getAppDataFile(), userFolder.getChildFile ("AppData.xml"));
    // The fixture removed the file and this test has written none, so the calls above created it.
    EXPECT_TRUE (settingsFile().existsAsFile());

    const auto chosen = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("My Presets");
    ASSERT_TRUE (writePresetFolder (chosen));
    EXPECT_EQ (readPresetFolder(), chosen);

    {
        // This instance rewrites the file on destruction, and the folder chosen above must survive
        // that.
        GlobalSettings settings;
        settings.setSizeX (640);
    }

    EXPECT_EQ (readPresetFolder(), chosen);
    EXPECT_EQ (readBack()->getChildByName ("settings")->getIntAttribute ("sizeX"), 640);

    // A relative folder counts from the settings folder, never from wherever the host runs.
    writeFile ("<AppData><settings presetFolder=\"presets/factory\"/></AppData>");
    EXPECT_EQ (readPresetFolder(), userFolder.getChildFile ("presets").getChildFile ("factory"));

    writeFile ("<AppData><settings presetFolder=\"\"/></AppData>");
    EXPECT_EQ (readPresetFolder(), userFolder);
}

TEST_F (GlobalSettingsTest, AnUncreatableFileGivesDefaultsAndFailedWrites)
{
    // A directory of the same name blocks the file even for a user whom permissions would not
    // stop.
    ASSERT_TRUE (settingsFile().createDirectory().wasOk());   // a folder where the file belongs

    // The empty File is how the failure is reported to callers.
    EXPECT_EQ (getAppDataFile(), juce::File());

    GlobalSettings settings;
    expectValues (settings, {});
    EXPECT_FALSE (settings.save());
    EXPECT_FALSE (writePresetFolder (juce::File ("/tmp")));
    EXPECT_EQ (readPresetFolder(), getCommonAppDataFolder());
    // The failed writes must not have replaced or removed what stood in the way.
    EXPECT_TRUE (settingsFile().isDirectory());
}
