/*
 * Shows a column of page handles beside one page view and passes parameter records on to that
 * view. Five views serve all the rows of pageTable, so LFO 1 and LFO 2, for instance, share one,
 * and the member page decides whose values it takes. showPage() swaps the view and setPage()
 * records the page number; neither does the other's work, so a change of page needs both.
 * parameterChanged() then drops records outside the page's range and sends the rest to the setter
 * for that kind of page.
 */
#include "modulators/ModulationView.h"

#include "modulation/ModSourceId.h"

#include "IconArchive.h"

#include <cmath>

namespace
{
    // One row per page. The row's index is the page number and also the index of its handle in
    // pageHandles.
    struct PageEntry
    {
        const char* name;           // the handle's component name, which the controllers read
        const char* text;
        int source;                 // what the handle drags, or ModHandle::noSource
        int connectedEdges;
        // Both ends are inclusive and the rows' ranges do not overlap, so a parameter belongs to
        // one page at most.
        int firstParameter, lastParameter;
    };

    constexpr int left = juce::Button::ConnectedOnLeft, right = juce::Button::ConnectedOnRight;

    // Pages of one kind must keep their parameters in the same order, because foldedParameter()
    // works from the offset within the row. Moving a row also means changing the page numbers
    // written out in showPage(), resized() and the painting.
    constexpr PageEntry pageTable[ModulationView::numPages] =
    {
        { "Grain Env",    "Grain",        ModHandle::noSource,      right,          15, 17 },
        { "Voice Env",    "Voice",        ModSourceId::voiceEnvelope, left,         19, 23 },
        { "Env 1",        "Env 1",        ModSourceId::env1,        right,          24, 28 },
        { "Env 2",        "Env 2",        ModSourceId::env2,        left,           29, 33 },
        { "LFO 1",        "LFO 1",        ModSourceId::lfo1,        right,          34, 39 },
        { "LFO 2",        "LFO 2",        ModSourceId::lfo2,        left,           40, 45 },
        { "Rnd 1",        "Rnd 1",        ModSourceId::rnd1,        right,          46, 51 },
        { "Rnd 2",        "Rnd 2",        ModSourceId::rnd2,        left,           52, 57 },
        { "1 Seq",        "1",            ModSourceId::seq1,        right,          58, 62 },
        { "2 Seq",        "2",            ModSourceId::seq2,        left | right,   63, 67 },
        { "3 Seq",        "3",            ModSourceId::seq3,        left | right,   68, 72 },
        { "4 Seq",        "4",            ModSourceId::seq4,        left,           73, 77 },
        { "MIDI & Macro", "MIDI & Macro", ModHandle::noSource,      0,              78, 81 }
    };

    // parameterChanged() compares the page with these as rising limits, so a kind runs from its
    // own constant up to the next one.
    constexpr int grainEnvPage = 0, firstEnvelopePage = 1, firstLfoPage = 4, firstRndPage = 6;

    /** The page's parameter, lowered onto the first page of its kind (LFO 2's 40 onto 34). */
    int foldedParameter (int parameter, int page, int firstPageOfKind)
    {
        return parameter - pageTable[page].firstParameter + pageTable[firstPageOfKind].firstParameter;
    }

    const juce::Colour pageAreaColour (0xff272727);

    // Heights as fractions of the space an icon may use. The drawing wraps round to the first
    // level when an icon is wide enough to need more than seven.
    constexpr float randomIconLevels[] = { 0.3f, 0.9f, 0.6f, 0.1f, 0.8f, 0.3f, 0.5f };
    constexpr float sequencerIconLevels[] = { 0.4f, 0.9f, 0.2f, 0.7f, 0.5f, 0.3f, 0.5f };
}

