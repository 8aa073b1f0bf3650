// The section data file: the exact XML form, round trips of both forms, and bad files.

#include "unt_dane.h"
#include "unt_wejscie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Checks that section data survives being written and read back in the XML and text forms, that
// bad content is refused with the right kind of error, and that the file functions leave existing
// targets intact. Sample sections built here go through the writers and readers and are compared
// field by field; the bad files are mostly the same default section with one piece cut out or
// replaced. The save and read tests work in temporary folders that Qt deletes when the test ends,
// so files made there need no clean-up. Refusals are expected as TBlad_Pliku, with its kind, texts
// or numbers checked where they matter.
TDane_Przekroju Domyslne()
{
    TDane_Przekroju d;
    // The eighth value is the number of bars and has to agree with the size of prety, because both
    // readers take from it how many bars to expect. Numbers are texts with a decimal comma, kept
    // exactly as typed: "0,50" must not come back as "0,5".
    d.wartosci = {"0,35", "0,50", "50", "1,4", "435", "200", "0,03", "6"};
    d.prety = {{"-0,1", "-0,2", "4,0", "20"}, {"0,1", "-0,2", "4,0", "20"},
               {"-0,1", "0,0", "4,0", "20"},  {"0,1", "0,0", "4,0", "20"},
               {"-0,1", "0,2", "4,0", "620"}, {"0,1", "0,2", "4,0", "620"}};
    return d;
}

// Texts an engineer may type: empty, negative, Polish letters, XML's own characters.
TDane_Przekroju Nietypowe()
{
    TDane_Przekroju d = Domyslne();
    // An empty or non-numeric text is still data here: the readers must return it unchanged and
    // not refuse it. Only the count, set to 2 below to match the two bars, has to be a real
    // number.
    d.wartosci[0] = "";
    d.wartosci[2] = "żółć <&> \"ąę\"";
    d.wartosci[7] = "2";
    d.prety = {{"-0,125", "-0,2", "", "-40"}, {"0,1", "Łódź'", "4,0", "20"}};
    return d;
}

// Every further field, with texts as the window holds them.
TDane_Przekroju Pelne()
{
    using D = TDane_Przekroju;
    // Sets eleven further fields; the line count of the text form in DalszePola relies on that
    // number, so a field added here changes it.
    TDane_Przekroju d = Domyslne();
    d.dodatkowe[D::d_krawedzie] = "dolna,lewa";
    d.dodatkowe[D::d_klasa_stali] = "C";
    d.dodatkowe[D::d_rodzaj_stali] = "na_zimno";
    d.dodatkowe[D::d_podzial_X] = "40";
    d.dodatkowe[D::d_podzial_Y] = "120";
    d.dodatkowe[D::d_skok_M] = "50";
    d.dodatkowe[D::d_skok_N] = "500";
    d.dodatkowe[D::d_MEd] = "-125,5";
    d.dodatkowe[D::d_NEd] = "1500";
    d.dodatkowe[D::d_pozar_minuty] = "120";
    d.dodatkowe[D::d_wilgotnosc] = "3";
    return d;
}

// EXPECT rather than ASSERT, so one run reports differences in the values, the bars and the
// further fields together.
void Porownaj(const TDane_Przekroju& a, const TDane_Przekroju& b)
{
    EXPECT_EQ(a.wartosci, b.wartosci);
    EXPECT_EQ(a.prety, b.prety);
    EXPECT_EQ(a.dodatkowe, b.dodatkowe);
}

