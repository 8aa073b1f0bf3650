#pragma once

// The texts of the standard-fire dialog in two languages, as in unt_language.h: entry 2k is
// the Polish text of pair k, entry 2k + 1 its English text. UTF-8; "%1" takes a value.

#include <array>
#include <string>

inline constexpr int liczba_napisow_pozaru = 58;
extern const std::array<std::string, liczba_napisow_pozaru> napisy_pozaru;

enum TNapis_Pozaru : int {
    np_tytul = 0,
    np_czas = 2,
    np_wilgotnosc = 4,
    np_przewodnosc = 6,
    np_dolna_granica = 8,
    np_gorna_granica = 10,
    np_krawedzie = 12,
    np_oblicz = 14,
    np_przerwij = 16,
    np_wpisz = 18,
    np_glebokosc = 20, // %1 the burnt depth in mm
    np_izoterma = 22,  // %1 the edges' isotherm depths
    np_uwaga = 24,
    np_przerwano = 26,
    np_liczenie = 28,
    np_podpowiedz_plomienia = 30,
    np_blad_czasu = 32,      // %1 the text typed
    np_czas_niedodatni = 34, // %1 minutes
    np_czas_za_dlugi = 36,   // %1 minutes
    np_brak_krawedzi = 38,
    np_wymiar = 40, // %1 m
    np_siatka = 42, // %1 nodes
    np_przekroj_zmieniony = 44,
    np_inny_blad = 46, // %1 the analysis' own words
    np_za_dlugo = 48,  // %1 the node updates it would take, %2 the bound
    np_oczko_za_male = 50,
    np_do_srodka = 52,        // after an edge's isotherm depth: 500 °C reaches the middle
    np_bez_betonu = 54,       // %1 minutes: the 500 °C isotherm leaves no concrete
    np_bez_betonu_bez_R = 56, // the same where no fire resistance class is named
};
