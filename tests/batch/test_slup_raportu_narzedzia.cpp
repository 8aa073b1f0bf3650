// The column's report page and chart made by the tool: every figure of the page equals the
// tool's own CSV output of the same run, the verdict of each case is written, and the chart
// draws the first- and second-order points at the temperatures checked.

#include "narzedzie_testowe.h"

#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Slowa(const std::string& l)
{
    std::vector<std::string> w;
    std::stringstream s(l);
    for (std::string x; s >> x;)
        w.push_back(x);
    return w;
}

// A number of the report: decimal comma, the minus sign written as "-" or "−".
double Liczba_Raportu(std::string t)
{
    const std::string minus = "\u2212";
    if (t.rfind(minus, 0) == 0)
        t = "-" + t.substr(minus.size());
    for (char& c : t)
        if (c == ',')
            c = '.';
    return std::stod(t);
}

// The csv output (no quoted fields in these cases) as one map per case.
std::vector<std::map<std::string, std::string>> Csv(const std::string& t)
{
    std::stringstream s(t);
    std::string l;
    std::getline(s, l);
    auto pola = [](const std::string& x) {
        std::vector<std::string> c(1);
        for (const char z : x)
            if (z == ',')
                c.emplace_back();
            else if (z != '\r')
                c.back() += z;
        return c;
    };
    const auto naglowek = pola(l);
    std::vector<std::map<std::string, std::string>> w;
    while (std::getline(s, l)) {
        const auto c = pola(l);
        std::map<std::string, std::string> m;
        for (std::size_t i = 0; i < c.size() && i < naglowek.size(); ++i)
            m[naglowek[i]] = c[i];
        w.push_back(m);
    }
    return w;
}

