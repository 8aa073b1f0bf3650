// A whole building in one run (--schedule, --forces), run as a process: the summary of a small
// building against the single-column runs of the same tool, the bad rows reported with their
// file and line while the rest is checked, the exit status, and the forms of the inputs.

#include "narzedzie_testowe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const sekcja_a = R"(<?xml version="1.0" encoding="UTF-8"?>
<dane_tarlun>
  <szer>0,35</szer>
  <wys>0,50</wys>
  <fck>50</fck>
  <wsp>1,4</wsp>
  <fyk>435</fyk>
  <Es>200</Es>
  <glebokosc>0,03</glebokosc>
  <liczba_pretow>6</liczba_pretow>
  <pret_nr_1 X="-0,1" Y="-0,2" pole="4,0" temp="20"/>
  <pret_nr_2 X="0,1" Y="-0,2" pole="4,0" temp="20"/>
  <pret_nr_3 X="-0,1" Y="0,0" pole="4,0" temp="20"/>
  <pret_nr_4 X="0,1" Y="0,0" pole="4,0" temp="20"/>
  <pret_nr_5 X="-0,1" Y="0,2" pole="4,0" temp="620"/>
  <pret_nr_6 X="0,1" Y="0,2" pole="4,0" temp="620"/>
</dane_tarlun>
)";

void Zapisz(const QString& nazwa, const std::string& t)
{
    QFile f(nazwa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t.data(), static_cast<qint64>(t.size()));
}

std::vector<std::string> Pola(const std::string& l)
{
    std::vector<std::string> c(1);
    for (char z : l) {
        if (z == ',')
            c.emplace_back();
        else
            c.back() += z;
    }
    return c;
}

// The csv output as one map per line, by the header's names.
std::vector<std::map<std::string, std::string>> Csv(const std::string& t)
{
    std::stringstream s(t);
    std::string l;
    std::getline(s, l);
    const auto naglowek = Pola(l);
    std::vector<std::map<std::string, std::string>> w;
    while (std::getline(s, l)) {
        const auto c = Pola(l);
        EXPECT_EQ(c.size(), naglowek.size()) << l;
        std::map<std::string, std::string> m;
        for (std::size_t i = 0; i < c.size() && i < naglowek.size(); ++i)
            m[naglowek[i]] = c[i];
        w.push_back(m);
    }
    return w;
}

class Budynek : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        ASSERT_TRUE(QDir(katalog.path()).mkpath(QStringLiteral("sekcje")));
        Zapisz(Plik("sekcje/a.xml"), sekcja_a);
        std::string b = sekcja_a;
        b.replace(b.find("<szer>0,35"), 10, "<szer>0,40");
        Zapisz(Plik("sekcje/b.xml"), b);
        // The same section as a.xml under another name: one analysis serves both.
        Zapisz(Plik("sekcje/a_kopia.xml"), sekcja_a);
    }
    QString Plik(const char* nazwa) const { return katalog.filePath(QString::fromUtf8(nazwa)); }
    std::string Sciezka(const char* nazwa) const { return Plik(nazwa).toStdString(); }

    QTemporaryDir katalog;
};

// The schedule of the small building: shared sections, a column with the file's own fire
// (C3), a column check (C4), a failing column (C5), a bad row (C6), a column without forces
// (C7).
const char* const harmonogram = "name,section,fire_minutes,exposed,l0\n"
                                "C1,sekcje/a.xml,120,top+left,\n"
                                "C2,sekcje/a_kopia.xml,120,left+top,\n"
                                "C3,sekcje/b.xml,,,\n"
                                "C4,sekcje/b.xml,90,top+bottom+left+right,4.5\n"
                                "C5,sekcje/a.xml,60,top,\n"
                                "C6,sekcje/a.xml,sixty,top,\n"
                                "C7,sekcje/b.xml,60,top,\n";

