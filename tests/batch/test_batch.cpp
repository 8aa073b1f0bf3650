// The command-line tool run as a process: options, files, exit statuses and the check.

#include "unt_dane.h"
#include "unt_formy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include <ostream>
#include <string>

namespace {

// Runs the command-line tool as a separate process and checks what its caller sees: exit status,
// standard output, standard error and written files. Uruchom starts the tool, waits for it and
// hands back the first three as one TWynik for the tests to compare. Tables of rows feed the
// parameterised tests, one run of the tool for a row, while the other tests build section and
// load-case files in temporary folders and often compare two runs with each other. Throughout,
// status 0 goes with success, 1 with a design point outside a region, and 2 with refused input or
// failed writing.
struct TWynik {
    int status;
    // Holds the bytes exactly as the tool wrote them, with no line end translated, so tests can
    // count "\r\n" and look for a stray '\r'.
    std::string wyjscie;
    std::string bledy;
};

// Blocks until the tool ends, for at most 60 s. The exit code and both streams are read after that
// wait, when they are complete. A timeout is recorded with EXPECT because the ASSERT macros need a
// function that returns void; the caller still gets a TWynik and goes on.
TWynik Uruchom(const QStringList& argumenty)
{
    QProcess p;
    // TARLUN_BATCH must expand to a string literal, since QStringLiteral accepts nothing else. The
    // arguments go to the program as a list without a shell, so spaces, semicolons and empty
    // strings arrive unchanged.
    p.start(QStringLiteral(TARLUN_BATCH), argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

struct TPrzypadekOpcji {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique within the table and made of ASCII letters, digits and underscores.
    const char* nazwa;
    QStringList argumenty;
    int status;
    const char* fragment; // of the message on standard error, for status 2
};

// GoogleTest finds this overload by the argument's type and prints the row's name in failure
// messages; without it the row would be shown as raw bytes.
void PrintTo(const TPrzypadekOpcji& p, std::ostream* os)
{
    *os << p.nazwa;
}

// Holds no state of its own; it exists to tie the row type to the test, and each row then runs as
// a separate test.
class Opcje : public ::testing::TestWithParam<TPrzypadekOpcji> {};

TEST_P(Opcje, StatusIKomunikat)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom(p.argumenty);
    // Standard error is added to the failure message, so an unexpected refusal shows its reason
    // straight away.
    EXPECT_EQ(w.status, p.status) << w.bledy;
    if (p.status == 2) {
        // An empty message is caught here: for an empty string the one-line check below compares
        // npos with size() - 1, which wraps round to the same value.
        EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << w.bledy;
        EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1); // one line
        // A refusal must leave standard output empty, so that a caller piping the table onwards
        // does not receive part of one.
        EXPECT_TRUE(w.wyjscie.empty());
    }
}

// A bar reads X:Y:area:temperature, and both decimal signs are accepted, while messages print a
// point: "0,26" comes back as 0.26 m. The depth limit follows from the default height: burning top
// and bottom by 0.26 m each would take 0.52 m out of 0.5 m, hence at most 0.25 m. Of the two bars
// in pret_poza_przekrojem the first fits, at X = -0.1 m, so the message has to name bar 2.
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
        TPrzypadekOpcji{"glebokosc",
                        {"--exposed", "top,bottom", "--burnt-depth", "0,26"},
                        2,
                        "burnt depth 0.26 m is too large (at most 0.25 m"},
        TPrzypadekOpcji{"pret_poza_przekrojem",
                        {"--bar", "-0.1:0:4:20", "--bar", "1.0:0:4:20"},
                        2,
                        "bar 2 at X = 1 m, Y = 0 m lies outside the 0.35 × 0.5 m section"},
        TPrzypadekOpcji{
            "brak_pliku", {"--section", "/nie/ma/pliku.xml"}, 2, "cannot open /nie/ma/pliku.xml"},
        TPrzypadekOpcji{"stal_w_pozarze", {"--es", "10"}, 2, "Bar 5 (T = 620 °C)"},
        TPrzypadekOpcji{"zly_punkt", {"--design-point", "1"}, 2, "--design-point"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Batch, TabelaDomyslnegoPrzekroju)
{
    // No arguments at all: the tool computes its built-in section, the one Dane_Domyslne spells
    // out.
    const TWynik w = Uruchom({});
    EXPECT_EQ(w.status, 0);
    // The table has 502 rows for each curve, normal and fire, and 3 further line ends: 2 × 502 + 3
    // = 1007.
    EXPECT_EQ(QByteArray::fromStdString(w.wyjscie).count("\r\n"), 1007);
    // The first row is pure tension, with both branches meeting in one point. Six bars of 4 cm² at
    // 435 MPa carry 24 cm² × 435 MPa = 1044 kN, negative because tension is. The 40 characters
    // also fix the column widths and the decimal comma.
    EXPECT_EQ(w.wyjscie.substr(0, 40), "   0,000; -1044,000;    0,000; -1044,000");
}

TEST(Batch, PlikIOpcjeNadpisujace)
{
    QTemporaryDir katalog;
    TDane_Przekroju d;
    // The order is width, height, fck, γC, fyk, Es, burnt depth and number of bars. The last value
    // must agree with the length of prety, whose entries are X, Y, area and temperature.
    d.wartosci = {"0,30", "0,60", "30", "1,5", "500", "200", "0", "2"};
    d.prety = {{"-0,1", "-0,25", "3,14", "20"}, {"0,1", "-0,25", "3,14", "20"}};
    const QString xml = katalog.filePath(QStringLiteral("s.xml"));
    const QString txt = katalog.filePath(QStringLiteral("s.txt"));
    Zapisz_Plik(xml, Dane_Na_Xml(d));
    Zapisz_Plik(txt, Dane_Na_Tekst(d));
    // No format is given, so the extension decides how each file is read.
    const TWynik z_xml = Uruchom({"--section", xml});
    const TWynik z_txt = Uruchom({"--section", txt});
    // Stops here on a failure, because two refused runs would both print nothing and the
    // comparison of their outputs would pass without proving anything.
    ASSERT_EQ(z_xml.status, 0) << z_xml.bledy;
    EXPECT_EQ(z_xml.wyjscie, z_txt.wyjscie);
    // With a burnt depth of 0 the fire curve is left out, and the count drops by its 502 rows:
    // 1007 - 502 = 505.
    EXPECT_EQ(QByteArray::fromStdString(z_xml.wyjscie).count("\r\n"), 505); // no burnt depth
    // Options over the file: the same as giving everything as options.
    const TWynik nadpisane = Uruchom({"--section", xml, "--fck", "40"});
    // The options repeat the file's values apart from Es, whose 200 is also the tool's default.
    // Giving --bar replaces the default bars rather than adding to them, otherwise the two
    // sections would differ.
    const TWynik opcje = Uruchom({"--width", "0,3", "--height", "0,6", "--fck", "40", "--gamma-c",
                                  "1,5", "--fyk", "500", "--burnt-depth", "0", "--bar",
                                  "-0,1:-0,25:3,14:20", "--bar", "0,1:-0,25:3,14:20"});
    EXPECT_EQ(nadpisane.wyjscie, opcje.wyjscie);
    // Shows that the override had an effect: fck is 40 here against the file's 30. If --fck were
    // ignored, this output would equal that of the plain file.
    EXPECT_NE(nadpisane.wyjscie, z_xml.wyjscie);
    // An explicit --section-format outranks the extension: a text file declared as xml is refused
    // even though its name ends in .txt.
    EXPECT_EQ(Uruchom({"--section", txt, "--section-format", "xml"}).status, 2);
}

TEST(Batch, WyjscieDoPlikuTylkoPoSukcesie)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("t.txt"));
    // The old content has to be there before the failing run, since the test is about a refused
    // run leaving an existing file as it was. The successful run comes second because it replaces
    // that content.
    Zapisz_Plik(plik, "stary");
    EXPECT_EQ(Uruchom({"-o", plik, "--fck", "x"}).status, 2);
    // Compares the bytes, so a file that was truncated or opened for writing before the options
    // were checked would show here.
    EXPECT_EQ(Czytaj_Plik(plik), QByteArray("stary"));
    EXPECT_EQ(Uruchom({"--output", plik}).status, 0);
    EXPECT_EQ(Czytaj_Plik(plik).count("\r\n"), 1007);
}

