#include "unt_tarlun.h"

#include "unt_bledy.h"
#include "unt_dane.h"
#include "unt_dane_pozaru.h"
#include "unt_eksport.h"
#include "unt_except.h"
#include "unt_formy.h"
#include "unt_kontrolki.h"
#include "unt_language.h"
#include "unt_liczby.h"
#include "unt_napisy_okien.h"
#include "unt_napisy_pozaru.h"
#include "unt_napisy_wykresu.h"
#include "unt_obrazki.h"
#include "unt_okno_konturu.h"
#include "unt_okno_pozaru.h"
#include "unt_okno_slupa.h"
#include "unt_raport.h"
#include "unt_rysunek_przekroju.h"
#include "unt_uklad_strony.h"
#include "unt_wersja.h"
#include "unt_wydruk.h"
#include "unt_wykres.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSemaphore>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int odstep_wierszy = 22; // px between bar rows
constexpr int szer_formy = 619;    // px, the designed form
constexpr int wys_formy = 472;
// The order of the types matters: filter indices count from 1, and saving and loading test them as
// numbers, 1 for the text form, 2 for XML and 3 for a file whose form has to be found out. A type
// put in between would shift those tests.
const QString filtr_danych =
    QStringLiteral("Pliki tekstowe (*.txt)|*.txt|Pliki danych (*.xml)|*.xml|Wszystkie pliki|*.*");

// Callers pass the index of the Polish text plus jezyk (0 or 1), so the two wordings of one
// caption must stand next to each other in the table, Polish first. Napis_Okna and the fire and
// chart texts are indexed in the same way.
QString Napis(int indeks)
{
    return QString::fromStdString(napisy.at(indeks));
}
QString Napis_Okna(int indeks)
{
    return QString::fromStdString(napisy_okien.at(indeks));
}

// The window's keyboard shortcuts.
const QKeySequence skrot_wczytaj(Qt::CTRL | Qt::Key_O);
const QKeySequence skrot_zapisz(Qt::CTRL | Qt::Key_S);
const QKeySequence skrot_eksport(Qt::CTRL | Qt::Key_E);
const QKeySequence skrot_drukuj(Qt::CTRL | Qt::Key_P);
const QKeySequence skrot_informacja(Qt::Key_F1);

// A field's text with a decimal comma or point; a text that is no number takes the
// field's default.
double Liczba_Z_Pola(const QLineEdit* e, double domyslna)
{
    return Tekst_Na_Liczbe(e->text().toStdString(), TSeparator::przecinek_kropka)
        .value_or(domyslna);
}

std::int32_t Calkowita(const QLineEdit* e, std::int32_t domyslna)
{
    return Tekst_Na_Calkowita(e->text().toStdString(), domyslna);
}

// The label is sized to its text once, here. Code that gives it another text later must call
// adjustSize again, as Ustaw_Napisy does, or a longer text is cut at the old width.
QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, const QString& tekst, QPoint miejsce)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    l->move(miejsce);
    l->adjustSize();
    return l;
}

// T is a button class with a constructor of text and parent, such as QPushButton, QCheckBox or
// QRadioButton. The parent owns the button, so no caller deletes it.
template <typename T>
T* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QRect miejsce)
{
    auto* b = new T(tekst, rodzic);
    b->setObjectName(nazwa);
    b->setGeometry(miejsce);
    return b;
}

// Changes only the palette's Window role. A child widget fills itself with that colour only while
// its autoFillBackground is on, which is why Ustaw_Tlo also turns that on for the parts of the bar
// box.
void Ustaw_Tlo_Kontrolki(QWidget* w, const QColor& kolor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kolor);
    w->setPalette(p);
}

// A caption wider than its designed box widens the box as far as its parent allows, so no
// caption is cut in either language.
void Dopasuj_Szerokosc(QAbstractButton* b, int projektowana)
{
    // The right edge stays one pixel inside the parent: a button at x 105 in a group box 155 px
    // wide gets at most 49 px, even when its caption asks for more. The designed width is the
    // lower bound as long as that much room is left.
    const int miejsce = b->parentWidget()->width() - b->x() - 1;
    b->resize(std::min(std::max(projektowana, b->sizeHint().width()), miejsce), b->height());
}

QColor Kolor_Przycisku()
{
    return QApplication::palette().color(QPalette::Button);
}

// Writes a text into a control only when it differs, so that equal texts withdraw nothing.
void Wpisz(QLineEdit* e, const QString& tekst)
{
    if (e->text() != tekst)
        e->setText(tekst);
}

} // namespace

