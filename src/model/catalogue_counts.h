#pragma once
// The lengths of the built-in lists that the input records index into, as the model file checks them.
namespace dorvant {

int ConcreteGradeCount(int code);       // grades of SP 266 (code 0) or SP 35 (code 1)
int RebarClassCount();
int SteelStandardCount();
int SteelGradeCount(int standard_index);
int ProfileSeriesCount();
int ProfileCount(int series);
int CorrugatedSheetCount();
int StudCount();

}  // namespace dorvant
