// The tool's report (PDF) and chart (PNG, SVG), read back with poppler's tools: the figures
// of the tool's own CSV output are in the report, every bar is listed, and the drawings are
// vectors.

#include "narzedzie_testowe.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> Wiersze(const std::string& t)
{
    std::vector<std::string> w;
    std::stringstream s(t);
    for (std::string l; std::getline(s, l);)
        w.push_back(l);
    return w;
}

std::vector<std::string> Slowa(const std::string& l)
{
    std::vector<std::string> w;
    std::stringstream s(l);
    for (std::string x; s >> x;)
        w.push_back(x);
    return w;
}

std::vector<std::string> Pola_Csv(const std::string& l)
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

// A number of the report: decimal comma, the minus sign written as "-" or "−".
double Liczba_Raportu(std::string t)
{
    const std::string minus = "\u2212";
    if (t.rfind(minus, 0) == 0)
        t = "-" + t.substr(minus.size());
    for (char& c : t)
        if (c == ',')
            c = '.';
    std::size_t koniec = 0;
    const double v = std::stod(t, &koniec);
    EXPECT_EQ(koniec, t.size()) << t;
    return v;
}

// The report's row of the key figures of a curve's branch: squash load, tensile capacity,
// greatest moment, its N, the moment at N = 0.
std::vector<double> Kluczowe(const std::vector<std::string>& wiersze, const std::string& etykieta)
{
    for (const std::string& l : wiersze)
        if (l.find(etykieta) != std::string::npos) {
            std::vector<double> v;
            for (const std::string& s : Slowa(l.substr(l.find(etykieta) + etykieta.size())))
                v.push_back(Liczba_Raportu(s));
            return v;
        }
    ADD_FAILURE() << "no row " << etykieta;
    return {};
}

// The tool's curve table in CSV, or its curves without My (--curves-without-my), by curve: (M+, N+)
// of each point.
std::map<std::string, std::vector<std::pair<double, double>>> Krzywe_Csv(const std::string& csv)
{
    std::map<std::string, std::vector<std::pair<double, double>>> k;
    const auto w = Wiersze(csv);
    for (std::size_t i = 1; i < w.size(); ++i) {
        const auto c = Pola_Csv(w[i]);
        if (c.size() == 6)
            k[c[0]].emplace_back(std::stod(c[2]), std::stod(c[3]));
        else if (c.size() == 5 && c[1] == "+")
            k[c[0]].emplace_back(std::stod(c[3]), std::stod(c[4]));
    }
    return k;
}

// The squash load and the tensile capacity of branch + in the report equal the largest and
// the smallest N of the tool's CSV table (of its curves without My on an unsymmetric
// section), to the report's 0,1 kN.
void Sprawdz_Kluczowe(const std::vector<std::string>& wiersze, const std::string& csv, bool pozar)
{
    const auto krzywe = Krzywe_Csv(csv);
    for (const char* krzywa : {"normal", "fire"}) {
        const bool jest_pozar = std::string(krzywa) == "fire";
        if (jest_pozar && !pozar)
            continue;
        const auto& k = krzywe.at(krzywa);
        ASSERT_GE(k.size(), 100u);
        double N_max = -1e300, N_min = 1e300, M_max = 0;
        for (const auto& [M, N] : k) {
            N_max = std::max(N_max, N);
            N_min = std::min(N_min, N);
            if (std::fabs(M) > std::fabs(M_max))
                M_max = M;
        }
        const auto r =
            Kluczowe(wiersze, jest_pozar ? "fire, branch +" : "normal temperature, branch +");
        ASSERT_GE(r.size(), 3u);
        EXPECT_NEAR(r[0], N_max, 0.0501) << krzywa;
        EXPECT_NEAR(r[1], N_min, 0.0501) << krzywa;
        EXPECT_NEAR(r[2], M_max, 0.0501) << krzywa;
    }
}

