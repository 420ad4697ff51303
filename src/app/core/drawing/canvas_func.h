#pragma once
// A dimension line for the pictures of the windows: two extension lines, the dimension line between them with a
// slanted tick at each end, and its label. Pixel positions are worked out in floating point and cut toward zero.
#include <string>

#include "platform/canvas.h"

namespace dorvant {

// The dimension between P1 = (x1, y1) and P2 = (x2, y2). A horizontal dimension (vertical false) measures along
// x and stands (20 * level + offset) * direction pixels from the points in y; a vertical one measures along y and
// stands (20 * level + offset + 5) * direction pixels from them in x. The dimension line lies 4 pixels short of
// the extension lines' far ends; the label (UTF-8; its length counts characters) is written beside its middle,
// moved by the label shifts. Lines with the current pen, the label with the current font and brush.
void DrawDimensionLine(TCanvas& canvas, int x1, int y1, int x2, int y2, bool vertical, int direction,
                       const std::string& label, int offset, int level, int label_shift_x, int label_shift_y);

// The number of characters of a UTF-8 text (continuation bytes not counted).
int Utf8Length(const std::string& text);

}  // namespace dorvant
