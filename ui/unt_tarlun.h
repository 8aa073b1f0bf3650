#pragma once

// The main window: every input of the analysis, the bar table, the cross-section view and
// the commands. Calculate is the only place where inputs reach the analysis state.

#include "unt_dane.h"
#include "unt_dane_pozaru.h"
#include "unt_dialogi.h"
#include "unt_metody.h"
#include "unt_raport.h"
#include "unt_struktury.h"
#include "unt_wejscie.h"
#include "unt_wykres_wektor.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;
class TEdytaPodpisana;
class TGoraDol;
class TObraz;
class TPanel;
class Tfrm_Kontur;
class Tfrm_Wykres;
class Tfrm_Wydruk;
struct TDane_Okna_Slupa;
struct TDane_Okna_Wykresu;

class Tfrm_Tarlun : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Tarlun(TDialogi& dialogi, QWidget* rodzic = nullptr);
    ~Tfrm_Tarlun() override;

    // The analysis state that Calculate fills and the chart and the export read.
    const TStan& Stan() const { return stan_; }
    // The inputs as Calculate reads them from the fields.
    TWejscie Wejscie() const { return Wejscie_Z_Okna(); }
    // Types the burnt depth [m] and the temperatures [°C] of the first bars into their fields,
    // so that the results are withdrawn as for typing, and redraws the section view. The
    // report carries the fire's block while the inputs of the calculation are still these;
    // the field that gave them (from the fire dialog) serves the chart's other fire methods
    // as long.
    void Wpisz_Pozar(const QString& glebokosc, const QStringList& temperatury,
                     const TPozar_Raportu& blok,
                     std::optional<TPole_Temperatur> pole = std::nullopt);
    // A section file to load after the information message of the first activation, as
    // "Wczytaj dane" loads it: the XML form for .xml, the text form for .txt (any case).
    void Otworz_Przy_Starcie(const QString& plik) { plik_startowy_ = plik; }
    // The controls and the two other windows are private; each has an object name equal to
    // its member's (the bar rows "edt_pret_<row>_<column>", the windows "frm_Wykres",
    // "frm_Wydruk" and "frm_Kontur"), by which tests find them.

    bool pierwsza_aktywacja = true;
    // How long Calculate runs before it shows its progress and the way to abandon it [ms].
    int prog_postepu_ms = 500;
    std::uint8_t jezyk = 0; // 0 Polish, 1 English
    TOpcjePliku sfd_ZapiszMN_;
    TOpcjePliku ofd_Wczytaj_;
    TOpcjePliku sfd_Zapisz_;
    TOpcjePliku sfd_Raport_; // the chart window's "Zapisz raport PDF…"
    TOpcjePliku sfd_Wykres_; // the chart window's "Zapisz wykres…"

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private Q_SLOTS:
    void lbe_Dane_Change(QLineEdit* nadawca);
    void lbe_MEd_NEd_Change();
    void lbe_skok_MN_Change();
    void lbe_Liczba_Pret_Change();
    void lbe_Stal_Change(QLineEdit* nadawca, int kolumna);
    void chk_Krawedz_Click();
    void btn_Oblicz_Click();
    void btn_Kropka_Click();
    void btn_Koniec_Click();
    void btn_Wydruk_Click();
    void btn_ZapiszMN_Click();
    void btn_Wczytaj_Click();
    void btn_Zapisz_Click();
    void act_Raport_Click();
    void act_Zapisz_Wykres_Click();
    void t_Licznik_Timer();
    void img_Polski_Click();
    void img_English_Click();
    void img_LogoDravo_Click();
    // Opens the fire dialog, created the first time with the window's inputs and language;
    // its result goes to Wpisz_Pozar.
    void Pokaz_Pozar();
    // The fire a section file brought, for the fire dialog now or when it opens.
    void Ustaw_Pozar_Okna(const TKrzywa_Pliku& k, std::optional<double> minuty);
    // The chart's menu chose a fire method (the order of its entries): its curves are computed
    // off the window's thread from the last Calculate and the field, and drawn.
    void Metoda_Wybrana(int metoda);

