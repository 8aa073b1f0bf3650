#include "unt_okno_pozaru.h"

#include "unt_except.h"
#include "unt_kontrolki.h"
#include "unt_language.h"
#include "unt_liczby.h"
#include "unt_mapa_temperatur.h"
#include "unt_napisy_pozaru.h"
#include "unt_napisy_wykresu.h"
#include "unt_raport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int co_ile_postep_ms = 50;
constexpr int postep_pelny = 1000; // progress bar units for the whole fire
const int czasy_min[] = {30, 60, 90, 120, 180, 240};
const double wilgotnosci[] = {0, 1.5, 3};

QString Liczba_Z_Przecinkiem(double w, int miejsca)
{
    return QString::fromStdString(Liczba_Na_Tekst(w, 0, miejsca));
}

} // namespace

Tfrm_Pozar::Tfrm_Pozar(QWidget* rodzic, TDialogi& dialogi, std::function<TWejscie()> wejscie,
                       int jezyk)
    : QDialog(rodzic), dialogi_(dialogi), wejscie_(std::move(wejscie)), jezyk_(jezyk)
{
    setObjectName(QStringLiteral("frm_Pozar"));
    Utworz_Komponenty();
    connect(btn_Oblicz_, &QPushButton::clicked, this,
            [this] { Raportuj_Bledy(btn_Oblicz_, [this] { btn_Oblicz_Click(); }); });
    connect(btn_Przerwij_, &QPushButton::clicked, this, &Tfrm_Pozar::btn_Przerwij_Click);
    connect(btn_Wpisz_, &QPushButton::clicked, this,
            [this] { Raportuj_Bledy(btn_Wpisz_, [this] { btn_Wpisz_Click(); }); });
    connect(t_Postep_, &QTimer::timeout, this, &Tfrm_Pozar::t_Postep_Timer);
    obserwator_ = new QFutureWatcher<void>(this);
    connect(obserwator_, &QFutureWatcherBase::finished, this, &Tfrm_Pozar::Koniec_Liczenia);
    connect(cbx_Czas_, &QComboBox::currentTextChanged, this, &Tfrm_Pozar::Sprawdz_Wybor);
    connect(cbx_Wilgotnosc_, &QComboBox::currentIndexChanged, this, &Tfrm_Pozar::Sprawdz_Wybor);
    connect(rbn_Gorna_, &QRadioButton::toggled, this, &Tfrm_Pozar::Sprawdz_Wybor);
    Ustaw_Napisy();
}

void Tfrm_Pozar::Ustaw_Jezyk(int jezyk)
{
    jezyk_ = jezyk;
    Ustaw_Napisy();
    Pokaz_Wynik();
}

void Tfrm_Pozar::Sprawdz_Wybor()
{
    bool ten_sam = false;
    if (pole_ && !Liczy()) {
        try {
            const TParametry_Pozaru p = Parametry();
            ten_sam = p.czas_min == parametry_pola_.czas_min &&
                      p.wilgotnosc == parametry_pola_.wilgotnosc &&
                      p.przewodnosc == parametry_pola_.przewodnosc;
        } catch (const std::exception&) {
            ten_sam = false; // a duration that does not read is no longer the field's
        }
    }
    btn_Wpisz_->setEnabled(ten_sam);
    Pokaz_Wynik();
}

