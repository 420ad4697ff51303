#include "app/core/calculation.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/word_report.h"
#include "model/model_fields.h"
#include "model/model_file.h"
#include "platform/calculation_errors.h"
#include "platform/program_path.h"
#include "platform/text_table.h"
#include "support/calculation_error_text.h"
#include "support/recording_document_opener.h"
#include "support/recording_message_service.h"
#include "support/recording_report.h"
#include "support/scratch_folder.h"
#include "support/word_package.h"

// The whole calculation as the Calculate and report commands run it: a model file is read, both checkers of a code
// run on it, the results grid and the report are filled from the two results, and a real report document is
// written from the shipped template. The expected texts are worked by hand from the section values (composite
// section, steel profile) with the formulas of the loads, the internal forces, the checks and the studs; the
// arithmetic is in the comments. Moments print in kN*m, forces in kN.

namespace dorvant {
namespace {

using ::testing::IsEmpty;

TModelRecords ReadDataFile(const char* name)
{
    return ReadModelFile(std::filesystem::path(DORVANT_TEST_DATA_DIR) / name);
}

// sp266_three_props_decking.zlvQ: the default beam cast on three props, the slab on Н75-750-0.8 decking
// (ribs across the beam, wider flanges down, 95 mm above the ribs), studs SDx22x125 with two studs in a rib
// in the end thirds.
TModelRecords ThreePropsOnDecking()
{
    TModelRecords r;
    r.main.number_propping_supports = 3;
    r.main.slab_type = 1;
    r.studs.stud_index = 56;  // SDx22x125
    r.studs.edge_more_than_one_per_rib = true;
    return r;
}

// sp35_welded_end_beam.zlvQ, saved under SP 35: an end beam of 15 m on one prop with a 1 200 mm slab overhang and
// 3 000 mm to the next beam, a welded section with the larger flange below (upper 300 x 16, lower 400 x 25, web
// 800 x 10), a flat B20 slab of 160 mm on a 20 mm gap with bars of 12 mm at 200 mm and covers of 30 mm, heavier
// stage-2 loads, sections at most 250 mm apart, one SDx19x100 per row at 150 / 300 mm.
TModelRecords WeldedEndBeam()
{
    TModelRecords r;
    r.main = {.span = 15000,
              .trib_width_left = 1200,
              .trib_width_right = 3000,
              .end_beam = true,
              .number_propping_supports = 1,
              .SW_add_concrete = 0.5,
              .dead_load_second_stage = 4.0,
              .live_load = 6.0,
              .code = 1,
              .max_elem_length = 250,
              .h_f_flat = 160,
              .h_n = 20};
    r.concrete.grade_index = 0;  // B20
    r.steel_section = {.b_f2 = 300, .t_f2 = 16, .b_f1 = 400, .t_f1 = 25, .h_w = 800, .t_w = 10, .page = 1};
    r.rebar = {.diameter = 12, .spacing = 200, .a_u = 30, .a_l = 30};
    r.studs = {.stud_index = 42,  // SDx19x100
               .edge_studs_dist = 150,
               .edge_studs_per_row_index = 0,
               .middle_studs_dist = 300,
               .middle_studs_per_row_index = 0};
    return r;
}

// What switching the default model to SP 35 does to the records: the code, the flat slab and the first concrete
// class of the SP 35 list, B20.
TModelRecords SwitchedToSP35(TModelRecords r)
{
    r.main.code = 1;
    r.main.slab_type = 0;
    r.concrete.grade_index = 0;
    return r;
}

// Column 1 of the code's results grid after the results filled it; the captions and heading rows are the window's.
template <class Results>
std::vector<std::string> ResultsColumn(const Results& results, std::size_t rows)
{
    TTextTable grid(2, rows);
    results.FillResultsGrid(grid);
    std::vector<std::string> column;
    for (std::size_t row = 0; row < rows; ++row) {
        column.push_back(grid.Cell(1, row));
    }
    return column;
}

// The placeholders of a template that ships beside the program.
std::vector<std::string> TemplatePlaceholders(const std::string& template_name)
{
    return Placeholders(MainText(ProgramPath().parent_path() / template_name));
}

using TGridRows = std::vector<std::pair<std::string, std::size_t>>;  // placeholder, row of the results grid

struct TCodeReport {
    std::size_t grid_rows;
    const char* template_name;
    // The report prints the governing sections and stud row of the results grid.
    TGridRows same_as_grid;
};

// The erection and bending checks take the same rows under both codes; shear and studs follow.
TCodeReport CodeReport(std::size_t grid_rows, const char* template_name, const TGridRows& shear_and_studs)
{
    TGridRows rows = {{"%x_M_I%", 2}, {"%i_section_ratio%", 3}, {"%x_M%", 5},
                      {"%uf_ratio%", 6}, {"%lf_ratio%", 7}, {"%conc_ratio%", 8}};
    rows.insert(rows.end(), shear_and_studs.begin(), shear_and_studs.end());
    return {grid_rows, template_name, rows};
}

TCodeReport ReportSP266()
{
    return CodeReport(18, "ReportDorvantSP266.dotx",
                      {{"%x_rigid_plastic%", 10}, {"%rigid_plastic_ratio%", 11}, {"%x_Q%", 13}, {"%ratio_shear%", 14},
                       {"%coord_sr%", 16}, {"%st_rat%", 17}});
}

TCodeReport ReportSP35()
{
    return CodeReport(15, "ReportDorvantSP35.dotx",
                      {{"%x_Q%", 10}, {"%ratio_shear%", 11}, {"%coord_sr%", 13}, {"%st_rat%", 14}});
}

struct TChainCase {
    const char* model_file;
    TModelRecords records;  // what the file holds
    std::vector<std::string> grid;  // column 1 of the results grid
    std::map<std::string, std::string> report;  // key placeholders, besides those that repeat the grid
};

// The results grid, the report in the report command's order (section results, then studs) with every
// placeholder of the code's template and no other, and the real document made from the shipped template.
template <class Results>
void CheckResults(const Results& results, const TChainCase& c, const TCodeReport& code)
{
    const std::vector<std::string> grid = ResultsColumn(results, code.grid_rows);
    EXPECT_EQ(grid, c.grid);

    TRecordingReport report;
    results.FillReport(report);
    const std::vector<std::string> placeholders = TemplatePlaceholders(code.template_name);
    ASSERT_GT(placeholders.size(), 100u);
    std::vector<std::string> unfilled;
    for (const std::string& placeholder : placeholders) {
        if (!report.Has(placeholder)) {
            unfilled.push_back(placeholder);
        }
    }
    EXPECT_THAT(unfilled, IsEmpty());
    std::vector<std::string> unknown;
    for (const auto& [placeholder, value] : report.Values()) {
        if (std::find(placeholders.begin(), placeholders.end(), placeholder) == placeholders.end()) {
            unknown.push_back(placeholder);
        }
    }
    EXPECT_THAT(unknown, IsEmpty());
    for (const auto& [placeholder, row] : code.same_as_grid) {
        EXPECT_EQ(report.Value(placeholder), grid[row]) << placeholder;
    }
    for (const auto& [placeholder, value] : c.report) {
        EXPECT_EQ(report.Value(placeholder), value) << placeholder;
    }

    TScratchFolder scratch;
    TRecordingMessageService messages;
    TRecordingDocumentOpener opener;
    const std::unique_ptr<TWordReport> document = TWordReport::Create(code.template_name, messages);
    ASSERT_NE(document, nullptr);
    results.FillReport(*document);
    const std::optional<std::filesystem::path> file = document->WriteAndOpen(scratch.Path(), opener);
    ASSERT_TRUE(file.has_value());
    const std::string text = MainText(*file);
    EXPECT_THAT(Placeholders(text), IsEmpty());
    EXPECT_NE(text.find(report.Value("%M_total%")), std::string::npos);
    EXPECT_TRUE(messages.Messages().empty());
}

// Reads each case's model file, checks that it holds the case's records, and runs the whole chain on them.
template <class Calculate>
void RunChain(std::span<const TChainCase> cases, Calculate calculate, const TCodeReport& code)
{
    for (const TChainCase& c : cases) {
        SCOPED_TRACE(c.model_file);
        const TModelRecords records = ReadDataFile(c.model_file);
        EXPECT_EQ(records, c.records);
        CheckResults(calculate(records), c, code);
    }
}

TEST(Calculation, WholeChainBySP266)
{
    const TChainCase cases[] = {
        // Default beam, rolled 70Б2 (A = 18 364 mm2, W = 4 186 628 mm3, A_w = 8 250 mm2, A_f = 4 810 mm2), С390Б
        // with R_y = 390 / 1.025 = 380.488 MPa, B25 with R_b = 18.5 / 1.3 = 14.231 MPa, L = 17 885 mm, B = 5 100 mm.
        // Loads, N/mm: steel 18 364e-9 * 7 850 * 9.81 = 1.4142; concrete 2 500e-9 * 9.81 * 90 = 2.2073e-3 N/mm2;
        // q1p = 1.05 * 1.4142 + 5 100 * 1.2 * 2.2073e-3 = 14.9933; q1 = q1p + 5 100 * 1.3 * 0.0005 = 18.3083;
        // q2 = 5 100 * (1.2 * 0.002 + 1.3 * 0.004) = 38.76.
        // Mid-span x = 8 942.5 (printed 8943): M_1a = q1 L^2 / 8 = 732.04e6; M_total = (q1p + q2) L^2 / 8 = 2 149.28e6;
        // M_2d = 1 549.79e6 N*mm. Erection: 732.04e6 / (380.488 * 4 186 628) = 0.4595.
        // Long-term composite section: alpha_b = 22.66, alpha_r = 0.98095, W_b = I_red / z_b,com = 2.96756e9 / 186.723
        // = 15.8929e6 mm3, z = 393.5 mm. sigma_b = 1 549.79e6 / (22.66 * 15.8929e6) = 4.303 MPa, sigma_r = 1 549.79e6
        // / (0.98095 * 15.8929e6) = 99.41 MPa, both below their strengths: case 0 with N0 = 402 412.5 * 4.303 +
        // 2 528.43 * 99.41 = 1 983 082 N; m = 1 + 402 412.5 (14.231 - 4.303) / (380.488 * 4 810) > 1.2, so 1.2.
        // (M_total - z N0) / W = (2 149.28e6 - 780.34e6) / 4 186 628 = 326.98 MPa, N0 / A = 107.99 MPa:
        // upper flange (326.98 - 107.99) / (1.2 * 380.488) = 0.4796; lower flange (326.98 + 107.99) / 380.488 = 1.1432.
        // Rigid-plastic: 2 149.28e6 / M_pl 2 624.35e6 = 0.8190. Shear at x = 0: (q1p + q2) L / 2 = 480 689 N over
        // 380.488 * 0.58 * 8 250 = 1 820 635 N: 0.2640.
        // Studs: P_Rd = 47 239.9 N (h/d = 3.41: Y = 0.24 * 75 = 18, 22 * 1.8 / 10 * sqrt(142.31) * 1000).
        // Rows: T = L/3, 30 rows of 198.72 mm in an end third, row 5 at x = 993.61 carries [894.25, 1 092.97].
        // Shear flow from the short-term section (alpha_b = 6.8667, W_b = 40.5967e6): a = 0.36 (4 471.25 + 787) =
        // 1 892.97 mm, M(a) = q2 a (L - a) / 2 = 586.69e6, slab force N(a) = 402 412.5 * 586.69e6 / (6.8667 *
        // 40.5967e6) + 2 528.43 * 586.69e6 / (0.98095 * 40.5967e6) = 884 187 N, q1 = 1.15 * 884 187 / a = 537.134 N/mm
        // at a/2; q2 = 205.893 N/mm at a + s/2 = 5 417.74.
        // S = sum of the flow at the 199 midpoints 894.75 .. 1 092.75: 52 on the rising piece (0.567505 x, sum
        // 27 157) and 147 on the falling one (537.134 - 0.0740825 (x - 946.485), mean x 1 019.75: 78 161),
        // 105 318 N; ratio = 105 318 / (47 239.9 * 2) = 1.1147, the largest of the 85 rows.
        {"default.zlvQ",
         TModelRecords(),
         {"", "", "8943", "0.46", "", "8943", "0.48", "1.14", "0.00", "", "8943", "0.82", "", "0", "0.26", "", "994",
          "1.11"},
         {{"%steel_beam%", "1.41"},
          {"%SW_concrete%", "2.21"},
          {"%effect_width%", "447.13"},  // L / 4 = 4 471.25 mm in cm
          {"%area_com_bm%", "387.00"},   // A_red = 38 700 mm2 in cm2
          {"%temp_supp%", "0"},
          {"%M_1a%", "732.04"},
          {"%M_2c%", "0.00"},
          {"%M_total%", "2149.28"},
          {"%sigma_b%", "4.30"},
          {"%sigma_s%", "99.41"},
          {"%stud_name%", "SDx22x75"},
          {"%st_num%", "2"},
          {"%P_Rd%", "47.24"},
          {"%k%", "1.00"},
          {"%S_Ed_r%", "105.32"}}},
        // Three props at l = L/4 = 4 471.25, the slab 95 mm above 75 mm ribs. Loads: sheets 11.2 * 9.81e-6 = 1.0987e-4
        // N/mm2, concrete (95 + 45.9) * 2 500e-9 * 9.81 = 3.4556e-3 N/mm2, decking factor 1.25 on stage-1 area loads:
        // q1p = 1.4849 + 1.05 * 1.25 * 1.0987e-4 * 5 100 + 5 100 * 1.25 * 1.2 * 3.4556e-3 = 1.4849 + 0.7355 + 26.4351
        // = 28.6555; q1 = q1p + 5 100 * 1.25 * 1.3 * 0.0005 = 32.7992. Prop reactions under q1p: 1.143, 0.929, 1.143
        // times q1p l = 146 448, 119 029, 146 448 N.
        // Erection over the first prop: M_1a = (0.393 - 0.5) q1 l^2 = -70.16e6, ratio -0.0440 (printed as magnitude).
        // Bending governs at x = 2l + l/10 = 9 389.63: M_1b = -16.90e6, M_2c = sum R_i (x (L - a_i) / L - (x - a_i)+)
        // = 1 160.40e6, M_2d = q2 x (L - x) / 2 = 1 545.91e6, M_total = 2 689.41e6. Long-term section on decking:
        // W_b = 3.66467e9 / 217.942 = 16.8148e6 mm3, z = 75 + 47.5 + 348.5 = 471 mm; sigma_b = 2 706.31e6 / (22.66 *
        // 16.8148e6) = 7.103, sigma_r = 164.07; N0 = 424 768.75 * 7.103 + 2 528.43 * 164.07 = 3 431 865 N;
        // lower flange ((2 689.41e6 - 471 * 3 431 865) / 4 186 628 + 3 431 865 / 18 364) / 380.488 = 1.1648,
        // upper flange (256.28 - 186.88) / (1.2 * 380.488) = 0.1520.
        // Rigid-plastic at mid-span: M_total = 2 696.12e6 over M_pl = 3 108.61e6: 0.8673. Shear at x = 0:
        // 50 353 + 205 962 + 346 611 = 602 927 N over 1 820 635 N: 0.3312.
        // Studs: SDx22x125, h/d = 5.68: Y = d, P_Rd = 22 * 2.2 / 10 * sqrt(142.31) * 1000 = 57 737.7 N. Ribs across,
        // b0 = (137.5 + 92) / 2 = 114.75, h_sc = 125: k = 0.7 * 114.75 * 50 / (75^2 * sqrt(2)) = 0.5049 in the end
        // thirds. Flow: a = 0.36 (4 471.25 + 867) = 1 921.77, q1 = 852.610, q2 = 357.884; row 5 (x = 993.61, the
        // same stretch as the default beam) S = 166 730 N; ratio = 166 730 / (57 737.7 * 0.5049 * 2) = 2.860.
        {"sp266_three_props_decking.zlvQ",
         ThreePropsOnDecking(),
         {"", "", "4471", "0.04", "", "9390", "0.15", "1.16", "0.00", "", "8943", "0.87", "", "0", "0.33", "", "994",
          "2.86"},
         {{"%slab_type%", "Н75-750-0.8"},
          {"%h_n%", "75"},
          {"%temp_supp%", "3"},
          {"%SW_sheets%", "0.11"},
          {"%SW_concrete%", "3.46"},
          {"%sheeting_continuity_coeff%", "1.25"},
          {"%M_1a%", "-19.34"},
          {"%M_1b%", "-16.90"},
          {"%M_2c%", "1160.40"},
          {"%M_2d%", "1545.91"},
          {"%M_total%", "2689.41"},
          {"%sigma_b%", "7.10"},
          {"%sigma_s%", "164.07"},
          {"%stud_name%", "SDx22x125"},
          {"%is_not_one_stud_corr_e%", "Да"},
          {"%is_not_one_stud_corr_m%", "Нет"},
          {"%P_Rd%", "57.74"},
          {"%k%", "0.50"},
          {"%S_Ed_r%", "166.73"}}},
    };
    RunChain(cases, [](const TModelRecords& r) { return CalculateSP266(r); }, ReportSP266());
}

TEST(Calculation, WholeChainBySP35)
{
    const TChainCase cases[] = {
        // The default model switched to SP 35 (B20: E_b = 27 000, R_b = 10.5 MPa, c_n = 115e-6). Loads and forces
        // as under SP 266; the flat-slab condition holds: 27 000 * 2.71628e8 = 7.33e12 <= 0.2 * 206 000 * 1.45904e9.
        // Sections: type 0 alpha_b = 7.6296, W_b = 37.0331e6 mm3; type 1 A_red = 47 313.2, I_red = 3.21901e9,
        // z_b,com = 152.732; steel and bars A_stb = 20 941.5, z_st,stb = 48.433.
        // Shrinkage: e = 240.768 - 48.433 = 192.335, K = 20 941.5 / 47 313.2 - 20 941.5 * 192.335 * 152.732 /
        // 3.21901e9 = 0.25151; sigma_b,shr = 0.25151 * 0.5 * 27 000 * 2e-4 = 0.679, sigma_r,shr = 210 000 * 2e-4 *
        // (1 - 0.25151) = 31.437. No creep at mid-span: M_p = q2p L^2 / 8 = 489.41e6, 489.41e6 / (37.0331e6 * 7.6296)
        // = 1.732 <= 0.2 * 10.5.
        // sigma_b = 1 549.79e6 / (7.6296 * 37.0331e6) - 0.679 = 5.485 - 0.679 = 4.806; sigma_r = 42.661 + 31.437 =
        // 74.098; N0 = 402 412.5 * 4.806 + 2 528.43 * 74.098 = 2 121 325 N; N0 / R = N0 / (18 364 * 380.488) = 0.3036.
        // eta (equal flanges, row 1): 3.2 + 0.18 * 0.0036 / 0.05 = 3.2130; omega at (4 810 / 8 250, 13 060 / 18 364)
        // = (0.58303, 0.71117): rows 0.5 and 0.6 give 1.10097 and 1.07018, so 1.07541; omega_3 = 1 + 3.2130 * 0.07541
        // = 1.2423; m = 1.2, omega_4 = 1.2423 / 1.2 = 1.0352.
        // Lower flange ((2 149.28e6 - 393.5 * 2 121 325) / (4 186 628 * 1.2423) + 2 121 325 / 18 364) / 380.488
        // = (252.76 + 115.52) / 380.488 = 0.9679; upper flange ((1 314.54e6) / (4 186 628 * 1.0352) - 115.52) /
        // (1.2 * 380.488) = 0.4113.
        // Studs: P_Rd = 22 * 1.8 / 10 * sqrt(105) * 1000 = 40 577.9 N; flow from the type-0 section, q1 = 532.420,
        // q2 = 204.086; row 5 S = 104 393 N, ratio 104 393 / (40 577.9 * 2) = 1.2863.
        {"default.zlvQ",
         TModelRecords(),
         {"", "", "8943", "0.46", "", "8943", "0.41", "0.97", "0.00", "", "0", "0.26", "", "994", "1.29"},
         {{"%conc_grade%", "B20"},
          {"%A_stb%", "736.85"},  // type-0 A_red = 73 684.9 mm2 in cm2
          {"%M_total%", "2149.28"},
          {"%sigma_b_shr%", "0.68"},
          {"%sigma_r_shr%", "31.44"},
          {"%sigma_b_kr%", "0.00"},
          {"%sigma_r_kr%", "0.00"},
          {"%sigma_b%", "4.81"},
          {"%sigma_r%", "74.10"},
          {"%omega%", "1.08"},
          {"%eta_uf%", "Не применяется"},
          {"%eta_lf%", "3.21"},
          {"%omega_3_uf%", "Не применяется"},
          {"%omega_3_lf%", "1.24"},
          {"%omega_4%", "1.04"},
          {"%P_Rd%", "40.58"},
          {"%S_Ed_r%", "104.39"}}},
        // Welded end beam. Section: A = 22 800, centroid 329.97 above the bottom, I = 2.72200e9, W_up = 5 326 527,
        // W_low = 8 249 129 mm3; С390Б (thickest plate 25 mm). b_eff: overhang 1 200 (L >= 12 * 1 200) and 3 000 / 2 =
        // 1 500 on the right, 2 * 1 200 = 2 400 mm. Load width 1 200 + 1 500 = 2 700 mm: q1p = 1.05 * 1.75579 +
        // 2 700 * (1.2 * 3.924e-3 + 1.1 * 5e-4) = 16.0423, q1 = 17.7973, q2 = 2 700 * (1.2 * 0.004 + 1.3 * 0.006)
        // = 34.02, q2p = 12.96 N/mm. One prop at 7 500 carries 1.25 * q1p * 7 500 = 150 397 N.
        // Erection governs over the prop: M_1a = (0.375 - 0.5) q1 7 500^2 = -125.14e6 over 380.488 * 5 326 527:
        // -0.0617.
        // Bending governs at x = 7 265.63 (the node before the prop): M_1b = -95.61e6, M_2c = 150 397 * 7 265.63 / 2
        // = 546.36e6, M_2d = 955.88e6, M_total = 1 406.63e6.
        // Sections (B20): type 0 alpha_b = 7.6296, W_b = 8.79154e9 / 183.556 = 47.8956e6; type 1 A_red = 50 732.1,
        // I_red = 7.46939e9, z_b,com = 274.607, z_st,com = 336.419; A_stb = 25 567.0, z_st,stb = 66.129; type 2
        // E_eff = 4 904.8, alpha_b = 42.0, W_b = 14.1250e6.
        // Shrinkage: K = 25 567.0 / 50 732.1 - 25 567.0 * 270.290 * 274.607 / 7.46939e9 = 0.24990: sigma_b,shr = 0.675,
        // sigma_r,shr = 31.504. Creep: M_p = M_2c + q2p x (L - x) / 2 = 546.36e6 + 364.14e6 = 910.51e6, s_p = 910.51e6
        // / (47.8956e6 * 7.6296) = 2.492 > 2.1: sigma_b,kr = 2.492 - 910.51e6 / (14.1250e6 * 42.0) = 0.957,
        // sigma_r,kr = 910.51e6 / 0.98095 * (1 / 14.1250e6 - 1 / 47.8956e6) = 46.33.
        // sigma_b = 1 502.24e6 / (7.6296 * 47.8956e6) - 0.957 - 0.675 = 2.479; sigma_r = 31.974 + 46.33 + 31.504 =
        // 109.81; N0 = 384 000 * 2.479 + 2 714.34 * 109.81 = 1 250 141 N, N0 / R = N0 / (22 800 * 380.488) = 0.14411.
        // Larger lower flange: the eta table of kind 0 at rho_f = 4 800 / 10 000 = 0.48: row 0.4 gives 0.80 - 0.13 *
        // 0.8821 = 0.6853, row 0.6 gives 0.64 - 0.24 * 0.8821 = 0.4283, so eta = 0.5825. omega at (0.6, 0.5614) =
        // 1.097 + 0.002 * 0.614 = 1.0982; omega_3 = 1 + 0.5825 * 0.0982 = 1.0572; omega_4 = 1.0572 / 1.2 = 0.8810.
        // Lower flange ((1 406.63e6 - 611.026 * 1 250 141) / (8 249 129 * 1.0572) + 1 250 141 / 22 800) / 380.488
        // = 0.3378; upper flange ((1 406.63e6 - 763.87e6) / (5 326 527 * 0.8810) - 54.83) / (1.2 * 380.488) = 0.1799.
        // Shear at x = 0: 45 119 + 150 397 / 2 + 34.02 * 7 500 = 375 468 N over 380.488 * 0.58 * 8 000: 0.2127.
        // Studs: SDx19x100, h/d = 5.26: P_Rd = 19 * 1.9 / 10 * sqrt(105) * 1000 = 36 991.5 N. T = 5 000: 34 rows of
        // 147.06 mm in an end third, 17 of 294.12 mm in the middle one, 86 rows. Flow: a = 0.36 (2 400 + 1 021) =
        // 1 231.56, q1 = 394.451 at 615.78, q2 = 201.571 at 4 365.78. Row 5 at x = 735.29 carries [661.76, 808.82]:
        // 147 midpoints on the falling piece, mean x 735.26: S = 147 * (394.451 - 0.0514347 * 119.48) = 57 081 N,
        // ratio 57 081 / 36 991.5 = 1.543.
        {"sp35_welded_end_beam.zlvQ",
         WeldedEndBeam(),
         {"", "", "7500", "0.06", "", "7266", "0.18", "0.34", "0.00", "", "0", "0.21", "", "735", "1.54"},
         {{"%name%", "Св. 841x400"},
          {"%end_beam%", "Да"},
          {"%effect_width%", "240.00"},
          {"%temp_supp%", "1"},
          {"%A_stb%", "758.97"},
          {"%M_1a%", "-106.07"},
          {"%M_2c%", "546.36"},
          {"%M_total%", "1406.63"},
          {"%sigma_b_shr%", "0.67"},
          {"%sigma_r_shr%", "31.50"},
          {"%sigma_b_kr%", "0.96"},
          {"%sigma_r_kr%", "46.33"},
          {"%sigma_b%", "2.48"},
          {"%sigma_r%", "109.81"},
          {"%omega%", "1.10"},
          {"%eta_lf%", "0.58"},
          {"%omega_3_lf%", "1.06"},
          {"%omega_4%", "0.88"},
          {"%stud_name%", "SDx19x100"},
          {"%st_num%", "1"},
          {"%P_Rd%", "36.99"},
          {"%S_Ed_r%", "57.08"}}},
    };
    // A model saved under SP 266 is switched to SP 35 first, as the user does.
    RunChain(
        cases, [](const TModelRecords& r) { return CalculateSP35(r.main.code == 1 ? r : SwitchedToSP35(r)); },
        ReportSP35());
}

TEST(Calculation, EmptyResultsFillNothing)
{
    const TTextTable before(2, 18);
    TTextTable grid = before;
    TRecordingReport report;
    const TResultsSP266 sp266;
    const TResultsSP35 sp35;
    EXPECT_TRUE(sp266.IsEmpty());
    EXPECT_TRUE(sp35.IsEmpty());
    sp266.FillResultsGrid(grid);
    sp35.FillResultsGrid(grid);
    sp266.FillReport(report);
    sp35.FillReport(report);
    EXPECT_EQ(grid, before);
    EXPECT_TRUE(report.Values().empty());
}

// A calculation that stops, in the section check or only in the stud check after the section check went through,
// changes nothing in the holder of the code: its results stay those of the last calculation that ended.
TEST(Calculation, StoppedCalculationLeavesTheHeldResults)
{
    TModelRecords thick_plate;  // С345Б covers plates up to 60 mm only
    thick_plate.steel.grade_index = 2;
    thick_plate.steel_section.page = 1;
    thick_plate.steel_section.t_f1 = 70;
    TModelRecords stud_as_high_as_ribs = ThreePropsOnDecking();
    stud_as_high_as_ribs.studs.stud_index = 54;  // SDx22x75 on 75 mm ribs
    const std::string thick_plate_message = "Для заданной толщины стали свойства в стандарте не определены!";
    const std::string stud_message = "При равенстве высоты упора и настила, коэффициент k ф.(9.7а) или ф.(9.7б) "
                                     "равен нулю.\t\t\t Расчёт невозможен. Измените высоту упора и/или настила.";

    TResultsSP266 holder = CalculateSP266(TModelRecords());
    const std::vector<std::string> shown = ResultsColumn(holder, 18);
    EXPECT_EQ(CalculationErrorText([&] { holder = CalculateSP266(thick_plate); }), thick_plate_message);
    EXPECT_EQ(CalculationErrorText([&] { holder = CalculateSP266(stud_as_high_as_ribs); }), stud_message);
    EXPECT_EQ(ResultsColumn(holder, 18), shown);

    TResultsSP35 holder_sp35 = CalculateSP35(SwitchedToSP35(TModelRecords()));
    const std::vector<std::string> shown_sp35 = ResultsColumn(holder_sp35, 15);
    EXPECT_EQ(CalculationErrorText([&] { holder_sp35 = CalculateSP35(SwitchedToSP35(thick_plate)); }),
              thick_plate_message);
    // A slab of 400 mm is too stiff for the flat-slab method: 27 000 * 4 471.25 * 400^3 / 12 = 6.44e14 N*mm2 against
    // 0.2 * 206 000 * 1.45904e9 = 6.01e13.
    TModelRecords thick_slab = SwitchedToSP35(TModelRecords());
    thick_slab.main.h_f_flat = 400;
    EXPECT_THROW(holder_sp35 = CalculateSP35(thick_slab), FlatSlabConditionFailed);
    EXPECT_EQ(ResultsColumn(holder_sp35, 15), shown_sp35);
}


// Records that no window or model file lets through reach the calculation only from another caller of the library
// or a hand-edited file: each is refused before anything is calculated, with the field named as its window captions
// it (a typed value outside its field's range) or by the record field (a record a model file refuses). Under both
// codes, except where a case says.
TEST(Calculation, RefusesRecordsOutsideTheirFieldsNamingTheField)
{
    const auto in_field = [](const std::string& caption) { return "в поле \"" + caption + "\""; };
    const std::string positive = "(+1e-6 : +1e16)";
    const std::string non_negative = "(0 : +1e16)";
    struct Case {
        const char* what;
        std::function<void(TModelRecords&)> change;
        std::vector<std::string> message;  // parts the message holds
        bool sp266 = true;
        bool sp35 = true;
    };
    const Case cases[] = {
        // Without the check: SP 266 row 8 "INF", and the infinite ratio governs bending (x 5465 -> 5962).
        {"ultimate strain 0 under a live load of 20 kPa",
         [](TModelRecords& r) {
             r.concrete.epsilon_b_lim = 0;
             r.main.live_load = 20;
         },
         {in_field("Предельная относительная деформация бетона εlim"), "(0)", positive}},
        // Without the check: the failing stud check shows 0.49 / 0.50, a pass.
        {"stud working-condition factor -1", [](TModelRecords& r) { r.studs.safety_factor = -1; },
         {in_field("Коэффициент условий работы"), "(-1)", positive}},
        // Without the checks: every ratio <= 1 where the beam fails.
        {"concrete density -2500 on three props",
         [](TModelRecords& r) {
             r.concrete.density = -2500;
             r.main.number_propping_supports = 3;
         },
         {in_field("Удельный вес бетонной смеси, кг/м3:"), "(-2500)", non_negative}},
        {"live load -1", [](TModelRecords& r) { r.main.live_load = -1; },
         {in_field("Временная  нагрузка, кН/м2"), "(-1)", non_negative}},
        // Without the check: grid cells of 303 digits.
        {"gamma_m 1e300", [](TModelRecords& r) { r.steel.gamma_m = 1e300; },
         {in_field("Коэффициент надежности по материалу γm"), "(1e+300)", positive}},
        {"span just above 1e16", [](TModelRecords& r) { r.main.span = 1.0000000000000002e16; },
         {in_field("Пролёт, мм"), positive}},
        {"overhang of an end beam 0",
         [](TModelRecords& r) {
             r.main.end_beam = true;
             r.main.trib_width_left = 0;
         },
         {in_field("Свес плиты, мм:")}},
        {"distance to the left beam 0", [](TModelRecords& r) { r.main.trib_width_left = 0; },
         {in_field("Расстояние до балки слева, мм")}},
        {"decking thickness -5 under a slab on decking",
         [](TModelRecords& r) {
             r.main.slab_type = 1;
             r.main.h_f = -5;
         },
         {in_field("Толщина плиты над настилом, мм:")}, true, false},
        {"lower flange width 0 of a welded section",
         [](TModelRecords& r) {
             r.steel_section.page = 1;
             r.steel_section.b_f1 = 0;
         },
         {in_field("Ширина нижней полки, мм: ")}},
        // Each of these divides the calculation: at 0 or 1e-300 the ratios came out with 300 digits or infinite.
        {"gamma_c 0", [](TModelRecords& r) { r.main.gamma_c = 0; }, {in_field("Композитная балка"), positive}},
        {"gamma_c 1e-310", [](TModelRecords& r) { r.main.gamma_c = 1e-310; },
         {in_field("Композитная балка"), positive}},
        {"gamma_bi 1e-300", [](TModelRecords& r) { r.main.gamma_bi = 1e-300; }, {in_field("Бетон"), positive}},
        {"gamma_si 0", [](TModelRecords& r) { r.main.gamma_si = 0; }, {in_field("Арматура"), positive}},
        {"stud yield strength 1e-300", [](TModelRecords& r) { r.studs.yield_strength = 1e-300; },
         {in_field("Предел текучести, [МПа]"), positive}},
        {"section distance 0", [](TModelRecords& r) { r.main.max_elem_length = 0; },
         {in_field("Максимальное расстояние между расчётными сечениями:"), positive}},
        {"rebar spacing 0", [](TModelRecords& r) { r.rebar.spacing = 0; }, {in_field("Шаг арматуры, мм:")}},
        {"middle stud spacing 0", [](TModelRecords& r) { r.studs.middle_studs_dist = 0; },
         {in_field("Шаг упоров в средней трети, мм")}},
        // Without the check: signed overflow in "+ 1" (undefined behaviour).
        {"studs per row index INT_MAX", [](TModelRecords& r) { r.studs.edge_studs_per_row_index = INT_MAX; },
         {"edge_studs_per_row_index", "вне списка"}},
        // Without the checks: taken silently as 3 studs per row, as a welded section.
        {"studs per row index 2", [](TModelRecords& r) { r.studs.middle_studs_per_row_index = 2; },
         {"middle_studs_per_row_index", "вне списка"}},
        {"page -1", [](TModelRecords& r) { r.steel_section.page = -1; }, {"page", "вне списка"}},
        {"concrete grade 12", [](TModelRecords& r) { r.concrete.grade_index = 12; }, {"grade_index", "вне списка"}},
        {"span not a number", [](TModelRecords& r) { r.main.span = std::numeric_limits<double>::quiet_NaN(); },
         {"span", "не является конечным числом"}},
        {"slab on decking under SP 35", [](TModelRecords& r) { r.main.slab_type = 1; },
         {"slab_type", "плита по профнастилу не рассчитывается по СП 35.13330.2011"}, false, true},
    };
    for (const auto& c : cases) {
        TModelRecords r;
        c.change(r);
        std::vector<std::string> messages;
        if (c.sp266) {
            messages.push_back(CalculationErrorText([&] { CalculateSP266(r); }));
        }
        if (c.sp35) {
            TModelRecords sp35 = SwitchedToSP35(TModelRecords());
            c.change(sp35);
            messages.push_back(CalculationErrorText([&] { CalculateSP35(sp35); }));
        }
        for (const std::string& message : messages) {
            for (const std::string& part : c.message) {
                EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message << " / " << part;
            }
        }
    }
}

// A field that the windows hide for the code, the slab type or the kind of section takes no part in the
// calculation: a value out of its range there neither stops the calculation nor changes a result.
TEST(Calculation, HiddenFieldsAreNotChecked)
{
    using Change = std::function<void(TModelRecords&)>;
    struct Case {
        const char* what;
        int code;
        Change hide;  // the beam on which the field is hidden
        Change bad;   // a value out of the field's range
        Change show;  // the field shown again
    };
    const Change none = [](TModelRecords&) {};
    // Studs that stand above the decking's ribs.
    const Change on_decking = [](TModelRecords& r) {
        r.main.code = 0;
        r.main.slab_type = 1;
        r.concrete.grade_index = 4;
        r.studs.stud_index = 56;  // SDx22x125
    };
    const Case cases[] = {
        {"decking thickness -5 under a flat slab", 0, none, [](TModelRecords& r) { r.main.h_f = -5; }, on_decking},
        {"decking thickness -5 under SP 35", 1, none, [](TModelRecords& r) { r.main.h_f = -5; }, on_decking},
        {"flat slab thickness and gap -1 under a slab on decking", 0, on_decking,
         [](TModelRecords& r) {
             r.main.h_f_flat = -1;
             r.main.h_n = -1;
         },
         [](TModelRecords& r) { r.main.slab_type = 0; }},
        {"sheeting coefficient -1 under SP 35", 1, none,
         [](TModelRecords& r) { r.main.sheeting_continuity_coefficient = -1; }, {}},
        {"creep coefficient -1 under SP 35", 1, none, [](TModelRecords& r) { r.concrete.phi_b_cr = -1; }, {}},
        {"plates 0 and -3 of a rolled section", 0, none,
         [](TModelRecords& r) {
             r.steel_section.b_f1 = 0;
             r.steel_section.t_w = -3;
         },
         [](TModelRecords& r) { r.steel_section.page = 1; }},
    };
    for (const auto& c : cases) {
        TModelRecords beam = c.code == 1 ? SwitchedToSP35(TModelRecords()) : TModelRecords();
        c.hide(beam);
        TModelRecords with_bad = beam;
        c.bad(with_bad);
        if (c.code == 0) {
            EXPECT_EQ(ResultsColumn(CalculateSP266(with_bad), 18), ResultsColumn(CalculateSP266(beam), 18)) << c.what;
        } else {
            EXPECT_EQ(ResultsColumn(CalculateSP35(with_bad), 15), ResultsColumn(CalculateSP35(beam), 15)) << c.what;
        }
        // Shown again (under SP 266 for the fields of SP 266 only), the same value is refused.
        TModelRecords shown = with_bad;
        if (c.show) {
            c.show(shown);
        } else {
            shown.main.code = 0;
            shown.concrete.grade_index = 4;
        }
        EXPECT_THROW(CalculateSP266(shown), CalculationError) << c.what;
    }
}

// Sets the typed number at position `target` of the model's field list to `value` (a positive field takes 2e-6
// for 0, the least value it accepts) and keeps the field's name.
struct TFieldSetter {
    TFieldSetter(int target_position, double new_value) : target(target_position), value(new_value) {}
    void Begin(const char*) {}
    void Number(const char* field, double& v, TFieldRange range, const char*)
    {
        if (index++ == target) {
            v = range == TFieldRange::positive && value == 0 ? 2e-6 : value;
            name = field;
        }
    }
    void Flag(const char*, bool&) {}
    template <class T, class Count>
    void Index(const char*, T&, Count)
    {
    }
    template <class Problem>
    void Require(const char*, Problem)
    {
    }

