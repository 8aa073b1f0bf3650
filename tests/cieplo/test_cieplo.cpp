// The fire's temperature field: material laws, a published approximation, physics that any
// correct field obeys, convergence of the default mesh and step, progress and refusals.

#include "unt_bledy.h"
#include "unt_cieplo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double tol_materialu = 1e-9;

TZadanie_Ciepla Zadanie(double szer, double wys, std::array<bool, 4> nagrzewane, double minuty)
{
    TZadanie_Ciepla z;
    z.szer = szer;
    z.wys = wys;
    z.nagrzewane = nagrzewane;
    z.czas_min = minuty;
    return z;
}

constexpr std::array<bool, 4> cztery = {true, true, true, true};
constexpr std::array<bool, 4> tylko_dol = {false, true, false, false};

TEST(Materialy, WartosciZTablicyPoliczoneRecznie)
{
    struct TPrzypadek {
        const char* co;
        double wynik;
        double oczekiwane;
    };
    const TPrzypadek przypadki[] = {
        {"rho 20", Gestosc(20), 2300},
        {"rho 115", Gestosc(115), 2300},
        {"rho 150", Gestosc(150), 2300 * (1 - 0.02 * 35 / 85.0)},
        {"rho 300", Gestosc(300), 2219.5},
        {"rho 800", Gestosc(800), 2104.5},
        {"rho 1200", Gestosc(1200), 2300 * 0.88},
        {"cp 50", Cieplo_Wlasciwe(50, 1.5), 900},
        {"cp 110 u0", Cieplo_Wlasciwe(110, 0), 900},
        {"cp 110 u1,5", Cieplo_Wlasciwe(110, 1.5), 1470},
        {"cp 110 u3", Cieplo_Wlasciwe(110, 3), 2020},
        {"cp 150 u1,5", Cieplo_Wlasciwe(150, 1.5), 1470 - 470 * 35 / 85.0},
        {"cp 200 u3", Cieplo_Wlasciwe(200, 3), 1000},
        {"cp 300", Cieplo_Wlasciwe(300, 1.5), 1050},
        {"cp 600", Cieplo_Wlasciwe(600, 1.5), 1100},
        {"lambda lower 20", Przewodnosc(20, TPrzewodnosc::dolna), 1.36 - 0.0272 + 0.000228},
        {"lambda lower 600", Przewodnosc(600, TPrzewodnosc::dolna), 0.7492},
        {"lambda upper 600", Przewodnosc(600, TPrzewodnosc::gorna), 0.9146},
        {"lambda lower 1200", Przewodnosc(1200, TPrzewodnosc::dolna), 0.5488},
        {"gas 0", Temperatura_Gazu(0), 20},
        {"gas 60", Temperatura_Gazu(60), 20 + 345 * std::log10(481.0)},
    };
    for (const auto& p : przypadki)
        EXPECT_NEAR(p.wynik, p.oczekiwane, tol_materialu * 1e4) << p.co;
}

// Wickström's approximation for a face heated by the standard fire, t in hours, x in m.
double Wickstrom(double t, double x)
{
    const double nw = 1 - 0.0616 * std::pow(t, -0.88);
    const double nx = 0.18 * std::log(t / (x * x)) - 0.81;
    return nw * nx * (20 + 345 * std::log10(480 * t + 1));
}

TEST(Wickstrom, JednaSzerokaSciana20Do50mm)
{
    constexpr double tol_wzgledna = 0.12;
    for (const double minuty : {60.0, 90.0, 120.0, 180.0, 240.0}) {
        const auto pole = Oblicz_Pole(Zadanie(1.0, 0.4, tylko_dol, minuty));
        ASSERT_TRUE(pole);
        for (const double x : {0.02, 0.03, 0.04, 0.05}) {
            const double wzor = Wickstrom(minuty / 60, x);
            const double nasza = pole->Temperatura(0, -0.2 + x);
            EXPECT_NEAR(nasza, wzor, tol_wzgledna * wzor) << "R" << minuty << " at " << x << " m";
        }
    }
}

