/*
 * Fits the section, in metres about its own centre, into the image with one scale for both
 * directions, then paints back to front: axes, outline, burnt-depth lines, bars, axis names. ox
 * and oy hold the centre's pixel, oy counted up from the bottom edge. The lambda punkt and the
 * bars' own corner sums both rest on them, so the two must change together.
 */
#include "unt_rysunek_przekroju.h"

#include "unt_liczby.h"
#include "unt_paleta.h"
#include "unt_struktury.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

void Rysuj_Przekroj(const TWejscie& w, QImage& obraz)
{
    const QSizeF logiczny = obraz.deviceIndependentSize();
    const int W = Na_Piksel(logiczny.width());
    const int H = Na_Piksel(logiczny.height());
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, W, H, Qt::white);

    const double hb = w.szer / 2;
    const double hh = w.wys / 2;
    const double dx = (hb - (-hb)) + dodatek; // a zero side divides nothing by zero
    const double dy = (hh - (-hh)) + dodatek;
    // The 10 px taken off leave about 5 px free at each side; the smaller scale wins, so the
    // section keeps its proportions.
    const double sx = (W - 10) / dx;
    const double sy = (H - 10) / dy;
    const double s = sx < sy ? sx : sy;
    const int ox = Na_Piksel(hb * s + (W - s * dx) / 2);
    const int oy = Na_Piksel(hh * s + (H - s * dy) / 2);
    auto punkt = [&](double x, double y) {
        return QPoint(Na_Piksel(x * s) + ox, Na_Piksel(H - y * s) - oy);
    };
    const QColor szary(128, 128, 128);
    p.setPen(QPen(szary, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(ox, H - oy, W - 5, H - oy);
    p.drawLine(ox, H - oy, ox, 5);

    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint obrys[5] = {punkt(-hb, hh), punkt(hb, hh), punkt(hb, -hh), punkt(-hb, -hh),
                             punkt(-hb, hh)};
    p.drawPolyline(obrys, 5);

    const double g = w.glebokosc;
    const double dh = hh - g;
    const double db = hb - g;
    // The lines need a core left between them: a width of 0.3 m with g = 0.15 gives db = 0, and
    // none is drawn.
    if (g > 0 && dh > 0 && db > 0) {
        p.setPen(QPen(QColor(255, 0, 0), 1));
        // A line ends at its neighbour's line where that edge is exposed too, otherwise at the
        // outline.
        const double x1 = w.kraw_lewa ? -db : -hb;
        const double x2 = w.kraw_prawa ? db : hb;
        const double y1 = w.kraw_gorna ? dh : hh;
        const double y2 = w.kraw_dolna ? -dh : -hh;
        if (w.kraw_gorna)
            p.drawLine(punkt(x1, dh), punkt(x2, dh));
        if (w.kraw_dolna)
            p.drawLine(punkt(x1, -dh), punkt(x2, -dh));
        if (w.kraw_lewa)
            p.drawLine(punkt(-db, y1), punkt(-db, y2));
        if (w.kraw_prawa)
            p.drawLine(punkt(db, y1), punkt(db, y2));
    }

    p.setPen(QPen(Qt::black, 1));
    for (const TPret_Wejscie& pret : w.prety) {
        // From cm² to m²: 4.91 cm² is 0.000491 m², a radius of 0.0125 m. The negated test skips a
        // NaN area as well as zero.
        const double A = pret.pole_cm2 / 10000.0;
        if (!(A > 0))
            continue;
        const double r = std::sqrt(A / pi);
        p.setBrush(Kolor_Pasma(pret.temp));
        const int lewa = Na_Piksel((pret.x - r) * s) + ox;
        const int prawa = Na_Piksel((pret.x + r) * s) + ox;
        const int gora = Na_Piksel(H - (pret.y + r) * s) - oy;
        const int dol = Na_Piksel(H - (pret.y - r) * s) - oy;
        p.drawEllipse(QRect(QPoint(lewa, gora), QPoint(prawa, dol)));
    }

    // The axes' names last, whole inside the picture beside the axes' ends, on white where
    // the outline runs close to the edge.
    const QFontMetrics miary(p.font());
    auto nazwa = [&](int x, int y, const QString& t) {
        // std::clamp needs its upper bound not below the lower one; the inner max sees to that in
        // an image smaller than the text.
        const QRect r(std::clamp(x, 0, std::max(0, W - miary.horizontalAdvance(t) - 3)),
                      std::clamp(y, 0, std::max(0, H - miary.height())),
                      miary.horizontalAdvance(t) + 2, miary.height());
        p.fillRect(r, Qt::white);
        p.setPen(szary);
        p.drawText(r, Qt::AlignCenter, t);
    };
    nazwa(W - 3, H - oy - miary.height(), QStringLiteral("x"));
    nazwa(ox + 5, 3, QStringLiteral("y"));
}
