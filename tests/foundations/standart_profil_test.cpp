/*
 * Tests the rolled I-beam catalogue: the name lists of the six series, the Latin and Cyrillic
 * letters in names, rows loaded from catalogue units into millimetres, the TStandartProfil loader
 * that holds one series at a time, the plate sizes from GetParamSect, the seven profiles without
 * sizes, the inner consistency of all others, and the messages for bad series and indices.
 * GetProfilNames and GetParamSect take a series number 0..5, while SetProfil takes that number
 * plus kRolledSeriesCodeOffset, which the tests show as codes 11..16.
 */
#include "foundations/standart_profil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/calculation_error_text.h"

namespace dorvant {
namespace {

// Splits at each ", " in turn; when find returns npos, substr takes the rest of the string as the
// last name, so an empty list gives one empty name.
std::vector<std::string> SplitNames(const std::string& list)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(", ", start);
        names.push_back(list.substr(start, comma - start));
        if (comma == std::string::npos) {
            return names;
        }
        // Skips the two characters of the separator.
        start = comma + 2;
    }
}

// The profile list of every series, in list order, as the steel-section dialog offers it.
struct SeriesNames {
    // The series number as GetProfilNames takes it; the comment on each entry gives its code.
    int series;
    const char* names;
};
const SeriesNames kSeriesNames[] = {
    {0,  // code 11
     "10Б1, 12Б1, 12Б2, 14Б1, 14Б2, 16Б1, 16Б2, 18Б1, 18Б2, 20Б1, 20Б2, 20Б3, 25Б1, 25Б2, 25Б3, 25Б4, "
     "30Б1, 30Б2, 30Б3, 30Б4, 35Б1, 35Б2, 35Б3, 35Б4, 40Б1, 40Б2, 40Б3, 40Б4, 45Б1, 45Б2, 45Б3, 45Б4, "
     "50Б1, 50Б2, 50Б3, 50Б4, 50Б5, 55Б1, 55Б2, 55Б3, 55Б4, 60Б1, 60Б2, 60Б3, 60Б4, 70Б1, 70Б2, 70Б3, "
     "70Б4"},
    {1,  // code 12
     "20Ш0, 20Ш1, 20Ш2, 20Ш3, 20Ш4, 20Ш5, 20Ш6, 25Ш0, 25Ш1, 25Ш2, 25Ш3, 25Ш4, 25Ш5, 25Ш6, 30Ш0, 30Ш1, "
     "30Ш2, 30Ш3, 30Ш4, 30Ш5, 30Ш6, 35Ш1, 35Ш2, 35Ш3, 35Ш4, 35Ш5, 35Ш6, 35Ш7, 40Ш1, 40Ш2, 40Ш3, 40Ш4, "
     "40Ш5, 40Ш6, 40Ш7, 45Ш0, 45Ш1, 45Ш2, 45Ш3, 45Ш4, 45Ш5, 45Ш6, 50Ш1, 50Ш2, 50Ш3, 50Ш4, 50Ш5, 50Ш6, "
     "50Ш7, 50Ш8, 60Ш1, 60Ш2, 60Ш3, 60Ш4, 60Ш5, 60Ш6, 60Ш7, 60Ш8, 70Ш1, 70Ш2, 70Ш3, 70Ш4, 70Ш5, 70Ш6, "
     "70Ш7, 70Ш8, 80Ш1, 80Ш2, 90Ш1, 90Ш2, 100Ш1, 100Ш2, 100Ш3, 100Ш4"},
    {2,  // code 13
     "15K1, 15K2, 15K3, 15K4, 15K5, 20K1, 20K2, 20K3, 20K4, 20K5, 20K6, 20K7, 20K8, 25K1, 25K2, 25K3, "
     "25K4, 25K5, 25K6, 25K7, 25K8, 25K9, 25K10, 30K1, 30K2, 30K3, 30K4, 30K5, 30K6, 30K7, 30K8, 30K9, "
     "30K10, 30K11, 30K12, 30K13, 30K14, 30K15, 30K16, 30K17, 30K18, 30K19, 30K20, 30K21, 35K1, "
     "35K1.5, 35K2, 35K3, 35K4, 35K5, 35K6, 35K7, 35K8, 35K9, 35K10, 35K11, 35K12, 35K13, 35K14, "
     "35K15, 35K16, 35K17, 35K18, 35K19, 35K20, 35K21, 35K22, 35K23, 35K24, 40K1, 40K2, 40K3, 40K4, "
     "40K4.5, 40K5, 40K6, 40K7, 40K8, 40K9, 40K10, 40K11, 40K12, 40K13, 40K14, 40K15, 40K16, 40K17, "
     "40K18, 40K19"},
    {3,  // code 14
     "13C1, 20C1, 25C1, 25C2, 30C1, 30C2, 32C1, 32C2, 35C1, 35C2, 35C3, 40C1, 40C2, 40C3"},
    {4,  // code 15
     "20ДБ1, 20ДБ2, 25ДБ1, 25ДБ2, 25ДБ3, 25ДБ4, 25ДБ5, 25ДБ6, 30ДБ1, 30ДБ2, 30ДБ3, 30ДБ4, 30ДБ5, "
     "30ДБ6, 30ДБ7, 30ДБ8, 35ДБ1, 35ДБ2, 35ДБ3, 35ДБ4, 35ДБ5, 35ДБ6, 35ДБ7, 35ДБ8, 35ДБ9, 35ДБ10, "
     "40ДБ1, 40ДБ2, 40ДБ3, 40ДБ4, 40ДБ5, 40ДБ6, 40ДБ7, 45ДБ1, 45ДБ2, 45ДБ3, 45ДБ4, 45ДБ5, 45ДБ6, "
     "45ДБ7, 45ДБ8, 45ДБ9, 45ДБ10, 45ДБ11, 53ДБ1, 53ДБ2, 53ДБ3, 53ДБ4, 53ДБ5, 53ДБ6, 53ДБ7, 60ДБ1, "
     "60ДБ2, 60ДБ3, 60ДБ4, 60ДБ5, 60ДБ6, 60ДБ7, 70ДБ1, 70ДБ2, 70ДБ3, 70ДБ4, 70ДБ5, 85ДБ1, 85ДБ2, "
     "85ДБ3, 85ДБ4, 85ДБ5, 90ДБ1, 90ДБ2, 90ДБ3, 90ДБ4, 90ДБ5, 90ДБ6, 100ДБ1, 100ДБ2, 100ДБ3"},
    {5,  // code 16
     "10ДК0, 10ДК1, 10ДК2, 10ДК3, 12ДК0, 12ДК1, 12ДК2, 12ДК3, 14ДК0, 14ДК1, 14ДК2, 14ДК3, 15ДК1, "
     "15ДК2, 15ДК3, 16ДК0, 16ДК1, 16ДК2, 16ДК3, 18ДК0, 18ДК1, 18ДК2, 18ДК3, 20ДК1, 20ДК2, 20ДК3, "
     "20ДК4, 20ДК5, 20ДК6, 25ДК1, 25ДК2, 25ДК3, 25ДК4, 25ДК5, 25ДК6, 25ДК7, 25ДК8"},
};

