// The fire curves: the nominal ones against their published values, the parametric fire of a
// compartment computed by hand branch by branch, a listed curve against the formula it lists,
// the refusals, and the field of a fire that cools: its maxima over the whole fire.

#include "unt_cieplo.h"
#include "unt_krzywa_pozaru.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Krzywe_Nominalne, WartosciTablicoweIWspolczynnikiKonwekcji)
{
    // The published values, to the whole degree.
    constexpr double tol = 0.5; // °C
    struct TPrzypadek {
        double t;
        double normowa, zewnetrzna, weglowodorowa;
    };
    const TPrzypadek przypadki[] = {
        {15, 739, 676, 1071},   {30, 842, 680, 1098},   {60, 945, 680, 1100},
        {90, 1006, 680, 1100},  {120, 1049, 680, 1100}, {180, 1110, 680, 1100},
        {240, 1153, 680, 1100},
    };
    const TKrzywa_Pozaru n = TKrzywa_Pozaru::Normowa();
    const TKrzywa_Pozaru z = TKrzywa_Pozaru::Zewnetrzna();
    const TKrzywa_Pozaru w = TKrzywa_Pozaru::Weglowodorowa();
    for (const auto& p : przypadki) {
        EXPECT_NEAR(n.Temperatura(p.t), p.normowa, tol) << p.t << " min";
        EXPECT_NEAR(z.Temperatura(p.t), p.zewnetrzna, tol) << p.t << " min";
        EXPECT_NEAR(w.Temperatura(p.t), p.weglowodorowa, tol) << p.t << " min";
    }
    for (const TKrzywa_Pozaru* k : {&n, &z, &w}) {
        EXPECT_DOUBLE_EQ(k->Temperatura(0), 20);
        EXPECT_FALSE(k->Z_Chlodzeniem());
    }
    EXPECT_EQ(n.Alfa(), 25);
    EXPECT_EQ(z.Alfa(), 25);
    EXPECT_EQ(w.Alfa(), 50);
}

// Compartments worked by hand, one per branch of the Annex:
//  A: O = 0,04, b = 1160, q = 500, medium: Γ = 1, tmax = 0,2e-3·500/0,04 = 2,5 h > tlim,
//     ventilation-controlled, t*max = 2,5 ≥ 2: cooling 250 °C/h (A.11c), θmax = θ(2,5).
//  B: O = 0,1, b = 800, q = 300, medium: Γ = (0,1·1160 / (800·0,04))² = 3,625² = 13,140625,
//     tmax = 0,6 h, t*max = 7,884375: 250 °C/h of t*, the fire ends at 58,58 min.
//  C: O = 0,1, b = 800, q = 100, fast: 0,2e-3·100/0,1 = 0,2 h < tlim = 0,25 h, fuel-controlled;
//     Olim = 0,1e-3·100/0,25 = 0,04, Γlim = (1160/800)² = 2,1025 (k not applied: q ≥ 75);
//     t*max = 0,2·13,140625 = 2,628125, x = 0,25·13,140625/2,628125 = 1,25.
//  D: O = 0,1, b = 800, q = 60, slow: fuel-controlled, Olim = 0,1e-3·60/(25/60) = 0,0144,
//     k = 1 + 1,5·(−0,2)·(360/1160) = 0,906897, Γ of heating = k·(0,0144·1160/(800·0,04))²
//     = 0,2471148; t*max = 0,12·13,140625 = 1,576875: 250·(3 − 1,576875) °C/h (A.11b).
//  E: O = 0,02, b = 1500, q = 60, slow: Γ = (0,02·1160/(1500·0,04))² = 0,1495111,
//     tmax = 0,6 h, t*max = 0,0897067 ≤ 0,5: 625 °C/h of t* (A.11a).
struct TKomora {
    const char* nazwa;
    TDane_Parametryczne dane;
    double gamma, gamma_ogrzewania, t_max_h, k, t_gw_max, x, szybkosc, theta_max, koniec_min;
    bool paliwo;
    std::vector<std::pair<double, double>> punkty; // min, °C
};

