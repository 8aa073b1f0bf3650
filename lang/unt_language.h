#pragma once

// The texts of the interface in two languages: entry 2k is the Polish text of pair k,
// entry 2k + 1 its English text. UTF-8.

#include <array>
#include <string>

inline constexpr int liczba_napisow = 60;
extern const std::array<std::string, liczba_napisow> napisy;

// Indices of the pairs (add jezyk: 0 Polish, 1 English).
enum TNapis : int {
    n_tytul = 0,
    n_oblicz = 2,
    n_kropka = 4,
    n_zapisz_mn = 6,
    n_pokaz_przekroj = 8,
    n_drukuj = 10,
    n_koniec = 12,
    n_srednica = 14,
    n_otulina = 16,
    n_podzial_x = 18,
    n_podzial_y = 20,
    n_skok_n = 22,
    n_skok_m = 24,
    n_stal_a = 26,
    n_stal_b = 28,
    n_stal_c = 30,
    n_walcowana = 32,
    n_na_zimno = 34,
    n_glebokosc = 36,
    n_gorna = 38,
    n_dolna = 40,
    n_lewa = 42,
    n_prawa = 44,
    n_liczba_pretow = 46,
    n_pole = 48,
    n_wczytaj = 50,
    n_zapisz = 52,
    n_wersja = 54,
    n_logo_podpowiedz = 56,
    n_informacja = 58,
};