// The seven profiles that the catalogue lists without plate sizes: no source of their sizes was found.
const std::set<std::string> kWithoutSizes = {"45ДБ4", "90ДБ1", "90ДБ2", "90ДБ3", "90ДБ4", "90ДБ5", "90ДБ6"};

TEST(StandartProfil, EverySeriesListsItsProfilesInOrder)
{
    // Counts are indexed by series number and sum to 49 + 74 + 89 + 14 + 77 + 37 = 340.
    const std::size_t counts[] = {49, 74, 89, 14, 77, 37};
    std::size_t total = 0;
    for (const SeriesNames& s : kSeriesNames) {
        const std::vector<std::string> names = GetProfilNames(s.series);
        EXPECT_EQ(names, SplitNames(s.names)) << "series " << s.series;
        EXPECT_EQ(names.size(), counts[s.series]) << "series " << s.series;
        total += names.size();
    }
    EXPECT_EQ(total, 340u);
}

TEST(StandartProfil, SeriesLettersAreCyrillicExceptTheLatinKAndC)
{
    // Б U+0411, Ш U+0428, Д U+0414, К U+041A in UTF-8; series 2 and 3 use the Latin K and C.
    EXPECT_EQ(GetProfilNames(0)[0], "10\xD0\x91" "1");
    EXPECT_EQ(GetProfilNames(1)[0], "20\xD0\xA8" "0");
    EXPECT_EQ(GetProfilNames(2)[45], "35K1.5");
    EXPECT_EQ(GetProfilNames(2)[73], "40K4.5");
    EXPECT_EQ(GetProfilNames(3)[0], "13C1");
    EXPECT_EQ(GetProfilNames(4)[0], "20\xD0\x94\xD0\x91" "1");
    EXPECT_EQ(GetProfilNames(5)[0], "10\xD0\x94\xD0\x9A" "0");
    // In series 2 and 3 every byte must be printable ASCII, 0x20 to 0x7F; any byte of a Cyrillic
    // letter in UTF-8 is 0x80 or above and fails.
    for (const int series : {2, 3}) {
        for (const std::string& name : GetProfilNames(series)) {
            for (const char c : name) {
                EXPECT_GE(static_cast<unsigned char>(c), 0x20) << name;
                EXPECT_LT(static_cast<unsigned char>(c), 0x80) << name;
            }
        }
    }
}

