#pragma once

// The interaction chart and the cross-section drawn as vectors with QPainter, for the
// report (PDF), and the chart as a file (PNG or SVG). One drawing code for every device:
// sizes are given in millimetres and turned into the device's units by the scale passed
// in, so a picture does not depend on the screen it was made on.
//
// Drawing text needs a QGuiApplication (the fonts); the callers create one.

#include "unt_pomocnicze.h"
#include "unt_struktury.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

class QPainter;

// A design point on the chart; an empty name is drawn as its number (1, 2, ...). Of more than
// 20 points only the markers are drawn.
struct TPunkt_Wykresu {
    std::string nazwa;
    double M = 0; // kNm
    double N = 0; // kN
};

// A column's load case: its first-order point (M1, N) and its second-order point (M2, N),
// joined by an arrow; black at normal temperature, red in fire.
struct TStrzalka_Wykresu {
    std::string nazwa;
    double M1 = 0; // kNm, first order
    double M2 = 0; // kNm, with the imperfection and the second order
    double N = 0;  // kN
    bool pozar = false;
};

// What the chart shows: the curves of the state (fire ones when they are valid), the points
// and the columns' arrows, with its texts in the language (0 Polish, 1 English).
struct TDane_Wykresu {
    std::vector<TPunkt_Wykresu> punkty;
    int jezyk = 1;
    std::vector<TStrzalka_Wykresu> strzalki{};
    // A line of the legend in words, in the fire's colour, where not empty (a fire that left
    // no concrete says so).
    QString uwaga;
};

// The chart in the rectangle (device units); mm is the number of device units per
// millimetre. Throws TBlad_Raportu when the state has no curves or a value is not finite.
void Rysuj_Wykres_Wektor(QPainter& p, const QRectF& miejsce, double mm, const TStan& s,
                         const TDane_Wykresu& d);

// The section in the rectangle: outline, burnt strips, axes, bars numbered and coloured by
// temperature, with the colour key below.
void Rysuj_Przekroj_Wektor(QPainter& p, const QRectF& miejsce, double mm, const TStan& s,
                           int jezyk);

// The chart as a PNG or SVG file of rozmiar pixels; the form follows the name's ending
// (.png or .svg, any case). The file is replaced in one step. Throws TBlad_Raportu.
inline constexpr QSize rozmiar_wykresu_domyslny{1600, 1200};
QByteArray Wykres_PNG(const TStan& s, const TDane_Wykresu& d,
                      QSize rozmiar = rozmiar_wykresu_domyslny);
QByteArray Wykres_SVG(const TStan& s, const TDane_Wykresu& d,
                      QSize rozmiar = rozmiar_wykresu_domyslny);
void Zapisz_Wykres(const QString& plik, const TStan& s, const TDane_Wykresu& d,
                   QSize rozmiar = rozmiar_wykresu_domyslny);
