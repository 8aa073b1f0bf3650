// The wording of the program's errors: every kind in both languages, with its values.

#include "unt_bledy.h"
#include "unt_cieplo.h"
#include "unt_dane.h"
#include "unt_krzywa_csv.h"
#include "unt_wejscie.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

struct TSlowa {
    const char* nazwa;
    TBlad blad;
    const char* polski;
    const char* angielski;
};

void PrintTo(const TSlowa& p, std::ostream* os)
{
    *os << p.nazwa;
}

class Bledy : public ::testing::TestWithParam<TSlowa> {};

TEST_P(Bledy, WJezykuOkna)
{
    const TSlowa& p = GetParam();
    EXPECT_EQ(Opis_Bledu(p.blad, 0), p.polski);
    EXPECT_EQ(Opis_Bledu(p.blad, 1), p.angielski);
}

INSTANTIATE_TEST_SUITE_P(
    Rodzaje, Bledy,
    ::testing::Values(
        TSlowa{"siatka", TBlad(TRodzaj_Bledu::siatka_za_duza, {}, {100001, 100, 100000}),
               "Siatka 100001 × 100 jest za duża; podział X i podział Y mogą wynosić najwyżej "
               "100000.",
               "The grid 100001 × 100 is too large; grid X and grid Y may each be at most 100000."},
        TSlowa{"nieskonczony",
               TBlad(TRodzaj_Bledu::wynik_nieskonczony, {"pozar_minus"}, {12, 1e308, 1.0 / 0.0}),
               "Krzywa M− w pożarze ma w punkcie nr 12 wartość, która nie jest liczbą skończoną; "
               "dane przekroju lub materiałów są poza zakresem, który analiza może policzyć.",
               "The curve M− in fire has a value that is not a finite number at point 12; the "
               "section or material data lie beyond what the analysis can compute."},
        TSlowa{"dwukierunkowa_pozar", TBlad(TRodzaj_Bledu::dwukierunkowa_bez_krzywych, {}, {1}),
               "Analiza dwukierunkowa w pożarze wymaga obliczonych krzywych pożarowych; oblicz "
               "przekrój z głębokością opalenia większą od 0.",
               "The biaxial analysis in fire needs the fire curves; calculate the section with a "
               "burnt depth greater than 0."},
        TSlowa{"plaszczyzna",
               TBlad(TRodzaj_Bledu::plaszczyzna_nieskonczona, {}, {22.5, 1.0 / 0.0, 0, 0}),
               "Płaszczyzna odkształceń w kierunku 22,5° daje wartość, która nie jest liczbą "
               "skończoną; dane przekroju lub materiałów są poza zakresem, który analiza może "
               "policzyć.",
               "The strain plane in the direction 22.5° gives a value that is not a finite number; "
               "the section or material data lie beyond what the analysis can compute."},
        TSlowa{"zakres", TBlad(TRodzaj_Bledu::poza_zakresem, {"szer", ""}, {-0.35, 0, 100, 1}),
               "szerokość b = -0,35 m leży poza przyjętym zakresem: więcej niż 0 m do 100 m.",
               "width b = -0.35 m is outside the accepted range: greater than 0 m and at most "
               "100 m."},
        TSlowa{"zakres_preta",
               TBlad(TRodzaj_Bledu::poza_zakresem, {"pret_temp", "#3"}, {2000, -50, 1500, 0}),
               "temperatura pręta #3 = 2000 °C leży poza przyjętym zakresem: od -50 °C do 1500 °C.",
               "bar temperature #3 = 2000 °C is outside the accepted range: from -50 °C to "
               "1500 °C."},
        TSlowa{"stal", TBlad(TRodzaj_Bledu::prawo_stali_nieokreslone, {}, {5, 620, 435, 10}),
               "Pręt nr 5 (T = 620 °C): prawo stali w pożarze jest nieokreślone, bo 20·Es,θ + "
               "fsp,θ − 2·fsy,θ ≤ 0 przy fyk = 435 MPa i Es = 10 GPa; zwiększ Es lub zmniejsz fyk.",
               "Bar 5 (T = 620 °C): the steel law in fire is undefined, as 20·Es,θ + fsp,θ − "
               "2·fsy,θ ≤ 0 with fyk = 435 MPa and Es = 10 GPa; raise Es or lower fyk."},
        TSlowa{"liczba_pretow", TBlad(TRodzaj_Bledu::liczba_pretow_za_duza, {"8"}, {51, 50}),
               "Wiersz 8: liczba prętów 51 przekracza 50, największą, jaką program obsługuje.",
               "line 8: the bar count 51 exceeds 50, the most the program handles"},
        TSlowa{"liczba_pretow_xml",
               TBlad(TRodzaj_Bledu::liczba_pretow_ujemna, {"<liczba_pretow>"}, {-2}),
               "Element \"liczba_pretow\": liczba prętów -2 jest ujemna.",
               "element <liczba_pretow>: the bar count -2 is negative"},
        TSlowa{"zapis", TBlad(TRodzaj_Bledu::plik_nie_zapisany, {"/x/d.xml", "Is a directory"}),
               "Nie można zapisać pliku /x/d.xml: to jest folder",
               "cannot write /x/d.xml: Is a directory"},
        // The toolkit's and the system's English reasons in Polish, their quoted values kept;
        // one the table lacks is left out of a Polish message rather than shown in English.
        TSlowa{"brak_pliku",
               TBlad(TRodzaj_Bledu::plik_nie_otwarty, {"/x/d.xml", "No such file or directory"}),
               "Nie można otworzyć pliku /x/d.xml: nie ma takiego pliku ani folderu",
               "cannot open /x/d.xml: No such file or directory"},
        TSlowa{"xml_znacznik", TBlad(TRodzaj_Bledu::plik_nie_xml, {"Start tag expected."}, {1, 1}),
               "Plik nie jest poprawnym dokumentem XML (wiersz 1, kolumna 1): oczekiwano znacznika "
               "początkowego.",
               "the file is not well-formed XML (line 1, column 1): Start tag expected."},
        TSlowa{"xml_dwie_wartosci",
               TBlad(TRodzaj_Bledu::plik_nie_xml, {"Expected '>', but got '<'."}, {3, 7}),
               "Plik nie jest poprawnym dokumentem XML (wiersz 3, kolumna 7): oczekiwano '>', a "
               "jest '<'.",
               "the file is not well-formed XML (line 3, column 7): Expected '>', but got '<'."},
        TSlowa{"nieznana_przyczyna",
               TBlad(TRodzaj_Bledu::plik_nie_zapisany, {"/x/d.xml", "Something new"}),
               "Nie można zapisać pliku /x/d.xml.", "cannot write /x/d.xml: Something new"},
        TSlowa{"wartosc_niedozwolona",
               TBlad(TRodzaj_Bledu::wartosc_niedozwolona, {"<klasa_stali>", "D", "A, B, C"}),
               "<klasa_stali>: \"D\" nie jest żadną z wartości: A, B, C.",
               "<klasa_stali>: \"D\" is none of A, B, C"},
        TSlowa{"drukarka", TBlad(TRodzaj_Bledu::strona_nie_przyjeta, {}),
               "Drukarka nie przyjęła strony.", "The printer did not take the page."},
        TSlowa{"inny", TBlad("tekst"), "tekst", "tekst"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Bledy, KazdyRodzajMaSlowaWObuJezykach)
{
    for (int r = 1; r <= static_cast<int>(ostatni_rodzaj_bledu); ++r) {
        const TBlad b(static_cast<TRodzaj_Bledu>(r), {"a", "b"}, {1, 2, 3, 4});
        const std::string pl = Opis_Bledu(b, 0);
        const std::string en = Opis_Bledu(b, 1);
        EXPECT_FALSE(pl.empty()) << r;
        EXPECT_NE(pl, en) << r;
        EXPECT_EQ(pl.find("error "), std::string::npos) << r; // not the plain fallback
        EXPECT_EQ(en.find("error "), std::string::npos) << r;
    }
    const std::runtime_error obcy("obcy");
    EXPECT_EQ(Opis_Bledu(obcy, 0), "obcy");
}

// The errors of the temperature field, the fire curves and their files as their layers raise
// them: worded in both languages, the tool's English as it always was, the Polish with the
// decimal comma; a curve refused in a file names the line in either language.
struct TPodniesiony {
    const char* nazwa;
    std::function<void()> podnies;
    const char* angielski; // the whole English message
    const char* polski;    // a part of the Polish one
};

TZadanie_Ciepla Zadanie()
{
    TZadanie_Ciepla z;
    z.nagrzewane = {true, true, true, true};
    z.czas_min = 60;
    return z;
}

TEST(Bledy, PozaruIKrzywychWObuJezykach)
{
    const auto pole = [](auto zmiana) {
        return [zmiana] {
            TZadanie_Ciepla z = Zadanie();
            zmiana(z);
            Sprawdz_Zadanie(z);
        };
    };
    const TPodniesiony przypadki[] = {
        {"czas_niedodatni", pole([](auto& z) { z.czas_min = -2.5; }),
         "the fire duration must be above zero: -2.5 min", "-2,5 min"},
        {"czas_za_dlugi", pole([](auto& z) {
             // A long fire of a compartment: the end of its cooling beyond 24 hours, said to
             // a tenth of a minute, rounded up.
             TDane_Parametryczne d;
             d.otwory = 0.02;
             d.absorpcyjnosc = 2200;
             d.obciazenie = 1000;
             z.krzywa = TKrzywa_Pozaru::Parametryczna(d);
             z.maksima = true;
         }),
         "the fire lasts 1901.1 min to its end, more than 24 hours",
         "pożar trwa do końca 1901,1 min, dłużej niż 24 godziny"},
        {"brak_krawedzi", pole([](auto& z) { z.nagrzewane = {}; }),
         "no edge is exposed to the fire, so nothing is heated", "nic się nie nagrzewa"},
        {"wilgotnosc", pole([](auto& z) { z.wilgotnosc = 3.5; }),
         "the moisture content must lie between 0 and 3 %: 3.5 %", "3,5 %"},
        {"oczko_za_duze", pole([](auto& z) { z.oczko = 0.0125; }),
         "a mesh of 0.0125 m is coarser than 0.005 m, the coarsest whose field the convergence "
         "checks support",
         "0,0125 m jest większe niż 0,005 m"},
        {"za_dlugo", pole([](auto& z) { z.czas_min = 1440, z.krok = 0.01; }),
         "the field would take 8640000 time steps over 1836 nodes (a mesh of 70 × 100 intervals, "
         "the symmetric part solved), 1.586304e+10 node updates, more than 200000000; choose a "
         "coarser mesh, a longer time step or a shorter fire",
         "liczona symetryczna część"},
        {"poza_krzywa", pole([](auto& z) {
             z.krzywa = TKrzywa_Pozaru::Tabela({{0, 20}, {10, 600}, {20, 800}});
             z.czas_min = 30;
         }),
         "the time 30 min lies beyond the last point of the fire curve", "za ostatnim punktem"},
        {"otwory",
         [] {
             TDane_Parametryczne d;
             d.otwory = 0;
             (void)TKrzywa_Pozaru::Parametryczna(d);
         },
         "the opening factor must be above zero: 0", "współczynnik otworów"},
        {"punkt_tabeli",
         [] {
             (void)TKrzywa_Pozaru::Tabela({{0, 20}, {5, 600}, {4.5, 700}});
         },
         "point 3: the time 4.5 min does not follow the previous one, 5 min",
         "punkt 3: czas 4,5 min nie następuje po poprzednim, 5 min"},
        {"wiersz_pliku", [] { (void)Czytaj_Krzywa_Pozaru("t;T\n0;20\n10;1700\n", "k.csv"); },
         "fire curve k.csv line 3: the temperature 1700 C must lie between 0 and 1600 C",
         "krzywa pożaru k.csv wiersz 3: temperatura 1700 °C"},
        {"caly_plik", [] { (void)Czytaj_Krzywa_Pozaru("0;20\n", "k.csv"); },
         "fire curve k.csv: a fire curve needs at least two points, it has 1",
         "krzywa pożaru k.csv: krzywa pożaru potrzebuje co najmniej dwóch punktów, ma 1"},
        {"pole_pliku", [] { (void)Czytaj_Krzywa_Pozaru("0;20\n10;x\n", "k.csv"); },
         "fire curve k.csv line 2: the temperature \"x\" is not a number",
         "temperatura \"x\" nie jest liczbą"},
        {"plik_danych",
         [] {
             (void)Tekst_Na_Dane("0,3\r\n0,3\r\n30\r\n1,4\r\n500\r\n200\r\n0,03\r\n0\r\n"
                                 "krzywa_pozaru=wlasna\r\npunkty_krzywej=1;20 5;600\r\n");
         },
         "punkty_krzywej=: \"point 1: the curve must start at time 0, not at 1 min\" is none of "
         "points from time 0, times increasing up to 1440 min, temperatures 0 to 1600 C",
         "\"punkt 1: krzywa musi zaczynać się w chwili 0, nie w 1 min\""},
    };
    for (const auto& p : przypadki) {
        try {
            p.podnies();
            ADD_FAILURE() << p.nazwa << ": accepted";
        } catch (const TBlad& b) {
            EXPECT_EQ(Opis_Bledu(b, 1), p.angielski) << p.nazwa;
            EXPECT_NE(Opis_Bledu(b, 0).find(p.polski), std::string::npos)
                << p.nazwa << ": " << Opis_Bledu(b, 0);
        }
    }
}

} // namespace