ModulationView::ModulationView()
{
    for (auto& entry : pageTable)
    {
        auto* handle = pageHandles.add (new ModHandle (entry.name, entry.source, handleTooltip));
        // Changes only the visible text. The component name stays as the table gives it, so the
        // handle that reads "Voice" is still named "Voice Env", and showPage() uses that name as
        // the title.
        handle->setButtonText (entry.text);
    }

    setLookAndFeel (&generalSkin);

    for (int p = 0; p < numPages; ++p)
    {
        auto* handle = pageHandles[p];
        handle->setLookAndFeel (&handleSkin);
        // The handles toggle when clicked, as their constructor sets them to, and the shared group
        // id turns the previous one off.
        handle->setRadioGroupId (handleRadioGroup);
        handle->setConnectedEdges (pageTable[p].connectedEdges);
        // The two pages without a source, the grain envelope and MIDI & Macro, keep handles that
        // work as plain buttons and show the ordinary cursor.
        handle->setDraggable (handle->getSourceId() != ModHandle::noSource);

        if (handle->isDraggable())
            handle->updateMouseCursor();

        addAndMakeVisible (handle);
    }

    // No notification is sent; the first page is set up directly by the next two lines.
    pageHandles[0]->setToggleState (true, juce::dontSendNotification);
    page = 0;
    showPage (0, 0);
    createHandleIcons();
}

ModulationView::~ModulationView()
{
    // The skin must not be destroyed while this component still points to it.
    setLookAndFeel (nullptr);
}

//==============================================================================
int ModulationView::sourceOfPage (int pageNumber) noexcept
{
    // Translates the handles' own marker for "drags nothing" into ModSourceId::none, so callers
    // need to test for one value only. Page 0 and an invalid page both give none.
    if (! isValidPage (pageNumber) || pageTable[pageNumber].source == ModHandle::noSource)
        return ModSourceId::none;

    return pageTable[pageNumber].source;
}

int ModulationView::firstParameterOfPage (int pageNumber) noexcept
{
    // -1 lies outside the range of every page, so it matches no parameter.
    return isValidPage (pageNumber) ? pageTable[pageNumber].firstParameter : -1;
}

int ModulationView::lastParameterOfPage (int pageNumber) noexcept
{
    return isValidPage (pageNumber) ? pageTable[pageNumber].lastParameter : -1;
}

int ModulationView::pageOfHandle (const juce::Button& button) const noexcept
{
    for (int p = 0; p < numPages; ++p)
        if (pageHandles[p] == &button)
            return p;

    // An unknown button gives -1, which the methods taking a page number treat as invalid and
    // ignore.
    return -1;
}

ModHandle* ModulationView::getHandle (int pageNumber) const noexcept
{
    return isValidPage (pageNumber) ? pageHandles[pageNumber] : nullptr;
}

void ModulationView::setPage (int newPage) noexcept
{
    // An invalid number leaves the old page in force. The view on screen is not touched here.
    if (isValidPage (newPage))
        page = newPage;
}

std::array<juce::Component*, 5> ModulationView::pageViews() noexcept
{
    // The order has no link to page numbers; the list serves to remove and to place the views
    // together.
    return { &lfoView, &envelopeView, &rndView, &seqView, &midiMacroView };
}

juce::Component* ModulationView::getShownPageView() const
{
    // Works because the children are the page handles and at most one page view. Any other kind of
    // child added to this component could be returned in place of the view.
    for (auto* child : getChildren())
        if (dynamic_cast<ModHandle*> (child) == nullptr)
            return child;

    return nullptr;
}

void ModulationView::showPage (int pageForTitle, int kind)
{
    // The title and the grain mode follow pageForTitle, while kind picks the view. Both are
    // checked before anything is removed, so a bad number leaves the current view standing.
    if (! isValidPage (pageForTitle) || ! isValidPage (kind))
        return;

    // Removing a component that is not a child does nothing, so there is no need to know which
    // view was showing.
    for (auto* view : pageViews())
        removeChildComponent (view);

    const auto title = pageHandles[pageForTitle]->getName();

    if (kind == 4 || kind == 5)
    {
        lfoView.setName (title);
        addAndMakeVisible (lfoView);
        // Adding the view again does not change its bounds, so JUCE would not call resized() by
        // itself; the layout is run here, after the new title is set.
        lfoView.resized();
    }
    else if (kind == 6 || kind == 7)
    {
        rndView.setName (title);
        addAndMakeVisible (rndView);
        rndView.resized();
    }
    else if (kind >= firstSequencerPage && kind < midiMacroPage)
    {
        // The four sequencer pages share this view, and it is given no title.
        addAndMakeVisible (seqView);
    }
    else if (kind == midiMacroPage)
    {
        addAndMakeVisible (midiMacroView);
    }
    else
    {
        envelopeView.setName (title);
        // Set on every envelope page, not just the grain one, so that the mode is cleared again
        // when the shared view moves on to Voice, Env 1 or Env 2.
        envelopeView.setGrainMode (pageForTitle == grainEnvPage);
        addAndMakeVisible (envelopeView);
        envelopeView.startReadoutTimer();
    }
}

