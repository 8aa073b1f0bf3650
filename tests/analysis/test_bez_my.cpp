// The branches without My: on sections mirror-symmetric about the vertical axis the uniaxial
// branches themselves, to the last bit; on unsymmetric ones planes that carry no My and reach
// the same N-M points as the solved biaxial contour.

#include "przekroj_domyslny.h"
#include "unt_bez_my.h"
#include "unt_dwukierunkowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

bool Identyczne(const TTab_SilaMoment& a, const TTab_SilaMoment& b)
{
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(TSilaMoment)) == 0;
}

struct TSymetryczny {
    const char* nazwa;
    std::function<void(TStan&)> zmien;
};

class Symetryczny : public ::testing::TestWithParam<TSymetryczny> {};

TEST_P(Symetryczny, GaleziBezMyToKrzyweJednokierunkowe)
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    GetParam().zmien(s);
    TGlobal::Oblicz(s);
    ASSERT_TRUE(s.obliczone_My0);
    EXPECT_TRUE(Identyczne(s.krzywa_plus_My0, s.krzywa_plus));
    EXPECT_TRUE(Identyczne(s.krzywa_minus_My0, s.krzywa_minus));
    EXPECT_FALSE(s.rozne_My0);
    if (s.pozar_obliczony) {
        EXPECT_TRUE(Identyczne(s.krzywa_pozar_plus_My0, s.krzywa_pozar_plus));
        EXPECT_TRUE(Identyczne(s.krzywa_pozar_minus_My0, s.krzywa_pozar_minus));
        EXPECT_FALSE(s.rozne_pozar_My0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Symetryczny,
    ::testing::Values(
        TSymetryczny{"domyslny_w_pozarze", [](TStan&) {}},
        TSymetryczny{"bez_pozaru", [](TStan& s) { s.glebokosc = 0; }},
        TSymetryczny{"lewa_i_prawa",
                     [](TStan& s) {
                         s.kraw_gorna = false;
                         s.kraw_lewa = s.kraw_prawa = true;
                     }},
        TSymetryczny{"cztery_krawedzie",
                     [](TStan& s) {
                         s.kraw_dolna = s.kraw_lewa = s.kraw_prawa = true;
                         s.prety[0].temp = s.prety[1].temp = 400;
                     }},
        // A bar on the axis pairs with itself; the others in mirrored pairs, listed apart.
        TSymetryczny{"pret_na_osi_i_pary_nie_po_kolei",
                     [](TStan& s) {
                         s.prety[0].x = 0;
                         s.prety[0].pole = 9e-4;
                         s.prety[1] = {0.1, 0.0, 0.01, 4e-4, 20};
                         s.prety[2] = {-0.12, -0.2, 0.01, 2e-4, 20};
                         s.prety[3] = {-0.1, 0.0, 0.01, 4e-4, 20};
                         s.prety.push_back({0.12, -0.2, 0.01, 2e-4, 20});
                         s.liczba_pretow = 7;
                     }},
        // Unequal temperatures left and right matter in fire only.
        TSymetryczny{"rozne_temperatury_bez_pozaru",
                     [](TStan& s) {
                         s.glebokosc = 0;
                         s.prety[4].temp = 300;
                     }}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Symetria, RozpoznajeNiesymetrycznyPrzekroj)
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    EXPECT_TRUE(Symetryczny_Wzgledem_Pionu(s, true));
    s.kraw_lewa = true;
    EXPECT_FALSE(Symetryczny_Wzgledem_Pionu(s, true));
    EXPECT_TRUE(Symetryczny_Wzgledem_Pionu(s, false)); // the edges do not burn when cold
    s.kraw_lewa = false;
    s.prety[4].temp = 500; // the right top bar stays at 620
    EXPECT_FALSE(Symetryczny_Wzgledem_Pionu(s, true));
    EXPECT_TRUE(Symetryczny_Wzgledem_Pionu(s, false));
    s.prety[1].pole = 5e-4;
    EXPECT_FALSE(Symetryczny_Wzgledem_Pionu(s, false));
}

// How far the points of galaz lie from the polyline l on the chart at most (kNm), N scaled as
// Odstep_Galezi scales it: one way only, so the planes found between the table's ratios, where
// the uniaxial branch runs a chord, count nothing.
double Od_Lamanej(const TTab_SilaMoment& galaz, const TTab_SilaMoment& l)
{
    double M_max = 0, N_min = INFINITY, N_max = -INFINITY;
    for (const auto& q : galaz) {
        M_max = std::max(M_max, std::fabs(q.M));
        N_min = std::min(N_min, q.N);
        N_max = std::max(N_max, q.N);
    }
    const double k = M_max / (N_max - N_min);
    double wynik = 0;
    for (const auto& p : galaz) {
        double d = INFINITY;
        for (std::size_t i = 0; i + 1 < l.size(); ++i) {
            const double dM = l[i + 1].M - l[i].M, dN = k * (l[i + 1].N - l[i].N);
            const double pM = p.M - l[i].M, pN = k * (p.N - l[i].N);
            const double d2 = dM * dM + dN * dN;
            const double u = d2 > 0 ? std::clamp((pM * dM + pN * dN) / d2, 0.0, 1.0) : 0.0;
            d = std::min(d, std::hypot(pM - u * dM, pN - u * dN));
        }
        wynik = std::max(wynik, d);
    }
    return wynik;
}

// A bar moved by a micrometre leaves the symmetric section's curves all but unchanged, but the
// branches now come from the turned planes: at normal temperature every uniaxial point must
// lie on them to a hundredth of a kNm, which checks the turned planes against the uniaxial
// integration point by point. (The other way round the branches without My may lie outside the
// uniaxial chords, where the table's ratios leave gaps near the tension end and planes between
// them are solved.) In fire the turned planes leave out the uniaxial tension end's hook (the
// plane at the first depth ratio strains the hot bars past their ultimate strain whatever its
// turn, and carries My), by less than the chart's threshold.
TEST(BezMy, PrawieSymetrycznyJakJednokierunkowy)
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    s.prety[0].x -= 1e-6;
    TGlobal::Oblicz(s);
    ASSERT_TRUE(s.obliczone_My0);
    EXPECT_FALSE(s.rozne_My0);
    EXPECT_FALSE(s.rozne_pozar_My0);
    EXPECT_LT(Od_Lamanej(s.krzywa_plus, s.krzywa_plus_My0), 0.01);
    EXPECT_LT(Od_Lamanej(s.krzywa_minus, s.krzywa_minus_My0), 0.01);
    EXPECT_LT(Od_Lamanej(s.krzywa_pozar_plus, s.krzywa_pozar_plus_My0), 0.005 * 516.5);
    EXPECT_LT(Od_Lamanej(s.krzywa_pozar_minus, s.krzywa_pozar_minus_My0), 0.01);
    EXPECT_LT(Odstep_Galezi(s.krzywa_plus, s.krzywa_plus_My0), 0.005 * 516.5);
    EXPECT_GE(s.krzywa_plus_My0.size(), 502u);
}