    int target;
    double value;
    int index = 0;
    std::string name;
};

// Every typed number at the ends of its field's range, one at a time, under both codes, on a flat slab, on decking
// and with a welded section: the calculation either stops with a message or prints only finite numbers. An infinite
// or undefined intermediate value (a modulus over a vanishing distance, a 1e16 mm rebar) is refused by name
// instead of printing "INF" in a grid or the report.
TEST(Calculation, NoResultTextIsInfiniteOrNotANumber)
{
    const auto finite_texts = [](const auto& results, std::size_t rows) {
        std::vector<std::string> texts = ResultsColumn(results, rows);
        TRecordingReport report;
        results.FillReport(report);
        for (const auto& [placeholder, value] : report.Values()) {
            texts.push_back(placeholder + " " + value);
        }
        std::string bad;
        for (const std::string& text : texts) {
            for (const char* word : {"INF", "NAN", "inf", "nan"}) {
                if (text.find(word) != std::string::npos) {
                    bad += text + "; ";
                }
            }
        }
        return bad;
    };
    int calculated = 0;
    int refused = 0;
    for (const double value : {0.0, 1e16}) {
        for (int target = 0;; ++target) {
            TFieldSetter probe{target, value};
            TModelRecords unchanged;
            VisitModelFields(unchanged, probe);
            if (probe.name.empty()) {
                break;
            }
            for (int variant = 0; variant < 4; ++variant) {
                TModelRecords r = variant == 3 ? SwitchedToSP35(TModelRecords()) : TModelRecords();
                r.main.slab_type = variant == 1 ? 1 : 0;
                r.steel_section.page = variant == 2 ? 1 : 0;
                TFieldSetter setter{target, value};
                VisitModelFields(r, setter);
                const std::string what = setter.name + " = " + std::to_string(value) + ", variant " +
                                         std::to_string(variant);
                try {
                    const std::string bad =
                        variant == 3 ? finite_texts(CalculateSP35(r), 15) : finite_texts(CalculateSP266(r), 18);
                    EXPECT_EQ(bad, "") << what;
                    ++calculated;
                } catch (const CalculationError&) {
                    ++refused;
                } catch (const FlatSlabConditionFailed&) {
                    ++refused;
                }
            }
        }
    }
    EXPECT_GT(calculated, 100);  // the sweep calculated beams, not only refusals
    // The case that printed "INF" in the report's %modulus_b_com_bm%: named as the quantity that came out infinite.
    TModelRecords thick_bars;
    thick_bars.rebar.diameter = 1e16;
    EXPECT_THAT(CalculationErrorText([&] { CalculateSP266(thick_bars); }),
                ::testing::HasSubstr("момент сопротивления приведённого сечения"));
}

// The model file still opens a value that no window field accepts, so that the user can correct it in its window;
// only calculating it is refused.
TEST(Calculation, ModelFileOpensWhatOnlyTheCalculationRefuses)
{
    TModelRecords r;
    r.concrete.density = -2500;
    r.steel.gamma_m = 1e300;
    std::istringstream file(ModelFileText(r));
    EXPECT_EQ(ReadModelFile(file), r);
    EXPECT_THROW(CalculateSP266(r), CalculationError);
}

}  // namespace
}  // namespace dorvant