struct TPrzypadekPunktu {
    const char* nazwa;
    QStringList argumenty;
    int status;
    // Looked for anywhere in the report, unlike fragment_pozaru, which is searched from the
    // "Fire:" heading onwards.
    const char* fragment;
    // The default "" is found at the heading itself, so a row that leaves it out still demands
    // that a fire part exists.
    const char* fragment_pozaru = ""; // of the fire part of the report; nullptr: no fire part
};

void PrintTo(const TPrzypadekPunktu& p, std::ostream* os)
{
    *os << p.nazwa;
}

class Punkt : public ::testing::TestWithParam<TPrzypadekPunktu> {};

// The exit status covers both parts of the report: a point inside at normal temperature but
// outside in fire gives 1, as the row at -10:6000 shows.
TEST_P(Punkt, Sprawdzenie)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom(p.argumenty);
    EXPECT_EQ(w.status, p.status) << w.wyjscie << w.bledy;
    EXPECT_NE(w.wyjscie.find(p.fragment), std::string::npos) << w.wyjscie;
    const auto pozar = w.wyjscie.find("Fire:\n");
    // Has to return before the last search, since passing a null pointer to find is undefined
    // behaviour.
    if (p.fragment_pozaru == nullptr) { // no burnt depth, no fire check
        EXPECT_EQ(pozar, std::string::npos);
        return;
    }
    // Fatal, because the next line uses the position as its starting point, and a search from npos
    // would fail with a less telling message.
    ASSERT_NE(pozar, std::string::npos);
    EXPECT_NE(w.wyjscie.find(p.fragment_pozaru, pozar), std::string::npos) << w.wyjscie;
}

