// Biaxial bending: planes of any direction, the contour at NEd and the check of a load.

#include "przekroj_domyslny.h"
#include "unt_dwukierunkowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace {

// The default fire section with the left edge exposed too and the top-left bar hot: nothing
// in it is symmetric.
TStan Przekroj_Niesymetryczny()
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    s.kraw_lewa = true;
    s.glebokosc = 0.045;
    s.prety[5].temp = 400; // top right cooler than top left
    s.prety[0].temp = 300; // bottom left warm
    return s;
}

// A grid that is not the default and a strength whose parabola is not of the second degree.
TStan Przekroj_Fck70()
{
    TStan s = Przekroj_Niesymetryczny();
    s.podzial_X = 37;
    s.podzial_Y = 211;
    s.fck = 70;
    s.fcd = s.fck / s.gamma_C;
    return s;
}

struct TSekcja {
    const char* nazwa;
    TStan (*utworz)();
};

void PrintTo(const TSekcja& p, std::ostream* os)
{
    *os << p.nazwa;
}

class KierunkiOsiowe : public ::testing::TestWithParam<TSekcja> {};

TEST_P(KierunkiOsiowe, Theta0I180ToKrzyweJednokierunkoweCoDoCyfry)
{
    TStan s = GetParam().utworz();
    TGlobal::Oblicz(s);
    ASSERT_TRUE(s.pozar_obliczony);
    for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
        const TPrzekroj_Dwukierunkowy p(s, w);
        const auto& plus = w == TWarunki::pozar ? s.krzywa_pozar_plus : s.krzywa_plus;
        const auto& minus = w == TWarunki::pozar ? s.krzywa_pozar_minus : s.krzywa_minus;
        const auto k0 = p.Krzywa(0);
        const auto k180 = p.Krzywa(180);
        for (int i = 0; i < liczba_punktow; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(k0[i].N, plus[i].N);
            EXPECT_EQ(k0[i].Mx, plus[i].M);
            EXPECT_EQ(k180[i].N, minus[i].N);
            EXPECT_EQ(k180[i].Mx, minus[i].M);
        }
    }
}

// The section turned by 90 degrees clockwise: its top is the right side of the original.
TStan Obrocony(const TStan& s)
{
    TStan t = s;
    t.wys = s.szer;
    t.szer = s.wys;
    t.podzial_X = s.podzial_Y;
    t.podzial_Y = s.podzial_X;
    t.kraw_gorna = s.kraw_prawa;
    t.kraw_prawa = s.kraw_dolna;
    t.kraw_dolna = s.kraw_lewa;
    t.kraw_lewa = s.kraw_gorna;
    for (auto& pret : t.prety) {
        const double x = pret.x;
        pret.x = -pret.y;
        pret.y = x;
    }
    return t;
}

