// The standard-fire dialog driven as a user drives it: opened from the flame picture, the
// field computed on a worker thread with progress, cancelled, refused, and its results
// written into the main window's fields.

#include "dialogi_testowe.h"
#include "kontrolki_testowe.h"
#include "unt_except.h"
#include "unt_kontrolki.h"
#include "unt_liczby.h"
#include "unt_mapa_temperatur.h"
#include "unt_napisy_pozaru.h"
#include "unt_okno_pozaru.h"
#include "unt_pozar.h"
#include "unt_tarlun.h"
#include "unt_wykres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPozar : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDialogi_Testowe> dialogi;
    std::unique_ptr<TExcept> raport;
    std::unique_ptr<Tfrm_Tarlun> okno;

    // A control of the main window, by its name.
    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }
    QLineEdit* Pret(int wiersz, int kolumna) const
    {
        return Pret_Okna(okno.get(), wiersz, kolumna);
    }

    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
        QCOMPARE(e->text(), tekst);
    }
    void Zaznacz(QCheckBox* c, bool zaznaczony)
    {
        if (c->isChecked() != zaznaczony)
            QTest::mouseClick(c, Qt::LeftButton);
        QCOMPARE(c->isChecked(), zaznaczony);
    }
    // A 300 × 300 column with four 20 mm bars at 40 mm axis distance, exposed on four sides.
    void Slup()
    {
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("0,3"));
        Wpisz(K<TEdytaPodpisana>("lbe_Wys_"), QStringLiteral("0,3"));
        for (QCheckBox* c : {K<QCheckBox>("chk_Gorna_"), K<QCheckBox>("chk_Dolna_"),
                             K<QCheckBox>("chk_Lewa_"), K<QCheckBox>("chk_Prawa_")})
            Zaznacz(c, true);
        K<TEdytaPodpisana>("lbe_Liczba_Pret_")->setFocus();
        while (K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text() != QStringLiteral("4"))
            QTest::keyClick(K<TEdytaPodpisana>("lbe_Liczba_Pret_"), Qt::Key_Down);
        const char* const prety[4][2] = {
            {"-0,11", "-0,11"}, {"0,11", "-0,11"}, {"-0,11", "0,11"}, {"0,11", "0,11"}};
        for (int i = 1; i <= 4; ++i) {
            Wpisz(Pret(i, 1), QString::fromLatin1(prety[i - 1][0]));
            Wpisz(Pret(i, 2), QString::fromLatin1(prety[i - 1][1]));
            Wpisz(Pret(i, 3), QStringLiteral("3,14159"));
        }
    }
    Tfrm_Pozar* Otworz()
    {
        QTest::mouseClick(K<TObraz>("img_Pozar_"), Qt::LeftButton);
        auto* d = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        if (d != nullptr)
            [&] { QVERIFY(d->isVisible()); }();
        return d;
    }
    template <class T> static T* Element(Tfrm_Pozar* d, const char* nazwa)
    {
        return d->findChild<T*>(QString::fromLatin1(nazwa));
    }
    static void Czas(Tfrm_Pozar* d, const QString& tekst)
    {
        QLineEdit* e = Element<QComboBox>(d, "cbx_Czas_")->lineEdit();
        Wpisz(e, tekst);
    }
    QStringList Pola_Okna() const
    {
        QStringList t{K<TEdytaPodpisana>("lbe_Glebokosc_")->text()};
        for (int i = 1; i <= 6; ++i)
            t << Pret(i, 4)->text();
        return t;
    }

