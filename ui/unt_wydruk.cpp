/*
 * Shows a print layout of two pictures in a white dialog and sends it to a printer, followed by a
 * table of bars. Uloz sets the window's size, margin, pictures and bar list, and the other methods
 * work from that state, so it has to run before Drukuj. Drukuj draws the window's image from
 * Strona as the first page, then adds one page for each group of rows from Strony_Pretow. A
 * printer that refuses the start, a page or the end makes it throw TBlad.
 */
#include "unt_wydruk.h"

#include "unt_blad.h"

#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int wiersz_listy = 18;   // px, one bar's line
constexpr int tytul_listy = 28;    // px, the title above the column heads
constexpr int naglowek_listy = 22; // px, the column heads
constexpr int czcionka_listy = 12; // px
// Each column's right edge from the margin, px; the number stands on the left.
constexpr int kolumny_listy[] = {40, 150, 260, 380, 480};
} // namespace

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
    // Only a picture larger than the widget is shrunk, keeping its proportions and its top left
    // corner: 1208 x 422 in a 604 x 422 widget is drawn 604 x 211. Without the flag it keeps its
    // own pixels and the widget's edge cuts it.
    if (proporcjonalnie_ && (obraz.width() > width() || obraz.height() > height())) {
        const QSize rozmiar = obraz.size().scaled(size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), rozmiar), obraz);
    } else {
        p.drawImage(0, 0, obraz);
    }
}

// Qt::Dialog makes this a window of its own although it has a parent, which still owns and deletes
// it.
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

void Tfrm_Wydruk::Uloz(const TUklad_Strony& uklad, const QImage& glowne, const QImage& wykres,
                       TLista_Pretow prety)
{
    prety_ = std::move(prety);
    margines_ = uklad.margines;
    // This size is also the page size in layout pixels: Strona renders it and Strony_Pretow
    // divides its height into rows.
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
    // Layout pixels per inch become printer dots: at 600 dpi and a ppi of 96 the scale is 6.25, so
    // a page 664 px wide covers 4150 dots. ppi must not be zero.
    const double skala_x = static_cast<double>(drukarka.logicalDpiX()) / ppi;
    const double skala_y = static_cast<double>(drukarka.logicalDpiY()) / ppi;
    p.drawImage(QRectF(0, 0, strona.width() * skala_x, strona.height() * skala_y), strona);

    // The bars, in the layout's pixels scaled to the printer as the first page is. The fonts
    // are sized in the printer's own pixels: a font of a screen font's pixel size drawn on a
    // printer of another resolution would spoil that screen font in the toolkit's cache, and
    // the menus and labels of that size would draw no words after a print.
    const std::vector<std::vector<QStringList>> strony = Strony_Pretow();
    auto na_drukarke = [skala_x, skala_y](int x, int y, int szer, int wys) {
        return QRectF(x * skala_x, y * skala_y, szer * skala_x, wys * skala_y);
    };
    QFont f(QStringLiteral("Tahoma"));
    // At a scale of 6.25 the 12 px font becomes 75 dots; the lower bound of 1 is there because Qt
    // rejects a pixel size of zero.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(czcionka_listy * skala_y))));
    QFont pogrubiona = f;
    pogrubiona.setBold(true);
    const int m = margines_;
    for (std::size_t s = 0; s < strony.size(); ++s) {
        // The page image already fills the first page, so a new one starts before each group; with
        // no bars the loop never runs and one page is printed.
        if (!drukarka.newPage())
            throw TBlad(TRodzaj_Bledu::strona_nie_przyjeta, {});
        p.setPen(QPen(Qt::black, skala_y));
        p.setFont(pogrubiona);
        p.drawText(na_drukarke(m, m, width() - 2 * m, tytul_listy), Qt::AlignLeft | Qt::AlignTop,
                   s == 0 ? prety_.tytul : prety_.tytul_ciag);
        int y = m + tytul_listy;
        auto wiersz = [&](const QStringList& komorki) {
            int lewa = m;
            // Cells beyond the five columns are dropped, and a shorter row leaves its last columns
            // blank.
            for (qsizetype k = 0; k < komorki.size() && k < std::ssize(kolumny_listy); ++k) {
                const int prawa = m + kolumny_listy[k];
                p.drawText(na_drukarke(lewa, y, prawa - lewa, wiersz_listy),
                           (k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                           komorki[k]);
                // The next cell starts 4 px after this one's edge, so the second spans 44 to 150
                // px from the margin.
                lewa = prawa + 4;
            }
        };
        wiersz(prety_.naglowek);
        y += naglowek_listy;
        const int koniec = m + kolumny_listy[std::size(kolumny_listy) - 1];
        p.drawLine(QPointF(m * skala_x, (y - 3) * skala_y),
                   QPointF(koniec * skala_x, (y - 3) * skala_y));
        // The title and heads are bold, so the plain font is set again on each page before its
        // rows.
        p.setFont(f);
        for (const QStringList& komorki : strony[s]) {
            wiersz(komorki);
            y += wiersz_listy;
        }
    }
    // The end is checked here because the painter's destructor would hide a failure.
    if (!p.end())
        throw TBlad(TRodzaj_Bledu::strona_nie_przyjeta, {});
}

std::vector<std::vector<QStringList>> Tfrm_Wydruk::Strony_Pretow() const
{
    std::vector<std::vector<QStringList>> strony;
    // With a height of 642 and a margin of 30, 532 px remain, which hold 29 rows: 50 bars give
    // pages of 29 and 21.
    const int miejsce = height() - 2 * margines_ - tytul_listy - naglowek_listy;
    const std::size_t na_stronie =
        static_cast<std::size_t>(std::max(1, miejsce / wiersz_listy)); // a low page: one a page
    for (std::size_t i = 0; i < prety_.wiersze.size(); i += na_stronie)
        strony.emplace_back(prety_.wiersze.begin() + static_cast<std::ptrdiff_t>(i),
                            prety_.wiersze.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                         i + na_stronie, prety_.wiersze.size())));
    return strony;
}
