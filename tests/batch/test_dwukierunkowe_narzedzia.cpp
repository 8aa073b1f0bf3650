// The tool's biaxial check and contour, run as a process: the sign of the moments, the
// agreement with the uniaxial check, load-case files of three numbers, the three forms and
// the errors.

#include "narzedzie_testowe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <ostream>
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

// A 300 × 300 section with one bar left of the centre, no fire: compressing the right side
// puts the bar in tension far from the compressed edge, compressing the left puts it next
// to that edge. So My > 0 (right compressed) carries about 33 kNm at N = 0, My < 0 about 4.
const QStringList jeden_pret = {"--width", "0.3",          "--height",      "0.3",
                                "--bar",   "-0.11:0:3:20", "--burnt-depth", "0"};
// The same turned: the bar below the centre, so Mx > 0 (top compressed) is the strong side.
const QStringList pret_na_dole = {"--width", "0.3",          "--height",      "0.3",
                                  "--bar",   "0:-0.11:3:20", "--burnt-depth", "0"};

struct TPunktDwu {
    const char* nazwa;
    QStringList argumenty;
    int status;
    std::vector<const char*> fragmenty;
};

void PrintTo(const TPunktDwu& p, std::ostream* os)
{
    *os << p.nazwa;
}

class PunktDwukierunkowy : public ::testing::TestWithParam<TPunktDwu> {};