void Tfrm_Pozar::Pokaz_Wynik()
{
    switch (wynik_) {
    case TWynik::brak:
        lbl_Wynik_->clear();
        return;
    case TWynik::liczenie:
        lbl_Wynik_->setText(Napis(np_liczenie));
        return;
    case TWynik::przerwano:
        lbl_Wynik_->setText(Napis(np_przerwano));
        return;
    case TWynik::pole:
        break;
    }
    if (!pole_)
        return;
    QStringList krawedzie;
    const int nazwy[] = {n_gorna, n_dolna, n_lewa, n_prawa};
    for (int k = 0; k < liczba_krawedzi; ++k)
        if (const auto& g = pole_->glebokosc_izotermy[k])
            krawedzie << QString::fromStdString(napisy.at(nazwy[k] + jezyk_)) +
                             QStringLiteral(" ") + Liczba_Z_Przecinkiem(*g * 1000, 1) +
                             QStringLiteral(" mm") +
                             (pole_->do_srodka[k] ? Napis(np_do_srodka) : QString());
    // The depth written is the one the edges allow; where it leaves no concrete, say so.
    TWejscie spalone = wejscie_pola_;
    spalone.glebokosc = Glebokosc_Pola(wejscie_pola_, *pole_);
    QString tekst = Napis(np_glebokosc).arg(Liczba_Z_Przecinkiem(spalone.glebokosc * 1000, 0));
    if (Bez_Betonu(spalone))
        tekst += QStringLiteral("; ") +
                 Napis(np_bez_betonu).arg(Liczba_Z_Przecinkiem(parametry_pola_.czas_min, 0));
    tekst += QStringLiteral("\n") + Napis(np_izoterma).arg(krawedzie.join(QStringLiteral("; ")));
    if (!btn_Wpisz_->isEnabled())
        tekst += QStringLiteral("\n") +
                 QString::fromStdString(napisy_wykresu.at(nw_pozar_zmieniony + jezyk_));
    lbl_Wynik_->setText(tekst);
}

Tfrm_Pozar::~Tfrm_Pozar()
{
    if (liczy_) {
        obserwator_->disconnect(this);
        postep_.przerwij_ = true;
        obserwator_->waitForFinished();
    }
}

void Tfrm_Pozar::Pokaz()
{
    Pokaz_Krawedzie();
    show();
    raise();
    activateWindow();
}

