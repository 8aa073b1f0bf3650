#pragma once

// The engineer's own fire curve from a CSV file: time [min] and gas temperature [°C] on each
// line, a header line optional, fields separated by a semicolon, a tab, a comma or blanks,
// decimal point or comma.

#include "unt_krzywa_pozaru.h"

#include <QString>

#include <cstddef>
#include <stdexcept>
#include <string>

// The largest curve file accepted, bytes.
inline constexpr std::size_t maks_rozmiar_krzywej = std::size_t{4} * 1024 * 1024;

// A curve file refused: what() names the file and the line; linia is 0 for the whole file.
class TBlad_Pliku_Krzywej : public std::runtime_error {
public:
    TBlad_Pliku_Krzywej(const std::string& opis, std::size_t linia)
        : std::runtime_error(opis), linia(linia)
    {
    }
    std::size_t linia;
};

// The curve the text lists, named nazwa; refused whole, naming the line, when any line does
// not hold two numbers or its point breaks the curve's limits (see TKrzywa_Pozaru::Tabela).
TKrzywa_Pozaru Czytaj_Krzywa_Pozaru(const std::string& tekst, const std::string& nazwa);

// The curve of a file on disk, named nazwa: read whole (a regular file of at most
// maks_rozmiar_krzywej bytes, else TBlad_Pliku) and then as Czytaj_Krzywa_Pozaru reads it.
// The window's fire dialog and the command-line tool both read a curve file here.
TKrzywa_Pozaru Wczytaj_Krzywa_Pozaru(const QString& plik, const std::string& nazwa);
