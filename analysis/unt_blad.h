#pragma once

// The errors of the program: what went wrong and its values, one family for every layer that
// sees this header (the tool's usage errors and the print errors among them). lang/ words
// them (Opis_Bledu): the window in its language, the command-line tool in English; what()
// holds only a plain English fallback.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What went wrong; the comment lists the values each kind carries (teksty / liczby).
enum class TRodzaj_Bledu : int {
    inny, // teksty: the message as given
    // The analysis.
    siatka_za_mala,               // liczby: divisions X, Y
    siatka_za_duza,               // liczby: divisions X, Y, largest division each way
    wynik_nieskonczony,           // teksty: curve (plus, minus, pozar_plus, pozar_minus);
                                  // liczby: point number, M, N
    dwukierunkowa_bez_krzywych,   // liczby: 1 when the fire curves are missing, else 0
    dwukierunkowa_siatka_za_duza, // liczby: divisions X, Y, rows, cells, largest rows, cells
    plaszczyzna_nieskonczona,     // liczby: direction theta [°], N, Mx, My
    prawo_stali_nieokreslone,     // liczby: bar number, temperature, fyk, Es
    pretow_niezgodnie,            // (no values)
    slup_momenty_konca,           // liczby: M01, M02 (|M01| > |M02| or not a number)
    slup_krotszy_od_przekroju,    // teksty: the length (l0, l0,fi); liczby: length, depth h
    slup_bez_pretow_rozciaganych, // liczby: the side of M02 (+1 or -1)
    // The inputs.
    poza_zakresem,        // teksty: quantity, which bar; liczby: value, lowest, highest, 1 when
                          // the lowest itself is refused
    za_duza_glebokosc,    // liczby: burnt depth, the largest the exposed edges allow
    pret_poza_przekrojem, // liczby: bar number, X, Y, width b, height h
    // The section data file.
    plik_nie_otwarty,  // teksty: file, reason
    plik_nie_zwykly,   // teksty: file
    plik_za_duzy,      // teksty: file; liczby: size, largest size
    plik_nie_xml,      // teksty: reason; liczby: line, column
    brak_elementu,     // teksty: element
    element_z_dziecmi, // teksty: element; liczby: line
    // Where: "<element>" in the XML form, the line number in the text form.
    liczba_pretow_zla,     // teksty: where, text
    liczba_pretow_za_duza, // teksty: where; liczby: count, largest count
    liczba_pretow_ujemna,  // teksty: where; liczby: count
    plik_za_krotki,        // liczby: lines needed, lines read
    wartosc_nie_liczba,    // teksty: where, text
    plik_nie_zapisany,     // teksty: file, reason
    przypadek_zly,         // teksty: the line's text; liczby: line number
    wartosc_niedozwolona,  // teksty: where, text, the values allowed
    // The printer.
    wydruk_nie_rozpoczety, // the chosen printer would not start (no values)
    strona_nie_przyjeta,   // the printer did not take the page (no values)
    // Load cases of a column.
    przypadek_bez_pola, // teksty: the line's text, the empty field, the field given; liczby: line
    przypadek_momenty,  // teksty: the line's text, "" or "_fi"; liczby: line number, M01, M02
};
// The last kind, for tables that cover them all.
inline constexpr TRodzaj_Bledu ostatni_rodzaj_bledu = TRodzaj_Bledu::przypadek_momenty;

class TBlad : public std::runtime_error {
public:
    TBlad(TRodzaj_Bledu rodzaj, std::vector<std::string> teksty, std::vector<double> liczby = {})
        : std::runtime_error(Opis(rodzaj, teksty, liczby)), rodzaj_(rodzaj),
          teksty_(std::move(teksty)), liczby_(std::move(liczby))
    {
    }
    // An error known only by its message.
    explicit TBlad(const std::string& tekst) : TBlad(TRodzaj_Bledu::inny, {tekst}) {}

    TRodzaj_Bledu Rodzaj() const { return rodzaj_; }
    const std::vector<std::string>& Teksty() const { return teksty_; }
    const std::vector<double>& Liczby() const { return liczby_; }

private:
    static std::string Opis(TRodzaj_Bledu rodzaj, const std::vector<std::string>& teksty,
                            const std::vector<double>& liczby)
    {
        std::string t = "error " + std::to_string(static_cast<int>(rodzaj));
        for (const auto& s : teksty)
            t += " \"" + s + "\"";
        for (double v : liczby)
            t += " " + std::to_string(v);
        return rodzaj == TRodzaj_Bledu::inny && !teksty.empty() ? teksty.front() : t;
    }

    TRodzaj_Bledu rodzaj_;
    std::vector<std::string> teksty_;
    std::vector<double> liczby_;
};
