// The material laws and the reduction factors.

#include "unt_struktury.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Stresses are compared to 0.01 MPa because the expected values are hand-worked and rounded; the
// reduction factors are exact sums of table values, so they get only rounding room. Checks written
// with EXPECT_EQ sit where a law returns a limit or zero itself.
constexpr double tol_naprezenia = 0.01; // MPa
constexpr double tol_wspolczynnika = 1e-12;

// Only the steel fields are set here. Es in GPa times strain in per mille gives MPa, so eps_yk =
// 435 / 200 = 2.175 per mille. It is derived from Es, which must be assigned first.
TStan Stal(std::uint8_t rodzaj, std::uint8_t klasa = 2)
{
    TStan s;
    s.fyk = 435;
    s.Es = 200 + dodatek;
    s.eps_yk = s.fyk / s.Es;
    s.rodzaj_stali = rodzaj;
    s.klasa_stali = klasa;
    return s;
}

TEST(Beton, ParabolaProstokatDlaFck50)
{
    const TBeton b = TGlobal::Beton(50);
    const double fcd = 50 / (1.4 + dodatek);
    // Halfway up the parabola with n = 2: 35.7143 · (1 − (1 − 1/2)²) = 26.7857.
    EXPECT_NEAR(TGlobal::Sigma_Beton(b, fcd, 1.0), 26.7857, 1e-4);
    EXPECT_NEAR(TGlobal::Sigma_Beton(b, fcd, 2.0), 35.7143, 1e-4);
    // The limit strain itself still carries full stress; the line below shows that tension carries
    // none.
    EXPECT_NEAR(TGlobal::Sigma_Beton(b, fcd, 3.5), 35.7143, 1e-4);
    EXPECT_EQ(TGlobal::Sigma_Beton(b, fcd, -0.5), 0.0);
}

// fck is the input; the other three are the expected results, strains in per mille.
struct TParametryBetonu {
    double fck, eps_c2, eps_cu2, n;
};

// What ctest shows beside the case name: the values, never the object's bytes.
void PrintTo(const TParametryBetonu& p, std::ostream* os)
{
    *os << "fck = " << p.fck;
}

class ParametryBetonu : public ::testing::TestWithParam<TParametryBetonu> {};

TEST_P(ParametryBetonu, WedlugKlasy)
{
    const auto p = GetParam();
    const TBeton b = TGlobal::Beton(p.fck);
    EXPECT_NEAR(b.eps_c2, p.eps_c2, 1e-4);
    EXPECT_NEAR(b.eps_cu2, p.eps_cu2, 1e-4);
    EXPECT_NEAR(b.n, p.n, 1e-4);
}

// In the last row eps_c2 (2.6005) ends slightly above eps_cu2 (2.6), so code using these values
// cannot rely on eps_c2 being the smaller.
INSTANTIATE_TEST_SUITE_P(Klasy, ParametryBetonu,
                         ::testing::Values(TParametryBetonu{50, 2.0, 3.5, 2.0},
                                           TParametryBetonu{60, 2.2880, 2.8835, 1.5895},
                                           TParametryBetonu{70, 2.4159, 2.656, 1.4374},
                                           TParametryBetonu{90, 2.6005, 2.6, 1.4}),
                         [](const auto& info) {
                             // GoogleTest allows no dot in a case name, hence the cast to int.
                             // Names must also be unique, so two classes sharing an integer part
                             // would clash.
                             return "fck" + std::to_string(static_cast<int>(info.param.fck));
                         });

TEST(StalNormalna, SprezystoPlastycznaBezGranicy)
{
    const TStan s = Stal(1);
    // Below eps_yk the slope is fyk / eps_yk, here 200, so 1 per mille gives 200 MPa. Beyond it
    // the stress stays at ±435 however large the strain.
    EXPECT_NEAR(TGlobal::Sigma_Stal(s.fyk, s.eps_yk, 1.0), 200.0, 1e-5);
    EXPECT_EQ(TGlobal::Sigma_Stal(s.fyk, s.eps_yk, -3.0), -435.0);
    EXPECT_EQ(TGlobal::Sigma_Stal(s.fyk, s.eps_yk, -1000.0), -435.0);
    EXPECT_EQ(TGlobal::Sigma_Stal(s.fyk, s.eps_yk, 1000.0), 435.0);
}

TEST(StalPozar, PretWalcowanyKlasyBW620Stopniach)
{
    const TStan s = Stal(1, 2);
    // 620 lies a fifth of the way from the 600 row to the 700 row: 0.31 − 0.2 · 0.18 = 0.274.
    EXPECT_NEAR(TGlobal::Wsp_Es(s, 620), 0.274, tol_wspolczynnika);
    EXPECT_NEAR(TGlobal::Wsp_fsp(s, 620), 0.158, tol_wspolczynnika);
    EXPECT_NEAR(TGlobal::Wsp_fsy(s, 620), 0.422, tol_wspolczynnika);
    const TStal_Pozar p = TGlobal::Stal_Pozar(s, 620);
    ASSERT_TRUE(p.okreslona);
    // Each factor scales its cold value: 0.274 · 200 = 54.8, 0.158 · 435 = 68.73, 0.422 · 435 =
    // 183.57. The elastic part then ends at 68.73 / 54.8 = 1.2542 per mille.
    EXPECT_NEAR(p.Es_t, 54.8, 1e-6);
    EXPECT_NEAR(p.fsp_t, 68.73, 1e-6);
    EXPECT_NEAR(p.fsy_t, 183.57, 1e-6);
    EXPECT_NEAR(p.eps_sp, 1.2542, 1e-4);
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(p, p.eps_sp), 68.73, tol_naprezenia);
    // Strains 5 and 10 fall on the curved transition between eps_sp and 20 per mille, where fsy_t
    // is reached.
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(p, 5), 132.09, tol_naprezenia);
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(p, 10), 163.67, tol_naprezenia);
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(p, 20), 183.57, tol_naprezenia);
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(p, -10), -163.67, tol_naprezenia);
    // Halfway down the descending branch from 150 to 200 per mille, so half of 183.57 remains.
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(p, 175), 91.785, tol_naprezenia);
    EXPECT_EQ(TGlobal::Sigma_Stal_Pozar(p, 250), 0.0);

    // Class 1 descends earlier, from 50 to 100 per mille: at 60 it keeps 0.8 · 183.57 = 146.856.
    const TStal_Pozar a = TGlobal::Stal_Pozar(Stal(1, 1), 620);
    EXPECT_NEAR(TGlobal::Sigma_Stal_Pozar(a, 60), 146.856, tol_naprezenia);
    EXPECT_EQ(TGlobal::Sigma_Stal_Pozar(a, 100), 0.0);
    EXPECT_EQ(TGlobal::Sigma_Stal_Pozar(a, 150), 0.0);
}

