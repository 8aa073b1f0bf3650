// The check of design points: the region by the non-zero rule with its outline, both
// utilisations, the load-case file, and the ranges of the inputs.

#include "unt_formy.h"
#include "unt_wejscie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace {

TStan Oblicz(const TWejscie& w)
{
    TStan s;
    EXPECT_TRUE(Wpisz_Wejscie(s, w));
    TGlobal::Oblicz(s);
    return s;
}

// The hot square column whose fire branches loop back at their tension end.
TWejscie Goracy_Slup()
{
    TWejscie w = Wejscie_Domyslne();
    w.szer = w.wys = 0.3;
    w.fck = 30;
    w.glebokosc = 0.025;
    w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = true;
    w.prety = {{0.1, 0.1, 3.14, 450},
               {-0.1, 0.1, 3.14, 450},
               {0.1, -0.1, 3.14, 450},
               {-0.1, -0.1, 3.14, 450}};
    return w;
}

TEST(Obszar, PetlaNaKoncuRozciaganiaJestWewnatrz)
{
    const TStan s = Oblicz(Goracy_Slup());
    const TObszar pozar(s.krzywa_pozar_plus, s.krzywa_pozar_minus);
    // The bars alone carry about 486 kN of tension: (0, -100) and (20, -100) are inside.
    EXPECT_TRUE(pozar.Wewnatrz(0, -100));
    EXPECT_TRUE(pozar.Wewnatrz(20, -100));
    // A point inside the loop itself: the middle of the first segment's far side.
    const TSilaMoment a = s.krzywa_pozar_plus[0];
    const TSilaMoment b = s.krzywa_pozar_plus[3];
    EXPECT_TRUE(pozar.Wewnatrz((a.M + b.M) / 2, (a.N + b.N) / 2));
    EXPECT_FALSE(pozar.Wewnatrz(0, -600));
}

TEST(Obszar, DwaRazyOtoczonyPunktJestWewnatrz)
{
    // An outline that winds twice round the square (1..3, 1..3) before it closes: the
    // even-odd rule called that square outside; the non-zero rule keeps it inside.
    const TTab_SilaMoment plus = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 1}, {3, 1}, {3, 3}, {1, 3}};
    const TTab_SilaMoment minus = {{0, 0}, {1, 0.5}};
    const TObszar o(plus, minus);
    EXPECT_TRUE(o.Wewnatrz(2, 2));
    EXPECT_TRUE(o.Wewnatrz(3.5, 3.5));
    EXPECT_TRUE(o.Wewnatrz(0.5, 2));
    EXPECT_FALSE(o.Wewnatrz(5, 2));
    EXPECT_FALSE(o.Wewnatrz(2, -1));
}

TEST(Obszar, ObwodNalezyDoObszaru)
{
    const TStan s = Oblicz([] {
        TWejscie w = Wejscie_Domyslne();
        w.glebokosc = 0;
        return w;
    }());
    const TObszar o(s.krzywa_plus, s.krzywa_minus);
    // Every point of the outline, and the middle of every segment, is inside.
    for (std::size_t i = 0; i + 1 < s.krzywa_plus.size(); ++i) {
        const auto& a = s.krzywa_plus[i];
        const auto& b = s.krzywa_plus[i + 1];
        EXPECT_TRUE(o.Wewnatrz(a.M, a.N)) << i;
        EXPECT_TRUE(o.Wewnatrz((a.M + b.M) / 2, (a.N + b.N) / 2)) << i;
    }
    // The pure-tension corner as printed with three decimals, and just beyond the tolerance.
    EXPECT_TRUE(o.Wewnatrz(0, -1044.000));
    EXPECT_FALSE(o.Wewnatrz(0, -1044.1));
}

struct TPrzekrojLosowy {
    const char* nazwa;
    TWejscie (*wejscie)();
};

void PrintTo(const TPrzekrojLosowy& p, std::ostream* os)
{
    *os << p.nazwa;
}

class Wykorzystanie : public ::testing::TestWithParam<TPrzekrojLosowy> {};