const char* const sily = "column;combination;NEd;MEdx;MEdy;fire\n"
                         "C1;N1;1500;120;;0\n"
                         "C2;N1;2500;400;;no\n"
                         "C1;F1;900;80;;1\n"
                         "C2;F1;1500;250;;yes\n"
                         "C3;N1;1000;100;20;0\n"
                         "C3;N2;1000;100;;0\n"
                         "C3;F1;700;50;;1\n"
                         "C3;F2;700;-60;15,5;1\n"
                         "C4;N1;2000;60;;0\n"
                         "C4;F1;1200;40;;1\n"
                         "C5;N1;1500;100;;0\n"
                         "C5;F1;1500;600;;1\n"
                         "C9;N1;1;1;;0\n"
                         "C1;N2;x;1;;0\n";

TEST_F(Budynek, SummaryEqualsTheSingleColumnRunsLineByLine)
{
    Zapisz(Plik("harmonogram.csv"), harmonogram);
    Zapisz(Plik("sily.csv"), sily);
    const TWynik r = Uruchom_Narzedzie({"--schedule", Plik("harmonogram.csv"), "--forces",
                                        Plik("sily.csv"), "--format", "csv", "--details"});
    ASSERT_EQ(r.status, 2) << r.bledy; // rows were refused
    const auto w = Csv(r.wyjscie);
    std::map<std::string, std::map<std::string, std::string>> kolumny;
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> kombinacje;
    std::vector<std::string> porzadek;
    for (const auto& m : w) {
        if (m.at("row") == "column") {
            kolumny[m.at("column")] = m;
            porzadek.push_back(m.at("column"));
        } else {
            kombinacje[{m.at("column"), m.at("combination")}] = m;
        }
    }
    // Sorted as the schedule, the refused columns among them.
    EXPECT_EQ(porzadek, (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C7"}));
    EXPECT_EQ(kolumny["C7"].at("verdict"), "refused");
    EXPECT_EQ(kolumny["C5"].at("verdict"), "fails");
    // C1's combination N2 was refused: C1 is not known to hold.
    EXPECT_EQ(kolumny["C1"].at("verdict"), "incomplete");
    for (const char* c : {"C2", "C3", "C4"})
        EXPECT_EQ(kolumny[c].at("verdict"), "holds") << c;

    // Each combination run alone through the tool's single-column options: the normal ones
    // judged by their normal part, the fire ones by their fire part.
    struct TJedna {
        const char* slup;
        const char* kombinacja;
        std::vector<QString> opcje;
        const char* kolumna_wyk; // the single run's csv column of the utilisation
        const char* kolumna_wewnatrz;
    };
    const QString a = Plik("sekcje/a.xml"), b = Plik("sekcje/b.xml");
    const QString R120 = "--fire-minutes=120", R90 = "--fire-minutes=90", R60 = "--fire-minutes=60";
    const std::vector<TJedna> przypadki = {
        {"C1",
         "N1",
         {"--section", a, R120, "--exposed=top,left", "--design-point=120:1500"},
         "utilisation_load_line",
         "inside"},
        {"C1",
         "F1",
         {"--section", a, R120, "--exposed=top,left", "--design-point=80:900"},
         "fire_utilisation_load_line",
         "fire_inside"},
        {"C2",
         "N1",
         {"--section", a, R120, "--exposed=top,left", "--design-point=400:2500"},
         "utilisation_load_line",
         "inside"},
        {"C2",
         "F1",
         {"--section", a, R120, "--exposed=top,left", "--design-point=250:1500"},
         "fire_utilisation_load_line",
         "fire_inside"},
        {"C3",
         "N2",
         {"--section", b, "--design-point=100:1000"},
         "utilisation_load_line",
         "inside"},
        {"C3",
         "F1",
         {"--section", b, "--design-point=50:700"},
         "fire_utilisation_load_line",
         "fire_inside"},
        {"C4",
         "N1",
         {"--section", b, R90, "--exposed=top,bottom,left,right", "--l0=4.5",
          "--design-point=60:2000"},
         "normal_utilisation_load_line",
         "normal_inside"},
        {"C4",
         "F1",
         {"--section", b, R90, "--exposed=top,bottom,left,right", "--l0=4.5",
          "--design-point=40:1200"},
         "fire_utilisation_load_line",
         "fire_inside"},
        {"C5",
         "N1",
         {"--section", a, R60, "--exposed=top", "--design-point=100:1500"},
         "utilisation_load_line",
         "inside"},
        {"C5",
         "F1",
         {"--section", a, R60, "--exposed=top", "--design-point=600:1500"},
         "fire_utilisation_load_line",
         "fire_inside"},
    };
    for (const auto& p : przypadki) {
        QStringList o(p.opcje.begin(), p.opcje.end());
        o << "--format"
          << "csv";
        const TWynik j = Uruchom_Narzedzie(o);
        ASSERT_LE(j.status, 1) << j.bledy;
        const auto jw = Csv(j.wyjscie);
        ASSERT_EQ(jw.size(), 1U) << j.wyjscie;
        const auto& k = kombinacje.at({p.slup, p.kombinacja});
        const bool ogien = k.at("fire") == "yes";
        std::string wyk = jw[0].at(p.kolumna_wyk);
        // The column check writes the shortest exact form; the summary three decimals.
        if (wyk.find('.') != std::string::npos && wyk.size() - wyk.find('.') - 1 != 3) {
            char t[64];
            std::snprintf(t, sizeof t, "%.3f", std::stod(wyk));
            wyk = t;
        }
        EXPECT_EQ(k.at(ogien ? "utilisation_fire" : "utilisation_normal"), wyk)
            << p.slup << " " << p.kombinacja;
        EXPECT_EQ(k.at("verdict"), jw[0].at(p.kolumna_wewnatrz) == "yes" ? "holds" : "fails")
            << p.slup << " " << p.kombinacja;
    }
    // The biaxial combinations of C3, normal and fire, as one load-case file of the single run.
    Zapisz(Plik("c3.csv"), "N1,100,20,1000\nF2,-60,15.5,700\n");
    const TWynik d =
        Uruchom_Narzedzie({"--section", b, "--design-points", Plik("c3.csv"), "--format", "csv"});
    ASSERT_EQ(d.status, 0) << d.bledy;
    const auto dw = Csv(d.wyjscie);
    ASSERT_EQ(dw.size(), 2U);
    EXPECT_EQ(kombinacje.at({"C3", "N1"}).at("utilisation_normal"), dw[0].at("utilisation_ray"));
    EXPECT_EQ(kombinacje.at({"C3", "F2"}).at("utilisation_fire"), dw[1].at("fire_utilisation_ray"));
    // The column's summary: its worst combination at each temperature.
    EXPECT_EQ(kolumny["C5"].at("combination"), "F1");
    EXPECT_EQ(kolumny["C5"].at("utilisation_fire"),
              kombinacje.at({"C5", "F1"}).at("utilisation_fire"));

    // Every bad row named with its file and line; the rest was checked.
    const std::string h = Sciezka("harmonogram.csv") + ": line ";
    const std::string s = Sciezka("sily.csv") + ": line ";
    for (const std::string& blad :
         {h + "7: fire_minutes \"sixty\"", h + "8: no forces for the column \"C7\"",
          s + "14: the column \"C9\" is not in the schedule", s + "15: NEd \"x\" is not a number"})
        EXPECT_NE(r.bledy.find(blad), std::string::npos) << blad << "\n" << r.bledy;
}

TEST_F(Budynek, ExitStatusTextAndJsonForms)
{
    Zapisz(Plik("h.csv"), "name,section\nP1,sekcje/b.xml\nP2,sekcje/b.xml\n");
    struct TPrzypadek {
        const char* sily;
        int status;
        const char* werdykt_p2;
    };
    for (const TPrzypadek& p :
         {TPrzypadek{"column,combination,NEd,MEdx\nP1,K1,1000,50\nP2,K1,900,40\n", 0, "holds"},
          TPrzypadek{"column,combination,NEd,MEdx\nP1,K1,1000,50\nP2,K1,900,900\n", 1, "fails"},
          // Comma decimals with semicolons, columns in another order.
          TPrzypadek{"MEdx;NEd;combination;column\n50,5;1000;K1;P1\n900,5;900;K1;P2\n", 1, "fails"},
          TPrzypadek{"column,combination,NEd,MEdx\nP1,K1,1000,50\n", 2, "refused"},
          // A combination of P2 refused: P2 is not known to hold.
          TPrzypadek{"column,combination,NEd,MEdx\nP1,K1,1000,50\nP2,K1,900,40\nP2,K2,x,40\n", 2,
                     "incomplete"}}) {
        Zapisz(Plik("s.csv"), p.sily);
        const TWynik t =
            Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv")});
        EXPECT_EQ(t.status, p.status) << p.sily << t.bledy;
        EXPECT_NE(
            t.wyjscie.find(std::string("P2: ") +
                           (std::string(p.werdykt_p2) == "refused" ? "refused" : "governing")),
            std::string::npos)
            << t.wyjscie;
        EXPECT_NE(t.wyjscie.find(p.werdykt_p2), std::string::npos) << t.wyjscie;
        const TWynik j = Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"),
                                            "--format", "json", "--jobs", "1"});
        EXPECT_EQ(j.status, p.status);
        EXPECT_NE(j.wyjscie.find(std::string("\"verdict\": \"") + p.werdykt_p2 + "\""),
                  std::string::npos)
            << j.wyjscie;
    }
}

