// The command-line tool run as a process: options, files, exit statuses and the check.

#include "unt_dane.h"
#include "unt_sprawdzenie.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace {

struct TWynik {
    int status;
    std::string wyjscie;
    std::string bledy;
};

TWynik Uruchom(const QStringList& argumenty)
{
    QProcess p;
    p.start(QStringLiteral(TARLUN_BATCH), argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

struct TPrzypadekOpcji {
    const char* nazwa;
    QStringList argumenty;
    int status;
    const char* fragment; // of the message on standard error, for status 2
};

void PrintTo(const TPrzypadekOpcji& p, std::ostream* os) { *os << p.nazwa; }

class Opcje : public ::testing::TestWithParam<TPrzypadekOpcji> {};

TEST_P(Opcje, StatusIKomunikat)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom(p.argumenty);
    EXPECT_EQ(w.status, p.status) << w.bledy;
    if (p.status == 2) {
        EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << w.bledy;
        EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1); // one line
        EXPECT_TRUE(w.wyjscie.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Opcje,
    ::testing::Values(
        TPrzypadekOpcji{"domyslne", {}, 0, ""},
        TPrzypadekOpcji{"kropka_i_przecinek", {"--width", "0.4", "--height=0,6"}, 0, ""},
        TPrzypadekOpcji{"krawedzie", {"--exposed", "top,left", "--steel-class", "C"}, 0, ""},
        TPrzypadekOpcji{"bez_pretow", {"--no-bars", "--exposed", "none"}, 0, ""},
        TPrzypadekOpcji{"pret", {"--bar", "0:0,1:3,14:500", "--grid", "20x40"}, 0, ""},
        TPrzypadekOpcji{"pomoc", {"--help"}, 0, ""},
        TPrzypadekOpcji{"zla_liczba", {"--fck", "5-"}, 2, "--fck"},
        TPrzypadekOpcji{"nieznana", {"--colour", "red"}, 2, "--colour: unknown option"},
        TPrzypadekOpcji{"brak_wartosci", {"--width"}, 2, "--width: a value is missing"},
        TPrzypadekOpcji{"siatka_zero", {"--grid", "0x100"}, 2, "--grid"},
        TPrzypadekOpcji{"siatka_zla", {"--grid", "50"}, 2, "--grid"},
        TPrzypadekOpcji{"zly_pret", {"--bar", "0:0:4"}, 2, "--bar"},
        TPrzypadekOpcji{"ujemne_pole", {"--bar", "0:0:-4:20"}, 2, "bar area #1 = -4 cm²"},
        TPrzypadekOpcji{"zla_krawedz", {"--exposed", "up"}, 2, "--exposed"},
        TPrzypadekOpcji{"zla_klasa", {"--steel-class", "D"}, 2, "--steel-class"},
        TPrzypadekOpcji{"zly_rodzaj", {"--steel-kind", "warm"}, 2, "--steel-kind"},
        TPrzypadekOpcji{"glebokosc", {"--burnt-depth", "0,18"}, 2, "burnt depth 0.18 m"},
        TPrzypadekOpcji{"brak_pliku", {"--section", "/nie/ma/pliku.xml"}, 2,
                        "cannot open /nie/ma/pliku.xml"},
        TPrzypadekOpcji{"stal_w_pozarze", {"--es", "10"}, 2, "Bar 5 (T = 620 °C)"},
        TPrzypadekOpcji{"zly_punkt", {"--design-point", "1"}, 2, "--design-point"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Batch, TabelaDomyslnegoPrzekroju)
{
    const TWynik w = Uruchom({});
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(QByteArray::fromStdString(w.wyjscie).count("\r\n"), 1007);
    EXPECT_EQ(w.wyjscie.substr(0, 40), "   0,000; -1044,000;    0,000; -1044,000");
}

TEST(Batch, PlikIOpcjeNadpisujace)
{
    QTemporaryDir katalog;
    TDane_Przekroju d;
    d.wartosci = {"0,30", "0,60", "30", "1,5", "500", "200", "0", "2"};
    d.prety = {{"-0,1", "-0,25", "3,14", "20"}, {"0,1", "-0,25", "3,14", "20"}};
    const QString xml = katalog.filePath(QStringLiteral("s.xml"));
    const QString txt = katalog.filePath(QStringLiteral("s.txt"));
    Zapisz_Plik(xml, Dane_Na_Xml(d));
    Zapisz_Plik(txt, Dane_Na_Tekst(d));
    const TWynik z_xml = Uruchom({"--section", xml});
    const TWynik z_txt = Uruchom({"--section", txt});
    ASSERT_EQ(z_xml.status, 0) << z_xml.bledy;
    EXPECT_EQ(z_xml.wyjscie, z_txt.wyjscie);
    EXPECT_EQ(QByteArray::fromStdString(z_xml.wyjscie).count("\r\n"), 505); // no burnt depth
    // Options over the file: the same as giving everything as options.
    const TWynik nadpisane = Uruchom({"--section", xml, "--fck", "40"});
    const TWynik opcje = Uruchom({"--width", "0,3", "--height", "0,6", "--fck", "40",
                                  "--gamma-c", "1,5", "--fyk", "500", "--burnt-depth", "0",
                                  "--bar", "-0,1:-0,25:3,14:20", "--bar", "0,1:-0,25:3,14:20"});
    EXPECT_EQ(nadpisane.wyjscie, opcje.wyjscie);
    EXPECT_NE(nadpisane.wyjscie, z_xml.wyjscie);
    EXPECT_EQ(Uruchom({"--section", txt, "--section-format", "xml"}).status, 2);
}

TEST(Batch, WyjscieDoPlikuTylkoPoSukcesie)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("t.txt"));
    Zapisz_Plik(plik, "stary");
    EXPECT_EQ(Uruchom({"-o", plik, "--fck", "x"}).status, 2);
    EXPECT_EQ(Czytaj_Plik(plik), QByteArray("stary"));
    EXPECT_EQ(Uruchom({"--output", plik}).status, 0);
    EXPECT_EQ(Czytaj_Plik(plik).count("\r\n"), 1007);
}

struct TPrzypadekPunktu {
    const char* nazwa;
    QStringList argumenty;
    int status;
    const char* fragment;
    const char* fragment_pozaru = ""; // of the fire part of the report; nullptr: no fire part
};

void PrintTo(const TPrzypadekPunktu& p, std::ostream* os) { *os << p.nazwa; }

class Punkt : public ::testing::TestWithParam<TPrzypadekPunktu> {};

TEST_P(Punkt, Sprawdzenie)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom(p.argumenty);
    EXPECT_EQ(w.status, p.status) << w.wyjscie << w.bledy;
    EXPECT_NE(w.wyjscie.find(p.fragment), std::string::npos) << w.wyjscie;
    const auto pozar = w.wyjscie.find("Fire:\n");
    if (p.fragment_pozaru == nullptr) { // no burnt depth, no fire check
        EXPECT_EQ(pozar, std::string::npos);
        return;
    }
    ASSERT_NE(pozar, std::string::npos);
    EXPECT_NE(w.wyjscie.find(p.fragment_pozaru, pozar), std::string::npos) << w.wyjscie;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Punkt,
    ::testing::Values(
        TPrzypadekPunktu{"wewnatrz", {"--design-point", "100:1000"}, 0, "inside: yes"},
        TPrzypadekPunktu{"na_zewnatrz", {"--design-point", "600:1000"}, 1, "inside: no"},
        TPrzypadekPunktu{"ujemny_moment", {"--design-point", "-100:1000"}, 0, "MRd- = -"},
        TPrzypadekPunktu{"poza_zakresem_N", {"--design-point", "0:9000"}, 1, "none (NEd outside"},
        // With the top burnt and its bars at 620 °C, the fire region at N = 6000 kN lies
        // between about -236 and -29 kNm: M = 0 is outside it, though inside at normal
        // temperature, and a point at -100 kNm is inside both.
        TPrzypadekPunktu{"goracy_przekroj_M_zero", {"--design-point", "0:6000"}, 1,
                         "utilisation MEd/MRd = 0,000\n", "MRd+ = -29,3"},
        TPrzypadekPunktu{"goracy_przekroj_poza_pozarem", {"--design-point", "0:6000"}, 1,
                         "Normal temperature",
                         "utilisation MEd/MRd = none (offset)\n"
                         "  utilisation along the load line = 1,028\n  inside: no"},
        // Inside the fire region, yet MEd/MRd of the other side's branch once read 0,423:
        // (0, NEd) is outside that region, so the ratio at NEd has no meaning there.
        TPrzypadekPunktu{"goracy_przekroj_M_ujemny", {"--design-point", "-100:6000"}, 0,
                         "inside: yes",
                         "utilisation MEd/MRd = none (offset)\n"
                         "  utilisation along the load line = 0,933\n  inside: yes"},
        // The ratio that contradicted the verdict: 0,04 for a point outside.
        TPrzypadekPunktu{"stosunek_sprzeczny_z_werdyktem", {"--design-point", "-10:6000"}, 1,
                         "inside: yes", "MEd/MRd = none (offset)"},
        // The tension end of hot bars loops back over the region: a point in the loop and a
        // point of pure tension that the bars carry are inside.
        TPrzypadekPunktu{"petla_goracych_pretow",
                         {"--width", "0,3", "--height", "0,3", "--fck", "30", "--bar",
                          "0,1:0,1:3,14:450", "--bar", "-0,1:0,1:3,14:450", "--bar",
                          "0,1:-0,1:3,14:450", "--bar", "-0,1:-0,1:3,14:450", "--burnt-depth",
                          "0,025", "--exposed", "top,bottom,left,right", "--design-point",
                          "0:-100"},
                         0, "inside: yes", "inside: yes"},
        TPrzypadekPunktu{"petla_goracych_pretow_20", 
                         {"--width", "0,3", "--height", "0,3", "--fck", "30", "--bar",
                          "0,1:0,1:3,14:450", "--bar", "-0,1:0,1:3,14:450", "--bar",
                          "0,1:-0,1:3,14:450", "--bar", "-0,1:-0,1:3,14:450", "--burnt-depth",
                          "0,025", "--exposed", "top,bottom,left,right", "--design-point",
                          "20:-100"},
                         0, "inside: yes", "inside: yes"},
        // Points on the outline are inside: the pure-tension corner, and the corner of a
        // section without bars.
        TPrzypadekPunktu{"naroze_rozciagania", {"--burnt-depth", "0", "--design-point", "0:-1044"},
                         0, "inside: yes", nullptr},
        TPrzypadekPunktu{"bez_pretow_zero", {"--no-bars", "--design-point", "0:0"}, 0,
                         "inside: yes", "inside: yes"},
        // A value that rounds to zero has no sign.
        TPrzypadekPunktu{"bez_pretow_bez_minus_zera", {"--no-bars", "--design-point", "0:0"}, 0,
                         "MRd- = 0,000 kNm", "MRd- = 0,000 kNm"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Sprawdzenie, NosnoscIWnetrzeProstegoObszaru)
{
    // A diamond: + branch through (0,-10), (5,0), (0,10); - branch its mirror.
    const TTab_SilaMoment plus = {{0, -10}, {5, 0}, {0, 10}};
    const TTab_SilaMoment minus = {{0, -10}, {-5, 0}, {0, 10}};
    EXPECT_DOUBLE_EQ(*Nosnosc_Przy_N(plus, 5), 2.5);
    EXPECT_DOUBLE_EQ(*Nosnosc_Przy_N(minus, -5), -2.5);
    EXPECT_FALSE(Nosnosc_Przy_N(plus, 11));
    EXPECT_TRUE(Wewnatrz(plus, minus, 1, 1));
    EXPECT_TRUE(Wewnatrz(plus, minus, -4, 0.5));
    EXPECT_FALSE(Wewnatrz(plus, minus, 4, 5));
    EXPECT_FALSE(Wewnatrz(plus, minus, 0, 11));
}

} // namespace