TEST_P(KierunkiOsiowe, Theta90ToPrzekrojObroconyO90Stopni)
{
    TStan s = GetParam().utworz();
    TGlobal::Oblicz(s);
    TStan t = Obrocony(s);
    TGlobal::Oblicz(t);
    for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
        const auto k90 = TPrzekroj_Dwukierunkowy(s, w).Krzywa(90);
        const auto& obr = w == TWarunki::pozar ? t.krzywa_pozar_plus : t.krzywa_plus;
        for (int i = 0; i < liczba_punktow; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(k90[i].N, obr[i].N, 1e-9 * (1 + std::fabs(obr[i].N)));
            EXPECT_NEAR(k90[i].My, obr[i].M, 1e-9 * (1 + std::fabs(obr[i].M)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sekcje, KierunkiOsiowe,
                         ::testing::Values(TSekcja{"domyslny_w_pozarze",
                                                   Przekroj_Domyslny_W_Pozarze},
                                           TSekcja{"niesymetryczny", Przekroj_Niesymetryczny},
                                           TSekcja{"fck70_siatka_37x211", Przekroj_Fck70}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The concrete of a plane of any direction, summed here cell by cell as the law gives each
// cell's stress, against Punkt, which sums only the cells of the parabola (in closed form up to
// C50/60) and takes whole rows in tension or beyond eps_c2 without visiting them. Sections
// without bars, so that the plane is that of Plaszczyzna, held in fire within the limits of
// the reduced rectangle; cut rows and columns in fire count with their parts. The two sums
// differ by rounding only; a row taken for the wrong kind would move N by a part of a row.
TEST_P(KierunkiOsiowe, PlaszczyznaUkosnaToSumaKomorekPoKolei)
{
    TStan s = GetParam().utworz();
    s.liczba_pretow = 0;
    s.prety.clear();
    TGlobal::Oblicz(s);
    const TBeton beton = TGlobal::Beton(s.fck);
    const auto& g = s.siatka;
    const double pole = (s.szer / s.podzial_X) * (s.wys / s.podzial_Y);
    const double skala_N = 1000.0 * s.fcd * s.szer * s.wys;
    const double skala_M = skala_N * std::max(s.szer, s.wys);
    for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
        const bool pozar = w == TWarunki::pozar;
        const TPrzekroj_Dwukierunkowy p(s, w);
        // The reduced rectangle, as the burnt depth cuts it.
        const double d = pozar ? s.glebokosc : 0.0;
        const double x_min = -s.szer / 2 + (s.kraw_lewa ? d : 0.0);
        const double x_max = s.szer / 2 - (s.kraw_prawa ? d : 0.0);
        const double y_min = -s.wys / 2 + (s.kraw_dolna ? d : 0.0);
        const double y_max = s.wys / 2 - (s.kraw_gorna ? d : 0.0);
        for (double theta : {0.0, 7.5, 33.0, 90.0, 100.0, 163.0, 180.0, 200.0, 251.0, 300.0, 355.0})
            for (double ksi : {1e-4, 0.02, 0.15, 0.4, 0.8, 1.0, 1.2, 2.5, 5000.0}) {
                SCOPED_TRACE(::testing::Message()
                             << (pozar ? "pozar " : "") << theta << " " << ksi);
                const TKierunek k = Kierunek(theta);
                TPlaszczyzna pl = TGlobal::Plaszczyzna(
                    beton, s.szer * std::fabs(k.s) + s.wys * std::fabs(k.c), ksi);
                if (pozar) {
                    double gora = -INFINITY, dol = INFINITY;
                    for (double x : {x_min, x_max})
                        for (double y : {y_min, y_max}) {
                            gora = std::max(gora, x * k.s + y * k.c);
                            dol = std::min(dol, x * k.s + y * k.c);
                        }
                    pl = TGlobal::W_Granicach_Zredukowanego(beton, pl, gora, dol);
                }
                double N = 0, Mx = 0, My = 0;
                for (std::size_t r = 0; r < g.y.size(); ++r)
                    for (std::size_t c = 0; c < g.x.size(); ++c) {
                        if (pozar && (g.aktywne[r] <= 0 || !g.kolumna_aktywna[c]))
                            continue;
                        const double x = pozar ? g.x_zred[c] : g.x[c];
                        const double y = pozar ? g.y_zred[r] : g.y[r];
                        const double czesc = pozar ? g.udzial_x[c] * g.udzial_y[r] : 1.0;
                        const double q =
                            1000.0 * TGlobal::Sigma_Beton(beton, s.fcd, pl.Eps(x * k.s + y * k.c)) *
                            czesc * pole;
                        N += q;
                        Mx += q * y;
                        My += q * x;
                    }
                const TSily_Dwukierunkowe f = p.Punkt(theta, ksi);
                EXPECT_NEAR(f.N, N, 1e-9 * skala_N);
                EXPECT_NEAR(f.Mx, Mx, 1e-9 * skala_M);
                EXPECT_NEAR(f.My, My, 1e-9 * skala_M);
            }
    }
}

TEST(Kontur, PrzekrojPodwojnieSymetrycznyDajeKonturSymetrycznyWzgledemObuOsi)
{
    TStan s = Przekroj_Domyslny();
    TGlobal::Oblicz(s);
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::normalne);
    for (double NEd : {0.0, 1500.0, 5000.0}) {
        const TKontur k = p.Kontur(NEd, 72);
        ASSERT_TRUE(k.w_zakresie);
        ASSERT_EQ(k.punkty.size(), 72u);
        const double tol = 1e-6 * s.max_M;
        for (int i = 0; i < 72; ++i) {
            SCOPED_TRACE(testing::Message() << "NEd " << NEd << " theta " << 5 * i);
            const auto& a = k.punkty[i];
            const auto& lustro_pion = k.punkty[(72 - i) % 72];        // theta -> 360 - theta
            const auto& lustro_poziom = k.punkty[(36 - i + 72) % 72]; // theta -> 180 - theta
            EXPECT_NEAR(lustro_pion.Mx, a.Mx, tol);
            EXPECT_NEAR(lustro_pion.My, -a.My, tol);
            EXPECT_NEAR(lustro_poziom.Mx, -a.Mx, tol);
            EXPECT_NEAR(lustro_poziom.My, a.My, tol);
        }
        // On the axes the contour meets the uniaxial resistances.
        EXPECT_NEAR(k.punkty[0].My, 0.0, tol);
        EXPECT_GT(k.punkty[0].Mx, 0.0);
        EXPECT_GT(k.punkty[18].My, 0.0);
        EXPECT_NEAR(k.punkty[18].Mx, 0.0, tol);
    }
}

TEST(Kontur, KrawedzieGornaILewaWPozarzeOslabiajaStronyGornaILewa)
{
    TStan s = Przekroj_Domyslny();
    s.glebokosc = 0.04;
    s.kraw_gorna = true;
    s.kraw_lewa = true;
    TGlobal::Oblicz(s);
    const TKontur z = TPrzekroj_Dwukierunkowy(s, TWarunki::normalne).Kontur(1500, 72);
    const TKontur k = TPrzekroj_Dwukierunkowy(s, TWarunki::pozar).Kontur(1500, 72);
    ASSERT_TRUE(k.w_zakresie);
    // Compressing the burnt top (theta 0) carries less than compressing the bottom (180);
    // compressing the burnt left side (270) less than the right side (90).
    EXPECT_LT(k.punkty[0].Mx, -k.punkty[36].Mx);
    EXPECT_LT(-k.punkty[54].My, k.punkty[18].My);
    // Without fire the same section is symmetric.
    EXPECT_NEAR(z.punkty[0].Mx, -z.punkty[36].Mx, 1e-6 * s.max_M);
    EXPECT_NEAR(z.punkty[18].My, -z.punkty[54].My, 1e-6 * s.max_M);
    // The burnt corner is the top left (theta 315): the contour is pulled in there most.
    const double r315 = std::hypot(k.punkty[63].Mx, k.punkty[63].My);
    const double r135 = std::hypot(k.punkty[27].Mx, k.punkty[27].My);
    const double r45 = std::hypot(k.punkty[9].Mx, k.punkty[9].My);
    EXPECT_LT(r315, r45);
    EXPECT_LT(r315, r135);
}

// A square 0,4 × 0,4, fck 30, gamma_C 1,5 (fcd 20 MPa), four bars of 10 cm² in the corners at
// ±0,15, fyk 500 MPa, Es 200 GPa, on a fine grid.
TStan Przekroj_Narozny()
{
    TStan s;
    s.podzial_X = 400;
    s.podzial_Y = 400;
    s.fck = 30;
    s.gamma_C = 1.5 + dodatek;
    s.fcd = s.fck / s.gamma_C;
    s.wys = 0.4 + dodatek;
    s.szer = 0.4 + dodatek;
    s.fyk = 500;
    s.Es = 200 + dodatek;
    s.eps_yk = s.fyk / s.Es;
    s.klasa_stali = 2;
    s.rodzaj_stali = 1;
    for (double x : {-0.15, 0.15})
        for (double y : {-0.15, 0.15})
            s.prety.push_back({x, y, std::sqrt(0.001 / pi), 0.001, 20.0});
    s.liczba_pretow = 4;
    return s;
}

TEST(Kontur, PretyWNarozachPrzyNEdZeroSprawdzoneRecznie)
{
    TStan s = Przekroj_Narozny();
    TGlobal::Oblicz(s);
    const TKontur k = TPrzekroj_Dwukierunkowy(s, TWarunki::normalne).Kontur(0.0, 8);
    ASSERT_TRUE(k.w_zakresie);
    constexpr double tol_reczna = 0.1; // kNm, the grid of 1 mm cells against the exact integral

    // theta = 0: the rectangle-parabola block gives C = (17/21)·b·x·fcd at (99/238)·x from the
    // top. The bottom bars yield (1 000 kN); the top ones stay elastic at 700·(x − 0,05)/x MPa,
    // so 6 476,2·x + 1 400·(x − 0,05)/x = 1 000, x = 0,077573 m; C = 502,38 kN at 0,16773 m,
    // the top bars 497,62 kN at 0,15, the bottom bars 1 000 kN at −0,15:
    // MRdx = 84,27 + 74,64 + 150,00 = 308,91 kNm.
    EXPECT_NEAR(k.punkty[0].Mx, 308.908, tol_reczna);
    EXPECT_NEAR(k.punkty[0].My, 0.0, 1e-9);
    EXPECT_NEAR(k.punkty[0].ksi * 0.4, 0.077573, 1e-4);

    // theta = 45: the axis runs along the diagonal; the compressed zone is a corner triangle,
    // a slice at depth z from the corner 2z wide. With t = z/xi the block is
    // C = 2·xi²·fcd·I1 and its moment about the corner 2·xi³·fcd·I2, I1 = 33/98 and
    // I2 = 0,191059 over the parabola-rectangle law. The far bar (depth 0,4950 m) yields, the two
    // on the diagonal (0,2828 m) and the near one (0,0707 m) stay elastic; N = 0 gives
    // xi = 0,205435 m and the moment about the diagonal 297,971 kNm, so
    // MRdx = MRdy = 297,971/√2 = 210,697 kNm.
    EXPECT_NEAR(k.punkty[1].theta, 45.0, 0.0);
    EXPECT_NEAR(k.punkty[1].Mx, 210.697, tol_reczna);
    EXPECT_NEAR(k.punkty[1].My, 210.697, tol_reczna);
    EXPECT_NEAR(k.punkty[1].ksi * 0.4 * std::sqrt(2.0), 0.205435, 1e-4);
}

TEST(Kontur, KazdyPunktLezyNaPlaszczyznieZNRownymNEd)
{
    TStan s = Przekroj_Fck70();
    TGlobal::Oblicz(s);
    for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
        const TPrzekroj_Dwukierunkowy p(s, w);
        for (double NEd : {-400.0, 0.0, 3000.0, 6000.0}) {
            const TKontur k = p.Kontur(NEd, 72);
            ASSERT_TRUE(k.w_zakresie) << NEd;
            ASSERT_EQ(k.punkty.size(), 72u);
            for (const auto& q : k.punkty) {
                const TSily_Dwukierunkowe f = p.Punkt(q.theta, q.ksi);
                EXPECT_NEAR(f.N, NEd, 1e-6) << q.theta;
                EXPECT_EQ(f.Mx, q.Mx);
                EXPECT_EQ(f.My, q.My);
            }
        }
    }
}

TEST(Kontur, PowierzchniaInterpolowanaZgadzaSieZKonturemRozwiazanym)
{
    TStan s = Przekroj_Niesymetryczny();
    TGlobal::Oblicz(s);
    for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
        const TPrzekroj_Dwukierunkowy p(s, w);
        const TPowierzchnia_NM pow(p, 72);
        for (double NEd : {-500.0, 0.0, 2000.0, 5000.0}) {
            const TKontur a = p.Kontur(NEd, 72);
            const TKontur b = pow.Kontur(NEd);
            ASSERT_TRUE(a.w_zakresie && b.w_zakresie) << NEd;
            for (int i = 0; i < 72; ++i) {
                EXPECT_NEAR(a.punkty[i].Mx, b.punkty[i].Mx, 2e-3 * s.max_M) << NEd << " " << i;
                EXPECT_NEAR(a.punkty[i].My, b.punkty[i].My, 2e-3 * s.max_M) << NEd << " " << i;
            }
        }
    }
}

TEST(Kontur, NEdPozaZakresemPrzekrojuJestZglaszane)
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    TGlobal::Oblicz(s);
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::pozar);
    const TPowierzchnia_NM pow(p, 72);
    for (double NEd : {-843.0, 7000.0}) {
        const TKontur k = p.Kontur(NEd, 72);
        EXPECT_FALSE(k.w_zakresie) << NEd;
        EXPECT_TRUE(k.punkty.empty());
        EXPECT_LT(k.N_min, k.N_max);
        EXPECT_TRUE(NEd < k.N_min || NEd > k.N_max);
        const TSprawdzenie_Dwukierunkowe c = pow.Sprawdz(NEd, 0, 0);
        EXPECT_FALSE(c.w_zakresie);
        EXPECT_FALSE(c.wewnatrz);
    }
    // Every direction ends at the same pure-tension point: all bars at their yield strength,
    // the hot top bars at 0,422 fyk, none stretched past the end of its plateau.
    double N_min_minus = INFINITY;
    for (const auto& q : s.krzywa_pozar_minus)
        N_min_minus = std::min(N_min_minus, q.N);
    EXPECT_NEAR(p.Kontur(0, 72).N_min, -842.856, 1e-6);
    EXPECT_NEAR(N_min_minus, -842.856, 1e-6);
}

