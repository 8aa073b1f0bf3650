// The gas curve of the fire dialog: the red line passes through the curve's known values.

#include "unt_wykres_gazu.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The mean height of the red pixels in the image's column x; -1 when there are none.
double Wysokosc_Czerwieni(const QImage& o, int x)
{
    double suma = 0;
    int n = 0;
    for (int y = 0; y < o.height(); ++y) {
        const QColor c = o.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 90 && c.blue() < 90) {
            suma += y;
            ++n;
        }
    }
    return n == 0 ? -1 : suma / n;
}

TKrzywa_Pozaru Parametryczny()
{
    TDane_Parametryczne d;
    d.otwory = 0.1;
    d.absorpcyjnosc = 800;
    d.obciazenie = 300;
    return TKrzywa_Pozaru::Parametryczna(d);
}

} // namespace

TEST(WykresGazu, KrzywaPrzechodziPrzezZnaneWartosci)
{
    // Values of EN 1991-1-2 (3.4), (3.6) at whole minutes, and the parametric fire burnt out
    // (at 20 °C from 58,6 min on its cooling branch, hand computed).
    const struct {
        TKrzywa_Pozaru krzywa;
        double t;
        double temp;
    } przypadki[] = {
        {TKrzywa_Pozaru::Normowa(), 90, 1006},
        {TKrzywa_Pozaru::Normowa(), 30, 842},
        {TKrzywa_Pozaru::Weglowodorowa(), 30, 1098},
        {Parametryczny(), 62, 20},
    };
    const QSize rozmiar(420, 220);
    const QRectF r = Pole_Wykresu_Gazu(rozmiar);
    for (const auto& c : przypadki) {
        const QImage o = Rysuj_Krzywa_Gazu(c.krzywa, 90, rozmiar);
        const TZakres_Gazu z = Zakres_Gazu(c.krzywa, 90);
        const int x = static_cast<int>(std::nearbyint(r.left() + c.t / z.czas_do * r.width()));
        const double y = r.bottom() - c.temp / z.temp_do * r.height();
        EXPECT_NEAR(Wysokosc_Czerwieni(o, x), y, 2.5) << c.krzywa.Nazwa() << " " << c.t;
    }
}

TEST(WykresGazu, ZakresObejmujeKoniecPozaruIChwilePola)
{
    // A fire that cools is drawn past its end, a curve that never cools past the time asked.
    const TZakres_Gazu p = Zakres_Gazu(Parametryczny(), std::nullopt);
    EXPECT_GT(p.czas_do, 58.6);
    EXPECT_LE(p.czas_do, 90);
    EXPECT_GE(Zakres_Gazu(TKrzywa_Pozaru::Normowa(), 240).czas_do, 240);
    EXPECT_EQ(Zakres_Gazu(TKrzywa_Pozaru::Normowa(), 90).temp_do, 1200);
    const TKrzywa_Pozaru goraca = TKrzywa_Pozaru::Tabela({{0, 20}, {10, 1450}, {300, 1450}});
    const TZakres_Gazu g = Zakres_Gazu(goraca, 30);
    EXPECT_GE(g.czas_do, 300);
    EXPECT_EQ(g.temp_do, 1500);
}
