// From the fire's field to the inputs: the section's task, the bars' temperatures, and a
// column whose fire curves from the field equal those with the same numbers typed in.

#include "unt_liczby.h"
#include "unt_pozar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 300 × 300 column, four 20 mm bars at 40 mm axis distance, exposed on four sides.
TWejscie Slup()
{
    TWejscie w = Wejscie_Domyslne();
    w.szer = w.wys = 0.3;
    w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = true;
    const double a = 0.15 - 0.04, pole = pi * 1.0 * 1.0; // cm² of a 20 mm bar
    w.prety = {{-a, -a, pole, 20}, {a, -a, pole, 20}, {-a, a, pole, 20}, {a, a, pole, 20}};
    return w;
}

TEST(Pozar, ZadanieZWejscia)
{
    TWejscie w = Slup();
    w.szer = 0.25;
    w.kraw_dolna = w.kraw_prawa = false;
    TParametry_Pozaru p;
    p.czas_min = 45;
    p.wilgotnosc = 3;
    p.przewodnosc = TPrzewodnosc::gorna;
    p.oczko = 0.01;
    p.krok = 20;
    const TZadanie_Ciepla z = Zadanie_Pozaru(w, p);
    EXPECT_EQ(z.szer, 0.25);
    EXPECT_EQ(z.wys, 0.3);
    EXPECT_EQ(z.nagrzewane, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(z.czas_min, 45);
    EXPECT_EQ(z.wilgotnosc, 3);
    EXPECT_EQ(z.przewodnosc, TPrzewodnosc::gorna);
    EXPECT_EQ(z.oczko, 0.01);
    EXPECT_EQ(z.krok, 20);
}

TEST(Pozar, SlupR90KrzyweZPolaRowneWpisanymRecznie)
{
    TParametry_Pozaru p;
    p.czas_min = 90;

    TWejscie z_pola = Slup();
    const auto pole = Oblicz_Pozar(z_pola, p);
    ASSERT_TRUE(pole);
    // What the field gives: the known size of this case, four equal corner bars in whole °C.
    EXPECT_GT(z_pola.glebokosc, 0.025);
    EXPECT_LT(z_pola.glebokosc, 0.035);
    EXPECT_NEAR(z_pola.glebokosc * 1000, std::round(z_pola.glebokosc * 1000), 1e-9);
    for (const TPret_Wejscie& pret : z_pola.prety) {
        EXPECT_EQ(pret.temp, z_pola.prety[0].temp);
        EXPECT_EQ(pret.temp, std::round(pret.temp));
        EXPECT_NEAR(pret.temp, pole->Temperatura(pret.x, pret.y), 0.5);
    }
    EXPECT_GT(z_pola.prety[0].temp, 500);
    EXPECT_LT(z_pola.prety[0].temp, 750);

    // The same numbers typed into the fields as the window writes and reads them.
    TWejscie wpisane = Slup();
    wpisane.glebokosc = *Tekst_Na_Liczbe(Liczba_Na_Tekst(z_pola.glebokosc, 0, 3));
    for (std::size_t i = 0; i < wpisane.prety.size(); ++i)
        wpisane.prety[i].temp = *Tekst_Na_Liczbe(Liczba_Na_Tekst(z_pola.prety[i].temp, 0, 0));

    TStan s1, s2;
    ASSERT_TRUE(Wpisz_Wejscie(s1, z_pola));
    ASSERT_TRUE(Wpisz_Wejscie(s2, wpisane));
    TGlobal::Oblicz(s1);
    TGlobal::Oblicz(s2);
    ASSERT_TRUE(s1.pozar_obliczony && s2.pozar_obliczony);
    ASSERT_EQ(s1.krzywa_pozar_plus.size(), s2.krzywa_pozar_plus.size());
    for (std::size_t k = 0; k < s1.krzywa_pozar_plus.size(); ++k) {
        EXPECT_EQ(s1.krzywa_pozar_plus[k].M, s2.krzywa_pozar_plus[k].M) << k;
        EXPECT_EQ(s1.krzywa_pozar_plus[k].N, s2.krzywa_pozar_plus[k].N) << k;
        EXPECT_EQ(s1.krzywa_pozar_minus[k].M, s2.krzywa_pozar_minus[k].M) << k;
        EXPECT_EQ(s1.krzywa_pozar_minus[k].N, s2.krzywa_pozar_minus[k].N) << k;
    }
    // And the fire took something off: the largest fire compression is below the cold one.
    EXPECT_LT(TGlobal::Maksimum(s1.krzywa_pozar_plus).N, 0.9 * TGlobal::Maksimum(s1.krzywa_plus).N);
}

TEST(Pozar, PrzerwanyIOdrzuconyNieZmieniajaWejscia)
{
    struct TStop : TPostep_Ciepla {
        void Postep(double) override {}
        bool Przerwij() override { return true; }
    } stop;
    TWejscie w = Slup();
    const TWejscie przed = w;
    EXPECT_FALSE(Oblicz_Pozar(w, TParametry_Pozaru{}, &stop));
    w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = false;
    EXPECT_THROW(Oblicz_Pozar(w, TParametry_Pozaru{}), TBlad_Ciepla);
    EXPECT_EQ(w.glebokosc, przed.glebokosc);
    for (std::size_t i = 0; i < w.prety.size(); ++i)
        EXPECT_EQ(w.prety[i].temp, przed.prety[i].temp);
}

} // namespace