// Every point of a branch without My is a plane that carries no My: the solved contour at its
// N crosses My = 0 at the point's M (to the contour's 72-sided outline, within 0,5 %).
TEST(BezMy, PunktyLezaNaKonturzePrzyMyZero)
{
    TStan s = Przekroj_Domyslny_W_Pozarze();
    s.kraw_lewa = true;
    s.glebokosc = 0.04;
    TGlobal::Oblicz(s);
    ASSERT_TRUE(s.obliczone_My0);
    EXPECT_FALSE(s.rozne_My0); // the bars alone are symmetric
    EXPECT_TRUE(s.rozne_pozar_My0);
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::pozar);
    double najwiekszy = 0;
    for (const auto& q : s.krzywa_pozar_minus_My0)
        najwiekszy = std::max(najwiekszy, std::fabs(q.M));
    int sprawdzone = 0;
    for (const auto* k : {&s.krzywa_pozar_plus_My0, &s.krzywa_pozar_minus_My0}) {
        ASSERT_GT(k->size(), 50u);
        for (std::size_t i = 5; i + 5 < k->size(); i += 10) {
            const TSilaMoment& q = (*k)[i];
            const TSprawdzenie_Dwukierunkowe w = Sprawdz_Na_Konturze(p.Kontur(q.N), q.M, 0.0);
            // Near the tension end the contour in fire may leave the origin outside; there
            // the ray from it says nothing.
            if (!w.promien_okreslony)
                continue;
            ++sprawdzone;
            // The ray's utilisation scaled to a distance in kNm.
            EXPECT_NEAR(std::fabs(q.M) * (w.wykorzystanie - 1.0), 0.0, 0.005 * najwiekszy)
                << i << " M " << q.M << " N " << q.N;
        }
    }
    EXPECT_GE(sprawdzone, 12);
}

// Whether the chart draws the branches without My is decided by comparing them with the
// uniaxial ones only as far as the threshold needs: the flag must be the full distance's
// verdict, on sections where it holds and where it does not.
TEST(BezMy, RozneJakPelnyOdstep)
{
    const struct {
        const char* nazwa;
        std::function<void(TStan&)> zmien;
    } przypadki[] = {
        {"bar moved by a micrometre", [](TStan& s) { s.prety[0].x -= 1e-6; }},
        {"corner fire",
         [](TStan& s) {
             s.kraw_lewa = true;
             s.glebokosc = 0.04;
         }},
        {"unequal bars",
         [](TStan& s) {
             s.prety[0].pole *= 2.5;
             s.prety[3].pole *= 0.5;
         }},
        {"hot bar on one side",
         [](TStan& s) {
             s.kraw_prawa = true;
             s.prety[5].temp = 450;
         }},
    };
    int rozne = 0, nierozne = 0;
    for (const auto& p : przypadki) {
        TStan s = Przekroj_Domyslny_W_Pozarze();
        p.zmien(s);
        TGlobal::Oblicz(s);
        ASSERT_TRUE(s.obliczone_My0) << p.nazwa;
        const auto pelny = [](const TTab_SilaMoment& plus, const TTab_SilaMoment& minus,
                              const TTab_SilaMoment& plus0, const TTab_SilaMoment& minus0) {
            double skala = 1e-9;
            for (const auto* k : {&plus, &minus})
                for (const auto& q : *k)
                    skala = std::max(skala, std::fabs(q.M));
            const double odstep =
                std::max(Odstep_Galezi(plus, plus0), Odstep_Galezi(minus, minus0));
            return !(odstep <= prog_rysowania_My0 * skala);
        };
        EXPECT_EQ(s.rozne_My0,
                  pelny(s.krzywa_plus, s.krzywa_minus, s.krzywa_plus_My0, s.krzywa_minus_My0))
            << p.nazwa;
        EXPECT_EQ(s.rozne_pozar_My0, pelny(s.krzywa_pozar_plus, s.krzywa_pozar_minus,
                                           s.krzywa_pozar_plus_My0, s.krzywa_pozar_minus_My0))
            << p.nazwa;
        for (const bool r : {s.rozne_My0, s.rozne_pozar_My0})
            (r ? rozne : nierozne) += 1;
    }
    // Both verdicts occur among the cases.
    EXPECT_GE(rozne, 2);
    EXPECT_GE(nierozne, 2);
}

} // namespace