// A point called outside never has a utilisation along the load line of 1 or less; a
// utilisation at NEd is given only where (0, NEd) is inside, and then below 1 inside.
TEST_P(Wykorzystanie, ZgodneZWerdyktem)
{
    const TStan s = Oblicz(GetParam().wejscie());
    std::mt19937 los(12345);
    for (const auto& [plus, minus] : {std::pair{&s.krzywa_plus, &s.krzywa_minus},
                                      std::pair{&s.krzywa_pozar_plus, &s.krzywa_pozar_minus}}) {
        if (plus->empty())
            continue;
        const TObszar o(*plus, *minus);
        double M_min = 0, M_max = 0, N_min = 0, N_max = 0;
        for (const auto* k : {plus, minus})
            for (const auto& p : *k) {
                M_min = std::min(M_min, p.M);
                M_max = std::max(M_max, p.M);
                N_min = std::min(N_min, p.N);
                N_max = std::max(N_max, p.N);
            }
        std::uniform_real_distribution<double> M(1.3 * M_min - 10, 1.3 * M_max + 10);
        std::uniform_real_distribution<double> N(1.3 * N_min - 10, 1.3 * N_max + 10);
        int na_zewnatrz = 0;
        for (int i = 0; i < 4000; ++i) {
            const double m = M(los);
            const double n = N(los);
            const TOcena ocena = Ocen(o, m, n);
            if (!ocena.wewnatrz) {
                ++na_zewnatrz;
                if (ocena.wykorzystanie_linii) {
                    EXPECT_GT(*ocena.wykorzystanie_linii, 1.0) << m << " " << n;
                }
                if (ocena.wykorzystanie_N) {
                    EXPECT_GT(std::fabs(*ocena.wykorzystanie_N), 1.0 - 1e-9) << m << " " << n;
                }
            }
            if (ocena.wykorzystanie_N) {
                EXPECT_TRUE(o.Wewnatrz(0, n));
            }
        }
        EXPECT_GT(na_zewnatrz, 400); // the rule was tried on many outside points
    }
}

