#pragma once

// The section data file: the texts of the section's input fields, in an XML form and in a
// plain text form of one value per line. Reading validates the whole file before anything
// it holds is handed on; writing replaces the file in one step.

#include "unt_blad.h"
#include "unt_struktury.h"
#include "unt_wejscie.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

// A data file that cannot be read or written: the kind of fault and its values.
class TBlad_Pliku : public TBlad {
public:
    using TBlad::TBlad;
};

// A section file is a few hundred bytes, a few kilobytes with 50 bars and long texts; a
// larger one, or one that is not a regular file, is refused before it is read. The bound
// also bounds the XML reader's time, which grows with the square of the attributes of one
// element (1 MiB of attributes took 30 s; 64 KiB takes a tenth of a second).
inline constexpr qint64 maks_rozmiar_pliku = qint64{64} * 1024;

// The stored texts: b, h, fck, gamma_C, fyk, Es, burnt depth, bar count, then for each bar
// X, Y, area, temperature.
struct TDane_Przekroju {
    static constexpr std::array<const char*, 8> klucze = {
        "szer", "wys", "fck", "wsp", "fyk", "Es", "glebokosc", "liczba_pretow"};
    static constexpr std::array<const char*, 4> atrybuty = {"X", "Y", "pole", "temp"};

    std::array<QString, 8> wartosci;
    std::vector<std::array<QString, 4>> prety; // as many as the count says, at most 50

    // The further fields, after the bars: in the XML form an element each, in the text form a
    // line "key=value" each. A file written before they were stored has none of them, and a
    // field a file lacks leaves its input as it was. The edges are a comma list of "gorna",
    // "dolna", "lewa", "prawa", or "brak"; the class "A", "B" or "C"; the kind "walcowana"
    // (hot-rolled) or "na_zimno" (cold-worked); the others are the fields' texts. The fire
    // duration [min] and moisture [%] are stored only when known; the fire's curve as
    // unt_dane_pozaru.h says.
    enum TDodatkowe : std::size_t {
        d_krawedzie,
        d_klasa_stali,
        d_rodzaj_stali,
        d_podzial_X,
        d_podzial_Y,
        d_skok_M,
        d_skok_N,
        d_MEd,
        d_NEd,
        d_pozar_minuty,
        d_wilgotnosc,
        // The fire's curve and its inputs (unt_dane_pozaru.h).
        d_krzywa_pozaru,
        d_pozar_maksima,
        d_otwory,
        d_absorpcyjnosc,
        d_obciazenie,
        d_rozwoj,
        d_konwekcja,
        d_nazwa_krzywej,
        d_punkty_krzywej,
        // The concrete's aggregate: "krzemianowe" (siliceous, what a file without it holds;
        // never written) or "wapienne" (calcareous).
        d_kruszywo,
    };
    static constexpr std::array<const char*, 21> klucze_dodatkowe = {
        "krawedzie",     "klasa_stali",
        "rodzaj_stali",  "podzial_X",
        "podzial_Y",     "skok_M",
        "skok_N",        "MEd",
        "NEd",           "pozar_minuty",
        "wilgotnosc",    "krzywa_pozaru",
        "pozar_maksima", "wspolczynnik_otworow",
        "absorpcyjnosc", "obciazenie_ogniowe",
        "rozwoj_pozaru", "konwekcja",
        "nazwa_krzywej", "punkty_krzywej",
        "kruszywo"};
    std::array<std::optional<QString>, 21> dodatkowe;
};

// The stored edges (top, bottom, left, right) as the file spells them, and back; nothing
// when the text is not such a list.
QString Krawedzie_Na_Tekst(const std::array<bool, 4>& krawedzie);
std::optional<std::array<bool, 4>> Tekst_Na_Krawedzie(const QString& tekst);

// The file's texts as inputs, over w (what the file lacks stays w's): each value read
// as the tool reads numbers (point or comma, white space around it ignored); a value that
// still does not convert is refused (wartosc_nie_liczba, naming the element and attribute,
// or the line of the text form). The fields map to inputs through pola_wejscia/pola_preta;
// the further fields fill the edges, the steel, the grid, the chart steps, MEd and NEd.
TWejscie Dane_Na_Wejscie(const TDane_Przekroju& d, bool xml, TWejscie w);

QByteArray Dane_Na_Xml(const TDane_Przekroju& d);
QByteArray Dane_Na_Tekst(const TDane_Przekroju& d);
TDane_Przekroju Xml_Na_Dane(const QByteArray& plik);
TDane_Przekroju Tekst_Na_Dane(const QByteArray& plik);

// Whole-file reading of a regular file of at most maks_rozmiar_pliku bytes; errors as
// TBlad_Pliku.
QByteArray Czytaj_Plik(const QString& nazwa, qint64 maks = maks_rozmiar_pliku);

// Every file the program writes is written here. A regular file (or a new one) is replaced in
// one step: the new contents are written whole beside it, with its mode and owner, then
// renamed over it (a symbolic link is followed, its target replaced). A target that exists
// and is not a regular file (a device, a pipe) is written into, never replaced; so is a file
// of several names (hard links), so that every name shows the new contents, and a file
// whose owner only writing into it can keep (another user's, when not run as root). Files
// added together are written together: every new file is prepared before any target is
// touched, then those written into, then the new ones put in place. Errors as TBlad_Pliku
// (plik_nie_zapisany) naming the file and the reason.
// A file's contents may also be made while it is written, a piece at a time, so that they are
// never held whole: its maker calls pisz with each piece, once per Zapisz; an error it throws
// leaves every target as it was when the file is a new one.
using TPisz = std::function<void(std::string_view)>;
using TTworca = std::function<void(const TPisz& pisz)>;
class TZapis_Plikow {
public:
    void Dodaj(const QString& nazwa, const QByteArray& zawartosc);
    void Dodaj(const QString& nazwa, TTworca tworca);
    void Zapisz();

private:
    struct TPlik {
        QString nazwa;
        QByteArray dane;
        TTworca tworca; // when set, the contents instead of dane
    };
    std::vector<TPlik> pliki_;
};
void Zapisz_Plik(const QString& nazwa, const QByteArray& zawartosc);

// Whether two names lead to the same file, however they are spelt (links too), or, for files
// still to be made, to the same place.
bool Ten_Sam_Plik(const QString& a, const QString& b);

// File names as the system spells them: bytes that need not be UTF-8 (a name from the command
// line), held in a QString with each byte that is not part of UTF-8 text as the lone
// surrogate U+DC80..U+DCFF, and given back to the system byte for byte.
QString Nazwa_Z_Bajtow(const QByteArray& bajty);
QByteArray Nazwa_Na_Bajty(const QString& nazwa);
