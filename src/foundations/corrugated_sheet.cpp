/*
 * The corrugated sheet catalogue is built once on first use by expanding each profile series into
 * one record per listed thickness. From a record it derives the rib sizes the slab uses, an
 * equivalent thickness and a mean rib width, both depending on which flange faces up. The marks
 * form the dialog list, and GetCorrugatedSheet returns a copy at a checked position.
 */
#include "foundations/corrugated_sheet.h"

#include <string_view>

#include "foundations/catalogue_index.h"
#include "platform/number_conversion.h"

namespace dorvant {
namespace {

// Gravity turns the sheet mass per area in kg/m2 into a weight per area.
constexpr double g = 9.81;  // m/s2

struct TSheetThickness {
    // The same text gives both the mark suffix and the parsed thickness, so the two always agree.
    std::string_view text;  // as it appears in the mark
    double m;               // kg/m2
};

struct TSheetSeries {
    std::string_view name;  // Cyrillic Н, НА; the Z of the НА series is Latin
    double h;
    double b_top_narrow_rib;
    double b_top_wide_rib;
    double b_wide_flange;
    double b_narrow_flange;
    double pitch;
    std::vector<TSheetThickness> sheets;
};

std::vector<TCorrugatedSheet> BuildCatalogue()
{
    // Series order, then thickness order within each series, fixes the catalogue positions:
    // Н60-845 at 0.7 is position 0, at 0.8 position 1.
    const std::vector<TSheetSeries> series = {
        {"Н60-845", 60, 89.5, 161.2, 122, 50, 211.2, {{"0.7", 8.8}, {"0.8", 9.9}, {"0.9", 11.1}}},
        {"Н75-750", 75, 95.5, 137.5, 92, 50, 187.5, {{"0.7", 9.8}, {"0.8", 11.2}, {"0.9", 12.5}}},
        {"Н114-600", 114, 96, 140, 104, 60, 200, {{"0.8", 14}, {"0.9", 15.6}, {"1.0", 17.2}}},
        {"Н114-750", 114, 124, 170, 126, 80, 250, {{"0.8", 12.5}, {"0.9", 14}, {"1.0", 15.4}}},
        {"Н153-850", 153, 164, 241, 120, 43, 284, {{"0.8", 11.5}, {"1.0", 14.4}, {"1.2", 17.1}, {"1.5", 21.3}}},
        {"НА50Z-600", 50, 15, 96, 136, 40, 150,
         {{"0.6", 9.4}, {"0.65", 10.12}, {"0.7", 10.83}, {"0.8", 12.27}, {"0.9", 13.72}, {"1.0", 15.15},
          {"1.2", 18.03}}},
        {"НА60Z-845", 60, 89, 161, 122, 50, 211,
         {{"0.55", 7}, {"0.6", 7.6}, {"0.65", 8.2}, {"0.7", 8.7}, {"0.8", 9.9}, {"0.9", 11}, {"1.0", 12.5}}},
        {"НА90Z-1000", 90, 188, 224, 142, 106, 330,
         {{"0.55", 6.62}, {"0.6", 7.17}, {"0.65", 7.72}, {"0.7", 8.27}, {"0.8", 9.37}, {"0.9", 10.47},
          {"1.0", 11.57}, {"1.2", 13.77}}},
        {"НА114Z-750", 114, 124, 170, 126, 80, 250,
         {{"0.7", 11}, {"0.8", 12.5}, {"0.9", 14}, {"1.0", 15.4}, {"1.2", 18.36}}},
        {"НА153Z-900", 153, 180, 239, 120, 61, 300,
         {{"0.8", 11.89}, {"0.9", 13.33}, {"1.0", 14.67}, {"1.1", 16.11}, {"1.2", 17.44}, {"1.3", 18.89},
          {"1.4", 20.22}, {"1.5", 21.67}}},
        {"НА157Z-800", 157, 145.7, 204.7, 121, 62, 266.7,
         {{"0.8", 13.38}, {"0.9", 15}, {"1.0", 16.5}, {"1.1", 18.13}, {"1.2", 19.63}, {"1.3", 21.25},
          {"1.4", 22.75}, {"1.5", 24.38}}},
    };
    std::vector<TCorrugatedSheet> catalogue;
    for (const TSheetSeries& s : series) {
        for (const TSheetThickness& sheet : s.sheets) {
            TCorrugatedSheet record;
            // For example, "Н60-845" and "0.7" give the mark "Н60-845-0.7".
            record.mark = std::string(s.name) + "-" + std::string(sheet.text);
            record.h = s.h;
            record.t = ParseDecimal(sheet.text).value();
            record.b_top_narrow_rib = s.b_top_narrow_rib;
            record.b_top_wide_rib = s.b_top_wide_rib;
            record.b_wide_flange = s.b_wide_flange;
            record.b_narrow_flange = s.b_narrow_flange;
            record.pitch = s.pitch;
            // Example: 8.8 kg/m2 × 9.81 gives 86.328 N/m2, and dividing by 1e6 gives 8.6328e-5
            // N/mm2.
            record.weight = (sheet.m * g) / 1e6;  // kg/m2 -> N/mm2
            catalogue.push_back(record);
        }
    }
    return catalogue;
}

const std::vector<TCorrugatedSheet>& Catalogue()
{
    static const std::vector<TCorrugatedSheet> catalogue = BuildCatalogue();
    return catalogue;
}

// The flange under a concrete rib and the rib's top width: with the wider flanges up the ribs sit on the narrow
// flanges.
struct TRibWidths {
    double b_flange;
    double b_top;
};

TRibWidths RibWidths(const TCorrugatedSheet& sheet, bool wider_flange_up)
{
    // With the wider flanges up, each concrete rib sits on a narrow flange and has the narrow
    // rib's top width.
    if (wider_flange_up) {
        return {sheet.b_narrow_flange, sheet.b_top_narrow_rib};
    }
    return {sheet.b_wide_flange, sheet.b_top_wide_rib};
}

}  // namespace

std::vector<std::string> GetCorrugatedSheetMarks()
{
    return CatalogueNames(Catalogue(), &TCorrugatedSheet::mark);
}

TCorrugatedSheet GetCorrugatedSheet(int i)
{
    // The position is checked against the catalogue size, and the record is returned by value.
    return CatalogueEntry(Catalogue(), i, "профилированные листы");
}

double GetEquivalentRibThickness(const TCorrugatedSheet& sheet, bool wider_flange_up)
{
    const TRibWidths rib = RibWidths(sheet, wider_flange_up);
    const double s = rib.b_flange + rib.b_top;
    // The rib trapezoid's area, (b_flange + b_top) / 2 · h, is spread over one pitch. Example:
    // Н60-845 with the wider flange up gives (50 + 89.5) / 422.4 · 60 ≈ 19.8 mm.
    return (s / (2 * sheet.pitch)) * sheet.h;
}

double GetMeanRibWidth(const TCorrugatedSheet& sheet, bool wider_flange_up)
{
    const TRibWidths rib = RibWidths(sheet, wider_flange_up);
    // The mean of the trapezoid's bottom and top widths; the same sheet gives (89.5 + 50) / 2 =
    // 69.75.
    return (rib.b_top + rib.b_flange) * 0.5;
}

}  // namespace dorvant
