/*
 * Paints a component off screen and reports whether the floating-point geometry given to the
 * renderer was finite. paintComponent sizes the component, lets it draw through a
 * CheckingGraphicsContext into a new image, and returns both picture and verdict. The context
 * counts bad values and then passes the call on to JUCE's software renderer, so a bad value does
 * not stop the painting. NamedSkin and allSkins() supply the look-and-feel classes to run this
 * with.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

/** Draws into an image like the software renderer, and notes every piece of geometry that
    is not finite (a NaN or infinite coordinate, size, transform or gradient point).
*/
class CheckingGraphicsContext : public juce::LowLevelGraphicsContext
{
public:
    explicit CheckingGraphicsContext (const juce::Image& target) : renderer (target) {}

    bool allGeometryFinite() const noexcept     { return nonFiniteCount == 0; }

    bool isVectorDevice() const override                                { return false; }
    void setOrigin (juce::Point<int> o) override                        { renderer.setOrigin (o); }
    void addTransform (const juce::AffineTransform& t) override         { check (t); renderer.addTransform (t); }
    float getPhysicalPixelScaleFactor() override                        { return renderer.getPhysicalPixelScaleFactor(); }
    bool clipToRectangle (const juce::Rectangle<int>& r) override       { return renderer.clipToRectangle (r); }
    bool clipToRectangleList (const juce::RectangleList<int>& r) override { return renderer.clipToRectangleList (r); }
    void excludeClipRectangle (const juce::Rectangle<int>& r) override  { renderer.excludeClipRectangle (r); }
    void clipToPath (const juce::Path& p, const juce::AffineTransform& t) override { check (p); check (t); renderer.clipToPath (p, t); }
    void clipToImageAlpha (const juce::Image& i, const juce::AffineTransform& t) override { check (t); renderer.clipToImageAlpha (i, t); }
    bool clipRegionIntersects (const juce::Rectangle<int>& r) override  { return renderer.clipRegionIntersects (r); }
    juce::Rectangle<int> getClipBounds() const override                 { return renderer.getClipBounds(); }
    bool isClipEmpty() const override                                   { return renderer.isClipEmpty(); }
    void saveState() override                                           { renderer.saveState(); }
    void restoreState() override                                        { renderer.restoreState(); }
    void beginTransparencyLayer (float opacity) override                { check (opacity); renderer.beginTransparencyLayer (opacity); }
    void endTransparencyLayer() override                                { renderer.endTransparencyLayer(); }
    void setInterpolationQuality (juce::Graphics::ResamplingQuality q) override { renderer.setInterpolationQuality (q); }
    void setOpacity (float opacity) override                            { check (opacity); renderer.setOpacity (opacity); }
    void setFont (const juce::Font& f) override                         { check (f.getHeight()); renderer.setFont (f); }
    const juce::Font& getFont() override                                { return renderer.getFont(); }

    void setFill (const juce::FillType& fill) override
    {
        /* A solid fill has no gradient object, so the points may be read only after this test. The
           transform is part of any fill and is checked for all of them. */
        if (fill.isGradient())
        {
            check (fill.gradient->point1);
            check (fill.gradient->point2);
        }

        check (fill.transform);
        renderer.setFill (fill);
    }

    /* Integer rectangles are passed on unchecked, as an int cannot hold NaN or infinity. A bad
       float converted to int before the call therefore goes unnoticed. */
    void fillRect (const juce::Rectangle<int>& r, bool replace) override { renderer.fillRect (r, replace); }
    void fillRect (const juce::Rectangle<float>& r) override            { check (r); renderer.fillRect (r); }

    void fillRectList (const juce::RectangleList<float>& list) override
    {
        for (auto& r : list)
            check (r);
        renderer.fillRectList (list);
    }

    void fillPath (const juce::Path& p, const juce::AffineTransform& t) override { check (p); check (t); renderer.fillPath (p, t); }
    void drawImage (const juce::Image& i, const juce::AffineTransform& t) override { check (t); renderer.drawImage (i, t); }
    void drawLine (const juce::Line<float>& l) override                 { check (l.getStart()); check (l.getEnd()); renderer.drawLine (l); }
    void drawGlyph (int glyph, const juce::AffineTransform& t) override { check (t); renderer.drawGlyph (glyph, t); }

private:
    juce::LowLevelGraphicsSoftwareRenderer renderer;
    int nonFiniteCount = 0;

    /* The other overloads all end up here, so a single rectangle can add up to four to the count.
       What matters is only whether it stays zero. */
    void check (float v)                                    { if (! std::isfinite (v)) ++nonFiniteCount; }
    void check (juce::Point<float> p)                       { check (p.x); check (p.y); }
    void check (juce::Rectangle<float> r)                   { check (r.getX()); check (r.getY()); check (r.getWidth()); check (r.getHeight()); }

    void check (const juce::AffineTransform& t)
    {
        for (auto v : { t.mat00, t.mat01, t.mat02, t.mat10, t.mat11, t.mat12 })
            check (v);
    }

    void check (const juce::Path& path)
    {
        /* next() moves the iterator on, hence the empty third part. A line sets only some of the
           six coordinates and leaves the others from before, so one bad point may be counted more
           than once. */
        for (juce::Path::Iterator i (path); i.next();)
            for (auto v : { i.x1, i.y1, i.x2, i.y2, i.x3, i.y3 })
                check (v);
    }
};

/** What painting a component gave. */
struct PaintResult
{
    juce::Image image;
    bool geometryFinite = true;
};

/** Sizes the component and paints it with its children into a fresh transparent image. */
inline PaintResult paintComponent (juce::Component& component, int width, int height)
{
    /* Runs resized() if this changes the component's size, so children are laid out before the
       painting. */
    component.setBounds (0, 0, width, height);

    /* JUCE does not allow an image without pixels, so each side is at least 1 even when the
       component's is 0. */
    PaintResult result { juce::Image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true) };
    /* juce::Image is a handle to shared pixels, so the context draws into the very image that is
       returned. */
    CheckingGraphicsContext context (result.image);
    {
        juce::Graphics g (context);
        /* The flag makes JUCE ignore the component's own alpha, so a translucent one is painted at
           full strength. */
        component.paintEntireComponent (g, true);
    }

    result.geometryFinite = context.allGeometryFinite();
    return result;
}

/** One of each look-and-feel class of the skins library, with its name. */
struct NamedSkin
{
    const char* name;
    /* Makes a new skin at each call. The caller owns it and must keep it alive while a component
       uses it. */
    std::function<std::unique_ptr<juce::LookAndFeel>()> create;
};

std::vector<NamedSkin> allSkins();