private Q_SLOTS:
    void init()
    {
        dialogi = std::make_unique<TDialogi_Testowe>();
        raport = std::make_unique<TExcept>(*dialogi);
        static_cast<TAplikacja*>(qApp)->Ustaw_Raport(raport.get());
        okno = std::make_unique<Tfrm_Tarlun>(*dialogi);
    }
    void cleanup()
    {
        okno.reset();
        static_cast<TAplikacja*>(qApp)->Ustaw_Raport(nullptr);
    }

    void podpowiedzPlomieniaWDwochJezykach()
    {
        QCOMPARE(K<TObraz>("img_Pozar_")->toolTip(),
                 QString::fromStdString(napisy_pozaru[np_podpowiedz_plomienia]));
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QCOMPARE(K<TObraz>("img_Pozar_")->toolTip(),
                 QString::fromStdString(napisy_pozaru[np_podpowiedz_plomienia + 1]));
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Standard fire"));
        QCOMPARE(Element<QPushButton>(d, "btn_Oblicz_")->text(),
                 QStringLiteral("Compute the field"));
        // Opening again brings up the same dialog.
        QCOMPARE(Otworz(), d);
    }

    void slupR90LiczyIWpisujeDoOkna()
    {
        Slup();
        K<QPushButton>("btn_Oblicz_")->click();
        QVERIFY(K<QPushButton>("btn_Kropka_")->isEnabled());
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        for (const char* nazwa : {"chk_Gorna_", "chk_Dolna_", "chk_Lewa_", "chk_Prawa_"}) {
            QVERIFY(Element<QCheckBox>(d, nazwa)->isChecked());
            QVERIFY(!Element<QCheckBox>(d, nazwa)->isEnabled());
        }
        Czas(d, QStringLiteral("90"));
        auto* oblicz = Element<QPushButton>(d, "btn_Oblicz_");
        auto* wpisz = Element<QPushButton>(d, "btn_Wpisz_");
        QVERIFY(!wpisz->isEnabled());
        QTest::mouseClick(oblicz, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 20000);
        QCOMPARE(Element<QProgressBar>(d, "pbr_Postep_")->value(),
                 Element<QProgressBar>(d, "pbr_Postep_")->maximum());

        // The same section through the input step directly.
        TWejscie w = Wejscie_Domyslne();
        w.szer = w.wys = 0.3;
        w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = true;
        w.prety = {{-0.11, -0.11, 3.14159, 0},
                   {0.11, -0.11, 3.14159, 0},
                   {-0.11, 0.11, 3.14159, 0},
                   {0.11, 0.11, 3.14159, 0}};
        const auto pole = Oblicz_Pozar(w, TParametry_Pozaru{});
        QVERIFY(pole);
        QVERIFY(Element<QLabel>(d, "lbl_Wynik_")
                    ->text()
                    .startsWith(QStringLiteral("Głębokość opalenia: %1 mm")
                                    .arg(std::lround(w.glebokosc * 1000))));
        auto* mapa = Element<TObraz>(d, "img_Mapa_");
        QCOMPARE(mapa->Obraz(), Rysuj_Mape_Temperatur(*pole, w.prety, mapa->size()));

        QTest::mouseClick(wpisz, Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty, QStringList());
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->text(),
                 QString::fromStdString(Liczba_Na_Tekst(w.glebokosc, 0, 3)));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(Pret(i, 4)->text(), QString::number(w.prety[i - 1].temp));
        // Written like typing: the results are withdrawn, and Calculate takes the new values.
        QVERIFY(!K<QPushButton>("btn_Kropka_")->isEnabled());
        K<QPushButton>("btn_Oblicz_")->click();
        QCOMPARE(okno->Stan().glebokosc, w.glebokosc);
        QCOMPARE(okno->Stan().prety[3].temp, w.prety[3].temp);

        // A section changed after the computation is not written into.
        const QStringList przed = Pola_Okna();
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("0,35"));
        QTest::mouseClick(wpisz, Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY(dialogi->komunikaty[0].contains(QStringLiteral("oblicz je ponownie")));
        QCOMPARE(Pola_Okna(), przed);
    }

    // An 80 × 80 section exposed on four sides at R120 is heated through: the dialog says that
    // no concrete is left and writes the most the edges allow, which Calculate takes, the
    // bars carrying alone.
    void przekrojPrzegrzanyNaWskrosLiczySamePrety()
    {
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("0,08"));
        Wpisz(K<TEdytaPodpisana>("lbe_Wys_"), QStringLiteral("0,08"));
        for (QCheckBox* c : {K<QCheckBox>("chk_Gorna_"), K<QCheckBox>("chk_Dolna_"),
                             K<QCheckBox>("chk_Lewa_"), K<QCheckBox>("chk_Prawa_")})
            Zaznacz(c, true);
        K<TEdytaPodpisana>("lbe_Liczba_Pret_")->setFocus();
        while (K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text() != QStringLiteral("2"))
            QTest::keyClick(K<TEdytaPodpisana>("lbe_Liczba_Pret_"), Qt::Key_Down);
        Wpisz(Pret(1, 1), QStringLiteral("-0,02"));
        Wpisz(Pret(1, 2), QStringLiteral("-0,02"));
        Wpisz(Pret(2, 1), QStringLiteral("0,02"));
        Wpisz(Pret(2, 2), QStringLiteral("0,02"));
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Czas(d, QStringLiteral("120"));
        auto* wpisz = Element<QPushButton>(d, "btn_Wpisz_");
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 20000);
        const QString wynik = Element<QLabel>(d, "lbl_Wynik_")->text();
        QVERIFY2(
            wynik.startsWith(QStringLiteral("Głębokość opalenia: 40 mm; brak betonu przy R120")),
            qPrintable(wynik));
        QTest::mouseClick(wpisz, Qt::LeftButton);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->text(), QStringLiteral("0,040"));
        QVERIFY(Pret(1, 4)->text().toDouble() > 500);
        K<QPushButton>("btn_Oblicz_")->click();
        QCOMPARE(dialogi->komunikaty, QStringList());
        QVERIFY(okno->Stan().obliczone && okno->Stan().pozar_obliczony);
        // The bars alone: no concrete is integrated.
        const TWymiary_Zredukowane r = Wymiary_Zredukowane(okno->Stan());
        QCOMPARE(r.szer * r.wys, 0.0);
        // The chart writes the dialog's words in red under its top edge (the fire curve of the
        // bars alone lies near the middle).
        auto* wykres = K<Tfrm_Wykres>("frm_Wykres");
        QTRY_VERIFY(wykres->isVisible());
        const QImage obraz = wykres->img_Wykres_->Obraz().convertToFormat(QImage::Format_RGB32);
        const int pas = std::lround(50 * obraz.devicePixelRatio());
        int czerwone = 0;
        for (int y = 0; y < std::min(pas, obraz.height()); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QRgb c = obraz.pixel(x, y);
                czerwone += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            }
        QVERIFY2(czerwone > 100, qPrintable(QString::number(czerwone)));
        // The exported curve table ends with the words.
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("wyniki_N-M.txt"));
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 1});
        K<QPushButton>("btn_ZapiszMN_")->click();
        QFile f(nazwa);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith(
            QStringLiteral("\r\nbrak betonu przy R120: nośność mają same pręty\r\n").toUtf8()));
    }

    void dlugiePoleMaPostepIDajeSiePrzerwac()
    {
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("2"));
        Wpisz(K<TEdytaPodpisana>("lbe_Wys_"), QStringLiteral("2"));
        const QStringList przed = Pola_Okna();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Czas(d, QStringLiteral("R240"));
        QTest::mouseClick(Element<QRadioButton>(d, "rbn_Gorna_"), Qt::LeftButton);
        auto* postep = Element<QProgressBar>(d, "pbr_Postep_");
        auto* przerwij = Element<QPushButton>(d, "btn_Przerwij_");
        QVERIFY(!przerwij->isEnabled());
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(d->Liczy());
        QVERIFY(przerwij->isEnabled());
        QVERIFY(!Element<QPushButton>(d, "btn_Oblicz_")->isEnabled());
        // The window keeps handling events while the field is computed: the bar moves.
        QTRY_VERIFY_WITH_TIMEOUT(postep->value() > 0, 10000);
        QVERIFY(d->Liczy());
        QTest::mouseClick(przerwij, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!d->Liczy(), 10000);
        QCOMPARE(postep->value(), 0);
        QCOMPARE(Element<QLabel>(d, "lbl_Wynik_")->text(), QStringLiteral("Przerwano."));
        QVERIFY(!Element<QPushButton>(d, "btn_Wpisz_")->isEnabled());
        QVERIFY(!d->Pole());
        QCOMPARE(Pola_Okna(), przed);
        QCOMPARE(dialogi->komunikaty, QStringList());

        // Closing the main window in the middle of a computation stops it.
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(d->Liczy());
        okno.reset();
    }

    void bledneDaneOdrzuconeBezZmianWOknie_data()
    {
        QTest::addColumn<QString>("czas");
        QTest::addColumn<QString>("szer");
        QTest::addColumn<bool>("gorna");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("zero") << "0"
                              << "0,35" << true << "czas pożaru musi być większy od zera: 0 min";
        QTest::newRow("ujemny") << "-30"
                                << "0,35" << true
                                << "czas pożaru musi być większy od zera: -30 min";
        QTest::newRow("ponad dobę")
            << "1500"
            << "0,35" << true << "czas pożaru 1500 min przekracza 24 godziny";
        QTest::newRow("nie liczba") << "R9x"
                                    << "0,35" << true << "nieprawidłowy czas pożaru: \"R9x\"";
        QTest::newRow("nic nagrzane") << "R60"
                                      << "0,35" << false << "nic się nie nagrzewa";
        QTest::newRow("zerowa szerokość") << "R60"
                                          << "0" << true << "muszą być większe od zera: 0 m";
        QTest::newRow("za duża siatka") << "R60"
                                        << "200" << true << "węzłów, za dużo dla pamięci";
        QTest::newRow("za długo") << "R60"
                                  << "0,000001" << true << "obliczeń węzłów, więcej niż 200000000";
    }
    void bledneDaneOdrzuconeBezZmianWOknie()
    {
        QFETCH(QString, czas);
        QFETCH(QString, szer);
        QFETCH(bool, gorna);
        QFETCH(QString, komunikat);
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), szer);
        Zaznacz(K<QCheckBox>("chk_Gorna_"), gorna);
        const QStringList przed = Pola_Okna();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Czas(d, czas);
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(!d->Liczy());
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(komunikat), qPrintable(dialogi->komunikaty[0]));
        QVERIFY(!Element<QPushButton>(d, "btn_Wpisz_")->isEnabled());
        QCOMPARE(Pola_Okna(), przed);
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestPozar test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pozar.moc"