TEST(Fizyka, PoleSymetryczneIPolowaRownaCalosci)
{
    // Left and right exposed with the bottom: mirrored about x = 0, and solving half of it
    // gives the same numbers as solving all of it. The widths give rows of every length
    // from 1 to 33 nodes, whole or halved, so that every way a row ends in the vector loops
    // (eight, four, two lanes, a masked part of eight, one node) is met on either side.
    std::vector<int> szerokosci;
    for (int nx = 2; nx <= 32; nx += 2)
        szerokosci.push_back(nx);
    szerokosci.push_back(60);
    for (const int nx : szerokosci) {
        const double b = nx * 0.005;
        SCOPED_TRACE(testing::Message() << "nx " << nx);
        TZadanie_Ciepla z = Zadanie(b, 0.5, {false, true, true, true}, 60);
        z.symetria = false;
        const auto cale = Oblicz_Pole(z);
        z.symetria = true;
        const auto polowa = Oblicz_Pole(z);
        ASSERT_TRUE(cale && polowa);
        ASSERT_EQ(cale->nx, nx);
        ASSERT_EQ(cale->temp.size(), polowa->temp.size());
        for (int j = 0; j <= cale->ny; ++j)
            for (int i = 0; i <= cale->nx; ++i) {
                EXPECT_NEAR(cale->Wezel(i, j), cale->Wezel(cale->nx - i, j), 1e-9);
                EXPECT_NEAR(cale->Wezel(i, j), polowa->Wezel(i, j), 1e-9);
            }
        EXPECT_NEAR(cale->cieplo_doplywu, polowa->cieplo_doplywu, 1e-9 * cale->cieplo_doplywu);
        // Not symmetric top to bottom: the top is not exposed (on a section wide enough not
        // to be heated through from its sides).
        if (b >= 0.1) {
            EXPECT_GT(cale->Wezel(cale->nx / 2, 0), cale->Wezel(cale->nx / 2, cale->ny) + 100);
        }
    }
}

// The field's loops in eight, four, two lanes and one at a time give the same bits: every
// exposure, rows of odd lengths and one-node halves, a fire that cools with its maxima.
TEST(Fizyka, KazdaSzerokoscPetliDajeTeSameBity)
{
    TDane_Parametryczne d;
    d.otwory = 0.06;
    std::vector<TZadanie_Ciepla> zadania;
    for (int k = 1; k < 16; ++k) {
        TZadanie_Ciepla z = Zadanie(0.005 * (2 + 3 * k), 0.005 * (2 + 5 * (k % 7)),
                                    {(k & 1) != 0, (k & 2) != 0, (k & 4) != 0, (k & 8) != 0}, 45);
        zadania.push_back(z);
    }
    TZadanie_Ciepla pozar_z_chlodzeniem = Zadanie(0.33, 0.27, {true, false, true, false}, 90);
    pozar_z_chlodzeniem.krzywa = TKrzywa_Pozaru::Parametryczna(d);
    pozar_z_chlodzeniem.maksima = true;
    zadania.push_back(pozar_z_chlodzeniem);
    for (const TZadanie_Ciepla& z0 : zadania) {
        SCOPED_TRACE(testing::Message() << z0.szer << " x " << z0.wys);
        TZadanie_Ciepla z = z0;
        const auto osiem = Oblicz_Pole(z);
        ASSERT_TRUE(osiem);
        for (const int pasy : {4, 2, 1}) {
            z.pasy = pasy;
            const auto inne = Oblicz_Pole(z);
            ASSERT_TRUE(inne);
            EXPECT_EQ(inne->liczba_krokow, osiem->liczba_krokow) << pasy;
            ASSERT_EQ(inne->temp.size(), osiem->temp.size());
            EXPECT_EQ(std::memcmp(inne->temp.data(), osiem->temp.data(),
                                  osiem->temp.size() * sizeof(double)),
                      0)
                << pasy;
            EXPECT_EQ(std::memcmp(&inne->cieplo_doplywu, &osiem->cieplo_doplywu, sizeof(double)), 0)
                << pasy;
        }
    }
}

