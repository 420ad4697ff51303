/*
 * Builds the headed-stud catalogue once, on first use, and answers every query by list position
 * from that one vector. Six diameters times thirteen heights give 78 studs, and the repeated first
 * entry makes 79. The name list and the lookups both go through the shared catalogue helpers, so
 * their indices agree.
 */
#include "foundations/studs_gost_r_55738.h"

#include <array>

#include "foundations/catalogue_index.h"

namespace dorvant {
namespace {

TStudGostR55738 MakeStud(int d, int h)
{
    // The designation is built from the integer sizes, so MakeStud(16, 75) is named "SDx16x75".
    return {"SDx" + std::to_string(d) + "x" + std::to_string(h), static_cast<double>(d), static_cast<double>(h)};
}

// Diameter-major, heights 50 to 350 mm in steps of 25 mm, with the first stud listed twice.
std::vector<TStudGostR55738> BuildCatalogue()
{
    constexpr std::array diameters = {10, 13, 16, 19, 22, 25};  // mm
    // The extra leading entry shifts every later stud by one place. Index 13 is "SDx10x350" and
    // index 14 is "SDx13x50".
    std::vector<TStudGostR55738> catalogue = {MakeStud(10, 50)};
    for (const int d : diameters) {
        for (int h = 50; h <= 350; h += 25) {
            catalogue.push_back(MakeStud(d, h));
        }
    }
    return catalogue;
}

const std::vector<TStudGostR55738>& Catalogue()
{
    // A function-local static, so the vector is built on the first call only, and that
    // initialization is thread-safe in C++.
    static const std::vector<TStudGostR55738> catalogue = BuildCatalogue();
    return catalogue;
}

}  // namespace

std::vector<std::string> GetStudNames()
{
    return CatalogueNames(Catalogue());
}

const TStudGostR55738& GetStud(int i)
{
    return CatalogueEntry(Catalogue(), i, "упоры ГОСТ Р 55738");
}

double GetStudDiameter(int i)
{
    // An index out of range fails in GetStud before any field is read.
    return GetStud(i).d;
}

double GetStudHeight(int i)
{
    return GetStud(i).h;
}

}  // namespace dorvant