// In fire no plane stretches a hot bar past the end of its yield plateau: the planes of the
// tension end pivot about the deepest hot bar, so N rises with the depth from the
// pure-tension point on, and the uniaxial check, the solved contour and the interpolated
// surface agree there.
TEST(Kontur, KoniecRozciaganiaWPozarzeJakWSprawdzeniuJednokierunkowym)
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    TGlobal::Oblicz(s);
    const auto& plus = s.krzywa_pozar_plus;
    // Point 0 is the pure-tension point and the least N of the branch.
    ASSERT_NEAR(plus[0].N, -842.856, 1e-3);
    double N_min_plus = INFINITY;
    for (const auto& q : plus)
        N_min_plus = std::min(N_min_plus, q.N);
    ASSERT_EQ(N_min_plus, plus[0].N);

    const TPrzekroj_Dwukierunkowy p(s, TWarunki::pozar);
    // One direction, theta = 0: the fire branch with the top compressed.
    struct TPrzypadek {
        double NEd;   // kN
        double MRd;   // kNm, the uniaxial check's MRd+ at NEd
        double tol_M; // kNm, the solved depth against the table's interpolation
    };
    // MRd of an independent fibre model (exact reduced rectangle, 400 strips): 69,46, 59,01,
    // 48,80, 40,80 kNm.
    const TPrzypadek przypadki[] = {
        {-700, 69.44, 0.01}, {-750, 59.00, 0.01}, {-800, 48.80, 0.01}, {-840, 40.80, 0.01}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.NEd);
        // The simplified criterion reads the resistance off the uniaxial curve as the check.
        const TKryterium_Uproszczone u = p.Kryterium_Uproszczone(c.NEd, 1, 0);
        EXPECT_NEAR(u.MRdx, c.MRd, 0.005);
        const TKontur k = p.Kontur(c.NEd, 1);
        EXPECT_EQ(k.N_min, N_min_plus);
        ASSERT_TRUE(k.w_zakresie);
        EXPECT_NEAR(p.Punkt(0, k.punkty[0].ksi).N, c.NEd, 1e-6);
        EXPECT_NEAR(k.punkty[0].Mx, c.MRd, c.tol_M);
    }
    EXPECT_FALSE(p.Kontur(-842.86, 1).w_zakresie);

    // All directions: the solved contour and the interpolated surface agree on the range of N
    // over the whole table and on the points where N is not monotonic; the table's step in
    // ksi is coarse there, so the surface is held to 1 % of the largest moment, not 0,2 %.
    const TPowierzchnia_NM pow(p, 72);
    for (double NEd : {-700.0, -720.0}) {
        SCOPED_TRACE(NEd);
        const TKontur a = p.Kontur(NEd, 72);
        const TKontur b = pow.Kontur(NEd);
        EXPECT_EQ(a.N_min, b.N_min);
        EXPECT_EQ(a.N_max, b.N_max);
        ASSERT_TRUE(a.w_zakresie && b.w_zakresie);
        for (int i = 0; i < 72; ++i) {
            EXPECT_NEAR(a.punkty[i].Mx, b.punkty[i].Mx, 1e-2 * s.max_M) << i;
            EXPECT_NEAR(a.punkty[i].My, b.punkty[i].My, 1e-2 * s.max_M) << i;
        }
        EXPECT_NEAR(b.punkty[0].Mx, a.punkty[0].Mx, 0.02);
    }
}

