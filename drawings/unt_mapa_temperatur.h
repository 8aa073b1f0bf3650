#pragma once

// The picture of a fire's temperature field: a colour map of the section with isotherms
// every 100 °C, the 500 °C isotherm marked, and the bars with their temperatures. The
// window's fire dialog shows it; the command-line tool can write it as PNG.

#include "unt_cieplo.h"
#include "unt_paleta.h"
#include "unt_pozar.h"
#include "unt_wejscie.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

inline constexpr double co_izoterma = 100; // °C between isotherms

// Segments of the isotherm of one temperature over the field's mesh, in m.
std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>>
Izoterma(const TPole_Temperatur& pole, double temp);

// The map drawn into an image of the given size; the section keeps its proportions. A caption,
// when given, stands in a line below the section.
QImage Rysuj_Mape_Temperatur(const TPole_Temperatur& pole, const std::vector<TPret_Wejscie>& prety,
                             QSize rozmiar, const QString& podpis = {});

// The fire in words: "standard fire", "parametric fire", "curve NAME", in the language.
QString Nazwa_Pozaru(const TKrzywa_Pozaru& krzywa, int jezyk);

// The caption of a field: which fire and which time it shows ("standard fire, at 90 min",
// "parametric fire, maximum over the whole fire"), in the language (0 Polish, 1 English).
QString Podpis_Mapy(const TParametry_Pozaru& p, const TPole_Temperatur& pole, int jezyk);

// The image as PNG bytes; empty when it cannot be encoded.
QByteArray Mapa_PNG(const QImage& obraz);
// Writes the image as PNG through Zapisz_Plik; false when it cannot.
bool Zapisz_Mape_PNG(const QImage& obraz, const QString& plik);