TEST_P(PunktDwukierunkowy, Werdykt)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom_Narzedzie(p.argumenty);
    EXPECT_EQ(w.status, p.status) << w.wyjscie << w.bledy;
    EXPECT_EQ(w.bledy, "");
    EXPECT_NE(w.wyjscie.find("Mx positive with the top compressed, My positive with the right "
                             "side compressed"),
              std::string::npos);
    std::size_t od = 0;
    for (const char* f : p.fragmenty) { // in this order
        const auto i = w.wyjscie.find(f, od);
        EXPECT_NE(i, std::string::npos) << f << "\n" << w.wyjscie;
        od = i == std::string::npos ? od : i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PunktDwukierunkowy,
    ::testing::Values(TPunktDwu{"my_dodatni_rozciaga_pret",
                                jeden_pret + QStringList{"--design-point", "0:20:0"},
                                0,
                                {"Normal temperature:", "inside: yes", "satisfied: yes"}},
                      TPunktDwu{"my_ujemny_sciska_pret",
                                jeden_pret + QStringList{"--design-point", "0:-20:0"},
                                1,
                                {"inside: no"}},
                      TPunktDwu{"mx_dodatni_gora_sciskana",
                                pret_na_dole + QStringList{"--design-point", "20:0:0"},
                                0,
                                {"inside: yes"}},
                      TPunktDwu{"mx_ujemny",
                                pret_na_dole + QStringList{"--design-point", "-20:0:0"},
                                1,
                                {"inside: no"}},
                      TPunktDwu{"domyslny_wewnatrz",
                                {"--design-point", "100:50:1000"},
                                0,
                                {"Normal temperature:", "inside: yes", "Fire:", "inside: yes"}},
                      // Inside at normal temperature, outside in fire: exit 1.
                      TPunktDwu{"poza_w_pozarze",
                                {"--design-point", "400:0:1500"},
                                1,
                                {"Normal temperature:", "inside: yes", "Fire:", "inside: no"}},
                      TPunktDwu{"NEd_poza_zakresem",
                                {"--design-point", "0:0:9000"},
                                1,
                                {"outside the section's range of N", "none (range)", "inside: no",
                                 "simplified criterion: none"}},
                      TPunktDwu{"bez_pozaru",
                                jeden_pret + QStringList{"--design-point", "0:1:0"},
                                0,
                                {"Normal temperature:", "inside: yes"}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

double Po(const std::string& tekst, const std::string& etykieta)
{
    const auto i = tekst.find(etykieta);
    EXPECT_NE(i, std::string::npos) << etykieta << "\n" << tekst;
    if (i == std::string::npos)
        return NAN;
    std::string liczba = tekst.substr(i + etykieta.size(), 20);
    std::replace(liczba.begin(), liczba.end(), ',', '.');
    return std::stod(liczba);
}

// With one moment zero the biaxial check is the uniaxial one: the ray utilisation is MEd/MRd
// of the uniaxial check (the contour is solved, the uniaxial resistance read between the
// curve's points: within 0,5 %), in both directions of the square section's symmetry.
TEST(Dwukierunkowe, JednaOsJakSprawdzenieJednokierunkowe)
{
    const QStringList kwadrat = {"--width",   "0.4",
                                 "--height",  "0.4",
                                 "--exposed", "top,bottom,left,right",
                                 "--bar",     "-0.15:-0.15:4:500",
                                 "--bar",     "0.15:-0.15:4:500",
                                 "--bar",     "-0.15:0.15:4:500",
                                 "--bar",     "0.15:0.15:4:500"};
    for (const char* p : {"150:1200", "-150:1200", "80:3000"}) {
        const std::string jedn =
            Uruchom_Narzedzie(kwadrat + QStringList{"--design-point", p}).wyjscie;
        const QStringList c = QString::fromLatin1(p).split(QLatin1Char(':'));
        const std::string x =
            Uruchom_Narzedzie(kwadrat + QStringList{"--design-point", c[0] + ":0:" + c[1]}).wyjscie;
        const std::string y =
            Uruchom_Narzedzie(kwadrat + QStringList{"--design-point", "0:" + c[0] + ":" + c[1]})
                .wyjscie;
        const double u = Po(jedn, "utilisation MEd/MRd = ");
        EXPECT_NEAR(Po(x, "utilisation along the ray = "), u, 0.005 * u + 0.001) << p;
        EXPECT_NEAR(Po(y, "utilisation along the ray = "), u, 0.005 * u + 0.001) << p;
        const auto pozar = jedn.find("Fire:");
        const double u_pozar = Po(jedn.substr(pozar), "utilisation MEd/MRd = ");
        EXPECT_NEAR(Po(x.substr(x.find("Fire:")), "utilisation along the ray = "), u_pozar,
                    0.005 * u_pozar + 0.001)
            << p;
    }
}

// A file of three numbers per line is biaxial, with or without names; its checks (from the
// precomputed surface) agree with the single point's (solved contour) to 1 %.
TEST(Dwukierunkowe, PlikPrzypadkowZTrzemaLiczbami)
{
    QTemporaryDir katalog;
    auto plik = [&](const char* nazwa, const char* tekst) {
        QFile f(katalog.filePath(QString::fromLatin1(nazwa)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
        return f.fileName();
    };
    const TWynik z_nazwami =
        Uruchom_Narzedzie({"--design-points",
                           plik("a.csv", "name;MEdx;MEdy;NEd\nC1;100;50;1000\nC2;-120,5;80;2500\n"
                                         "C3;300;200;1000\n"),
                           "--format", "csv"});
    EXPECT_EQ(z_nazwami.status, 1) << z_nazwami.bledy; // C3 is outside
    const auto w = Wiersze(z_nazwami.wyjscie);
    ASSERT_EQ(w.size(), 4u) << z_nazwami.wyjscie;
    EXPECT_EQ(w[0].substr(0, 40), "name,MEdx_kNm_pos_top,MEdy_kNm_pos_right");
    const char* punkty[] = {"100:50:1000", "-120.5:80:2500", "300:200:1000"};
    for (int i = 0; i < 3; ++i) {
        const auto c = Pola(w[i + 1]);
        ASSERT_EQ(c.size(), 20u) << w[i + 1];
        EXPECT_EQ(c[0], "C" + std::to_string(i + 1));
        const auto jeden = Pola(Wiersze(
            Uruchom_Narzedzie({"--design-point", punkty[i], "--format", "csv"}).wyjscie)[1]);
        for (int k : {4, 12}) // the ray utilisations, normal and fire
            EXPECT_NEAR(std::stod(c[k]), std::stod(jeden[k]), 0.01 * std::stod(jeden[k]))
                << w[i + 1];
        for (int k : {5, 7, 8, 9, 11, 13, 15, 16, 17, 19}) // verdicts and the simplified criterion
            EXPECT_EQ(c[k], jeden[k]) << k << ": " << w[i + 1];
    }
    EXPECT_EQ(Pola(w[3])[5], "no");

    // Without names, comma separated, no header: named by number.
    const TWynik bez = Uruchom_Narzedzie(
        {"--design-points", plik("b.csv", "100,50,1000\n10,10,10\n"), "--format", "csv"});
    EXPECT_EQ(bez.status, 0) << bez.bledy;
    const auto wb = Wiersze(bez.wyjscie);
    ASSERT_EQ(wb.size(), 3u);
    EXPECT_EQ(wb[1].substr(0, 2), "1,");
    EXPECT_EQ(wb[2].substr(0, 2), "2,");

    // A file keeps one form: a two-number line in a three-number file, and the other way.
    const TWynik mieszany =
        Uruchom_Narzedzie({"--design-points", plik("c.csv", "C1;100;50;1000\nC2;100;1000\n")});
    EXPECT_EQ(mieszany.status, 2);
    EXPECT_NE(mieszany.bledy.find("line 2: \"C2;100;1000\""), std::string::npos) << mieszany.bledy;
    const TWynik odwrotnie =
        Uruchom_Narzedzie({"--design-points", plik("d.csv", "C1;100;1000\nC2;100;50;1000\n")});
    EXPECT_EQ(odwrotnie.status, 2);
    EXPECT_NE(odwrotnie.bledy.find("line 2: \"C2;100;50;1000\""), std::string::npos)
        << odwrotnie.bledy;
    // The two-number form is unchanged.
    const TWynik dwie = Uruchom_Narzedzie({"--design-points", plik("e.csv", "C1;100;1000\n")});
    EXPECT_EQ(dwie.status, 0) << dwie.bledy;
    EXPECT_NE(dwie.wyjscie.find("C1: MEd = 100,000"), std::string::npos) << dwie.wyjscie;

    const TWynik json =
        Uruchom_Narzedzie({"--design-points", katalog.filePath("a.csv"), "--format", "json"});
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.wyjscie)).object();
    const QJsonArray przypadki = o[QStringLiteral("cases")].toArray();
    ASSERT_EQ(przypadki.size(), 3);
    EXPECT_TRUE(o[QStringLiteral("moments")].toString().contains(QStringLiteral("right side")));
    EXPECT_EQ(przypadki[1].toObject()[QStringLiteral("MEdx")].toDouble(), -120.5);
    EXPECT_FALSE(przypadki[2].toObject()[QStringLiteral("inside")].toBool());
}

// The contour in three forms: 72 directions from 0 to 355 degrees at normal temperature and
// in fire, the same numbers in each form; at theta = 90 only My, at theta = 0 only Mx.
TEST(Dwukierunkowe, KonturWTrzechFormach)
{
    const TWynik csv = Uruchom_Narzedzie({"--contour", "1000", "--format", "csv"});
    const TWynik json = Uruchom_Narzedzie({"--contour", "1000", "--format", "json"});
    const TWynik tekst = Uruchom_Narzedzie({"--contour", "1000"});
    ASSERT_EQ(csv.status, 0) << csv.bledy;
    const auto w = Wiersze(csv.wyjscie);
    ASSERT_EQ(w.size(), 1u + 2 * 72);
    EXPECT_EQ(w[0], "conditions,theta_deg,MRdx_kNm_pos_top,MRdy_kNm_pos_right");
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.wyjscie)).object();
    EXPECT_TRUE(o[QStringLiteral("moments")].toString().contains(QStringLiteral("top compressed")));
    for (int i = 0; i < 144; ++i) {
        const auto c = Pola(w[i + 1]);
        ASSERT_EQ(c.size(), 4u);
        EXPECT_EQ(c[0], i < 72 ? "normal" : "fire");
        EXPECT_EQ(std::stod(c[1]), 5.0 * (i % 72));
        const QJsonObject p = o[QString::fromStdString(c[0])]
                                  .toObject()[QStringLiteral("points")]
                                  .toArray()[i % 72]
                                  .toObject();
        EXPECT_EQ(p[QStringLiteral("MRdx")].toDouble(), std::stod(c[2]));
        EXPECT_EQ(p[QStringLiteral("MRdy")].toDouble(), std::stod(c[3]));
        std::string wiersz = "  " + c[1] + "; " + c[2] + "; " + c[3];
        std::replace(wiersz.begin(), wiersz.end(), '.', ',');
        EXPECT_NE(tekst.wyjscie.find(wiersz + "\n"), std::string::npos) << wiersz;
        if (i % 72 == 0) {
            EXPECT_EQ(std::stod(c[3]), 0);
        }
        if (i == 18) { // the section is symmetric about the horizontal axis only when cold
            EXPECT_EQ(std::stod(c[2]), 0);
            EXPECT_GT(std::stod(c[3]), 100);
        }
    }
    // The default section's fire contour is unsymmetric: the hot top bars weaken Mx > 0.
    EXPECT_LT(std::stod(Pola(w[73])[2]), -std::stod(Pola(w[73 + 36])[2]));

    const TWynik poza = Uruchom_Narzedzie({"--contour", "9000"});
    EXPECT_EQ(poza.status, 0);
    EXPECT_NE(poza.wyjscie.find("NEd lies outside the section's range of N, -1044,000 to"),
              std::string::npos)
        << poza.wyjscie;
    const TWynik poza_csv = Uruchom_Narzedzie({"--contour", "9000", "--format", "csv"});
    EXPECT_NE(poza_csv.wyjscie.find("normal,none:range,,\n"), std::string::npos);
    EXPECT_NE(poza_csv.wyjscie.find("fire,none:range,,\n"), std::string::npos);
}

struct TBladDwu {
    const char* nazwa;
    QStringList argumenty;
    const char* fragment;
};

void PrintTo(const TBladDwu& p, std::ostream* os)
{
    *os << p.nazwa;
}

class BledyDwukierunkowe : public ::testing::TestWithParam<TBladDwu> {};

TEST_P(BledyDwukierunkowe, SaOdrzucane)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom_Narzedzie(p.argumenty);
    EXPECT_EQ(w.status, 2) << w.wyjscie;
    EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << w.bledy;
    EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1) << w.bledy;
    EXPECT_EQ(w.wyjscie, "");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, BledyDwukierunkowe,
    ::testing::Values(
        TBladDwu{
            "cztery_liczby", {"--design-point", "1:2:3:4"}, "neither MED:NED nor MEDX:MEDY:NED"},
        TBladDwu{"nie_liczba", {"--design-point", "1:x:3"}, "--design-point: \"x\""},
        TBladDwu{"moment_za_duzy", {"--design-point", "1e12:0:0"}, "1e+12"},
        TBladDwu{"kontur_nie_liczba", {"--contour", "abc"}, "--contour: \"abc\""},
        TBladDwu{"kontur_z_punktem",
                 {"--contour", "0", "--design-point", "1:2"},
                 "--contour: cannot be given together with a design point"},
        TBladDwu{"raport_z_dwukierunkowym",
                 {"--design-point", "1:2:3", "--report", "r.pdf"},
                 "cannot be given with biaxial design points"},
        TBladDwu{"siatka_za_duza", {"--grid", "1000x10000", "--contour", "0"}, "biaxial"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

} // namespace