// The shortcut of the solved contour (only the shallow depths sampled, where a hot bar may
// make N fall) finds the same range as the whole table, on every section of the tests.
TEST(Kontur, ZakresNRozwiazanegoKonturuToZakresCalejTablicy)
{
    for (TStan (*utworz)() : {Przekroj_Domyslny_W_Pozarze, Przekroj_Niesymetryczny}) {
        TStan s = utworz();
        // Class 1 has the shorter yield plateau in fire: N may fall over more depths.
        for (int klasa : {1, 2}) {
            s.klasa_stali = klasa;
            TGlobal::Oblicz(s);
            for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
                const TPrzekroj_Dwukierunkowy p(s, w);
                const TPowierzchnia_NM pow(p, 24);
                const TKontur a = p.Kontur(0, 24);
                const TKontur b = pow.Kontur(0);
                EXPECT_EQ(a.N_min, b.N_min) << klasa;
                EXPECT_EQ(a.N_max, b.N_max) << klasa;
            }
        }
    }
}

TEST(Sprawdzenie, WykorzystanieNaPromieniuIWerdyktNigdySieNieRozchodza)
{
    TStan s = Przekroj_Niesymetryczny();
    TGlobal::Oblicz(s);
    std::mt19937 los(20261216);
    int wewnatrz = 0, na_zewnatrz = 0;
    for (TWarunki w : {TWarunki::normalne, TWarunki::pozar}) {
        const TPrzekroj_Dwukierunkowy p(s, w);
        const TPowierzchnia_NM pow(p, 72);
        const TKontur zakres = pow.Kontur(0);
        std::uniform_real_distribution<double> N(zakres.N_min, zakres.N_max);
        std::uniform_real_distribution<double> M(-0.9 * s.max_M, 0.9 * s.max_M);
        for (int i = 0; i < 3000; ++i) {
            const double NEd = N(los), MEdx = M(los), MEdy = M(los);
            const TSprawdzenie_Dwukierunkowe c = pow.Sprawdz(NEd, MEdx, MEdy);
            ASSERT_TRUE(c.w_zakresie);
            if (!c.promien_okreslony)
                continue;
            ASSERT_TRUE(std::isfinite(c.wykorzystanie));
            EXPECT_EQ(c.wykorzystanie <= 1.0, c.wewnatrz)
                << NEd << " " << MEdx << " " << MEdy << " " << c.wykorzystanie;
            (c.wewnatrz ? wewnatrz : na_zewnatrz)++;
        }
    }
    // Both verdicts were met often enough for the comparison to mean something.
    EXPECT_GT(wewnatrz, 1000);
    EXPECT_GT(na_zewnatrz, 1000);
}

