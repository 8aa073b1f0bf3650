#pragma once

// Where everything goes on the printed page: the page in screen pixels, the margin, the
// picture of the main window at the top and the chart below it, and the size the chart is
// drawn at. Pure arithmetic on whole screen pixels, so that a page can be checked by hand.

#include <cstdint>

struct TProstokat {
    int x = 0;
    int y = 0;
    int szer = 0;
    int wys = 0;
    bool operator==(const TProstokat&) const = default;
};

// The layout as designed at 96 pixels per inch: a 664 × 642 page with the main window's
// picture at (30, 30) and the chart's picture at (30, 457), 604 × 158, following all four
// edges of the page.
inline constexpr int szer_projektu = 664;
inline constexpr int wys_projektu = 642;
inline constexpr TProstokat glowne_projektu{30, 30, 604, 422};
inline constexpr TProstokat wykres_projektu{30, 457, 604, 158};
inline constexpr int min_wykresu = 200; // the chart window's smallest side, px

struct TDane_Strony {
    int ppi = 96;                 // the screen's logical pixels per inch
    std::int64_t papier_szer = 0; // the printer's physical page, device units
    std::int64_t papier_wys = 0;
    int dpi_x = 96; // the printer's dots per inch
    int dpi_y = 96;
    int okno_szer = 0; // the main window's client size, px
    int okno_wys = 0;
    // The chart's picture and the page of the previous print run (the design before the
    // first): the picture keeps its distances to the four edges when the page changes size.
    TProstokat poprzedni_wykres = wykres_projektu;
    int poprzednia_szer = szer_projektu;
    int poprzednia_wys = wys_projektu;
};

struct TUklad_Strony {
    int szer = 0;         // W: the page in screen pixels
    int wys = 0;          // H
    int margines = 0;     // m, on every side
    TProstokat glowne;    // the main window's picture, shown scaled down to it when smaller
    TProstokat wykres;    // the chart's picture, shown at natural size and cut at its edges
    int szer_wykresu = 0; // the chart window's client size for the page, at least 200 × 200
    int wys_wykresu = 0;
    bool operator==(const TUklad_Strony&) const = default;
};

// W = ppi × page width div dpi (and H likewise, 64-bit, truncating); m = 35. The main
// window's picture has the window's size, or, on a page narrower than the window, the width
// W - 2m and the window's proportions (rounded half to even). The chart's picture begins m
// below it and grows by the distance it moved; the chart window gets W - 2m by
// H - 2m - Hmain.
TUklad_Strony Uklad_Strony(const TDane_Strony& d);