TEST(Slup_Raport, StronaSlupaRownaWyjsciuNarzedzia)
{
    QTemporaryDir katalog;
    const QString przypadki = katalog.filePath("p.csv");
    QFile f(przypadki);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("name;NEd;M01;MEd;NEd_fi;MEd_fi\nC1;1500;50;100;900;60\nC3;1500;50;400;;\n");
    f.close();
    const QString pdf = katalog.filePath("r.pdf");
    const QString svg = katalog.filePath("w.svg");
    const TWynik r = Uruchom_Narzedzie({"--design-points", przypadki, "--l0", "9", "--l0-fire", "6",
                                        "--fire-minutes", "60", "--format", "csv", "--report", pdf,
                                        "--plot", svg});
    ASSERT_EQ(r.status, 1) << r.bledy; // C3 fails
    const auto csv = Csv(r.wyjscie);
    ASSERT_EQ(csv.size(), 2U) << r.wyjscie;
    const std::string tekst = Tekst_Pdf(pdf);
    ASSERT_NE(tekst.find("Column: slenderness and second-order effects"), std::string::npos)
        << tekst;

    // Each row's two values against the CSV's, to the report's five significant digits; the
    // curvature's rows are a dash where second order is ignored.
    const struct {
        const char* etykieta;
        const char* pole;
    } wiersze[] = {{"slenderness λ ", "lambda"},
                   {"slenderness limit λlim", "lambda_lim"},
                   {"relative axial force n", "n"},
                   {"equivalent first-order moment M0e", "M0e_kNm"},
                   {"curvature 1/r [1/m]", "1/r_per_m"},
                   {"deflection e2 [m]", "e2_m"},
                   {"second-order moment M2 [kNm]", "M2_kNm"},
                   {"design moment MEd [kNm]", "MEd_kNm"}};
    for (std::size_t c = 0; c < csv.size(); ++c) {
        const std::string nazwa = c == 0 ? "C1" : "C3";
        const std::size_t od = tekst.find("Case " + nazwa + ": NEd");
        ASSERT_NE(od, std::string::npos) << nazwa;
        for (const auto& w : wiersze) {
            const std::size_t p = tekst.find(w.etykieta, od);
            ASSERT_NE(p, std::string::npos) << w.etykieta;
            // A label that wraps has its values on the next line, beside the formula.
            std::string linia = tekst.substr(p, tekst.find('\n', p) - p);
            const std::string ostatnie = Slowa(linia).back();
            if (!std::isdigit(static_cast<unsigned char>(ostatnie[0])) && ostatnie[0] != '-' &&
                ostatnie.rfind("\u2212", 0) != 0 && ostatnie != "—") {
                const std::size_t n = tekst.find('\n', p) + 1;
                linia = tekst.substr(n, tekst.find('\n', n) - n);
            }
            const auto s = Slowa(linia);
            ASSERT_GE(s.size(), 2U) << linia;
            const std::string strony[] = {"normal_", "fire_"};
            for (int k = 0; k < 2; ++k) {
                const std::string& t = s[s.size() - 2 + static_cast<std::size_t>(k)];
                const auto& wartosc = csv[c].at(strony[k] + w.pole);
                if (csv[c].at(strony[k] + "second_order") == "0" &&
                    (std::string(w.pole) == "1/r_per_m" || std::string(w.pole) == "e2_m" ||
                     std::string(w.pole) == "M2_kNm")) {
                    EXPECT_EQ(t, "—") << nazwa << " " << linia;
                    continue;
                }
                const double v = std::stod(wartosc);
                EXPECT_NEAR(Liczba_Raportu(t), v, 1e-4 * std::abs(v)) << nazwa << " " << linia;
            }
        }
    }
    // C1 in fire under its own forces; C3 without them. The verdicts, case by case.
    EXPECT_NE(tekst.find("in fire: NEd,fi = 900 kN, M01,fi = 60 kNm, M02,fi = 60 kNm"),
              std::string::npos);
    EXPECT_NE(tekst.find("Case C1: (NEd, MEd) inside every checked region."), std::string::npos);
    EXPECT_NE(tekst.find("Case C3: (NEd, MEd) OUTSIDE the resistance region"), std::string::npos);
    EXPECT_NE(tekst.find("at least one point lies outside"), std::string::npos);
    // Method A: C1 in its range with its time against R60, C3 outside with its condition.
    EXPECT_NE(tekst.find("required resistance R60"), std::string::npos);
    EXPECT_NE(tekst.find("Method A outside its range of validity: e = 0,26667 m > emax"),
              std::string::npos)
        << tekst;

    // The chart: the arrows of both temperatures in the legend; without a fire only one.
    QFile w(svg);
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    const QString rysunek = QString::fromUtf8(w.readAll());
    EXPECT_TRUE(rysunek.contains(QStringLiteral("first → second order, fire")));
    const QString zimny = katalog.filePath("z.svg");
    const TWynik z =
        Uruchom_Narzedzie({"--design-point", "250:1500", "--l0", "12", "--exposed", "none",
                           "--burnt-depth", "0", "--plot", zimny, "--lang", "pl"});
    EXPECT_EQ(z.status, 1) << z.bledy;
    QFile zw(zimny);
    ASSERT_TRUE(zw.open(QIODevice::ReadOnly));
    const QString bez_pozaru = QString::fromUtf8(zw.readAll());
    EXPECT_TRUE(bez_pozaru.contains(QStringLiteral("I rząd → II rząd")));
    EXPECT_FALSE(bez_pozaru.contains(QStringLiteral("II rząd, pożar")));
}

// In Polish, a column with second order ignored at both temperatures.
TEST(Slup_Raport, KrotkiSlupPoPolsku)
{
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath("r.pdf");
    const TWynik r =
        Uruchom_Narzedzie({"--design-point", "100:1500", "--l0", "3", "--exposed", "none",
                           "--burnt-depth", "0", "--report", pdf, "--lang", "pl"});
    ASSERT_EQ(r.status, 0) << r.bledy;
    const std::string tekst = Tekst_Pdf(pdf);
    EXPECT_NE(tekst.find("6. Słup: smukłość i efekty drugiego rzędu"), std::string::npos);
    EXPECT_NE(tekst.find("pominięte"), std::string::npos);
    EXPECT_EQ(tekst.find("uwzględnione"), std::string::npos);
    EXPECT_NE(tekst.find("Przypadek 1: (NEd, MEd) wewnątrz"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Metoda A ("), std::string::npos); // no fire, no Method A
}

} // namespace
