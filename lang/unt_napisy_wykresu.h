#pragma once

// The texts of the chart window's verdict, of the axes' names, of the printout's bar list, of
// the progress of long computations and of the fire dialog's stale result, in two languages as in
// unt_language.h: entry 2k is the Polish text of pair k, entry 2k + 1 its English text. UTF-8;
// "%1", "%2" take values.

#include <array>
#include <string>

inline constexpr int liczba_napisow_wykresu = 32;
extern const std::array<std::string, liczba_napisow_wykresu> napisy_wykresu;

enum TNapis_Wykresu : int {
    nw_punkt = 0,    // %1 MEd in kNm, %2 NEd in kN
    nw_obszar = 2,   // %1 the curve, %2 MRd+, %3 MRd- (with units), %4 MEd/MRd, %5 the load
    nw_normalna = 4, // line's utilisation, %6 inside or outside
    nw_pozar = 6,
    nw_wewnatrz = 8,
    nw_na_zewnatrz = 10,
    nw_brak = 12,
    nw_os_M = 14, // the axes' names with their units
    nw_os_N = 16,
    nw_poza_wykresem = 18, // beside the arrow: %1 MEd, %2 NEd
    nw_liczenie = 20,      // the progress of Calculate
    nw_przerwij = 22,
    nw_kontur_liczenie = 24,
    nw_prety = 26,           // the printout's bar list: its title
    nw_prety_ciag = 28,      // and its title on the next page
    nw_pozar_zmieniony = 30, // the fire dialog's result no longer matches its choices
};
