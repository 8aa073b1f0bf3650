#include "unt_paleta.h"

#include <array>
#include <cmath>

namespace {

struct TBarwa {
    double T; // °C, the middle of a band
    int r, g, b;
};

// Cold to hot: blue, green, yellow, red, dark red, at the middles of the bands from skala_od to
// 200, 200–400, 400–600, 600–800 and 800 to skala_do.
constexpr std::array<TBarwa, 5> barwy = {{
    {(skala_od + 200) / 2, 0, 0, 255},
    {300, 0, 128, 0},
    {500, 255, 255, 0},
    {700, 255, 0, 0},
    {(800 + skala_do) / 2, 128, 0, 0},
}};

// The lower bounds of the bands above the coldest, °C.
constexpr std::array<double, 4> granice_pasm = {200, 400, 600, 800};

} // namespace

QColor Kolor_Temperatury(double T)
{
    if (!(T > barwy.front().T))
        return QColor(barwy.front().r, barwy.front().g, barwy.front().b);
    std::size_t k = 1;
    while (k + 1 < barwy.size() && T > barwy[k].T)
        ++k;
    const TBarwa& c0 = barwy[k - 1];
    const TBarwa& c1 = barwy[k];
    if (T >= c1.T)
        return QColor(c1.r, c1.g, c1.b);
    const double a = (T - c0.T) / (c1.T - c0.T);
    const auto skladowa = [a](int s0, int s1) {
        return static_cast<int>(std::nearbyint(s0 + a * (s1 - s0)));
    };
    return QColor(skladowa(c0.r, c1.r), skladowa(c0.g, c1.g), skladowa(c0.b, c1.b));
}

QColor Kolor_Pasma(double T)
{
    std::size_t pasmo = 0;
    while (pasmo < granice_pasm.size() && T >= granice_pasm[pasmo])
        ++pasmo;
    const TBarwa& c = barwy[pasmo];
    return QColor(c.r, c.g, c.b);
}