// An empty building is refused; a byte order mark at the start of a file is skipped; a
// schedule row refused counts among the refused columns of the summary.
TEST_F(Budynek, PustyBudynekBOMIOdrzuconeWiersze)
{
    const std::string sily_p1 = "column,combination,NEd,MEdx\nP1,K1,1000,50\n";
    Zapisz(Plik("s.csv"), sily_p1);
    for (const char* pusty : {"[]", "name,section\n", "{\"columns\": []}"}) {
        Zapisz(Plik("h.json"), pusty);
        const TWynik t =
            Uruchom_Narzedzie({"--schedule", Plik("h.json"), "--forces", Plik("s.csv")});
        EXPECT_EQ(t.status, 2) << pusty;
        EXPECT_NE(t.bledy.find("the schedule lists no column"), std::string::npos) << t.bledy;
        EXPECT_EQ(t.wyjscie, "") << pusty;
    }
    const std::string bom = "\xEF\xBB\xBF";
    Zapisz(Plik("h.csv"), bom + "name,section\nP1,sekcje/b.xml\n");
    Zapisz(Plik("s.csv"), bom + sily_p1);
    const TWynik b = Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv")});
    EXPECT_EQ(b.status, 0) << b.bledy;
    EXPECT_NE(b.wyjscie.find("1 columns: 1 hold, 0 fail, 0 refused"), std::string::npos)
        << b.wyjscie;
    // A JSON object whose field has the wrong type: that row refused and counted.
    Zapisz(Plik("h.json"), bom + R"([{"name": "P1", "section": "sekcje/b.xml"},
                                     {"name": "P2", "section": "sekcje/b.xml", "l0": true}])");
    const TWynik j = Uruchom_Narzedzie({"--schedule", Plik("h.json"), "--forces", Plik("s.csv")});
    EXPECT_EQ(j.status, 2) << j.bledy;
    EXPECT_NE(j.wyjscie.find("2 columns: 1 hold, 0 fail, 1 refused; 1 row refused"),
              std::string::npos)
        << j.wyjscie;
}