Tfrm_Tarlun::Tfrm_Tarlun(TDialogi& dialogi, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      dialogi_(dialogi)
{
    setObjectName(QStringLiteral("frm_Tarlun"));
    setWindowTitle(Napis(n_tytul));
    // The form of 619 × 472 in a scrolled area: on a screen smaller than the form the window
    // takes the screen's free area and every control stays reachable by scrolling.
    scb_Okno_ = new QScrollArea(this);
    scb_Okno_->setObjectName(QStringLiteral("scb_Okno_"));
    scb_Okno_->setFrameShape(QFrame::NoFrame);
    scb_Okno_->setFocusPolicy(Qt::NoFocus);
    scb_Okno_zawartosc_ = new QWidget;
    scb_Okno_zawartosc_->setObjectName(QStringLiteral("scb_Okno_zawartosc_"));
    scb_Okno_zawartosc_->setFixedSize(szer_formy, wys_formy);
    scb_Okno_->setWidget(scb_Okno_zawartosc_);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(scb_Okno_);
    setMaximumSize(szer_formy, wys_formy);
    resize(szer_formy, wys_formy);
    // A narrow sans-serif of 11 pixels, so the captions fit their designed sizes.
    QFont czcionka;
    czcionka.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                          QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Sans Serif")});
    czcionka.setStyleHint(QFont::SansSerif);
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setAutoFillBackground(true);

    Utworz_Komponenty();
    Utworz_Przyciski();
    Ustaw_Tlo(kolory::srebrny, kolory::zielen_pieniadza, Kolor_Przycisku());

    // Creation, in order.
    lbl_Wersja_->setText(QStringLiteral("wersja " TARLUN_WERSJA));
    lbl_Wersja_->adjustSize();
    pierwsza_aktywacja = true;
    btn_Kropka_->setEnabled(false);
    jezyk = 0;
    setProperty("jezyk", int(jezyk));
    t_Licznik_->start();
    upd_Liczba_Pret_->Ustaw_Zakres(0, maks_pretow);
    frm_Wykres = new Tfrm_Wykres(this);
    frm_Wykres->uwaga_pozaru = [this] { return Uwaga_Pozaru(); };
    frm_Wydruk = new Tfrm_Wydruk(this);
    frm_Kontur = new Tfrm_Kontur(this, jezyk);
    Utworz_Prety();
    Pokaz_Prety();
    Polacz_Zdarzenia();
    Ustaw_Domyslne();
    frm_Wykres->Ustaw_Dane(Dane_Okna());
    Ustaw_Kolejnosc_Tab();
    Utworz_Skroty();
    Ustaw_Podpowiedzi();
    Rysuj_Przekroj(Wejscie_Z_Okna());

    // Centred on the desktop, no larger than its free area.
    if (const QScreen* ekran = screen()) {
        Zmiesc_Na_Ekranie(this);
        move(ekran->availableGeometry().center() - rect().center());
    }
}

Tfrm_Tarlun::~Tfrm_Tarlun() = default;

void Tfrm_Tarlun::Utworz_Komponenty()
{
    QWidget* f = scb_Okno_zawartosc_;
    pnl_Dane_ = new TPanel(f, QStringLiteral("pnl_Dane_"), QRect(5, 5, 330, 380), true);
    pnl_Przekroj_ = new TPanel(f, QStringLiteral("pnl_Przekroj_"), QRect(340, 5, 275, 380), true);
    pnl_Przyciski_ = new TPanel(f, QStringLiteral("pnl_Przyciski_"), QRect(5, 392, 610, 75), true);

    QWidget* d = pnl_Dane_;
    auto edycja = [d](const char* nazwa, const char* podpis, QRect r, const char* tekst,
                      const char* podpowiedz) {
        auto* e = new TEdytaPodpisana(d, QString::fromUtf8(nazwa), QString::fromUtf8(podpis), r,
                                      QString::fromUtf8(tekst));
        if (*podpowiedz)
            e->setToolTip(QString::fromUtf8(podpowiedz));
        return e;
    };
    lbe_Fck_ = edycja("lbe_Fck_", "fck [MPa]", {5, 20, 75, 21}, teksty_domyslne[2],
                      "wytrzymałość na ściskanie");
    lbe_Szer_ =
        edycja("lbe_Szer_", "b [m]", {85, 20, 75, 21}, teksty_domyslne[0], "szerokość przekroju");
    lbe_Fyk_ = edycja("lbe_Fyk_", "fyk [MPa]", {170, 20, 75, 21}, teksty_domyslne[4],
                      "granica plastyczności");
    lbe_Es_ =
        edycja("lbe_Es_", "Es [GPa]", {250, 20, 75, 21}, teksty_domyslne[5], "moduł sprężystości");
    lbe_gammaC_ = edycja("lbe_gammaC_", "gamma_C", {5, 60, 75, 21}, teksty_domyslne[3],
                         "współczynnik częściowy");
    lbe_Wys_ =
        edycja("lbe_Wys_", "h [m]", {85, 60, 75, 21}, teksty_domyslne[1], "wysokość przekroju");
    // The grid, the steps and the choices below open with the default section's.
    const TWejscie domyslne = Wejscie_Domyslne();
    auto calkowita = [](std::int32_t v) { return std::to_string(v); };
    lbe_podziaX_ = edycja("lbe_podziaX_", "podział X", {4, 100, 75, 21},
                          calkowita(domyslne.podzial_X).c_str(), "");
    lbe_podziaY_ = edycja("lbe_podziaY_", "podział Y", {85, 100, 75, 21},
                          calkowita(domyslne.podzial_Y).c_str(), "");
    lbe_skok_M_ = edycja("lbe_skok_M_", "skok M [kNm]", {5, 140, 75, 21},
                         calkowita(domyslne.skok_M).c_str(), "");
    lbe_skok_N_ = edycja("lbe_skok_N_", "skok N [kN]", {85, 140, 75, 21},
                         calkowita(domyslne.skok_N).c_str(), "");
    lbe_Glebokosc_ = edycja("lbe_Glebokosc_", "Głębokość opalenia [m]", {200, 155, 75, 21},
                            teksty_domyslne[6], "");
    lbe_MEd_ = edycja("lbe_MEd_", "MEd [kNm]", {5, 180, 75, 21}, "0", "");
    lbe_NEd_ = edycja("lbe_NEd_", "NEd [kN]", {85, 180, 75, 21}, "0", "");
    lbe_Liczba_Pret_ = edycja("lbe_Liczba_Pret_", "Liczba prętów", {22, 220, 80, 21}, "4", "");
    for (auto* e : {lbe_Fck_, lbe_Szer_, lbe_gammaC_, lbe_Wys_})
        e->Ustaw_Kolor(kolory::zolty);
    for (auto* e : {lbe_Fyk_, lbe_Es_, lbe_Liczba_Pret_})
        e->Ustaw_Kolor(kolory::limonka);
    lbe_Glebokosc_->Ustaw_Kolor(kolory::czerwony, Qt::white);
    QFont tahoma = lbe_Glebokosc_->Podpis()->font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    lbe_Glebokosc_->Podpis()->setFont(tahoma);
    lbe_Glebokosc_->Ustaw_Podpis(lbe_Glebokosc_->Podpis()->text());
    for (auto* e : {lbe_podziaX_, lbe_podziaY_, lbe_skok_M_, lbe_skok_N_, lbe_Liczba_Pret_})
        e->Tylko_Cyfry();
    lbe_Liczba_Pret_->setReadOnly(true);
    upd_Liczba_Pret_ =
        new TGoraDol(d, QStringLiteral("upd_Liczba_Pret_"), {102, 220, 15, 21}, lbe_Liczba_Pret_);
    upd_Liczba_Pret_->Ustaw_Zakres(0, 100);
    upd_Liczba_Pret_->Ustaw_Pozycje(4);

    gbx_Stal_ABC_ = new QGroupBox(d);
    gbx_Stal_ABC_->setObjectName(QStringLiteral("gbx_Stal_ABC_"));
    gbx_Stal_ABC_->setGeometry(170, 45, 155, 30);
    rbn_StalA_ = Przycisk<QRadioButton>(gbx_Stal_ABC_, QStringLiteral("rbn_StalA_"),
                                        QStringLiteral("stal A"), {5, 6, 46, 17});
    rbn_StalB_ = Przycisk<QRadioButton>(gbx_Stal_ABC_, QStringLiteral("rbn_StalB_"),
                                        QStringLiteral("stal B"), {55, 6, 46, 17});
    rbn_StalC_ = Przycisk<QRadioButton>(gbx_Stal_ABC_, QStringLiteral("rbn_StalC_"),
                                        QStringLiteral("stal C"), {105, 6, 46, 17});
    (domyslne.klasa_stali == 1   ? rbn_StalA_
     : domyslne.klasa_stali == 3 ? rbn_StalC_
                                 : rbn_StalB_)
        ->setChecked(true);
    gbx_Stal_Typ_ = new QGroupBox(d);
    gbx_Stal_Typ_->setObjectName(QStringLiteral("gbx_Stal_Typ_"));
    gbx_Stal_Typ_->setGeometry(170, 80, 155, 50);
    rbn_Walcowana_ =
        Przycisk<QRadioButton>(gbx_Stal_Typ_, QStringLiteral("rbn_Walcowana_"),
                               QStringLiteral("stal walcowana na gorąco"), {10, 6, 135, 17});
    rbn_NaZimno_ =
        Przycisk<QRadioButton>(gbx_Stal_Typ_, QStringLiteral("rbn_NaZimno_"),
                               QStringLiteral("stal obrabiana na zimno"), {10, 26, 135, 17});
    (domyslne.rodzaj_stali == 2 ? rbn_NaZimno_ : rbn_Walcowana_)->setChecked(true);

    chk_Gorna_ = Przycisk<QCheckBox>(d, QStringLiteral("chk_Gorna_"),
                                     QStringLiteral("górna krawędź"), {170, 180, 90, 17});
    chk_Dolna_ = Przycisk<QCheckBox>(d, QStringLiteral("chk_Dolna_"),
                                     QStringLiteral("dolna krawędź"), {170, 195, 90, 17});
    chk_Lewa_ = Przycisk<QCheckBox>(d, QStringLiteral("chk_Lewa_"), QStringLiteral("lewa krawędź"),
                                    {170, 210, 90, 17});
    chk_Prawa_ = Przycisk<QCheckBox>(d, QStringLiteral("chk_Prawa_"),
                                     QStringLiteral("prawa krawędź"), {170, 225, 90, 17});
    chk_Gorna_->setChecked(domyslne.kraw_gorna);
    chk_Dolna_->setChecked(domyslne.kraw_dolna);
    chk_Lewa_->setChecked(domyslne.kraw_lewa);
    chk_Prawa_->setChecked(domyslne.kraw_prawa);
    // Small indicators close to their captions, as the designed widths expect.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             chk_Gorna_, chk_Dolna_, chk_Lewa_, chk_Prawa_, rbn_StalA_, rbn_StalB_, rbn_StalC_,
             rbn_Walcowana_, rbn_NaZimno_})
        szerokosci_[b] = b->width();
    for (QCheckBox* c : {chk_Gorna_, chk_Dolna_, chk_Lewa_, chk_Prawa_})
        c->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"
                                        "QCheckBox::indicator { width: 11px; height: 11px; }"));
    for (QRadioButton* r : {rbn_StalA_, rbn_StalB_, rbn_StalC_, rbn_Walcowana_, rbn_NaZimno_})
        r->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; background-color: lime; }"
                                        "QRadioButton::indicator { width: 11px; height: 11px; }"));
    // The captions the window opens with fit as those of a change of language do.
    for (const auto& [b, szerokosc] : szerokosci_)
        Dopasuj_Szerokosc(b, szerokosc);

    pnl_Pozar_ = new TPanel(d, QStringLiteral("pnl_Pozar_"), QRect(280, 178, 33, 61));
    img_Pozar_ = new TObraz(pnl_Pozar_, QStringLiteral("img_Pozar_"), QRect(0, 0, 33, 61));
    img_Pozar_->Obraz() = Obraz_Plomienia();
    img_Pozar_->Ustaw_Rozciaganie(true);
    img_Pozar_->setToolTip(QString::fromStdString(napisy_pozaru.at(np_podpowiedz_plomienia)));

    lbl_num_pret_ = Etykieta(d, QStringLiteral("lbl_num_pret_"), QStringLiteral("nr"), {10, 250});
    lbl_wspX_ = Etykieta(d, QStringLiteral("lbl_wspX_"), QStringLiteral("X [m]"), {40, 250});
    lbl_wspY_ = Etykieta(d, QStringLiteral("lbl_wspY_"), QStringLiteral("Y [m]"), {88, 250});
    lbl_pole_ = Etykieta(d, QStringLiteral("lbl_pole_"), QStringLiteral("Pole [cm²]"), {125, 250});
    lbl_temp_ = Etykieta(d, QStringLiteral("lbl_temp_"), QStringLiteral("T [°C]"), {188, 250});

    scb_Prety_ = new QScrollArea(d);
    scb_Prety_->setObjectName(QStringLiteral("scb_Prety_"));
    scb_Prety_->setGeometry(5, 270, 240, 100);
    scb_Prety_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scb_Prety_zawartosc_ = new QWidget;
    scb_Prety_zawartosc_->setObjectName(QStringLiteral("scb_Prety_zawartosc_"));
    scb_Prety_zawartosc_->setFixedSize(220, 0);
    scb_Prety_->setWidget(scb_Prety_zawartosc_);

    btn_Wczytaj_ = Przycisk<QPushButton>(d, QStringLiteral("btn_Wczytaj_"),
                                         QStringLiteral("Wczytaj dane"), {250, 270, 75, 25});
    btn_Zapisz_ = Przycisk<QPushButton>(d, QStringLiteral("btn_Zapisz_"),
                                        QStringLiteral("Zapisz dane"), {250, 310, 75, 25});

    img_Przekroj_ = new TObraz(pnl_Przekroj_, QStringLiteral("img_Przekroj_"), {1, 1, 273, 378});

    t_Licznik_ = new QTimer(this);
    t_Licznik_->setObjectName(QStringLiteral("t_Licznik_"));
    t_Licznik_->setInterval(1000);

    ofd_Wczytaj_ = {QStringLiteral("Wczytywanie danych"), filtr_danych, 2, QStringLiteral("xml"),
                    QStringLiteral("dane_tarlun")};
    sfd_Zapisz_ = {QStringLiteral("Zapisywanie danych"), filtr_danych, 2, QStringLiteral("xml"),
                   QStringLiteral("dane_tarlun")};
    sfd_Raport_ = {QString(), QString(), 1, QStringLiteral("pdf"), QStringLiteral("raport_tarlun")};
    sfd_Wykres_ = {QString(), QString(), 1, QStringLiteral("png"), QStringLiteral("wykres_tarlun")};
    sfd_ZapiszMN_ = {QStringLiteral("Zapisywanie wyników"),
                     QStringLiteral("Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki|*.*"), 1,
                     QStringLiteral("txt"), QStringLiteral("wyniki_N-M")};
}

void Tfrm_Tarlun::Utworz_Przyciski()
{
    QWidget* p = pnl_Przyciski_;
    btn_Oblicz_ = Przycisk<QPushButton>(p, QStringLiteral("btn_Oblicz_"),
                                        QStringLiteral("Obliczenia"), {5, 8, 120, 25});
    btn_Oblicz_->setDefault(true);
    btn_Wydruk_ = Przycisk<QPushButton>(p, QStringLiteral("btn_Wydruk_"),
                                        QStringLiteral("Drukowanie"), {135, 8, 120, 25});
    btn_Kropka_ = Przycisk<QPushButton>(p, QStringLiteral("btn_Kropka_"),
                                        QStringLiteral("Pokaż (NEd, MEd)"), {5, 43, 120, 25});
    btn_ZapiszMN_ = Przycisk<QPushButton>(p, QStringLiteral("btn_ZapiszMN_"),
                                          QStringLiteral("Zapisz N-M"), {135, 43, 120, 25});
    btn_Koniec_ = Przycisk<QPushButton>(p, QStringLiteral("btn_Koniec_"), QStringLiteral("Koniec"),
                                        {265, 43, 120, 25});
    // Printing and saving the table need results, so both stay disabled until btn_Oblicz_Click
    // succeeds, and Wycofaj_Wyniki disables them again.
    btn_Wydruk_->setEnabled(false);
    btn_ZapiszMN_->setEnabled(false);

    lbl_Wersja_ = Etykieta(p, QStringLiteral("lbl_Wersja_"), QStringLiteral("wersja"), {300, 14});
    QFont f = lbl_Wersja_->font();
    f.setPixelSize(13);
    lbl_Wersja_->setFont(f);

    // Makes a framed picture that works as a button: a panel with an image inside its one-pixel
    // border, so a panel of 56 by 26 holds an image of 54 by 24. Both are returned because the
    // window keeps each in a member, and the click is connected later, in Polacz_Zdarzenia.
    auto obrazek = [p](const char* panel, const char* nazwa, QRect r, const QImage& obraz,
                       const char* podpowiedz) {
        auto* pnl = new TPanel(p, QString::fromUtf8(panel), r, true);
        auto* img =
            new TObraz(pnl, QString::fromUtf8(nazwa), QRect(1, 1, r.width() - 2, r.height() - 2));
        img->Obraz() = obraz;
        img->Ustaw_Rozciaganie(true);
        img->setToolTip(QString::fromUtf8(podpowiedz));
        img->setCursor(Qt::PointingHandCursor);
        return std::pair{pnl, img};
    };
    std::tie(pnl_Polski_, img_Polski_) = obrazek("pnl_Polski_", "img_Polski_", {410, 8, 56, 26},
                                                 Obraz_Flagi_Polski(), "wersja polska");
    std::tie(pnl_English_, img_English_) = obrazek(
        "pnl_English_", "img_English_", {410, 43, 56, 25}, Obraz_Flagi_UK(), "english version");
    std::tie(pnl_LogoDravo_, img_LogoDravo_) =
        obrazek("pnl_LogoDravo_", "img_LogoDravo_", {480, 10, 116, 56}, Obraz_Logo(),
                "Dravo Velna, kliknij po info");
}