TEST(StalPozar, NieokreslonyZakresPrzejsciowyJestZglaszany)
{
    TStan s = Stal(1);
    s.Es = 10 + dodatek; // 20 · 10 + 435 − 2 · 435 < 0
    // Just above 20 °C the hot-rolled factors are all still 1, so the low Es alone makes the
    // transition undefined; the next line is the same call with the usual Es.
    EXPECT_FALSE(TGlobal::Stal_Pozar(s, 20.001).okreslona);
    EXPECT_TRUE(TGlobal::Stal_Pozar(Stal(1), 20.001).okreslona);
}

// The whole table: T, fsy hot-rolled, cold-worked, fsp hot-rolled, cold-worked, Es
// hot-rolled, cold-worked.
const std::vector<std::vector<double>> tablica = {
    {20, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},   {100, 1.00, 1.00, 1.00, 0.96, 1.00, 1.00},
    {200, 1.00, 1.00, 0.81, 0.92, 0.90, 0.87},  {300, 1.00, 1.00, 0.61, 0.81, 0.80, 0.72},
    {400, 1.00, 0.94, 0.42, 0.63, 0.70, 0.56},  {500, 0.78, 0.67, 0.36, 0.44, 0.60, 0.40},
    {600, 0.47, 0.40, 0.18, 0.26, 0.31, 0.24},  {700, 0.23, 0.12, 0.07, 0.08, 0.13, 0.08},
    {800, 0.11, 0.11, 0.05, 0.06, 0.09, 0.06},  {900, 0.06, 0.08, 0.04, 0.05, 0.07, 0.05},
    {1000, 0.04, 0.05, 0.02, 0.03, 0.04, 0.03}, {1100, 0.02, 0.03, 0.01, 0.02, 0.02, 0.02},
    {1200, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00}};

TEST(WspolczynnikiRedukcyjne, WszystkieWierszeTablicy)
{
    const TStan walcowana = Stal(1);
    const TStan na_zimno = Stal(2);
    for (const auto& w : tablica) {
        // Names the temperature in a failure message, since every row runs the same assertions.
        SCOPED_TRACE(w[0]);
        EXPECT_NEAR(TGlobal::Wsp_fsy(walcowana, w[0]), w[1], tol_wspolczynnika);
        EXPECT_NEAR(TGlobal::Wsp_fsy(na_zimno, w[0]), w[2], tol_wspolczynnika);
        EXPECT_NEAR(TGlobal::Wsp_fsp(walcowana, w[0]), w[3], tol_wspolczynnika);
        EXPECT_NEAR(TGlobal::Wsp_fsp(na_zimno, w[0]), w[4], tol_wspolczynnika);
        EXPECT_NEAR(TGlobal::Wsp_Es(walcowana, w[0]), w[5], tol_wspolczynnika);
        EXPECT_NEAR(TGlobal::Wsp_Es(na_zimno, w[0]), w[6], tol_wspolczynnika);
    }
}

TEST(WspolczynnikiRedukcyjne, MiedzyWierszamiIPozaTablica)
{
    const TStan na_zimno = Stal(2);
    EXPECT_NEAR(TGlobal::Wsp_Es(na_zimno, 1050), 0.025, tol_wspolczynnika);
    EXPECT_NEAR(TGlobal::Wsp_fsp(na_zimno, 1050), 0.025, tol_wspolczynnika);
    EXPECT_NEAR(TGlobal::Wsp_fsy(na_zimno, 1050), 0.04, tol_wspolczynnika);
    // The first interval is 80 °C wide, not 100: 60 is its middle, giving (1.00 + 0.96) / 2.
    EXPECT_NEAR(TGlobal::Wsp_fsp(na_zimno, 60), 0.98, tol_wspolczynnika);
    for (const TStan& s : {Stal(1), Stal(2)}) {
        // Outside the table the end rows hold; nothing is extrapolated.
        EXPECT_EQ(TGlobal::Wsp_Es(s, -40), 1.0);
        EXPECT_EQ(TGlobal::Wsp_fsy(s, 1250), 0.0);
        EXPECT_EQ(TGlobal::Wsp_fsp(s, 1250), 0.0);
        EXPECT_EQ(TGlobal::Wsp_Es(s, 1250), 0.0);
    }
    // Any value other than 1 selects the cold-worked column.
    EXPECT_EQ(TGlobal::Wsp_fsp(Stal(7), 100), 0.96);
}

} // namespace