// Rows in stored units: h, b, t_w, t_f (mm), A (cm2), mass (kg/m), I_x (cm4), W_x, S_x (cm3), i_x (mm),
// I_y (cm4), W_y (cm3), i_y (mm), r (mm).
struct StoredRow {
    int series;
    int index;
    const char* name;
    // The row in the catalogue units listed above, not in the millimetre units the loader returns.
    TProfilRecord stored;
};
const StoredRow kReferenceRows[] = {
    {0, 0, "10Б1",
     {100, 55, 4.1, 5.7, 10.32, 8.1, 171.01, 34.2, 19.7, 40.7, 15.92, 5.79, 12.42, 7}},
    {0, 24, "40Б1",
     {396, 199, 7, 11, 72.16, 56.6, 20018.83, 1011.1, 563.93, 166.56, 1447.14, 145.44, 44.78, 16}},
    {0, 46, "70Б2",
     {697, 260, 12.5, 18.5, 183.64, 144.16, 145904, 4186.63, 2392.68, 281.87, 5437.68, 418.28, 54.41, 24}},
    {0, 48, "70Б4",
     {710, 262, 17, 25, 248.14, 194.8, 199680, 5624.8, 3249.28, 283.67, 7531.16, 574.9, 55.09, 24}},
    {1, 0, "20Ш0",
     {190, 149, 5, 7, 31.11, 24.4, 2079.6, 218.9, 120.97, 81.76, 386.62, 51.9, 35.25, 13}},
    {1, 37, "45Ш2",
     {446, 302, 13, 21, 184.3, 144.7, 66379.08, 2976.6, 1661.51, 189.78, 9655.62, 639.44, 72.38, 24}},
    {1, 73, "100Ш4",
     {1013, 320, 19.5, 32.5, 400.6, 314.5, 655400, 12940, 7470, 404.48, 17830, 1114.3, 66.71, 30}},
    {2, 0, "15K1",
     {147, 149, 6, 8.5, 34.17, 26.8, 1366.76, 186, 103.63, 63.25, 469.21, 62.98, 37.06, 11}},
    {2, 45, "35K1.5",
     {346, 349, 11, 17, 156.41, 122.8, 35711.23, 2064.2, 1135.84, 151.1, 12051.44, 690.63, 87.78, 20}},
    {2, 73, "40K4.5",
     {420, 403, 20, 31, 325.61, 255.6, 103629.7, 4934.8, 2786.46, 178.4, 33850.08, 1679.9, 101.96, 22}},
    {2, 88, "40K19",
     {668, 435, 96, 155, 1696.33, 1331.6, 952172.58, 28508.2, 18868.64, 236.92, 215398.09, 9903.36, 112.68, 22}},
    {3, 0, "13C1",
     {128, 118, 9, 9, 32.38, 25.42, 887.11, 138.61, 80.04, 52.35, 247.82, 42, 27.67, 12}},
    {3, 7, "32C2",
     {337.9, 325.7, 30.3, 30.4, 283.97, 222.92, 52698.77, 3119.19, 1826.55, 136.23, 17576.76, 1079.32, 78.67, 15.2}},
    {3, 13, "40C3",
     {400, 408, 21, 21, 250.69, 196.8, 70888.09, 3544.5, 1996.23, 168.16, 23809.25, 1167.12, 97.45, 22}},
    {4, 0, "20ДБ1",
     {207, 133, 5.8, 8.4, 33.87, 26.6, 2580.37, 249.3, 139.48, 87.28, 329.79, 49.59, 31.2, 7.6}},
    {4, 38, "45ДБ6",
     {453, 189.9, 8.5, 12.7, 85.47, 67.1, 29321.46, 1294.6, 734.66, 185.22, 1452.13, 152.94, 41.22, 10.2}},
    {4, 76, "100ДБ3",
     {990, 300, 16.5, 31, 346.84, 272, 553844.2, 11188.77, 6411.34, 399.6, 14004.44, 933.5, 63.54, 29}},
    {5, 0, "10ДК0",
     {91, 100, 4.2, 5.5, 15.6, 12.2, 236.51, 51.98, 29.18, 38.94, 92.06, 18.41, 24.29, 12}},
    {5, 18, "16ДК3",
     {180, 166, 14, 23, 97.05, 76.2, 5098.27, 566.5, 337.28, 72.48, 1758.77, 211.9, 42.57, 15}},
    {5, 36, "25ДК8",
     {289, 265, 19.2, 31.8, 212, 167, 29966.97, 2073.84, 1211.04, 118.67, 9877.85, 745.5, 68.13, 10.7}},
};