// The colours are those of the window with two of its panels, of the section's panel, and of the
// bar box. Printing calls this twice, first with white for the snapshot and then with the button
// colour.
void Tfrm_Tarlun::Ustaw_Tlo(const QColor& okno, const QColor& przekroj, const QColor& prety)
{
    for (QWidget* w : std::initializer_list<QWidget*>{this, pnl_Dane_, pnl_Przyciski_})
        Ustaw_Tlo_Kontrolki(w, okno);
    Ustaw_Tlo_Kontrolki(pnl_Przekroj_, przekroj);
    // The whole box, also where there are no rows, has the rows' colour.
    for (QWidget* w :
         {static_cast<QWidget*>(scb_Prety_), scb_Prety_->viewport(), scb_Prety_zawartosc_}) {
        Ustaw_Tlo_Kontrolki(w, prety);
        w->setAutoFillBackground(true);
    }
}

// Must run after Utworz_Prety, since the list takes in the fields of all maks_pretow rows. Rows
// that are hidden stay in the chain, and Qt passes over them when Tab is pressed, so a change of
// the bar count needs no new order.
void Tfrm_Tarlun::Ustaw_Kolejnosc_Tab()
{
    QList<QWidget*> kolejnosc = {
        lbe_Fck_,    lbe_gammaC_, lbe_Szer_,  lbe_Wys_,       lbe_Fyk_,        lbe_Es_,
        rbn_StalA_,  rbn_StalB_,  rbn_StalC_, rbn_Walcowana_, rbn_NaZimno_,    lbe_Glebokosc_,
        chk_Gorna_,  chk_Dolna_,  chk_Lewa_,  chk_Prawa_,     lbe_podziaX_,    lbe_podziaY_,
        lbe_skok_M_, lbe_skok_N_, lbe_MEd_,   lbe_NEd_,       lbe_Liczba_Pret_};
    for (int i = 1; i <= maks_pretow; ++i)
        for (int j = 1; j <= 4; ++j)
            kolejnosc << edt_prety[i][j];
    kolejnosc << btn_Wczytaj_ << btn_Zapisz_ << btn_Oblicz_ << btn_Kropka_ << btn_Wydruk_
              << btn_ZapiszMN_ << btn_Koniec_;
    // setTabOrder links one pair at a time, so the pairs are given in list order and each link
    // builds on the one before it.
    for (qsizetype i = 1; i < kolejnosc.size(); ++i)
        setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}

// All maks_pretow rows are made once and hidden. Pokaz_Prety only switches their visibility, so a
// bar's texts survive when the count is lowered and raised again. Both arrays are used from index
// 1: the row is the bar's number, and columns 1 to 4 are X, Y, area and temperature.
void Tfrm_Tarlun::Utworz_Prety()
{
    upd_Liczba_Pret_->Ustaw_Zakres(0, maks_pretow);
    for (int i = 1; i <= maks_pretow; ++i) {
        // Bar 3 starts at 2 × 22 = 44 px, which puts its number at y 52 and its fields at y 49;
        // the number sits lower so that its text lines up with the text in the fields.
        const int gora = (i - 1) * odstep_wierszy;
        QLabel* l = new QLabel(QString::number(i), scb_Prety_zawartosc_);
        l->setObjectName(QStringLiteral("lbl_pret_%1").arg(i));
        l->move(5, gora + 8);
        l->adjustSize();
        l->hide();
        lbl_prety[i] = l;
        for (int j = 1; j <= 4; ++j) {
            auto* e = new QLineEdit(QStringLiteral("0"), scb_Prety_zawartosc_);
            e->setObjectName(QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
            e->setAlignment(Qt::AlignCenter);
            e->setGeometry((j - 1) * 50 + 25, gora + 5, 40, 19);
            e->setProperty("tag", j);
            e->hide();
            edt_prety[i][j] = e;
            // Bound last, so creating the rows raises no change.
            connect(e, &QLineEdit::textChanged, this, [this, e, j] { lbe_Stal_Change(e, j); });
        }
    }
}

void Tfrm_Tarlun::Pokaz_Prety()
{
    // A count that is no number shows four rows, and one outside 0 to maks_pretow is brought to
    // the nearer end, so the loop never asks for a row that does not exist.
    const int n = std::clamp(Calkowita(lbe_Liczba_Pret_, 4), 0, maks_pretow);
    for (int i = 1; i <= maks_pretow; ++i) {
        const bool widoczny = i <= n;
        lbl_prety[i]->setVisible(widoczny);
        for (int j = 1; j <= 4; ++j)
            edt_prety[i][j]->setVisible(widoczny);
    }
    // The height is n - 1 row steps plus one field of 19 px with 5 px above and below it. Six bars
    // give 5 × 22 + 29 = 139 px, more than the scroll area's 100, so the bars scroll; no bars give
    // 0.
    scb_Prety_zawartosc_->setFixedHeight(n > 0 ? (n - 1) * odstep_wierszy + 5 + 19 + 5 : 0);
}

void Tfrm_Tarlun::Ustaw_Domyslne()
{
    stan_.skok_M = 100;
    stan_.skok_N = 1000;
    stan_.obliczone = stan_.pokaz_punkt = stan_.pozar_obliczony = false;
    stan_.klasa_stali = 1;
    stan_.rodzaj_stali = 1;
    // Six bars take the place of the four the field is built with. prety_domyslne counts from 0,
    // hence the i - 1 and j - 1 against the arrays of controls.
    upd_Liczba_Pret_->Ustaw_Pozycje(6);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j)
            edt_prety[i][j]->setText(QString::fromUtf8(prety_domyslne[i - 1][j - 1]));
}

void Tfrm_Tarlun::Polacz_Zdarzenia()
{
    for (TEdytaPodpisana* e : {lbe_Fck_, lbe_Szer_, lbe_Wys_, lbe_gammaC_, lbe_Fyk_, lbe_Es_,
                               lbe_podziaX_, lbe_podziaY_, lbe_Glebokosc_})
        connect(e, &QLineEdit::textChanged, this, [this, e] { lbe_Dane_Change(e); });
    for (TEdytaPodpisana* e : {lbe_MEd_, lbe_NEd_})
        connect(e, &QLineEdit::textChanged, this, &Tfrm_Tarlun::lbe_MEd_NEd_Change);
    for (TEdytaPodpisana* e : {lbe_skok_M_, lbe_skok_N_})
        connect(e, &QLineEdit::textChanged, this, &Tfrm_Tarlun::lbe_skok_MN_Change);
    connect(lbe_Liczba_Pret_, &QLineEdit::textChanged, this, &Tfrm_Tarlun::lbe_Liczba_Pret_Change);
    // The edges, the steel and the bar count change the section as much as its texts do.
    for (QCheckBox* c : {chk_Gorna_, chk_Dolna_, chk_Lewa_, chk_Prawa_})
        connect(c, &QCheckBox::toggled, this, &Tfrm_Tarlun::chk_Krawedz_Click);
    for (QRadioButton* r : {rbn_StalA_, rbn_StalB_, rbn_StalC_, rbn_Walcowana_, rbn_NaZimno_})
        connect(r, &QRadioButton::toggled, this, [this](bool wybrany) {
            if (wybrany) // once per change of the group, from the button that takes it
                Wycofaj_Wyniki();
        });
    // Commands that can fail report their error before it leaves the handler.
    const std::pair<QPushButton*, void (Tfrm_Tarlun::*)()> polecenia[] = {
        {btn_Oblicz_, &Tfrm_Tarlun::btn_Oblicz_Click},
        {btn_Kropka_, &Tfrm_Tarlun::btn_Kropka_Click},
        {btn_Koniec_, &Tfrm_Tarlun::btn_Koniec_Click},
        {btn_Wydruk_, &Tfrm_Tarlun::btn_Wydruk_Click},
        {btn_ZapiszMN_, &Tfrm_Tarlun::btn_ZapiszMN_Click},
        {btn_Wczytaj_, &Tfrm_Tarlun::btn_Wczytaj_Click},
        {btn_Zapisz_, &Tfrm_Tarlun::btn_Zapisz_Click}};
    for (const auto& para : polecenia) {
        QPushButton* przycisk = para.first;
        const auto polecenie = para.second;
        connect(przycisk, &QPushButton::clicked, this,
                [this, przycisk, polecenie] { Wykonaj(przycisk, polecenie); });
    }
    connect(frm_Wykres, &Tfrm_Wykres::Kontur_Wybrany, frm_Kontur,
            [this] { Raportuj_Bledy(frm_Kontur, [this] { frm_Kontur->Otworz(stan_); }); });
    // The column dialog, created the first time in the window's language and handed the
    // analysis and the design point at each opening; its first- and second-order points go to
    // the chart.
    connect(frm_Wykres, &Tfrm_Wykres::Slup_Wybrany, this, [this] {
        auto* slup = findChild<Tfrm_Slup*>(QStringLiteral("frm_Slup"), Qt::FindDirectChildrenOnly);
        if (slup == nullptr) {
            slup = new Tfrm_Slup(this, dialogi_, jezyk);
            connect(slup, &Tfrm_Slup::Wynik, frm_Wykres, &Tfrm_Wykres::Ustaw_Slup);
        }
        slup->Ustaw_Dane(Dane_Slupa());
        Raportuj_Bledy(slup, [slup] { slup->Pokaz(); });
    });
    connect(frm_Wykres, &Tfrm_Wykres::Raport_Wybrany, frm_Wykres,
            [this] { Wykonaj(frm_Wykres, &Tfrm_Tarlun::act_Raport_Click); });
    connect(frm_Wykres, &Tfrm_Wykres::Zapis_Wybrany, frm_Wykres,
            [this] { Wykonaj(frm_Wykres, &Tfrm_Tarlun::act_Zapisz_Wykres_Click); });
    connect(frm_Wykres, &Tfrm_Wykres::Metoda_Wybrana, frm_Wykres, [this](int metoda) {
        Raportuj_Bledy(frm_Wykres, [this, metoda] {
            try {
                Metoda_Wybrana(metoda);
            } catch (const TBlad& blad) {
                throw std::runtime_error(Opis_Bledu(blad, jezyk));
            }
        });
    });
    connect(t_Licznik_, &QTimer::timeout, this, &Tfrm_Tarlun::t_Licznik_Timer);
    connect(img_Polski_, &TObraz::Klikniecie, this, &Tfrm_Tarlun::img_Polski_Click);
    connect(img_English_, &TObraz::Klikniecie, this, &Tfrm_Tarlun::img_English_Click);
    connect(img_LogoDravo_, &TObraz::Klikniecie, this, &Tfrm_Tarlun::img_LogoDravo_Click);
    connect(img_Pozar_, &TObraz::Klikniecie, this, &Tfrm_Tarlun::Pokaz_Pozar);
}

void Tfrm_Tarlun::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // ActivationChange comes both when the window gains and when it loses the focus, hence the
    // test of isActiveWindow. The flag is cleared before the timer is set, so the start-up step is
    // scheduled once, however often the user comes back.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && pierwsza_aktywacja) {
        pierwsza_aktywacja = false;
        // Shown once the activation is over, not from inside it.
        QTimer::singleShot(0, this, &Tfrm_Tarlun::Pierwsza_Aktywacja);
    }
}

// The information message is shown first and the start-up file is read after it. The file goes
// through Wykonaj, so one that cannot be read is reported like an error of the load button.
// plik_startowy_ has to be set before the window is first activated, since nothing looks at it
// later.
void Tfrm_Tarlun::Pierwsza_Aktywacja()
{
    img_LogoDravo_Click();
    if (!plik_startowy_.isEmpty())
        Wykonaj(this, &Tfrm_Tarlun::Wczytaj_Plik_Startowy);
}