TEST_F(Budynek, JsonScheduleAndThreadCountGiveTheSameSummary)
{
    Zapisz(Plik("harmonogram.csv"), harmonogram);
    Zapisz(
        Plik("harmonogram.json"),
        R"([{"name": "C1", "section": "sekcje/a.xml", "fire_minutes": 120, "exposed": "top+left"},
 {"name": "C2", "section": "sekcje/a_kopia.xml", "fire_minutes": "120", "exposed": "left+top"},
 {"name": "C3", "section": "sekcje/b.xml"},
 {"name": "C4", "section": "sekcje/b.xml", "fire_minutes": 90, "exposed": "top+bottom+left+right", "l0": 4.5},
 {"name": "C5", "section": "sekcje/a.xml", "fire_minutes": 60, "exposed": "top"},
 {"name": "C6", "section": "sekcje/a.xml", "fire_minutes": "sixty", "exposed": "top"},
 {"name": "C7", "section": "sekcje/b.xml", "fire_minutes": 60, "exposed": "top", "l0": null}])");
    Zapisz(Plik("sily.csv"), sily);
    const TWynik c = Uruchom_Narzedzie({"--schedule", Plik("harmonogram.csv"), "--forces",
                                        Plik("sily.csv"), "--details", "--jobs", "1"});
    const TWynik j = Uruchom_Narzedzie({"--schedule", Plik("harmonogram.json"), "--forces",
                                        Plik("sily.csv"), "--details", "--jobs", "3"});
    EXPECT_EQ(c.status, 2);
    EXPECT_EQ(j.status, 2);
    EXPECT_EQ(c.wyjscie, j.wyjscie);
    // C6, refused in the schedule, counts among the refused columns.
    EXPECT_NE(c.wyjscie.find("7 columns: 3 hold, 1 fail, 1 incomplete, 2 refused; 4 rows refused"),
              std::string::npos)
        << c.wyjscie;
    // A JSON schedule's row is named by its place among the objects.
    EXPECT_NE(j.bledy.find(Sciezka("harmonogram.json") + ": line 6: fire_minutes"),
              std::string::npos)
        << j.bledy;
}