void Tfrm_Pozar::Utworz_Komponenty()
{
    // Everything in a scrolled area, so that the dialog fits a small or strongly scaled screen.
    auto* zewnetrzny = new QVBoxLayout(this);
    zewnetrzny->setContentsMargins(0, 0, 0, 0);
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setObjectName(QStringLiteral("scb_Pozar_"));
    przewijanie->setWidgetResizable(true);
    przewijanie->setFrameShape(QFrame::NoFrame);
    auto* tresc = new QWidget(przewijanie);
    przewijanie->setWidget(tresc);
    zewnetrzny->addWidget(przewijanie);
    auto* uklad = new QHBoxLayout(tresc);
    auto* lewa = new QVBoxLayout;
    uklad->addLayout(lewa);

    const auto nazwany = [](auto* w, const char* nazwa) {
        w->setObjectName(QString::fromLatin1(nazwa));
        return w;
    };
    lbl_Czas_ = nazwany(new QLabel(this), "lbl_Czas_");
    cbx_Czas_ = nazwany(new QComboBox(this), "cbx_Czas_");
    cbx_Czas_->setEditable(true);
    cbx_Czas_->setInsertPolicy(QComboBox::NoInsert);
    for (int t : czasy_min)
        cbx_Czas_->addItem(QStringLiteral("R%1").arg(t));
    cbx_Czas_->setCurrentIndex(2); // R90
    lewa->addWidget(lbl_Czas_);
    lewa->addWidget(cbx_Czas_);

    lbl_Wilgotnosc_ = nazwany(new QLabel(this), "lbl_Wilgotnosc_");
    cbx_Wilgotnosc_ = nazwany(new QComboBox(this), "cbx_Wilgotnosc_");
    for (double u : wilgotnosci)
        cbx_Wilgotnosc_->addItem(Liczba_Z_Przecinkiem(u, u == 1.5 ? 1 : 0) + QStringLiteral(" %"));
    cbx_Wilgotnosc_->setCurrentIndex(1);
    lewa->addWidget(lbl_Wilgotnosc_);
    lewa->addWidget(cbx_Wilgotnosc_);

    lbl_Przewodnosc_ = nazwany(new QLabel(this), "lbl_Przewodnosc_");
    rbn_Dolna_ = nazwany(new QRadioButton(this), "rbn_Dolna_");
    rbn_Gorna_ = nazwany(new QRadioButton(this), "rbn_Gorna_");
    rbn_Dolna_->setChecked(true);
    lewa->addWidget(lbl_Przewodnosc_);
    lewa->addWidget(rbn_Dolna_);
    lewa->addWidget(rbn_Gorna_);

    lbl_Krawedzie_ = nazwany(new QLabel(this), "lbl_Krawedzie_");
    lbl_Krawedzie_->setWordWrap(true);
    lewa->addWidget(lbl_Krawedzie_);
    const char* const nazwy[] = {"chk_Gorna_", "chk_Dolna_", "chk_Lewa_", "chk_Prawa_"};
    for (int k = 0; k < liczba_krawedzi; ++k) {
        chk_Krawedzie_[k] = nazwany(new QCheckBox(this), nazwy[k]);
        chk_Krawedzie_[k]->setEnabled(false); // they follow the main window
        lewa->addWidget(chk_Krawedzie_[k]);
    }

    btn_Oblicz_ = nazwany(new QPushButton(this), "btn_Oblicz_");
    btn_Oblicz_->setDefault(true);
    btn_Przerwij_ = nazwany(new QPushButton(this), "btn_Przerwij_");
    btn_Przerwij_->setEnabled(false);
    pbr_Postep_ = nazwany(new QProgressBar(this), "pbr_Postep_");
    pbr_Postep_->setRange(0, postep_pelny);
    pbr_Postep_->setValue(0);
    pbr_Postep_->setTextVisible(false);
    btn_Wpisz_ = nazwany(new QPushButton(this), "btn_Wpisz_");
    btn_Wpisz_->setEnabled(false);
    lewa->addSpacing(8);
    lewa->addWidget(btn_Oblicz_);
    lewa->addWidget(pbr_Postep_);
    lewa->addWidget(btn_Przerwij_);
    lewa->addWidget(btn_Wpisz_);
    lewa->addStretch(1);

    auto* prawa = new QVBoxLayout;
    uklad->addLayout(prawa, 1);
    img_Mapa_ = new TObraz(this, QStringLiteral("img_Mapa_"), QRect(0, 0, 380, 400));
    img_Mapa_->setMinimumSize(360, 360);
    prawa->addWidget(img_Mapa_, 1);
    lbl_Wynik_ = nazwany(new QLabel(this), "lbl_Wynik_");
    lbl_Wynik_->setWordWrap(true);
    lbl_Wynik_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the result from the start, so that it never pushes into the map.
    lbl_Wynik_->setMinimumHeight(4 * lbl_Wynik_->fontMetrics().lineSpacing());
    lbl_Uwaga_ = nazwany(new QLabel(this), "lbl_Uwaga_");
    lbl_Uwaga_->setWordWrap(true);
    prawa->addWidget(lbl_Wynik_);
    prawa->addWidget(lbl_Uwaga_);

    resize(820, 600);
    t_Postep_ = new QTimer(this);
    t_Postep_->setInterval(co_ile_postep_ms);
    Rysuj_Mape();
}

QString Tfrm_Pozar::Napis(int indeks) const
{
    return QString::fromStdString(napisy_pozaru.at(indeks + jezyk_));
}

void Tfrm_Pozar::Ustaw_Napisy()
{
    setWindowTitle(Napis(np_tytul));
    lbl_Czas_->setText(Napis(np_czas));
    lbl_Wilgotnosc_->setText(Napis(np_wilgotnosc));
    lbl_Przewodnosc_->setText(Napis(np_przewodnosc));
    rbn_Dolna_->setText(Napis(np_dolna_granica));
    rbn_Gorna_->setText(Napis(np_gorna_granica));
    lbl_Krawedzie_->setText(Napis(np_krawedzie));
    const int krawedzie[] = {n_gorna, n_dolna, n_lewa, n_prawa};
    for (int k = 0; k < liczba_krawedzi; ++k)
        chk_Krawedzie_[k]->setText(QString::fromStdString(napisy.at(krawedzie[k] + jezyk_)));
    btn_Oblicz_->setText(Napis(np_oblicz));
    btn_Przerwij_->setText(Napis(np_przerwij));
    btn_Wpisz_->setText(Napis(np_wpisz));
    lbl_Uwaga_->setText(Napis(np_uwaga));
}