TEST(Sprawdzenie, PunktNaKonturzeJestWewnatrzZWykorzystaniemJeden)
{
    TStan s = Przekroj_Domyslny();
    TGlobal::Oblicz(s);
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::normalne);
    const TKontur k = p.Kontur(1000, 72);
    for (const auto& q : k.punkty) {
        const TSprawdzenie_Dwukierunkowe c = Sprawdz_Na_Konturze(k, q.Mx, q.My);
        EXPECT_TRUE(c.wewnatrz) << q.theta;
        EXPECT_NEAR(c.wykorzystanie, 1.0, 1e-9) << q.theta;
        EXPECT_FALSE(Sprawdz_Na_Konturze(k, 1.001 * q.Mx, 1.001 * q.My).wewnatrz) << q.theta;
    }
    const TSprawdzenie_Dwukierunkowe srodek = Sprawdz_Na_Konturze(k, 0, 0);
    EXPECT_TRUE(srodek.wewnatrz);
    EXPECT_EQ(srodek.wykorzystanie, 0.0);
}

TEST(Sprawdzenie, GdyKonturOmijaPoczatekUkladuWerdyktDajeSamObrys)
{
    // In fire the hot, burnt top and left leave the contour at a high NEd wholly on one side
    // of the origin: there is no ray from the origin to measure along.
    TStan s = Przekroj_Niesymetryczny();
    TGlobal::Oblicz(s);
    const TPowierzchnia_NM pow(TPrzekroj_Dwukierunkowy(s, TWarunki::pozar), 72);
    const TKontur k = pow.Kontur(5200);
    ASSERT_TRUE(k.w_zakresie);
    double Mx = 0, My = 0;
    for (const auto& q : k.punkty) {
        Mx += q.Mx / k.punkty.size();
        My += q.My / k.punkty.size();
    }
    const TSprawdzenie_Dwukierunkowe zero = pow.Sprawdz(5200, 0, 0);
    EXPECT_FALSE(zero.promien_okreslony);
    EXPECT_FALSE(zero.wewnatrz);
    const TSprawdzenie_Dwukierunkowe srodek = pow.Sprawdz(5200, Mx, My);
    EXPECT_FALSE(srodek.promien_okreslony);
    EXPECT_TRUE(srodek.wewnatrz);
}