TEST(PlikXml, DomyslnyPrzekrojBajtPoBajcie)
{
    // Opened without QIODevice::Text, so the line ends reach the comparison as they are stored.
    QFile wzor(QStringLiteral(TARLUN_PLIKI_TESTOWE "/dane_domyslne.xml"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    const QByteArray oczekiwany = wzor.readAll();
    EXPECT_EQ(Dane_Na_Xml(Domyslne()).toStdString(), oczekiwany.toStdString());
    // Eight values, six bars and three other lines, among them the closing root tag, make 17. The
    // count guards the reference file itself: if its CRLF ends were turned into LF, this would
    // show it directly.
    EXPECT_EQ(oczekiwany.count("\r\n"), 17);
    Porownaj(Xml_Na_Dane(oczekiwany), Domyslne());
}

TEST(PlikXml, TamIZPowrotem)
{
    // Compares the parsed data, not the bytes, so this covers the escaping of <, & and quotes and
    // the encoding of Polish letters in both directions.
    Porownaj(Xml_Na_Dane(Dane_Na_Xml(Nietypowe())), Nietypowe());
    Porownaj(Xml_Na_Dane(Dane_Na_Xml(Domyslne())), Domyslne());
}

TEST(PlikTekstowy, TamIZPowrotem)
{
    const QByteArray t = Dane_Na_Tekst(Domyslne());
    // One line for each of the 8 values and 4 for each of the 6 bars: 32 lines, the last one ended
    // too.
    EXPECT_EQ(t.count("\r\n"), 8 + 4 * 6);
    EXPECT_TRUE(t.startsWith("0,35\r\n0,50\r\n50\r\n"));
    Porownaj(Tekst_Na_Dane(t), Domyslne());
    Porownaj(Tekst_Na_Dane(Dane_Na_Tekst(Nietypowe())), Nietypowe());
}

// The further fields go after the bars and come back in both forms; a file without them
// reads as before, with none.
TEST(DalszePola, TamIZPowrotemWObuFormach)
{
    const QByteArray xml = Dane_Na_Xml(Pelne());
    // Pins the order: the first further field follows the last bar directly. Fields are written in
    // a fixed order, whatever order they were set in.
    EXPECT_TRUE(xml.contains("  <pret_nr_6 X=\"0,1\" Y=\"0,2\" pole=\"4,0\" temp=\"620\"/>\r\n"
                             "  <krawedzie>dolna,lewa</krawedzie>\r\n"
                             "  <klasa_stali>C</klasa_stali>\r\n"))
        << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("  <wilgotnosc>3</wilgotnosc>\r\n</dane_tarlun>\r\n"));
    Porownaj(Xml_Na_Dane(xml), Pelne());
    const QByteArray tekst = Dane_Na_Tekst(Pelne());
    EXPECT_TRUE(tekst.contains("\r\n620\r\nkrawedzie=dolna,lewa\r\nklasa_stali=C\r\n"));
    // The 32 lines of the plain section plus one key=value line for each of the 11 further fields:
    // 43.
    EXPECT_EQ(tekst.count("\r\n"), 8 + 4 * 6 + 11);
    Porownaj(Tekst_Na_Dane(tekst), Pelne());

    // Some fields only: the others stay unknown.
    TDane_Przekroju czesc = Domyslne();
    // A field that is present but empty differs from one that is absent. Both forms must keep that
    // difference, or an empty MEd would come back as unknown.
    czesc.dodatkowe[TDane_Przekroju::d_MEd] = "";
    czesc.dodatkowe[TDane_Przekroju::d_krawedzie] = "brak";
    Porownaj(Xml_Na_Dane(Dane_Na_Xml(czesc)), czesc);
    Porownaj(Tekst_Na_Dane(Dane_Na_Tekst(czesc)), czesc);

    // The files of before hold none.
    EXPECT_EQ(Dane_Na_Xml(Domyslne()).count("\r\n"), 17);
    Porownaj(Tekst_Na_Dane(Dane_Na_Tekst(Domyslne())), Domyslne());
}

// The further fields over the inputs; what the file lacks stays as it was.
TEST(DalszePola, WypelniajaWejscie)
{
    TWejscie w = Wejscie_Domyslne();
    // The top edge is switched on beforehand to show that the file's list replaces the edges and
    // does not add to them: "dolna,lewa" has to clear it.
    w.kraw_gorna = true;
    const TWejscie p = Dane_Na_Wejscie(Xml_Na_Dane(Dane_Na_Xml(Pelne())), true, w);
    EXPECT_FALSE(p.kraw_gorna);
    EXPECT_TRUE(p.kraw_dolna);
    EXPECT_TRUE(p.kraw_lewa);
    EXPECT_FALSE(p.kraw_prawa);
    // The texts become the numbers the inputs use: class "C" gives 3, "na_zimno" gives 2, and
    // below "-125,5" with its decimal comma gives -125.5.
    EXPECT_EQ(p.klasa_stali, 3);
    EXPECT_EQ(p.rodzaj_stali, 2);
    EXPECT_EQ(p.podzial_X, 40);
    EXPECT_EQ(p.podzial_Y, 120);
    EXPECT_EQ(p.skok_M, 50);
    EXPECT_EQ(p.skok_N, 500);
    EXPECT_EQ(p.MEd, -125.5);
    EXPECT_EQ(p.NEd, 1500);

    // The default section holds no further fields, so each of these inputs must keep the value
    // from w, including the top edge switched on above.
    const TWejscie stare = Dane_Na_Wejscie(Domyslne(), true, w);
    EXPECT_TRUE(stare.kraw_gorna);
    EXPECT_EQ(stare.klasa_stali, w.klasa_stali);
    EXPECT_EQ(stare.podzial_Y, w.podzial_Y);
    EXPECT_EQ(stare.MEd, w.MEd);
}

TEST(PlikTekstowy, KonceWierszyICtrlZ)
{
    // LF and CRLF ends are mixed on purpose, and lines after Ctrl-Z must not count. The literal is
    // split after \x1a because a following 9 would otherwise be read as part of the hex escape.
    const TDane_Przekroju d =
        Tekst_Na_Dane("0,4\n0,6\r\n50\n1,5\n500\n210\n0\n2\n0,1\n0,2\n3\n4\n0,15\n0,25\n7\n8\n\x1a"
                      "9\n9\n");
    EXPECT_EQ(d.wartosci[1].toStdString(), "0,6");
    ASSERT_EQ(d.prety.size(), 2u);
    EXPECT_EQ(d.prety[1][0].toStdString(), "0,15");
    EXPECT_EQ(d.prety[1][3].toStdString(), "8");
    // After Ctrl-Z nothing counts: the second bar is cut short, so the file is refused.
    try {
        Tekst_Na_Dane("0,4\n0,6\n50\n1,5\n500\n210\n0\n2\n1\n2\n3\n4\n5\x1a"
                      "6\n7\n8\n");
        FAIL() << "accepted";
    } catch (const TBlad_Pliku& e) {
        EXPECT_EQ(e.Rodzaj(), TRodzaj_Bledu::plik_za_krotki);
        // Needed and found lines: 8 values plus 2 bars of 4 lines make 16, while 8 + 4 + 1 = 13
        // stand before Ctrl-Z; the unended last line counts. The first bar, at 1 and 2, also lies
        // outside the 0,4 by 0,6 section, so the length must be checked before the positions.
        EXPECT_EQ(e.Liczby(), (std::vector<double>{16, 13}));
    }
}

TEST(PlikXml, KolejnoscIDodatkiBezZnaczenia)
{
    // Elements are found by name among the root's direct children, so the szer inside inny is
    // ignored. Of two elements with the same name the first counts: 0,3, not 0,9. Bars are
    // numbered from 1, so pret_nr_0 is passed over, as are unknown attributes such as kolor.
    const QByteArray xml = R"(<?xml version="1.0"?>
<!-- a comment -->
<dane_tarlun wersja="9">
  <pret_nr_1 temp="20" X="0,1" pole="2" Y="0,2" kolor="r"/>
  <liczba_pretow>1</liczba_pretow>
  <inny><szer>9</szer></inny>
  <Es>200</Es><fyk>435</fyk><wsp>1,4</wsp><fck>50</fck><wys>0,5</wys><szer>0,3</szer>
  <szer>0,9</szer>
  <glebokosc/>
  <pret_nr_0 X="x" Y="y" pole="p" temp="t"/>
</dane_tarlun>)";
    const TDane_Przekroju d = Xml_Na_Dane(xml);
    EXPECT_EQ(d.wartosci[0].toStdString(), "0,3");
    // An empty element is accepted as an empty text, whereas a missing one is refused, as the
    // brak_elementu cases show.
    EXPECT_EQ(d.wartosci[6].toStdString(), "");
    ASSERT_EQ(d.prety.size(), 1u);
    EXPECT_EQ(d.prety[0], (std::array<QString, 4>{"0,1", "0,2", "2", "20"}));
}

