#pragma once

// The chart window: the interaction curves of the last analysis, the dotted value grid and
// the design point, with the mouse read-out of (M, N) in the title.

#include "unt_osie.h"
#include "unt_struktury.h"
#include "unt_wykres_wektor.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPainter;
class TObraz;
class TPanel;

class Tfrm_Wykres : public QWidget {
    Q_OBJECT
public:
    Tfrm_Wykres(QWidget* wlasciciel, const TStan& stan);

    TPanel* pnl_Wykres_;
    TObraz* img_Wykres_;
    // The context menu of the right mouse button; its owner binds the actions, which are
    // enabled only while there are results.
    QMenu* mnu_Wykres_;
    QAction* act_Kontur_;        // the Mx-My curve at NEd
    QAction* act_Slup_;          // the column dialog
    QAction* act_Raport_;        // the PDF report
    QAction* act_Zapisz_Wykres_; // the chart as a PNG or SVG file
    // Under the picture while the design point is shown: its check against each region in
    // numbers and words, in the window's language.
    QLabel* lbl_Werdykt_Wykresu_;
    void Ustaw_Jezyk(int jezyk);
    // The text of lbl_Werdykt_Wykresu_; empty while no point is shown on computed curves.
    QString Werdykt() const;
    // The words the chart writes under its top edge in the fire's colour where not empty (a
    // fire that left no concrete); asked at every paint, in the window's language.
    std::function<QString()> uwaga_pozaru;

    // The view mapping of the last paint, in logical pixels.
    std::int32_t x0; // px from the left edge to M = 0
    std::int32_t y0; // px from the bottom edge up to N = 0
    double M_od;     // kNm
    double N_od;     // kN
    double M_do;     // kNm
    double N_do;     // kN
    double skala_M;  // px per kNm
    double skala_N;  // px per kN

    // The one entry point of the window: the picture takes the window's size and the
    // screen's pixel ratio, the chart is drawn into it and shown. Resizing and showing the
    // window come here too, also for a hidden window resized from outside.
    void Odswiez();
    // The column's first- and second-order points, drawn joined by an arrow while there are
    // results; none clears them.
    void Ustaw_Slup(std::vector<TStrzalka_Wykresu> strzalki);
    const std::vector<TStrzalka_Wykresu>& Slup() const { return strzalki_; }
    // The chart at the window's logical size and a pixel ratio of 1, as printing puts it on
    // the page whatever the screen's scale, with the verdict under it while it is shown; the
    // view mapping stays that of the screen.
    QImage Obraz_Do_Wydruku();
    // Grid lines beyond 0 on one side: |range end| / step, rounded half to even; -1 for a
    // step of 0, which draws no grid on its axis.
    static int Liczba_Linii(double koniec_zakresu, std::int32_t skok);
    // The axes' names and the values written at the last paint.
    const std::vector<TOpis>& Opisy() const { return opisy_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private Q_SLOTS:
    void img_Wykres_MouseMove(int x, int y);

private:
    void Inicjuj_Skale();
    void Uloz();
    void Rysuj(QImage& obraz);
    void Oblicz_Skale();
    void Rysuj_Wykres(QPainter& p);
    // The axes' names and the grid's values, placed clear of the curves drawn before.
    void Rysuj_Opisy(QPainter& p, const QImage& obraz);
    void Rysuj_Pozar(QPainter& p);
    void Rysuj_Punkt(QPainter& p);
    void Rysuj_Strzalke(QPainter& p, double x, double y);
    void Rysuj_Krzywa(QPainter& p, const TTab_SilaMoment& krzywa);
    int Kolumna(double M) const;
    int Wiersz(double N) const;

    void Rysuj_Bez_My(QPainter& p);
    void Rysuj_Slup(QPainter& p);
    void Rysuj_Uwage(QPainter& p);

    const TStan& stan_;
    int jezyk_ = 0;
    std::vector<TOpis> opisy_;
    std::vector<TStrzalka_Wykresu> strzalki_;
    int szer_ = 0; // logical size of the picture of the last paint
    int wys_ = 0;
};
