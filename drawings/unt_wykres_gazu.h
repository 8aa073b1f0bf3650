#pragma once

// The gas temperature of a fire against time, small, for the window's fire dialog: the curve
// in red over a grid with its axes, and the time of the field marked by a vertical line.

#include "unt_krzywa_pozaru.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <optional>

// What the drawing spans: time from 0 to czas_do [min], temperature from 0 to temp_do [°C].
struct TZakres_Gazu {
    double czas_do = 120;
    double temp_do = 1200;
};

// A fire that cools is drawn to a little past its end; a curve that does not cool to past the
// time of the field (at least two hours), a listed one at least to its last point; the
// temperatures up to the curve's highest, in whole hundreds, at least 1200 °C.
TZakres_Gazu Zakres_Gazu(const TKrzywa_Pozaru& krzywa, std::optional<double> czas_min);

// Where the axes enclose the curve in an image of the size.
QRectF Pole_Wykresu_Gazu(QSize rozmiar);

// The drawing; czas_min, when given, is marked. An image too small for the axes stays white.
QImage Rysuj_Krzywa_Gazu(const TKrzywa_Pozaru& krzywa, std::optional<double> czas_min,
                         QSize rozmiar);
