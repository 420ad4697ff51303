#pragma once
// A hot-rolled I-beam from the built-in catalogue. Both flanges are the profile's flange; area and inertia are
// the catalogue's, root fillets included, so A is more than the sum of the three plates.
#include <string>

#include "sections/general_steel_section.h"

namespace dorvant {

class RolledSection final : public GeneralSteelSection {
public:
    // series: 0..5 (Б, Ш, К, С, ДБ, ДК) as the steel-section dialog lists them; index: the profile's position in
    // that series. Throws CalculationError for a series or position outside the catalogue, and for a listed
    // profile whose sizes the catalogue lacks.
    RolledSection(int series, int index);

    std::unique_ptr<GeneralSteelSection> Clone() const override { return std::make_unique<RolledSection>(*this); }

    double GetUpperFlangeWidth() const override { return b_f2_; }
    double GetUpperFlangeThickness() const override { return t_f2_; }
    double GetLowerFlangeWidth() const override { return b_f1_; }
    double GetLowerFlangeThickness() const override { return t_f1_; }
    double GetWebHeight() const override { return h_w_; }
    double GetWebThickness() const override { return t_w_; }
    double GetHeight() const override { return t_f1_ + h_w_ + t_f2_; }
    std::string GetName() const override { return name_; }
    double GetCentroidToUpperFibre() const override { return GetHeight() - y_c_; }
    double GetCentroidToLowerFibre() const override { return y_c_; }
    double GetCentroidY() const override { return y_c_; }
    double GetArea() const override { return A_; }
    double GetWebArea() const override { return h_w_ * t_w_; }
    double GetUpperFlangeArea() const override { return b_f2_ * t_f2_; }
    double GetLowerFlangeArea() const override { return b_f1_ * t_f1_; }
    double GetInertia() const override { return I_; }
    double GetRootRadius() const override { return r_; }

private:
    std::string name_;
    double b_f1_ = 0;  // mm, the profile's flange width b
    double t_f1_ = 0;  // mm, the profile's flange thickness t_f
    double b_f2_ = 0;  // mm, b again
    double t_f2_ = 0;  // mm, t_f again
    double h_w_ = 0;   // mm, h - 2 t_f
    double t_w_ = 0;   // mm
    double y_c_ = 0;   // mm, h / 2
    double A_ = 0;     // mm2, catalogue area
    double I_ = 0;     // mm4, catalogue I_x
    double r_ = 0;     // mm, root radius
};

}  // namespace dorvant