std::vector<TKomora> Komory()
{
    using R = TRozwoj_Pozaru;
    return {
        {"A",
         {0.04, 1160, 500, R::sredni, {}, {}},
         1,
         1,
         2.5,
         1,
         2.5,
         1,
         250,
         1080.7608,
         404.5826,
         false,
         {{10, 699.809}, {30, 840.976}, {60, 944.140}, {180, 955.761}, {210, 830.761}}},
        {"B",
         {0.1, 800, 300, R::sredni, {}, {}},
         13.140625,
         13.140625,
         0.6,
         1,
         7.884375,
         1,
         250,
         1256.2977,
         58.5797,
         false,
         {{6, 985.966},
          {12, 1088.103},
          {24, 1194.924},
          {36, 1256.298},
          {40, 1037.287},
          {50, 489.761},
          {58, 51.740},
          {59, 20},
          {90, 20}}},
        {"C",
         {0.1, 800, 100, R::szybki, {}, {}},
         13.140625,
         2.1025,
         0.25,
         1,
         2.628125,
         1.25,
         250,
         847.9047,
         30.1208,
         true,
         {{10, 794.972}, {30, 26.616}, {45, 20}}},
        {"D",
         {0.1, 800, 60, R::wolny, {}, {}},
         13.140625,
         0.2471148,
         25.0 / 60,
         0.9068966,
         1.576875,
         3.4722222,
         355.78125,
         609.1367,
         32.5608,
         true,
         {{6, 267.572}, {12, 426.871}, {25, 609.137}, {26, 531.217}, {30, 219.538}, {32, 63.698}}},
        {"E",
         {0.02, 1500, 60, R::wolny, {}, {}},
         0.1495111,
         0.1495111,
         0.6,
         1,
         0.0897067,
         1,
         625,
         577.5197,
         393.9794,
         false,
         {{30, 532.914}, {36, 577.520}, {60, 540.142}, {120, 446.698}, {300, 166.364}}},
    };
}

TEST(Pozar_Parametryczny, KomoryPoliczoneRecznie)
{
    constexpr double tol_wzgledna = 1e-6;
    constexpr double tol_temp = 0.01; // °C, the hand values to three decimals
    for (const TKomora& k : Komory()) {
        const TKrzywa_Pozaru krzywa = TKrzywa_Pozaru::Parametryczna(k.dane);
        ASSERT_NE(krzywa.Parametryczny(), nullptr);
        const TPozar_Parametryczny& p = *krzywa.Parametryczny();
        const auto blisko = [&](double a, double b, const char* co) {
            EXPECT_NEAR(a, b, tol_wzgledna * std::max(1.0, std::abs(b)) * 10) << k.nazwa << co;
        };
        blisko(p.gamma, k.gamma, " gamma");
        blisko(p.gamma_ogrzewania, k.gamma_ogrzewania, " gamma of heating");
        blisko(p.t_max, k.t_max_h, " tmax");
        blisko(p.k, k.k, " k");
        blisko(p.t_gw_max, k.t_gw_max, " t*max");
        blisko(p.x, k.x, " x");
        blisko(p.szybkosc_stygniecia, k.szybkosc, " cooling rate");
        EXPECT_NEAR(p.theta_max, k.theta_max, 1e-3) << k.nazwa;
        EXPECT_NEAR(krzywa.Koniec_min(), k.koniec_min, 1e-3) << k.nazwa;
        EXPECT_EQ(p.paliwo, k.paliwo) << k.nazwa;
        EXPECT_TRUE(krzywa.Z_Chlodzeniem());
        EXPECT_EQ(krzywa.Alfa(), 35);
        for (const auto& [t, temp] : k.punkty)
            EXPECT_NEAR(krzywa.Temperatura(t), temp, tol_temp) << k.nazwa << " at " << t;
        // The cooling branch starts where the heating ends.
        const double t_max_min = p.t_max * 60;
        EXPECT_NEAR(krzywa.Temperatura(t_max_min + 1e-6), krzywa.Temperatura(t_max_min), 0.01)
            << k.nazwa;
        EXPECT_TRUE(p.poza_zakresem.empty()) << k.nazwa;
    }
}

TEST(Pozar_Parametryczny, GammaJedenToPrawieKrzywaNormowa)
{
    // Γ = 1: the heating branch approximates the standard curve, within 2,5 °C from 30 min
    // on and within 3,2 % from 5 min.
    TDane_Parametryczne d;
    d.otwory = 0.04;
    d.absorpcyjnosc = 1160;
    d.obciazenie = 1000; // heating to 5 h
    const TKrzywa_Pozaru k = TKrzywa_Pozaru::Parametryczna(d);
    ASSERT_DOUBLE_EQ(k.Parametryczny()->gamma, 1);
    for (double t = 5; t <= 240; t += 0.5) {
        const double n = Temperatura_Normowa(t);
        EXPECT_NEAR(k.Temperatura(t), n, t >= 30 ? 2.5 : 0.032 * n) << t << " min";
    }
}

