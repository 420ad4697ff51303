#pragma once
// What the steel-section dialog shows, apart from its widgets: the name of the chosen section for the main
// window's panel, the texts of the rolled profile's grid and the picture of the welded section.
#include <array>
#include <string>

#include "foundations/standart_profil.h"
#include "model/cntrls_state.h"
#include "platform/canvas.h"

namespace dorvant {

// The captions of the rolled profile's grid, rows 0..6 (the c of cм2 and cм4 is Latin).
inline constexpr std::array<const char*, 7> kRolledGeometryCaptions = {
    "h (мм)", "bf (мм)", "tw (мм)", "tf (мм)", "A (cм2)", "Ixx (cм4)", "ix (мм)"};

// The values beside the captions: height, flange width, web and flange thickness in the general number text; area
// (cm2) and moment of inertia (cm4) with no decimals; radius of gyration i_x (mm) with one.
std::array<std::string, 7> RolledGeometryTexts(const TParamSect& ps);

// The series and the list position that the dialog shows for a record: a series outside 0..5 or a position outside
// its series (only a record made by hand can hold one) is taken as the first.
int ShownProfileSeries(const TSteelSectionCntrlsState& record);
int ShownProfileIndex(const TSteelSectionCntrlsState& record);

// The stored section by name: a welded one (page 1) as "Св. " + the wider flange + "x" + the total height, in whole
// millimetres (the x is Latin); otherwise the rolled profile's name from the catalogue.
std::string SteelSectionName(const TSteelSectionCntrlsState& record);

// The welded section in the canvas's whole clip rectangle (mm, lower flange, upper flange, web). Plates that make no
// section (not a positive finite size) leave the white picture with its black frame.
void DrawWeldedSectionPicture(TCanvas& canvas, double b_f1, double t_f1, double b_f2, double t_f2, double h_w,
                              double t_w);

}  // namespace dorvant
