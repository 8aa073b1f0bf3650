// The resistance to N and M alone on unsymmetric sections, run as a process: the tool's MRd
// against an independent fibre model's (the planes turned until My vanishes), the biaxial
// check of (MRd, 0, NEd) on the contour, the uniaxial table left as it was, and on the default
// section the curves without My equal to the table.

#include "narzedzie_testowe.h"
#include "unt_obszar.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double Po(const std::string& tekst, const std::string& etykieta, std::size_t od = 0)
{
    const auto i = tekst.find(etykieta, od);
    EXPECT_NE(i, std::string::npos) << etykieta << "\n" << tekst;
    if (i == std::string::npos)
        return NAN;
    std::string liczba = tekst.substr(i + etykieta.size(), 20);
    std::replace(liczba.begin(), liczba.end(), ',', '.');
    return std::stod(liczba);
}

std::vector<std::string> Pola(const std::string& l)
{
    std::vector<std::string> c;
    std::size_t p = 0;
    while (true) {
        const auto k = l.find(',', p);
        c.push_back(l.substr(p, k - p));
        if (k == std::string::npos)
            return c;
        p = k + 1;
    }
}

// The uniaxial branches of the tool's csv table for one curve (normal or fire).
void Galezie_Tabeli(const std::string& csv, const std::string& krzywa, TTab_SilaMoment& plus,
                    TTab_SilaMoment& minus)
{
    std::stringstream s(csv);
    std::string l;
    std::getline(s, l); // the header
    while (std::getline(s, l)) {
        const auto c = Pola(l);
        if (c.size() != 6 || c[0] != krzywa)
            continue;
        plus.push_back({std::stod(c[2]), std::stod(c[3])});
        minus.push_back({std::stod(c[4]), std::stod(c[5])});
    }
}

const QStringList naroze = {"--exposed", "top,left", "--burnt-depth", "0.04"};
// Unequal bars left and right, hot at the bottom, the bottom and left edges burnt.
const QStringList nierowne = {"--exposed", "bottom,left",     "--burnt-depth", "0.03",
                              "--bar",     "-0.1:-0.2:8:550", "--bar",         "0.1:-0.2:2:550",
                              "--bar",     "-0.1:0:4:300",    "--bar",         "0.1:0:4:200",
                              "--bar",     "-0.1:0.2:4:400",  "--bar",         "0.1:0.2:4:20"};

struct TPrzypadek_Bez_My {
    const char* nazwa;
    QStringList argumenty;
    double NEd;       // kN
    bool pozar;       // the fire block of the check, else the normal one
    double MRd_plus;  // kNm, of the independent model
    double MRd_minus; // kNm
    double skala;     // kNm, the largest moment of that curve
};

void PrintTo(const TPrzypadek_Bez_My& p, std::ostream* os)
{
    *os << p.nazwa;
}

class Bez_My : public ::testing::TestWithParam<TPrzypadek_Bez_My> {};

