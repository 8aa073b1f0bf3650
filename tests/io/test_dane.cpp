// The section data file: the exact XML form, round trips of both forms, and bad files.

#include "unt_dane.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

TDane_Przekroju Domyslne()
{
    TDane_Przekroju d;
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
    d.wartosci[0] = "";
    d.wartosci[2] = "żółć <&> \"ąę\"";
    d.wartosci[7] = "2";
    d.prety = {{"-0,125", "-0,2", "", "-40"}, {"0,1", "Łódź'", "4,0", "20"}};
    return d;
}

void Porownaj(const TDane_Przekroju& a, const TDane_Przekroju& b)
{
    EXPECT_EQ(a.wartosci, b.wartosci);
    EXPECT_EQ(a.prety, b.prety);
}

TEST(PlikXml, DomyslnyPrzekrojBajtPoBajcie)
{
    QFile wzor(QStringLiteral(TARLUN_PLIKI_TESTOWE "/dane_domyslne.xml"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    const QByteArray oczekiwany = wzor.readAll();
    EXPECT_EQ(Dane_Na_Xml(Domyslne()).toStdString(), oczekiwany.toStdString());
    EXPECT_EQ(oczekiwany.count("\r\n"), 17);
    Porownaj(Xml_Na_Dane(oczekiwany), Domyslne());
}

TEST(PlikXml, TamIZPowrotem)
{
    Porownaj(Xml_Na_Dane(Dane_Na_Xml(Nietypowe())), Nietypowe());
    Porownaj(Xml_Na_Dane(Dane_Na_Xml(Domyslne())), Domyslne());
}

TEST(PlikTekstowy, TamIZPowrotem)
{
    const QByteArray t = Dane_Na_Tekst(Domyslne());
    EXPECT_EQ(t.count("\r\n"), 8 + 4 * 6);
    EXPECT_TRUE(t.startsWith("0,35\r\n0,50\r\n50\r\n"));
    Porownaj(Tekst_Na_Dane(t), Domyslne());
    Porownaj(Tekst_Na_Dane(Dane_Na_Tekst(Nietypowe())), Nietypowe());
}

TEST(PlikTekstowy, KonceWierszyCtrlZIBrakujaceWiersze)
{
    const TDane_Przekroju d =
        Tekst_Na_Dane("0,4\n0,6\r\n50\n1,5\n500\n210\n0\n2\n1\n2\n3\n4\n5\x1a"
                      "6\n7\n8\n");
    EXPECT_EQ(d.wartosci[1].toStdString(), "0,6");
    ASSERT_EQ(d.prety.size(), 2u);
    EXPECT_EQ(d.prety[1][0].toStdString(), "5");
    EXPECT_EQ(d.prety[1][1].toStdString(), ""); // after Ctrl-Z nothing counts
    EXPECT_EQ(d.prety[1][3].toStdString(), "");
}

TEST(PlikXml, KolejnoscIDodatkiBezZnaczenia)
{
    const QByteArray xml = R"(<?xml version="1.0"?>
<!-- a comment -->
<dane_tarlun wersja="9">
  <pret_nr_1 temp="20" X="1" pole="2" Y="3" kolor="r"/>
  <liczba_pretow>1</liczba_pretow>
  <inny><szer>9</szer></inny>
  <Es>200</Es><fyk>435</fyk><wsp>1,4</wsp><fck>50</fck><wys>0,5</wys><szer>0,3</szer>
  <szer>0,9</szer>
  <glebokosc/>
  <pret_nr_0 X="x" Y="y" pole="p" temp="t"/>
</dane_tarlun>)";
    const TDane_Przekroju d = Xml_Na_Dane(xml);
    EXPECT_EQ(d.wartosci[0].toStdString(), "0,3");
    EXPECT_EQ(d.wartosci[6].toStdString(), "");
    ASSERT_EQ(d.prety.size(), 1u);
    EXPECT_EQ(d.prety[0], (std::array<QString, 4>{"1", "3", "2", "20"}));
}

TEST(PlikXml, BrakAtrybutuToPustyTekst)
{
    QByteArray xml = Dane_Na_Xml(Domyslne());
    xml.replace(" temp=\"620\"/>", "/>");
    EXPECT_EQ(Xml_Na_Dane(xml).prety[5][3].toStdString(), "");
}

struct TZlyPlik {
    const char* nazwa;
    bool xml;
    QByteArray zawartosc;
    const char* fragment;
};

class ZlyPlik : public ::testing::TestWithParam<TZlyPlik> {};

TEST_P(ZlyPlik, JestOdrzucanyZOpisem)
{
    const TZlyPlik& p = GetParam();
    try {
        p.xml ? Xml_Na_Dane(p.zawartosc) : Tekst_Na_Dane(p.zawartosc);
        FAIL() << "accepted";
    } catch (const TBlad_Pliku& e) {
        EXPECT_NE(std::string(e.what()).find(p.fragment), std::string::npos) << e.what();
    }
}

QByteArray Xml_Z(const char* z, const char* na)
{
    return Dane_Na_Xml(Domyslne()).replace(z, na);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZlyPlik,
    ::testing::Values(
        TZlyPlik{"niepoprawny_xml", true, Xml_Z("</wys>", "</wy>"), "poprawnym dokumentem XML"},
        TZlyPlik{"tekst_jako_xml", true, Dane_Na_Tekst(Domyslne()), "poprawnym dokumentem XML"},
        TZlyPlik{"brak_korzenia", true, Xml_Z("dane_tarlun", "dane"), "\"dane_tarlun\""},
        TZlyPlik{"brak_elementu", true, Xml_Z("<fyk>435</fyk>", ""), "\"fyk\""},
        TZlyPlik{"liczba_nie_calkowita", true, Xml_Z(">6<", ">6,5<"), "nie jest liczbą"},
        TZlyPlik{"liczba_51", true, Xml_Z(">6<", ">51<"), "przekracza 50"},
        TZlyPlik{"brak_preta", true, Xml_Z("pret_nr_4", "pret_nr_40"), "\"pret_nr_4\""},
        TZlyPlik{"element_z_dziecmi", true, Xml_Z("<wsp>1,4</wsp>", "<wsp><a>1</a></wsp>"),
                 "zawiera elementy"},
        TZlyPlik{"tekst_osmy_wiersz", false, "0,35\n0,5\n50\n1,4\n435\n200\n0,03\nsześć\n",
                 "Wiersz 8"},
        TZlyPlik{"tekst_bez_osmego", false, "0,35\n0,5\n", "Wiersz 8"},
        TZlyPlik{"xml_jako_tekst", false, Dane_Na_Xml(Domyslne()), "Wiersz 8"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Zapis, NieudanyZapisZostawiaStaryPlik)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString nazwa = katalog.filePath(QStringLiteral("dane.xml"));
    Zapisz_Plik(nazwa, "stary");
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile proba(katalog.filePath(QStringLiteral("proba")));
    const bool folder_zapisywalny = proba.open(QIODevice::WriteOnly);
    if (!folder_zapisywalny) {
        EXPECT_THROW(Zapisz_Plik(nazwa, "nowy"), TBlad_Pliku);
    }
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (folder_zapisywalny)
        GTEST_SKIP() << "this user writes into read-only folders";
    EXPECT_EQ(Czytaj_Plik(nazwa), QByteArray("stary"));
}

TEST(Zapis, BrakFolderuIBrakPlikuToBledy)
{
    QTemporaryDir katalog;
    EXPECT_THROW(Zapisz_Plik(katalog.filePath(QStringLiteral("brak/dane.xml")), "x"), TBlad_Pliku);
    EXPECT_THROW(Czytaj_Plik(katalog.filePath(QStringLiteral("brak.xml"))), TBlad_Pliku);
}

} // namespace
