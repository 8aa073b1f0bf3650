#pragma once

// The value labels of a chart's axes that can be read: how many grid steps apart they stand,
// and where they go clear of the curves, of each other, of the axes' names and of the
// picture's edges.

#include <QPainter>
#include <QRect>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QImage;

// A name or a value written on a chart, and its box in logical pixels.
struct TOpis {
    QString tekst;
    QRect miejsce;
};

// The smallest of 1, 2, 5, 10, 20, 50, … that is a multiple of `wielokrotnosc` and makes
// krok_px × k at least potrzebne_px: every k-th grid line gets a label (or is drawn at all).
// 1 where krok_px is not a finite number above zero.
std::int64_t Co_Ile(double krok_px, double potrzebne_px, std::int64_t wielokrotnosc = 1);

// Labels written into a picture that already holds its curves: a place is clear where the
// label's box, held inside the picture, covers no pixel of a curve (a pixel neither white nor
// the grey of the grid and the axes) and no label or name written before.
class TEtykiety {
public:
    TEtykiety(QPainter& p, const QImage& obraz, int szer, int wys);

    QSize Rozmiar(const QString& t) const;
    // Writes t with its box's top-left corner at the first clear place; nothing where none
    // is clear, unless zawsze, which writes it on white at the first place clear of the
    // labels and names written before, else at the first place.
    bool Pisz(const QString& t, const std::vector<QPoint>& miejsca, bool zawsze = false);
    bool Pisz(const QString& t, std::initializer_list<QPoint> miejsca, bool zawsze = false)
    {
        return Pisz(t, std::vector<QPoint>(miejsca), zawsze);
    }
    // Everything written, in order.
    const std::vector<TOpis>& Napisane() const { return napisane_; }

private:
    QRect W_Obrazie(QRect r) const;
    bool Wolne(const QRect& r) const;

    QPainter& p_;
    const QImage& obraz_;
    int szer_;
    int wys_;
    std::vector<QRect> zajete_;
    std::vector<TOpis> napisane_;
};
