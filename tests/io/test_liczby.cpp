// Texts to numbers and back, with the decimal comma.

#include "unt_liczby.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TPrzypadekLiczby {
    const char* tekst;
    std::optional<double> wartosc;
};

class TekstNaLiczbe : public ::testing::TestWithParam<TPrzypadekLiczby> {};

TEST_P(TekstNaLiczbe, ZPrzecinkiem)
{
    const auto p = GetParam();
    const auto w = Tekst_Na_Liczbe(p.tekst);
    ASSERT_EQ(w.has_value(), p.wartosc.has_value()) << p.tekst;
    if (w) {
        EXPECT_DOUBLE_EQ(*w, *p.wartosc);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, TekstNaLiczbe,
    ::testing::Values(TPrzypadekLiczby{"0,35", 0.35}, TPrzypadekLiczby{"-0,1", -0.1},
                      TPrzypadekLiczby{"+2", 2.0}, TPrzypadekLiczby{" 50 ", 50.0},
                      TPrzypadekLiczby{"1,5e3", 1500.0}, TPrzypadekLiczby{",5", 0.5},
                      TPrzypadekLiczby{"5,", 5.0}, TPrzypadekLiczby{"0.6", std::nullopt},
                      TPrzypadekLiczby{"", std::nullopt}, TPrzypadekLiczby{"5-", std::nullopt},
                      TPrzypadekLiczby{"-", std::nullopt}, TPrzypadekLiczby{",", std::nullopt},
                      TPrzypadekLiczby{"1,2,3", std::nullopt},
                      TPrzypadekLiczby{"1e", std::nullopt},
                      TPrzypadekLiczby{"1e999", std::nullopt},
                      TPrzypadekLiczby{"nan", std::nullopt},
                      TPrzypadekLiczby{"inf", std::nullopt}),
    [](const auto& info) { return "nr" + std::to_string(info.index); });

TEST(TekstNaLiczbe, KropkaTylkoGdySiePozwoli)
{
    EXPECT_EQ(Tekst_Na_Liczbe("0.6", TSeparator::przecinek_kropka), 0.6);
    EXPECT_EQ(Tekst_Na_Liczbe("0,6", TSeparator::przecinek_kropka), 0.6);
    EXPECT_EQ(Tekst_Na_Liczbe("0.6", 0.5), 0.5);
}

TEST(TekstNaCalkowita, Przypadki)
{
    EXPECT_EQ(Tekst_Na_Calkowita("50"), 50);
    EXPECT_EQ(Tekst_Na_Calkowita("-7"), -7);
    EXPECT_EQ(Tekst_Na_Calkowita("+7"), 7);
    EXPECT_EQ(Tekst_Na_Calkowita("2147483647"), 2147483647);
    EXPECT_FALSE(Tekst_Na_Calkowita("2147483648"));
    EXPECT_FALSE(Tekst_Na_Calkowita("1,0"));
    EXPECT_FALSE(Tekst_Na_Calkowita(""));
    EXPECT_FALSE(Tekst_Na_Calkowita("5-"));
    EXPECT_EQ(Tekst_Na_Calkowita("x", 100), 100);
}

TEST(LiczbaNaTekst, FormatOsmiuZnakow)
{
    EXPECT_EQ(Liczba_Na_Tekst(0.0), "   0,000");
    EXPECT_EQ(Liczba_Na_Tekst(-1044.0), "-1044,000");
    EXPECT_EQ(Liczba_Na_Tekst(516.4999), " 516,500");
    EXPECT_EQ(Liczba_Na_Tekst(12345.6789), "12345,679");
    EXPECT_EQ(Liczba_Na_Tekst(-583.8983), "-583,898");
}

} // namespace
