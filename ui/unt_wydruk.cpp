#include "unt_wydruk.h"

#include "unt_blad.h"

#include <QPainter>
#include <QPrinter>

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

void Tfrm_Wydruk::Uloz(const TUklad_Strony& uklad, const QImage& glowne, const QImage& wykres)
{
    resize(uklad.szer, uklad.wys);
    auto prostokat = [](const TProstokat& p) { return QRect(p.x, p.y, p.szer, p.wys); };
    img_MainForm_->setGeometry(prostokat(uklad.glowne));
    img_MainForm_->obraz = glowne;
    img_Wykres_->setGeometry(prostokat(uklad.wykres));
    img_Wykres_->obraz = wykres;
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
        throw TBlad(TRodzaj_Bledu::wydruk_nie_rozpoczety, {});
    const double skala_x = static_cast<double>(drukarka.logicalDpiX()) / ppi;
    const double skala_y = static_cast<double>(drukarka.logicalDpiY()) / ppi;
    p.drawImage(QRectF(0, 0, strona.width() * skala_x, strona.height() * skala_y), strona);
    if (!p.end())
        throw TBlad(TRodzaj_Bledu::strona_nie_przyjeta, {});
}
