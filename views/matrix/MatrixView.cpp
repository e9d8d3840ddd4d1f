/*
 * Computes the size and place of the matrix popup, then draws it as a bubble with an arrow and
 * lays out a title and the route list inside. placeNear takes the height from the list's row
 * count, so setRoutes has to run before it. The arrow side and position it stores are read again
 * by drawBubble and resized, which must both reserve the same arrow height, an eleventh of the
 * bubble's width.
 */
#include "matrix/MatrixView.h"

MatrixPopupPlacement placeMatrixPopup (int numRows, juce::Rectangle<int> anchor, juce::Rectangle<int> window,
                                       int border)
{
    MatrixPopupPlacement placement;

    const auto ww = (float) window.getWidth();
    const auto wh = window.getHeight();
    const auto n = (float) juce::jmax (0, numRows);

    const auto pw = juce::roundToInt (ww * 0.35f);
    // Each row adds 6% of the window's width to a fixed 15%, with 26% as the least height. At
    // width 1000 one row wants 210 and gets 260, while three rows get 330.
    const auto wanted = (n * ww) * 0.06f + ww * 0.15f;
    auto ph = juce::roundToInt (juce::jmax (wanted, ww * 0.26f));

    // Centred on the control, else flush with its left or right edge.
    auto x = anchor.getX() + anchor.getWidth() / 2 - pw / 2;

    if (x < window.getX())
    {
        x = anchor.getX();
        placement.arrowPosition = MatrixPopupPlacement::arrowLeft;
    }
    else if (x + pw > window.getRight())
    {
        x = anchor.getRight() - pw;
        placement.arrowPosition = MatrixPopupPlacement::arrowRight;
    }

    auto y = anchor.getBottom();
    const auto roomBelow = window.getBottom() - anchor.getBottom();
    const auto roomAbove = anchor.getY() - window.getY();

    if (ph > roomBelow)
    {
        // Going above takes more than 0.666 of the window's height over the control, so at height
        // 600 its top must be at least 400 down. The 26% minimum does not apply here: one row at
        // width 1000 is 210 high.
        if (anchor.getY() - window.getY() > (double) wh * 0.666)
        {
            placement.arrowSide = MatrixPopupPlacement::arrowOnBottom;
            ph = juce::roundToInt (juce::jmin (wanted, (float) roomAbove));
            y = anchor.getY() - ph;
        }
        else
        {
            ph = roomBelow;
        }
    }

    // A control at the very edge leaves no room: the bubble keeps the height of a title and
    // lies over the control instead, inside the window.
    const auto smallest = juce::jmin (juce::roundToInt (ww * 0.15f), wh);
    ph = juce::jmax (ph, smallest);
    // jlimit needs an upper limit that is not below the lower one, hence the jmax; a bubble higher
    // than the window starts at the window's top.
    x = juce::jlimit (window.getX(), juce::jmax (window.getX(), window.getRight() - pw), x);
    y = juce::jlimit (window.getY(), juce::jmax (window.getY(), window.getBottom() - ph), y);

    placement.bounds = { x - border, y - border, pw + 2 * border, ph + 2 * border };
    return placement;
}

//==============================================================================
MatrixView::MatrixView()
{
    setLookAndFeel (&skin);

    shadow.setShadowProperties (juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 7, {}));
    setComponentEffect (&shadow);

    addAndMakeVisible (title);
    addAndMakeVisible (list);
}

MatrixView::~MatrixView()
{
    // The base class is destroyed after the members and holds plain pointers to the shadow and the
    // skin, so both are cleared while they still exist.
    setComponentEffect (nullptr);
    setLookAndFeel (nullptr);
}

void MatrixView::setListeners (juce::Slider::Listener* slider, juce::Button::Listener* button,
                               juce::ComboBox::Listener* combo)
{
    sliderListener = slider;
    buttonListener = button;
    comboListener = combo;
}

void MatrixView::setTitle (const juce::String& text, int index)
{
    parameterIndex = index;
    title.setText (text, juce::dontSendNotification);
}

