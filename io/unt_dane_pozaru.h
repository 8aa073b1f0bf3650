#pragma once

// The fire of a section file: the curve that gave its burnt depth and bar temperatures, with
// its inputs, and whether they are the field at a time or each point's maximum over the whole
// fire. A file that names no curve (every file written before curves were stored, and every
// file of the standard fire at a time) is the standard fire, as it always was.

#include "unt_dane.h"
#include "unt_krzywa_pozaru.h"
#include "unt_metody_pozaru.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The most points of a listed curve a section file holds (the file is bounded by
// maks_rozmiar_pliku); a curve of more is stored by its name and convection alone.
inline constexpr std::size_t maks_punktow_pliku = 1000;

struct TKrzywa_Pliku {
    TRodzaj_Krzywej rodzaj = TRodzaj_Krzywej::normowa;
    TDane_Parametryczne dane{};         // the parametric fire's inputs
    double alfa = 35;                   // W/m²K, a listed curve's convection
    std::string nazwa;                  // a listed curve's name
    std::vector<TPunkt_Krzywej> punkty; // a listed curve's points; none when not held
    bool maksima = false;               // the maxima over the whole fire, not a time
};

// The curve fields read and checked whole: nothing when the file names no curve. Throws
// TBlad_Pliku naming the field (its element in the XML form, "key=" in the text form) when
// a value is not one of those allowed, a number does not read, the parametric inputs or the
// points would not make a curve, or fields of a curve stand without the curve's name.
std::optional<TKrzywa_Pliku> Krzywa_Z_Danych(const TDane_Przekroju& d, bool xml);

// The fields of the curve written into d; nothing for the standard fire at a time, whose file
// stays as it was.
void Krzywa_Do_Danych(TDane_Przekroju& d, const TKrzywa_Pliku& k);

// The curve itself; nothing for a listed curve whose points the file does not hold.
std::optional<TKrzywa_Pozaru> Krzywa_Pozaru_Pliku(const TKrzywa_Pliku& k);

// The concrete's aggregate the file holds: siliceous when it holds none. Throws TBlad_Pliku
// naming the field for a value other than "krzemianowe" or "wapienne".
TKruszywo Kruszywo_Z_Danych(const TDane_Przekroju& d, bool xml);
// The aggregate written into d; the siliceous default is not written, so that the files of
// sections without it stay byte for byte as they were.
void Kruszywo_Do_Danych(TDane_Przekroju& d, TKruszywo k);
