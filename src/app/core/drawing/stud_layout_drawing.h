#pragma once
// The stud dialog's picture of the stud rows: the numbers of rows in the end thirds and in the middle third, a
// schematic with two rows in each third drawn as circles inside an outline, and a chain of dimensions with the
// span, the end distances, the pitches and their counts.
#include <string>

#include "platform/canvas.h"

namespace dorvant {

// The picture of a span with the row spacings s_e (end thirds) and s_m (middle third), all mm, and n_e and n_m
// studs per row, on the whole canvas. The rows are those of TStudLayout with 50 mm from each support to the
// outermost row. A layout without rows (a span of 150 mm or less, a spacing not above 0), one the library
// refuses (too many rows), a studs-per-row count outside 1..100 or a schematic that cannot be scaled leaves the
// picture white. Numbers in the general number text with the program's decimal separator.
void DrawStudLayout(TCanvas& canvas, double span, double s_e, double s_m, int n_e, int n_m);

// A dimension from P1 to P2 drawn `offset` pixels below the points (below) or above them: extension lines
// reaching 15 pixels past it, a 45-degree stroke through each end, the text centred above it.
void DrawArrowDimensionLine(TCanvas& canvas, int offset, TPoint P1, TPoint P2, const std::string& text, bool below);

}  // namespace dorvant