TEST(Fizyka, SpadaZGlebokosciaRosnieZCzasemPowierzchniaPonizejGazu)
{
    std::vector<double> poprzedni;
    for (const double minuty : {15.0, 30.0, 60.0, 120.0}) {
        const auto pole = Oblicz_Pole(Zadanie(0.4, 0.3, tylko_dol, minuty));
        ASSERT_TRUE(pole);
        std::vector<double> normalna;
        for (int j = 0; j <= pole->ny; ++j)
            normalna.push_back(pole->Wezel(pole->nx / 2, j));
        // Strictly where the heat has arrived; the far side may still be at 20 °C.
        constexpr double nagrzany = 20.5;
        for (std::size_t k = 1; k < normalna.size(); ++k) {
            EXPECT_LE(normalna[k], normalna[k - 1]) << "R" << minuty << " node " << k;
            if (normalna[k - 1] > nagrzany) {
                EXPECT_LT(normalna[k], normalna[k - 1]) << "R" << minuty << " node " << k;
            }
        }
        for (std::size_t k = 0; k < poprzedni.size(); ++k) {
            EXPECT_GE(normalna[k], poprzedni[k]) << "R" << minuty << " node " << k;
            if (normalna[k] > nagrzany) {
                EXPECT_GT(normalna[k], poprzedni[k]) << "R" << minuty << " node " << k;
            }
        }
        poprzedni = normalna;
        EXPECT_LT(pole->Najwyzsza(), Temperatura_Gazu(minuty));
        EXPECT_GT(pole->Najwyzsza(), 0.75 * Temperatura_Gazu(minuty));
        EXPECT_GE(*std::min_element(pole->temp.begin(), pole->temp.end()), 20 - 1e-9);
    }
}

// The enthalpy per volume gained from 20 °C, integrated finely from the material laws.
double Entalpia(double temp, double wilgotnosc)
{
    constexpr int kroki = 4000;
    const double h = (temp - 20) / kroki;
    double suma = 0;
    for (int k = 0; k < kroki; ++k) {
        const double t = 20 + (k + 0.5) * h;
        suma += Gestosc(t) * Cieplo_Wlasciwe(t, wilgotnosc) * h;
    }
    return suma;
}

TEST(Fizyka, CieploDoplywuRowneZyskowiEntalpii)
{
    constexpr double tol_bilansu = 0.01;
    struct TPrzypadek {
        std::array<bool, 4> nagrzewane;
        double minuty;
        double wilgotnosc;
        TPrzewodnosc przewodnosc;
    };
    const TPrzypadek przypadki[] = {
        {cztery, 90, 1.5, TPrzewodnosc::dolna},
        {tylko_dol, 30, 3, TPrzewodnosc::gorna},
        {{true, false, true, false}, 240, 0, TPrzewodnosc::dolna},
    };
    for (const auto& p : przypadki) {
        TZadanie_Ciepla z = Zadanie(0.3, 0.4, p.nagrzewane, p.minuty);
        z.wilgotnosc = p.wilgotnosc;
        z.przewodnosc = p.przewodnosc;
        const auto pole = Oblicz_Pole(z);
        ASSERT_TRUE(pole);
        double zysk = 0; // J/m
        for (int j = 0; j <= pole->ny; ++j)
            for (int i = 0; i <= pole->nx; ++i) {
                const double wx = (i == 0 || i == pole->nx) ? pole->dx / 2 : pole->dx;
                const double wy = (j == 0 || j == pole->ny) ? pole->dy / 2 : pole->dy;
                zysk += wx * wy * Entalpia(pole->Wezel(i, j), p.wilgotnosc);
            }
        EXPECT_GT(pole->cieplo_doplywu, 0);
        EXPECT_NEAR(zysk, pole->cieplo_doplywu, tol_bilansu * pole->cieplo_doplywu)
            << "R" << p.minuty << " moisture " << p.wilgotnosc;
    }
}

TEST(Fizyka, IzotermaNaKazdejNagrzanejKrawedziIGlebokoscOpalenia)
{
    // Top and left exposed on a 300 × 500 section: the two isotherm depths at R90 come close
    // to each other (both faces see the same fire), the cold edges have none, and the burnt
    // depth is the larger one rounded up to a millimetre.
    const auto pole = Oblicz_Pole(Zadanie(0.3, 0.5, {true, false, true, false}, 90));
    ASSERT_TRUE(pole);
    const auto& g = pole->glebokosc_izotermy;
    ASSERT_TRUE(g[0] && g[2]);
    EXPECT_FALSE(g[1] || g[3]);
    EXPECT_NEAR(*g[0], *g[2], 0.002);
    EXPECT_GT(*g[0], 0.02);
    EXPECT_LT(*g[0], 0.04);
    const double najw = std::max(*g[0], *g[2]);
    EXPECT_GE(pole->glebokosc, najw);
    EXPECT_LT(pole->glebokosc, najw + 0.001);
    EXPECT_NEAR(pole->glebokosc * 1000, std::round(pole->glebokosc * 1000), 1e-9);
    // At the isotherm itself the field is at 500 °C.
    EXPECT_NEAR(pole->Temperatura(0, 0.25 - *g[0]), izoterma_opalenia, 1e-6);
}

