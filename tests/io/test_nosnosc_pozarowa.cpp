// The fire resistance against an independent fibre model of the same sections (exact reduced
// rectangle in 400 strips, every admissible strain plane: concrete up to eps_cu2, no hot bar
// stretched past the end of its yield plateau), the cases where the fire verdict once erred.

#include "unt_obszar.h"
#include "unt_struktury.h"
#include "unt_wejscie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

TWejscie Domyslny_Z_Temperaturami(double gorne, double pozostale, std::uint8_t klasa = 2)
{
    TWejscie w = Wejscie_Domyslne();
    w.klasa_stali = klasa;
    for (std::size_t i = 0; i < w.prety.size(); ++i)
        w.prety[i].temp = i >= 4 ? gorne : pozostale;
    return w;
}

// 300 × 300, burnt on four sides, four bars of 6 cm² at 450 °C.
TWejscie Kwadrat_300(double glebokosc, std::int32_t podzial)
{
    TWejscie w = Wejscie_Domyslne();
    w.szer = w.wys = 0.3;
    w.podzial_X = w.podzial_Y = podzial;
    w.glebokosc = glebokosc;
    w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = true;
    w.prety = {{-0.1, -0.1, 6, 450}, {0.1, -0.1, 6, 450}, {-0.1, 0.1, 6, 450}, {0.1, 0.1, 6, 450}};
    return w;
}

TStan Policz(const TWejscie& w)
{
    TStan s;
    EXPECT_TRUE(Wpisz_Wejscie(s, w));
    TGlobal::Oblicz(s);
    return s;
}

double Najwiekszy_Moment(const TStan& s)
{
    double m = 0;
    for (const auto* k : {&s.krzywa_pozar_plus, &s.krzywa_pozar_minus})
        for (const auto& p : *k)
            m = std::max(m, std::fabs(p.M));
    return m;
}

struct TPrzypadek {
    const char* nazwa;
    TWejscie wejscie;
    double N_min;     // kN, the pure-tension point, sum of As·fsy,theta
    double NEd;       // kN
    double MRd_plus;  // kNm, of the model
    double MRd_minus; // kNm
};

void PrintTo(const TPrzypadek& p, std::ostream* os)
{
    *os << p.nazwa;
}

class NosnoscPozarowa : public ::testing::TestWithParam<TPrzypadek> {};

