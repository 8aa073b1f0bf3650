// The temperature map: isotherms of a field whose answer is known, the colours of the map
// at points away from the lines, and the PNG written whole.

#include "unt_mapa_temperatur.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 0,2 × 0,1 m, the temperature rising linearly from 20 °C at the left to 1020 °C at the
// right; only the right edge exposed.
TPole_Temperatur Pole_Liniowe()
{
    TPole_Temperatur p;
    p.szer = 0.2;
    p.wys = 0.1;
    p.nx = 20;
    p.ny = 10;
    p.dx = p.dy = 0.01;
    p.nagrzewane = {false, false, false, true};
    for (int j = 0; j <= p.ny; ++j)
        for (int i = 0; i <= p.nx; ++i)
            p.temp.push_back(20 + 1000.0 * i / p.nx);
    return p;
}

TEST(Mapa, IzotermaPolaLiniowegoJestPionowa)
{
    const TPole_Temperatur p = Pole_Liniowe();
    for (const double t : {100.0, 500.0, 925.0}) {
        const double x = -0.1 + 0.2 * (t - 20) / 1000;
        const auto odcinki = Izoterma(p, t);
        EXPECT_EQ(odcinki.size(), 10u) << t;
        for (const auto& [a, b] : odcinki) {
            EXPECT_NEAR(a.first, x, 1e-12);
            EXPECT_NEAR(b.first, x, 1e-12);
            EXPECT_NEAR(std::abs(a.second - b.second), 0.01, 1e-12);
        }
    }
    EXPECT_TRUE(Izoterma(p, 1100).empty());
}

TEST(Mapa, KoloryIZaznaczonaIzoterma500)
{
    EXPECT_EQ(Kolor_Temperatury(20), QColor(0, 0, 255));
    EXPECT_EQ(Kolor_Temperatury(-5), QColor(0, 0, 255));
    EXPECT_EQ(Kolor_Temperatury(1200), QColor(128, 0, 0));
    EXPECT_EQ(Kolor_Temperatury(1500), QColor(128, 0, 0));

    const TPole_Temperatur p = Pole_Liniowe();
    // 300 px for the section across (0,2 m), 150 px high, at 12 px margins.
    const QImage obraz = Rysuj_Mape_Temperatur(p, {}, QSize(300 + 24 + 64, 150 + 24));
    const double skala = 300 / 0.2;
    const auto piksel = [&](double x, double y) {
        return obraz.pixelColor(static_cast<int>(12 + (x + 0.1) * skala),
                                static_cast<int>(12 + (0.05 - y) * skala));
    };
    // Between isotherms the colour of the field there (the pixel's centre, ±0,5 px of field).
    for (const double x : {-0.095, -0.05, 0.03, 0.085}) {
        const QColor c = piksel(x, 0.0);
        const QColor ok = Kolor_Temperatury(20 + 1000 * (x + 0.1) / 0.2);
        EXPECT_NEAR(c.red(), ok.red(), 4) << x;
        EXPECT_NEAR(c.green(), ok.green(), 4) << x;
        EXPECT_NEAR(c.blue(), ok.blue(), 4) << x;
    }
    // The 500 °C isotherm at x = -0,004 m: black dashes edged in white across the height.
    int czarne = 0, biale = 0;
    const int u = static_cast<int>(12 + (0.096) * skala);
    for (int v = 20; v < 150; ++v)
        for (int du = -3; du <= 3; ++du) {
            const QColor c = obraz.pixelColor(u + du, v);
            czarne += c == Qt::black;
            biale += c == Qt::white;
        }
    EXPECT_GT(czarne, 100);
    EXPECT_GT(biale, 100);
    // The exposed right edge in red, the others not.
    EXPECT_EQ(obraz.pixelColor(12 + 301, 80), QColor(200, 0, 0));
    EXPECT_NE(obraz.pixelColor(12 - 2, 80), QColor(200, 0, 0));
}

TEST(Mapa, PngZapisanyCalyAlboWcale)
{
    QTemporaryDir katalog;
    const QImage obraz = Rysuj_Mape_Temperatur(Pole_Liniowe(), {{0, 0, 3.14, 0}}, QSize(240, 160));
    const QString plik = katalog.filePath(QStringLiteral("mapa.png"));
    ASSERT_TRUE(Zapisz_Mape_PNG(obraz, plik));
    EXPECT_EQ(QImage(plik).convertToFormat(obraz.format()), obraz);
    const QString zly = katalog.filePath(QStringLiteral("brak/mapa.png"));
    EXPECT_FALSE(Zapisz_Mape_PNG(obraz, zly));
    EXPECT_FALSE(QFile::exists(zly));
}

} // namespace

