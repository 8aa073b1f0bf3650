#include "unt_mapa_temperatur.h"

#include "unt_dane.h"
#include "unt_liczby.h"
#include "unt_napisy_pozaru.h"
#include "unt_pozar.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int margines = 12;          // px around the section
constexpr int szerokosc_legendy = 64; // px, the colour scale at the right
constexpr double promien_min = 3;     // px, the smallest bar drawn
constexpr int wysokosc_podpisu = 18;  // px, the caption's line below the section

} // namespace

std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>>
Izoterma(const TPole_Temperatur& pole, double temp)
{
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> odcinki;
    const auto x = [&](double i) { return -pole.szer / 2 + i * pole.dx; };
    const auto y = [&](double j) { return -pole.wys / 2 + j * pole.dy; };
    for (int j = 0; j < pole.ny; ++j)
        for (int i = 0; i < pole.nx; ++i) {
            // The cell's corners in turn; where an edge's ends lie on opposite sides of the
            // temperature, the isotherm crosses it at the linear interpolation.
            const std::array<std::pair<int, int>, 4> rogi = {
                {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}};
            std::array<std::pair<double, double>, 4> punkty;
            int n = 0;
            for (int k = 0; k < 4; ++k) {
                const auto [i0, j0] = rogi[k];
                const auto [i1, j1] = rogi[(k + 1) % 4];
                const double v0 = pole.Wezel(i0, j0), v1 = pole.Wezel(i1, j1);
                if ((v0 < temp) != (v1 < temp)) {
                    const double a = (temp - v0) / (v1 - v0);
                    punkty[n++] = {x(i0 + a * (i1 - i0)), y(j0 + a * (j1 - j0))};
                }
            }
            if (n >= 2)
                odcinki.emplace_back(punkty[0], punkty[1]);
            if (n == 4)
                odcinki.emplace_back(punkty[2], punkty[3]);
        }
    return odcinki;
}

QImage Rysuj_Mape_Temperatur(const TPole_Temperatur& pole, const std::vector<TPret_Wejscie>& prety,
                             QSize rozmiar, const QString& podpis)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    const int W = rozmiar.width(), H = rozmiar.height();
    const int podpis_px = podpis.isEmpty() ? 0 : wysokosc_podpisu;
    const double miejsce_x = W - 2 * margines - szerokosc_legendy;
    const double miejsce_y = H - 2 * margines - podpis_px;
    if (miejsce_x < 10 || miejsce_y < 10 || pole.temp.empty())
        return obraz;

    // Metres to pixels: one scale for both axes, the section centred in its place.
    const double skala = std::min(miejsce_x / pole.szer, miejsce_y / pole.wys);
    const double x0 = margines + (miejsce_x - skala * pole.szer) / 2;
    const double y0 = margines + (miejsce_y - skala * pole.wys) / 2;
    const auto px = [&](double x) { return x0 + (x + pole.szer / 2) * skala; };
    const auto py = [&](double y) { return y0 + (pole.wys / 2 - y) * skala; };
    const int lewo = Na_Piksel(px(-pole.szer / 2)), prawo = Na_Piksel(px(pole.szer / 2));
    const int gora = Na_Piksel(py(pole.wys / 2)), dol = Na_Piksel(py(-pole.wys / 2));

    for (int v = gora; v < dol; ++v) {
        auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(v));
        const double y = pole.wys / 2 - (v + 0.5 - y0) / skala;
        for (int u = lewo; u < prawo; ++u) {
            const double x = (u + 0.5 - x0) / skala - pole.szer / 2;
            wiersz[u] = Kolor_Temperatury(pole.Temperatura(x, y)).rgb();
        }
    }

    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    const auto linia = [&](double t, const QPen& pioro) {
        p.setPen(pioro);
        for (const auto& [a, b] : Izoterma(pole, t))
            p.drawLine(QPointF(px(a.first), py(a.second)), QPointF(px(b.first), py(b.second)));
    };
    for (double t = co_izoterma; t < pole.Najwyzsza(); t += co_izoterma)
        if (t != izoterma_opalenia)
            linia(t, QPen(QColor(40, 40, 40), 1));
    linia(izoterma_opalenia, QPen(Qt::white, 5));
    linia(izoterma_opalenia, QPen(Qt::black, 2, Qt::DashLine));

    // The outline, the exposed edges thick and red.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(lewo, gora), QPoint(prawo - 1, dol - 1)));
    p.setPen(QPen(QColor(200, 0, 0), 4));
    const std::array<std::pair<TKrawedz, QLine>, 4> krawedzie = {{
        {TKrawedz::gorna, QLine(lewo, gora - 2, prawo, gora - 2)},
        {TKrawedz::dolna, QLine(lewo, dol + 1, prawo, dol + 1)},
        {TKrawedz::lewa, QLine(lewo - 2, gora, lewo - 2, dol)},
        {TKrawedz::prawa, QLine(prawo + 1, gora, prawo + 1, dol)},
    }};
    for (const auto& [k, l] : krawedzie)
        if (pole.nagrzewane[static_cast<int>(k)])
            p.drawLine(l);

    QFont czcionka = p.font();
    czcionka.setPixelSize(11);
    p.setFont(czcionka);
    for (const TPret_Wejscie& pret : prety) {
        const double r = std::max(promien_min, std::sqrt(pret.pole_cm2 / pi) / 100 * skala);
        const QPointF s(px(pret.x), py(pret.y));
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(s, r, r);
        const QString napis =
            QString::number(Temperatura_Preta(pole, pret), 'f', 0) + QStringLiteral(" °C");
        const QRectF ramka = p.boundingRect(QRectF(), Qt::AlignLeft, napis).adjusted(-2, 0, 2, 0);
        QRectF miejsce(s.x() + r + 1, s.y() - ramka.height() / 2, ramka.width(), ramka.height());
        if (miejsce.right() > prawo)
            miejsce.moveRight(s.x() - r - 1);
        p.fillRect(miejsce, QColor(255, 255, 255, 210));
        p.setPen(Qt::black);
        p.drawText(miejsce, Qt::AlignCenter, napis);
    }
    p.setBrush(Qt::NoBrush);

    // The scale: colours from 20 to 1200 °C, hot at the top, a tick every 200 °C.
    const int lx = W - margines - szerokosc_legendy + 8, lw = 14;
    const int lg = margines + 8, ld = H - margines - 8;
    for (int v = lg; v <= ld; ++v) {
        const double t = skala_do - (skala_do - skala_od) * (v - lg) / double(ld - lg);
        p.setPen(Kolor_Temperatury(t));
        p.drawLine(lx, v, lx + lw - 1, v);
    }
    p.setPen(Qt::black);
    p.drawRect(lx, lg, lw - 1, ld - lg);
    for (int t = 200; t <= 1200; t += 200) {
        const int v = Na_Piksel(lg + (skala_do - t) / (skala_do - skala_od) * (ld - lg));
        p.drawLine(lx + lw, v, lx + lw + 3, v);
        p.drawText(QRect(lx + lw + 5, v - 7, 40, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(t));
    }
    p.drawText(QRect(lx - 4, 0, 50, lg), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("°C"));
    if (podpis_px > 0) {
        // A caption wider than its line (less 2 px at either end) takes a smaller font, down
        // to 8 px, and beyond that ends in "…": never cut off at both ends.
        const QRect linia(margines, H - margines - podpis_px, W - 2 * margines - szerokosc_legendy,
                          podpis_px);
        int rozmiar_czcionki = 12;
        czcionka.setPixelSize(rozmiar_czcionki);
        while (rozmiar_czcionki > 8 &&
               QFontMetricsF(czcionka).horizontalAdvance(podpis) > linia.width() - 4) {
            czcionka.setPixelSize(--rozmiar_czcionki);
        }
        p.setFont(czcionka);
        p.drawText(linia, Qt::AlignCenter,
                   QFontMetricsF(czcionka).elidedText(podpis, Qt::ElideRight, linia.width() - 4));
    }
    return obraz;
}