// Each loaded value must equal its stored value scaled to mm: areas times 100, second moments
// times 10^4, moduli times 10^3; lengths and mass unchanged, so 10Б1's 10.32 cm2 becomes 1032 mm2.
TEST(StandartProfil, ReferenceRowsAreLoadedInMillimetreUnits)
{
    for (const StoredRow& row : kReferenceRows) {
        SCOPED_TRACE(row.name);
        TStandartProfil catalogue;
        // SetProfil takes the series code, hence the offset.
        catalogue.SetProfil(row.series + kRolledSeriesCodeOffset);
        // ASSERT ends this row's checks when the name differs, so no value is compared against the
        // wrong profile.
        ASSERT_EQ(catalogue.GetName(row.index), row.name);
        const TProfilRecord& p = catalogue.GetProfil(row.index);
        const TProfilRecord& s = row.stored;
        EXPECT_EQ(p.h, s.h);
        EXPECT_EQ(p.b, s.b);
        EXPECT_EQ(p.t_w, s.t_w);
        EXPECT_EQ(p.t_f, s.t_f);
        // Scaled values may carry rounding from the multiplication, so they are compared within a
        // few ulps; unscaled fields must match exactly.
        EXPECT_DOUBLE_EQ(p.A, s.A * 100);
        EXPECT_EQ(p.mass, s.mass);
        EXPECT_DOUBLE_EQ(p.I_x, s.I_x * 10000);
        EXPECT_DOUBLE_EQ(p.W_x, s.W_x * 1000);
        EXPECT_DOUBLE_EQ(p.S_x, s.S_x * 1000);
        EXPECT_EQ(p.i_x, s.i_x);
        EXPECT_DOUBLE_EQ(p.I_y, s.I_y * 10000);
        EXPECT_DOUBLE_EQ(p.W_y, s.W_y * 1000);
        EXPECT_EQ(p.i_y, s.i_y);
        EXPECT_EQ(p.r, s.r);
    }
}

TEST(StandartProfil, LoadsOneSeriesAtATimeInMillimetres)
{
    TStandartProfil catalogue;
    // A fresh catalogue reports series -1 and holds no profiles.
    EXPECT_EQ(catalogue.Series(), -1);
    EXPECT_EQ(catalogue.Count(), 0);
    catalogue.SetProfil(11);
    EXPECT_EQ(catalogue.Series(), 11);
    EXPECT_EQ(catalogue.Count(), 49);
    const TProfilRecord& p = catalogue.GetProfil(0);  // 10Б1
    EXPECT_DOUBLE_EQ(p.A, 1032);
    EXPECT_DOUBLE_EQ(p.I_x, 1710100);
    EXPECT_DOUBLE_EQ(p.W_x, 34200);
    EXPECT_DOUBLE_EQ(p.S_x, 19700);
    EXPECT_DOUBLE_EQ(p.I_y, 159200);
    EXPECT_DOUBLE_EQ(p.W_y, 5790);
    EXPECT_EQ(p.i_x, 40.7);
    EXPECT_EQ(p.i_y, 12.42);
    EXPECT_EQ(p.mass, 8.1);

    // Code 14 is series 3, whose 14 profiles end with 40C3.
    catalogue.SetProfil(14);  // a second series replaces the first
    EXPECT_EQ(catalogue.Series(), 14);
    EXPECT_EQ(catalogue.Count(), 14);
    EXPECT_EQ(catalogue.GetNames().back(), "40C3");
}