TEST(PlikXml, BrakAtrybutuToPustyTekst)
{
    QByteArray xml = Dane_Na_Xml(Domyslne());
    // The replacement removes the temperature from both bars at 620; the sixth is the one checked.
    xml.replace(" temp=\"620\"/>", "/>");
    EXPECT_EQ(Xml_Na_Dane(xml).prety[5][3].toStdString(), "");
}

// One refused file: xml picks the reader, and an empty tekst means only the kind of error is
// checked. The nazwa becomes part of the test's name, so it must be unique and use only ASCII
// letters, digits and underscores.
struct TZlyPlik {
    const char* nazwa;
    bool xml;
    QByteArray zawartosc;
    TRodzaj_Bledu rodzaj;
    const char* tekst = ""; // one of the texts the error carries
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure would print the struct as raw bytes.
void PrintTo(const TZlyPlik& p, std::ostream* os)
{
    *os << p.nazwa;
}

class ZlyPlik : public ::testing::TestWithParam<TZlyPlik> {};

TEST_P(ZlyPlik, JestOdrzucanyZOpisem)
{
    const TZlyPlik& p = GetParam();
    try {
        p.xml ? Xml_Na_Dane(p.zawartosc) : Tekst_Na_Dane(p.zawartosc);
        FAIL() << "accepted";
    } catch (const TBlad_Pliku& e) {
        EXPECT_EQ(e.Rodzaj(), p.rodzaj) << e.what();
        if (*p.tekst != '\0') {
            const auto& t = e.Teksty();
            // The whole text must match, not a part of it. That is why a field is expected as
            // "klasa_stali=" from the text form but as "<rodzaj_stali>" from XML.
            EXPECT_NE(std::find(t.begin(), t.end(), std::string(p.tekst)), t.end()) << e.what();
        }
    }
}

// Replaces every occurrence of z, so renaming the root changes its opening and closing tags
// together and the XML stays well formed. If z no longer occurs in the written file, nothing is
// spoilt and the case fails as "accepted".
QByteArray Xml_Z(const char* z, const char* na)
{
    return Dane_Na_Xml(Domyslne()).replace(z, na);
}

QByteArray Tekst_Bez_Ostatnich(int wierszy)
{
    QByteArray t = Dane_Na_Tekst(Domyslne());
    // Each pass removes the last line but keeps the line end before it. The search starts at size
    // - 3 to skip the final CRLF: in "20\r\n620\r\n", 9 bytes, it finds the CRLF at 2 and chops 9
    // - 2 - 2 = 5, leaving "20\r\n".
    for (int i = 0; i < wierszy; ++i)
        t.chop(t.size() - t.lastIndexOf("\r\n", t.size() - 3) - 2);
    return t;
}

// Some rows also fix the order of the checks: with 51 announced and six bars present, the error is
// about the count, not a missing bar. Bars are placed from the section's centre, so the limit is
// half a side: for a height of 0,5 a bar at Y = 0,26 is just past 0,25. A text file that ends
// before its eighth line is reported as a bad count, not as too short.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlyPlik,
    ::testing::Values(
        TZlyPlik{"niepoprawny_xml", true, Xml_Z("</wys>", "</wy>"), TRodzaj_Bledu::plik_nie_xml},
        TZlyPlik{"tekst_jako_xml", true, Dane_Na_Tekst(Domyslne()), TRodzaj_Bledu::plik_nie_xml},
        TZlyPlik{"brak_korzenia", true, Xml_Z("dane_tarlun", "dane"), TRodzaj_Bledu::brak_elementu,
                 "dane_tarlun"},
        TZlyPlik{"brak_elementu", true, Xml_Z("<fyk>435</fyk>", ""), TRodzaj_Bledu::brak_elementu,
                 "fyk"},
        TZlyPlik{"liczba_nie_calkowita", true, Xml_Z(">6<", ">6,5<"),
                 TRodzaj_Bledu::liczba_pretow_zla, "6,5"},
        TZlyPlik{"liczba_51", true, Xml_Z(">6<", ">51<"), TRodzaj_Bledu::liczba_pretow_za_duza},
        TZlyPlik{"liczba_ujemna_xml", true, Xml_Z(">6<", ">-2<"),
                 TRodzaj_Bledu::liczba_pretow_ujemna},
        TZlyPlik{"brak_preta", true, Xml_Z("pret_nr_4", "pret_nr_40"), TRodzaj_Bledu::brak_elementu,
                 "pret_nr_4"},
        TZlyPlik{"element_z_dziecmi", true, Xml_Z("<wsp>1,4</wsp>", "<wsp><a>1</a></wsp>"),
                 TRodzaj_Bledu::element_z_dziecmi, "wsp"},
        TZlyPlik{"tekst_osmy_wiersz", false, "0,35\n0,5\n50\n1,4\n435\n200\n0,03\nsześć\n",
                 TRodzaj_Bledu::liczba_pretow_zla, "sześć"},
        TZlyPlik{"tekst_bez_osmego", false, "0,35\n0,5\n", TRodzaj_Bledu::liczba_pretow_zla},
        // A bar whose centre lies outside the file's own rectangle, in either form.
        TZlyPlik{"pret_poza_przekrojem_xml", true,
                 Xml_Z("X=\"0,1\" Y=\"0,2\"", "X=\"1,0\" Y=\"0,2\""),
                 TRodzaj_Bledu::pret_poza_przekrojem},
        TZlyPlik{"pret_poza_przekrojem_tekst", false,
                 "0,35\n0,5\n50\n1,4\n435\n200\n0,03\n1\n0\n0,26\n4\n20\n",
                 TRodzaj_Bledu::pret_poza_przekrojem},
        TZlyPlik{"xml_jako_tekst", false, Dane_Na_Xml(Domyslne()),
                 TRodzaj_Bledu::liczba_pretow_zla},
        TZlyPlik{"tekst_liczba_ujemna", false, "0,35\n0,5\n50\n1,4\n435\n200\n0,03\n-1\n",
                 TRodzaj_Bledu::liczba_pretow_ujemna},
        // Six bars announced, four present: once read as two zero-area bars at the centre.
        TZlyPlik{"tekst_bez_dwoch_pretow", false, Tekst_Bez_Ostatnich(8),
                 TRodzaj_Bledu::plik_za_krotki},
        TZlyPlik{"tekst_bez_ostatniej_temperatury", false, Tekst_Bez_Ostatnich(1),
                 TRodzaj_Bledu::plik_za_krotki},
        TZlyPlik{"zla_krawedz", true,
                 Xml_Z("</dane_tarlun>", "<krawedzie>gorna,srodek</krawedzie></dane_tarlun>"),
                 TRodzaj_Bledu::wartosc_niedozwolona, "gorna,srodek"},
        TZlyPlik{"zla_klasa_tekst", false, Dane_Na_Tekst(Domyslne()) + "klasa_stali=D\r\n",
                 TRodzaj_Bledu::wartosc_niedozwolona, "klasa_stali="},
        TZlyPlik{"zly_rodzaj", true,
                 Xml_Z("</dane_tarlun>", "<rodzaj_stali>walcowany</rodzaj_stali></dane_tarlun>"),
                 TRodzaj_Bledu::wartosc_niedozwolona, "<rodzaj_stali>"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Zapis, NieudanyZapisZostawiaStaryPlik)
{
    // The file cannot be replaced, whoever runs this: its name is taken by a folder that
    // holds the old file.
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString nazwa = katalog.filePath(QStringLiteral("dane.xml"));
    ASSERT_TRUE(QDir(katalog.path()).mkdir(QStringLiteral("dane.xml")));
    // The folder must not be empty: an empty one could be removed or replaced by a rename, and the
    // save might then succeed.
    const QString stary = nazwa + QStringLiteral("/stary.xml");
    Zapisz_Plik(stary, "stary");
    try {
        Zapisz_Plik(nazwa, "nowy");
        FAIL() << "saved";
    } catch (const TBlad_Pliku& e) {
        EXPECT_EQ(e.Rodzaj(), TRodzaj_Bledu::plik_nie_zapisany);
        ASSERT_EQ(e.Teksty().size(), 2u);
        EXPECT_EQ(e.Teksty()[0], nazwa.toStdString());
        EXPECT_FALSE(e.Teksty()[1].empty()); // the reason
    }
    EXPECT_TRUE(QFileInfo(nazwa).isDir());
    EXPECT_EQ(Czytaj_Plik(stary), QByteArray("stary"));
    // Hidden files are listed as well, so a temporary file left in this folder by the failed save
    // would be noticed.
    EXPECT_EQ(QDir(nazwa).entryList(QDir::Files | QDir::Hidden), QStringList{"stary.xml"});
}

TEST(Zapis, ZastapionyPlikZachowujeUprawnienia)
{
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("t.txt"));
    Zapisz_Plik(nazwa, "stary");
    // Execute for the owner is a right that a newly created data file would not normally get, so a
    // save that lost the old permissions would be caught.
    const auto uprawnienia = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                             QFile::ReadOther | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(nazwa, uprawnienia));
    Zapisz_Plik(nazwa, "nowy");
    EXPECT_EQ(Czytaj_Plik(nazwa), QByteArray("nowy"));
    // The mask leaves out Qt's user bits, 0x0700, which describe whoever runs the test. What
    // remains to compare is 0x7044.
    EXPECT_EQ(QFile::permissions(nazwa) & 0x7077, uprawnienia & 0x7077); // owner, group, other
}

