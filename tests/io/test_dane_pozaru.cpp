// The fire's curve in the section file: every curve through both forms and back, the file of
// the standard fire unchanged, and bad values refused naming the field.

#include "unt_dane_pozaru.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using D = TDane_Przekroju;

TDane_Przekroju Przekroj()
{
    TDane_Przekroju d;
    d.wartosci = {"0,3", "0,3", "30", "1,4", "500", "200", "0,03", "1"};
    d.prety = {{"0", "0", "3,14", "200"}};
    d.dodatkowe[D::d_wilgotnosc] = "1,5";
    return d;
}

struct TPrzypadek {
    const char* nazwa;
    TKrzywa_Pliku krzywa;
};

void PrintTo(const TPrzypadek& p, std::ostream* os)
{
    *os << p.nazwa;
}

TKrzywa_Pliku Parametryczna(bool maksima, TRozwoj_Pozaru rozwoj)
{
    TKrzywa_Pliku k;
    k.rodzaj = TRodzaj_Krzywej::parametryczna;
    k.dane.otwory = 0.1;
    k.dane.absorpcyjnosc = 812.5;
    k.dane.obciazenie = 300;
    k.dane.rozwoj = rozwoj;
    k.maksima = maksima;
    return k;
}

TKrzywa_Pliku Wlasna(std::size_t punktow, bool maksima)
{
    TKrzywa_Pliku k;
    k.rodzaj = TRodzaj_Krzywej::wlasna;
    k.nazwa = "strefa 2;a.csv";
    k.alfa = 25;
    k.maksima = maksima;
    // Rising to 950 °C at a third of the points, then cooling to 100 °C.
    for (std::size_t i = 0; i < punktow; ++i) {
        const double t = 0.1 * double(i);
        const double szczyt = 0.1 * double(punktow / 3);
        const double temp = t <= szczyt
                                ? 20 + 930 * t / szczyt
                                : 950 - 850 * (t - szczyt) / (0.1 * double(punktow) - szczyt);
        k.punkty.push_back({t, temp});
    }
    return k;
}

TKrzywa_Pliku Nominalna(TRodzaj_Krzywej r)
{
    TKrzywa_Pliku k;
    k.rodzaj = r;
    return k;
}

class KrzywaWPliku : public ::testing::TestWithParam<TPrzypadek> {};