void MatrixView::setRoutes (const std::vector<ModRoute>& routes)
{
    shownRoutes = routes;

    // Rows of the same routes are kept, with their hover and keyboard focus: only their
    // values change.
    if (list.hasRowsOf (routes))
    {
        list.showRouteValues (routes);
        return;
    }

    list.setRoutes (routes);
    // On the first build the list may hold no faces yet; this call attaches them to the rows just
    // made.
    list.setListeners (sliderListener, buttonListener, comboListener);
}

void MatrixView::placeNear (juce::Rectangle<int> anchor, juce::Rectangle<int> windowBounds)
{
    const auto placement = placeMatrixPopup (list.getNumRows(), anchor, windowBounds, border);

    arrowSide = placement.arrowSide;
    arrowPosition = placement.arrowPosition;
    setBounds (placement.bounds);
    // setBounds lays out again only when the size changes, but the arrow can switch sides at an
    // unchanged size, which moves the title and the list.
    resized();
    repaint();
}

//==============================================================================
void MatrixView::paint (juce::Graphics& g)
{
    drawBubble (g);
}

void MatrixView::drawBubble (juce::Graphics& g)
{
    const auto c = getWidth() - 2 * border;
    const auto aw = c / 6;
    const auto a = c / 11;
    const auto f = getHeight() - 2 * border - a;
    const auto half = c / 2;

    if (c <= 0 || f <= 0)
        return;

    // Left and right put the tip one arrow width from the bubble's edge: with c = 350, aw is 58,
    // half is 175, the shift is -117 and the tip lies at 7 + 58 = 65.
    const auto shift = arrowPosition == MatrixPopupPlacement::arrowLeft    ? -(half - aw)
                     : arrowPosition == MatrixPopupPlacement::arrowRight   ? half - aw
                                                                           : 0;
    const auto tip = (float) (border + half + shift);
    const auto onTop = arrowSide == MatrixPopupPlacement::arrowOnTop;

    // The body leaves the arrow's height free on the side that points at the control.
    const auto bodyTop = (float) (onTop ? border + a : border);
    const auto baseY = onTop ? bodyTop : bodyTop + (float) f;
    const auto tipY = onTop ? (float) border : baseY + (float) a;

    juce::Path arrow;
    arrow.startNewSubPath (tip - (float) aw * 0.5f, baseY);
    arrow.lineTo (tip, tipY);
    arrow.lineTo (tip + (float) aw * 0.5f, baseY);
    arrow.closeSubPath();

    juce::Path bubble;
    bubble.addRoundedRectangle ((float) border, bodyTop, (float) c, (float) f, 5.0f);
    bubble.addPath (arrow);

    g.setColour (juce::Colour (0xff161616));
    g.fillPath (bubble);
    g.setColour (juce::Colour (0xff4d4d4d));
    g.strokePath (bubble, juce::PathStrokeType (1.0f));
    // The outline also runs along the arrow's base; filling the arrow again covers that line, so
    // arrow and body look like one shape.
    g.setColour (juce::Colour (0xff161616));
    g.fillPath (arrow);
}

void MatrixView::resized()
{
    const auto b = border;
    const auto d = getWidth() - 2 * b;
    const auto ih = getHeight() - 2 * b;
    const auto a = d / 11;
    const auto m = juce::roundToInt (d * 0.01);
    const auto th = juce::roundToInt (d * 0.13);

    const auto top = b + m + (arrowSide == MatrixPopupPlacement::arrowOnTop ? a : 0);

    title.setBounds (b + m, top, juce::jmax (0, d - 2 * (b + m) - m), th);
    title.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) d * 0.074f)));

    // The arrow's height is subtracted on either side. With d = 400, ih = 300 and the arrow on
    // top, the title spans 47 to 99 and the list 102 to 303, inside a body that ends at 307.
    list.setBounds (b + 2, title.getBottom() + juce::roundToInt (ih * 0.01), juce::jmax (0, d - 4),
                    juce::jmax (0, ih - a - th - b - m));
}
