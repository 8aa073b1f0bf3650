#pragma once

// The print layout: a white page, never shown, holding a snapshot of the main window at the
// top and one of the chart below it. The print command fills it and prints it as one page.

#include <QImage>
#include <QWidget>

class QPrinter;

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

    // Sets the client size; img_Wykres_ follows with all four edges.
    void Ustaw_Rozmiar(int szerokosc, int wysokosc);
    // The whole client area as a picture: white, with the two snapshots.
    QImage Strona();
    // One page with the layout at its physical size, under the job title "wydruk_tarlun".
    // Throws std::runtime_error when the printer fails.
    void Drukuj(QPrinter& drukarka, int ppi);
};
