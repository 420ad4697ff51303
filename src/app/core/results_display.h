#pragma once
// What the main window shows of one calculation: the captions of its three geometry grids and of its results grid,
// the rows of the results grid that head a group of checks, and the texts that the results of a code put into the
// grids and the two self-weight fields. The window copies the tables into its grids as they are.
#include <optional>
#include <string>
#include <vector>

#include "app/core/calculation.h"
#include "platform/text_table.h"

namespace dorvant {

// Two columns each: column 0 the captions, row 0 the header ("Геометрические характеристики" / "Значения"), the
// value cells empty. 7, 7 and 5 rows.
TTextTable CompositeGeomGridCaptions();
TTextTable SteelGeomGridCaptions();
TTextTable ConcreteGeomGridCaptions();
// The results grid of each code with its captions and empty values: 18 rows under SP 266, 15 under SP 35.
TTextTable ResultsGridCaptionsSP266();
TTextTable ResultsGridCaptionsSP35();

// The heading rows of the results grid for a code (0 SP 266, 1 SP 35): 1, 4, 9, 12, 15 or 1, 4, 9, 12; none for
// any other value.
std::vector<int> ResultsHeadingRows(int code);

// The two self-weight fields: the steel beam's N/mm, which is kN/m, and the fresh slab's N/mm2 times 1000, which
// is kN/m2, each with 2 decimals and the decimal separator of the printed numbers.
struct TSelfWeightTexts {
    std::string SW_steel_beam;  // kN/m
    std::string SW_concrete;    // kN/m2
};
TSelfWeightTexts SelfWeightTexts(const TLoads& loads);

// The display of one code's results. The grids hold the captions and the values the results fill in.
struct TResultsDisplay {
    TSelfWeightTexts self_weights;
    TTextTable steel_grid;
    TTextTable concrete_grid;
    TTextTable composite_grid;
    TTextTable results_grid;
};

// Nothing for an empty pair (no calculation of the code has succeeded): there is nothing to show.
std::optional<TResultsDisplay> ResultsDisplay(const TResultsSP266& results);
std::optional<TResultsDisplay> ResultsDisplay(const TResultsSP35& results);

}  // namespace dorvant