// One PDF per column through the single run's report (the column's, with l0), or only for
// the failing ones; none for a column checked biaxially, and none for a refused column. The
// reports are put in place with the summary, only when the run succeeds, and nothing is left
// beside them.
TEST_F(Budynek, ReportsPerColumnOrOnlyForTheFailing)
{
    Zapisz(Plik("harmonogram.csv"), harmonogram);
    Zapisz(Plik("sily.csv"), sily);
    struct TPrzypadek {
        bool tylko_zle;
        std::vector<std::string> pliki;
    };
    const auto wszystkie_pliki = [](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    for (const TPrzypadek& p : {TPrzypadek{false, {"C1.pdf", "C2.pdf", "C4.pdf", "C5.pdf"}},
                                TPrzypadek{true, {"C5.pdf"}}}) {
        const QString folder = Plik(p.tylko_zle ? "zle" : "wszystkie");
        QStringList o{"--schedule", Plik("harmonogram.csv"),
                      "--forces",   Plik("sily.csv"),
                      "--reports",  folder};
        if (p.tylko_zle)
            o << "--reports-failing";
        const TWynik r = Uruchom_Narzedzie(o);
        EXPECT_EQ(r.status, 2) << r.bledy;
        std::vector<std::string> nazwy;
        for (const QString& n : wszystkie_pliki(folder)) {
            nazwy.push_back(n.toStdString());
            QFile f(folder + "/" + n);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.read(5) == "%PDF-") << n.toStdString();
        }
        EXPECT_EQ(nazwy, p.pliki);
        if (!p.tylko_zle) {
            EXPECT_NE(r.bledy.find("note: 1 column(s) checked biaxially have no report"),
                      std::string::npos)
                << r.bledy;
            // C4, checked as a column, gets the column's pages: each combination at its
            // temperature, Method A against its R90 for the fire one.
            const std::string c4 = Tekst_Pdf(folder + "/C4.pdf");
            for (const char* s :
                 {"Case N1: NEd = 2000 kN, M01 = 60 kNm, M02 = 60 kNm",
                  "Case N1: (NEd, MEd) inside every checked region.",
                  "Case F1 (fire): NEd = 1200 kN, M01 = 40 kNm, M02 = 40 kNm",
                  "required resistance R90", "Case F1 (fire): (NEd, MEd) inside every checked"})
                EXPECT_NE(c4.find(s), std::string::npos) << s << "\n" << c4;
            // C1's report lists its combinations with the section's checks.
            const std::string c1 = Tekst_Pdf(folder + "/C1.pdf");
            EXPECT_NE(c1.find("F1 (fire)"), std::string::npos) << c1;
        }
    }
    // A run that fails while its outputs are written leaves no report, nor anything beside.
    const QString folder = Plik("nieudany");
    const TWynik n =
        Uruchom_Narzedzie({"--schedule", Plik("harmonogram.csv"), "--forces", Plik("sily.csv"),
                           "--reports", folder, "-o", Plik("brak/podsumowanie.txt")});
    EXPECT_EQ(n.status, 2) << n.bledy;
    EXPECT_NE(n.bledy.find("podsumowanie.txt"), std::string::npos) << n.bledy;
    EXPECT_TRUE(wszystkie_pliki(folder).isEmpty())
        << wszystkie_pliki(folder).join(' ').toStdString();
}