//==============================================================================
void ModulationView::parameterChanged (const ParameterDisplay& record)
{
    const int parameter = record.parameter;

    // Because views are shared, a record for another page would overwrite the values on screen:
    // with LFO 1 showing, 34 to 39 pass and LFO 2's 41 is dropped. Dropped records are not kept,
    // so a newly chosen page needs its values sent again.
    if (! isValidPage (page) || parameter < pageTable[page].firstParameter || parameter > pageTable[page].lastParameter)
        return;

    // Each test relies on the ones before it having failed, so the limits must stay in rising
    // order.
    if (page == grainEnvPage)
        setGrainEnvValue (record);
    else if (page < firstLfoPage)
        setEnvelopeValue (record);
    else if (page < firstRndPage)
        setLfoValue (record);
    else if (page < firstSequencerPage)
        setRndValue (record);
    else if (page < midiMacroPage)
        setSeqValue (record);
    else
        setMacroValue (record);
}

void ModulationView::setGrainEnvValue (const ParameterDisplay& record)
{
    // The numbers are used unfolded, as only one page has them. The order differs from the other
    // envelopes: release comes second, and the sustain here is a time, not a level.
    switch (record.parameter)
    {
        case 15:    envelopeView.setAttackTime (record.value, record.normalised); break;
        case 16:    envelopeView.setReleaseTime (record.value, record.normalised); break;
        case 17:    envelopeView.setSustainTime (record.value, record.normalised); break;
        default:    break;
    }
}

void ModulationView::setEnvelopeValue (const ParameterDisplay& record)
{
    // Env 2's parameter 31, for example, folds to 31 - 29 + 19 = 21, the release.
    switch (foldedParameter (record.parameter, page, firstEnvelopePage))
    {
        case 19:    envelopeView.setAttackTime (record.value, record.normalised); break;
        case 20:    envelopeView.setDecayTime (record.value, record.normalised); break;
        case 21:    envelopeView.setReleaseTime (record.value, record.normalised); break;
        case 22:    envelopeView.setSustainLevel (record.value); break;
        case 23:    envelopeView.setVelocitySensitivity (record.normalised); break;
        default:    break;
    }
}

void ModulationView::setLfoValue (const ParameterDisplay& record)
{
    // Rounded once for the shape index and the two switches; the knobs below use the unrounded
    // value.
    const auto whole = juce::roundToInt (record.value);

    switch (foldedParameter (record.parameter, page, firstLfoPage))
    {
        case 34:    lfoView.setWaveShape (whole); break;
        // The normalised position comes first here, but second in the setters of the Rnd and
        // envelope views. Both are doubles, so a swap would compile without complaint.
        case 35:    lfoView.setRate (record.normalised, record.value, record); break;
        case 36:    lfoView.setPhase (record.normalised, record); break;
        case 37:    lfoView.setPulsewidth (record.normalised, record); break;
        case 38:    lfoView.setSync (whole != 0); break;
        case 39:    lfoView.setRandomPhase (whole != 0); break;
        default:    break;
    }
}

void ModulationView::setRndValue (const ParameterDisplay& record)
{
    const auto on = juce::roundToInt (record.value) != 0;

    // Rnd 2's 53, for example, folds to 53 - 52 + 46 = 47, the spread.
    switch (foldedParameter (record.parameter, page, firstRndPage))
    {
        case 46:    rndView.setMean (record.value, record.normalised, record); break;
        case 47:    rndView.setSpread (record.value, record.normalised, record); break;
        case 48:    rndView.setImpulse (on); break;
        case 49:    rndView.setDontRepeat (on); break;
        case 50:    rndView.setFrequency (record.normalised, record); break;
        default:    break;
    }
}

