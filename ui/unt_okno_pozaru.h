#pragma once

// The fire dialog: the fire curve (standard, external, hydrocarbon, parametric with its inputs,
// or the engineer's own from a CSV file) drawn against time, the time of the field or, for a
// fire that cools, each point's maximum over the whole fire, the moisture and conductivity,
// the exposed edges of the inputs it is handed; it computes the section's temperature field
// on a worker thread with progress and cancel, shows its map, and gives the burnt depth and
// the bar temperatures as its result (Wpisz) for the main window to take.

#include "unt_cieplo.h"
#include "unt_dane_pozaru.h"
#include "unt_pozar.h"
#include "unt_raport.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
template <typename T> class QFutureWatcher;
class QTimer;
class TDialogi;
class TObraz;

// Progress shared between the worker thread and the window's timer.
class TPostep_Okna : public TPostep_Ciepla {
public:
    void Postep(double ulamek) override { ulamek_ = ulamek; }
    bool Przerwij() override { return przerwij_; }
    std::atomic<double> ulamek_{0};
    std::atomic<bool> przerwij_{false};
};

class Tfrm_Pozar : public QDialog {
    Q_OBJECT
public:
    // wejscie gives the inputs as they are when the dialog asks (on opening, Calculate and
    // "Wpisz do okna"); jezyk is the language of its words (0 Polish, 1 English).
    Tfrm_Pozar(QWidget* rodzic, TDialogi& dialogi, std::function<TWejscie()> wejscie, int jezyk);
    ~Tfrm_Pozar() override;

    // Shows the dialog, its exposed edges those of the inputs now.
    void Pokaz();

    bool Liczy() const { return liczy_; }
    // The captions and the result in the language.
    void Ustaw_Jezyk(int jezyk);
    const std::optional<TPole_Temperatur>& Pole() const { return pole_; }
    // The fire a section file brought: its curve with its inputs, the field's time (minuty)
    // or the maxima, as though chosen here. A listed curve whose points the file does not
    // hold leaves the choice as it is.
    void Ustaw_Pozar(const TKrzywa_Pliku& k, std::optional<double> minuty);
    // The concrete's aggregate chosen, and as a section file brings it.
    TKruszywo Kruszywo() const;
    void Ustaw_Kruszywo(TKruszywo k);

Q_SIGNALS:
    // "Wpisz do okna": the burnt depth [m] and each bar's temperature [°C] as the inputs' fields
    // take them (decimal comma), and the fire that gave them for the report.
    void Wpisz(const QString& glebokosc, const QStringList& temperatury,
               const TPozar_Raportu& pozar);
    // The aggregate chosen by the user.
    void Kruszywo_Zmienione(TKruszywo k);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private Q_SLOTS:
    void btn_Oblicz_Click();
    void btn_Przerwij_Click();
    void btn_Wpisz_Click();
    void t_Postep_Timer();
    void Koniec_Liczenia();
    void cbx_Krzywa_Change();
    void btn_Plik_Krzywej_Click();

private:
    void Utworz_Komponenty();
    void Ustaw_Napisy();
    void Pokaz_Krawedzie();
    TParametry_Pozaru Parametry() const;
    // The curve chosen, with its inputs; throws, in the window's words, where they do not read.
    TKrzywa_Pozaru Krzywa() const;
    // The inputs of the chosen curve shown, the field's time offered as the curve allows, the
    // gas curve drawn again.
    void Pokaz_Krzywa();
    void Rysuj_Krzywa_Gazu();
    // A number typed into an input of the curve; throws naming the quantity.
    double Liczba_Krzywej(const QLineEdit* e, const QString& wielkosc) const;
    void Rysuj_Mape();
    // The result text of the field computed, in the window's language.
    void Pokaz_Wynik();
    // "Wpisz do okna" only while the choices are those of the field computed.
    void Sprawdz_Wybor();
    void Zatrzymaj();
    [[noreturn]] void Zglos(const TBlad_Ciepla& b) const;
    QString Napis(int indeks) const;

    TDialogi& dialogi_;
    std::function<TWejscie()> wejscie_;
    int jezyk_;
    QComboBox* cbx_Czas_;
    QComboBox* cbx_Wilgotnosc_;
    QLabel* lbl_Kruszywo_;
    QComboBox* cbx_Kruszywo_;
    QRadioButton* rbn_Dolna_;
    QRadioButton* rbn_Gorna_;
    std::array<QCheckBox*, liczba_krawedzi> chk_Krawedzie_{};
    QPushButton* btn_Oblicz_;
    QPushButton* btn_Przerwij_;
    QPushButton* btn_Wpisz_;
    QProgressBar* pbr_Postep_;
    QLabel* lbl_Wynik_;
    QLabel* lbl_Uwaga_;
    QLabel* lbl_Czas_;
    QLabel* lbl_Wilgotnosc_;
    QLabel* lbl_Przewodnosc_;
    QLabel* lbl_Krawedzie_;
    QLabel* lbl_Krzywa_;
    QComboBox* cbx_Krzywa_;
    QWidget* pnl_Parametryczny_;
    QLabel* lbl_Otwory_;
    QLineEdit* edt_Otwory_;
    QLabel* lbl_Absorpcyjnosc_;
    QLineEdit* edt_Absorpcyjnosc_;
    QLabel* lbl_Obciazenie_;
    QLineEdit* edt_Obciazenie_;
    QLabel* lbl_Rozwoj_;
    QComboBox* cbx_Rozwoj_;
    QWidget* pnl_Wlasna_;
    QPushButton* btn_Plik_Krzywej_;
    QLabel* lbl_Plik_Krzywej_;
    QLabel* lbl_Konwekcja_;
    QLineEdit* edt_Konwekcja_;
    QLabel* lbl_Pole_;
    QRadioButton* rbn_Chwila_;
    QRadioButton* rbn_Maksima_;
    TObraz* img_Gaz_;
    TObraz* img_Mapa_;
    QTimer* t_Postep_;

    QFutureWatcher<void>* obserwator_; // the field's computation on a worker thread
    bool liczy_ = false;
    TPostep_Okna postep_;
    std::optional<TPole_Temperatur> wynik_watku_;
    std::exception_ptr blad_watku_;
    std::optional<TPole_Temperatur> pole_;
    TWejscie wejscie_pola_;                       // the section the field was computed for
    TParametry_Pozaru parametry_pola_;            // and the fire chosen for it
    std::optional<TKrzywa_Pozaru> krzywa_wlasna_; // the curve of the file chosen
    QString plik_krzywej_;                        // that file's name as chosen
    int rodzaj_pokazany_ = -1; // the curve whose inputs are shown, for the field's default
    enum class TWynik { brak, liczenie, przerwano, pole } wynik_ = TWynik::brak;
};