// A design point reads MEd:NEd in kNm and kN, with compression positive. The figure along the load
// line has to agree with the verdict printed below it: 1,028 at 0:6000 exceeds 1 and goes with
// "no", 0,933 at -100:6000 stays under 1 and goes with "yes". The pure-tension corner at -1044 kN
// is the strength of the six default bars, so 0:-1044 lies exactly on the outline.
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
        TPrzypadekPunktu{"goracy_przekroj_M_zero",
                         {"--design-point", "0:6000"},
                         1,
                         "utilisation MEd/MRd = 0,000\n",
                         "MRd+ = -29,3"},
        TPrzypadekPunktu{"goracy_przekroj_poza_pozarem",
                         {"--design-point", "0:6000"},
                         1,
                         "Normal temperature",
                         "utilisation MEd/MRd = none (offset)\n"
                         "  utilisation along the load line = 1,028\n  inside: no"},
        // Inside the fire region, yet MEd/MRd of the other side's branch once read 0,423:
        // (0, NEd) is outside that region, so the ratio at NEd has no meaning there.
        TPrzypadekPunktu{"goracy_przekroj_M_ujemny",
                         {"--design-point", "-100:6000"},
                         0,
                         "inside: yes",
                         "utilisation MEd/MRd = none (offset)\n"
                         "  utilisation along the load line = 0,933\n  inside: yes"},
        // The ratio that contradicted the verdict: 0,04 for a point outside.
        TPrzypadekPunktu{"stosunek_sprzeczny_z_werdyktem",
                         {"--design-point", "-10:6000"},
                         1,
                         "inside: yes",
                         "MEd/MRd = none (offset)"},
        // Burnt through, the fire region is the bar's line M = 0,1 N through O: the ray to a
        // point off the line leaves it at O, where it once read 72346981010811232,000.
        TPrzypadekPunktu{"pozar_bez_szerokosci",
                         {"--width", "0,05", "--height", "0,3", "--exposed", "top", "--burnt-depth",
                          "0,3", "--bar", "0:0,1:2:500", "--design-point", "0:-10"},
                         1,
                         "inside: yes",
                         "utilisation along the load line = none (edge)\n  inside: no"},
        // The tension end of hot bars loops back over the region: a point in the loop and a
        // point of pure tension that the bars carry are inside.
        TPrzypadekPunktu{"petla_goracych_pretow",
                         {"--width",        "0,3",
                          "--height",       "0,3",
                          "--fck",          "30",
                          "--bar",          "0,1:0,1:3,14:450",
                          "--bar",          "-0,1:0,1:3,14:450",
                          "--bar",          "0,1:-0,1:3,14:450",
                          "--bar",          "-0,1:-0,1:3,14:450",
                          "--burnt-depth",  "0,025",
                          "--exposed",      "top,bottom,left,right",
                          "--design-point", "0:-100"},
                         0,
                         "inside: yes",
                         "inside: yes"},
        TPrzypadekPunktu{"petla_goracych_pretow_20",
                         {"--width",        "0,3",
                          "--height",       "0,3",
                          "--fck",          "30",
                          "--bar",          "0,1:0,1:3,14:450",
                          "--bar",          "-0,1:0,1:3,14:450",
                          "--bar",          "0,1:-0,1:3,14:450",
                          "--bar",          "-0,1:-0,1:3,14:450",
                          "--burnt-depth",  "0,025",
                          "--exposed",      "top,bottom,left,right",
                          "--design-point", "20:-100"},
                         0,
                         "inside: yes",
                         "inside: yes"},
        // Points on the outline are inside: the pure-tension corner, and the corner of a
        // section without bars.
        TPrzypadekPunktu{"naroze_rozciagania",
                         {"--burnt-depth", "0", "--design-point", "0:-1044"},
                         0,
                         "inside: yes",
                         nullptr},
        TPrzypadekPunktu{"bez_pretow_zero",
                         {"--no-bars", "--design-point", "0:0"},
                         0,
                         "inside: yes",
                         "inside: yes"},
        // A value that rounds to zero has no sign.
        TPrzypadekPunktu{"bez_pretow_bez_minus_zera",
                         {"--no-bars", "--design-point", "0:0"},
                         0,
                         "MRd- = 0,000 kNm",
                         "MRd- = 0,000 kNm"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

} // namespace

namespace {

// A file in a fresh folder, and a run of the tool with it.
struct TFolder {
    // Deletes the folder with its contents when the TFolder goes out of scope, so the object must
    // outlive each run that uses its paths.
    QTemporaryDir katalog;
    // Returns the full path, ready to be passed as an argument. Writing a name a second time
    // replaces the earlier content.
    QString Plik(const char* nazwa, const QByteArray& zawartosc) const
    {
        const QString n = katalog.filePath(QString::fromUtf8(nazwa));
        // The QFile is local, so it is closed and its buffer written out on return, before the
        // caller can start the tool on the file.
        QFile f(n);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zawartosc);
        return n;
    }
};

// The tool's default section written out as file data; tests change one field and compare with a
// run where the matching option is given. The count "6" has to match the six bars. The two bars at
// Y = 0,2 are the hot ones, at 620 °C, near the top edge that burns by default.
TDane_Przekroju Dane_Domyslne()
{
    TDane_Przekroju d;
    d.wartosci = {"0,35", "0,50", "50", "1,4", "435", "200", "0,03", "6"};
    d.prety = {{"-0,1", "-0,2", "4,0", "20"}, {"0,1", "-0,2", "4,0", "20"},
               {"-0,1", "0,0", "4,0", "20"},  {"0,1", "0,0", "4,0", "20"},
               {"-0,1", "0,2", "4,0", "620"}, {"0,1", "0,2", "4,0", "620"}};
    return d;
}