TEST_F(Budynek, OptionsThatDoNotGoWithASchedule)
{
    Zapisz(Plik("h.csv"), "name,section\nP1,sekcje/b.xml\n");
    Zapisz(Plik("s.csv"), "column,combination,NEd,MEdx\nP1,K1,1000,50\n");
    for (const QStringList& o :
         {QStringList{"--schedule", Plik("h.csv")},
          QStringList{"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"), "--section",
                      Plik("sekcje/a.xml")},
          QStringList{"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"), "--fire-minutes",
                      "60"},
          QStringList{"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"), "--jobs", "0"},
          QStringList{"--details"},
          // A header that does not read refuses the file.
          QStringList{"--schedule", Plik("s.csv"), "--forces", Plik("s.csv")}}) {
        const TWynik t = Uruchom_Narzedzie(o);
        EXPECT_EQ(t.status, 2) << o.join(' ').toStdString();
        EXPECT_TRUE(t.wyjscie.empty()) << t.wyjscie;
        EXPECT_NE(t.bledy.find("tarlun-batch: "), std::string::npos);
    }
}

// Many columns of one section share its curves out among the threads, their reports too:
// the same summary and the same reports, word for word, on one thread and on four.
TEST_F(Budynek, ColumnsOfOneSectionOnManyThreadsGiveTheSameReports)
{
    std::string h = "name,section,fire_minutes,exposed\n";
    std::string s = "column,combination,NEd,MEdx,fire\n";
    for (int i = 1; i <= 9; ++i) {
        const std::string n = "P" + std::to_string(i);
        h += n + ",sekcje/a.xml,90,top\n";
        s += n + ",K1," + std::to_string(800 + 100 * i) + "," + std::to_string(40 * i) + ",0\n";
        s += n + ",F1," + std::to_string(500 + 50 * i) + "," + std::to_string(30 * i) + ",1\n";
    }
    Zapisz(Plik("h.csv"), h);
    Zapisz(Plik("s.csv"), s);
    std::vector<TWynik> wyniki;
    for (const char* watki : {"1", "4"})
        wyniki.push_back(Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"),
                                            "--details", "--jobs", watki, "--reports",
                                            Plik((std::string("raporty") + watki).c_str())}));
    EXPECT_LE(wyniki[0].status, 1) << wyniki[0].bledy;
    EXPECT_EQ(wyniki[1].status, wyniki[0].status);
    EXPECT_EQ(wyniki[1].wyjscie, wyniki[0].wyjscie);
    const QStringList jeden = QDir(Plik("raporty1")).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(jeden.size(), 9);
    EXPECT_EQ(QDir(Plik("raporty4")).entryList(QDir::Files | QDir::Hidden), jeden);
    for (const QString& n : jeden) {
        const std::string t = Tekst_Pdf(Plik("raporty1") + "/" + n);
        EXPECT_NE(t.find("F1 (fire)"), std::string::npos) << n.toStdString();
        EXPECT_EQ(Tekst_Pdf(Plik("raporty4") + "/" + n), t) << n.toStdString();
    }
}

