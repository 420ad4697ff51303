/*
 * Builds the text tables that the results window shows. Each grid starts as a two-column table:
 * fixed row captions fill the first column, and the values heading fills its top cell. The results
 * objects then fill in the values. ResultsDisplay gathers the self-weight texts and four grids for
 * SP 266 or SP 35 results, and gives nothing when the results are empty or lack the section they
 * need. ResultsHeadingRows lists the rows of the results grid that carry group headings.
 */
#include "app/core/results_display.h"

#include <cstddef>

#include "foundations/units.h"

namespace dorvant {
namespace {

// Row 0 of each caption array heads the caption column, and each array's length sets its table's
// row count: 7 here, 7 for steel, 5 for concrete.
constexpr const char* kCompositeGeomCaptions[] = {
    "Геометрические характеристики",
    "Площадь, мм2",
    "Момент инерции, мм4 ",
    "Момент сопротивления Ц.Т. ж.б. плиты, мм3",
    "Расстояние от Ц.Т. до Ц.Т. бетона, мм",
    "Расстояние от Ц.Т. до Ц.Т. стали мм",
    "Расстояние от Ц.Т. стали до Ц.Т. бетона мм",
};
constexpr const char* kSteelGeomCaptions[] = {
    "Геометрические характеристики",
    "Площадь, мм2",
    "Момент инерции, мм4",
    "Момент сопротивления крайних волокон в.полки, мм3",
    "Момент сопротивления крайних волокон н.полки, мм3",
    "Расстояние Zf2,st, мм",
    "Расстояние Zf1,st, мм",
};
constexpr const char* kConcreteGeomCaptions[] = {
    "Геометрические характеристики",
    "Расчётная ширина, мм",
    "Расстояние от нижней грани до центра тяжести, мм",
    "Площадь, мм2",
    "Момент инерции, мм4",
};
constexpr const char* kGeomValuesCaption = "Значения";
constexpr const char* kResultsValuesCaption = "Коэффициенты Использования (КИ) ";
// 18 rows; the unindented captions after row 0 (rows 1, 4, 9, 12, 15) are the ones
// ResultsHeadingRows gives for code 0.
constexpr const char* kResultsCaptionsSP266[] = {
    "Проверка",
    "На действие изгибающих моментов при монтаже",
    "      Координата критического сечения, мм",
    "      Прочность",
    "На действие изгибающих моментов, раздел 6.2.1:",
    "      Координата критического сечения, мм",
    "      Прочность верхнего пояса стального сечения",
    "      Прочность нижнего пояса стального сечения",
    "      Прочность железобетона",
    "На действие изгибающих моментов (жёсткопластический материал), пункт 6.2.1.6:",
    "      Координата критического сечения, мм",
    "      Прочность балки",
    "Прочности на действие поперечной силы:",
    "      Координата критического сечения, мм",
    "      Прочность сечения, раздел 6.2.2",
    "Упоров объединения, раздел 9.1.2",
    "      Координата критического упора, мм",
    "      Прочность упора",
};
// 15 rows; the unindented captions at rows 1, 4, 9 and 12 are the ones ResultsHeadingRows gives
// for code 1.
constexpr const char* kResultsCaptionsSP35[] = {
    "Проверка",
    "На действие изгибающих моментов при монтаже",
    "      Координата критического сечения, мм",
    "      Прочность",
    "На действие изгибающих моментов, раздел",
    "      Координата критического сечения, мм",
    "      Прочность верхнего пояса стального сечения",
    "      Прочность нижнего пояса стального сечения",
    "      Прочность железобетона",
    "Прочности на действие поперечной силы",
    "      Координата критического сечения, мм",
    "      Прочность сечения, раздел",
    "Упоров объединения",
    "      Координата критического упора, мм",
    "      Прочность упора",
};

// N is taken from the array's type, so each table has exactly one row per caption; the calls
// address cells by column first, then row.
template <std::size_t N>
TTextTable CaptionTable(const char* const (&captions)[N], const char* values_caption)
{
    TTextTable table(2, N);
    for (std::size_t row = 0; row < N; ++row) {
        table.SetCell(0, row, captions[row]);
    }
    // Only the top cell of the value column is set here; the other value cells are left for the
    // results' filler functions.
    table.SetCell(1, 0, values_caption);
    return table;
}

}  // namespace

TTextTable CompositeGeomGridCaptions()
{
    return CaptionTable(kCompositeGeomCaptions, kGeomValuesCaption);
}

TTextTable SteelGeomGridCaptions()
{
    return CaptionTable(kSteelGeomCaptions, kGeomValuesCaption);
}

TTextTable ConcreteGeomGridCaptions()
{
    return CaptionTable(kConcreteGeomCaptions, kGeomValuesCaption);
}

TTextTable ResultsGridCaptionsSP266()
{
    return CaptionTable(kResultsCaptionsSP266, kResultsValuesCaption);
}

TTextTable ResultsGridCaptionsSP35()
{
    return CaptionTable(kResultsCaptionsSP35, kResultsValuesCaption);
}

TSelfWeightTexts SelfWeightTexts(const TLoads& loads)
{
    return {FixedToStr(loads.SW_steel_beam, 2), FixedToStr(loads.SW_concrete * 1000.0, 2)};
}

std::vector<int> ResultsHeadingRows(int code)
{
    // Row numbers index the caption tables above, where row 0 is the column heading; a code other
    // than 0 or 1 gives no heading rows.
    switch (code) {
    case 0:
        return {1, 4, 9, 12, 15};
    case 1:
        return {1, 4, 9, 12};
    default:
        return {};
    }
}

std::optional<TResultsDisplay> ResultsDisplay(const TResultsSP266& results)
{
    // comp_sect is dereferenced below, so results without it give no display, just as empty
    // results do.
    if (results.IsEmpty() || !results.sections.comp_sect) {
        return std::nullopt;
    }
    TResultsDisplay display;
    display.self_weights = SelfWeightTexts(results.sections.loads);
    display.steel_grid = SteelGeomGridCaptions();
    // Each grid receives its captions before its filler runs, so the filler writes into a table
    // that already has one row per caption.
    results.sections.FillSteelSectionGrid(display.steel_grid);
    display.concrete_grid = ConcreteGeomGridCaptions();
    results.sections.FillConcreteSectionGrid(display.concrete_grid);
    display.composite_grid = CompositeGeomGridCaptions();
    results.sections.comp_sect->FillGrid(display.composite_grid);
    display.results_grid = ResultsGridCaptionsSP266();
    results.FillResultsGrid(display.results_grid);
    return display;
}

std::optional<TResultsDisplay> ResultsDisplay(const TResultsSP35& results)
{
    // The empty() test comes before the [0] index so that the index stays in range; only the first
    // composite section's steel section is used.
    if (results.IsEmpty() || results.sections.comp_sects.empty() || !results.sections.comp_sects[0].steel_section) {
        return std::nullopt;
    }
    TResultsDisplay display;
    display.self_weights = SelfWeightTexts(results.sections.loads);
    // The SP 35 results have no steel-grid filler of their own: the steel section fills it, as under SP 266.
    display.steel_grid = SteelGeomGridCaptions();
    results.sections.comp_sects[0].steel_section->FillGrid(display.steel_grid);
    display.concrete_grid = ConcreteGeomGridCaptions();
    results.sections.FillConcreteSectionGrid(display.concrete_grid);
    display.composite_grid = CompositeGeomGridCaptions();
    // Here the sections object fills the composite grid itself, whereas under SP 266 the composite
    // section fills it.
    results.sections.FillGrid(display.composite_grid);
    display.results_grid = ResultsGridCaptionsSP35();
    results.FillResultsGrid(display.results_grid);
    return display;
}

}  // namespace dorvant
