#pragma once

// The colours of temperatures, the same in every picture on screen and on paper: one scale
// that runs through the colours of the bars' bands at the middles of the bands, so that a bar
// and the field around it look alike wherever they are drawn.

#include <QColor>

inline constexpr double skala_od = 20;   // °C, the bottom of the map's scale
inline constexpr double skala_do = 1200; // °C, its top

// The colour of a temperature on the continuous scale (the temperature map): below the middle
// of the coldest band its colour, above the middle of the hottest band its colour, linear in
// between.
QColor Kolor_Temperatury(double T);

// The colour of a bar: that of its band (below 200 °C, 200–400, 400–600, 600–800, from 800),
// which is the scale's colour at the band's middle.
QColor Kolor_Pasma(double T);