// Every option of the single run would be ignored by a building, whose sections, fires and
// forces come from its files: each is refused by name, and the whole list of --help is
// covered, so that an option added later must say whether a building uses it. Those it uses
// still work.
TEST_F(Budynek, EveryOptionTheBuildingDoesNotUseIsRefusedByName)
{
    Zapisz(Plik("h.csv"), "name,section,fire_minutes,exposed\nP1,sekcje/b.xml,60,top\n");
    Zapisz(Plik("s.csv"), "column,combination,NEd,MEdx,fire\nP1,K1,1000,50,0\nP1,F1,600,30,1\n");
    const QString b = Plik("sekcje/b.xml");
    // A value each option's own reading accepts, so that only the building refuses it.
    const std::map<std::string, QString> wartosci = {
        {"--section", b},
        {"--section-format", "xml"},
        {"--width", "0.3"},
        {"--height", "0.5"},
        {"--fck", "40"},
        {"--gamma-c", "1.5"},
        {"--fyk", "500"},
        {"--es", "200"},
        {"--burnt-depth", "0.02"},
        {"--exposed", "top"},
        {"--steel-class", "B"},
        {"--steel-kind", "hot-rolled"},
        {"--grid", "10x10"},
        {"--bar", "0:0:2:20"},
        {"--no-bars", ""},
        {"--fire-minutes", "60"},
        {"--fire-curve", "iso"},
        {"--opening-factor", "0.04"},
        {"--absorptivity", "1500"},
        {"--fire-load", "500"},
        {"--growth", "fast"},
        {"--convection", "25"},
        {"--moisture", "3"},
        {"--conductivity", "upper"},
        {"--fire-mesh", "0.004"},
        {"--fire-step", "5"},
        {"--temperatures", ""},
        {"--temperature-map", Plik("mapa.png")},
        {"--fire-method", "zones"},
        {"--aggregate", "calcareous"},
        {"--zones", "5"},
        {"--member", "beam"},
        {"--design-point", "50:1000"},
        {"--l0", "3"},
        {"--l0-fire", "3"},
        {"--creep", "1"},
        {"--m01", "10"},
        {"--curvature-c", "8"},
        {"--creep-fire", "1"},
        {"--fire-point", "30:600"},
        {"--m01-fire", "10"},
        {"--design-points", Plik("s.csv")},
        {"--contour", "1000"},
        {"--curves-without-my", ""},
        {"--report", Plik("r.pdf")},
        {"--plot", Plik("w.png")},
    };
    const std::set<std::string> uzywane = {
        "--schedule", "--forces", "--jobs",   "--details", "--reports", "--reports-failing",
        "--timings",  "--lang",   "--format", "--output",  "--help",    "--version"};
    const TWynik pomoc = Uruchom_Narzedzie({"--help"});
    const std::regex opcja(R"(\n  (?:-o, )?(--[a-z0-9-]+))");
    std::size_t w_pomocy = 0;
    for (auto it = std::sregex_iterator(pomoc.wyjscie.begin(), pomoc.wyjscie.end(), opcja);
         it != std::sregex_iterator(); ++it) {
        const std::string nazwa = (*it)[1];
        ++w_pomocy;
        if (uzywane.count(nazwa))
            continue;
        const auto w = wartosci.find(nazwa);
        ASSERT_NE(w, wartosci.end()) << nazwa << " is neither used by a building nor refused";
        QStringList o{"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"),
                      QString::fromStdString(nazwa)};
        if (!w->second.isEmpty())
            o << w->second;
        const TWynik t = Uruchom_Narzedzie(o);
        EXPECT_EQ(t.status, 2) << nazwa;
        EXPECT_EQ(t.wyjscie, "") << nazwa;
        EXPECT_EQ(t.bledy.rfind("tarlun-batch: " + nazwa + ": not used by --schedule", 0), 0U)
            << t.bledy;
    }
    EXPECT_EQ(w_pomocy, wartosci.size() + uzywane.size());
    EXPECT_FALSE(QFile::exists(Plik("r.pdf")));
    // Two at once are both named.
    const TWynik dwie = Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"),
                                           "--fck", "40", "--fire-method", "zones"});
    EXPECT_EQ(dwie.status, 2);
    EXPECT_NE(dwie.bledy.find("--fck, --fire-method: not used by --schedule"), std::string::npos)
        << dwie.bledy;
    // --lang sets the reports' language, and needs them.
    const TWynik bez =
        Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"), "--lang", "pl"});
    EXPECT_EQ(bez.status, 2);
    EXPECT_NE(bez.bledy.find("--lang: with --schedule sets the language of the reports"),
              std::string::npos)
        << bez.bledy;
    const TWynik pl =
        Uruchom_Narzedzie({"--schedule", Plik("h.csv"), "--forces", Plik("s.csv"), "--lang", "pl",
                           "--reports", Plik("pl"), "--format", "csv", "--jobs", "2", "--details",
                           "--timings", "-o", Plik("podsumowanie.csv")});
    EXPECT_EQ(pl.status, 0) << pl.bledy;
    EXPECT_NE(pl.bledy.find("timings: "), std::string::npos) << pl.bledy;
    QFile podsumowanie(Plik("podsumowanie.csv"));
    ASSERT_TRUE(podsumowanie.open(QIODevice::ReadOnly));
    EXPECT_TRUE(podsumowanie.readAll().startsWith("row,column,combination"));
    EXPECT_NE(Tekst_Pdf(Plik("pl/P1.pdf")).find("Pożar"), std::string::npos);
}

} // namespace

