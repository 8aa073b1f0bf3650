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
    EXPECT_EQ(linie[505].substr(0, 6), "  69,6");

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

TEST(Wejscie, GlebokoscOpaleniaNaGranicy)
{
    TWejscie w = Wejscie_Domyslne();
    TStan s;
    w.glebokosc = 0.175;
    EXPECT_TRUE(Wpisz_Wejscie(s, w));
    w.glebokosc = 0.18;
    s = TStan{};
    EXPECT_FALSE(Wpisz_Wejscie(s, w));
    EXPECT_EQ(s.glebokosc, 0.18);
    EXPECT_EQ(s.liczba_pretow, 0); // bars are not read after the check fails
}

} // namespace
