#pragma once
// The headed shear studs after GOST R 55738-2013 that the stud dialog lists, read by list position.
#include <string>
#include <vector>

namespace dorvant {

struct TStudGostR55738 {
    std::string name;  // designation "SDx<d>x<h>"
    double d = 0;      // mm, shank diameter
    double h = 0;      // mm, height of the stud
};

// The 79 designations in catalogue order; "SDx10x50" stands twice at the start, as the dialog has always listed it,
// so that every stored stud index keeps its stud.
std::vector<std::string> GetStudNames();

// Stud i; an index outside 0..78 throws CalculationError (as do the two queries below).
const TStudGostR55738& GetStud(int i);
double GetStudDiameter(int i);  // mm
double GetStudHeight(int i);    // mm

}  // namespace dorvant