TEST(Zapis, PotokJestZapisywanyNieZastepowany)
{
    // A target that is not a regular file is written into, never replaced by a new file.
    QTemporaryDir katalog;
    const QString nazwa = katalog.filePath(QStringLiteral("potok"));
    ASSERT_EQ(mkfifo(nazwa.toLocal8Bit().constData(), 0600), 0);
    // Opening the reading end without waiting for a writer.
    const int fd = ::open(nazwa.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    // The reading end has to be open before the save, since opening a pipe for writing waits for a
    // reader. The few bytes then stay in the pipe's buffer, so one thread can write first and read
    // afterwards.
    ASSERT_GE(fd, 0);
    Zapisz_Plik(nazwa, "przez potok");
    std::array<char, 64> bufor{};
    const auto przeczytane = ::read(fd, bufor.data(), bufor.size());
    ::close(fd);
    // A failed read gives -1, which must not reach the string's length; it becomes an empty text
    // and the comparison fails cleanly.
    EXPECT_EQ(std::string(bufor.data(), przeczytane > 0 ? przeczytane : 0), "przez potok");
    EXPECT_FALSE(QFileInfo(nazwa).isFile()); // still the pipe
}

TEST(Zapis, UrzadzenieZnakoweNieJestZastepowane)
{
    // As root, a copy of /dev/null; otherwise /dev/null itself, which any user may write.
    QTemporaryDir katalog;
    QString nazwa = katalog.filePath(QStringLiteral("null"));
    // Creating a device node needs privileges, so for an ordinary user the call fails and the
    // system's own device is used.
    if (mknod(nazwa.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        nazwa = QStringLiteral("/dev/null");
    Zapisz_Plik(nazwa, "nic");
    const QFileInfo opis(nazwa);
    EXPECT_TRUE(opis.exists());
    // Had the save put a new file in its place, this would be a regular file of 3 bytes.
    EXPECT_FALSE(opis.isFile());
    EXPECT_EQ(opis.size(), 0);
}

TEST(Zapis, PelneUrzadzenieNazywaPlikIPowod)
{
    // As root, a private copy of /dev/full, so that a faulty save cannot replace the
    // system's; another user cannot replace /dev/full anyway.
    QTemporaryDir katalog;
    QString nazwa = katalog.filePath(QStringLiteral("full"));
    if (mknod(nazwa.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        nazwa = QStringLiteral("/dev/full");
    try {
        // The device can be opened, but each write to it fails for lack of space, so the error
        // arises while writing and not on opening.
        Zapisz_Plik(nazwa, QByteArray(100000, 'x'));
        FAIL() << "written";
    } catch (const TBlad_Pliku& e) {
        ASSERT_EQ(e.Teksty().size(), 2u);
        EXPECT_EQ(e.Teksty()[0], nazwa.toStdString());
        // Qt returns this text when a device has no error recorded, so seeing it would mean that
        // the real reason was lost before the message was made.
        EXPECT_NE(e.Teksty()[1], "Unknown error");
        EXPECT_FALSE(e.Teksty()[1].empty());
    }
    EXPECT_FALSE(QFileInfo(nazwa).isFile());
}

// przygotuj gets the test's temporary folder, creates there what the case needs and returns the
// path to read. It is a plain function pointer, so the lambdas given for it cannot capture
// anything.
struct TWrogiPlik {
    const char* nazwa;
    QString (*przygotuj)(const QString& katalog);
    TRodzaj_Bledu rodzaj;
};

void PrintTo(const TWrogiPlik& p, std::ostream* os)
{
    *os << p.nazwa;
}

class WrogiPlik : public ::testing::TestWithParam<TWrogiPlik> {};

TEST_P(WrogiPlik, JestOdrzucanyPrzedCzytaniem)
{
    // Must live until the read is over, because its destructor deletes the prepared file.
    QTemporaryDir katalog;
    const QString nazwa = GetParam().przygotuj(katalog.path());
    try {
        Czytaj_Plik(nazwa);
        FAIL() << "read";
    } catch (const TBlad_Pliku& e) {
        EXPECT_EQ(e.Rodzaj(), GetParam().rodzaj) << e.what();
    }
}

// A reader that started on /dev/zero would never reach an end, so such paths must be refused by
// their type and not by the amount read.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, WrogiPlik,
    ::testing::Values(
        TWrogiPlik{"folder", [](const QString& k) { return k; }, TRodzaj_Bledu::plik_nie_zwykly},
        TWrogiPlik{"zera", [](const QString&) { return QStringLiteral("/dev/zero"); },
                   TRodzaj_Bledu::plik_nie_zwykly},
        // A pipe with no writer: once blocked for ever.
        TWrogiPlik{"potok",
                   [](const QString& k) {
                       const QString n = k + QStringLiteral("/potok");
                       mkfifo(n.toLocal8Bit().constData(), 0600);
                       return n;
                   },
                   TRodzaj_Bledu::plik_nie_zwykly},
        TWrogiPlik{"za_duzy",
                   [](const QString& k) {
                       const QString n = k + QStringLiteral("/duzy.xml");
                       QFile f(n);
                       f.open(QIODevice::WriteOnly);
                       // Sets the length without writing the content, one byte above the limit;
                       // PlikNaGranicyJestCzytany covers the limit itself. The file is closed when
                       // f goes out of scope, before the path is used.
                       f.resize(maks_rozmiar_pliku + 1);
                       return n;
                   },
                   TRodzaj_Bledu::plik_za_duzy},
        TWrogiPlik{"brak", [](const QString& k) { return k + QStringLiteral("/brak.xml"); },
                   TRodzaj_Bledu::plik_nie_otwarty}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Odczyt, PlikNaGranicyJestCzytany)
{
    QTemporaryDir katalog;
    const QString n = katalog.filePath(QStringLiteral("graniczny.xml"));
    // The limit is inclusive: exactly maks_rozmiar_pliku bytes are still read. The content is only
    // spaces because Czytaj_Plik returns bytes and does not parse them.
    Zapisz_Plik(n, QByteArray(maks_rozmiar_pliku, ' '));
    EXPECT_EQ(Czytaj_Plik(n).size(), maks_rozmiar_pliku);
}

TEST(Zapis, BrakFolderuIBrakPlikuToBledy)
{
    QTemporaryDir katalog;
    // The folder "brak" does not exist, and saving must report that instead of creating it.
    EXPECT_THROW(Zapisz_Plik(katalog.filePath(QStringLiteral("brak/dane.xml")), "x"), TBlad_Pliku);
    EXPECT_THROW(Czytaj_Plik(katalog.filePath(QStringLiteral("brak.xml"))), TBlad_Pliku);
}

} // namespace
