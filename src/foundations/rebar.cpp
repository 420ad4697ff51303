/*
 * Keeps the fixed table of rebar classes and builds TRebar records from a list position, taking
 * the class name and R_sn from that row.
 */
#include "foundations/rebar.h"

#include "foundations/catalogue_index.h"

namespace dorvant {

namespace {

const std::vector<TRebarClass>& RebarTable()
{
    static const std::vector<TRebarClass> table = {
        {"А240", 240}, {"А400", 400}, {"А500", 500}, {"А600", 600}, {"А800", 800}, {"А1000", 1000},
    };
    return table;
}

}  // namespace

std::vector<std::string> GetRebarClassNames()
{
    return CatalogueNames(RebarTable());
}

const TRebarClass& GetRebarClassRow(int i)
{
    return CatalogueEntry(RebarTable(), i, "классы арматуры");
}

// R_sn starts at 0 and is set in the body after GetRebarClassRow has accepted the index, so an
// invalid position throws before any class data is copied.
TRebar::TRebar(int class_index, double modulus, double diameter, double gamma)
    : E_s(modulus), R_sn(0), d(diameter), gamma_s(gamma)
{
    const TRebarClass& row = GetRebarClassRow(class_index);
    class_name = row.name;
    R_sn = row.R_sn;
}

}  // namespace dorvant
