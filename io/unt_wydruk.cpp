/*
 * Lays out a white page with two pictures and sends it to a printer as one image. The caller fills
 * the obraz of both pictures and may resize the page; Drukuj then renders the widget through
 * Strona and scales the result to the printer's resolution.
 */
#include "unt_wydruk.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

TObraz_Strony::TObraz_Strony(QWidget* rodzic, const QString& nazwa, QRect miejsce,
                             bool proporcjonalnie)
    : QWidget(rodzic), proporcjonalnie_(proporcjonalnie)
{
    setObjectName(nazwa);
    setGeometry(miejsce);
}

void TObraz_Strony::paintEvent(QPaintEvent*)
{
    if (obraz.isNull())
        return;
    QPainter p(this);
    // An image that exceeds the control in either direction shrinks by one factor: 1208 × 844 in
    // 604 × 422 is drawn at half size. Smaller ones are not enlarged.
    if (proporcjonalnie_ && (obraz.width() > width() || obraz.height() > height())) {
        const QSize rozmiar = obraz.size().scaled(size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), rozmiar), obraz);
    } else {
        p.drawImage(0, 0, obraz);
    }
}

Tfrm_Wydruk::Tfrm_Wydruk(QWidget* wlasciciel) : QWidget(wlasciciel, Qt::Dialog)
{
    setObjectName(QStringLiteral("frm_Wydruk"));
    setWindowTitle(QStringLiteral("Drukowanie danych i wykresu"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    resize(664, 642);
    img_MainForm_ =
        new TObraz_Strony(this, QStringLiteral("img_MainForm_"), QRect(30, 30, 604, 422), true);
    img_Wykres_ =
        new TObraz_Strony(this, QStringLiteral("img_Wykres_"), QRect(30, 457, 604, 158), false);
}

void Tfrm_Wydruk::Ustaw_Rozmiar(int szerokosc, int wysokosc)
{
    // The anchors keep the picture's distances to all four edges.
    const QRect r = img_Wykres_->geometry();
    // The margins must be read before resize changes width() and height(). At first the right one
    // is 664 - (30 + 604) = 30, so a page 700 wide gives a picture 640 wide.
    const int prawy = width() - (r.x() + r.width());
    const int dolny = height() - (r.y() + r.height());
    resize(szerokosc, wysokosc);
    img_Wykres_->setGeometry(r.x(), r.y(), szerokosc - r.x() - prawy, wysokosc - r.y() - dolny);
}

QImage Tfrm_Wydruk::Strona()
{
    QImage strona(size(), QImage::Format_RGB32);
    strona.fill(Qt::white);
    render(&strona);
    return strona;
}

void Tfrm_Wydruk::Drukuj(QPrinter& drukarka, int ppi)
{
    drukarka.setDocName(QStringLiteral("wydruk_tarlun"));
    const QImage strona = Strona();
    QPainter p;
    if (!p.begin(&drukarka))
        throw std::runtime_error("Nie można rozpocząć wydruku na wybranej drukarce.");
    // Printer dots per screen pixel; the cast avoids integer division. At 300 dpi and ppi 96 the
    // factor is 3.125, so 664 pixels become 2075 dots, about 6.9 inches on paper either way.
    const double skala_x = static_cast<double>(drukarka.logicalDpiX()) / ppi;
    const double skala_y = static_cast<double>(drukarka.logicalDpiY()) / ppi;
    p.drawImage(QRectF(0, 0, strona.width() * skala_x, strona.height() * skala_y), strona);
    if (!p.end())
        throw std::runtime_error("Drukarka nie przyjęła strony.");
}
