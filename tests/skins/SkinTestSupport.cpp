/*
 * Lists the look-and-feel classes that the tests go through, as names paired with factories, so a
 * test that loops over allSkins() covers a new class once it has a line here.
 */
#include "SkinTestSupport.h"

#include "BasicButtonLAF.h"
#include "ColourButtonLAF.h"
#include "ComboSkins.h"
#include "EnvSliderLAF.h"
#include "FltSliderSkin.h"
#include "SeqLAF.h"
#include "SkinModGeneral.h"
#include "SkinModHandle.h"
#include "SkinModMatrix.h"
#include "SkinParams.h"
#include "SoundSelectLAF.h"
#include "TabsLaf.h"

namespace
{
    // The lambda captures nothing and converts the new skin to a base class pointer. The name is
    // kept as a bare pointer, so pass a string literal.
    template <typename Skin>
    NamedSkin skin (const char* name)
    {
        return { name, [] { return std::unique_ptr<juce::LookAndFeel> (std::make_unique<Skin>()); } };
    }
}

std::vector<NamedSkin> allSkins()
{
    return { skin<SkinParams> ("SkinParams"),
             skin<SkinModGeneral> ("SkinModGeneral"),
             skin<SkinModHandle> ("SkinModHandle"),
             skin<ButtonLAF> ("ButtonLAF"),
             skin<SkinModMatrix> ("SkinModMatrix"),
             skin<ComboSkin> ("ComboSkin"),
             skin<TrigSkin> ("TrigSkin"),
             skin<TinyComboLaf> ("TinyComboLaf"),
             skin<TabsLaf> ("TabsLaf"),
             skin<FltSliderSkin> ("FltSliderSkin"),
             skin<BasicButtonLAF> ("BasicButtonLAF"),
             skin<ColourButtonLAF> ("ColourButtonLAF"),
             skin<EnvSliderLAF> ("EnvSliderLAF"),
             skin<SeqLAF> ("SeqLAF"),
             skin<SoundSelectLAF> ("SoundSelectLAF") };
}