// The verdict rows of the report hold the figures of the tool's CSV check, case by case:
// MEd, NEd, MRd+, MRd- to 0,1 and the two utilisations to 0,001, and the verdict.
void Sprawdz_Werdykt(const std::vector<std::string>& wiersze, const std::string& csv)
{
    const auto w = Wiersze(csv);
    ASSERT_GT(w.size(), 1u);
    for (std::size_t i = 1; i < w.size(); ++i) {
        const auto c = Pola_Csv(w[i]);
        ASSERT_EQ(c.size(), 13u) << w[i];
        bool znaleziony = false;
        for (std::size_t j = 0; j + 1 < wiersze.size() && !znaleziony; ++j) {
            const auto s = Slowa(wiersze[j]);
            if (s.size() != 9 || s[0] != c[0] || s[3] != "normal")
                continue;
            znaleziony = true;
            const double tolerancje[] = {0.0501, 0.0501, 0, 0.0501, 0.0501, 0.00051, 0.00051};
            for (int k : {0, 1, 3, 4, 5, 6}) {
                const std::string& z_csv = c[k < 3 ? k + 1 : k];
                EXPECT_NEAR(Liczba_Raportu(s[k + 1]), std::stod(z_csv), tolerancje[k])
                    << wiersze[j];
            }
            EXPECT_EQ(s[8], c[7]) << wiersze[j];
            // The fire line below it.
            const auto f = Slowa(wiersze[j + 1]);
            ASSERT_EQ(f.size(), 6u) << wiersze[j + 1];
            EXPECT_EQ(f[0], "fire");
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(Liczba_Raportu(f[k + 1]), std::stod(c[8 + k]), k < 2 ? 0.0501 : 0.00051)
                    << wiersze[j + 1];
            EXPECT_EQ(f[5], c[12]);
        }
        EXPECT_TRUE(znaleziony) << "no verdict row for " << w[i];
    }
}

void Bez_Obrazow(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    // The heading and its rule only: no image.
    EXPECT_EQ(Wiersze(p.readAllStandardOutput().toStdString()).size(), 2u);
}