TEST(Pozar_Parametryczny, GraniceStosowalnosciZglaszaneDaneZleOdrzucane)
{
    struct TPrzypadek {
        TDane_Parametryczne dane;
        std::size_t uwag;
    };
    using R = TRozwoj_Pozaru;
    const TPrzypadek przypadki[] = {
        {{0.02, 100, 50, R::sredni, 500.0, 4.0}, 0},   // every limit just held
        {{0.019, 1160, 500, R::sredni, {}, {}}, 1},    // O below 0,02
        {{0.21, 1160, 500, R::sredni, {}, {}}, 1},     // O above 0,20
        {{0.04, 99, 500, R::sredni, {}, {}}, 1},       // b below 100
        {{0.04, 2201, 500, R::sredni, {}, {}}, 1},     // b above 2200
        {{0.04, 1160, 1001, R::sredni, {}, {}}, 1},    // qt,d above 1000
        {{0.04, 1160, 500, R::sredni, 501.0, 4.1}, 2}, // floor area and height
        {{0.3, 50, 20, R::szybki, 900.0, 5.0}, 5},     // everything at once
    };
    for (const auto& p : przypadki) {
        const TKrzywa_Pozaru k = TKrzywa_Pozaru::Parametryczna(p.dane);
        EXPECT_EQ(k.Parametryczny()->poza_zakresem.size(), p.uwag)
            << p.dane.otwory << " " << p.dane.absorpcyjnosc << " " << p.dane.obciazenie;
    }
    using B = TBlad_Krzywej::TRodzaj;
    const struct {
        TDane_Parametryczne dane;
        B rodzaj;
    } zle[] = {
        {{0, 1160, 500, R::sredni, {}, {}}, B::otwory},
        {{NAN, 1160, 500, R::sredni, {}, {}}, B::otwory},
        {{0.04, -1, 500, R::sredni, {}, {}}, B::absorpcyjnosc},
        {{0.04, 1160, INFINITY, R::sredni, {}, {}}, B::obciazenie},
    };
    for (const auto& p : zle) {
        try {
            TKrzywa_Pozaru::Parametryczna(p.dane);
            ADD_FAILURE() << "accepted " << p.dane.otwory;
        } catch (const TBlad_Krzywej& e) {
            EXPECT_EQ(e.rodzaj, p.rodzaj) << e.what();
        }
    }
}

std::vector<TPunkt_Krzywej> Normowa_Co_Minute(double do_min)
{
    std::vector<TPunkt_Krzywej> p;
    for (double t = 0; t <= do_min; t += 1)
        p.push_back({t, Temperatura_Normowa(t)});
    return p;
}

TEST(Krzywa_Wlasna, WartosciKrzywejNormowejDajaJejPole)
{
    TKrzywa_Pozaru k = TKrzywa_Pozaru::Tabela(Normowa_Co_Minute(90), "iso.csv");
    EXPECT_FALSE(k.Z_Chlodzeniem());
    EXPECT_EQ(k.Nazwa(), "iso.csv");
    for (double t : {0.0, 15.0, 30.0, 60.0, 90.0})
        EXPECT_DOUBLE_EQ(k.Temperatura(t), Temperatura_Normowa(t));
    EXPECT_NEAR(k.Temperatura(45.5), Temperatura_Normowa(45.5), 0.1);
    // The engineer's curve takes a natural fire's convection; with the standard one's the
    // field is the standard field.
    EXPECT_EQ(k.Alfa(), 35);
    k.Ustaw_Alfa(25);
    TZadanie_Ciepla z;
    z.szer = z.wys = 0.3;
    z.nagrzewane = {true, true, true, true};
    z.czas_min = 90;
    const auto normowe = Oblicz_Pole(z);
    z.krzywa = k;
    const auto wlasne = Oblicz_Pole(z);
    ASSERT_TRUE(normowe && wlasne);
    for (std::size_t i = 0; i < normowe->temp.size(); ++i)
        ASSERT_NEAR(wlasne->temp[i], normowe->temp[i], 1.0) << "node " << i;
    EXPECT_EQ(wlasne->glebokosc, normowe->glebokosc);
    // Beyond its last point a curve that does not cool gives no field.
    z.czas_min = 91;
    EXPECT_THROW(Oblicz_Pole(z), TBlad_Ciepla);
}