void Tfrm_Tarlun::Wykonaj(QObject* nadawca, void (Tfrm_Tarlun::*polecenie)())
{
    Raportuj_Bledy(nadawca, [this, polecenie] {
        try {
            (this->*polecenie)();
        } catch (const TBlad& blad) {
            // Worded in the window's language (the report's and the pictures' errors among
            // them); an error of the inputs as typed keeps its kind, so that it is shown
            // without the words of a program's error.
            if (Blad_Danych(blad))
                throw;
            throw std::runtime_error(Opis_Bledu(blad, jezyk));
        }
    });
}

void Tfrm_Tarlun::Utworz_Skroty()
{
    // Each shortcut presses its button, so it does just what the button does, and only
    // while the button is enabled.
    const std::pair<QKeySequence, QPushButton*> skroty[] = {{skrot_wczytaj, btn_Wczytaj_},
                                                            {skrot_zapisz, btn_Zapisz_},
                                                            {skrot_eksport, btn_ZapiszMN_},
                                                            {skrot_drukuj, btn_Wydruk_}};
    for (const auto& para : skroty) {
        QPushButton* const przycisk = para.second;
        auto* skrot = new QShortcut(para.first, this);
        skrot->setObjectName(QStringLiteral("skr_") + przycisk->objectName());
        connect(skrot, &QShortcut::activated, przycisk, [przycisk] {
            if (przycisk->isEnabled())
                przycisk->click();
        });
    }
    // The fields give the shortcuts way (eventFilter).
    for (QLineEdit* e : scb_Okno_zawartosc_->findChildren<QLineEdit*>())
        e->installEventFilter(this);
    auto* informacja = new QShortcut(skrot_informacja, this);
    informacja->setObjectName(QStringLiteral("skr_informacja"));
    connect(informacja, &QShortcut::activated, this, &Tfrm_Tarlun::img_LogoDravo_Click);
}

bool Tfrm_Tarlun::eventFilter(QObject* o, QEvent* e)
{
    // A field's own binding of a shortcut's keys (on X11 Ctrl+E moves to the end of the
    // line) would take them from the window: the override is refused, so that each shortcut
    // works from every field as from the buttons.
    if (e->type() == QEvent::ShortcutOverride) {
        const QKeySequence klawisze(static_cast<QKeyEvent*>(e)->keyCombination());
        for (const QKeySequence& s : {skrot_wczytaj, skrot_zapisz, skrot_eksport, skrot_drukuj})
            if (klawisze == s) {
                e->ignore();
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

void Tfrm_Tarlun::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    img_Przekroj_->Dopasuj_Obraz();
}

void Tfrm_Tarlun::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Zmiesc_Na_Ekranie(this);
    // Where one direction is cut, its scroll bar stands beside the form, not over it, as far
    // as the free area allows.
    const int pasek = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scb_Okno_);
    QSize rozmiar = size();
    if (rozmiar.height() < wys_formy && rozmiar.width() == szer_formy)
        rozmiar.rwidth() += pasek;
    else if (rozmiar.width() < szer_formy && rozmiar.height() == wys_formy)
        rozmiar.rheight() += pasek;
    if (rozmiar != size()) {
        setMaximumSize(rozmiar);
        resize(rozmiar);
        Zmiesc_Na_Ekranie(this);
    }
}