// Ctrl-C, or SIGTERM, while a building's reports are drawn, once or again: the run stops in
// order, writes nothing, and leaves none of the reports it had already written aside, hidden
// or not.
TEST_F(Budynek, InterruptedRunWritesNothingAndLeavesNoReports)
{
    // Enough columns, each its own rectangle and field, that the run is still drawing
    // reports when the signal comes.
    std::string h = "name,section,fire_minutes,exposed\n";
    std::string f = "column,combination,NEd,MEdx,fire\n";
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        std::string s = sekcja_a;
        s.replace(s.find("<szer>0,35"), 10, "<szer>0," + std::to_string(3000 + i));
        Zapisz(Plik(("sekcje/s" + n + ".xml").c_str()), s);
        h += "C" + n + ",sekcje/s" + n + ".xml,90,top+left\n";
        f += "C" + n + ",N1,1500,100,0\nC" + n + ",F1,900,60,1\n";
    }
    Zapisz(Plik("harmonogram.csv"), h);
    Zapisz(Plik("sily.csv"), f);
    const auto pliki = [](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    };
    // The signal, how many times it comes, and whether the run was started with Ctrl-C
    // ignored (a background job of a script), which it then keeps ignoring and runs to its end.
    struct TPrzypadek {
        int sygnal;
        int razy;
        bool ignorowany;
        const char* folder;
    };
    for (const TPrzypadek& c :
         {TPrzypadek{SIGINT, 1, false, "int"}, TPrzypadek{SIGTERM, 1, false, "term"},
          TPrzypadek{SIGINT, 2, false, "int2"}, TPrzypadek{SIGINT, 1, true, "ignorowany"}}) {
        SCOPED_TRACE(c.folder);
        const QString folder = Plik(c.folder);
        const QString podsumowanie = folder + "_podsumowanie.txt";
        QProcess p;
        if (c.ignorowany)
            p.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); });
        p.start(QStringLiteral(TARLUN_BATCH),
                {"--schedule", Plik("harmonogram.csv"), "--forces", Plik("sily.csv"), "--reports",
                 folder, "-o", podsumowanie});
        ASSERT_TRUE(p.waitForStarted());
        QElapsedTimer zegar;
        zegar.start();
        while (pliki(folder).isEmpty() && p.state() == QProcess::Running && zegar.elapsed() < 60000)
            QThread::msleep(2);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before the signal";
        ASSERT_FALSE(pliki(folder).isEmpty());
        for (int k = 0; k < c.razy; ++k) {
            ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), c.sygnal), 0);
            QThread::msleep(20);
        }
        ASSERT_TRUE(p.waitForFinished(60000));
        const std::string bledy = p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        if (c.ignorowany) {
            EXPECT_EQ(p.exitCode(), 0) << bledy;
            EXPECT_EQ(pliki(folder).size(), 3000);
            EXPECT_TRUE(QFile::exists(podsumowanie));
            continue;
        }
        EXPECT_EQ(p.exitCode(), 128 + c.sygnal) << bledy;
        EXPECT_NE(bledy.find("tarlun-batch: interrupted: nothing written"), std::string::npos)
            << bledy;
        EXPECT_TRUE(pliki(folder).isEmpty()) << pliki(folder).join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(podsumowanie));
    }
}