// A section of 50 bars, each with its own area and temperature, burnt on two edges.
TEST(RaportNarzedzia, PiecdziesiatPretowIWerdyktZCsv)
{
    QTemporaryDir katalog;
    QStringList opcje = {"--width",   "0.4",      "--height",      "0.6",
                         "--exposed", "top,left", "--burnt-depth", "0.02"};
    for (int i = 0; i < 50; ++i)
        opcje << "--bar"
              << QStringLiteral("%1:%2:%3:%4")
                     .arg(-0.15 + (i % 10) * 0.03, 0, 'f', 2)
                     .arg(-0.25 + (i / 10) * 0.12, 0, 'f', 2)
                     .arg(1.0 + i * 0.02, 0, 'f', 2)
                     .arg(20 + i * 15);
    QFile przypadki(katalog.filePath(QStringLiteral("c.csv")));
    ASSERT_TRUE(przypadki.open(QIODevice::WriteOnly));
    przypadki.write("name;MEd;NEd\nC1;120;1500\nC2;-80;4200\nC3;900;6000\n");
    przypadki.close();
    const QString pdf = katalog.filePath(QStringLiteral("r.pdf"));
    const TWynik w = Uruchom_Narzedzie(opcje + QStringList{"--design-points", przypadki.fileName(),
                                                           "--format", "csv", "--report", pdf});
    ASSERT_EQ(w.status, 1) << w.bledy; // C3 lies outside
    EXPECT_EQ(w.bledy, "");
    const auto wiersze = Wiersze(Tekst_Pdf(pdf));
    Sprawdz_Werdykt(wiersze, w.wyjscie);
    Sprawdz_Kluczowe(
        wiersze,
        Uruchom_Narzedzie(opcje + QStringList{"--curves-without-my", "--format", "csv"}).wyjscie,
        true);

    // Every bar, once, with its position, area and temperature.
    std::map<int, int> pretow;
    for (const std::string& l : wiersze) {
        const auto s = Slowa(l);
        if (s.size() != 8 || s[0].find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int i = std::stoi(s[0]) - 1;
        ASSERT_GE(i, 0);
        ASSERT_LT(i, 50);
        ++pretow[i];
        EXPECT_NEAR(Liczba_Raportu(s[1]), -0.15 + (i % 10) * 0.03, 1e-9) << l;
        EXPECT_NEAR(Liczba_Raportu(s[2]), -0.25 + (i / 10) * 0.12, 1e-9) << l;
        EXPECT_NEAR(Liczba_Raportu(s[3]), 1.0 + i * 0.02, 1e-9) << l;
        EXPECT_EQ(std::stoi(s[4]), 20 + i * 15) << l;
    }
    EXPECT_EQ(pretow.size(), 50u);
    for (const auto& [i, ile] : pretow)
        EXPECT_EQ(ile, 1) << "bar " << i + 1;
    Bez_Obrazow(pdf);
}

// The fire section of the standard fire: its block is filled with the figures of the tool's
// --temperatures output, and the key figures are those of its curve table.
TEST(RaportNarzedzia, PrzekrojWPozarzeStandardowym)
{
    QTemporaryDir katalog;
    const QStringList slup = {"--width",        "0.3",
                              "--height",       "0.3",
                              "--exposed",      "top,bottom,left,right",
                              "--bar",          "-0.11:-0.11:3.14:20",
                              "--bar",          "0.11:-0.11:3.14:20",
                              "--bar",          "-0.11:0.11:3.14:20",
                              "--bar",          "0.11:0.11:3.14:20",
                              "--fire-minutes", "90",
                              "--format",       "csv"};
    const QString pdf = katalog.filePath(QStringLiteral("f.pdf"));
    const TWynik tabela = Uruchom_Narzedzie(slup + QStringList{"--report", pdf});
    ASSERT_EQ(tabela.status, 0) << tabela.bledy;
    const TWynik temp = Uruchom_Narzedzie(slup + QStringList{"--temperatures"});
    ASSERT_EQ(temp.status, 0) << temp.bledy;
    const std::string tekst = Tekst_Pdf(pdf);
    const auto wiersze = Wiersze(tekst);
    Sprawdz_Kluczowe(wiersze, tabela.wyjscie, true);

    std::map<std::string, std::string> krawedzie;
    std::string glebokosc, T;
    for (const std::string& l : Wiersze(temp.wyjscie)) {
        const auto c = Pola_Csv(l);
        if (c[0] == "edge")
            krawedzie[c[1]] = c[5];
        else if (c[0] == "burnt_depth")
            glebokosc = c[6];
        else if (c[0] == "bar")
            T = c[4];
    }
    ASSERT_EQ(krawedzie.size(), 4u);
    auto przecinek = [](std::string t) {
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    };
    auto ma = [&](const std::string& etykieta, const std::string& wartosc) {
        for (const std::string& l : wiersze)
            if (l.find(etykieta) != std::string::npos) {
                EXPECT_NE(l.find(wartosc), std::string::npos) << l;
                return;
            }
        ADD_FAILURE() << "no line " << etykieta;
    };
    ma("fire duration", "90 min");
    ma("moisture content", "1,5 %");
    ma("burnt depth", przecinek(glebokosc) + " m");
    for (const auto& [k, d] : krawedzie)
        ma("isotherm, " + k + " edge", przecinek(d) + " mm");
    int goracych = 0;
    for (const std::string& l : wiersze) {
        const auto s = Slowa(l);
        if (s.size() == 8 && s[0].size() == 1 && s[4] == T)
            ++goracych;
    }
    EXPECT_EQ(goracych, 4) << tekst;
    Bez_Obrazow(pdf);
}

// A fire other than the standard one: the report names the curve, the time of its field, and
// every value the parametric fire's formulas took, in either language.
TEST(RaportNarzedzia, KrzywaPozaruICzasPola)
{
    QTemporaryDir katalog;
    const QStringList slup = {"--width",   "0.3",
                              "--height",  "0.3",
                              "--exposed", "top,bottom,left,right",
                              "--bar",     "-0.11:-0.11:3.14:20"};
    const QString pdf = katalog.filePath(QStringLiteral("p.pdf"));
    const TWynik w =
        Uruchom_Narzedzie(slup + QStringList{"--fire-curve", "parametric", "--opening-factor",
                                             "0.1", "--absorptivity", "800", "--fire-load", "100",
                                             "--growth", "fast", "--report", pdf});
    ASSERT_EQ(w.status, 0) << w.bledy;
    const auto wiersze = Wiersze(Tekst_Pdf(pdf));
    auto ma = [&](const std::string& etykieta, const std::string& wartosc) {
        for (const std::string& l : wiersze)
            if (l.find(etykieta) != std::string::npos) {
                EXPECT_NE(l.find(wartosc), std::string::npos) << l;
                return;
            }
        ADD_FAILURE() << "no line " << etykieta;
    };
    // Compartment C of the thermal tests: fuel-controlled, Γlim = (1160/800)², x = 1,25.
    ma("fire curve", "parametric (EN 1991-1-2, Annex A)");
    ma("convection coefficient", "35 W/m²K");
    // The time's words wrap beside their label.
    bool maksima = false;
    for (const std::string& l : wiersze)
        maksima = maksima || l.find("each point's highest temperature over") != std::string::npos;
    EXPECT_TRUE(maksima);
    ma("fire growth rate", "fast (tlim = 15 min)");
    ma("(A.2a)", "13,1406");
    ma("(A.7)", "0,2500 h");
    ma("Olim", "0,0400");
    ma("Γ of heating", "2,1025");
    ma("θmax", "847,9 °C");
    ma("x (A.11)", "1,2500");
    for (const std::string& l : wiersze)
        EXPECT_EQ(l.find("fire duration"), std::string::npos) << l;

    const QString pl = katalog.filePath(QStringLiteral("w.pdf"));
    const TWynik h =
        Uruchom_Narzedzie(slup + QStringList{"--fire-curve", "hydrocarbon", "--fire-minutes", "60",
                                             "--lang", "pl", "--report", pl});
    ASSERT_EQ(h.status, 0) << h.bledy;
    const auto polskie = Wiersze(Tekst_Pdf(pl));
    bool krzywa = false, chwila = false;
    for (const std::string& l : polskie) {
        krzywa = krzywa || (l.find("krzywa pożaru") != std::string::npos &&
                            l.find("węglowodorowa") != std::string::npos);
        chwila = chwila || (l.find("chwila pola temperatury") != std::string::npos &&
                            l.find("60,0 min") != std::string::npos);
    }
    EXPECT_TRUE(krzywa);
    EXPECT_TRUE(chwila);
}

// The chart as PNG and SVG by the name; another ending is refused before anything is written.
TEST(RaportNarzedzia, WykresPngISvg)
{
    QTemporaryDir katalog;
    const QString png = katalog.filePath(QStringLiteral("w.PNG"));
    const QString svg = katalog.filePath(QStringLiteral("w.svg"));
    const TWynik a = Uruchom_Narzedzie({"--plot", png, "--design-point", "100:1000"});
    const TWynik b =
        Uruchom_Narzedzie({"--plot", svg, "--lang", "pl", "--design-point", "100:1000"});
    ASSERT_EQ(a.status, 0) << a.bledy;
    ASSERT_EQ(b.status, 0) << b.bledy;
    EXPECT_EQ(a.bledy + b.bledy, "");
    EXPECT_NE(a.wyjscie.find("inside: yes"), std::string::npos); // the check is still written
    QFile p(png), s(svg);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QByteArray svg_tekst = s.readAll();
    EXPECT_TRUE(svg_tekst.contains("<svg"));
    EXPECT_TRUE(svg_tekst.contains("M [kNm]")); // axis titles are text, not pixels
    EXPECT_FALSE(svg_tekst.contains("<image"));

    const QString jpg = katalog.filePath(QStringLiteral("w.jpg"));
    const QString o = katalog.filePath(QStringLiteral("o.txt"));
    const TWynik c = Uruchom_Narzedzie({"--plot", jpg, "-o", o});
    EXPECT_EQ(c.status, 2);
    EXPECT_NE(c.bledy.find("w.jpg"), std::string::npos) << c.bledy;
    EXPECT_FALSE(QFile::exists(jpg));
    EXPECT_FALSE(QFile::exists(o));
    const TWynik d = Uruchom_Narzedzie({"--report", katalog.filePath("nie/ma/r.pdf")});
    EXPECT_EQ(d.status, 2);
    EXPECT_NE(d.bledy.find("nie/ma/r.pdf"), std::string::npos) << d.bledy;
    EXPECT_EQ(d.wyjscie, "");
    EXPECT_EQ(Uruchom_Narzedzie({"--lang", "de"}).status, 2);
}

// A report replaces the file whole: the old one stays when the run fails.
TEST(RaportNarzedzia, StaryRaportZostajePrzyBledzie)
{
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("r.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary");
    f.close();
    EXPECT_EQ(Uruchom_Narzedzie({"--report", pdf, "--fck", "-3"}).status, 2);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary"));
    f.close();
    EXPECT_EQ(Uruchom_Narzedzie({"--report", pdf}).status, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(5), QByteArray("%PDF-"));
}

} // namespace
