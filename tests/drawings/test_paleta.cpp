// One temperature looks the same in every picture: the window's section view, the section of
// the report and the temperature map.

#include "unt_mapa_temperatur.h"
#include "unt_rysunek_przekroju.h"
#include "unt_wykres_wektor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

// The colour that covers most of the picture apart from white, black and greys: the fill of a
// large bar, or of a field at one temperature.
QColor Barwa_Przewazajaca(const QImage& obraz)
{
    std::map<std::tuple<int, int, int>, int> ile;
    for (int v = 0; v < obraz.height(); ++v)
        for (int u = 0; u < obraz.width(); ++u) {
            const QColor c = obraz.pixelColor(u, v);
            if (c.red() != c.green() || c.green() != c.blue())
                ++ile[{c.red(), c.green(), c.blue()}];
        }
    std::tuple<int, int, int> najczestsza{-1, -1, -1};
    int najwiecej = 0;
    for (const auto& [barwa, n] : ile)
        if (n > najwiecej) {
            najczestsza = barwa;
            najwiecej = n;
        }
    return QColor(std::get<0>(najczestsza), std::get<1>(najczestsza), std::get<2>(najczestsza));
}

// A field at one temperature everywhere, 0,2 × 0,1 m.
TPole_Temperatur Pole_Rowne(double T)
{
    TPole_Temperatur p;
    p.szer = 0.2;
    p.wys = 0.1;
    p.nx = 20;
    p.ny = 10;
    p.dx = p.dy = 0.01;
    p.temp.assign(static_cast<std::size_t>((p.nx + 1) * (p.ny + 1)), T);
    return p;
}

TEST(Paleta, JednaTemperaturaWygladaTakSamoNaKazdymRysunku)
{
    // 700 °C: the middle of the band 600–800 °C, where a bar's band and the map's scale meet.
    constexpr double T = 700;
    TWejscie w = Wejscie_Domyslne();
    w.glebokosc = 0; // no burnt lines: the bar is the only colour
    w.prety = {{0, 0, 50, T}};

    const QColor mapa =
        Barwa_Przewazajaca(Rysuj_Mape_Temperatur(Pole_Rowne(T), {}, QSize(388, 174)));

    QImage widok(300, 400, QImage::Format_RGB32);
    widok.fill(Qt::white);
    Rysuj_Przekroj(w, widok);

    TStan s;
    ASSERT_TRUE(Wpisz_Wejscie(s, w));
    QImage wektor(600, 800, QImage::Format_RGB32);
    wektor.fill(Qt::white);
    {
        QPainter p(&wektor);
        Rysuj_Przekroj_Wektor(p, QRectF(0, 0, 600, 800), 3.0, s, 1);
    }

    EXPECT_EQ(Barwa_Przewazajaca(widok), mapa);
    EXPECT_EQ(Barwa_Przewazajaca(wektor), mapa);
    EXPECT_EQ(mapa, Kolor_Pasma(T));
}

// Each band's colour is the scale's at the band's middle; the scale rises steadily between.
TEST(Paleta, PasmaLezaNaSkali)
{
    const std::pair<double, double> pasma[] = {
        {skala_od, 200}, {200, 400}, {400, 600}, {600, 800}, {800, skala_do}};
    for (const auto& [od, do_] : pasma) {
        EXPECT_EQ(Kolor_Pasma(od), Kolor_Temperatury((od + do_) / 2)) << od;
        EXPECT_EQ(Kolor_Pasma(do_ - 0.5), Kolor_Pasma(od)) << od;
    }
    EXPECT_EQ(Kolor_Pasma(-50), Kolor_Pasma(20));
    EXPECT_EQ(Kolor_Pasma(1500), Kolor_Pasma(800));
    EXPECT_EQ(Kolor_Temperatury(-5), Kolor_Temperatury(skala_od));
    EXPECT_EQ(Kolor_Temperatury(1500), Kolor_Temperatury(skala_do));
    // Halfway between the yellow of 500 °C and the red of 700 °C.
    EXPECT_EQ(Kolor_Temperatury(600), QColor(255, 128, 0));
}

} // namespace