QString Nazwa_Pozaru(const TKrzywa_Pozaru& krzywa, int jezyk)
{
    const auto napis = [jezyk](int i) {
        return QString::fromStdString(napisy_pozaru.at(i + jezyk));
    };
    QString pozar;
    switch (krzywa.Rodzaj()) {
    case TRodzaj_Krzywej::normowa:
        pozar = napis(np_pozar_normowy);
        break;
    case TRodzaj_Krzywej::zewnetrzna:
        pozar = napis(np_pozar_zewnetrzny);
        break;
    case TRodzaj_Krzywej::weglowodorowa:
        pozar = napis(np_pozar_weglowodorowy);
        break;
    case TRodzaj_Krzywej::parametryczna:
        pozar = napis(np_pozar_parametryczny);
        break;
    case TRodzaj_Krzywej::wlasna:
        pozar = napis(np_pozar_wlasny).arg(QString::fromStdString(krzywa.Nazwa()));
        break;
    }
    return pozar;
}

QString Podpis_Mapy(const TParametry_Pozaru& p, const TPole_Temperatur& pole, int jezyk)
{
    const auto napis = [jezyk](int i) {
        return QString::fromStdString(napisy_pozaru.at(i + jezyk));
    };
    const QString pozar = Nazwa_Pozaru(p.krzywa, jezyk);
    if (pole.maksima)
        return napis(np_podpis_maksima).arg(pozar);
    QString minuty = QString::number(p.czas_min, 'g', 6);
    if (jezyk == 0)
        minuty.replace(QLatin1Char('.'), QLatin1Char(','));
    return napis(pole.najwyzsze_do_czasu ? np_podpis_do_czasu : np_podpis_chwila)
        .arg(pozar, minuty);
}

QByteArray Mapa_PNG(const QImage& obraz)
{
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "PNG"))
        return {};
    return dane;
}

bool Zapisz_Mape_PNG(const QImage& obraz, const QString& plik)
{
    const QByteArray dane = Mapa_PNG(obraz);
    if (dane.isEmpty())
        return false;
    try {
        Zapisz_Plik(plik, dane);
    } catch (const TBlad_Pliku&) {
        return false;
    }
    return true;
}