INSTANTIATE_TEST_SUITE_P(Przekroje, Wykorzystanie,
                         ::testing::Values(TPrzekrojLosowy{"domyslny", &Wejscie_Domyslne},
                                           TPrzekrojLosowy{"goracy_slup", &Goracy_Slup},
                                           TPrzekrojLosowy{
                                               "niesymetryczny",
                                               [] {
                                                   TWejscie w = Wejscie_Domyslne();
                                                   w.prety = {{0, -0.2, 12, 20}, {0, 0.2, 2, 700}};
                                                   w.kraw_dolna = true;
                                                   return w;
                                               }}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Wykorzystanie, DefinicjeNaProstymObszarze)
{
    // A diamond through (±5, 0) and (0, ±10).
    const TObszar o({{0, -10}, {5, 0}, {0, 10}}, {{0, -10}, {-5, 0}, {0, 10}});
    const TOcena w = Ocen(o, 1.25, 2.5); // half-way to the edge along the ray and at N
    EXPECT_DOUBLE_EQ(*w.wykorzystanie_linii, 0.5);
    EXPECT_DOUBLE_EQ(*w.wykorzystanie_N, 1.25 / 3.75);
    EXPECT_TRUE(w.wewnatrz);
    const TOcena z = Ocen(o, 5, 5);
    EXPECT_FALSE(z.wewnatrz);
    EXPECT_DOUBLE_EQ(*z.wykorzystanie_linii, 1.5);
    EXPECT_FALSE(Ocen(o, 0, 11).wykorzystanie_N);
    EXPECT_EQ(Ocen(o, 0, 11).powod_N, "offset");
    // A region with no width at NEd but a rounding remainder there (a section of one cell and
    // no bars): no MEd/MRd of 10¹⁵, but none, as where MRd is exactly 0.
    const TObszar wasko({{0, -10}, {1e-13, 0}, {0, 10}}, {{0, -10}, {-2e-13, 0}, {0, 10}});
    for (const double MEd : {5.0, -5.0}) {
        const TOcena r = Ocen(wasko, MEd, 0);
        EXPECT_FALSE(r.wykorzystanie_N) << *r.wykorzystanie_N;
        EXPECT_EQ(r.powod_N, "missing");
        EXPECT_FALSE(r.wewnatrz);
    }
    // A region that does not hold O: no utilisation along the load line.
    const TObszar daleko({{0, 10}, {5, 20}, {0, 30}}, {{0, 10}, {-5, 20}, {0, 30}});
    EXPECT_FALSE(Ocen(daleko, 0, 20).wykorzystanie_linii);
    EXPECT_EQ(Ocen(daleko, 0, 20).powod_linii, "origin");
    // A region without width, the line M = N / 10 through O: the ray to a point off the line
    // leaves the region at O itself, in either direction of N.
    const TObszar linia({{-6, -60}, {0, 0}, {4, 40}}, {{-6, -60}, {0, 0}, {4, 40}});
    for (const double N : {-10.0, 10.0}) {
        const TOcena l = Ocen(linia, 0, N);
        EXPECT_FALSE(l.wewnatrz);
        EXPECT_FALSE(l.wykorzystanie_linii) << *l.wykorzystanie_linii;
        EXPECT_EQ(l.powod_linii, "edge");
    }
    TWynik_Przypadku w_linii;
    w_linii.przypadek = {"", 0, -10};
    w_linii.normalna = Ocen(linia, 0, -10);
    const std::string json = Raport_Punktu(w_linii, TForma::json);
    EXPECT_NE(
        json.find("\"utilisation_load_line\": null, \"utilisation_load_line_none\": \"edge\""),
        std::string::npos)
        << json;
}

struct TPrzypadekCsv {
    const char* nazwa;
    const char* tekst;
    std::vector<TPrzypadek> oczekiwane;
};

void PrintTo(const TPrzypadekCsv& p, std::ostream* os)
{
    *os << p.nazwa;
}

class PlikPrzypadkow : public ::testing::TestWithParam<TPrzypadekCsv> {};

TEST_P(PlikPrzypadkow, Czytany)
{
    const auto w = Czytaj_Przypadki(GetParam().tekst);
    ASSERT_EQ(w.size(), GetParam().oczekiwane.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_EQ(w[i].nazwa, GetParam().oczekiwane[i].nazwa);
        EXPECT_DOUBLE_EQ(w[i].MEd, GetParam().oczekiwane[i].MEd);
        EXPECT_DOUBLE_EQ(w[i].NEd, GetParam().oczekiwane[i].NEd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PlikPrzypadkow,
    ::testing::Values(TPrzypadekCsv{"naglowek_nazwy_srednik",
                                    "name;MEd;NEd\r\nA;1,5;-2\r\n B ; 3 ;4e3\r\n",
                                    {{"A", 1.5, -2}, {"B", 3, 4000}}},
                      TPrzypadekCsv{
                          "bez_nazw_przecinek", "1.5,2\n\n-3,4\n", {{"1", 1.5, 2}, {"2", -3, 4}}},
                      TPrzypadekCsv{"pusty", "", {}},
                      TPrzypadekCsv{"tylko_naglowek", "MEd,NEd\n", {}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(PlikPrzypadkow, ZlaLiniaJestOdrzucana)
{
    for (const char* t : {"1;2\n3;x\n", "1;2\n3\n", "1;2\na;b;c;d\n", "1;2\n1e999;0\n"}) {
        try {
            Czytaj_Przypadki(t);
            FAIL() << t;
        } catch (const TBlad_Wejscia& e) {
            EXPECT_EQ(e.Rodzaj(), TRodzaj_Bledu::przypadek_zly);
            EXPECT_EQ(e.Liczby(), std::vector<double>{2});
        }
    }
}

struct TZakres_Przypadek {
    const char* nazwa;
    void (*zmien)(TWejscie&);
    const char* wielkosc; // "" when the input is accepted
};

void PrintTo(const TZakres_Przypadek& p, std::ostream* os)
{
    *os << p.nazwa;
}

class Zakres : public ::testing::TestWithParam<TZakres_Przypadek> {};

// The shared input step refuses, for the window and the tool alike, before anything is
// written into the state.
TEST_P(Zakres, WspolnyKrokWejscia)
{
    TWejscie w = Wejscie_Domyslne();
    GetParam().zmien(w);
    TStan s;
    s.fck = -1; // untouched when the input is refused
    if (*GetParam().wielkosc == '\0') {
        EXPECT_NO_THROW(Sprawdz_Wejscie(w));
        EXPECT_TRUE(Wpisz_Wejscie(s, w));
        return;
    }
    for (int krok = 0; krok < 2; ++krok) {
        try {
            krok == 0 ? Sprawdz_Wejscie(w) : static_cast<void>(Wpisz_Wejscie(s, w));
            FAIL() << "accepted";
        } catch (const TBlad_Wejscia& e) {
            EXPECT_EQ(e.Rodzaj(), TRodzaj_Bledu::poza_zakresem);
            EXPECT_EQ(e.Teksty().at(0), GetParam().wielkosc);
        }
    }
    EXPECT_EQ(s.fck, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Zakres,
    ::testing::Values(
        TZakres_Przypadek{"domyslny", [](TWejscie&) {}, ""},
        TZakres_Przypadek{"granice",
                          [](TWejscie& w) {
                              w.szer = w.wys = 100;
                              w.fck = 500;
                              w.gamma_C = 10;
                              w.glebokosc = 0;
                              w.prety = {{-50, 50, 10000, 1500}, {0, 0, 1e-6, -50}};
                          },
                          ""},
        TZakres_Przypadek{"szer_ujemna", [](TWejscie& w) { w.szer = -0.35; }, "szer"},
        TZakres_Przypadek{"wys_zero", [](TWejscie& w) { w.wys = 0; }, "wys"},
        TZakres_Przypadek{"szer_ogromna", [](TWejscie& w) { w.szer = 1e308; }, "szer"},
        TZakres_Przypadek{"fck_ujemne", [](TWejscie& w) { w.fck = -30; }, "fck"},
        TZakres_Przypadek{"fck_ogromne", [](TWejscie& w) { w.fck = 1e100; }, "fck"},
        TZakres_Przypadek{"gamma_zero", [](TWejscie& w) { w.gamma_C = 0; }, "gamma_C"},
        TZakres_Przypadek{"fyk_ujemne", [](TWejscie& w) { w.fyk = -435; }, "fyk"},
        TZakres_Przypadek{"es_zero", [](TWejscie& w) { w.Es = 0; }, "Es"},
        TZakres_Przypadek{"glebokosc_ujemna", [](TWejscie& w) { w.glebokosc = -0.03; },
                          "glebokosc"},
        TZakres_Przypadek{"pole_zero", [](TWejscie& w) { w.prety[2].pole_cm2 = 0; }, "pret_pole"},
        TZakres_Przypadek{"pole_ogromne", [](TWejscie& w) { w.prety[0].pole_cm2 = 1e308; },
                          "pret_pole"},
        TZakres_Przypadek{"temperatura", [](TWejscie& w) { w.prety[0].temp = 1501; }, "pret_temp"},
        TZakres_Przypadek{"polozenie", [](TWejscie& w) { w.prety[0].x = -101; }, "pret_x"},
        TZakres_Przypadek{"NEd_nieskonczone", [](TWejscie& w) { w.NEd = HUGE_VAL; }, "NEd"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Zakres, ZaDuzaGlebokoscToOsobnyBlad)
{
    TWejscie w = Wejscie_Domyslne();
    w.glebokosc = 0.51; // the top edge alone may lose the whole 0,50
    try {
        Sprawdz_Wejscie(w);
        FAIL();
    } catch (const TBlad_Wejscia& e) {
        EXPECT_EQ(e.Rodzaj(), TRodzaj_Bledu::za_duza_glebokosc);
    }
    TStan s;
    EXPECT_FALSE(Wpisz_Wejscie(s, w)); // the window shows its own message for this one
}

// A bar whose centre lies outside the rectangle is refused, naming the bar and its position,
// by the window's and the tool's shared input step; one on the edge is inside.
TEST(Zakres, PretPozaPrzekrojemToOsobnyBlad)
{
    struct TPrzypadek {
        double x, y;
        bool przyjety;
    };
    const TPrzypadek przypadki[] = {{1.0, 0.0, false},
                                    {0.0, -0.26, false},
                                    {0.176, 0.1, false},
                                    {0.175, 0.25, true},
                                    {-0.175, -0.25, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.x);
        TWejscie w = Wejscie_Domyslne();
        w.prety[3].x = p.x;
        w.prety[3].y = p.y;
        TStan s;
        if (p.przyjety) {
            EXPECT_NO_THROW(Sprawdz_Wejscie(w));
            EXPECT_TRUE(Wpisz_Wejscie(s, w));
            continue;
        }
        for (int krok = 0; krok < 2; ++krok) {
            try {
                krok == 0 ? Sprawdz_Wejscie(w) : static_cast<void>(Wpisz_Wejscie(s, w));
                FAIL() << "accepted";
            } catch (const TBlad_Wejscia& e) {
                EXPECT_EQ(e.Rodzaj(), TRodzaj_Bledu::pret_poza_przekrojem);
                EXPECT_EQ(e.Liczby(), (std::vector<double>{4, p.x, p.y, 0.35, 0.5}));
            }
        }
        EXPECT_EQ(s.liczba_pretow, 0);
    }
}

} // namespace
