#pragma once

// The rows of temperature of the tables of materials in fire (EN 1992-1-2 Tables 3.1 and
// 3.2a share them), and the reading of one column of such a table.

#include <array>
#include <cstddef>

inline constexpr std::array<double, 13> temperatury_tablic = {20,  100, 200, 300,  400,  500, 600,
                                                              700, 800, 900, 1000, 1100, 1200};

// Linear between the rows, the upper end of every interval belonging to it; the first row at
// and below 20 °C, the last at and above 1200 °C.
inline double Wiersz_Tablicy(const std::array<double, 13>& wartosci, double temp)
{
    if (temp <= temperatury_tablic.front())
        return wartosci.front();
    if (temp >= temperatury_tablic.back())
        return wartosci.back();
    std::size_t k = 1;
    while (temp > temperatury_tablic[k])
        ++k;
    const double t0 = temperatury_tablic[k - 1];
    const double t1 = temperatury_tablic[k];
    return wartosci[k - 1] + (wartosci[k] - wartosci[k - 1]) * (temp - t0) / (t1 - t0);
}