// Written and read back in both forms: the same curve, and the same gas temperatures.
TEST_P(KrzywaWPliku, WracaTaSamaWObuPostaciach)
{
    const TKrzywa_Pliku& k = GetParam().krzywa;
    TDane_Przekroju d = Przekroj();
    Krzywa_Do_Danych(d, k);
    for (const bool xml : {true, false}) {
        const TDane_Przekroju wczytane =
            xml ? Xml_Na_Dane(Dane_Na_Xml(d)) : Tekst_Na_Dane(Dane_Na_Tekst(d));
        const auto z = Krzywa_Z_Danych(wczytane, xml);
        ASSERT_TRUE(z) << xml;
        EXPECT_EQ(z->rodzaj, k.rodzaj);
        EXPECT_EQ(z->maksima, k.maksima);
        const auto oryginal = Krzywa_Pozaru_Pliku(k);
        const auto odczytana = Krzywa_Pozaru_Pliku(*z);
        if (k.rodzaj == TRodzaj_Krzywej::wlasna) {
            EXPECT_EQ(z->nazwa, k.nazwa);
            EXPECT_EQ(z->alfa, k.alfa);
            if (k.punkty.size() > maks_punktow_pliku) {
                // Too many to hold: named, not listed.
                EXPECT_TRUE(z->punkty.empty());
                EXPECT_FALSE(odczytana);
                continue;
            }
            ASSERT_EQ(z->punkty.size(), k.punkty.size());
            for (std::size_t i = 0; i < k.punkty.size(); ++i) {
                EXPECT_EQ(z->punkty[i].t_min, k.punkty[i].t_min) << i;
                EXPECT_EQ(z->punkty[i].temp, k.punkty[i].temp) << i;
            }
        }
        if (k.rodzaj == TRodzaj_Krzywej::parametryczna) {
            EXPECT_EQ(z->dane.otwory, k.dane.otwory);
            EXPECT_EQ(z->dane.absorpcyjnosc, k.dane.absorpcyjnosc);
            EXPECT_EQ(z->dane.obciazenie, k.dane.obciazenie);
            EXPECT_EQ(z->dane.rozwoj, k.dane.rozwoj);
        }
        ASSERT_TRUE(oryginal && odczytana);
        EXPECT_EQ(odczytana->Alfa(), oryginal->Alfa());
        for (const double t : {1.0, 17.3, 45.0, 90.0, 200.0})
            EXPECT_EQ(odczytana->Temperatura(t), oryginal->Temperatura(t)) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Krzywe, KrzywaWPliku,
    ::testing::Values(
        TPrzypadek{"zewnetrzna", Nominalna(TRodzaj_Krzywej::zewnetrzna)},
        TPrzypadek{"weglowodorowa", Nominalna(TRodzaj_Krzywej::weglowodorowa)},
        TPrzypadek{"parametryczna_maksima", Parametryczna(true, TRozwoj_Pozaru::szybki)},
        TPrzypadek{"parametryczna_w_chwili", Parametryczna(false, TRozwoj_Pozaru::wolny)},
        TPrzypadek{"wlasna_maksima", Wlasna(maks_punktow_pliku, true)},
        TPrzypadek{"wlasna_za_dluga", Wlasna(maks_punktow_pliku + 1, false)}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The standard fire at a time writes the file as it always was, and an old file, without the
// fields, reads as that fire.
TEST(KrzywaWPliku, PozarStandardowyBezNowychPol)
{
    TDane_Przekroju d = Przekroj();
    Krzywa_Do_Danych(d, TKrzywa_Pliku{});
    EXPECT_EQ(Dane_Na_Xml(d), Dane_Na_Xml(Przekroj()));
    EXPECT_EQ(Dane_Na_Tekst(d), Dane_Na_Tekst(Przekroj()));
    const QByteArray stary =
        "0,3\r\n0,3\r\n30\r\n1,4\r\n500\r\n200\r\n0,03\r\n1\r\n0\r\n0\r\n3,14\r\n"
        "200\r\npozar_minuty=90\r\nwilgotnosc=1,5\r\n";
    EXPECT_FALSE(Krzywa_Z_Danych(Tekst_Na_Dane(stary), false));
}

struct TZlaKrzywa {
    const char* nazwa;
    const char* linie; // the fire's lines of the text form
    const char* pole;  // the field the message names
};

void PrintTo(const TZlaKrzywa& p, std::ostream* os)
{
    *os << p.nazwa;
}

class ZlaKrzywaWPliku : public ::testing::TestWithParam<TZlaKrzywa> {};

// Refused as the file is read, before anything it holds is used, naming the field.
TEST_P(ZlaKrzywaWPliku, OdrzuconaZNazwaPola)
{
    const QByteArray plik =
        "0,3\r\n0,3\r\n30\r\n1,4\r\n500\r\n200\r\n0,03\r\n0\r\n" + QByteArray(GetParam().linie);
    try {
        (void)Tekst_Na_Dane(plik);
        ADD_FAILURE() << "not refused";
    } catch (const TBlad_Pliku& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().pole), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bledy, ZlaKrzywaWPliku,
    ::testing::Values(
        TZlaKrzywa{"nieznana_krzywa", "krzywa_pozaru=iso\r\n", "krzywa_pozaru="},
        TZlaKrzywa{"O_nie_liczba",
                   "krzywa_pozaru=parametryczna\r\nwspolczynnik_otworow=abc\r\n"
                   "absorpcyjnosc=800\r\nobciazenie_ogniowe=300\r\n",
                   "wspolczynnik_otworow="},
        TZlaKrzywa{"O_zero",
                   "krzywa_pozaru=parametryczna\r\nwspolczynnik_otworow=0\r\n"
                   "absorpcyjnosc=800\r\nobciazenie_ogniowe=300\r\n",
                   "wspolczynnik_otworow="},
        TZlaKrzywa{"brak_b",
                   "krzywa_pozaru=parametryczna\r\nwspolczynnik_otworow=0,1\r\n"
                   "obciazenie_ogniowe=300\r\n",
                   "absorpcyjnosc"},
        TZlaKrzywa{"rozwoj",
                   "krzywa_pozaru=parametryczna\r\nwspolczynnik_otworow=0,1\r\n"
                   "absorpcyjnosc=800\r\nobciazenie_ogniowe=300\r\nrozwoj_pozaru=bardzo\r\n",
                   "rozwoj_pozaru="},
        TZlaKrzywa{"maksima_bez_chlodzenia", "krzywa_pozaru=weglowodorowa\r\npozar_maksima=tak\r\n",
                   "pozar_maksima="},
        TZlaKrzywa{"maksima_tabeli_bez_chlodzenia",
                   "krzywa_pozaru=wlasna\r\npozar_maksima=tak\r\npunkty_krzywej=0;20 5;600\r\n",
                   "pozar_maksima="},
        TZlaKrzywa{"punkty_malejace", "krzywa_pozaru=wlasna\r\npunkty_krzywej=0;20 5;600 4;700\r\n",
                   "punkty_krzywej="},
        TZlaKrzywa{"punkt_niepelny", "krzywa_pozaru=wlasna\r\npunkty_krzywej=0;20 5\r\n",
                   "punkty_krzywej="},
        TZlaKrzywa{"za_goraco", "krzywa_pozaru=wlasna\r\npunkty_krzywej=0;20 5;1700\r\n",
                   "punkty_krzywej="},
        TZlaKrzywa{"konwekcja", "krzywa_pozaru=wlasna\r\nkonwekcja=2000\r\n", "konwekcja="},
        TZlaKrzywa{"pole_bez_krzywej", "wspolczynnik_otworow=0,1\r\n", "wspolczynnik_otworow="},
        TZlaKrzywa{"pole_innej_krzywej", "krzywa_pozaru=weglowodorowa\r\nnazwa_krzywej=a\r\n",
                   "nazwa_krzywej="},
        TZlaKrzywa{"nieznane_kruszywo", "kruszywo=bazaltowe\r\n", "kruszywo="},
        TZlaKrzywa{"kruszywo_po_angielsku", "kruszywo=calcareous\r\n", "kruszywo="}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The XML form names the element; more points than a file holds are refused.
TEST(ZlaKrzywaWPliku, XmlNazywaElement)
{
    TDane_Przekroju d = Przekroj();
    Krzywa_Do_Danych(d, Wlasna(maks_punktow_pliku, false));
    *d.dodatkowe[D::d_punkty_krzywej] += QStringLiteral(" 1000;20");
    try {
        (void)Xml_Na_Dane(Dane_Na_Xml(d));
        ADD_FAILURE() << "not refused";
    } catch (const TBlad_Pliku& e) {
        EXPECT_NE(std::string(e.what()).find("<punkty_krzywej>"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("1001 points"), std::string::npos) << e.what();
    }
}

// The calcareous aggregate goes through both forms and back; the siliceous default is never
// written, so the file of a section without it is byte for byte what it was, and an old
// file (without the field) reads as siliceous.
TEST(KruszywoWPliku, WapienneWracaKrzemianoweNiezapisane)
{
    for (const bool xml : {false, true}) {
        TDane_Przekroju d = Przekroj();
        Kruszywo_Do_Danych(d, TKruszywo::wapienne);
        const QByteArray plik = xml ? Dane_Na_Xml(d) : Dane_Na_Tekst(d);
        EXPECT_NE(plik, xml ? Dane_Na_Xml(Przekroj()) : Dane_Na_Tekst(Przekroj()));
        const TDane_Przekroju wczytane = xml ? Xml_Na_Dane(plik) : Tekst_Na_Dane(plik);
        EXPECT_EQ(Kruszywo_Z_Danych(wczytane, xml), TKruszywo::wapienne) << xml;

        // Back to siliceous: the field goes, and the bytes are the old ones again.
        TDane_Przekroju z = wczytane;
        Kruszywo_Do_Danych(z, TKruszywo::krzemianowe);
        EXPECT_EQ(xml ? Dane_Na_Xml(z) : Dane_Na_Tekst(z),
                  xml ? Dane_Na_Xml(Przekroj()) : Dane_Na_Tekst(Przekroj()));
    }
    const QByteArray stary =
        "0,3\r\n0,3\r\n30\r\n1,4\r\n500\r\n200\r\n0,03\r\n1\r\n0\r\n0\r\n3,14\r\n"
        "200\r\npozar_minuty=90\r\nwilgotnosc=1,5\r\n";
    EXPECT_EQ(Kruszywo_Z_Danych(Tekst_Na_Dane(stary), false), TKruszywo::krzemianowe);
}

} // namespace