// Section files whose values the tool once read loosely: a point, a line break around a
// value. Each must give the same table as the options that say the same.
TEST(PlikSekcji, WartosciCzytaneJakOpcje)
{
    TFolder f;
    TDane_Przekroju d = Dane_Domyslne();
    // Three fields are written in unusual ways: the width with a point, fck between line breaks,
    // and the first bar's area with spaces around it. They must be read as 0.4 m, 40 MPa and 5.5
    // cm².
    d.wartosci[0] = "0.4";
    d.wartosci[2] = "\n 40\n";
    d.prety[0][2] = " 5.5 ";
    const TWynik xml = Uruchom({"--section", f.Plik("s.xml", Dane_Na_Xml(d))});
    ASSERT_EQ(xml.status, 0) << xml.bledy;
    // All six bars are repeated although one differs, because the first --bar drops the default
    // set.
    const TWynik opcje =
        Uruchom({"--width", "0.4", "--fck", "40", "--bar", "-0,1:-0,2:5,5:20", "--bar",
                 "0,1:-0,2:4:20", "--bar", "-0,1:0:4:20", "--bar", "0,1:0:4:20", "--bar",
                 "-0,1:0,2:4:620", "--bar", "0,1:0,2:4:620"});
    EXPECT_EQ(xml.wyjscie, opcje.wyjscie);
    // Rules out that both runs fell back to the defaults, which would also make them equal.
    EXPECT_NE(xml.wyjscie, Uruchom({}).wyjscie);
}

// The section's further fields in the file (edges, steel class and kind, grid) give the
// same table as the options that say the same, in both forms; options given after them
// still decide.
TEST(PlikSekcji, DalszePolaJakOpcje)
{
    TFolder f;
    TDane_Przekroju d = Dane_Domyslne();
    // The file uses its own words for what the options say in English: "dolna,lewa" stands for
    // bottom,left and "na_zimno" for cold-worked. The two grid fields together match --grid 40x80.
    d.dodatkowe[TDane_Przekroju::d_krawedzie] = "dolna,lewa";
    d.dodatkowe[TDane_Przekroju::d_klasa_stali] = "C";
    d.dodatkowe[TDane_Przekroju::d_rodzaj_stali] = "na_zimno";
    d.dodatkowe[TDane_Przekroju::d_podzial_X] = "40";
    d.dodatkowe[TDane_Przekroju::d_podzial_Y] = "80";
    // These four fields have no counterpart in the option run below, yet the tables must be equal.
    // Loads, fire minutes and moisture stored in a file therefore neither start a check or a fire
    // nor change the curves.
    d.dodatkowe[TDane_Przekroju::d_MEd] = "150";
    d.dodatkowe[TDane_Przekroju::d_NEd] = "1000";
    d.dodatkowe[TDane_Przekroju::d_pozar_minuty] = "90";
    d.dodatkowe[TDane_Przekroju::d_wilgotnosc] = "1,5";
    const TWynik xml = Uruchom({"--section", f.Plik("s.xml", Dane_Na_Xml(d))});
    ASSERT_EQ(xml.status, 0) << xml.bledy;
    const TWynik tekst = Uruchom({"--section", f.Plik("s.txt", Dane_Na_Tekst(d))});
    // Each run is checked for success before the comparisons, so that equal empty outputs of
    // refused runs cannot pass.
    ASSERT_EQ(tekst.status, 0) << tekst.bledy;
    const TWynik opcje = Uruchom({"--exposed", "bottom,left", "--steel-class", "C", "--steel-kind",
                                  "cold-worked", "--grid", "40x80"});
    ASSERT_EQ(opcje.status, 0) << opcje.bledy;
    EXPECT_EQ(xml.wyjscie, opcje.wyjscie);
    EXPECT_EQ(tekst.wyjscie, opcje.wyjscie);
    EXPECT_NE(xml.wyjscie, Uruchom({}).wyjscie);
    // The options given here are the defaults, so they must undo each of the file's further fields
    // and bring back the table of a run without arguments.
    const TWynik nadpisane =
        Uruchom({"--section", f.Plik("s.xml", Dane_Na_Xml(d)), "--exposed", "top", "--steel-class",
                 "B", "--steel-kind", "hot-rolled", "--grid", "50x100"});
    EXPECT_EQ(nadpisane.wyjscie, Uruchom({}).wyjscie);
}

