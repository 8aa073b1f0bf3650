/*
 * Chooses how many grid steps lie between axis labels and writes labels where they hide neither a
 * curve nor an earlier label. Pisz turns the candidate points into boxes held inside the picture,
 * tests them in order with Wolne and draws in the first clear one. Wolne reads pixels already
 * painted, so the curves must be in the picture before the first label, and each label written
 * narrows the choice for the next.
 */
#include "unt_osie.h"

#include <QImage>

#include <algorithm>
#include <cmath>

std::int64_t Co_Ile(double krok_px, double potrzebne_px, std::int64_t wielokrotnosc)
{
    if (!(krok_px > 0) || !std::isfinite(krok_px))
        return 1;
    wielokrotnosc = std::max<std::int64_t>(wielokrotnosc, 1);
    constexpr std::int64_t mnozniki[] = {1, 2, 5};
    constexpr std::int64_t najwiecej = std::int64_t{1} << 60;
    // With krok_px 7, potrzebne_px 40 and wielokrotnosc 1, the tries 1, 2 and 5 give 7, 14 and 35
    // px and 10 gives 70, so 10 is returned. The bound on dekada keeps 5 × dekada below najwiecej.
    for (std::int64_t dekada = 1; dekada < najwiecej / 10; dekada *= 10)
        for (std::int64_t m : mnozniki) {
            const std::int64_t k = m * dekada;
            if (k % wielokrotnosc == 0 && static_cast<double>(k) * krok_px >= potrzebne_px)
                return k;
        }
    return najwiecej;
}

TEtykiety::TEtykiety(QPainter& p, const QImage& obraz, int szer, int wys)
    : p_(p), obraz_(obraz), szer_(szer), wys_(wys)
{
}

QSize TEtykiety::Rozmiar(const QString& t) const
{
    const QFontMetrics miary(p_.font());
    return {miary.horizontalAdvance(t) + 2, miary.height()};
}

QRect TEtykiety::W_Obrazie(QRect r) const
{
    r.moveLeft(std::clamp(r.left(), 1, std::max(1, szer_ - r.width() - 1)));
    r.moveTop(std::clamp(r.top(), 1, std::max(1, wys_ - r.height() - 1)));
    return r;
}

bool TEtykiety::Wolne(const QRect& r) const
{
    for (const QRect& z : zajete_)
        if (z.intersects(r))
            return false;
    // The picture's pixels may be finer than its logical ones.
    const double skala = obraz_.devicePixelRatio();
    // QRect's right and bottom are inclusive: at a ratio of 2, logical columns 3 to 4 cover device
    // columns 6 to 9. The intersection keeps pixel() inside the picture.
    const QRect piksele =
        QRect(QPoint(static_cast<int>(r.left() * skala), static_cast<int>(r.top() * skala)),
              QPoint(static_cast<int>((r.right() + 1) * skala) - 1,
                     static_cast<int>((r.bottom() + 1) * skala) - 1)) &
        obraz_.rect();
    const QRgb bialy = qRgb(255, 255, 255);
    const QRgb szary = qRgb(128, 128, 128);
    for (int y = piksele.top(); y <= piksele.bottom(); ++y)
        for (int x = piksele.left(); x <= piksele.right(); ++x) {
            const QRgb k = obraz_.pixel(x, y) | 0xff000000u;
            if (k != bialy && k != szary)
                return false;
        }
    return true;
}

bool TEtykiety::Pisz(const QString& t, const std::vector<QPoint>& miejsca, bool zawsze)
{
    const QSize rozmiar = Rozmiar(t);
    const QRect* wybrane = nullptr;
    std::vector<QRect> prostokaty;
    prostokaty.reserve(miejsca.size());
    for (const QPoint& m : miejsca)
        prostokaty.push_back(W_Obrazie(QRect(m, rozmiar)));
    for (const QRect& r : prostokaty)
        if (Wolne(r)) {
            wybrane = &r;
            break;
        }
    if (wybrane == nullptr) {
        if (!zawsze || prostokaty.empty())
            return false;
        wybrane = &prostokaty.front();
        for (const QRect& r : prostokaty)
            if (std::none_of(zajete_.begin(), zajete_.end(),
                             [&r](const QRect& z) { return z.intersects(r); })) {
                wybrane = &r;
                break;
            }
        p_.fillRect(*wybrane, Qt::white);
    }
    p_.drawText(*wybrane, Qt::AlignCenter, t);
    // The kept box is larger than the drawn one, which holds later labels 2 px away sideways and 1
    // px above and below.
    zajete_.push_back(wybrane->adjusted(-2, -1, 2, 1));
    napisane_.push_back({t, *wybrane});
    return true;
}