TEST(KryteriumUproszczone, WykladnikA)
{
    const double przypadki[][2] = {{-0.5, 1.0}, {0.05, 1.0},  {0.1, 1.0}, {0.4, 1.25},
                                   {0.7, 1.5},  {0.85, 1.75}, {1.0, 2.0}, {1.3, 2.0}};
    for (const auto& p : przypadki)
        EXPECT_NEAR(Wykladnik_Kryterium(p[0]), p[1], 1e-12) << p[0];
}

TEST(KryteriumUproszczone, NosnosciZKrzywychJednokierunkowychPoStronieZnaku)
{
    TStan s = Przekroj_Domyslny();
    TGlobal::Oblicz(s);
    TStan t = Obrocony(s);
    TGlobal::Oblicz(t);
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::normalne);
    // At the N of a point of the table the resistances are those points' moments.
    const double NEd = s.krzywa_plus[55].N;
    const TKryterium_Uproszczone k = p.Kryterium_Uproszczone(NEd, 200, -100);
    ASSERT_TRUE(k.okreslone);
    // NRd = 0,35·0,5·50/1,4 + 6·4 cm²·435 MPa = 6 250 + 1 044 kN.
    EXPECT_NEAR(k.NRd, 7294.0, 0.01);
    EXPECT_NEAR(k.a, 1.0 + 0.5 * (NEd / 7294.0 - 0.1) / 0.6, 1e-5);
    EXPECT_NEAR(k.MRdx, s.krzywa_plus[55].M, 1e-9);
    const double MRdy = -[&] {
        // My on the left-compressed side is the turned section's bottom-compressed curve at NEd.
        for (int i = 0; i + 1 < liczba_punktow; ++i)
            if (t.krzywa_minus[i].N <= NEd && NEd <= t.krzywa_minus[i + 1].N) {
                const double u =
                    (NEd - t.krzywa_minus[i].N) / (t.krzywa_minus[i + 1].N - t.krzywa_minus[i].N);
                return -(t.krzywa_minus[i].M + u * (t.krzywa_minus[i + 1].M - t.krzywa_minus[i].M));
            }
        return 0.0;
    }();
    EXPECT_NEAR(k.MRdy, MRdy, 1e-6);
    EXPECT_LT(k.MRdy, 0.0);
    EXPECT_NEAR(k.wartosc, std::pow(200 / k.MRdx, k.a) + std::pow(100 / -k.MRdy, k.a), 1e-12);
    EXPECT_EQ(k.spelnione, k.wartosc <= 1.0);
    EXPECT_FALSE(p.Kryterium_Uproszczone(NEd, 1.01 * k.MRdx, 0).spelnione);
    EXPECT_TRUE(p.Kryterium_Uproszczone(NEd, 0.99 * k.MRdx, 0).spelnione);
    EXPECT_FALSE(p.Kryterium_Uproszczone(1e6, 1, 1).okreslone);
}