// The independent model: a fibre model of its own over the exact reduced rectangle, with the
// same pivots; its planes traced to the edge of the admissible strains and the one with N = NEd
// and My = 0 solved on them (the fire values; the normal ones solved direction by direction). The
// uniaxial table's MRd at NEd differs from it by more than the 0,5 % allowed: these cases fail
// where the check read the table.
TEST_P(Bez_My, MRdJakModelNiezalezny)
{
    const auto& p = GetParam();
    const QString punkt = QStringLiteral("0:%1").arg(p.NEd);
    const TWynik w = Uruchom_Narzedzie(p.argumenty + QStringList{"--design-point", punkt});
    ASSERT_EQ(w.bledy, "");
    const std::size_t od = p.pozar ? w.wyjscie.find("Fire:") : 0;
    ASSERT_NE(od, std::string::npos) << w.wyjscie;
    const double plus = Po(w.wyjscie, "MRd+ = ", od);
    const double minus = Po(w.wyjscie, "MRd- = ", od);
    const double tol = 0.005 * p.skala;
    EXPECT_NEAR(plus, p.MRd_plus, tol) << w.wyjscie;
    EXPECT_NEAR(minus, p.MRd_minus, tol) << w.wyjscie;

    // The table still holds the uniaxial planes, and they overstate at least one side.
    const TWynik t = Uruchom_Narzedzie(p.argumenty + QStringList{"--format", "csv"});
    TTab_SilaMoment gp, gm;
    Galezie_Tabeli(t.wyjscie, p.pozar ? "fire" : "normal", gp, gm);
    ASSERT_EQ(gp.size(), 502u);
    const TObszar stary(gp, gm);
    const auto stare_plus = stary.MRd_Plus(p.NEd);
    const auto stare_minus = stary.MRd_Minus(p.NEd);
    ASSERT_TRUE(stare_plus && stare_minus);
    EXPECT_GT(std::max(std::fabs(*stare_plus - p.MRd_plus), std::fabs(*stare_minus - p.MRd_minus)),
              tol);

    // No contradiction with the biaxial check: (MRd, 0, NEd) lies on the contour.
    for (const double MRd : {plus, minus}) {
        const TWynik b = Uruchom_Narzedzie(
            p.argumenty + QStringList{"--design-point",
                                      QStringLiteral("%1:0:%2").arg(MRd, 0, 'f', 3).arg(p.NEd)});
        const std::size_t bod = p.pozar ? b.wyjscie.find("Fire:") : 0;
        ASSERT_NE(bod, std::string::npos) << b.wyjscie;
        const double u = Po(b.wyjscie, "utilisation along the ray = ", bod);
        EXPECT_NEAR(std::fabs(MRd) * (u - 1.0), 0.0, tol) << MRd << "\n" << b.wyjscie;
        // MRdx of the simplified criterion is the same resistance.
        EXPECT_NEAR(Po(b.wyjscie, "MRdx = ", bod), MRd, 0.0015) << b.wyjscie;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Bez_My,
    ::testing::Values(
        // The corner column: the uniaxial plane gave 257,43, the contour 1,159 beyond it.
        TPrzypadek_Bez_My{"naroze_3000", naroze, 3000, true, 227.658, -393.440, 390},
        TPrzypadek_Bez_My{"naroze_1000", naroze, 1000, true, 276.733, -305.019, 390},
        TPrzypadek_Bez_My{"nierowne_pozar_500", nierowne, 500, true, 256.059, -261.890, 405},
        TPrzypadek_Bez_My{"nierowne_pozar_2000", nierowne, 2000, true, 385.378, -346.235, 405},
        TPrzypadek_Bez_My{"nierowne_normalna_500", nierowne, 500, false, 348.696, -318.459, 520},
        TPrzypadek_Bez_My{"nierowne_normalna_2000", nierowne, 2000, false, 500.123, -488.378, 520}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Beyond the range of N in which a turn frees the plane of My the section carries no moment
// alone, though the uniaxial planes reach further: at 5100 kN the corner column is outside
// (the independent model finds no such plane from 5050 kN on).
TEST(BezMy, PozaZakresemBezMyNaZewnatrz)
{
    const TWynik w = Uruchom_Narzedzie(naroze + QStringList{"--design-point", "0:5100"});
    EXPECT_EQ(w.status, 1) << w.wyjscie;
    const auto pozar = w.wyjscie.find("Fire:");
    ASSERT_NE(pozar, std::string::npos);
    EXPECT_NE(w.wyjscie.find("MRd+ = none", pozar), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("inside: no", pozar), std::string::npos) << w.wyjscie;
}

// On the default section (symmetric about its vertical axis) the curves without My are the
// table's points, in every form, and the window's text table is unchanged by the option.
TEST(BezMy, DomyslnyPrzekrojJakTabela)
{
    const TWynik tabela = Uruchom_Narzedzie({"--format", "csv"});
    const TWynik bez_my = Uruchom_Narzedzie({"--curves-without-my", "--format", "csv"});
    ASSERT_EQ(tabela.status, 0);
    ASSERT_EQ(bez_my.status, 0) << bez_my.bledy;
    std::stringstream a(tabela.wyjscie);
    std::stringstream b(bez_my.wyjscie);
    std::string l;
    std::getline(a, l);
    std::getline(b, l);
    EXPECT_EQ(l, "curve,branch,point,M_kNm,N_kN");
    std::vector<std::string> oczekiwane;
    for (const char* krzywa : {"normal", "fire"}) {
        std::vector<std::string> plus, minus;
        std::stringstream t(tabela.wyjscie);
        while (std::getline(t, l)) {
            const auto c = Pola(l);
            if (c[0] != krzywa)
                continue;
            plus.push_back(std::string(krzywa) + ",+," + c[1] + "," + c[2] + "," + c[3]);
            minus.push_back(std::string(krzywa) + ",-," + c[1] + "," + c[4] + "," + c[5]);
        }
        ASSERT_EQ(plus.size(), 502u);
        oczekiwane.insert(oczekiwane.end(), plus.begin(), plus.end());
        oczekiwane.insert(oczekiwane.end(), minus.begin(), minus.end());
    }
    std::vector<std::string> otrzymane;
    while (std::getline(b, l))
        otrzymane.push_back(l);
    EXPECT_EQ(otrzymane, oczekiwane);
}

// MRdy of the simplified criterion is the resistance to My alone: the default section in fire,
// burnt on top only, is not symmetric about its horizontal axis, and the independent model
// turns the plane compressing the right side to 226,811 kNm at 1000 kN (227,104 unturned).
TEST(BezMy, MRdyBezMx)
{
    const TWynik w = Uruchom_Narzedzie({"--design-point", "0:100:1000"});
    const auto pozar = w.wyjscie.find("Fire:");
    ASSERT_NE(pozar, std::string::npos) << w.wyjscie;
    const double MRdy = Po(w.wyjscie, "MRdy = ", pozar);
    EXPECT_NEAR(MRdy, 226.811, 0.05) << w.wyjscie;
    const TWynik b =
        Uruchom_Narzedzie({"--design-point", QStringLiteral("0:%1:1000").arg(MRdy, 0, 'f', 3)});
    const double u = Po(b.wyjscie, "utilisation along the ray = ", b.wyjscie.find("Fire:"));
    EXPECT_NEAR(u, 1.0, 0.005) << b.wyjscie;
}

TEST(BezMy, OpcjaNieZPunktem)
{
    const TWynik w = Uruchom_Narzedzie({"--curves-without-my", "--design-point", "0:0"});
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.bledy.find("--curves-without-my: cannot be given together with a design point"),
              std::string::npos)
        << w.bledy;
}

} // namespace

// Unequal hot bars, the bottom and left edges burnt: near the tension end the turn that frees
// the plane of My changes fast with the ratio of the neutral axis (in fire it folds back), so
// the table's ratios left gaps of up to a fifth of the chart on the branches, and the chord
// across a gap lay up to 2,7 % of the largest moment inside the curve.
const QStringList u1 = {"--width",       "0.3",
                        "--height",      "0.5",
                        "--bar",         "-0.12:-0.2:6.16:540",
                        "--bar",         "0.12:-0.2:3.14:480",
                        "--bar",         "-0.12:0.2:3.14:420",
                        "--bar",         "0.12:0.2:2.01:300",
                        "--bar",         "-0.12:0.0:3.14:350",
                        "--exposed",     "bottom,left",
                        "--burnt-depth", "0.035"};

struct TPrzypadek_Luki {
    const char* nazwa;
    double NEd;       // kN
    bool pozar;       // the fire block of the check, else the normal one
    double MRd_plus;  // kNm, of the independent model
    double MRd_minus; // kNm
};

void PrintTo(const TPrzypadek_Luki& p, std::ostream* os)
{
    *os << p.nazwa;
}

class Bez_My_Luki : public ::testing::TestWithParam<TPrzypadek_Luki> {};

// The independent model here: a fibre model of its own on a 36 x 54 grid of the reduced
// rectangle, every admissible plane of a direction traced (concrete to its ultimate strains,
// hot bars to their ultimate strain), the depth with N = NEd found on them, then the direction
// with My = 0 by bisection over 72 directions. Its MRd, less 0,5 % of the largest moment of
// the curve (324 kNm in fire, 445 kNm at normal temperature), lies inside; the tool's MRd
// exceeds the model's by no more than that.
TEST_P(Bez_My_Luki, MRdMiedzyPunktamiTablicyJakModel)
{
    const auto& p = GetParam();
    const double tol = 0.005 * (p.pozar ? 324.0 : 445.0);
    const TWynik w =
        Uruchom_Narzedzie(u1 + QStringList{"--design-point", QStringLiteral("0:%1").arg(p.NEd)});
    ASSERT_EQ(w.bledy, "");
    const std::size_t od = p.pozar ? w.wyjscie.find("Fire:") : 0;
    ASSERT_NE(od, std::string::npos) << w.wyjscie;
    EXPECT_NEAR(Po(w.wyjscie, "MRd+ = ", od), p.MRd_plus, tol) << w.wyjscie;
    EXPECT_NEAR(Po(w.wyjscie, "MRd- = ", od), p.MRd_minus, tol) << w.wyjscie;
    for (const double M : {p.MRd_plus, p.MRd_minus}) {
        const double MEd = M - std::copysign(tol, M);
        const TWynik b = Uruchom_Narzedzie(
            u1 +
            QStringList{"--design-point", QStringLiteral("%1:%2").arg(MEd, 0, 'f', 3).arg(p.NEd)});
        const std::size_t bod = p.pozar ? b.wyjscie.find("Fire:") : 0;
        ASSERT_NE(bod, std::string::npos) << b.wyjscie;
        EXPECT_NE(b.wyjscie.find("inside: yes", bod), std::string::npos) << MEd << "\n"
                                                                         << b.wyjscie;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Bez_My_Luki,
    ::testing::Values(TPrzypadek_Luki{"pozar_330", -330, true, 73.677, -42.576},
                      TPrzypadek_Luki{"pozar_300", -300, true, 81.756, -49.190},
                      TPrzypadek_Luki{"pozar_360", -360, true, 63.511, -35.165},
                      TPrzypadek_Luki{"pozar_250", -250, true, 93.424, -59.008},
                      TPrzypadek_Luki{"normalna_420", -420, false, 109.747, -37.323},
                      TPrzypadek_Luki{"normalna_400", -400, false, 114.612, -42.170}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The uniaxial check and the biaxial one agree: (80, -300) in fire lies inside both (the
// biaxial contour gives 0,980 along the ray); the chord across the gap put it outside (1,042).
TEST(BezMy, PunktMiedzyPunktamiTablicyWewnatrzJakDwukierunkowo)
{
    const TWynik w = Uruchom_Narzedzie(u1 + QStringList{"--design-point", "80:-300"});
    const auto pozar = w.wyjscie.find("Fire:");
    ASSERT_NE(pozar, std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("inside: yes", pozar), std::string::npos) << w.wyjscie;
    EXPECT_LT(Po(w.wyjscie, "utilisation along the load line = ", pozar), 1.0) << w.wyjscie;
}
