/*
 * Converts the paper size to screen pixels, then fits the main window's picture, whose final
 * height sets both the chart picture's top and the chart's drawing height.
 */
#include "unt_uklad_strony.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

TUklad_Strony Uklad_Strony(const TDane_Strony& d)
{
    TUklad_Strony u;
    // Multiplying before dividing keeps the fraction until the end: 96 × 4960 / 600 = 793.6 gives
    // 793. Both dpi values must be non-zero.
    u.szer = static_cast<int>(static_cast<std::int64_t>(d.ppi) * d.papier_szer / d.dpi_x);
    u.wys = static_cast<int>(static_cast<std::int64_t>(d.ppi) * d.papier_wys / d.dpi_y);
    u.margines = glowne_projektu.x + 5;
    const int m = u.margines;

    // The chart's picture keeps its distances to all four edges of the resized page.
    const TProstokat& p = d.poprzedni_wykres;
    // For the design page 664 - (30 + 604) leaves 30 px here, and 27 px at the bottom.
    const int prawy = d.poprzednia_szer - (p.x + p.szer);
    const int dolny = d.poprzednia_wys - (p.y + p.wys);
    u.wykres = {p.x, p.y, u.szer - p.x - prawy, u.wys - p.y - dolny};

    u.glowne = {glowne_projektu.x, glowne_projektu.y, d.okno_szer, d.okno_wys};
    if (u.szer < d.okno_szer) {
        const double proporcja = static_cast<double>(d.okno_wys) / d.okno_szer;
        u.glowne.szer = u.szer - 2 * m;
        u.glowne.wys = static_cast<int>(std::nearbyint(u.glowne.szer * proporcja));
    }

    // The picture starts at y = 30, so a height of 422 gives 457, 5 px under its lower edge.
    const int gora = u.glowne.wys + m;
    u.wykres.wys += std::abs(u.wykres.y - gora);
    u.wykres.y = gora;
    u.wykres.wys = std::max(u.wykres.wys, 0); // a picture below the page shows nothing

    u.szer_wykresu = std::max(u.szer - 2 * m, min_wykresu);
    u.wys_wykresu = std::max(u.wys - 2 * m - u.glowne.wys, min_wykresu);
    return u;
}