struct TZlyStan {
    const char* nazwa;
    void (*zepsuj)(TStan&);
    TWarunki warunki;
    TRodzaj_Bledu rodzaj;
};

void PrintTo(const TZlyStan& p, std::ostream* os)
{
    *os << p.nazwa;
}

class ZlyStanDwukierunkowy : public ::testing::TestWithParam<TZlyStan> {};

TEST_P(ZlyStanDwukierunkowy, JestOdrzucanyZBledem)
{
    TStan s = Przekroj_Domyslny();
    GetParam().zepsuj(s);
    try {
        TPrzekroj_Dwukierunkowy p(s, GetParam().warunki);
        FAIL() << "no error";
    } catch (const TBlad_Analizy& e) {
        EXPECT_EQ(e.Rodzaj(), GetParam().rodzaj) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlyStanDwukierunkowy,
    ::testing::Values(TZlyStan{"nieobliczony", [](TStan&) {}, TWarunki::normalne,
                               TRodzaj_Bledu::dwukierunkowa_bez_krzywych},
                      TZlyStan{"bez_pozaru", [](TStan& s) { TGlobal::Oblicz(s); }, TWarunki::pozar,
                               TRodzaj_Bledu::dwukierunkowa_bez_krzywych},
                      TZlyStan{"za_wiele_komorek",
                               [](TStan& s) {
                                   s.podzial_X = 401;
                                   s.podzial_Y = 500;
                                   TGlobal::Oblicz(s);
                               },
                               TWarunki::normalne, TRodzaj_Bledu::dwukierunkowa_siatka_za_duza},
                      TZlyStan{"za_wiele_wierszy",
                               [](TStan& s) {
                                   s.podzial_X = 1;
                                   s.podzial_Y = 20001;
                                   TGlobal::Oblicz(s);
                               },
                               TWarunki::normalne, TRodzaj_Bledu::dwukierunkowa_siatka_za_duza},
                      // A state whose concrete overflows once integrated: the planes are refused.
                      TZlyStan{"przepelnienie",
                               [](TStan& s) {
                                   TGlobal::Oblicz(s);
                                   s.fcd = 1e308;
                               },
                               TWarunki::normalne, TRodzaj_Bledu::plaszczyzna_nieskonczona}),
    [](const auto& info) { return std::string(info.param.nazwa); });

} // namespace
