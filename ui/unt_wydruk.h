#pragma once

// The print layout: a white page, never shown, holding a snapshot of the main window at the
// top and one of the chart below it, placed by Uklad_Strony. The print command grabs the two
// pictures, lays them out here and prints the page.

#include "unt_uklad_strony.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPrinter;

// Every bar of the section as the printout lists it after the page of the two snapshots,
// which show only the rows that the window's bar table has in view.
struct TLista_Pretow {
    QString tytul;      // above the list
    QString tytul_ciag; // above its continuation on a further page
    QStringList naglowek;
    std::vector<QStringList> wiersze; // number, X, Y, area, temperature as the fields hold them
};

// A picture on the page: shown at natural size from its top-left corner, or, when
// proportional, scaled down with its proportions kept if it is larger than the control.
class TObraz_Strony : public QWidget {
    Q_OBJECT
public:
    TObraz_Strony(QWidget* rodzic, const QString& nazwa, QRect miejsce, bool proporcjonalnie);
    QImage obraz;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool proporcjonalnie_;
};

class Tfrm_Wydruk : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Wydruk(QWidget* wlasciciel);

    TObraz_Strony* img_MainForm_;
    TObraz_Strony* img_Wykres_;

    // Puts the page's size and the two pictures where the layout says, and keeps the list of
    // bars for the pages after it.
    void Uloz(const TUklad_Strony& uklad, const QImage& glowne, const QImage& wykres,
              TLista_Pretow prety = {});
    // The whole client area as a picture at a pixel ratio of 1: white, with the two snapshots.
    QImage Strona();
    // The list of bars laid out on pages of the layout's size: the rows of each page.
    std::vector<std::vector<QStringList>> Strony_Pretow() const;
    // The page of the layout at its physical size, then the list of bars on as many further
    // pages as it needs, under the job title "wydruk_tarlun". Throws TBlad
    // (wydruk_nie_rozpoczety, strona_nie_przyjeta) when the printer fails.
    void Drukuj(QPrinter& drukarka, int ppi);

private:
    TLista_Pretow prety_;
    int margines_ = 35;
};