void ModulationView::setSeqValue (const ParameterDisplay& record)
{
    // The order of records matters. 59 chooses grains or seconds, 60 may then turn seconds into
    // beats, and 61 and 62 are shown or ignored according to the unit already set. Sent in rising
    // order, 59 = 0, 60 = 1 and then 62 end with beats and the time per step.
    switch (foldedParameter (record.parameter, page, firstSequencerPage))
    {
        case 58:
            seqView.setNumSteps (juce::roundToInt (record.value));
            break;

        case 59:
            if ((int) record.value != 0)
                seqView.setUnitGrains();
            else
                seqView.setUnitSeconds();

            break;

        case 60:
            // A zero leaves the unit as it is, so it does not undo the choice made by 59.
            if (record.value != 0.0)
                seqView.setUnitBeats();

            break;

        // Grains per step show in the grains unit, the time per step in the others.
        case 61:
            if (seqView.isUnitGrains())
                seqView.setStepTime (record.value);

            break;

        case 62:
            if (! seqView.isUnitGrains())
                seqView.setStepTime (record.value);

            break;

        default:
            break;
    }
}

void ModulationView::setMacroValue (const ParameterDisplay& record)
{
    // Parameters 78 to 81 become macros 0 to 3.
    midiMacroView.setMacroValue (record.parameter - MIDI_MacroView::firstMacroParameter, record.normalised);
}

void ModulationView::setSequenceSteps (const std::vector<SlotParameters::StepList>& stepLists)
{
    // A page before the sequencers gives a negative difference, which the unsigned cast turns into
    // a huge index (-1 becomes 4294967295), so the size test below refuses it along with indices
    // past the end.
    const auto sequencer = (size_t) (unsigned int) (page - firstSequencerPage);

    if (sequencer < stepLists.size())
        seqView.setSteps (stepLists[sequencer]);
}

void ModulationView::setPlayingStep (int sequencer, int step)
{
    // The sequencer counts from 0. Steps of a sequencer whose page is not current are dropped, as
    // the shared view shows only one.
    if (sequencer + firstSequencerPage == page)
        seqView.setPlayingStep (step);
}

//==============================================================================
void ModulationView::addButtonListenerToPageHandles (juce::Button::Listener* listener)
{
    // The add methods for the views below all come through here, so a page's controller also hears
    // the clicks that change pages. JUCE's listener lists ignore a listener they already hold, so
    // passing the same one twice does not double its calls.
    for (int p = 0; p < numPageHandles; ++p)
        pageHandles[p]->addListener (listener);
}

void ModulationView::addHandleListeners (juce::Button::Listener* buttonListener, juce::MouseListener* mouseListener)
{
    for (int p = 0; p < numPageHandles; ++p)
    {
        pageHandles[p]->addListener (buttonListener);
        // False limits the listener to events on the handle itself, without those of nested
        // components.
        pageHandles[p]->addMouseListener (mouseListener, false);
    }
}

void ModulationView::addMidiMacroHandleListener (juce::Button::Listener* buttonListener)
{
    pageHandles[midiMacroPage]->addListener (buttonListener);
}

void ModulationView::addEnvelopeListeners (juce::MouseListener* mouseListener, juce::Button::Listener* buttonListener,
                                           juce::Slider::Listener* sliderListener)
{
    // The view takes the mouse listener and then the slider listener; the button listener goes to
    // the page handles alone.
    envelopeView.addListeners (mouseListener, sliderListener);
    addButtonListenerToPageHandles (buttonListener);
}

void ModulationView::addLfoListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                                      juce::Label::Listener* labelListener)
{
    lfoView.addListeners (sliderListener, buttonListener, labelListener);
    addButtonListenerToPageHandles (buttonListener);
}

void ModulationView::addRndListeners (juce::Slider::Listener* sliderListener, juce::Button::Listener* buttonListener,
                                      juce::Label::Listener* labelListener)
{
    rndView.addListeners (sliderListener, buttonListener, labelListener);
    addButtonListenerToPageHandles (buttonListener);
}

void ModulationView::addSeqListeners (juce::Slider::Listener* sliderListener, juce::ComboBox::Listener* comboListener,
                                      juce::Button::Listener* buttonListener)
{
    seqView.addListeners (sliderListener, comboListener, buttonListener);
    addButtonListenerToPageHandles (buttonListener);
}

