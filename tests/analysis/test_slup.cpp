// The column check: slenderness, the imperfection, the nominal curvature and Method A, each
// against figures computed apart from the program.

#include "przekroj_domyslny.h"
#include "unt_slup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double tol = 1e-6; // relative

void Blisko(double oczekiwana, double wynik, const char* co)
{
    EXPECT_NEAR(wynik, oczekiwana, tol * std::max(1.0, std::abs(oczekiwana))) << co;
}

// The default section (b 0,35, h 0,50, fcd 50/1,4, six bars of 4 cm² at 435 MPa, d 0,45).
TSlup_Dane Slup(double l0, double phi, double c, double NEd, double M01, double M02)
{
    TSlup_Dane d;
    d.l0 = l0;
    d.phi_ef = phi;
    d.c = c;
    d.b = 0.35;
    d.h = 0.5;
    d.fck = 50;
    d.fcd = 50 / 1.4;
    d.As = 24e-4;
    d.As_fyd = 24e-4 * 435 * 1000;
    d.eps_yd = 435.0 / 200000.0;
    d.d = 0.45;
    d.NEd = NEd;
    d.M01 = M01;
    d.M02 = M02;
    return d;
}

struct TPrzypadek_Slupa {
    const char* nazwa;
    TSlup_Dane dane;
    // Expected: lambda, lambda_lim (inf where n <= 0), ei, M0e, 1/r, e2, M2, MEd.
    double lambda, lambda_lim, ei, M0e, r_odwr, e2, M2, MEd;
    bool drugi_rzad;
};

class Slup_Tabela : public ::testing::TestWithParam<TPrzypadek_Slupa> {};

TEST_P(Slup_Tabela, KazdyWzorJakLiczonyOsobno)
{
    const auto& p = GetParam();
    const TSlup_Wynik w = Oblicz_Slup(p.dane);
    Blisko(p.lambda, w.lambda, "lambda");
    if (std::isinf(p.lambda_lim)) {
        EXPECT_TRUE(std::isinf(w.lambda_lim));
    } else {
        Blisko(p.lambda_lim, w.lambda_lim, "lambda_lim");
    }
    EXPECT_EQ(w.drugi_rzad, p.drugi_rzad);
    Blisko(p.ei, w.ei, "ei");
    Blisko(p.M0e, w.M0e, "M0e");
    Blisko(p.r_odwr, w.r_odwr, "1/r");
    Blisko(p.e2, w.e2, "e2");
    Blisko(p.M2, w.M2, "M2");
    Blisko(p.MEd, w.MEd, "MEd");
    if (!p.drugi_rzad) { // below the limit: the first-order moment with the imperfection
        EXPECT_EQ(w.MEd, w.M02e);
    }
}

