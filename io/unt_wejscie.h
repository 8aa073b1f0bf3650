#pragma once

// The one step that puts a section's inputs into the analysis state, shared by the
// window's Calculate and the command-line tool, so that both give the same curves.

#include "unt_struktury.h"

#include <cstdint>
#include <string>
#include <vector>

// One bar as entered.
struct TPret_Wejscie {
    double x = 0;       // m
    double y = 0;       // m
    double pole_cm2 = 0; // cm²
    double temp = 0;    // °C
};

// The inputs as entered, already converted to numbers.
struct TWejscie {
    std::int32_t podzial_X = 50;
    std::int32_t podzial_Y = 100;
    std::int32_t skok_M = 100;  // kNm
    std::int32_t skok_N = 1000; // kN
    double fck = 50;            // MPa
    double gamma_C = 1.4;
    double wys = 0.5;           // m
    double szer = 0.35;         // m
    double fyk = 435;           // MPa
    double Es = 200;            // GPa
    double MEd = 0;             // kNm
    double NEd = 0;             // kN
    double glebokosc = 0;       // m
    bool kraw_gorna = false;
    bool kraw_dolna = false;
    bool kraw_lewa = false;
    bool kraw_prawa = false;
    std::uint8_t klasa_stali = 0;  // 1, 2, 3; 0 keeps the state's value
    std::uint8_t rodzaj_stali = 0; // 1, 2; 0 keeps the state's value
    std::vector<TPret_Wejscie> prety;
};

// The default section: b 0,35 m, h 0,50 m, fck 50, gamma_C 1,4, fyk 435, Es 200, class B,
// hot-rolled, burnt depth 0,03 m on the top edge, grid 50 × 100, six bars of 4 cm².
TWejscie Wejscie_Domyslne();

inline const char* const komunikat_glebokosci = "za duża wartość głębokości opalenia";

// Writes the inputs into the state, adding the 1e-8 guards to gamma_C, h, b and Es.
// Returns false, with only the numbers before the burnt depth written, when the burnt
// depth exceeds half the smaller side; then the analysis must not run.
bool Wpisz_Wejscie(TStan& s, const TWejscie& w);
