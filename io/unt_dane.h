#pragma once

// The section data file: the texts of the section's input fields, in an XML form and in a
// plain text form of one value per line. Reading validates the whole file before anything
// it holds is handed on; writing replaces the file in one step.

#include "unt_struktury.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <stdexcept>
#include <vector>

// A data file that cannot be read or written; the message names the file's fault.
class TBlad_Pliku : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored texts: b, h, fck, gamma_C, fyk, Es, burnt depth, bar count, then for each bar
// X, Y, area, temperature.
struct TDane_Przekroju {
    static constexpr std::array<const char*, 8> klucze = {
        "szer", "wys", "fck", "wsp", "fyk", "Es", "glebokosc", "liczba_pretow"};
    static constexpr std::array<const char*, 4> atrybuty = {"X", "Y", "pole", "temp"};

    std::array<QString, 8> wartosci;
    std::vector<std::array<QString, 4>> prety; // as many as the count says, at most 50
};

QByteArray Dane_Na_Xml(const TDane_Przekroju& d);
QByteArray Dane_Na_Tekst(const TDane_Przekroju& d);
TDane_Przekroju Xml_Na_Dane(const QByteArray& plik);
TDane_Przekroju Tekst_Na_Dane(const QByteArray& plik);

// Whole-file reading and atomic writing; errors as TBlad_Pliku.
QByteArray Czytaj_Plik(const QString& nazwa);
void Zapisz_Plik(const QString& nazwa, const QByteArray& zawartosc);