TEST(Krzywa_Wlasna, ZlePunktyOdrzucaneZNumeremPunktu)
{
    using B = TBlad_Krzywej::TRodzaj;
    struct TPrzypadek {
        const char* co;
        std::vector<TPunkt_Krzywej> punkty;
        B rodzaj;
        std::size_t punkt;
    };
    const TPrzypadek przypadki[] = {
        {"one point", {{0, 20}}, B::za_malo_punktow, 0},
        {"not from 0", {{1, 20}, {2, 500}}, B::poczatek, 0},
        {"time repeated", {{0, 20}, {5, 500}, {5, 600}}, B::czas, 2},
        {"time back", {{0, 20}, {5, 500}, {4, 600}}, B::czas, 2},
        {"time nan", {{0, 20}, {NAN, 500}}, B::czas, 1},
        {"time beyond a day", {{0, 20}, {1441, 500}}, B::czas, 1},
        {"temperature inf", {{0, 20}, {5, INFINITY}}, B::temperatura, 1},
        {"temperature below 0", {{0, 20}, {5, 500}, {6, -1}}, B::temperatura, 2},
        {"temperature above 1600", {{0, 20}, {5, 1601}}, B::temperatura, 1},
    };
    for (const auto& p : przypadki) {
        try {
            TKrzywa_Pozaru::Tabela(p.punkty);
            ADD_FAILURE() << p.co << " accepted";
        } catch (const TBlad_Krzywej& e) {
            EXPECT_EQ(e.rodzaj, p.rodzaj) << p.co << ": " << e.what();
            EXPECT_EQ(e.punkt, p.punkt) << p.co;
        }
    }
    std::vector<TPunkt_Krzywej> za_duzo(maks_punktow_krzywej + 1);
    for (std::size_t i = 0; i < za_duzo.size(); ++i)
        za_duzo[i] = {static_cast<double>(i) * 1e-3, 20};
    EXPECT_THROW(TKrzywa_Pozaru::Tabela(za_duzo), TBlad_Krzywej);
}

TZadanie_Ciepla Slup(const TKrzywa_Pozaru& k)
{
    TZadanie_Ciepla z;
    z.szer = z.wys = 0.3;
    z.nagrzewane = {true, true, true, true};
    z.krzywa = k;
    return z;
}

TEST(Po_Szczycie, MaksimaNieMniejszeNizPoleWKazdejChwiliIMijaneWGlebi)
{
    TDane_Parametryczne d;
    d.otwory = 0.1;
    d.absorpcyjnosc = 800;
    d.obciazenie = 300; // compartment B: the fire ends at 58,6 min
    const TKrzywa_Pozaru k = TKrzywa_Pozaru::Parametryczna(d);
    TZadanie_Ciepla z = Slup(k);
    z.maksima = true;
    // °C: the two runs step the fire differently (each fits its steps to its own time).
    constexpr double tol_kroku = 0.5;
    const auto maks = Oblicz_Pole(z);
    ASSERT_TRUE(maks);
    EXPECT_TRUE(maks->maksima);
    EXPECT_EQ(maks->krzywa, "parametric");
    // The middle warms long after the fire is out, so the run goes well past its end.
    EXPECT_GT(maks->czas, 2 * k.Koniec_min() * 60);
    z.maksima = false;
    for (double t : {20.0, 36.0, 45.0, 60.0, 120.0, 240.0}) {
        z.czas_min = t;
        const auto chwila = Oblicz_Pole(z);
        ASSERT_TRUE(chwila);
        EXPECT_FALSE(chwila->maksima);
        for (std::size_t i = 0; i < maks->temp.size(); ++i)
            ASSERT_GE(maks->temp[i], chwila->temp[i] - tol_kroku) << "node " << i << " at " << t;
        EXPECT_GE(maks->glebokosc, chwila->glebokosc) << t;
    }
    // The face peaks with the gas: its maximum is the field at the end of heating, within
    // what a step moves it; the middle peaks after the fire is out.
    z.czas_min = 36;
    const auto szczyt = Oblicz_Pole(z);
    EXPECT_NEAR(maks->Temperatura(0, -0.15), szczyt->Temperatura(0, -0.15), 15);
    EXPECT_GT(maks->Temperatura(0, 0), szczyt->Temperatura(0, 0) + 20);
    EXPECT_GT(maks->glebokosc, 0);
}

TEST(Po_Szczycie, MaksimaTylkoDlaPozaruKtoryStygnie)
{
    TZadanie_Ciepla z = Slup(TKrzywa_Pozaru::Weglowodorowa());
    z.maksima = true;
    try {
        Oblicz_Pole(z);
        ADD_FAILURE() << "maxima of a fire that never cools";
    } catch (const TBlad_Ciepla& e) {
        EXPECT_EQ(e.rodzaj, TBlad_Ciepla::TRodzaj::maksima_bez_chlodzenia);
    }
    // A listed curve that cools to 20 °C has maxima; one that stays hot never passes them.
    z.krzywa = TKrzywa_Pozaru::Tabela({{0, 20}, {30, 900}, {60, 20}});
    EXPECT_TRUE(z.krzywa.Z_Chlodzeniem());
    EXPECT_TRUE(Oblicz_Pole(z));
    z.krzywa = TKrzywa_Pozaru::Tabela({{0, 20}, {30, 900}, {60, 800}});
    try {
        Oblicz_Pole(z);
        ADD_FAILURE() << "maxima of a fire that stays hot";
    } catch (const TBlad_Ciepla& e) {
        EXPECT_EQ(e.rodzaj, TBlad_Ciepla::TRodzaj::maksima_nieosiagniete) << e.what();
    }
}

} // namespace
