#pragma once
#include <string>
#include "gui/paint/text_settings.h"
#include "gui/core/geometry.h"
#include "gui/paint/bitmap.h"
#include "gui/paint/brush.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/paint/color.h"

namespace vostrel {

class TTheme;


/// Drawing surface handed to controls: cairo underneath, pango for text.
/// Coordinates are the control's own; the form painter translates, scales
/// and clips before calling Paint. It also carries the theme in force.
/// Shapes, pictures and layers: canvas.cpp; text: canvas_text.cpp, over the
/// shared text cache (text_cache.h) and the drawn fallbacks for missing
/// fonts (font_fallback.h).
class TCanvas {
public:
    /// The canvas takes a reference of its own to cr.
    TCanvas(cairo_t* cr, const TTheme& theme, int64_t nowMicros = 0) : TCanvas(cr, &theme, nowMicros) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    /// The cairo context drawn into.
    cairo_t* Cairo() const { return fCr.get(); }
    /// The theme in force for what is drawn.
    /// @{
    const TTheme& Theme() const { return *fTheme; }
    void SetTheme(const TTheme& theme) { fTheme = &theme; }
    /// @}
    /// Time of the frame being drawn, for animations.
    int64_t NowMicros() const { return fNow; }

    /// Saves the transform and clip (cairo_save); Restore brings them back.
    void Save();
    /// Brings back the state of the matching Save.
    void Restore();
    /// Moves the origin by (dx, dy).
    void Translate(float dx, float dy);
    /// Scales what follows by (sx, sy).
    void Scale(float sx, float sy);
    /// Cuts what follows to r, within the current clip.
    void IntersectClip(const TRectF& r);
    /// Draws everything until EndLayer at the given opacity, as one layer.
    /// The layer covers only `bounds` (in the coordinates the canvas began
    /// with, widened to whole pixels): nothing outside it is drawn.
    void BeginLayer(const TRectF& bounds);
    /// Ends the layer of the matching BeginLayer and draws it at opacity (0 to 1).
    void EndLayer(float opacity);

    /// Multiplies the opacity of the brush forms of FillRect and StrokeRect:
    /// a control that draws one shape is faded this way rather than through
    /// a layer. 1 until set.
    void SetShapeOpacity(float opacity) { fShapeOpacity = opacity; }

    /// Shapes. Radii of 0 give square corners; opacity multiplies the brush.
    void FillRect(const TRectF& r, float xRadius, float yRadius, const TBrush& brush, float opacity = 1);
    /// A solid rounded rectangle of one colour.
    void FillRect(const TRectF& r, float radius, TAlphaColor color);
    /// The stroke lies inside r (a 1-pixel line sits on the edge pixels).
    void StrokeRect(const TRectF& r, float xRadius, float yRadius, const TStrokeBrush& brush, TSides sides = AllSides,
                    float opacity = 1);
    /// A solid outline of one colour, inside r.
    void StrokeRect(const TRectF& r, float radius, TAlphaColor color, float thickness = 1);
    /// A filled ellipse within r.
    void FillEllipse(const TRectF& r, TAlphaColor color);
    /// An ellipse's outline, inside r.
    void StrokeEllipse(const TRectF& r, TAlphaColor color, float thickness = 1);
    /// A straight line from a to b.
    void DrawLine(TPointF a, TPointF b, TAlphaColor color, float thickness = 1);
    /// A filled polygon of count points.
    void FillPolygon(const TPointF* points, int count, TAlphaColor color);
    /// A vertical two-colour gradient (top to bottom) in a rounded rectangle.
    void FillVerticalGradient(const TRectF& r, float radius, TAlphaColor top, TAlphaColor bottom);

    /// Pictures: src in the bitmap's pixels, dst in canvas units (stretched).
    void DrawBitmap(const TBitmap& bitmap, const TRectF& src, const TRectF& dst, float opacity = 1);

    /// Text through pango; text in a family that is not installed but has
    /// a registered fallback (font_fallback.h) is drawn by that instead,
    /// one em square per character. underlineAt: the byte offset of one
    /// character drawn underlined (TTextSettings::UnderlineAt), -1 for none.
    void DrawText(const std::string& text, const TRectF& r, const TFont& font, TAlphaColor color,
                  TTextAlign horz = TTextAlign::Leading, TTextAlign vert = TTextAlign::Center, bool wordWrap = false,
                  int underlineAt = -1, TTextTrimming trimming = TTextTrimming::None);
    /// The size of text on one line in that font, in logical pixels.
    TPointF MeasureText(const std::string& text, const TFont& font);
    /// The same with no window or canvas at hand (layout decisions).
    static TPointF MeasureTextAlone(const std::string& text, const TFont& font);

    /// Paints a colour over everything inside the current clip, replacing
    /// what was there (window backgrounds, which may be translucent).
    void FillClip(TAlphaColor color);

private:
    /// Null only for a canvas that measures and never draws a control, so
    /// that paint needs nothing of the themes above it.
    TCanvas(cairo_t* cr, const TTheme* theme, int64_t nowMicros);

    TCairoContext fCr;
    double fBaseMatrix[6]{};  // the transform the canvas began with (xx, yx, xy, yy, x0, y0)
    const TTheme* fTheme;
    int64_t fNow;
    float fShapeOpacity = 1;
};

}  // namespace vostrel