//==============================================================================
void ModulationView::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    const auto column = juce::roundToInt (0.225f * w);
    const auto margin = juce::roundToInt (0.013f * w);
    // paint() works out the same left edge from the same factors, so a change here must be made
    // there too. At width 400 the column is 90, the margin 5 and the gap 16: the page area starts
    // at 106, is 290 wide and leaves 4 at the right.
    const auto gap = juce::roundToInt (3.2f * (float) margin);

    // Every page view takes the area right of the handle column, shown or not.
    const juce::Rectangle<int> pageArea (column + gap, 6, getWidth() - column - 4 * margin, getHeight() - 12);

    for (auto* view : pageViews())
        view->setBounds (pageArea);

    const auto m = juce::roundToInt (0.238f * w);
    const auto o = juce::roundToInt ((float) column / 2.6f);
    // The handles are lined up to end at m, and the space left of them is for the icons. At width
    // 400, m is 95 and o is 35, so the two columns start at 25 and 60.
    const auto leftX = m - 2 * o, rightX = m - o;
    // A fifth of the height goes to seven gaps and the rest to six rows: four pairs, the
    // sequencers and MIDI & Macro. At height 350 the gaps are 10 and the rows 46, 346 in total.
    const auto u = juce::roundToInt (0.2f * h);
    const auto v = juce::roundToInt ((float) u / 7.0f);
    const auto b = (getHeight() - u) / 6;

    for (int row = 0; row < 4; ++row)
    {
        const auto y = v + row * (v + b);
        // The two handles of a pair touch, since leftX + o is rightX, which suits the connected
        // edges in the table.
        pageHandles[2 * row]->setBounds (leftX, y, o, b);
        pageHandles[2 * row + 1]->setBounds (rightX, y, o, b);
    }

    const auto seqY = pageHandles[7]->getBottom() + v;
    const auto seqWidth = juce::roundToInt (0.5f * (float) o);
    // Spreads four handles so that the last ends close to m. At width 400 they are 18 wide and 17
    // apart, starting at 25, 42, 59 and 76.
    const auto seqStep = juce::roundToInt ((float) (m - seqWidth - leftX) / 3.0f);

    for (int i = 0; i < 4; ++i)
        pageHandles[firstSequencerPage + i]->setBounds (leftX + i * seqStep, seqY, seqWidth, b);

    pageHandles[midiMacroPage]->setBounds (leftX, pageHandles[11]->getBottom() + v, 2 * o, b);
}

//==============================================================================
void ModulationView::createHandleIcons()
{
    // Drawn in a box of 30 by 15 with y pointing down: up to the peak at x = 8, down to the
    // sustain, level until 23.1, then the release. The size is free, as drawIcon() stretches the
    // shape to its box.
    juce::Path envelope;
    envelope.startNewSubPath (0.0f, 15.0f);
    envelope.lineTo (8.0f, 0.0f);
    envelope.lineTo (12.0f, 15.0f / 2.2f);
    envelope.lineTo (23.1f, 15.0f / 2.2f);
    envelope.lineTo (30.0f, 15.0f);
    envelope.closeSubPath();

    auto envelopeDrawable = std::make_unique<juce::DrawablePath>();
    envelopeDrawable->setPath (envelope);
    envelopeDrawable->setFill (juce::Colours::white);
    envelopeIcon = std::move (envelopeDrawable);

    juce::Path sine;
    sine.startNewSubPath (0.0f, 7.5f);
    sine.quadraticTo (3.75f, 0.0f, 7.5f, 0.0f);
    sine.quadraticTo (11.25f, 0.0f, 15.0f, 7.5f);
    sine.quadraticTo (18.75f, 15.0f, 22.5f, 15.0f);
    sine.quadraticTo (26.25f, 15.0f, 30.0f, 7.5f);

    auto lfoDrawable = std::make_unique<juce::DrawablePath>();
    lfoDrawable->setPath (sine);
    // A DrawablePath is filled in black by default; a clear fill leaves only the stroked curve.
    lfoDrawable->setFill (juce::Colours::transparentBlack);
    lfoDrawable->setStrokeFill (juce::Colours::white);
    lfoDrawable->setStrokeType (juce::PathStrokeType (2.0f));
    lfoIcon = std::move (lfoDrawable);

    midiIcon = loadSvgIcon (IconNames::midi);
}

void ModulationView::drawIcon (juce::Graphics& g, juce::Drawable* icon, juce::Rectangle<float> box) const
{
    // While the view has no size, the icon heights worked out in paint() are negative; such boxes
    // count as empty and are skipped.
    if (icon != nullptr && ! box.isEmpty())
        icon->drawWithin (g, box, juce::RectanglePlacement::fillDestination, 1.0f);
}

