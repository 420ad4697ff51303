#pragma once
// A drawing surface in integer pixels, x to the right and y down. It keeps the current pen, brush and font; the
// drawing operations use them. The windows draw through a painter; tests record the calls.
#include <cstdint>
#include <string>
#include <vector>

namespace dorvant {

// Colours as 0x00BBGGRR: 0 black, 0xFFFFFF white, 0xA4A0A0 medium grey.
using TColor = std::uint32_t;

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;   // excluded
    int bottom = 0;  // excluded
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const TRect&) const = default;
};

enum class BrushStyle { solid, clear };

struct TFontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TFontStyle&) const = default;
};

// The current drawing state.
struct TCanvasState {
    TColor pen_color = 0;
    int pen_width = 1;
    TColor brush_color = 0xFFFFFF;
    BrushStyle brush_style = BrushStyle::solid;
    TFontStyle font_style;
    int font_height = 13;       // pixels
    int font_orientation = 0;   // tenths of a degree, counter-clockwise; 900 reads upwards
    bool operator==(const TCanvasState&) const = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TColor PenColor() const { return state_.pen_color; }
    void SetPenColor(TColor color) { state_.pen_color = color; }
    int PenWidth() const { return state_.pen_width; }
    void SetPenWidth(int width) { state_.pen_width = width; }
    TColor BrushColor() const { return state_.brush_color; }
    void SetBrushColor(TColor color) { state_.brush_color = color; }
    BrushStyle GetBrushStyle() const { return state_.brush_style; }
    void SetBrushStyle(BrushStyle style) { state_.brush_style = style; }
    TFontStyle FontStyle() const { return state_.font_style; }
    void SetFontStyle(TFontStyle style) { state_.font_style = style; }
    int FontHeight() const { return state_.font_height; }
    void SetFontHeight(int height) { state_.font_height = height; }
    int FontOrientation() const { return state_.font_orientation; }
    void SetFontOrientation(int tenths_of_degree) { state_.font_orientation = tenths_of_degree; }
    const TCanvasState& State() const { return state_; }

    // Outlined with the pen and filled with the brush; the right and bottom edges are excluded.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush, no outline.
    virtual void FillRect(const TRect& rect) = 0;
    // Inscribed in the box from (x1, y1) to (x2, y2), outlined and filled.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Closed, outlined with the pen and filled with the brush.
    virtual void Polygon(const std::vector<TPoint>& points) = 0;
    // Open line through the points, with the pen.
    virtual void Polyline(const std::vector<TPoint>& points) = 0;
    // The text's top-left corner at (x, y) (before turning by the font orientation); the background is the brush
    // unless the brush style is clear.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int TextHeight(const std::string& text) const = 0;
    // The area that may be drawn on: the whole picture.
    virtual TRect ClipRect() const = 0;

private:
    TCanvasState state_;
};

}  // namespace dorvant