TEST(StandartProfil, ParamSectGivesPlatesAreaAndInertia)
{
    // For 70Б2 the web height is h - 2 t_f = 697 - 2 * 18.5 = 660, A is 183.64 cm2 = 18364 mm2 and
    // I_x is 145904 cm4 = 1459040000 mm4.
    const TParamSect p = GetParamSect(0, 46);  // 70Б2, the dialog's default
    EXPECT_EQ(p.t_w, 12.5);
    EXPECT_EQ(p.h_w, 660);
    EXPECT_EQ(p.b_top, 260);
    EXPECT_EQ(p.b_bot, 260);
    EXPECT_EQ(p.t_top, 18.5);
    EXPECT_EQ(p.t_bot, 18.5);
    EXPECT_EQ(p.r, 24);
    EXPECT_DOUBLE_EQ(p.A, 18364);
    EXPECT_DOUBLE_EQ(p.I_x, 1459040000);
    EXPECT_EQ(p.i_x, 281.87);  // the radius of gyration, stored in mm: not the root radius
    EXPECT_EQ(p.outline_kind, 0);  // drawn with its root fillets

    EXPECT_EQ(GetParamSect(2, 88).h_w, 358);  // 40K19: 668 - 2*155
    EXPECT_EQ(GetParamSect(0, 0).i_x, 40.7);  // 10Б1, root radius 7
}

// Calls visit(catalogue, series, index) for every profile of every series, the catalogue loaded with its series.
template <class Visit>
void ForEachProfile(Visit visit)
{
    // A fresh catalogue per series, so visit never sees profiles left from an earlier series.
    for (int series = 0; series < kRolledSeriesCount; ++series) {
        TStandartProfil catalogue;
        catalogue.SetProfil(series + kRolledSeriesCodeOffset);
        for (int i = 0; i < catalogue.Count(); ++i) {
            visit(catalogue, series, i);
        }
    }
}

// A listed profile without sizes must never be calculated or drawn with zero values.
TEST(StandartProfil, ProfilesWithoutSizesStopWithTheirName)
{
    std::set<std::string> found;
    // Only the names in kWithoutSizes are checked; found collects them so that the equality after
    // the walk shows each of the seven is present in the catalogue.
    ForEachProfile([&](const TStandartProfil& catalogue, int series, int i) {
        const std::string& name = catalogue.GetName(i);
        if (kWithoutSizes.count(name) == 0) {
            return;
        }
        found.insert(name);
        // GetProfil must throw with a message naming the profile rather than return a row of
        // zeros; GetParamSect must throw too.
        EXPECT_EQ(CalculationErrorText([&] { catalogue.GetProfil(i); }),
                  "Каталог прокатных двутавров ГОСТ Р 57837 не содержит размеров и характеристик сечения "
                  "профиля " + name + "; выберите другой профиль");
        EXPECT_THROW(GetParamSect(series, i), CalculationError);
    });
    EXPECT_EQ(found, kWithoutSizes);
    // 45ДБ4 sits at position 36 of series 4.
    EXPECT_EQ(GetProfilNames(4)[36], "45ДБ4");
}

