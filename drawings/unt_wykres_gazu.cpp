/*
 * Draws a small chart of gas temperature over time. Zakres_Gazu chooses the spans of both axes,
 * Pole_Wykresu_Gazu the rectangle between them, and Rysuj_Krzywa_Gazu joins the two into its
 * mapping from minutes and degrees to pixels. A caller who asks both with the same arguments gets
 * the same mapping as the picture.
 */
#include "unt_wykres_gazu.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int lewy_margines = 40;  // px, the temperatures' labels
constexpr int dolny_margines = 30; // px, the times' labels and the axis' name
constexpr int margines = 14;       // px at the top and at the right (room for the last label)

// The step of the ticks: 1, 2 or 5 times a power of ten, about n of them over the range.
double Krok_Podzialki(double zakres, int n)
{
    // Rounds up, unlike a nearest choice: 132 over 6 is 22, potega is 10, the candidates 10 and 20
    // are too small, so the step is 50.
    const double surowy = zakres / n;
    const double potega = std::pow(10.0, std::floor(std::log10(surowy)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * potega >= surowy)
            return m * potega;
    return 10 * potega;
}

} // namespace

TZakres_Gazu Zakres_Gazu(const TKrzywa_Pozaru& krzywa, std::optional<double> czas_min)
{
    double koniec = 0;
    if (krzywa.Z_Chlodzeniem())
        koniec = krzywa.Koniec_min() * 1.1;
    else
        koniec = std::max(120.0, czas_min.value_or(0) * 1.25);
    // A reach that is not finite is left out, or it would win the max and stretch the axis to the
    // cap.
    if (std::isfinite(krzywa.Zasieg_min()))
        koniec = std::max(koniec, krzywa.Zasieg_min());
    // Keeps the marked time inside the chart even when the fire has ended long before it.
    if (czas_min)
        koniec = std::max(koniec, *czas_min * 1.05);
    // The cap comes after the other wishes and overrides them; the rounding to a whole step
    // follows it and may still pass it.
    koniec = std::min(koniec, czas_krzywej_maks);
    TZakres_Gazu z;
    const double krok = Krok_Podzialki(koniec, 6);
    // A fire ending at 120 min gives koniec 132, a step of 50 and so an axis to 150.
    z.czas_do = std::max(krok, std::ceil(koniec / krok) * krok);
    double najwyzsza = 0;
    for (int i = 0; i <= 400; ++i)
        najwyzsza = std::max(najwyzsza, krzywa.Temperatura(z.czas_do * i / 400));
    // A listed peak can fall between the 401 samples above, so the listed points are looked at
    // directly, those beyond czas_do included.
    for (const TPunkt_Krzywej& p : krzywa.Punkty())
        najwyzsza = std::max(najwyzsza, p.temp);
    // 1215 °C gives an axis to 1300; 1200 or less gives 1200.
    z.temp_do = std::max(1200.0, std::ceil(najwyzsza / 100) * 100);
    return z;
}

QRectF Pole_Wykresu_Gazu(QSize rozmiar)
{
    // An image of 400 × 250 leaves a field of 346 × 206 px.
    return QRectF(lewy_margines, margines, rozmiar.width() - lewy_margines - margines,
                  rozmiar.height() - margines - dolny_margines);
}

QImage Rysuj_Krzywa_Gazu(const TKrzywa_Pozaru& krzywa, std::optional<double> czas_min,
                         QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    const QRectF r = Pole_Wykresu_Gazu(rozmiar);
    if (r.width() < 20 || r.height() < 20)
        return obraz;
    const TZakres_Gazu z = Zakres_Gazu(krzywa, czas_min);
    const auto px = [&](double t) { return r.left() + t / z.czas_do * r.width(); };
    const auto py = [&](double temp) { return r.bottom() - temp / z.temp_do * r.height(); };

    QPainter p(&obraz);
    QFont czcionka = p.font();
    czcionka.setPixelSize(10);
    p.setFont(czcionka);
    // The grid and its labels.
    const double krok_t = Krok_Podzialki(z.czas_do, 6);
    // The thousandth of a step is slack for the rounding of repeated additions, which could
    // otherwise lose the last line.
    for (double t = 0; t <= z.czas_do + krok_t / 1000; t += krok_t) {
        p.setPen(QPen(QColor(220, 220, 220), 1));
        p.drawLine(QPointF(px(t), r.top()), QPointF(px(t), r.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(px(t) - 30, r.bottom() + 2, 60, 12), Qt::AlignCenter,
                   QString::number(t, 'f', 0));
    }
    const double krok_temp = z.temp_do > 1200 ? 400 : 200;
    for (double temp = 0; temp <= z.temp_do + 1e-9; temp += krok_temp) {
        p.setPen(QPen(QColor(220, 220, 220), 1));
        p.drawLine(QPointF(r.left(), py(temp)), QPointF(r.right(), py(temp)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, py(temp) - 6, lewy_margines - 4, 12),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(temp, 'f', 0));
    }
    p.drawText(QRectF(r.left(), r.bottom() + 14, r.width(), 14), Qt::AlignCenter,
               QStringLiteral("t [min]"));
    p.drawText(QRectF(r.left() + 4, r.top(), r.width(), 14), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("θg [°C]"));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topLeft());

    // The time of the field.
    if (czas_min && *czas_min >= 0 && *czas_min <= z.czas_do) {
        p.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
        p.drawLine(QPointF(px(*czas_min), r.top()), QPointF(px(*czas_min), r.bottom()));
    }

    // The curve: a point every pixel across, and a listed curve's own points besides.
    std::vector<double> czasy;
    const int n = std::max(2, static_cast<int>(r.width()));
    for (int i = 0; i <= n; ++i)
        czasy.push_back(z.czas_do * i / n);
    // The corners of a listed curve would be cut off if only whole pixels were sampled. They are
    // appended out of order, so the sort below must come before the path is built; a time met
    // twice only adds a segment of no length.
    for (const TPunkt_Krzywej& k : krzywa.Punkty())
        if (k.t_min <= z.czas_do)
            czasy.push_back(k.t_min);
    std::sort(czasy.begin(), czasy.end());
    QPainterPath sciezka;
    sciezka.moveTo(px(0), py(krzywa.Temperatura(0)));
    for (const double t : czasy)
        sciezka.lineTo(px(t), py(krzywa.Temperatura(t)));
    // Switched on only here, so that the level and upright lines before it stay crisp.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sciezka);
    return obraz;
}