// The file's fire moisture is the default of --moisture when a fire is asked for; a value
// the fire does not take is refused.
TEST(PlikSekcji, WilgotnoscPozaru)
{
    TFolder f;
    TDane_Przekroju d = Dane_Domyslne();
    // One of the values the fire accepts, and written into the file alone, so a report of 3 % can
    // come from nowhere but the file or a default; the run with --moisture 0 then shows the option
    // winning.
    d.dodatkowe[TDane_Przekroju::d_wilgotnosc] = "3";
    const QString plik = f.Plik("s.xml", Dane_Na_Xml(d));
    const QStringList pozar = {"--fire-minutes", "30", "--temperatures"};
    const TWynik z_pliku = Uruchom(QStringList{"--section", plik} + pozar);
    ASSERT_EQ(z_pliku.status, 0) << z_pliku.bledy;
    EXPECT_NE(z_pliku.wyjscie.find("moisture 3 %"), std::string::npos) << z_pliku.wyjscie;
    // The file's section equals the default one, so moving the moisture from the file to an option
    // must leave the whole output the same.
    EXPECT_EQ(z_pliku.wyjscie, Uruchom(pozar + QStringList{"--moisture", "3"}).wyjscie);
    const TWynik opcja = Uruchom(QStringList{"--section", plik, "--moisture", "0"} + pozar);
    EXPECT_NE(opcja.wyjscie.find("moisture 0 %"), std::string::npos) << opcja.wyjscie;

    // The value is checked even though this run asks for no fire, so a wrong field is reported
    // when the file is read.
    d.dodatkowe[TDane_Przekroju::d_wilgotnosc] = "2";
    const TWynik zly = Uruchom({"--section", f.Plik("z.txt", Dane_Na_Tekst(d))});
    EXPECT_EQ(zly.status, 2);
    EXPECT_NE(zly.bledy.find("wilgotnosc=: \"2\" is none of 0, 1.5, 3"), std::string::npos)
        << zly.bledy;
}

struct TZlySekcji {
    const char* nazwa;
    const char* plik; // its name decides the form
    QByteArray zawartosc;
    const char* fragment;
};

void PrintTo(const TZlySekcji& p, std::ostream* os)
{
    *os << p.nazwa;
}

class ZlySekcji : public ::testing::TestWithParam<TZlySekcji> {};

// Each bad file is paired with an output name, to show that a refusal creates no output file. The
// message must be one line and contain the row's fragment.
TEST_P(ZlySekcji, JestOdrzucany)
{
    TFolder f;
    const auto& p = GetParam();
    const QString wyjscie = f.katalog.filePath(QStringLiteral("wynik.txt"));
    const TWynik w = Uruchom({"--section", f.Plik(p.plik, p.zawartosc), "-o", wyjscie});
    EXPECT_EQ(w.status, 2) << w.wyjscie;
    EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << w.bledy;
    EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1);
    EXPECT_FALSE(QFile::exists(wyjscie));
}

// The field is an index into wartosci counted from 0: field 2 is fck. The value is put in as it
// stands, so it may be empty or no number at all.
QByteArray Xml_Z(int pole, const char* wartosc)
{
    TDane_Przekroju d = Dane_Domyslne();
    d.wartosci[pole] = QString::fromUtf8(wartosc);
    return Dane_Na_Xml(d);
}