TEST(Fizyka, KrotkiPozarNieOpalaNic)
{
    // Short fires leave every edge below 500 °C: the burnt depth is +0 (a -0 would be shown
    // as "-0 mm").
    const std::pair<std::array<bool, 4>, double> przypadki[] = {{cztery, 1},
                                                                {{true, false, false, false}, 3},
                                                                {{true, false, false, false}, 5},
                                                                {{true, false, false, false}, 8},
                                                                {{true, false, false, false}, 10}};
    for (const auto& [nagrzewane, minuty] : przypadki) {
        const auto pole = Oblicz_Pole(Zadanie(0.3, 0.3, nagrzewane, minuty));
        ASSERT_TRUE(pole);
        EXPECT_LT(pole->Najwyzsza(), izoterma_opalenia) << "R" << minuty;
        EXPECT_EQ(pole->glebokosc, 0) << "R" << minuty;
        EXPECT_FALSE(std::signbit(pole->glebokosc)) << "R" << minuty;
    }
}

// Convergence: halving the mesh and the step moves no bar by more than 2 % or 5 °C, nor
// any isotherm depth by 0,5 mm.
TEST(Zbieznosc, PolowaOczkaIKrokuZmieniaMalo)
{
    struct TPrzypadek {
        double szer, wys;
        std::array<bool, 4> nagrzewane;
        double minuty;
        TPrzewodnosc przewodnosc;
        double wilgotnosc;
    };
    const TPrzypadek przypadki[] = {
        {0.3, 0.3, cztery, 90, TPrzewodnosc::dolna, 1.5},
        {0.6, 0.6, cztery, 240, TPrzewodnosc::dolna, 1.5},
        {0.3, 0.5, {false, true, true, true}, 60, TPrzewodnosc::gorna, 3},
        {0.25, 0.6, {true, false, false, false}, 180, TPrzewodnosc::dolna, 0},
    };
    for (const auto& p : przypadki) {
        TZadanie_Ciepla z = Zadanie(p.szer, p.wys, p.nagrzewane, p.minuty);
        z.przewodnosc = p.przewodnosc;
        z.wilgotnosc = p.wilgotnosc;
        const auto zgrubne = Oblicz_Pole(z);
        z.oczko /= 2;
        z.krok /= 2;
        const auto drobne = Oblicz_Pole(z);
        ASSERT_TRUE(zgrubne && drobne);
        // Bars at 40 and 60 mm axis distance from the edges, corners and middles.
        for (const double a : {0.04, 0.06})
            for (const double sx : {-1.0, 0.0, 1.0})
                for (const double sy : {-1.0, 0.0, 1.0}) {
                    const double x = sx * (p.szer / 2 - a), y = sy * (p.wys / 2 - a);
                    const double t1 = zgrubne->Temperatura(x, y), t2 = drobne->Temperatura(x, y);
                    EXPECT_LE(std::abs(t1 - t2), std::max(5.0, 0.02 * t2))
                        << p.szer << "x" << p.wys << " R" << p.minuty << " at " << x << ", " << y;
                }
        for (int k = 0; k < liczba_krawedzi; ++k) {
            ASSERT_EQ(zgrubne->glebokosc_izotermy[k].has_value(), p.nagrzewane[k]);
            if (p.nagrzewane[k]) {
                EXPECT_LT(
                    std::abs(*zgrubne->glebokosc_izotermy[k] - *drobne->glebokosc_izotermy[k]),
                    0.0005)
                    << p.szer << "x" << p.wys << " R" << p.minuty << " edge " << k;
            }
        }
    }
}

class TPostep_Testowy : public TPostep_Ciepla {
public:
    std::vector<double> zgloszenia;
    int przerwij_po = -1; // stop at that report; -1 never

    void Postep(double ulamek) override { zgloszenia.push_back(ulamek); }
    bool Przerwij() override
    {
        return przerwij_po >= 0 && static_cast<int>(zgloszenia.size()) >= przerwij_po;
    }
};