void Tfrm_Pozar::Pokaz_Krawedzie()
{
    const TWejscie w = wejscie_();
    const bool krawedzie[] = {w.kraw_gorna, w.kraw_dolna, w.kraw_lewa, w.kraw_prawa};
    for (int k = 0; k < liczba_krawedzi; ++k)
        chk_Krawedzie_[k]->setChecked(krawedzie[k]);
}

TParametry_Pozaru Tfrm_Pozar::Parametry() const
{
    TParametry_Pozaru p;
    const QString tekst = cbx_Czas_->currentText().trimmed();
    QString liczba = tekst;
    if (liczba.startsWith(QLatin1Char('R'), Qt::CaseInsensitive))
        liczba = liczba.mid(1);
    const std::optional<double> czas = Tekst_Na_Liczbe(liczba.toStdString());
    if (!czas)
        throw std::runtime_error(Napis(np_blad_czasu).arg(tekst).toStdString());
    p.czas_min = *czas;
    p.wilgotnosc = wilgotnosci[std::clamp(cbx_Wilgotnosc_->currentIndex(), 0, 2)];
    p.przewodnosc = rbn_Gorna_->isChecked() ? TPrzewodnosc::gorna : TPrzewodnosc::dolna;
    return p;
}

void Tfrm_Pozar::Zglos(const TBlad_Ciepla& b) const
{
    using R = TBlad_Ciepla::TRodzaj;
    QString tekst;
    switch (b.rodzaj) {
    case R::czas_niedodatni:
        tekst = Napis(np_czas_niedodatni).arg(QString::number(b.wartosc).replace('.', ','));
        break;
    case R::czas_za_dlugi:
        tekst = Napis(np_czas_za_dlugi).arg(QString::number(b.wartosc).replace('.', ','));
        break;
    case R::brak_krawedzi:
        tekst = Napis(np_brak_krawedzi);
        break;
    case R::wymiar_niedodatni:
        tekst = Napis(np_wymiar).arg(QString::number(b.wartosc).replace('.', ','));
        break;
    case R::siatka_za_duza:
        tekst = Napis(np_siatka).arg(QString::number(b.wartosc, 'f', 0));
        break;
    case R::za_dlugo:
        tekst = Napis(np_za_dlugo)
                    .arg(QString::number(b.wartosc, 'f', 0))
                    .arg(QString::number(maks_pracy, 'f', 0));
        break;
    case R::oczko_za_male:
        tekst = Napis(np_oczko_za_male);
        break;
    default:
        tekst = Napis(np_inny_blad).arg(QString::fromUtf8(b.what()));
        break;
    }
    throw std::runtime_error(tekst.toStdString());
}

void Tfrm_Pozar::btn_Oblicz_Click()
{
    if (Liczy())
        return;
    Pokaz_Krawedzie();
    const TWejscie w = wejscie_();
    const TParametry_Pozaru parametry = Parametry();
    const TZadanie_Ciepla z = Zadanie_Pozaru(w, parametry);
    try {
        Sprawdz_Zadanie(z);
    } catch (const TBlad_Ciepla& b) {
        Zglos(b);
    }

    pole_.reset();
    wejscie_pola_ = w;
    parametry_pola_ = parametry;
    wynik_watku_.reset();
    blad_watku_ = nullptr;
    postep_.ulamek_ = 0;
    postep_.przerwij_ = false;
    btn_Oblicz_->setEnabled(false);
    btn_Wpisz_->setEnabled(false);
    btn_Przerwij_->setEnabled(true);
    pbr_Postep_->setValue(0);
    wynik_ = TWynik::liczenie;
    Pokaz_Wynik();
    Rysuj_Mape();
    liczy_ = true;
    obserwator_->setFuture(QtConcurrent::run([this, z] {
        try {
            wynik_watku_ = Oblicz_Pole(z, &postep_);
        } catch (...) {
            blad_watku_ = std::current_exception();
        }
    }));
    t_Postep_->start();
}

