#pragma once

// The column dialog: the engineer types the effective lengths, the creep ratios, c and the
// forces of one load case (with the fire case's own where they differ); Check runs the
// column check on the state it is handed, shows every value the method took at normal
// temperature and in fire, Method A and the verdict, and gives the chart's first- and
// second-order points as its result (Wynik).

#include "unt_slup_sprawdzenie.h"
#include "unt_struktury.h"
#include "unt_wykres_wektor.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDialogi;

class Tfrm_Slup : public QDialog {
    Q_OBJECT
public:
    // stan is the analysis state whose curves the check uses; jezyk the language of its words
    // (0 Polish, 1 English).
    Tfrm_Slup(QWidget* rodzic, TDialogi& dialogi, const TStan& stan, int jezyk);

    // Shows the dialog in front; NEd and M02 start from the state's design point while the
    // fields are empty.
    void Pokaz();
    // The results were withdrawn: the values and the verdict go, and the chart's points with
    // them (Wynik with none).
    void Wycofaj();
    void Ustaw_Jezyk(int jezyk);
    // The last check, while it stands.
    const std::optional<TWynik_Slupa>& Wynik_Slupa() const { return wynik_; }

Q_SIGNALS:
    // Each temperature's first-order point and second-order point; none after Wycofaj.
    void Wynik(const std::vector<TStrzalka_Wykresu>& strzalki);

private Q_SLOTS:
    void btn_Sprawdz_Click();
    void chk_Sily_Pozaru_Click();

private:
    void Utworz_Komponenty();
    void Ustaw_Napisy();
    void Pokaz_Wynik();
    // The field's number (comma or point); an empty field gives pusty, or is refused
    // (wartosc_nie_liczba, naming nazwa) where pusty is none.
    double Liczba(const QLineEdit* pole, const char* nazwa,
                  std::optional<double> pusty = std::nullopt) const;

    TDialogi& dialogi_;
    const TStan& stan_;
    int jezyk_;
    QLabel* lbl_l0_;
    QLineEdit* edt_l0_;
    QLabel* lbl_l0_fi_;
    QLineEdit* edt_l0_fi_;
    QLabel* lbl_phi_ef_;
    QLineEdit* edt_phi_ef_;
    QLabel* lbl_phi_ef_fi_;
    QLineEdit* edt_phi_ef_fi_;
    QLabel* lbl_c_;
    QComboBox* cbx_c_;
    QLabel* lbl_NEd_;
    QLineEdit* edt_NEd_;
    QLabel* lbl_M01_;
    QLineEdit* edt_M01_;
    QLabel* lbl_M02_;
    QLineEdit* edt_M02_;
    QCheckBox* chk_Sily_Pozaru_;
    QLabel* lbl_NEd_fi_;
    QLineEdit* edt_NEd_fi_;
    QLabel* lbl_M01_fi_;
    QLineEdit* edt_M01_fi_;
    QLabel* lbl_M02_fi_;
    QLineEdit* edt_M02_fi_;
    QLabel* lbl_R_;
    QLineEdit* edt_R_;
    QPushButton* btn_Sprawdz_;
    QPushButton* btn_Zamknij_;
    QTableWidget* tbl_Wartosci_;
    QTableWidget* tbl_Metoda_A_;
    QLabel* lbl_Metoda_A_;
    QLabel* lbl_Werdykt_;

    TParametry_Slupa parametry_;
    std::optional<TWynik_Slupa> wynik_;
};