TEST(Postep, RosnieDoJednosciAPrzerwanieNicNieZwraca)
{
    const TZadanie_Ciepla z = Zadanie(0.3, 0.3, cztery, 60);
    TPostep_Testowy p;
    ASSERT_TRUE(Oblicz_Pole(z, &p));
    ASSERT_GT(p.zgloszenia.size(), 10u);
    EXPECT_EQ(p.zgloszenia.front(), 0);
    EXPECT_EQ(p.zgloszenia.back(), 1);
    EXPECT_TRUE(std::is_sorted(p.zgloszenia.begin(), p.zgloszenia.end()));

    TPostep_Testowy stop;
    stop.przerwij_po = 5;
    EXPECT_FALSE(Oblicz_Pole(z, &stop));
    EXPECT_EQ(stop.zgloszenia.size(), 5u);
}

TEST(Bledy, OdrzuconeZadanieNiesieRodzajIWartosc)
{
    using R = TBlad_Ciepla::TRodzaj;
    struct TPrzypadek {
        const char* co;
        std::function<void(TZadanie_Ciepla&)> zmiana;
        R rodzaj;
        double wartosc;
    };
    const TPrzypadek przypadki[] = {
        {"zero duration", [](auto& z) { z.czas_min = 0; }, R::czas_niedodatni, 0},
        {"negative duration", [](auto& z) { z.czas_min = -30; }, R::czas_niedodatni, -30},
        {"over 24 h", [](auto& z) { z.czas_min = 1441; }, R::czas_za_dlugi, 1441},
        {"nothing exposed", [](auto& z) { z.nagrzewane = {}; }, R::brak_krawedzi, 0},
        {"zero width", [](auto& z) { z.szer = 0; }, R::wymiar_niedodatni, 0},
        {"negative height", [](auto& z) { z.wys = -0.3; }, R::wymiar_niedodatni, -0.3},
        {"zero mesh", [](auto& z) { z.oczko = 0; }, R::oczko_niedodatnie, 0},
        {"zero step", [](auto& z) { z.krok = 0; }, R::krok_niedodatni, 0},
        {"mesh coarser than checked", [](auto& z) { z.oczko = 0.0051; }, R::oczko_za_duze, 0.0051},
        {"step longer than checked", [](auto& z) { z.krok = 10.5; }, R::krok_za_duzy, 10.5},
        {"moisture 4 %", [](auto& z) { z.wilgotnosc = 4; }, R::wilgotnosc, 4},
        {"10 m section", [](auto& z) { z.szer = z.wys = 10; }, R::siatka_pola_za_duza, 4'004'001},
    };
    for (const auto& p : przypadki) {
        TZadanie_Ciepla z = Zadanie(0.3, 0.3, cztery, 60);
        p.zmiana(z);
        try {
            Oblicz_Pole(z);
            ADD_FAILURE() << p.co << ": accepted";
        } catch (const TBlad_Ciepla& b) {
            EXPECT_EQ(b.rodzaj, p.rodzaj) << p.co;
            EXPECT_DOUBLE_EQ(b.wartosc, p.wartosc) << p.co;
            EXPECT_NE(std::string(b.what()), "") << p.co;
        }
    }
    // 24 hours itself is accepted.
    TZadanie_Ciepla doba = Zadanie(0.1, 0.1, cztery, 1440);
    doba.oczko = oczko_maks;
    EXPECT_NO_THROW(Oblicz_Pole(doba));
}

// Tasks whose mesh or steps are beyond bounds: refused before any work, the values in the
// message, which never carries a number that is not finite.
TEST(Bledy, ZbytDlugieLubNiepoliczalneObliczenieJestOdrzucane)
{
    using R = TBlad_Ciepla::TRodzaj;
    struct TPrzypadek {
        const char* co;
        std::function<void(TZadanie_Ciepla&)> zmiana;
        R rodzaj;
        const char* fragment;
    };
    const TPrzypadek przypadki[] = {
        // 2 × 2 intervals, the quarter solved: 4 nodes, each step 0,09 µs long.
        {"1 um section at 1 min",
         [](auto& z) {
             z.szer = z.wys = 1e-6;
             z.czas_min = 1;
         },
         R::za_dlugo, "686906538 time steps over 4 nodes"},
        // 501 × 501 nodes, half solved, steps of 1,4 s over 4 hours.
        {"1 m at 2 mm, one face, R240",
         [](auto& z) {
             z.szer = z.wys = 1;
             z.nagrzewane = {false, true, false, false};
             z.oczko = 0.002;
             z.czas_min = 240;
         },
         R::za_dlugo, "over 125751 nodes"},
        {"mesh 1e-300", [](auto& z) { z.oczko = 1e-300; }, R::oczko_za_male, "a mesh of 1e-300 m"},
        {"mesh 1e-300 on 1e10 m",
         [](auto& z) {
             z.szer = 1e10;
             z.oczko = 1e-300;
         },
         R::oczko_za_male, "a mesh of 1e-300 m on a 1e+10 × 0.3 m"},
        {"1e-200 m section", [](auto& z) { z.szer = z.wys = 1e-200; }, R::oczko_za_male,
         "a mesh of 5e-201 m"},
    };
    for (const auto& p : przypadki) {
        TZadanie_Ciepla z = Zadanie(0.3, 0.3, cztery, 60);
        p.zmiana(z);
        try {
            Oblicz_Pole(z);
            ADD_FAILURE() << p.co << ": accepted";
        } catch (const TBlad_Ciepla& b) {
            const std::string tekst = Opis_Bledu(b, 1);
            EXPECT_EQ(b.rodzaj, p.rodzaj) << p.co << ": " << tekst;
            EXPECT_TRUE(std::isfinite(b.wartosc)) << p.co;
            EXPECT_NE(tekst.find(p.fragment), std::string::npos) << p.co << ": " << tekst;
            for (const char* zle : {"inf", "nan"})
                EXPECT_EQ(tekst.find(zle), std::string::npos) << p.co << ": " << tekst;
        }
    }
}

