// The curve table written by the export and the command-line tool.

#include "unt_eksport.h"
#include "unt_wejscie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Linie(const std::string& t)
{
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    while (poczatek < t.size()) {
        const auto koniec = t.find("\r\n", poczatek);
        EXPECT_NE(koniec, std::string::npos) << "line without CR LF";
        if (koniec == std::string::npos)
            break;
        linie.push_back(t.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 2;
    }
    return linie;
}

TEST(TabelaKrzywych, ZPozaremIBez)
{
    TStan s;
    ASSERT_TRUE(Wpisz_Wejscie(s, Wejscie_Domyslne()));
    TGlobal::Oblicz(s);
    auto linie = Linie(Tabela_Krzywych(s));
    ASSERT_EQ(linie.size(), 1007u);
    EXPECT_EQ(linie[0], "   0,000; -1044,000;    0,000; -1044,000");
    EXPECT_EQ(linie[502], "");
    EXPECT_EQ(linie[504], "");
    // The fire curve starts at the pure-tension point (M = 40,229 kNm with the hot top bars).
    EXPECT_EQ(linie[505].substr(0, 7), "  40,22");

    s.glebokosc = 0;
    TGlobal::Oblicz(s);
    linie = Linie(Tabela_Krzywych(s));
    ASSERT_EQ(linie.size(), 505u);
    EXPECT_EQ(linie.back(), "");
}

TEST(TabelaKrzywych, DuzeWartosciWCalosci)
{
    TStan s;
    s.krzywa_plus.assign(502, {12345.5, -20000.25});
    s.krzywa_minus.assign(502, {0, 7.0});
    s.glebokosc = 0;
    const auto linie = Linie(Tabela_Krzywych(s));
    EXPECT_EQ(linie[0], "12345,500; -20000,250;    0,000;    7,000");
}

// Half the side between two exposed opposite edges, the whole side from one exposed edge:
// the smallest bound of the exposed edges holds.
TEST(Wejscie, GlebokoscOpaleniaNaGranicy)
{
    struct TPrzypadek {
        bool gorna, dolna, lewa, prawa;
        double granica; // m, of the default 0,35 × 0,50 section
    };
    const TPrzypadek przypadki[] = {
        {true, false, false, false, 0.5},  {true, true, false, false, 0.25},
        {false, false, true, false, 0.35}, {false, false, true, true, 0.175},
        {true, false, true, false, 0.35},  {true, true, true, true, 0.175},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.granica);
        TWejscie w = Wejscie_Domyslne();
        w.kraw_gorna = p.gorna;
        w.kraw_dolna = p.dolna;
        w.kraw_lewa = p.lewa;
        w.kraw_prawa = p.prawa;
        EXPECT_EQ(Najwieksza_Glebokosc(w), p.granica);
        TStan s;
        w.glebokosc = p.granica;
        EXPECT_TRUE(Wpisz_Wejscie(s, w));
        EXPECT_NO_THROW(Sprawdz_Wejscie(w));
        w.glebokosc = p.granica + 0.005;
        s = TStan{};
        EXPECT_FALSE(Wpisz_Wejscie(s, w));
        EXPECT_EQ(s.glebokosc, w.glebokosc);
        EXPECT_EQ(s.liczba_pretow, 0); // bars are not read after the check fails
        EXPECT_THROW(Sprawdz_Wejscie(w), TBlad_Wejscia);
    }
}

} // namespace