// The tension end is the pure-tension point, reached by both branches without a hook toward
// the origin, and the resistance at NEd is the model's within 0,5 % of the largest moment.
TEST_P(NosnoscPozarowa, JakWModeluWlokien)
{
    const TPrzypadek& p = GetParam();
    const TStan s = Policz(p.wejscie);
    ASSERT_TRUE(s.pozar_obliczony);
    for (const auto* k : {&s.krzywa_pozar_plus, &s.krzywa_pozar_minus}) {
        EXPECT_NEAR(k->front().N, p.N_min, 1e-3);
        EXPECT_NEAR(TGlobal::Minimum(*k).N, p.N_min, 1e-3);
    }
    const double tol = 0.005 * Najwiekszy_Moment(s);
    const TObszar obszar(s.krzywa_pozar_plus, s.krzywa_pozar_minus);
    const std::optional<double> plus = obszar.MRd_Plus(p.NEd);
    const std::optional<double> minus = obszar.MRd_Minus(p.NEd);
    ASSERT_TRUE(plus && minus);
    EXPECT_NEAR(*plus, p.MRd_plus, tol);
    EXPECT_NEAR(*minus, p.MRd_minus, tol);
    // Points the model's planes carry, a little inside its resistance, are inside.
    EXPECT_TRUE(obszar.Wewnatrz(p.MRd_plus - tol, p.NEd));
    EXPECT_TRUE(obszar.Wewnatrz(p.MRd_minus + tol, p.NEd));
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, NosnoscPozarowa,
    ::testing::Values(
        // The default section: once MRd- = +27,403 at -700 and (40, -700) outside.
        TPrzypadek{"domyslny_700", Domyslny_Z_Temperaturami(620, 20), -842.856, -700, 69.462,
                   5.355},
        TPrzypadek{"domyslny_800", Domyslny_Z_Temperaturami(620, 20), -842.856, -800, 48.800,
                   29.602},
        // All bars hot: once both branches started at the origin.
        TPrzypadek{"wszystkie_500_B_700", Domyslny_Z_Temperaturami(500, 500), -814.32, -700, 22.890,
                   -27.633},
        TPrzypadek{"wszystkie_500_B_0", Domyslny_Z_Temperaturami(500, 500), -814.32, 0, 155.940,
                   -175.748},
        TPrzypadek{"wszystkie_500_A_700", Domyslny_Z_Temperaturami(500, 500, 1), -814.32, -700,
                   22.890, -25.010}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(NosnoscPozarowa, PunktNiesionyPrzezPlaszczyzneJestWewnatrz)
{
    const TStan s = Policz(Domyslny_Z_Temperaturami(620, 20));
    const TObszar obszar(s.krzywa_pozar_plus, s.krzywa_pozar_minus);
    EXPECT_TRUE(obszar.Wewnatrz(40, -700));
}

// Bars at 21 °C take the law in fire with factors of 1: the curves barely differ from those at
// 20 °C, no sign of a moment flips.
TEST(NosnoscPozarowa, PretyW21StopniachJakW20)
{
    const TStan a = Policz(Domyslny_Z_Temperaturami(20, 20));
    const TStan b = Policz(Domyslny_Z_Temperaturami(21, 21));
    for (double NEd : {-1000.0, -700.0, -500.0, 0.0}) {
        SCOPED_TRACE(NEd);
        const TObszar oa(a.krzywa_pozar_plus, a.krzywa_pozar_minus);
        const TObszar ob(b.krzywa_pozar_plus, b.krzywa_pozar_minus);
        ASSERT_TRUE(oa.MRd_Plus(NEd) && ob.MRd_Plus(NEd) && ob.MRd_Minus(NEd));
        EXPECT_NEAR(*ob.MRd_Plus(NEd), *oa.MRd_Plus(NEd), 0.002 * std::fabs(*oa.MRd_Plus(NEd)));
        EXPECT_NEAR(*ob.MRd_Minus(NEd), *oa.MRd_Minus(NEd), 0.002 * std::fabs(*oa.MRd_Minus(NEd)));
    }
}

// The reduced section follows the burnt depth, not the grid: on the default grid the fire MRd
// lies within 0,5 % of that of a grid whose cell edges fall on the 238 mm core (1 mm cells)
// and of the model's exact rectangle, and the depths of 29, 31 and 33 mm give three
// resistances as the model's.
TEST(NosnoscPozarowa, PrzekrojZredukowanyZbieznyZProstokatemDokladnym)
{
    struct TGlebokosc {
        double glebokosc; // m
        double model;     // kNm, MRd+ at 1500 kN
    };
    for (const TGlebokosc g :
         {TGlebokosc{0.029, 92.437}, TGlebokosc{0.031, 87.506}, TGlebokosc{0.033, 82.619}}) {
        SCOPED_TRACE(g.glebokosc);
        const TStan domyslna = Policz(Kwadrat_300(g.glebokosc, 50));
        const TStan dokladna = Policz(Kwadrat_300(g.glebokosc, 300));
        const auto m =
            TObszar(domyslna.krzywa_pozar_plus, domyslna.krzywa_pozar_minus).MRd_Plus(1500);
        const auto d =
            TObszar(dokladna.krzywa_pozar_plus, dokladna.krzywa_pozar_minus).MRd_Plus(1500);
        ASSERT_TRUE(m && d);
        EXPECT_NEAR(*m, *d, 0.005 * *d);
        EXPECT_NEAR(*m, g.model, 0.005 * g.model);
        EXPECT_NEAR(*d, g.model, 0.001 * g.model);
        const TWymiary_Zredukowane r = Wymiary_Zredukowane(domyslna);
        EXPECT_NEAR(r.szer, 0.3 - 2 * g.glebokosc, 1e-7);
        EXPECT_NEAR(r.wys, 0.3 - 2 * g.glebokosc, 1e-7);
    }
}

} // namespace