void Tfrm_Tarlun::keyPressEvent(QKeyEvent* e)
{
    // Enter that no control took: a focused push button is pressed, anywhere else the
    // default button Calculate is.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // qobject_cast gives null both when nothing has the focus and when the focus is on
        // something other than a push button, so Enter in a field starts the calculation. The
        // handling is needed here because Qt presses a default button by itself only in a QDialog,
        // and this window is a plain QWidget.
        auto* przycisk = qobject_cast<QPushButton*>(focusWidget());
        (przycisk != nullptr && przycisk->isEnabled() ? przycisk : btn_Oblicz_)->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Tfrm_Tarlun::Wycofaj_Wyniki()
{
    stan_.obliczone = false;
    stan_metody_.reset();
    odmowa_ = {};
    stan_.pokaz_punkt = false;
    // A focused command that goes would hand the focus to the next enabled button, Koniec,
    // where the next Enter quits; it goes to Calculate, the default button, instead.
    // (also while another window is active: the focus the window keeps for its return).
    const QWidget* fokus = focusWidget();
    if (fokus == btn_Kropka_ || fokus == btn_Wydruk_ || fokus == btn_ZapiszMN_)
        btn_Oblicz_->setFocus(Qt::OtherFocusReason);
    btn_Kropka_->setEnabled(false);
    btn_Wydruk_->setEnabled(false);
    btn_ZapiszMN_->setEnabled(false);
    Odswiez_Wykres();
    frm_Kontur->Wycofaj();
    if (auto* slup = findChild<Tfrm_Slup*>(QStringLiteral("frm_Slup"), Qt::FindDirectChildrenOnly))
        slup->Wycofaj();
}

void Tfrm_Tarlun::Odswiez_Wykres()
{
    // The chart is handed what it shows; a hidden chart draws itself when it is shown again
    // (and printing draws it too), so the withdrawals of start-up and of a load do no drawing.
    if (frm_Wykres == nullptr)
        return;
    frm_Wykres->Ustaw_Dane(Dane_Okna());
    if (!frm_Wykres->isVisible())
        return;
    frm_Wykres->Odswiez();
}

// Removes leading minus signs one at a time by raising itself again. From "--25" the first call
// writes "-25", the second writes "25", and only the third reaches Wycofaj_Wyniki. The earlier
// calls return straight after setText, so the results are withdrawn once and not three times.
void Tfrm_Tarlun::lbe_Dane_Change(QLineEdit* nadawca)
{
    const QString t = nadawca->text();
    if (t.startsWith(QLatin1Char('-'))) {
        nadawca->setText(t.mid(1)); // raises this handler again for the next minus
        return;
    }
    Wycofaj_Wyniki();
}

void Tfrm_Tarlun::lbe_MEd_NEd_Change()
{
    stan_.MEd = Liczba_Z_Pola(lbe_MEd_, TWejscie{}.MEd);
    stan_.NEd = Liczba_Z_Pola(lbe_NEd_, TWejscie{}.NEd);
    Odswiez_Wykres();
    if (frm_Kontur != nullptr)
        frm_Kontur->Ustaw_Dane({stan_.NEd, stan_.skok_M});
}

void Tfrm_Tarlun::lbe_skok_MN_Change()
{
    stan_.skok_M = Calkowita(lbe_skok_M_, TWejscie{}.skok_M);
    stan_.skok_N = Calkowita(lbe_skok_N_, TWejscie{}.skok_N);
    Odswiez_Wykres();
    if (frm_Kontur != nullptr)
        frm_Kontur->Ustaw_Dane({stan_.NEd, stan_.skok_M});
}

void Tfrm_Tarlun::lbe_Liczba_Pret_Change()
{
    Pokaz_Prety();
    Wycofaj_Wyniki();
}

// Only column 3, the bar's area, loses a leading minus. Coordinates and temperatures keep theirs.
// As in lbe_Dane_Change, the corrected text raises this handler again, and that call withdraws the
// results.
void Tfrm_Tarlun::lbe_Stal_Change(QLineEdit* nadawca, int kolumna)
{
    const QString t = nadawca->text();
    if (kolumna == 3 && t.startsWith(QLatin1Char('-'))) {
        nadawca->setText(t.mid(1));
        return;
    }
    Wycofaj_Wyniki();
}

// The section is drawn at once, so that a click on an edge is seen without waiting for the timer's
// next second.
void Tfrm_Tarlun::chk_Krawedz_Click()
{
    Rysuj_Przekroj(Wejscie_Z_Okna());
    Wycofaj_Wyniki();
}

// Typing in the fields withdraws results but draws no section, so this tick, once a second, is
// what makes the picture follow the typed sizes and bars. It reads the fields and leaves stan_
// untouched.
void Tfrm_Tarlun::t_Licznik_Timer()
{
    Rysuj_Przekroj(Wejscie_Z_Okna());
}

// The one place where the controls become numbers. It changes nothing, so the timer, the fire
// dialog, printing and saving can call it at any moment, also while a field is half typed.
TWejscie Tfrm_Tarlun::Wejscie_Z_Okna() const
{
    // A text that does not convert takes the default of its field.
    const TWejscie d;
    TWejscie w;
    w.podzial_X = Calkowita(lbe_podziaX_, d.podzial_X);
    w.podzial_Y = Calkowita(lbe_podziaY_, d.podzial_Y);
    w.skok_M = Calkowita(lbe_skok_M_, d.skok_M);
    w.skok_N = Calkowita(lbe_skok_N_, d.skok_N);
    w.fck = Liczba_Z_Pola(lbe_Fck_, d.fck);
    w.gamma_C = Liczba_Z_Pola(lbe_gammaC_, d.gamma_C);
    w.wys = Liczba_Z_Pola(lbe_Wys_, d.wys);
    w.szer = Liczba_Z_Pola(lbe_Szer_, d.szer);
    w.fyk = Liczba_Z_Pola(lbe_Fyk_, d.fyk);
    w.Es = Liczba_Z_Pola(lbe_Es_, d.Es);
    w.MEd = Liczba_Z_Pola(lbe_MEd_, d.MEd);
    w.NEd = Liczba_Z_Pola(lbe_NEd_, d.NEd);
    w.glebokosc = Liczba_Z_Pola(lbe_Glebokosc_, d.glebokosc);
    w.kraw_gorna = chk_Gorna_->isChecked();
    w.kraw_dolna = chk_Dolna_->isChecked();
    w.kraw_lewa = chk_Lewa_->isChecked();
    w.kraw_prawa = chk_Prawa_->isChecked();
    // The class is 1, 2 or 3 for A, B or C, and 0 where no button of the group is checked; the
    // steel type next is 1 or 2 with the same meaning of 0.
    w.klasa_stali = rbn_StalA_->isChecked()   ? 1
                    : rbn_StalB_->isChecked() ? 2
                    : rbn_StalC_->isChecked() ? 3
                                              : 0;
    w.rodzaj_stali = rbn_Walcowana_->isChecked() ? 1 : rbn_NaZimno_->isChecked() ? 2 : 0;
    // Rows past the count keep their texts but are hidden, and they are left out here. A count
    // that is no number reads as no bars, and a bar's field that is no number reads as 0.
    const int n = std::clamp(Calkowita(lbe_Liczba_Pret_, 0), 0, maks_pretow);
    for (int i = 1; i <= n; ++i)
        w.prety.push_back({Liczba_Z_Pola(edt_prety[i][1], 0), Liczba_Z_Pola(edt_prety[i][2], 0),
                           Liczba_Z_Pola(edt_prety[i][3], 0), Liczba_Z_Pola(edt_prety[i][4], 0)});
    return w;
}

void Tfrm_Tarlun::Pokaz_Pozar()
{
    auto* okno = findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"), Qt::FindDirectChildrenOnly);
    if (okno == nullptr) {
        okno = new Tfrm_Pozar(
            this, dialogi_, [this] { return Wejscie_Z_Okna(); }, jezyk);
        connect(okno, &Tfrm_Pozar::Wpisz, this,
                [this, okno](const QString& g, const QStringList& t, const TPozar_Raportu& b) {
                    Wpisz_Pozar(g, t, b, okno->Pole());
                });
        // A new aggregate withdraws the curves of the methods that take it.
        connect(okno, &Tfrm_Pozar::Kruszywo_Zmienione, this, [this](TKruszywo k) {
            const bool zmiana = k != kruszywo_;
            kruszywo_ = k;
            if (zmiana && stan_metody_ &&
                (metoda_ == TMetoda_Pozaru::strefy || metoda_ == TMetoda_Pozaru::wlokna))
                Wycofaj_Wyniki();
        });
    }
    okno->Ustaw_Kruszywo(kruszywo_);
    if (pozar_dla_okna_)
        okno->Ustaw_Pozar(pozar_dla_okna_->first, pozar_dla_okna_->second);
    pozar_dla_okna_.reset();
    okno->Ustaw_Jezyk(jezyk);
    okno->Pokaz();
}

// An open or already created dialog takes the file's fire at once. Otherwise the fire is stored
// for Pokaz_Pozar, and a later file replaces one still waiting.
void Tfrm_Tarlun::Ustaw_Pozar_Okna(const TKrzywa_Pliku& k, std::optional<double> minuty)
{
    if (auto* okno =
            findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"), Qt::FindDirectChildrenOnly)) {
        okno->Ustaw_Pozar(k, minuty);
        return;
    }
    pozar_dla_okna_.emplace(k, minuty);
}

void Tfrm_Tarlun::Wpisz_Pozar(const QString& glebokosc, const QStringList& temperatury,
                              const TPozar_Raportu& blok, std::optional<TPole_Temperatur> pole)
{
    lbe_Glebokosc_->setText(glebokosc);
    const int n = std::min<int>(temperatury.size(), maks_pretow);
    for (int i = 0; i < n; ++i)
        edt_prety[i + 1][4]->setText(temperatury[i]);
    pozar_ = TPozar_Okna{blok, Wejscie_Z_Okna(), std::move(pole)};
    Rysuj_Przekroj(pozar_->wejscie);
}

namespace {

// Whether the inputs still hold what a standard fire gave: the same section, edges, burnt
// depth, bar positions and temperatures.
bool Ten_Sam_Pozar(const TWejscie& w, const TWejscie& p)
{
    // Exact comparison of doubles works because both sides come from field texts: 0,05 retyped as
    // 0.05 still matches. Materials, bar areas and loads are not compared, so changing them keeps
    // the fire, while moving or adding a bar drops it.
    if (w.glebokosc != p.glebokosc || w.szer != p.szer || w.wys != p.wys ||
        w.kraw_gorna != p.kraw_gorna || w.kraw_dolna != p.kraw_dolna ||
        w.kraw_lewa != p.kraw_lewa || w.kraw_prawa != p.kraw_prawa ||
        w.prety.size() != p.prety.size())
        return false;
    for (std::size_t i = 0; i < w.prety.size(); ++i)
        if (w.prety[i].x != p.prety[i].x || w.prety[i].y != p.prety[i].y ||
            w.prety[i].temp != p.prety[i].temp)
            return false;
    return true;
}

// A number of the fire's block as the window writes it, with the decimal comma.
QString Liczba_Pozaru(double v)
{
    // Six significant digits without trailing zeros: 120.0 becomes "120" and 1.5 becomes "1,5".
    // From a million up, the text turns to the exponent form.
    return QString::number(v, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Compares the fire with wejscie_obliczone_, the inputs of the last finished calculation, not with
// what the fields hold now. The notes and the report therefore name a fire only when the present
// curves were computed with it.
std::optional<TPozar_Raportu> Tfrm_Tarlun::Pozar_Raportu() const
{
    if (!pozar_ || !Ten_Sam_Pozar(wejscie_obliczone_, pozar_->wejscie))
        return std::nullopt;
    return pozar_->blok;
}

namespace {

// What Calculate and a choice of the fire method compute off the window's thread: the state of
// the 500 °C isotherm, and the chosen method's state from it where there is a field.
struct TWynik_Obliczen {
    TStan stan;
    std::optional<TStan> metoda;
    TWynik_Metody opis;
    bool odmowa_symetrii = false; // the method takes only a mirror-symmetric section
    std::exception_ptr blad_metody;
};

// The method of m on w.stan, into w.metoda; its refusal of the section kept in w.
void Licz_Metode(TWynik_Obliczen& w, const TMetody_Pozaru& m, const TPole_Temperatur& pole)
{
    if (!Metoda_Przyjmuje(m.metoda, w.stan)) {
        w.odmowa_symetrii = true;
        return;
    }
    TStan s = w.stan;
    try {
        w.opis = Zastosuj_Metode(s, m, pole, false);
        w.metoda = std::move(s);
    } catch (const TBlad&) {
        w.blad_metody = std::current_exception();
    }
}

// What the chart shows of a method's run: its state, or where it refused the section a copy of
// the isotherm's state without fire curves and why, in each language.
struct TMetoda_Okna {
    std::optional<TStan> stan;
    std::array<QString, 2> odmowa{};
    bool bez_betonu = false;
};
TMetoda_Okna Metoda_Okna(TWynik_Obliczen& w, TMetoda_Pozaru m)
{
    TMetoda_Okna o;
    if (w.metoda) {
        o.stan = std::move(w.metoda);
        o.bez_betonu = w.opis.bez_betonu;
        return o;
    }
    if (!w.odmowa_symetrii && !w.blad_metody)
        return o; // the 500 °C isotherm: the state itself
    for (int j = 0; j < 2; ++j) {
        const QString nazwa = Tfrm_Wykres::Nazwa_Metody_Pozaru(static_cast<int>(m), j);
        QString powod;
        if (w.blad_metody) {
            try {
                std::rethrow_exception(w.blad_metody);
            } catch (const std::exception& e) {
                powod = QString::fromStdString(Opis_Bledu(e, j));
            }
        }
        o.odmowa[static_cast<std::size_t>(j)] =
            w.odmowa_symetrii
                ? QString::fromStdString(napisy_wykresu.at(nw_odmowa_symetrii + j)).arg(nazwa)
                : QString::fromStdString(napisy_wykresu.at(nw_odmowa + j)).arg(nazwa, powod);
    }
    // Never the 500 °C curves under another method's name: no fire curves at all.
    TStan s = w.stan;
    s.pozar_obliczony = false;
    s.glebokosc = 0;
    o.stan = std::move(s);
    return o;
}

} // namespace

TMetody_Pozaru Tfrm_Tarlun::Metody() const
{
    TMetody_Pozaru m;
    m.metoda = metoda_;
    m.strefowe.kruszywo = kruszywo_;
    return m;
}

const TPole_Temperatur* Tfrm_Tarlun::Pole_Metod() const
{
    if (!stan_.obliczone || !pozar_ || !pozar_->pole ||
        !Ten_Sam_Pozar(wejscie_obliczone_, pozar_->wejscie))
        return nullptr;
    return &*pozar_->pole;
}

TDane_Okna_Wykresu Tfrm_Tarlun::Dane_Okna()
{
    // The method's state follows what the window shows: the design point and the grid.
    if (stan_metody_) {
        TStan& s = *stan_metody_;
        s.obliczone = stan_.obliczone;
        s.pokaz_punkt = stan_.pokaz_punkt;
        s.MEd = stan_.MEd;
        s.NEd = stan_.NEd;
        s.skok_M = stan_.skok_M;
        s.skok_N = stan_.skok_N;
    }
    TDane_Okna_Wykresu d = Dane_Okna_Wykresu(Stan_Wykresu());
    d.metoda = static_cast<int>(metoda_);
    d.kruszywo = kruszywo_ == TKruszywo::wapienne ? 1 : 0;
    d.metody_dostepne = Pole_Metod() != nullptr;
    d.odmowa = odmowa_;
    return d;
}

QString Tfrm_Tarlun::Uwaga_Pozaru() const
{
    if (!stan_metody_)
        return Uwaga_Bez_Betonu(stan_, Pozar_Raportu(), jezyk);
    return bez_betonu_metody_ && odmowa_[0].isEmpty() ? Slowa_Bez_Betonu(Pozar_Raportu(), jezyk)
                                                      : QString();
}

bool Tfrm_Tarlun::Licz_W_Tle(std::function<void()> praca, const QString& postep_tekst)
{
    liczy_ = true;
    btn_Oblicz_->setEnabled(false);
    auto koniec = std::make_shared<QSemaphore>();
    QFutureWatcher<std::exception_ptr> obserwator;
    obserwator.setFuture(QtConcurrent::run([praca = std::move(praca), koniec] {
        std::exception_ptr blad;
        try {
            praca();
        } catch (...) {
            blad = std::current_exception();
        }
        koniec->release();
        return blad;
    }));
    // A run within the first half second is waited for, as one click; a longer one shows its
    // progress while the window's thread goes on with its events, and may be abandoned.
    bool przerwano = false;
    if (!koniec->tryAcquire(1, prog_postepu_ms)) {
        QEventLoop petla;
        connect(&obserwator, &QFutureWatcherBase::finished, &petla, &QEventLoop::quit);
        QProgressDialog postep(postep_tekst,
                               QString::fromStdString(napisy_wykresu.at(nw_przerwij + jezyk)), 0, 0,
                               this);
        postep.setObjectName(QStringLiteral("pdg_Obliczenia_"));
        postep.setWindowModality(Qt::ApplicationModal);
        postep.setMinimumDuration(0);
        postep.setAutoClose(false);
        postep.setAutoReset(false);
        connect(&postep, &QProgressDialog::canceled, &petla, [&] {
            przerwano = true;
            petla.quit();
        });
        postep.show();
        if (!obserwator.isFinished())
            petla.exec();
    }
    liczy_ = false;
    btn_Oblicz_->setEnabled(true);
    if (przerwano)
        return false; // the run ends on its own; its copies go with it
    obserwator.waitForFinished();
    if (const std::exception_ptr blad = obserwator.result())
        std::rethrow_exception(blad);
    return true;
}

void Tfrm_Tarlun::closeEvent(QCloseEvent* e)
{
    // Not in the middle of a calculation: its progress offers the way out.
    if (liczy_) {
        e->ignore();
        return;
    }
    // The program ends with its window: the chart, the Mx-My window and the dialogs close
    // with it (the fire dialog stopping its field), so that none is left on the screen and
    // the last window's closing quits.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            w->close();
    QWidget::closeEvent(e);
}

void Tfrm_Tarlun::btn_Oblicz_Click()
{
    if (liczy_)
        return;
    const TWejscie wejscie = Wejscie_Z_Okna();
    Rysuj_Przekroj(wejscie);
    // The analysis works on a copy, so the windows keep painting the state they show.
    TStan nowy = stan_;
    if (!Wpisz_Wejscie(nowy, wejscie)) {
        const TBlad_Wejscia blad(TRodzaj_Bledu::za_duza_glebokosc, {},
                                 {wejscie.glebokosc, Najwieksza_Glebokosc(wejscie)});
        stan_ = std::move(nowy); // the inputs it took stay, as the analysis state shows them
        frm_Wykres->Ustaw_Dane(Dane_Okna_Wykresu(stan_));
        dialogi_.Komunikat(this, QString::fromStdString(Opis_Bledu(blad, jezyk)));
        return;
    }
    // A computed fire field always gives fire curves: where no isotherm reaches into the
    // section, the hot bars still weaken it (the guard stands for a depth of none).
    if (pozar_ && Ten_Sam_Pozar(wejscie, pozar_->wejscie) && !(nowy.glebokosc > 0.0))
        nowy.glebokosc = dodatek;
    // The chosen fire method goes on from the new curves where the field still fits the
    // inputs; without one the chart goes back to the 500 °C isotherm.
    const bool z_polem = pozar_ && pozar_->pole && Ten_Sam_Pozar(wejscie, pozar_->wejscie);
    if (!z_polem)
        metoda_ = TMetoda_Pozaru::izoterma;
    auto wynik = std::make_shared<TWynik_Obliczen>();
    wynik->stan = std::move(nowy);
    std::optional<TPole_Temperatur> pole;
    if (metoda_ != TMetoda_Pozaru::izoterma)
        pole = pozar_->pole;
    const TMetody_Pozaru metody = Metody();
    bool policzone = false;
    try {
        policzone = Licz_W_Tle(
            [wynik, pole = std::move(pole), metody] {
                TGlobal::Oblicz(wynik->stan);
                if (pole)
                    Licz_Metode(*wynik, metody, *pole);
            },
            QString::fromStdString(napisy_wykresu.at(nw_liczenie + jezyk)));
    } catch (...) {
        // The analysis cleared its results; the commands that need them go with them.
        Wycofaj_Wyniki();
        throw;
    }
    if (!policzone)
        return; // abandoned: the inputs and the results stay as they were
    stan_ = std::move(wynik->stan);
    wejscie_obliczone_ = wejscie;
    TMetoda_Okna m = Metoda_Okna(*wynik, metoda_);
    stan_metody_ = std::move(m.stan);
    odmowa_ = m.odmowa;
    bez_betonu_metody_ = m.bez_betonu;
    const std::exception_ptr blad_metody = wynik->blad_metody;
    // A design point the user asked for stays shown on the new curves.
    stan_.pokaz_punkt = punkt_zadany_;
    frm_Wykres->Ustaw_Dane(Dane_Okna());
    btn_Kropka_->setEnabled(true);
    btn_Wydruk_->setEnabled(true);
    btn_ZapiszMN_->setEnabled(true);
    if (auto* slup = findChild<Tfrm_Slup*>(QStringLiteral("frm_Slup"), Qt::FindDirectChildrenOnly))
        slup->Ustaw_Dane(Dane_Slupa());
    // Shown, and brought before the main window also when it was open already.
    frm_Wykres->setWindowState(frm_Wykres->windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized));
    frm_Wykres->show();
    frm_Wykres->raise();
    frm_Wykres->activateWindow();
    Odswiez_Wykres();
    // Enter in NEd: the open Mx-My window follows without waiting for a pause.
    if (frm_Kontur->isVisible())
        frm_Kontur->Przelicz_Teraz();
    if (blad_metody)
        std::rethrow_exception(blad_metody);
}

void Tfrm_Tarlun::Metoda_Wybrana(int metoda)
{
    const auto m = static_cast<TMetoda_Pozaru>(std::clamp(metoda, 0, 3));
    if (liczy_ || m == metoda_) {
        Odswiez_Wykres(); // the menu's check stays with the method drawn
        return;
    }
    const TPole_Temperatur* pole = Pole_Metod();
    if (m != TMetoda_Pozaru::izoterma && pole == nullptr) {
        Odswiez_Wykres();
        dialogi_.Komunikat(frm_Wykres,
                           QString::fromStdString(napisy_wykresu.at(nw_bez_pola + jezyk)));
        return;
    }
    TMetody_Pozaru metody = Metody();
    metody.metoda = m;
    auto wynik = std::make_shared<TWynik_Obliczen>();
    if (m != TMetoda_Pozaru::izoterma && stan_.obliczone) {
        wynik->stan = stan_;
        const QString postep =
            QString::fromStdString(napisy_wykresu.at(nw_liczenie_metody + jezyk))
                .arg(Tfrm_Wykres::Nazwa_Metody_Pozaru(static_cast<int>(m), jezyk));
        if (!Licz_W_Tle([wynik, pole = *pole, metody] { Licz_Metode(*wynik, metody, pole); },
                        postep)) {
            Odswiez_Wykres(); // abandoned: the method drawn stays
            return;
        }
    }
    metoda_ = m;
    TMetoda_Okna o = Metoda_Okna(*wynik, m);
    stan_metody_ = std::move(o.stan);
    odmowa_ = o.odmowa;
    bez_betonu_metody_ = o.bez_betonu;
    // A column checked by the method drawn before goes with it; the dialog takes the new one.
    if (auto* slup =
            findChild<Tfrm_Slup*>(QStringLiteral("frm_Slup"), Qt::FindDirectChildrenOnly)) {
        slup->Wycofaj();
        slup->Ustaw_Dane(Dane_Slupa());
    }
    Odswiez_Wykres();
    if (wynik->blad_metody)
        std::rethrow_exception(wynik->blad_metody);
}

void Tfrm_Tarlun::btn_Kropka_Click()
{
    // Remembers the wish beyond this set of results. pokaz_punkt falls with each withdrawal, and
    // the next calculation sets it again from punkt_zadany_.
    punkt_zadany_ = true;
    stan_.pokaz_punkt = true;
    lbe_MEd_NEd_Change();
}

void Tfrm_Tarlun::btn_Koniec_Click()
{
    // Goes through closeEvent, so the button is refused during a calculation just as the window's
    // own close button is.
    close();
}

// The picture is fitted to its control first, so that the drawing fills it at the present size and
// pixel ratio. The :: is needed because this method hides the free function of the same name, and
// without it the call would look for a method with two arguments.
void Tfrm_Tarlun::Rysuj_Przekroj(const TWejscie& wejscie)
{
    img_Przekroj_->Dopasuj_Obraz();
    ::Rysuj_Przekroj(wejscie, img_Przekroj_->Obraz());
    img_Przekroj_->update();
}

void Tfrm_Tarlun::img_Polski_Click()
{
    jezyk = 0;
    Ustaw_Napisy();
}

void Tfrm_Tarlun::img_English_Click()
{
    jezyk = 1;
    Ustaw_Napisy();
}

void Tfrm_Tarlun::img_LogoDravo_Click()
{
    dialogi_.Komunikat(this, Napis(n_informacja + jezyk));
}

// Rewrites the captions of this window and passes the language to the other ones. The column and
// fire dialogs exist only after their first use, hence the lookups; one created later gets the
// language when it is made. Fields, check marks and results stay as they are.
void Tfrm_Tarlun::Ustaw_Napisy()
{
    // The error reporter words an error in the language of the window it came from.
    setProperty("jezyk", int(jezyk));
    auto napis = [this](int i) { return Napis(i + jezyk); };
    // Captions change without any click, so no handler runs and no state changes.
    auto przycisk = [this](QAbstractButton* b, const QString& t) {
        const QSignalBlocker blokada(b);
        b->setText(t);
        // Only the check boxes and radio buttons have a stored width and are fitted. The larger
        // command buttons are not in the map and keep their size in both languages.
        if (const auto it = szerokosci_.find(b); it != szerokosci_.end())
            Dopasuj_Szerokosc(b, it->second);
    };
    setWindowTitle(napis(n_tytul));
    frm_Wykres->setWindowTitle(napis(n_tytul));
    frm_Wykres->Ustaw_Jezyk(jezyk);
    frm_Kontur->Ustaw_Jezyk(jezyk);
    if (auto* slup = findChild<Tfrm_Slup*>(QStringLiteral("frm_Slup"), Qt::FindDirectChildrenOnly))
        slup->Ustaw_Jezyk(jezyk);
    if (auto* pozar =
            findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"), Qt::FindDirectChildrenOnly))
        pozar->Ustaw_Jezyk(jezyk);
    przycisk(btn_Oblicz_, napis(n_oblicz));
    przycisk(btn_Kropka_, napis(n_kropka));
    przycisk(btn_ZapiszMN_, napis(n_zapisz_mn));
    przycisk(btn_Wydruk_, napis(n_drukuj));
    przycisk(btn_Koniec_, napis(n_koniec));
    lbe_podziaX_->Ustaw_Podpis(napis(n_podzial_x));
    lbe_podziaY_->Ustaw_Podpis(napis(n_podzial_y));
    lbe_skok_N_->Ustaw_Podpis(napis(n_skok_n));
    lbe_skok_M_->Ustaw_Podpis(napis(n_skok_m));
    przycisk(rbn_StalA_, napis(n_stal_a));
    przycisk(rbn_StalB_, napis(n_stal_b));
    przycisk(rbn_StalC_, napis(n_stal_c));
    przycisk(rbn_Walcowana_, napis(n_walcowana));
    przycisk(rbn_NaZimno_, napis(n_na_zimno));
    lbe_Glebokosc_->Ustaw_Podpis(napis(n_glebokosc));
    przycisk(chk_Gorna_, napis(n_gorna));
    przycisk(chk_Dolna_, napis(n_dolna));
    przycisk(chk_Lewa_, napis(n_lewa));
    przycisk(chk_Prawa_, napis(n_prawa));
    lbe_Liczba_Pret_->Ustaw_Podpis(napis(n_liczba_pretow));
    // The caption's length differs between the languages, so the label is sized anew. The other
    // column headings read the same in both and are not touched.
    lbl_pole_->setText(napis(n_pole));
    lbl_pole_->adjustSize();
    przycisk(btn_Wczytaj_, napis(n_wczytaj));
    przycisk(btn_Zapisz_, napis(n_zapisz));
    lbl_Wersja_->setText(napis(n_wersja));
    lbl_Wersja_->adjustSize();
    Ustaw_Podpowiedzi();
    img_Pozar_->setToolTip(
        QString::fromStdString(napisy_pozaru.at(np_podpowiedz_plomienia + jezyk)));
}

void Tfrm_Tarlun::Ustaw_Podpowiedzi()
{
    img_LogoDravo_->setToolTip(Napis_Okna(no_podp_logo + jezyk));
    btn_Wczytaj_->setToolTip(Napis_Okna(no_podp_wczytaj + jezyk));
    btn_Zapisz_->setToolTip(Napis_Okna(no_podp_zapisz + jezyk));
    btn_ZapiszMN_->setToolTip(Napis_Okna(no_podp_zapisz_mn + jezyk));
    btn_Wydruk_->setToolTip(Napis_Okna(no_podp_drukuj + jezyk));
    lbe_Glebokosc_->setToolTip(Napis_Okna(no_podp_glebokosc + jezyk));
}

void Tfrm_Tarlun::btn_ZapiszMN_Click()
{
    const auto plik = dialogi_.Plik_Do_Zapisu(this, sfd_ZapiszMN_);
    if (!plik)
        return;
    sfd_ZapiszMN_.nazwa = plik->nazwa;
    sfd_ZapiszMN_.indeks_filtra = plik->indeks_filtra;
    // The curves drawn. A fire that left them no concrete says so under the table, in the
    // window's language, and so does a method other than the 500 °C isotherm, or its refusal.
    std::string tabela = Tabela_Krzywych(Stan_Wykresu());
    if (const QString uwaga = Uwaga_Pozaru(); !uwaga.isEmpty())
        tabela += uwaga.toStdString() + "\r\n";
    frm_Wykres->Ustaw_Dane(Dane_Okna());
    if (const QString metoda = frm_Wykres->Opis_Metody(); !metoda.isEmpty())
        tabela += metoda.toStdString() + "\r\n";
    Zapisz_Plik(plik->nazwa, QByteArray(tabela.data(), static_cast<qsizetype>(tabela.size())));
}

// Lists the fields in the order in which a file holds its values. The order comes from
// pola_wejscia, matched by member pointer, so a change of order there needs no change here. A
// member added there does need a branch of its own, or it would be taken for the burnt depth.
std::array<QLineEdit*, 8> Tfrm_Tarlun::Pola_Pliku() const
{
    std::array<QLineEdit*, 8> pola{};
    for (std::size_t i = 0; i < pola_wejscia.size(); ++i) {
        const auto p = pola_wejscia[i].pole;
        pola[i] = p == &TWejscie::szer      ? lbe_Szer_
                  : p == &TWejscie::wys     ? lbe_Wys_
                  : p == &TWejscie::fck     ? lbe_Fck_
                  : p == &TWejscie::gamma_C ? lbe_gammaC_
                  : p == &TWejscie::fyk     ? lbe_Fyk_
                  : p == &TWejscie::Es      ? lbe_Es_
                                            : lbe_Glebokosc_;
    }
    // The eighth place is the bar count, which is not a member of TWejscie. Loading therefore
    // stops at the size of pola_wejscia and sets the count through its up-down control instead.
    pola[7] = lbe_Liczba_Pret_;
    return pola;
}

// Gives the name a file will really be written under, or nothing after telling the user why not.
// Callers must use the returned name and not the one from the dialog, since the ending may have
// been completed.
std::optional<QString> Tfrm_Tarlun::Nazwa_Do_Zapisu(QWidget* okno, const TOpcjePliku& o,
                                                    const TWybranyPlik& wybor)
{
    const TNazwa_Zapisu n = Nazwa_Zapisu(o, wybor);
    // An empty name stands for an ending that conflicts with the chosen type. The filter index
    // counts from 1 and the list from 0, and QList::value gives an empty text for an index outside
    // the list.
    if (n.nazwa.isEmpty()) {
        const QString wlasne = Rozszerzenia_Filtra(o.filtr).value(wybor.indeks_filtra - 1);
        dialogi_.Komunikat(
            okno,
            Napis_Okna(no_sprzeczne_rozszerzenie + jezyk).arg(wybor.nazwa, n.sprzeczne, wlasne));
        return std::nullopt;
    }
    // Only a name changed here is tested. The user picked another one, so an existing file must
    // not be overwritten unasked: where "beam" has become "beam.xml" and that file exists, nothing
    // is written.
    if (n.nazwa != wybor.nazwa && QFileInfo::exists(n.nazwa)) {
        dialogi_.Komunikat(okno, Napis_Okna(no_plik_istnieje + jezyk).arg(n.nazwa));
        return std::nullopt;
    }
    return n.nazwa;
}

// Collects what a data file holds. The values are stored as typed, not as numbers, so a saved file
// brings back the same texts, including a field that holds no number.
TDane_Przekroju Tfrm_Tarlun::Dane_Z_Okna() const
{
    using D = TDane_Przekroju;
    TDane_Przekroju d;
    const auto pola = Pola_Pliku();
    for (std::size_t i = 0; i < pola.size(); ++i)
        d.wartosci[i] = pola[i]->text();
    const int n = std::clamp(Calkowita(lbe_Liczba_Pret_, 0), 0, maks_pretow);
    for (int k = 1; k <= n; ++k)
        d.prety.push_back({edt_prety[k][1]->text(), edt_prety[k][2]->text(),
                           edt_prety[k][3]->text(), edt_prety[k][4]->text()});
    d.dodatkowe[D::d_krawedzie] =
        Krawedzie_Na_Tekst({chk_Gorna_->isChecked(), chk_Dolna_->isChecked(),
                            chk_Lewa_->isChecked(), chk_Prawa_->isChecked()});
    d.dodatkowe[D::d_klasa_stali] = rbn_StalA_->isChecked()   ? QStringLiteral("A")
                                    : rbn_StalB_->isChecked() ? QStringLiteral("B")
                                                              : QStringLiteral("C");
    d.dodatkowe[D::d_rodzaj_stali] =
        rbn_NaZimno_->isChecked() ? QStringLiteral("na_zimno") : QStringLiteral("walcowana");
    d.dodatkowe[D::d_podzial_X] = lbe_podziaX_->text();
    d.dodatkowe[D::d_podzial_Y] = lbe_podziaY_->text();
    d.dodatkowe[D::d_skok_M] = lbe_skok_M_->text();
    d.dodatkowe[D::d_skok_N] = lbe_skok_N_->text();
    d.dodatkowe[D::d_MEd] = lbe_MEd_->text();
    d.dodatkowe[D::d_NEd] = lbe_NEd_->text();
    // The fire's duration (or the maxima), moisture and curve while the fields still hold
    // what that fire gave.
    const TWejscie w = Wejscie_Z_Okna();
    // Two sources can describe the fire. One computed in this session comes first; else the fields
    // of the loaded file are written back unchanged, so that opening and saving a file keeps its
    // fire. When neither matches the present section, depth and temperatures, the file gets no
    // fire, only the aggregate.
    if (pozar_ && Ten_Sam_Pozar(w, pozar_->wejscie)) {
        const TPozar_Raportu& b = pozar_->blok;
        // The maxima have no duration to say.
        if (!b.maksima)
            d.dodatkowe[D::d_pozar_minuty] = Liczba_Pozaru(b.minuty);
        d.dodatkowe[D::d_wilgotnosc] = Liczba_Pozaru(b.wilgotnosc);
        TKrzywa_Pliku k;
        k.rodzaj = b.krzywa;
        if (b.parametryczny)
            k.dane = b.parametryczny->dane;
        k.alfa = b.alfa;
        k.nazwa = b.nazwa_krzywej;
        k.punkty = b.punkty;
        k.maksima = b.maksima;
        Krzywa_Do_Danych(d, k);
    } else if (pozar_pliku_ && Ten_Sam_Pozar(w, pozar_pliku_->wejscie)) {
        // Copies a run of neighbouring entries, so the fire's entries must stay together in the
        // enumeration, with d_pozar_minuty first and d_punkty_krzywej last. Loading depends on the
        // same order.
        for (std::size_t i = D::d_pozar_minuty; i <= D::d_punkty_krzywej; ++i)
            d.dodatkowe[i] = pozar_pliku_->pola[i];
    }
    Kruszywo_Do_Danych(d, kruszywo_);
    return d;
}

void Tfrm_Tarlun::btn_Zapisz_Click()
{
    const auto plik = dialogi_.Plik_Do_Zapisu(this, sfd_Zapisz_);
    if (!plik)
        return;
    // The user's choice is stored before the name is checked, so that after a refusal the dialog
    // opens again on it. The completed name replaces it further down.
    sfd_Zapisz_.indeks_filtra = plik->indeks_filtra;
    sfd_Zapisz_.nazwa = plik->nazwa;
    const auto nazwa = Nazwa_Do_Zapisu(this, sfd_Zapisz_, *plik);
    if (!nazwa)
        return;
    sfd_Zapisz_.nazwa = *nazwa;
    // The chosen type decides the form; with "Wszystkie pliki" the name's ending does: the
    // text form for .txt (any case), XML for any other name.
    const bool tekst =
        plik->indeks_filtra == 1 ||
        (plik->indeks_filtra != 2 && nazwa->endsWith(QLatin1String(".txt"), Qt::CaseInsensitive));
    const TDane_Przekroju d = Dane_Z_Okna();
    Zapisz_Plik(*nazwa, tekst ? Dane_Na_Tekst(d) : Dane_Na_Xml(d));
    // The name without its folder, which the report prints as the source of the data. Loading sets
    // it in the same way.
    plik_przekroju_ = QFileInfo(*nazwa).fileName();
    // The load dialog offers the file just written under the type of its form, so that
    // opening it as offered reads it in that form.
    ofd_Wczytaj_.nazwa = *nazwa;
    ofd_Wczytaj_.indeks_filtra = tekst ? 1 : 2;
}

void Tfrm_Tarlun::btn_Wczytaj_Click()
{
    const auto plik = dialogi_.Plik_Do_Odczytu(this, ofd_Wczytaj_);
    if (!plik)
        return;
    ofd_Wczytaj_.nazwa = plik->nazwa;
    ofd_Wczytaj_.indeks_filtra = plik->indeks_filtra;
    Wczytaj_Dane(plik->nazwa, plik->indeks_filtra);
}

void Tfrm_Tarlun::Wczytaj_Plik_Startowy()
{
    // There is no dialog here to choose a type, so the ending decides alone, in any case of
    // letters. Another ending is refused without reading the file.
    const QString rozszerzenie = QFileInfo(plik_startowy_).suffix().toLower();
    const int indeks = rozszerzenie == QLatin1String("txt")   ? 1
                       : rozszerzenie == QLatin1String("xml") ? 2
                                                              : 0;
    if (indeks == 0)
        throw TBlad_Pliku(Napis_Okna(no_nieznany_plik + jezyk).arg(plik_startowy_).toStdString());
    // As though chosen in the load dialog, which then offers it again.
    ofd_Wczytaj_.nazwa = plik_startowy_;
    ofd_Wczytaj_.indeks_filtra = indeks;
    Wczytaj_Dane(plik_startowy_, indeks);
}

void Tfrm_Tarlun::Wczytaj_Dane(const QString& plik, int indeks_filtra)
{
    // Only the three types of filtr_danych are known; an index outside them ends with a message
    // and leaves the fields alone.
    if (indeks_filtra < 1 || indeks_filtra > 3) {
        dialogi_.Komunikat(this, Napis_Okna(no_nieznany_plik + jezyk).arg(plik));
        return;
    }
    // The whole file is read and checked before any control changes.
    const QByteArray zawartosc = Czytaj_Plik(plik);
    bool xml = indeks_filtra == 2;
    if (indeks_filtra == 3) {
        // By the content: XML where the first character after white space (and a byte-order
        // mark) is "<", else the text form; an empty file is neither.
        QByteArray poczatek = zawartosc.trimmed();
        // The mark is three bytes long and is no white space to trimmed(), so the text behind it
        // is trimmed once more. Only this copy is cut; the readers get the whole content.
        if (poczatek.startsWith("\xEF\xBB\xBF"))
            poczatek = poczatek.mid(3).trimmed();
        if (poczatek.isEmpty()) {
            dialogi_.Komunikat(this, Napis_Okna(no_plik_pusty + jezyk).arg(plik));
            return;
        }
        xml = poczatek.startsWith('<');
    }
    // Both readers give the same structure. The conversion comes before the first field is
    // written, so an error thrown here leaves the window as it was.
    const TDane_Przekroju d = xml ? Xml_Na_Dane(zawartosc) : Tekst_Na_Dane(zawartosc);
    const auto pola = Pola_Pliku();
    // Wpisz leaves equal texts alone, and the check boxes and buttons signal only real changes.
    // Loading a file that matches what the window already shows therefore withdraws no results.
    for (std::size_t i = 0; i < pola_wejscia.size(); ++i)
        Wpisz(pola[i], d.wartosci[i]);
    const int n = static_cast<int>(d.prety.size());
    // The count is set before the bars, so that the rows are visible when their texts arrive. n
    // must not exceed maks_pretow, the last row of edt_prety.
    upd_Liczba_Pret_->Ustaw_Pozycje(n);
    for (int k = 1; k <= n; ++k)
        for (int c = 1; c <= 4; ++c)
            Wpisz(edt_prety[k][c], d.prety[k - 1][c - 1]);

    // The further fields a file holds; what it lacks stays as it was. Each box or button
    // that changes withdraws the results as a click would.
    using D = TDane_Przekroju;
    const auto& f = d.dodatkowe;
    if (f[D::d_krawedzie])
        if (const auto k = Tekst_Na_Krawedzie(*f[D::d_krawedzie])) {
            const std::array<QCheckBox*, 4> krawedzie = {chk_Gorna_, chk_Dolna_, chk_Lewa_,
                                                         chk_Prawa_};
            for (std::size_t i = 0; i < krawedzie.size(); ++i)
                krawedzie[i]->setChecked((*k)[i]);
        }
    // Any text other than "A" or "B" selects C. Checking one button clears the others of its
    // group, so no second call is needed.
    if (f[D::d_klasa_stali])
        (*f[D::d_klasa_stali] == QLatin1String("A")   ? rbn_StalA_
         : *f[D::d_klasa_stali] == QLatin1String("B") ? rbn_StalB_
                                                      : rbn_StalC_)
            ->setChecked(true);
    if (f[D::d_rodzaj_stali])
        (*f[D::d_rodzaj_stali] == QLatin1String("na_zimno") ? rbn_NaZimno_ : rbn_Walcowana_)
            ->setChecked(true);
    const std::pair<std::size_t, QLineEdit*> teksty[] = {
        {D::d_podzial_X, lbe_podziaX_}, {D::d_podzial_Y, lbe_podziaY_}, {D::d_skok_M, lbe_skok_M_},
        {D::d_skok_N, lbe_skok_N_},     {D::d_MEd, lbe_MEd_},           {D::d_NEd, lbe_NEd_}};
    for (const auto& [i, pole] : teksty)
        if (f[i])
            Wpisz(pole, *f[i]);
    // Cleared first, so that the fire of an earlier file can never be saved with this one. pozar_
    // needs no clearing, because it is compared with the inputs at each use.
    pozar_pliku_.reset();
    if (std::any_of(f.begin() + D::d_pozar_minuty, f.begin() + D::d_punkty_krzywej + 1,
                    [](const auto& p) { return p.has_value(); })) {
        TPozar_Pliku p;
        for (std::size_t i = D::d_pozar_minuty; i <= D::d_punkty_krzywej; ++i)
            p.pola[i] = f[i];
        // Read after all the fields are written, for the same reason as in Wpisz_Pozar: saving
        // compares the fields with this copy, and one taken earlier would hold the section that
        // was there before the load.
        p.wejscie = Wejscie_Z_Okna();
        pozar_pliku_ = std::move(p);
    }
    // The file's fire becomes the fire dialog's choice; a file of no curve leaves it as it is.
    if (const auto k = Krzywa_Z_Danych(d, xml)) {
        std::optional<double> minuty;
        // The duration stays empty where the file has none or where its text is no number, and the
        // dialog is then given the curve alone.
        if (f[D::d_pozar_minuty])
            minuty = Tekst_Na_Liczbe(f[D::d_pozar_minuty]->trimmed().toStdString(),
                                     TSeparator::przecinek_kropka);
        Ustaw_Pozar_Okna(*k, minuty);
    }
    // A file without the aggregate is of siliceous concrete.
    kruszywo_ = Kruszywo_Z_Danych(d, xml);
    // Reaches a fire dialog that already exists. One created later gets kruszywo_ in Pokaz_Pozar.
    if (auto* okno =
            findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"), Qt::FindDirectChildrenOnly))
        okno->Ustaw_Kruszywo(kruszywo_);
    plik_przekroju_ = QFileInfo(plik).fileName();
    Rysuj_Przekroj(Wejscie_Z_Okna());
    update();
}

void Tfrm_Tarlun::btn_Wydruk_Click()
{
    QPrinter drukarka(QPrinter::HighResolution);
    if (!dialogi_.Drukarka(this, drukarka))
        return;
    const QRectF papier = drukarka.paperRect(QPrinter::DevicePixel);
    TDane_Strony dane;
    dane.ppi = logicalDpiX();
    dane.papier_szer = qRound64(papier.width());
    dane.papier_wys = qRound64(papier.height());
    dane.dpi_x = drukarka.logicalDpiX();
    dane.dpi_y = drukarka.logicalDpiY();
    // The whole form, also where the window shows a part of it.
    dane.okno_szer = scb_Okno_zawartosc_->width();
    dane.okno_wys = scb_Okno_zawartosc_->height();
    const QRect wykres = frm_Wydruk->img_Wykres_->geometry();
    dane.poprzedni_wykres = {wykres.x(), wykres.y(), wykres.width(), wykres.height()};
    dane.poprzednia_szer = frm_Wydruk->width();
    dane.poprzednia_wys = frm_Wydruk->height();
    const TUklad_Strony uklad = Uklad_Strony(dane);

    // A white snapshot at a pixel ratio of 1, with the section drawn at that ratio too, so
    // that the page is the same on every screen; afterwards every panel keeps the button face.
    Ustaw_Tlo(kolory::bialy, kolory::bialy, kolory::bialy);
    const QImage przekroj_ekranu = img_Przekroj_->Obraz();
    QImage przekroj(img_Przekroj_->size(), QImage::Format_RGB32);
    ::Rysuj_Przekroj(Wejscie_Z_Okna(), przekroj);
    img_Przekroj_->Obraz() = przekroj;
    QImage glowne(scb_Okno_zawartosc_->size(), QImage::Format_RGB32);
    glowne.fill(Qt::white);
    scb_Okno_zawartosc_->render(&glowne);
    img_Przekroj_->Obraz() = przekroj_ekranu;
    Ustaw_Tlo(Kolor_Przycisku(), Kolor_Przycisku(), Kolor_Przycisku());

    // The chart window takes the page's size also when it is closed, and the chart is drawn
    // at that size, not taken from the screen.
    frm_Wykres->resize(uklad.szer_wykresu, uklad.wys_wykresu);
    // Every bar, as its fields hold it, for the pages after the snapshots.
    TLista_Pretow prety;
    prety.tytul = QString::fromStdString(napisy_wykresu.at(nw_prety + jezyk));
    prety.tytul_ciag = QString::fromStdString(napisy_wykresu.at(nw_prety_ciag + jezyk));
    prety.naglowek = {lbl_num_pret_->text(), lbl_wspX_->text(), lbl_wspY_->text(),
                      lbl_pole_->text(), lbl_temp_->text()};
    const int liczba_pretow = static_cast<int>(Wejscie_Z_Okna().prety.size());
    for (int i = 1; i <= liczba_pretow; ++i)
        prety.wiersze.push_back({QString::number(i), edt_prety[i][1]->text(),
                                 edt_prety[i][2]->text(), edt_prety[i][3]->text(),
                                 edt_prety[i][4]->text()});
    frm_Wydruk->Uloz(uklad, glowne, frm_Wykres->Obraz_Do_Wydruku(), std::move(prety));
    frm_Wydruk->Drukuj(drukarka, dane.ppi);
}

TDane_Okna_Slupa Tfrm_Tarlun::Dane_Slupa() const
{
    TDane_Okna_Slupa d;
    // The column takes the fire curves the chart draws, and the method's section in fire with
    // them; where the method gave none (refused), the 500 °C isotherm's, and the dialog says so.
    const bool metoda = stan_metody_ && stan_metody_->pozar_obliczony;
    const TStan& s = metoda ? *stan_metody_ : stan_;
    if (s.obliczone)
        d.stan = std::make_shared<const TStan>(s);
    d.metoda_pozaru = metoda ? static_cast<int>(metoda_) : 0;
    d.nazwij_metode = metoda_ != TMetoda_Pozaru::izoterma;
    d.NEd = stan_.NEd;
    d.MEd = stan_.MEd;
    return d;
}

TDane_Wykresu Tfrm_Tarlun::Dane_Wykresu() const
{
    TDane_Wykresu d;
    d.jezyk = jezyk;
    // The method of the fire curves drawn, where it is not the 500 °C isotherm, and a fire that
    // left them no concrete.
    const QString metoda = frm_Wykres->Opis_Metody();
    const QString uwaga = Uwaga_Pozaru();
    d.uwaga = metoda.isEmpty() || uwaga.isEmpty() ? metoda + uwaga
                                                  : metoda + QStringLiteral("; ") + uwaga;
    if (stan_.pokaz_punkt)
        d.punkty.push_back({std::string(), stan_.MEd, stan_.NEd});
    d.strzalki = frm_Wykres->Slup(); // the column's points, as the window shows them
    return d;
}

void Tfrm_Tarlun::act_Raport_Click()
{
    if (!stan_.obliczone)
        return;
    sfd_Raport_.tytul = Napis_Okna(no_tytul_raportu + jezyk);
    sfd_Raport_.filtr = Napis_Okna(no_filtr_raportu + jezyk);
    const auto plik = dialogi_.Plik_Do_Zapisu(frm_Wykres, sfd_Raport_);
    if (!plik)
        return;
    sfd_Raport_.nazwa = plik->nazwa;
    QString nazwa = plik->nazwa;
    if (QFileInfo(nazwa).suffix().isEmpty())
        nazwa += QStringLiteral(".pdf");
    // The curves the chart shows and the design point on them, with its check against each
    // region; the method named under the chart.
    frm_Wykres->Ustaw_Dane(Dane_Okna());
    const TStan& s = Stan_Wykresu();
    const TPrzypadek punkt{std::string(), stan_.MEd, stan_.NEd};
    std::vector<TWynik_Przypadku> wyniki;
    if (stan_.pokaz_punkt)
        wyniki.push_back(TObszary(s).Sprawdz(punkt));
    TDane_Raportu d =
        Dane_Raportu(Wejscie_Z_Okna(), plik_przekroju_, jezyk, wyniki, Pozar_Raportu());
    d.krzywe_pozaru = frm_Wykres->Opis_Metody();
    if (stan_metody_)
        d.stan_przekroju = stan_;
    // With the field, the design point by every method side by side, as the tool's report
    // lists them.
    if (const TPole_Temperatur* pole = Pole_Metod(); pole != nullptr && stan_.pokaz_punkt) {
        auto wiersze = std::make_shared<std::vector<TWiersz_Metody>>();
        const QString postep = QString::fromStdString(napisy_wykresu.at(nw_liczenie + jezyk));
        if (!Licz_W_Tle(
                [wiersze, stan = stan_, pole = *pole, metody = Metody(), punkt] {
                    std::vector<std::string> uwagi;
                    *wiersze = Wiersze_Metod(Sprawdz_Metodami(stan, metody, pole, {punkt}, uwagi));
                },
                postep))
            return;
        d.metody = std::move(*wiersze);
    }
    Zapisz_Raport(nazwa, s, d);
}

void Tfrm_Tarlun::act_Zapisz_Wykres_Click()
{
    if (!stan_.obliczone)
        return;
    sfd_Wykres_.tytul = Napis_Okna(no_tytul_wykresu + jezyk);
    sfd_Wykres_.filtr = Napis_Okna(no_filtr_wykresu + jezyk);
    const auto plik = dialogi_.Plik_Do_Zapisu(frm_Wykres, sfd_Wykres_);
    if (!plik)
        return;
    sfd_Wykres_.nazwa = plik->nazwa;
    sfd_Wykres_.indeks_filtra = plik->indeks_filtra;
    sfd_Wykres_.rozszerzenie =
        plik->indeks_filtra == 2 ? QStringLiteral("svg") : QStringLiteral("png");
    // The chosen type decides the form and the ending; the form follows the ending.
    const auto nazwa = Nazwa_Do_Zapisu(frm_Wykres, sfd_Wykres_, *plik);
    if (!nazwa)
        return;
    sfd_Wykres_.nazwa = *nazwa;
    frm_Wykres->Ustaw_Dane(Dane_Okna());
    Zapisz_Wykres(*nazwa, Stan_Wykresu(), Dane_Wykresu());
}