// Between two exposed opposite edges a field still at 500 °C in the middle has no isotherm
// depth from either: the result says it reaches the middle, and the burnt depth is the whole
// extent, which the section refuses as burnt through.
TEST(Fizyka, IzotermaNieosiagnietaPrzedSrodkiemJestZglaszana)
{
    struct TPrzypadek {
        double szer, wys;
        std::array<bool, 4> nagrzewane;
        double minuty;
        std::array<bool, 4> do_srodka;
        double glebokosc; // m, the burnt depth
    };
    const TPrzypadek przypadki[] = {
        // The middle of a 150 mm wall exposed left and right is near 800 °C at R240.
        {0.15, 0.5, {false, false, true, true}, 240, {false, false, true, true}, 0.15},
        // Exposed on all four sides the normals from the top and bottom run down the hot
        // middle of the 150 mm width, so they reach the middle too.
        {0.15, 0.5, cztery, 240, {true, true, true, true}, 0.5},
    };
    for (const auto& p : przypadki) {
        const auto pole = Oblicz_Pole(Zadanie(p.szer, p.wys, p.nagrzewane, p.minuty));
        ASSERT_TRUE(pole);
        ASSERT_GT(pole->Temperatura(0, 0), izoterma_opalenia);
        for (int k = 0; k < liczba_krawedzi; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(pole->do_srodka[k], p.do_srodka[k]);
            ASSERT_EQ(pole->glebokosc_izotermy[k].has_value(), p.nagrzewane[k]);
            if (p.do_srodka[k]) {
                EXPECT_NEAR(*pole->glebokosc_izotermy[k], (k < 2 ? p.wys : p.szer) / 2,
                            1e-12); // the middle, not beyond
            } else if (p.nagrzewane[k]) {
                EXPECT_LT(*pole->glebokosc_izotermy[k], 0.1);
            }
        }
        EXPECT_NEAR(pole->glebokosc, p.glebokosc, 1e-12);
    }
    // The isotherm found before the middle is no such case.
    const auto pole = Oblicz_Pole(Zadanie(0.3, 0.3, cztery, 90));
    ASSERT_TRUE(pole);
    for (int k = 0; k < liczba_krawedzi; ++k)
        EXPECT_FALSE(pole->do_srodka[k]) << k;
}

TEST(Pole, InterpolacjaWWezlachIPoza)
{
    const auto pole = Oblicz_Pole(Zadanie(0.3, 0.4, {true, false, true, false}, 30));
    ASSERT_TRUE(pole);
    for (const auto& [i, j] : {std::pair{0, 0}, {3, 7}, {pole->nx, pole->ny}, {pole->nx / 2, 1}})
        EXPECT_NEAR(pole->Temperatura(-0.15 + i * pole->dx, -0.2 + j * pole->dy), pole->Wezel(i, j),
                    1e-9);
    // Outside: the nearest point of the rectangle.
    EXPECT_NEAR(pole->Temperatura(-1, 1), pole->Wezel(0, pole->ny), 1e-9);
    EXPECT_NEAR(pole->Temperatura(0.2, 0), pole->Temperatura(0.15, 0), 1e-9);
}

} // namespace