int main(int argc, char** argv)
{
    // The painter needs the fonts of a GUI application; no display is needed for them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The caption says which fire and which time, in both languages.
TEST(Mapa, PodpisMowiKtoryPozarIKtoraChwila)
{
    TPole_Temperatur w_chwili = Pole_Liniowe();
    TPole_Temperatur maksima = Pole_Liniowe();
    maksima.maksima = true;
    TParametry_Pozaru normowy;
    TParametry_Pozaru weglowodorowy;
    weglowodorowy.krzywa = TKrzywa_Pozaru::Weglowodorowa();
    weglowodorowy.czas_min = 22.5;
    TParametry_Pozaru parametryczny;
    TDane_Parametryczne d;
    d.otwory = 0.1;
    d.absorpcyjnosc = 800;
    d.obciazenie = 300;
    parametryczny.krzywa = TKrzywa_Pozaru::Parametryczna(d);
    TParametry_Pozaru wlasny;
    wlasny.krzywa = TKrzywa_Pozaru::Tabela({{0, 20}, {30, 800}, {60, 100}}, "strefa.csv");
    const struct {
        const TParametry_Pozaru& p;
        const TPole_Temperatur& pole;
        const char* pl;
        const char* en;
    } przypadki[] = {
        {normowy, w_chwili, "pożar standardowy, po 90 min", "standard fire, at 90 min"},
        {weglowodorowy, w_chwili, "pożar węglowodorowy, po 22,5 min",
         "hydrocarbon fire, at 22.5 min"},
        {parametryczny, maksima, "pożar parametryczny, maksimum w całym pożarze",
         "parametric fire, maximum over the whole fire"},
        {wlasny, maksima, "krzywa strefa.csv, maksimum w całym pożarze",
         "curve strefa.csv, maximum over the whole fire"},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(Podpis_Mapy(c.p, c.pole, 0), QString::fromUtf8(c.pl));
        EXPECT_EQ(Podpis_Mapy(c.p, c.pole, 1), QString::fromUtf8(c.en));
    }

    // The caption takes a line below the section, which gives it the room.
    const QSize rozmiar(300 + 24 + 64, 150 + 24 + 18);
    const QImage bez = Rysuj_Mape_Temperatur(w_chwili, {}, rozmiar);
    const QImage z = Rysuj_Mape_Temperatur(w_chwili, {}, rozmiar, QStringLiteral("standard fire"));
    const auto ciemne_w_pasie = [](const QImage& o) {
        int n = 0;
        for (int y = o.height() - 12 - 18; y < o.height() - 12; ++y)
            for (int x = 12; x < o.width() - 12 - 64; ++x)
                n += qGray(o.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    EXPECT_GT(ciemne_w_pasie(z), 20);
    // Without a caption the section reaches down into that line (its colours, not white).
    EXPECT_NE(bez.pixelColor(100, rozmiar.height() - 12 - 9), QColor(Qt::white));
    EXPECT_EQ(z.pixelColor(100, rozmiar.height() - 12 - 17), QColor(Qt::white));
}

// A caption wider than the line under a small map (the fire dialog on a small screen) is
// drawn whole in a smaller font, or ends in "…", and is never cut off at its ends.
TEST(Mapa, PodpisSzerszyOdLiniiNieJestUciety)
{
    const TPole_Temperatur p = Pole_Liniowe();
    const QString dlugi = QStringLiteral("pożar parametryczny, maksimum w całym pożarze");
    for (const int szerokosc : {180, 120, 60}) {
        SCOPED_TRACE(szerokosc);
        const QImage obraz =
            Rysuj_Mape_Temperatur(p, {}, QSize(szerokosc + 24 + 64, 100 + 24 + 18), dlugi);
        // The caption's line: dark pixels of its letters, none in the two columns at either
        // end of the line (where a cut-off letter would be).
        int ciemne = 0, na_koncach = 0;
        for (int y = obraz.height() - 12 - 18; y < obraz.height() - 12; ++y)
            for (int x = 12; x < 12 + szerokosc; ++x) {
                const bool ciemny = qGray(obraz.pixel(x, y)) < 160;
                ciemne += ciemny ? 1 : 0;
                na_koncach += ciemny && (x < 14 || x >= 12 + szerokosc - 2) ? 1 : 0;
            }
        EXPECT_GT(ciemne, 20);
        EXPECT_EQ(na_koncach, 0);
    }
}
