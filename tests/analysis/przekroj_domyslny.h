#pragma once

#include "unt_struktury.h"

#include <cmath>

// The default section of the window, written straight into the state: b 0,35, h 0,50,
// fck 50, gamma_C 1,4, fyk 435, Es 200, grid 50 × 100, six bars of 4 cm², no fire.
inline TStan Przekroj_Domyslny()
{
    TStan s;
    s.podzial_X = 50;
    s.podzial_Y = 100;
    s.fck = 50;
    s.gamma_C = 1.4 + dodatek;
    s.fcd = s.fck / s.gamma_C;
    s.wys = 0.5 + dodatek;
    s.szer = 0.35 + dodatek;
    s.fyk = 435;
    s.Es = 200 + dodatek;
    s.eps_yk = s.fyk / s.Es;
    s.klasa_stali = 2;
    s.rodzaj_stali = 1;
    const double polozenia[6][2] = {{-0.1, -0.2}, {0.1, -0.2}, {-0.1, 0.0},
                                    {0.1, 0.0},   {-0.1, 0.2}, {0.1, 0.2}};
    for (const auto& p : polozenia) {
        const double pole = 4.0 / 10000.0;
        s.prety.push_back({p[0], p[1], std::sqrt(pole / pi), pole, 20.0});
    }
    s.liczba_pretow = 6;
    return s;
}

// The same section in fire: 0,03 m burnt from the top edge, the top bars at 620 °C.
inline TStan Przekroj_Domyslny_W_Pozarze()
{
    TStan s = Przekroj_Domyslny();
    s.glebokosc = 0.03;
    s.kraw_gorna = true;
    s.prety[4].temp = 620;
    s.prety[5].temp = 620;
    return s;
}