void Tfrm_Pozar::t_Postep_Timer()
{
    pbr_Postep_->setValue(static_cast<int>(std::nearbyint(postep_.ulamek_ * postep_pelny)));
}

void Tfrm_Pozar::btn_Przerwij_Click()
{
    postep_.przerwij_ = true;
}

void Tfrm_Pozar::Koniec_Liczenia()
{
    t_Postep_->stop();
    obserwator_->waitForFinished();
    liczy_ = false;
    btn_Oblicz_->setEnabled(true);
    btn_Przerwij_->setEnabled(false);
    if (blad_watku_) {
        pbr_Postep_->setValue(0);
        wynik_ = TWynik::brak;
        Pokaz_Wynik();
        const std::exception_ptr blad = std::exchange(blad_watku_, nullptr);
        Raportuj_Bledy(btn_Oblicz_, [this, blad] {
            try {
                std::rethrow_exception(blad);
            } catch (const TBlad_Ciepla& b) {
                Zglos(b);
            }
        });
        return;
    }
    if (!wynik_watku_) {
        pbr_Postep_->setValue(0);
        wynik_ = TWynik::przerwano;
        Pokaz_Wynik();
        return;
    }
    pole_ = std::move(wynik_watku_);
    wynik_watku_.reset();
    pbr_Postep_->setValue(postep_pelny);
    wynik_ = TWynik::pole;
    Sprawdz_Wybor(); // the choices may have changed while it ran
    Rysuj_Mape();
}

void Tfrm_Pozar::btn_Wpisz_Click()
{
    if (!pole_)
        return;
    const TWejscie w = wejscie_();
    const TWejscie& p = wejscie_pola_;
    if (w.szer != p.szer || w.wys != p.wys || w.kraw_gorna != p.kraw_gorna ||
        w.kraw_dolna != p.kraw_dolna || w.kraw_lewa != p.kraw_lewa || w.kraw_prawa != p.kraw_prawa)
        throw std::runtime_error(Napis(np_przekroj_zmieniony).toStdString());
    // Through the controls, so that the main window withdraws its results as for typing.
    QStringList temperatury;
    for (const TPret_Wejscie& pret : w.prety)
        temperatury << QString::number(Temperatura_Preta(*pole_, pret), 'f', 0);
    // What the report says of the fire that gave them.
    Q_EMIT Wpisz(Liczba_Z_Przecinkiem(Glebokosc_Pola(wejscie_pola_, *pole_), 3), temperatury,
                 Pozar_Raportu(parametry_pola_, *pole_));
}

void Tfrm_Pozar::Rysuj_Mape()
{
    img_Mapa_->Dopasuj_Obraz();
    if (pole_)
        img_Mapa_->Obraz() = Rysuj_Mape_Temperatur(*pole_, wejscie_pola_.prety, img_Mapa_->size());
    else
        img_Mapa_->Obraz().fill(palette().color(QPalette::Window));
    img_Mapa_->update();
}

void Tfrm_Pozar::closeEvent(QCloseEvent* e)
{
    // Closing stops a computation; its end arrives as a cancelled one.
    if (liczy_) {
        postep_.przerwij_ = true;
        obserwator_->waitForFinished();
    }
    QDialog::closeEvent(e);
}

void Tfrm_Pozar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Zmiesc_Na_Ekranie(this);
}

void Tfrm_Pozar::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Rysuj_Mape();
}