QByteArray Tekst_Z(int linia, const char* wartosc)
{
    QList<QByteArray> linie = Dane_Na_Tekst(Dane_Domyslne()).split('\n');
    // Splitting at '\n' leaves the '\r' at the end of each piece, so the replaced line needs its
    // own to keep the file's line ends uniform.
    linie[linia - 1] = QByteArray(wartosc) + "\r";
    return linie.join('\n');
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ZlySekcji,
    ::testing::Values(
        TZlySekcji{"xml_nie_liczba", "s.xml", Xml_Z(0, "0.4x"), "<szer>: \"0.4x\" is not a number"},
        TZlySekcji{"xml_pusta", "s.xml", Xml_Z(2, ""), "<fck>: \"\" is not a number"},
        TZlySekcji{"tekst_nie_liczba", "s.txt", Tekst_Z(3, "pięćdziesiąt"), "line 3:"},
        TZlySekcji{"tekst_pret", "s.txt", Tekst_Z(11, "cztery"), "line 11: \"cztery\""},
        // Six bars announced, four present.
        TZlySekcji{"tekst_za_krotki", "s.txt",
                   Dane_Na_Tekst(Dane_Domyslne()).left(Dane_Na_Tekst(Dane_Domyslne()).size() - 40),
                   "ends before its last bar"},
        TZlySekcji{"tekst_ujemna_liczba", "s.txt", Tekst_Z(8, "-2"),
                   "the bar count -2 is negative"},
        TZlySekcji{"xml_ujemna_szerokosc", "s.xml", Xml_Z(0, "-0,35"), "width b = -0.35 m"},
        TZlySekcji{"tekst_wielkie_litery", "S.TXT", Tekst_Z(1, "x"), "line 1:"},
        TZlySekcji{"xml_za_duzy", "s.xml", QByteArray(65537, ' '),
                   "holds 65537 bytes; a section file holds at most 65536"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Inputs outside their range, from options and files: each refused, naming the quantity
// and the value, before anything is computed or printed.
struct TZakresOpcji {
    const char* nazwa;
    QStringList argumenty;
    const char* fragment;
};

void PrintTo(const TZakresOpcji& p, std::ostream* os)
{
    *os << p.nazwa;
}

class ZakresOpcji : public ::testing::TestWithParam<TZakresOpcji> {};

TEST_P(ZakresOpcji, JestOdrzucany)
{
    const TWynik w = Uruchom(GetParam().argumenty);
    EXPECT_EQ(w.status, 2);
    // Prints at most 200 characters on failure, as a full curve table would bury the message.
    EXPECT_TRUE(w.wyjscie.empty()) << w.wyjscie.substr(0, 200);
    EXPECT_NE(w.bledy.find(GetParam().fragment), std::string::npos) << w.bledy;
    // A value outside its range has to be named as it was given; "nan" in the text would mean it
    // had already gone through a calculation.
    EXPECT_EQ(w.bledy.find("nan"), std::string::npos);
}

// 1e308 is still a finite double, so a test for infinity would let it through and a range limit is
// needed. In stal_ujemna both steel values are negative, so their ratio is positive, -435 / -30 =
// 14.5, and looks ordinary; each value must be checked by itself, and fyk is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ZakresOpcji,
    ::testing::Values(
        TZakresOpcji{"fck_ujemne", {"--fck", "-30"}, "concrete strength fck = -30 MPa"},
        TZakresOpcji{"fyk_ujemne", {"--fyk", "-435"}, "steel yield strength fyk = -435 MPa"},
        TZakresOpcji{"es_zero", {"--es", "0"}, "steel modulus Es = 0 GPa"},
        TZakresOpcji{"gamma_zero", {"--gamma-c", "0"}, "partial factor γC = 0 "},
        TZakresOpcji{"glebokosc_ujemna", {"--burnt-depth", "-0.03"}, "burnt depth = -0.03 m"},
        TZakresOpcji{"szerokosc_ujemna", {"--width", "-0.35"}, "width b = -0.35 m"},
        TZakresOpcji{"wysokosc_zero", {"--height", "0"}, "height h = 0 m"},
        TZakresOpcji{"pole_zero", {"--bar", "0:0:0:20"}, "bar area #1 = 0 cm²"},
        TZakresOpcji{"pole_ogromne",
                     {"--bar", "0.1:0.2:1e308:20", "--design-point", "0:0"},
                     "bar area #1 = 1e+308 cm²"},
        TZakresOpcji{"szerokosc_ogromna", {"--width", "1e308"}, "width b = 1e+308 m"},
        TZakresOpcji{"fck_ogromne", {"--fck", "1e100"}, "concrete strength fck = 1e+100 MPa"},
        TZakresOpcji{"stal_ujemna", {"--fyk", "-435", "--es", "-30"}, "fyk = -435 MPa"},
        TZakresOpcji{"temperatura", {"--bar", "0:0:4:2000"}, "bar temperature #1 = 2000 °C"},
        TZakresOpcji{"punkt_ogromny", {"--design-point", "1e300:0"}, "moment MEd = 1e+300 kNm"},
        TZakresOpcji{"pusta_sekcja", {"--section", ""}, "--section: the file name is empty"},
        TZakresOpcji{"puste_wyjscie", {"-o", ""}, "--output: the file name is empty"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Wyjscie, RaportyZKoncamiWierszyPlatformyTabelaJakOkno)
{
    const TWynik raport = Uruchom({"--design-point", "100:1000"});
    // Reports end their lines with a bare '\n', unlike the table, whose CR LF is counted below.
    EXPECT_EQ(raport.wyjscie.find('\r'), std::string::npos);
    EXPECT_NE(raport.wyjscie.find("  inside: yes\n"), std::string::npos);
    // The table stays the window's export, CR LF and all.
    EXPECT_EQ(QByteArray::fromStdString(Uruchom({"--format", "text"}).wyjscie).count("\r\n"), 1007);
    // The name "-" stands for standard output, not for a file called "-".
    EXPECT_EQ(Uruchom({"-o", "-"}).wyjscie, Uruchom({}).wyjscie);
}

TEST(Wyjscie, CsvIJsonZKropka)
{
    const TWynik csv = Uruchom({"--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.bledy;
    EXPECT_EQ(csv.wyjscie.substr(0, csv.wyjscie.find('\n')),
              "curve,point,M_plus_kNm,N_plus_kN,M_minus_kNm,N_minus_kN");
    // The same first row as in the text table, now with decimal points and without padding: both
    // branches start at -1044 kN.
    EXPECT_NE(csv.wyjscie.find("\nnormal,1,0.000,-1044.000,0.000,-1044.000\n"), std::string::npos);
    EXPECT_NE(csv.wyjscie.find("\nfire,502,"), std::string::npos);
    // One header line and 502 rows for each of the two curves make 1005 lines, each with its '\n'.
    EXPECT_EQ(std::count(csv.wyjscie.begin(), csv.wyjscie.end(), '\n'), 1 + 2 * 502);

    const TWynik json = Uruchom({"--format", "json", "--design-point", "-10:6000"});
    // The point is inside at normal temperature but outside in fire, so the status is 1 while the
    // json is still written in full.
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.wyjscie.find("\"fire\": {\"MRd_plus\": -29.324"), std::string::npos)
        << json.wyjscie;
    // A ratio without meaning becomes null, with the reason in a field beside it, so a reader of
    // the json never meets a word where a number is due.
    EXPECT_NE(json.wyjscie.find("\"utilisation_at_NEd\": null, \"utilisation_at_NEd_none\": "
                                "\"offset\""),
              std::string::npos);
    // The first comma must be one followed by a space, that is, a separator. A decimal comma ahead
    // of it, as in -10,000, would give the first search a smaller index.
    EXPECT_EQ(json.wyjscie.find(','), json.wyjscie.find(", "));
    EXPECT_NE(json.wyjscie.find("\"inside\": false}"), std::string::npos);
}

TEST(Wyjscie, PelneWyjscieStandardoweToBlad)
{
    // Runs once for the curve table and once for a report, so both kinds of output must notice a
    // failed write.
    for (const QStringList& a : {QStringList{}, QStringList{"--design-point", "0:0"}}) {
        QProcess p;
        // The device accepts being opened but fails each write for lack of space. Uruchom captures
        // standard output through a pipe, so the redirection has to be set up on a QProcess here.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(TARLUN_BATCH), a);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 2);
        const std::string bledy = p.readAllStandardError().toStdString();
        EXPECT_NE(bledy.find("cannot write standard output: No space left on device"),
                  std::string::npos)
            << bledy;
    }
    // As root, a private copy of /dev/full, so that a faulty tool cannot replace the
    // system's; another user cannot replace /dev/full anyway.
    TFolder f;
    QString pelne = f.katalog.filePath(QStringLiteral("full"));
    // Making a device node needs privileges. Where the call is refused, the test falls back to the
    // system's own device, which it then cannot replace.
    if (mknod(pelne.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        pelne = QStringLiteral("/dev/full");
    const TWynik o = Uruchom({"-o", pelne});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.bledy.find("cannot write " + pelne.toStdString() + ": No space left on device"),
              std::string::npos)
        << o.bledy;
    // A tool that wrote a temporary file and renamed it over the target would leave a regular file
    // here; the device must still be a device.
    EXPECT_FALSE(QFileInfo(pelne).isFile());
}

// The input must survive whichever way the output name leads to it: the same path, a path with
// "/./", a symbolic link, a hard link, or the file of load cases instead of the section.
TEST(Wyjscie, PlikSekcjiNieJestNadpisywany)
{
    TFolder f;
    const QByteArray xml = Dane_Na_Xml(Dane_Domyslne());
    const QString plik = f.Plik("s.xml", xml);
    QFile::link(plik, f.katalog.filePath(QStringLiteral("link.xml")));
    const QString twardy = f.katalog.filePath(QStringLiteral("twardy.xml"));
    // A hard link is a second name with nothing in its path to betray the first, so comparing
    // resolved paths is not enough; the files themselves have to be compared.
    ASSERT_EQ(::link(plik.toLocal8Bit().constData(), twardy.toLocal8Bit().constData()), 0);
    const QString przypadki = f.Plik("p.csv", "1;2\n");
    for (const QStringList& a :
         {QStringList{"--section", plik, "-o", plik},
          QStringList{"--section", plik, "-o", f.katalog.path() + "/./s.xml"},
          QStringList{"--section", plik, "-o", f.katalog.filePath(QStringLiteral("link.xml"))},
          QStringList{"--section", twardy, "-o", plik},
          QStringList{"--design-points", przypadki, "-o", przypadki}}) {
        const TWynik w = Uruchom(a);
        EXPECT_EQ(w.status, 2) << a.join(' ').toStdString();
        EXPECT_NE(w.bledy.find("refusing to overwrite"), std::string::npos) << w.bledy;
    }
    // Read after all the runs, so damage done by one of them shows here even if its message was
    // right.
    EXPECT_EQ(Czytaj_Plik(plik), xml);
    EXPECT_EQ(Czytaj_Plik(przypadki), QByteArray("1;2\n"));
}

TEST(Wyjscie, UrzadzenieIPotokSaZapisywaneNieZastepowane)
{
    TFolder f;
    const QString potok = f.katalog.filePath(QStringLiteral("potok"));
    // The pipe must exist before it can be opened for reading below, and the test ends here if it
    // cannot be made.
    ASSERT_EQ(mkfifo(potok.toLocal8Bit().constData(), 0600), 0);
    // The reading end opened first without waiting, so the tool's write never blocks.
    const int fd = ::open(potok.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // Runs while the reading end is open. The report then waits in the pipe after the tool has
    // ended, and a single read can fetch it.
    const TWynik w = Uruchom({"--design-point", "0:0", "-o", potok});
    std::array<char, 4096> bufor{};
    // Returns -1 on an error, which the check below turns into an empty string instead of a huge
    // length. 4096 bytes are enough, as only the start of the report is compared.
    const auto ile = ::read(fd, bufor.data(), bufor.size());
    ::close(fd);
    EXPECT_EQ(w.status, 0) << w.bledy;
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the text begins with the words.
    EXPECT_EQ(std::string(bufor.data(), ile > 0 ? ile : 0).rfind("Design point:", 0), 0u);
    EXPECT_FALSE(QFileInfo(potok).isFile());

    // As root, a copy of /dev/null; another user may only write into /dev/null itself.
    QString urzadzenie = f.katalog.filePath(QStringLiteral("null"));
    // As with the full device, the private node needs privileges, and the system's device serves
    // otherwise.
    if (mknod(urzadzenie.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        urzadzenie = QStringLiteral("/dev/null");
    EXPECT_EQ(Uruchom({"-o", urzadzenie}).status, 0);
    EXPECT_FALSE(QFileInfo(urzadzenie).isFile());
}

TEST(Przypadki, PlikPrzypadkowObciazenia)
{
    TFolder f;
    // Combines a header, CR LF line ends, an empty line between cases and spaces around a value.
    // With semicolons between the fields the comma is a decimal sign, so " -100,5 " must be read
    // as -100.5.
    const QString plik = f.Plik("p.csv", "name;MEd;NEd\r\nS1;100;1000\r\n\r\nS2; -100,5 ;6000\r\n"
                                         "S3;600;1000\r\n");
    const TWynik w = Uruchom({"--design-points", plik, "--format", "csv"});
    EXPECT_EQ(w.status, 1); // S3 is outside
    const QList<QByteArray> linie = QByteArray::fromStdString(w.wyjscie).split('\n');
    // Header, three cases and the empty piece after the last '\n' make five. Fatal, since the
    // lines are indexed below.
    ASSERT_EQ(linie.size(), 5) << w.wyjscie;
    EXPECT_TRUE(linie[0].startsWith("name,MEd_kNm,NEd_kN,MRd_plus_kNm,"));
    EXPECT_TRUE(linie[1].startsWith("S1,100.000,1000.000,")) << linie[1].toStdString();
    EXPECT_TRUE(linie[1].endsWith(",yes")) << linie[1].toStdString();
    EXPECT_TRUE(linie[2].startsWith("S2,-100.500,6000.000,"));
    EXPECT_TRUE(linie[3].startsWith("S3,600.000,1000.000,"));
    // The comma on both sides finds a verdict in the middle of the row, whereas the check on S1
    // looks at the last column.
    EXPECT_TRUE(linie[3].contains(",no,")) << linie[3].toStdString();
    EXPECT_TRUE(linie[4].isEmpty());

    // Without names, commas and points; all inside.
    const TWynik bez = Uruchom({"--design-points", f.Plik("q.csv", "100,1000\n-50.5,200\n")});
    EXPECT_EQ(bez.status, 0) << bez.bledy;
    EXPECT_EQ(QByteArray::fromStdString(bez.wyjscie).count('\n'), 2);
    // A case without a name is called by its number, here 1. The text form prints decimal commas
    // although the file was written with points.
    EXPECT_EQ(bez.wyjscie.rfind("1: MEd = 100,000, NEd = 1000,000; normal: MRd+ = ", 0), 0u)
        << bez.wyjscie;

    const TWynik zly = Uruchom({"--design-points", f.Plik("z.csv", "1;2\n3;x\n")});
    EXPECT_EQ(zly.status, 2);
    EXPECT_NE(zly.bledy.find("load cases, line 2: \"3;x\""), std::string::npos) << zly.bledy;
}

// A first line is a header only when none of its fields is a number, and a file that leaves
// nothing to check is an error: an exit status of 0 must mean that cases were checked.
TEST(Przypadki, PlikBezSprawdzonegoPrzypadkuJestBledem)
{
    struct TPrzypadekPliku {
        const char* tresc;
        int status;
        const char* fragment;
    };
    // In "12O" the last character is the letter O. The 1500 beside it is a number, so the line is
    // no header and must be reported instead of skipped. The last two rows show real headers
    // followed by a case; the very last has four fields, with moments about two axes.
    const std::array<TPrzypadekPliku, 9> przypadki = {{
        {"C1;12O;1500\n", 2, "load cases, line 1: \"C1;12O;1500\""},
        {"C1;12O;1500\nC2;100;1000\n", 2, "line 1"},
        {"1,2,3O\n", 2, "line 1"},
        {"", 2, "holds no load case"},
        {"\r\n  \n", 2, "holds no load case"},
        {"name;MEd;NEd\n", 2, "holds no load case"},
        {"name;MEdx;MEdy;NEd\r\n\r\n", 2, "holds no load case"},
        {"MEd [kNm];NEd [kN]\n100;1000\n", 0, ""},
        {"name,MEdx,MEdy,NEd\nA,10,10,1000\n", 0, ""},
    }};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        // A new folder for each row, so no file is carried over from the row before.
        TFolder f;
        const TWynik w = Uruchom({"--design-points", f.Plik("p.csv", p.tresc)});
        EXPECT_EQ(w.status, p.status) << w.bledy;
        if (p.status == 2) {
            EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << w.bledy;
            EXPECT_TRUE(w.wyjscie.empty());
        }
    }
}

// The README shows the --help text whole, so the two cannot drift apart.
TEST(Pomoc, ReadmePokazujePomoc)
{
    const TWynik w = Uruchom({"--help"});
    ASSERT_EQ(w.status, 0);
    QFile readme(QStringLiteral(TARLUN_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const std::string tekst = readme.readAll().toStdString();
    // The help text must stand in the README character for character, between the command line and
    // the closing fence; it has to end with a line end for the fence to start a line of its own.
    EXPECT_NE(tekst.find("```\n$ tarlun-batch --help\n" + w.wyjscie + "```"), std::string::npos);
    // The comparison above would also pass if both texts lost the same passage, so these words are
    // required by themselves.
    for (const char* o :
         {"--format", "--design-points", "--section-format", "utilisation along", "Exit status"})
        EXPECT_NE(w.wyjscie.find(o), std::string::npos) << o;
}

} // namespace