private:
    // The windows and controls, found by their object names from outside.
    Tfrm_Wykres* frm_Wykres = nullptr;
    Tfrm_Wydruk* frm_Wydruk = nullptr;
    Tfrm_Kontur* frm_Kontur = nullptr;
    std::array<QLabel*, maks_pretow + 1> lbl_prety{};                   // [1..50]
    std::array<std::array<QLineEdit*, 5>, maks_pretow + 1> edt_prety{}; // [1..50][1..4]

    QScrollArea* scb_Okno_; // the form, scrolled where the window is smaller
    QWidget* scb_Okno_zawartosc_;
    TPanel* pnl_Dane_;
    TPanel* pnl_Przekroj_;
    TPanel* pnl_Przyciski_;
    TEdytaPodpisana* lbe_Fck_;
    TEdytaPodpisana* lbe_Szer_;
    TEdytaPodpisana* lbe_Fyk_;
    TEdytaPodpisana* lbe_Es_;
    TEdytaPodpisana* lbe_gammaC_;
    TEdytaPodpisana* lbe_Wys_;
    TEdytaPodpisana* lbe_podziaX_;
    TEdytaPodpisana* lbe_podziaY_;
    TEdytaPodpisana* lbe_skok_M_;
    TEdytaPodpisana* lbe_skok_N_;
    TEdytaPodpisana* lbe_Glebokosc_;
    TEdytaPodpisana* lbe_MEd_;
    TEdytaPodpisana* lbe_NEd_;
    TEdytaPodpisana* lbe_Liczba_Pret_;
    TGoraDol* upd_Liczba_Pret_;
    QGroupBox* gbx_Stal_ABC_;
    QRadioButton* rbn_StalA_;
    QRadioButton* rbn_StalB_;
    QRadioButton* rbn_StalC_;
    QGroupBox* gbx_Stal_Typ_;
    QRadioButton* rbn_Walcowana_;
    QRadioButton* rbn_NaZimno_;
    QCheckBox* chk_Gorna_;
    QCheckBox* chk_Dolna_;
    QCheckBox* chk_Lewa_;
    QCheckBox* chk_Prawa_;
    TPanel* pnl_Pozar_;
    TObraz* img_Pozar_;
    QLabel* lbl_num_pret_;
    QLabel* lbl_wspX_;
    QLabel* lbl_wspY_;
    QLabel* lbl_pole_;
    QLabel* lbl_temp_;
    QScrollArea* scb_Prety_;
    QWidget* scb_Prety_zawartosc_;
    QPushButton* btn_Wczytaj_;
    QPushButton* btn_Zapisz_;
    TObraz* img_Przekroj_;
    QPushButton* btn_Oblicz_;
    QPushButton* btn_Wydruk_;
    QPushButton* btn_Kropka_;
    QPushButton* btn_ZapiszMN_;
    QPushButton* btn_Koniec_;
    QLabel* lbl_Wersja_;
    TPanel* pnl_Polski_;
    TObraz* img_Polski_;
    TPanel* pnl_English_;
    TObraz* img_English_;
    TPanel* pnl_LogoDravo_;
    TObraz* img_LogoDravo_;
    QTimer* t_Licznik_;

    void Utworz_Komponenty();
    void Utworz_Przyciski();
    void Ustaw_Kolejnosc_Tab();
    void Polacz_Zdarzenia();
    void Utworz_Prety();
    void Pokaz_Prety();
    void Ustaw_Domyslne();
    void Ustaw_Napisy();
    void Wycofaj_Wyniki();
    void Odswiez_Wykres();
    void Utworz_Skroty();
    // The hints of the buttons and pictures, with their shortcuts, in the window's language.
    void Ustaw_Podpowiedzi();
    // The first activation: the information message, then the file given at start.
    void Pierwsza_Aktywacja();
    // Reads the whole file in the form of the filter (1 text, 2 XML, 3 by its content: XML
    // where it begins with "<"), then fills the fields.
    void Wczytaj_Dane(const QString& plik, int indeks_filtra);
    // The section file's texts of the fields, boxes and buttons, with the standard fire's
    // duration and moisture while they are known for the section on screen.
    TDane_Przekroju Dane_Z_Okna() const;
    // The name a save dialog's answer writes to (Nazwa_Zapisu); nothing, after a message in
    // the window's language, when the name contradicts the chosen type or when the ending
    // added leads to a file that exists (the dialog asked about another name).
    std::optional<QString> Nazwa_Do_Zapisu(QWidget* okno, const TOpcjePliku& o,
                                           const TWybranyPlik& wybor);
    void Wczytaj_Plik_Startowy();
    // Runs a command of the window; its error is reported at once, worded in its language.
    void Wykonaj(QObject* nadawca, void (Tfrm_Tarlun::*polecenie)());
    // The chart's points: the design point while it is shown, and the column's.
    TDane_Wykresu Dane_Wykresu() const;
    // The column dialog's analysis (a copy of the state while its results stand) and the
    // design point.
    TDane_Okna_Slupa Dane_Slupa() const;
    TWejscie Wejscie_Z_Okna() const;
    // The window's edit of each numeric field of the data file, in the file's order
    // (pola_wejscia), then the bar count.
    std::array<QLineEdit*, 8> Pola_Pliku() const;
    // Draws the section into the image of img_Przekroj_.
    void Rysuj_Przekroj(const TWejscie& wejscie);
    void Ustaw_Tlo(const QColor& okno, const QColor& przekroj, const QColor& prety);

    TDialogi& dialogi_;
    TStan stan_;
    QString plik_startowy_;
    QString plik_przekroju_; // the section file last loaded or saved, for the report
    // The standard fire last written into the fields, with the inputs as it left them.
    struct TPozar_Okna {
        TPozar_Raportu blok;
        TWejscie wejscie;
        std::optional<TPole_Temperatur> pole;
    };
    std::optional<TPozar_Okna> pozar_;
    // The fire's fields of the section file last loaded (duration, moisture, curve and its
    // inputs, as the file spells them), with the inputs as it left them.
    struct TPozar_Pliku {
        decltype(TDane_Przekroju::dodatkowe) pola;
        TWejscie wejscie;
    };
    std::optional<TPozar_Pliku> pozar_pliku_;
    std::optional<std::pair<TKrzywa_Pliku, std::optional<double>>> pozar_dla_okna_;
    // The concrete's aggregate: the fire dialog's choice, kept while the dialog is not made.
    TKruszywo kruszywo_ = TKruszywo::krzemianowe;
    TWejscie wejscie_obliczone_; // the inputs of the last Calculate
    bool liczy_ = false;         // Calculate is running
    // Work on copies of the state on a worker thread (praca holds all it touches); the window
    // stays live, with a progress dialog of the words postep after half a second. False when
    // the user abandons it; its error is thrown here.
    bool Licz_W_Tle(std::function<void()> praca, const QString& postep);
    // The fire method chosen in the chart's menu, with its zone method's and fibre method's
    // parameters (the aggregate chosen, the defaults of zones and member); the state of its
    // fire curves for the last Calculate (nothing for the 500 °C isotherm, which is stan_), or
    // where it refused the section a copy without fire curves and why in each language; and
    // whether its section keeps no concrete.
    TMetoda_Pozaru metoda_ = TMetoda_Pozaru::izoterma;
    TMetody_Pozaru Metody() const;
    std::optional<TStan> stan_metody_;
    std::array<QString, 2> odmowa_{};
    bool bez_betonu_metody_ = false;
    // The computed field of the inputs of the last Calculate; nothing without one.
    const TPole_Temperatur* Pole_Metod() const;
    // The state the chart, the export and the report show: the chosen method's.
    const TStan& Stan_Wykresu() const { return stan_metody_ ? *stan_metody_ : stan_; }
    // The chart's data of that state, with the method and what the menu offers.
    TDane_Okna_Wykresu Dane_Okna();
    // The words of a fire that left the shown curves no concrete; otherwise empty.
    QString Uwaga_Pozaru() const;
    bool punkt_zadany_ = false; // the design point was asked for; Calculate shows it again
    // The fire's block while the inputs of the last Calculate hold what the fire gave.
    std::optional<TPozar_Raportu> Pozar_Raportu() const;
    std::map<QAbstractButton*, int> szerokosci_; // designed widths of the captioned boxes
};
