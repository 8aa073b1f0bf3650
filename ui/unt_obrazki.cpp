/*
 * Paints small pictures of fixed size into new RGB images, with coordinates written for those
 * sizes. Later shapes cover earlier ones, so the order of the drawing calls is part of each
 * picture.
 */
#include "unt_obrazki.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage Obraz_Plomienia()
{
    QImage obraz(34, 62, QImage::Format_RGB32);
    obraz.fill(QColor(255, 0, 0));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // Draws one tongue with its foot at y = 60 whatever the scale, so that tongues of different
    // size stand on the same spot. Scale 0.6 gives a width of 20.4, a height of 34.8 and a tip at
    // y = 25.2. The path runs from the tip down the right side, up the left and back through a
    // notch.
    auto jezyk = [&](double skala, const QColor& od, const QColor& do_) {
        QPainterPath s;
        const double w = 34 * skala;
        const double h = 58 * skala;
        const double x = (34 - w) / 2;
        const double y = 60 - h;
        s.moveTo(x + w / 2, y);
        s.cubicTo(x + w * 0.95, y + h * 0.35, x + w * 1.05, y + h * 0.8, x + w / 2, y + h);
        s.cubicTo(x - w * 0.05, y + h * 0.8, x + w * 0.1, y + h * 0.45, x + w * 0.35, y + h * 0.3);
        s.cubicTo(x + w * 0.38, y + h * 0.45, x + w * 0.45, y + h * 0.5, x + w * 0.5, y + h * 0.52);
        s.cubicTo(x + w * 0.4, y + h * 0.3, x + w * 0.45, y + h * 0.15, x + w / 2, y);
        QLinearGradient g(0, y, 0, y + h);
        g.setColorAt(0, od);
        g.setColorAt(1, do_);
        p.fillPath(s, g);
    };
    // The large dark tongue goes first, as the small bright one lies on top of it.
    jezyk(0.95, QColor(255, 120, 0), QColor(255, 200, 0));
    jezyk(0.6, QColor(255, 220, 0), QColor(255, 255, 180));
    return obraz;
}

QImage Obraz_Flagi_Polski()
{
    QImage obraz(150, 88, QImage::Format_RGB32);
    QPainter p(&obraz);
    // The two stripes cover rows 0 to 87 between them, so the image needs no fill beforehand.
    p.fillRect(0, 0, 150, 44, Qt::white);
    p.fillRect(0, 44, 150, 44, QColor(220, 20, 60));
    return obraz;
}

QImage Obraz_Flagi_UK()
{
    const int w = 164;
    const int h = 82;
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(QColor(1, 33, 105));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor czerwony(200, 16, 46);
    // Widths are fractions of the height, divided as floating point: 82 / 5.0 = 16.4 for white and
    // about 5.5 for the red upon it.
    p.setPen(QPen(Qt::white, h / 5.0));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    p.setPen(QPen(czerwony, h / 15.0));
    p.drawLine(0, 0, w, h);
    p.drawLine(0, h, w, 0);
    // The upright cross hides the middle of the diagonals. White is about 27.3 wide and red 16.4,
    // which leaves a white edge of about 5.5 on either side.
    p.fillRect(QRectF(w / 2.0 - h / 6.0, 0, h / 3.0, h), Qt::white);
    p.fillRect(QRectF(0, h / 2.0 - h / 6.0, w, h / 3.0), Qt::white);
    p.fillRect(QRectF(w / 2.0 - h / 10.0, 0, h / 5.0, h), czerwony);
    p.fillRect(QRectF(0, h / 2.0 - h / 10.0, w, h / 5.0), czerwony);
    return obraz;
}

QImage Obraz_Logo()
{
    QImage obraz(232, 112, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // A small interaction curve beside the name.
    QPainterPath krzywa;
    krzywa.moveTo(50, 100);
    // The two halves mirror each other about x = 50, and the second ends where the first began.
    krzywa.cubicTo(100, 80, 100, 30, 50, 12);
    krzywa.cubicTo(0, 30, 0, 80, 50, 100);
    p.setPen(QPen(QColor(0, 0, 0), 5));
    p.drawPath(krzywa);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(15, 56, 85, 56);
    p.drawLine(50, 10, 50, 104);
    QFont f(QStringLiteral("Sans Serif"));
    // A size in pixels keeps the text in proportion to the picture at any screen resolution.
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(96, 18, 136, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarlun"));
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRect(96, 58, 136, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("N-M"));
    return obraz;
}
