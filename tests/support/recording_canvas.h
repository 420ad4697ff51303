/*
 * Records each drawing call instead of painting it. Every primitive becomes a Call holding its
 * kind, points, text and the canvas state at that moment, kept in call order. The clip rectangle
 * covers the whole size given, from (0, 0).
 */
#pragma once
// A canvas for tests: records every drawing call with the pen, brush and font it was made with. Text is measured
// as 7 pixels per character and 13 pixels high.
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace dorvant {

class TRecordingCanvas final : public TCanvas {
public:
    enum class Op { rectangle, fill_rect, ellipse, polygon, polyline, text_out };
    struct Call {
        Op op;
        std::vector<TPoint> points;  // rectangle, fill_rect, ellipse: the two corners; text_out: the corner
        std::string text;
        TCanvasState state;
    };

    explicit TRecordingCanvas(int width, int height) : clip_{0, 0, width, height} {}

    void Rectangle(int x1, int y1, int x2, int y2) override { Record(Op::rectangle, {{x1, y1}, {x2, y2}}); }
    void FillRect(const TRect& r) override { Record(Op::fill_rect, {{r.left, r.top}, {r.right, r.bottom}}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Record(Op::ellipse, {{x1, y1}, {x2, y2}}); }
    void Polygon(const std::vector<TPoint>& points) override { Record(Op::polygon, points); }
    void Polyline(const std::vector<TPoint>& points) override { Record(Op::polyline, points); }
    void TextOut(int x, int y, const std::string& text) override { Record(Op::text_out, {{x, y}}, text); }
    int TextWidth(const std::string& text) const override { return 7 * CharacterCount(text); }
    int TextHeight(const std::string&) const override { return 13; }
    TRect ClipRect() const override { return clip_; }

    const std::vector<Call>& Calls() const { return calls_; }
    // Returns copies of the calls of one kind, in the order they were recorded.
    std::vector<Call> CallsOf(Op op) const
    {
        std::vector<Call> found;
        for (const auto& call : calls_) {
            if (call.op == op) {
                found.push_back(call);
            }
        }
        return found;
    }

private:
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one per
    // character: "Св" is 4 bytes but 2 characters, so it measures 14 px.
    static int CharacterCount(const std::string& utf8)
    {
        int count = 0;
        for (const char c : utf8) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++count;
            }
        }
        return count;
    }
    void Record(Op op, std::vector<TPoint> points, std::string text = {})
    {
        // The state is stored by value with each call, so later changes of pen, brush or font
        // leave earlier records as they were.
        calls_.push_back(Call{op, std::move(points), std::move(text), State()});
    }

    TRect clip_;
    std::vector<Call> calls_;
};

}  // namespace dorvant
