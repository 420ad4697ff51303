#pragma once
// An I-section welded from three plates. It keeps only its outline, 13 vertices (x from the web's centre line,
// y up from the bottom face, counter-clockwise, the last closing the polygon); every size and property is read
// back from the outline. It can draw itself with its width and height dimensioned.
#include <array>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "sections/general_steel_section.h"

namespace dorvant {

class WeldedSection final : public GeneralSteelSection {
public:
    // Lower flange, upper flange, web; mm. Throws CalculationError unless every size is a positive finite number.
    WeldedSection(double b_f1, double t_f1, double b_f2, double t_f2, double h_w, double t_w);

    std::unique_ptr<GeneralSteelSection> Clone() const override { return std::make_unique<WeldedSection>(*this); }

    double GetUpperFlangeWidth() const override;
    double GetUpperFlangeThickness() const override;
    double GetLowerFlangeWidth() const override;
    double GetLowerFlangeThickness() const override;
    double GetWebHeight() const override;
    double GetWebThickness() const override;
    double GetHeight() const override;
    // "Св. " with the height and the larger flange width, both cut to whole millimetres: "Св. 1236x500".
    std::string GetName() const override;
    double GetCentroidToUpperFibre() const override;
    double GetCentroidToLowerFibre() const override;
    double GetCentroidY() const override;
    double GetArea() const override;
    double GetWebArea() const override;
    double GetUpperFlangeArea() const override;
    double GetLowerFlangeArea() const override;
    double GetInertia() const override;

    // The 12 corners in whole millimetres (cut toward zero), x from the web's centre line, y down from the top
    // face: 0 the top flange's right corner, 6 the bottom flange's left corner, 11 the top flange's left corner.
    // Throws CalculationError when a plate or the height exceeds 1e9 mm (FitsDrawingOutline false).
    std::vector<TPoint> GetDrawingOutline() const;
    // Every plate size and the total height at most 1e9 mm, so that the outline's whole millimetres fit an int.
    bool FitsDrawingOutline() const;
    // Clears the canvas's clip rectangle with a black frame and draws the section in grey, scaled to fit with a
    // 30 px margin, with the upper flange width and the total height dimensioned and a pair of axes at the
    // centre. A picture of 60 px or less in either direction, or a section that does not fit the drawing outline
    // (FitsDrawingOutline), gets the frame only.
    void Draw(TCanvas& canvas) const;

private:
    struct TVertex {
        double x;  // mm
        double y;  // mm
    };
    // Sums over the outline's edges of c_i, (y_i + y_(i+1)) c_i and (y_i^2 + y_i y_(i+1) + y_(i+1)^2) c_i, with
    // c_i = x_i y_(i+1) - x_(i+1) y_i: 2 A, 6 A y_c and 12 I about the bottom face.
    struct TOutlineSums {
        double sum_c = 0;     // mm2
        double sum_y_c = 0;   // mm3
        double sum_yy_c = 0;  // mm4
    };

    TOutlineSums OutlineSums() const;

    std::array<TVertex, 13> outline_;
};

}  // namespace dorvant