const double inf = std::numeric_limits<double>::infinity();
INSTANTIATE_TEST_SUITE_P(
    Reczne, Slup_Tabela,
    ::testing::Values(
        // lambda 41,57 <= 47,15: second order ignored, MEd = M02 + NEd l0/400.
        TPrzypadek_Slupa{"krotki", Slup(6, 1, 10, 1500, 50, 100), 41.569219382, 47.153649558, 0.015,
                         102.5, 0, 0, 0, 122.5, false},
        // Slender: M0e + M2 governs; Kr = 1 (n < nbal), Kphi = 1,184.
        TPrzypadek_Slupa{"smukly", Slup(9, 1, 10, 1500, 50, 100), 62.353829072, 47.153649558,
                         0.0225, 113.75, 0.012720343, 0.103034779, 154.552168707, 268.302168707,
                         true},
        // The same bent the other way: every moment changes sign.
        TPrzypadek_Slupa{"ujemny", Slup(9, 1, 10, 1500, -50, -100), 62.353829072, 47.153649558,
                         0.0225, -113.75, 0.012720343, 0.103034779, -154.552168707, -268.302168707,
                         true},
        // Double curvature (rm = -0,5, C = 2,2) keeps it short.
        TPrzypadek_Slupa{"podwojna", Slup(8, 0, 10, 1200, 40, -80), 55.425625842, 115.98264238,
                         0.02, -56.0, 0, 0, 0, -104.0, false},
        // Heavy axial load: Kr = 0,2699, constant moment with c = 8, phi 2.
        TPrzypadek_Slupa{"ciezki", Slup(7, 2, 8, 6000, 120, 120), 48.497422612, 11.78841239, 0.0175,
                         225.0, 0.004503444, 0.027583593, 165.501560774, 390.501560774, true},
        // Tension: no limit, and the imperfection still adds with |NEd|.
        TPrzypadek_Slupa{"rozciagany", Slup(7, 0, 10, -200, 10, 20), 48.497422612, inf, 0.0175,
                         19.5, 0, 0, 0, 23.5, false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Slup, MomentZerowyToSamaImperfekcja)
{
    // M01 = M02 = 0: rm = 1 (C = 0,7) and the moment is NEd ei plus M2.
    TSlup_Dane d = Slup(7, 0, 10, 900, 0, 0);
    d.b = d.h = 0.3;
    d.fck = 30;
    d.fcd = 20;
    d.As_fyd = 12e-4 * 500 * 1000;
    d.eps_yd = 500.0 / 200000.0;
    d.d = 0.25;
    const TSlup_Wynik w = Oblicz_Slup(d);
    Blisko(25.560386017, w.lambda_lim, "lambda_lim");
    Blisko(0.892857143, w.Kr, "Kr");
    Blisko(1.0, w.Kphi, "Kphi"); // beta < 0: Kphi stays 1
    Blisko(87.5, w.M2, "M2");
    Blisko(103.25, w.MEd, "MEd");
}

TEST(Slup, ZleDaneOdrzucone)
{
    struct {
        TSlup_Dane d;
        TRodzaj_Bledu rodzaj;
    } przypadki[] = {
        {Slup(0, 0, 10, 1000, 10, 20), TRodzaj_Bledu::poza_zakresem},
        {Slup(-3, 0, 10, 1000, 10, 20), TRodzaj_Bledu::poza_zakresem},
        {Slup(NAN, 0, 10, 1000, 10, 20), TRodzaj_Bledu::poza_zakresem},
        {Slup(5, -0.1, 10, 1000, 10, 20), TRodzaj_Bledu::poza_zakresem},
        {Slup(5, 0, 9, 1000, 10, 20), TRodzaj_Bledu::wartosc_niedozwolona},
        {Slup(5, 0, 10, 1000, 30, 20), TRodzaj_Bledu::slup_momenty_konca},
        {Slup(5, 0, 10, 1000, -30, 20), TRodzaj_Bledu::slup_momenty_konca},
        {Slup(0.4, 0, 10, 1000, 10, 20), TRodzaj_Bledu::slup_krotszy_od_przekroju},
    };
    for (const auto& p : przypadki) {
        try {
            Oblicz_Slup(p.d, "l0,fi");
            ADD_FAILURE() << "accepted l0 " << p.d.l0 << " phi " << p.d.phi_ef;
        } catch (const TBlad_Analizy& e) {
            EXPECT_EQ(e.Rodzaj(), p.rodzaj) << e.what();
        }
    }
}

TEST(Slup, DanePrzekrojuNormalneIWPozarze)
{
    const TStan s = Przekroj_Domyslny();
    TSlup_Dane d = Dane_Przekroju(s, false, 1);
    Blisko(0.45, d.d, "d");
    Blisko(0.35, d.b, "b");
    Blisko(0.5, d.h, "h");
    Blisko(24e-4 * 435 * 1000, d.As_fyd, "As fyd");
    Blisko(435.0 / 200000.0, d.eps_yd, "eps_yd");

    // 0,03 m burnt from the top; the top bars at 620 °C: ky 0,422, kEs 0,274 (Table 3.2a,
    // hot-rolled, between 600 and 700 °C).
    const TStan p = Przekroj_Domyslny_W_Pozarze();
    d = Dane_Przekroju(p, true, 1); // top compressed: the cold bottom bars in tension
    Blisko(0.47, d.h, "h_fi");
    Blisko(0.42, d.d, "d_fi +");
    Blisko(435.0 / 200000.0, d.eps_yd, "eps_yd +");
    Blisko((16e-4 * 435 + 8e-4 * 435 * 0.422) * 1000, d.As_fyd, "As fyd,fi");
    // Bottom compressed: the reduced section's mid-depth is y = -0,015, so the hot top bars
    // and the cold middle ones (y = 0) are on the tension side: d from the bottom edge to
    // their centroid, eps_yd the mean of the two.
    d = Dane_Przekroju(p, true, -1);
    Blisko((0.45 + 0.25) / 2, d.d, "d_fi -");
    Blisko((435.0 * 0.422 / (200000.0 * 0.274) + 435.0 / 200000.0) / 2, d.eps_yd, "eps_yd,fi -");
}

struct TPrzypadek_A {
    const char* nazwa;
    TMetoda_A_Dane dane;
    double R; // NaN where out of range
    TWarunek_A niespelniony;
};

class Metoda_A_Tabela : public ::testing::TestWithParam<TPrzypadek_A> {};

TEST_P(Metoda_A_Tabela, CzasLubWarunek)
{
    const auto& p = GetParam();
    const TMetoda_A_Wynik w = Metoda_A(p.dane);
    if (!std::isnan(p.R)) {
        EXPECT_TRUE(w.niespelnione.empty());
        Blisko(p.R, w.R, "R");
    } else {
        ASSERT_EQ(w.niespelnione.size(), 1U);
        EXPECT_EQ(w.niespelnione[0].warunek, p.niespelniony);
        EXPECT_EQ(w.R, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reczne, Metoda_A_Tabela,
    ::testing::Values(
        // 400 × 400, 8 bars, a 45, mu 0,25, l0,fi 3: R = 180,92 min.
        TPrzypadek_A{
            "kwadrat", {45, 0.4, 0.4, 0.3, 1500, 6000, 3.0, 8, 0.01}, 180.919075874, TWarunek_A::a},
        // 350 × 500, 4 bars (Rn 0), mu 0,2, l0,fi 4: R = 132,30 min.
        TPrzypadek_A{"prostokat",
                     {40, 0.35, 0.5, 0.2, 1000, 5000, 4.0, 4, 0.0},
                     132.304657806,
                     TWarunek_A::a},
        TPrzypadek_A{"otulina", {20, 0.4, 0.4, 0.3, 1500, 6000, 3.0, 8, 0.0}, NAN, TWarunek_A::a},
        TPrzypadek_A{"dlugi", {45, 0.4, 0.4, 0.3, 1500, 6000, 6.5, 8, 0.0}, NAN, TWarunek_A::l0_fi},
        TPrzypadek_A{
            "waski", {45, 0.18, 0.2, 0.3, 300, 2000, 3.0, 4, 0.0}, NAN, TWarunek_A::b_prim},
        TPrzypadek_A{
            "wydluzony", {45, 0.3, 0.6, 0.3, 1500, 6000, 3.0, 8, 0.0}, NAN, TWarunek_A::proporcje},
        // e 0,07 m > 0,15 h = 0,06 m.
        TPrzypadek_A{
            "mimosrod", {45, 0.4, 0.4, 0.3, 1500, 6000, 3.0, 8, 0.07}, NAN, TWarunek_A::mimosrod}),
    [](const auto& info) { return std::string(info.param.nazwa); });

} // namespace