// Every profile with sizes agrees with itself within 1 %: the moduli with 2 I / depth, the radii of gyration with
// sqrt(I / A), the mass with 0.785 kg/m per cm2 of steel, and the area with its plates and four root fillets.
TEST(StandartProfil, EveryProfileIsConsistent)
{
    const double pi = std::acos(-1.0);
    int checked = 0;
    ForEachProfile([&](const TStandartProfil& catalogue, int, int i) {
        const std::string& name = catalogue.GetName(i);
        if (kWithoutSizes.count(name) != 0) {
            return;
        }
        SCOPED_TRACE(name);
        const TProfilRecord& p = catalogue.GetProfil(i);
        for (const double v : {p.h, p.b, p.t_w, p.t_f, p.A, p.mass, p.I_x, p.W_x, p.S_x, p.i_x, p.I_y, p.W_y, p.i_y,
                               p.r}) {
            EXPECT_GT(v, 0);
        }
        // Two flanges 2 b t_f, the web (h - 2 t_f) t_w between them, and four root fillets, each
        // adding r^2 - pi r^2 / 4, so (4 - pi) r^2 in all.
        const double plates = 2 * p.b * p.t_f + (p.h - 2 * p.t_f) * p.t_w + (4 - pi) * p.r * p.r;
        // W = 2 I / h: for 10Б1, 2 * 1710100 / 100 = 34202 mm3 against the stored 34200, well
        // inside 1 %.
        EXPECT_NEAR(p.W_x / (2 * p.I_x / p.h), 1, 0.01);
        EXPECT_NEAR(p.W_y / (2 * p.I_y / p.b), 1, 0.01);
        EXPECT_NEAR(p.i_x / std::sqrt(p.I_x / p.A), 1, 0.01);
        EXPECT_NEAR(p.i_y / std::sqrt(p.I_y / p.A), 1, 0.01);
        // A in mm2 over 100 gives cm2; for 10Б1, 0.785 * 10.32 = 8.10 kg/m against the stored 8.1.
        EXPECT_NEAR(p.mass / (0.785 * p.A / 100), 1, 0.01);
        EXPECT_NEAR(p.A / plates, 1, 0.01);
        ++checked;
    });
    // 340 profiles less the seven without sizes leaves 333.
    EXPECT_EQ(checked, 333);
}

TEST(StandartProfil, BadSeriesAndIndicesThrowNamingThem)
{
    TStandartProfil catalogue;
    // Before any SetProfil the catalogue is empty under series -1, and the message says so rather
    // than give a range.
    EXPECT_EQ(CalculationErrorText([&] { catalogue.GetProfil(0); }),
              "В каталоге \"прокатные двутавры ГОСТ Р 57837, серия -1\" нет записи с номером 0 (каталог пуст)");
    // 9 is not a series code; the failed SetProfil leaves no profiles loaded.
    EXPECT_EQ(CalculationErrorText([&] { catalogue.SetProfil(9); }), "Ошибочный тип профиля двутавра 9");
    EXPECT_EQ(catalogue.Count(), 0);
    catalogue.SetProfil(14);
    EXPECT_EQ(CalculationErrorText([&] { catalogue.SetProfil(17); }), "Ошибочный тип профиля двутавра 17");
    // A failed SetProfil after a valid load also empties the catalogue.
    EXPECT_EQ(catalogue.Count(), 0);  // the series loaded before is gone

    // These take a series number, yet the message shows number plus 11: -1 gives 10 and 6 gives
    // 17; for INT_MAX the sum is formed in long long, so the message shows it without int
    // overflow.
    EXPECT_EQ(CalculationErrorText([] { GetProfilNames(-1); }), "Ошибочный тип профиля двутавра 10");
    EXPECT_EQ(CalculationErrorText([] { GetProfilNames(6); }), "Ошибочный тип профиля двутавра 17");
    EXPECT_EQ(CalculationErrorText([] { GetParamSect(INT_MAX, 0); }),
              "Ошибочный тип профиля двутавра " + std::to_string(static_cast<long long>(INT_MAX) + 11));

    catalogue.SetProfil(14);
    // Series code 14 holds 14 profiles, 0..13, so 14 is one past the end.
    EXPECT_EQ(CalculationErrorText([&] { catalogue.GetProfil(14); }),
              "В каталоге \"прокатные двутавры ГОСТ Р 57837, серия 14\" нет записи с номером 14 "
              "(допустимые номера: от 0 до 13)");
    EXPECT_THROW(catalogue.GetProfil(-1), CalculationError);
    EXPECT_THROW(catalogue.GetName(14), CalculationError);
    // Series 0 holds 49 profiles, 0..48, so 49 is refused.
    EXPECT_THROW(GetParamSect(0, 49), CalculationError);
    EXPECT_THROW(GetParamSect(5, -1), CalculationError);
}

}  // namespace
}  // namespace dorvant
