/*
 * Lays out the calculation sections of one beam along its span, and answers the tributary load
 * width and the report fields from the stored geometry. The constructor stores its inputs and
 * calls BuildNodes at once, so every constructed TGlobGeom holds its nodes. PropAbscissa is shared
 * with the internal forces, so a prop section lands exactly where the forces put the prop.
 */
#include "model/glob_geom.h"

#include <cmath>
#include <string>

#include "foundations/report_document.h"
#include "foundations/units.h"
#include "platform/calculation_errors.h"

namespace dorvant {

void CheckPropsNumber(int number_propping_supports)
{
    if (number_propping_supports < 0 || number_propping_supports > 3) {
        throw CalculationError("Недопустимое количество монтажных опор: " + std::to_string(number_propping_supports) +
                               ". Допускается от 0 до 3 опор.");
    }
}

double PropAbscissa(double span, int number_propping_supports, int i)
{
    return i * (span / (number_propping_supports + 1));
}

TGlobGeom::TGlobGeom(double max_elem_length_mm, bool is_end_beam, double span_mm, double trib_width_left_mm,
                     double trib_width_right_mm, int props)
    : max_elem_length(max_elem_length_mm),
      end_beam(is_end_beam),
      span(span_mm),
      trib_width_left(trib_width_left_mm),
      trib_width_right(trib_width_right_mm),
      number_propping_supports(props)
{
    BuildNodes();
}

// Every segment between two supports gets c equal elements: one more than the whole number of times the maximum
// distance fits into the segment, raised to an even count. Each abscissa is computed from its indices, not by
// adding steps, so no rounding accumulates along the span.
void TGlobGeom::BuildNodes()
{
    CheckPropsNumber(number_propping_supports);
    // Written as !(span > 0) so that NaN, for which every comparison is false, is refused along
    // with zero and negative spans.
    if (!(span > 0) || !std::isfinite(span)) {
        throw CalculationError("Пролёт балки должен быть больше нуля.");
    }
    if (!(max_elem_length > 0)) {
        throw CalculationError("Максимальное расстояние между расчётными сечениями должно быть больше нуля.");
    }
    const int segments = number_propping_supports + 1;
    const double s = span / segments;  // mm, segment between two supports
    // For a 6000 mm span, 1 prop and at most 500 mm: s = 3000, m = trunc(7) = 7, c = 8, d = 375,
    // and 2 * 8 + 1 = 17 nodes.
    const double m = std::trunc(s / max_elem_length + 1);
    const double c_real = m + std::fmod(m, 2.0);
    // The count is compared in double before the cast to int below, so an oversized c never
    // reaches the conversion; the negated form also refuses NaN.
    if (!(segments * c_real + 1 <= kMaxCalculationSections)) {
        throw CalculationError("Максимальное расстояние между расчётными сечениями слишком мало для этого пролёта: "
                               "получается более 100 000 расчётных сечений. Увеличьте это расстояние.");
    }
    const int c = static_cast<int>(c_real);  // elements per segment, even
    const double d = s / c;                  // mm, element length

    // Each segment adds c - 1 inner nodes, and every segment but the last also adds the prop that
    // closes it. With the two end supports that makes segments * c + 1 nodes, the reserved size.
    nodes.clear();
    nodes.reserve(static_cast<std::size_t>(segments * c + 1));
    int next_id = 0;
    int next_support = 0;
    nodes.push_back({next_id++, 0.0, true, false, next_support++});
    for (int i = 0; i < segments; ++i) {
        for (int k = 1; k < c; ++k) {
            nodes.push_back({next_id++, i * s + k * d, false, false, -1});
        }
        if (i < number_propping_supports) {
            // Taken from PropAbscissa rather than i * s + c * d, so it equals the value the
            // internal forces use.
            nodes.push_back({next_id++, PropAbscissa(span, number_propping_supports, i + 1), false, true,
                             next_support++});
        }
    }
    nodes.push_back({next_id++, span, true, false, next_support++});
}

double TGlobGeom::GetLoadWidth(int divisor) const
{
    // For an inner beam with 3000 mm to the left, 2000 mm to the right and divisor 1: 1500 + 1000
    // = 2500 mm; as an end beam it is 3000 + 1000 = 4000 mm.
    return ((end_beam ? trib_width_left : 0.5 * trib_width_left) + 0.5 * trib_width_right) / divisor;
}

void TGlobGeom::FillReport(TReportDocument& report) const
{
    report.ReplaceText(YesNoToStr(end_beam), "%end_beam%");
    report.ReplaceText(FixedToStr(span, 0), "%span%");
    report.ReplaceText(FixedToStr(trib_width_left, 0), "%spacing_left%");
    report.ReplaceText(FixedToStr(trib_width_right, 0), "%spacing_right%");
    report.ReplaceText(FixedToStr(number_propping_supports, 0), "%temp_supp%");
}

}  // namespace dorvant