void ModulationView::drawRandomIcon (juce::Graphics& g, int x0) const
{
    const auto& row = *pageHandles[6];
    const auto& env1 = *pageHandles[2];
    // The width is a third of a handle's. With a handle 35 wide n is 12, which makes four steps of
    // 3 pixels.
    const auto n = juce::roundToInt (0.333f * (float) env1.getWidth());
    const auto available = (float) (env1.getHeight() - 8);
    const auto base = row.getBottom() - 6;
    const auto end = x0 + n + 4;

    auto previousTop = -1;

    for (int x = x0 + 4, i = 0; x < end; x += 3, ++i)
    {
        const auto level = randomIconLevels[i % (int) std::size (randomIconLevels)];
        const auto top = base - juce::roundToInt (available * level);
        // Cuts the last step short when the width is not a multiple of 3.
        const auto length = juce::jmin (3, end - x);

        g.fillRect (x, top, length, 2);

        // Joins this step to the one before with a vertical line; the extra 2 covers the thickness
        // of the lower step. The starting value of -1 means there is no earlier step to join.
        if (previousTop >= 0)
            g.fillRect (x, juce::jmin (top, previousTop), 1, std::abs (top - previousTop) + 2);

        previousTop = top;
    }
}

void ModulationView::drawSequencerIcon (juce::Graphics& g, int x0) const
{
    const auto& row = *pageHandles[firstSequencerPage];
    const auto& env1 = *pageHandles[2];
    const auto n = juce::roundToInt (0.333f * (float) env1.getWidth());
    const auto available = env1.getHeight() - 8;
    const auto base = row.getBottom() - 6;

    int height = 0;

    for (int i = 0, level = 0; i < n; ++i)
    {
        // Every third column picks the next bar's height and stays blank, which leaves bars 2
        // pixels wide with a gap of 1.
        if (i % 3 == 0)
        {
            const auto value = sequencerIconLevels[level++ % (int) std::size (sequencerIconLevels)];
            // With 38 pixels available, a level of 0.4 gives (int) (36 * 0.4 + 0.5) = 14. The cap
            // holds back levels close to 1, and in a very low view it goes negative, which the
            // test on height below catches.
            height = juce::jmin ((int) ((float) (available - 2) * value + 0.5f), available - 4);
            continue;
        }

        if (height > 0)
            g.fillRect (x0 + 4 + i, base - height, 1, height);
    }
}

void ModulationView::paint (juce::Graphics& g)
{
    const auto margin = juce::roundToInt (0.013f * (float) getWidth());
    const auto& env1 = *pageHandles[2];
    const auto ew = (float) env1.getWidth(), eh = (float) env1.getHeight();

    // This colour serves the two icons made of rectangles; the drawables bring their own white.
    g.setColour (juce::Colours::white.withAlpha (0.8f));
    drawRandomIcon (g, margin);
    drawSequencerIcon (g, margin);

    const auto x = (float) margin + 0.2f * ew;
    const auto iconHeight = (eh - 8.0f) * 0.55f;
    drawIcon (g, envelopeIcon.get(), { x, (float) pageHandles[0]->getY() + 0.3f * eh, (ew - 4.0f) / 7.2f, iconHeight });
    drawIcon (g, lfoIcon.get(), { x, (float) pageHandles[4]->getY() + 0.3f * eh, (ew - 4.0f) / 7.0f, iconHeight });

    const auto& midi = *pageHandles[midiMacroPage];
    drawIcon (g, midiIcon.get(), { (float) margin + 0.175f * ew, (float) midi.getY() + 0.175f * eh, (ew - 4.0f) / 5.0f,
                                   ((float) midi.getHeight() - 8.0f) * 0.85f });

    // The same x as the page area in resized(). The background begins 8 pixels before it, at 98
    // for a width of 400, and runs to the right edge. The page view is a child, so it is painted
    // on top.
    const auto pagesX = juce::roundToInt (0.225f * (float) getWidth()) + juce::roundToInt (3.2f * (float) margin);
    g.setColour (pageAreaColour);
    g.fillRect (pagesX - 8, 0, getWidth() - pagesX + 8, getHeight());
}
