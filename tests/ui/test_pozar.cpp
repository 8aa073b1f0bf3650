// The standard-fire dialog driven as a user drives it: opened from the flame picture, the
// field computed on a worker thread with progress, cancelled, refused, and its results
// written into the main window's fields.

#include "kontrolki_testowe.h"
#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_liczby.h"
#include "unt_mapa_temperatur.h"
#include "unt_napisy_pozaru.h"
#include "unt_okno_pozaru.h"
#include "unt_pozar.h"
#include "unt_tarlun.h"
#include "unt_wykres.h"
#include "unt_wykres_gazu.h"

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

#include <cmath>
#include <memory>

class TestPozar : public QObject, protected TOkno_Testowe {
    Q_OBJECT

private:
    // A control of the main window, by its name.
    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }
    // Rows count from 1, as in the window. Of the columns, these tests type 1 and 2 as the bar's
    // coordinates in metres and 3 as its area; column 4 is the temperature, which the dialog
    // writes.
    QLineEdit* Pret(int wiersz, int kolumna) const
    {
        return Pret_Okna(okno.get(), wiersz, kolumna);
    }

    // Ctrl+A selects the old text so that the first key replaces it; without it the new text would
    // be mixed into the old. An empty tekst presses no further key and so erases nothing. The
    // closing comparison catches a field that refuses or alters a character. When it fails it
    // returns from this helper only, and the calling test runs on.
    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
        QCOMPARE(e->text(), tekst);
    }
    // A click toggles the box, so it is sent only when the state differs from the wanted one;
    // clicking a box already right would undo it.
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
        // The bar count is stepped with the Down key rather than typed. The loop has no limit of
        // its own, so it relies on Down bringing the field to 4.
        K<TEdytaPodpisana>("lbe_Liczba_Pret_")->setFocus();
        while (K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text() != QStringLiteral("4"))
            QTest::keyClick(K<TEdytaPodpisana>("lbe_Liczba_Pret_"), Qt::Key_Down);
        // Half the side less the axis distance gives the coordinates: 0.15 - 0.04 = 0.11 m from
        // the centre. The area 3.14159 is that of a 20 mm bar in cm², π · 1². Slup_Wejscie repeats
        // these numbers and has to change together with them.
        const char* const prety[4][2] = {
            {"-0,11", "-0,11"}, {"0,11", "-0,11"}, {"-0,11", "0,11"}, {"0,11", "0,11"}};
        for (int i = 1; i <= 4; ++i) {
            Wpisz(Pret(i, 1), QString::fromLatin1(prety[i - 1][0]));
            Wpisz(Pret(i, 2), QString::fromLatin1(prety[i - 1][1]));
            Wpisz(Pret(i, 3), QStringLiteral("3,14159"));
        }
    }
    // Finds the dialog by its object name among the window's children, so it works for the first
    // opening and for later ones. Returns null when no dialog was made, which is why callers check
    // the pointer before using it.
    Tfrm_Pozar* Otworz()
    {
        QTest::mouseClick(K<TObraz>("img_Pozar_"), Qt::LeftButton);
        auto* d = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        // QVERIFY expands to a plain return on failure, which does not compile in a function
        // returning a pointer. Inside a lambda returning nothing it records the failure, and d is
        // still handed back.
        if (d != nullptr)
            [&] { QVERIFY(d->isVisible()); }();
        return d;
    }
    // Looks a control up by its object name in the dialog. A wrong name or type gives null, which
    // most callers use at once.
    template <class T> static T* Element(Tfrm_Pozar* d, const char* nazwa)
    {
        return d->findChild<T*>(QString::fromLatin1(nazwa));
    }
    // The time box is an editable list, so the text goes into its line edit. That allows times the
    // list need not offer, such as "-30" or "R9x".
    static void Czas(Tfrm_Pozar* d, const QString& tekst)
    {
        QLineEdit* e = Element<QComboBox>(d, "cbx_Czas_")->lineEdit();
        Wpisz(e, tekst);
    }
    // The curve chosen from the keyboard: the first, then down to the one wanted.
    static void Krzywa(Tfrm_Pozar* d, int indeks)
    {
        auto* c = Element<QComboBox>(d, "cbx_Krzywa_");
        c->setFocus();
        // Home makes the count independent of the current choice: for indeks 3 it is Home and then
        // Down three times. The comparison below catches a list that is too short. The tests use 1
        // for the external curve, 2 for hydrocarbon, 3 for parametric and 4 for the curve from a
        // file.
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < indeks; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentIndex(), indeks);
    }
    // The parametric fire's inputs typed.
    static void Parametryczny(Tfrm_Pozar* d, const QString& O, const QString& b, const QString& q)
    {
        Wpisz(Element<QLineEdit>(d, "edt_Otwory_"), O);
        Wpisz(Element<QLineEdit>(d, "edt_Absorpcyjnosc_"), b);
        Wpisz(Element<QLineEdit>(d, "edt_Obciazenie_"), q);
    }
    // The four bars of Slup as the input step gives them for the fire.
    static TWejscie Slup_Wejscie()
    {
        // The fourth number of each bar is its temperature, left at 0 here. Oblicz_Pozar fills it
        // in, together with the depth, in the object it is given, so a test reads its expected
        // values from w after the call.
        TWejscie w = Wejscie_Domyslne();
        w.szer = w.wys = 0.3;
        w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = true;
        w.prety = {{-0.11, -0.11, 3.14159, 0},
                   {0.11, -0.11, 3.14159, 0},
                   {-0.11, 0.11, 3.14159, 0},
                   {0.11, 0.11, 3.14159, 0}};
        return w;
    }
    // Computes, waits, writes into the window.
    static void Oblicz_I_Wpisz(Tfrm_Pozar* d)
    {
        // The write button becoming enabled is the sign that the field is ready. The waiting macro
        // keeps the event loop running, so the worker's result can arrive. The wait proves
        // something only if the button is disabled at first, as it is for the first computation in
        // a new dialog.
        auto* wpisz = Element<QPushButton>(d, "btn_Wpisz_");
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 30000);
        QTest::mouseClick(wpisz, Qt::LeftButton);
    }
    // A snapshot of the fields the dialog writes: the depth and the temperatures of the first six
    // rows, two more than Slup has bars. Tests of refusal and cancelling compare it before and
    // after to show that nothing was written.
    QStringList Pola_Okna() const
    {
        QStringList t{K<TEdytaPodpisana>("lbe_Glebokosc_")->text()};
        for (int i = 1; i <= 6; ++i)
            t << Pret(i, 4)->text();
        return t;
    }

private Q_SLOTS:
    void init() { Utworz_Okno(); }
    // Runs after a failed test as well. The cancelling test has already reset okno by then, so
    // Zamknij_Okno has to cope with an empty pointer.
    void cleanup() { Zamknij_Okno(); }

    void podpowiedzPlomieniaWDwochJezykach()
    {
        QCOMPARE(K<TObraz>("img_Pozar_")->toolTip(),
                 QString::fromStdString(napisy_pozaru[np_podpowiedz_plomienia]));
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        // The text table keeps the English wording right after the Polish one, so adding 1 to the
        // Polish index gives the translation. Inserting an entry between the two would break this.
        QCOMPARE(K<TObraz>("img_Pozar_")->toolTip(),
                 QString::fromStdString(napisy_pozaru[np_podpowiedz_plomienia + 1]));
        // Opened only after the language was switched, so the title and button text show that the
        // dialog takes the window's current language when it is first shown.
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Fire"));
        QCOMPARE(Element<QPushButton>(d, "btn_Oblicz_")->text(),
                 QStringLiteral("Compute the field"));
        // Opening again brings up the same dialog.
        QCOMPARE(Otworz(), d);
    }

    // The main path from end to end: the dialog's result must equal that of a direct call, reach
    // the window's fields, be taken by Calculate, and be held back once the section has changed.
    void slupR90LiczyIWpisujeDoOkna()
    {
        Slup();
        // Calculating first gives the window results to lose. The dot button is enabled here so
        // that finding it disabled after the write proves the old results were withdrawn.
        K<QPushButton>("btn_Oblicz_")->click();
        QVERIFY(K<QPushButton>("btn_Kropka_")->isEnabled());
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        // The exposed edges belong to the main window's section. The dialog shows them ticked but
        // locked, so the two cannot disagree.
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
        // The bar has to end at its maximum, not at the last step that happened to be reported.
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
        // The default parameters are compared with a dialog set to 90 min and the standard curve,
        // so this test depends on those being the defaults. The call also puts the depth and the
        // temperatures into w, and the checks below read them.
        const auto pole = Oblicz_Pozar(w, TParametry_Pozaru{});
        QVERIFY(pole);
        // The depth is held in metres and shown in whole millimetres: 0.0254 m would read 25 mm.
        // Only the beginning is compared, so further lines may follow in the label.
        QVERIFY(Element<QLabel>(d, "lbl_Wynik_")
                    ->text()
                    .startsWith(QStringLiteral("Pole temperatur po 90 min, pożar standardowy\n"
                                               "Głębokość opalenia: %1 mm")
                                    .arg(std::lround(w.glebokosc * 1000))));
        // The map says which fire and which time it shows.
        auto* mapa = Element<TObraz>(d, "img_Mapa_");
        // The images are compared whole. That works because the expected one is drawn at the
        // control's own size from a field computed with the same input; another size or caption
        // would make them differ.
        QCOMPARE(mapa->Obraz(),
                 Rysuj_Mape_Temperatur(*pole, w.prety, mapa->size(),
                                       QStringLiteral("pożar standardowy, po 90 min")));

        QTest::mouseClick(wpisz, Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty, QStringList());
        // The depth field has three decimals and a decimal comma, so 40 mm is written as 0,040.
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->text(),
                 QString::fromStdString(Liczba_Na_Tekst(w.glebokosc, 0, 3)));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(Pret(i, 4)->text(), QString::number(w.prety[i - 1].temp));
        // Written like typing: the results are withdrawn, and Calculate takes the new values.
        QVERIFY(!K<QPushButton>("btn_Kropka_")->isEnabled());
        K<QPushButton>("btn_Oblicz_")->click();
        // The depth has gone through a text of three decimals and back, so it equals the computed
        // one only when that is a whole number of millimetres. A finer depth from Oblicz_Pozar
        // would fail here.
        QCOMPARE(okno->Stan().glebokosc, w.glebokosc);
        QCOMPARE(okno->Stan().prety[3].temp, w.prety[3].temp);

        // A section changed after the computation is not written into.
        const QStringList przed = Pola_Okna();
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("0,35"));
        // The button can still be clicked after the width went from 0,3 to 0,35. The check happens
        // at the moment of writing: one message asks for a new computation and the fields keep
        // their values.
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
        // The column is 80 mm wide, so its middle is 40 mm from every edge. The bars at ±0,02 m
        // lie 20 mm from the nearest edges.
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
        // 40 mm is half of the 80 mm side, where the depths from opposite edges meet. A larger
        // value would leave a negative width of concrete.
        QVERIFY2(
            wynik.contains(QStringLiteral("\nGłębokość opalenia: 40 mm; brak betonu przy R120")),
            qPrintable(wynik));
        QTest::mouseClick(wpisz, Qt::LeftButton);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->text(), QStringLiteral("0,040"));
        QVERIFY(Pret(1, 4)->text().toDouble() > 500);
        K<QPushButton>("btn_Oblicz_")->click();
        QCOMPARE(dialogi->komunikaty, QStringList());
        QVERIFY(okno->Stan().obliczone && okno->Stan().pozar_obliczony);
        // The bars alone: no concrete is integrated.
        const TWymiary_Zredukowane r = Wymiary_Zredukowane(okno->Stan());
        // Taking 40 mm from both sides leaves 0.08 - 2 · 0.04 = 0 m. The product is compared, so
        // one side being zero is enough for no area to remain.
        QCOMPARE(r.szer * r.wys, 0.0);
        // The chart writes the dialog's words in red under its top edge (the fire curve of the
        // bars alone lies near the middle).
        auto* wykres = K<Tfrm_Wykres>("frm_Wykres");
        QTRY_VERIFY(wykres->isVisible());
        // Converting to one known format gives plain red, green and blue values whatever format
        // the chart was drawn in.
        const QImage obraz = wykres->img_Wykres_->Obraz().convertToFormat(QImage::Format_RGB32);
        // The band is 50 logical pixels high. The image counts device pixels, so at a ratio of 2
        // the band covers 100 rows; without the factor only its upper half would be searched.
        const int pas = std::lround(50 * obraz.devicePixelRatio());
        int czerwone = 0;
        for (int y = 0; y < std::min(pas, obraz.height()); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                // The limits leave room for smoothed letter edges, where red mixes with the
                // background. More than 100 such pixels are asked for below, so a few stray ones
                // do not pass for words.
                const QRgb c = obraz.pixel(x, y);
                czerwone += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            }
        QVERIFY2(czerwone > 100, qPrintable(QString::number(czerwone)));
        // The exported curve table ends with the words.
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("wyniki_N-M.txt"));
        // The answer has to be queued before the click, because the export asks for its file name
        // while the click is being handled.
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 1});
        K<QPushButton>("btn_ZapiszMN_")->click();
        QFile f(nazwa);
        // Opened without the text flag, so line ends are not translated and the CRLF pairs can be
        // compared byte for byte.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith(
            QStringLiteral("\r\nbrak betonu przy R120: nośność mają same pręty\r\n").toUtf8()));
    }

    void dlugiePoleMaPostepIDajeSiePrzerwac()
    {
        // About the longest field accepted: 2 × 1,5 m heated on two adjacent edges (nothing
        // to halve) for four hours.
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("2"));
        Wpisz(K<TEdytaPodpisana>("lbe_Wys_"), QStringLiteral("1,5"));
        Zaznacz(K<QCheckBox>("chk_Gorna_"), true);
        Zaznacz(K<QCheckBox>("chk_Lewa_"), true);
        Zaznacz(K<QCheckBox>("chk_Dolna_"), false);
        Zaznacz(K<QCheckBox>("chk_Prawa_"), false);
        const QStringList przed = Pola_Okna();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Czas(d, QStringLiteral("R240"));
        auto* postep = Element<QProgressBar>(d, "pbr_Postep_");
        auto* przerwij = Element<QPushButton>(d, "btn_Przerwij_");
        QVERIFY(!przerwij->isEnabled());
        // "Przerwij" pressed the moment the bar first moves, as by a user watching it: the
        // window keeps handling events while the field is computed.
        bool wcisniety = false;
        const auto polaczenie =
            connect(postep, &QProgressBar::valueChanged, postep, [&wcisniety, przerwij](int v) {
                if (v > 0 && !wcisniety) {
                    wcisniety = true;
                    QTest::mouseClick(przerwij, Qt::LeftButton);
                }
            });
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(d->Liczy());
        QVERIFY(przerwij->isEnabled());
        QVERIFY(!Element<QPushButton>(d, "btn_Oblicz_")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!d->Liczy(), 10000);
        disconnect(polaczenie);
        QVERIFY(wcisniety);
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

    // Each curve chosen in the dialog gives the field of that curve, at the time or as the
    // maxima, says which, draws its gas curve and captions its map.
    void krzywaWybranaDajeSwojePole_data()
    {
        QTest::addColumn<int>("krzywa");
        QTest::addColumn<QString>("czas"); // empty: the maxima, the default of a fire that cools
        // The result label is only required to begin with this text, while the caption in the next
        // column has to match in full, as it is drawn into the expected map.
        QTest::addColumn<QString>("naglowek");
        QTest::addColumn<QString>("podpis");
        QTest::addColumn<QByteArray>("plik"); // how the section file ends
        // Shared by both parametric rows. The first three values are those the test types: 0,1,
        // 800 and 300. The growth rate is not typed, so its line shows the dialog's default.
        const QByteArray parametryczny = "wspolczynnik_otworow=0,1\r\nabsorpcyjnosc=800\r\n"
                                         "obciazenie_ogniowe=300\r\nrozwoj_pozaru=sredni\r\n";
        QTest::newRow("węglowodorowa R60")
            << 2 << "60"
            << "Pole temperatur po 60 min, pożar węglowodorowy"
            << "pożar węglowodorowy, po 60 min"
            << QByteArray("pozar_minuty=60\r\nwilgotnosc=1,5\r\nkrzywa_pozaru=weglowodorowa\r\n");
        QTest::newRow("zewnętrzna R60")
            << 1 << "60"
            << "Pole temperatur po 60 min, pożar zewnętrzny"
            << "pożar zewnętrzny, po 60 min"
            << QByteArray("pozar_minuty=60\r\nwilgotnosc=1,5\r\nkrzywa_pozaru=zewnetrzna\r\n");
        // The heading stops before the time up to which the field was followed, so that number is
        // not fixed here. The file text starts at NEd=0 to show that no pozar_minuty line stands
        // before the moisture: maxima are saved as pozar_maksima=tak instead of a time.
        QTest::newRow("parametryczna, maksima")
            << 3 << ""
            << "Maksimum w całym pożarze (pożar parametryczny: koniec po 58,6 min, pole "
               "śledzone do "
            << "pożar parametryczny, maksimum w całym pożarze"
            << "NEd=0\r\nwilgotnosc=1,5\r\nkrzywa_pozaru=parametryczna\r\npozar_maksima=tak\r\n" +
                   parametryczny;
        // 45 min falls in the cooling phase. With the usual Eurocode rule heating lasts 0.0002 ·
        // 300 / 0.1 = 0.6 h, or 36 min, and the row above gives the end as 58,6 min. The wording
        // therefore speaks of the highest temperature up to then, not of the field at that time.
        QTest::newRow("parametryczna po 45 min")
            << 3
            << "45"
            // A fire that cools, at a time: each point's highest temperature up to then.
            << "Najwyższa temperatura każdego punktu do 45 min, pożar parametryczny (pożar już "
               "stygnie)"
            << "pożar parametryczny, najwyższa do 45 min"
            << "pozar_minuty=45\r\nwilgotnosc=1,5\r\nkrzywa_pozaru=parametryczna\r\n" +
                   parametryczny;
    }
    void krzywaWybranaDajeSwojePole()
    {
        QFETCH(int, krzywa);
        QFETCH(QString, czas);
        QFETCH(QString, naglowek);
        QFETCH(QString, podpis);
        QFETCH(QByteArray, plik);
        Slup();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Krzywa(d, krzywa);
        auto* maksima = Element<QRadioButton>(d, "rbn_Maksima_");
        auto* chwila = Element<QRadioButton>(d, "rbn_Chwila_");
        // The parametric fire's inputs only while it is chosen.
        QCOMPARE(Element<QWidget>(d, "pnl_Parametryczny_")->isVisible(), krzywa == 3);
        // p repeats the dialog's choice step by step, so the gas curve and the field can be
        // computed independently and compared with what the dialog shows.
        TParametry_Pozaru p;
        if (krzywa == 3) {
            Parametryczny(d, QStringLiteral("0,1"), QStringLiteral("800"), QStringLiteral("300"));
            TDane_Parametryczne dane;
            dane.otwory = 0.1;
            dane.absorpcyjnosc = 800;
            dane.obciazenie = 300;
            p.krzywa = TKrzywa_Pozaru::Parametryczna(dane);
            // A fire that cools: the maxima by default, the time not asked.
            QVERIFY(maksima->isEnabled() && maksima->isChecked());
            QVERIFY(!Element<QComboBox>(d, "cbx_Czas_")->isEnabled());
        } else {
            p.krzywa = krzywa == 2 ? TKrzywa_Pozaru::Weglowodorowa() : TKrzywa_Pozaru::Zewnetrzna();
            // The external and hydrocarbon curves do not cool, so the choice of maxima is closed
            // to them and a time is required.
            QVERIFY(!maksima->isEnabled());
            QVERIFY(chwila->isChecked());
        }
        if (czas.isEmpty()) {
            p.maksima = true;
        } else {
            // Needed for the parametric fire at a time, where the maxima are chosen by default and
            // the time box is disabled until this button is selected.
            if (!chwila->isChecked())
                QTest::mouseClick(chwila, Qt::LeftButton);
            QVERIFY(chwila->isChecked());
            Czas(d, czas);
            p.czas_min = czas.toDouble();
        }
        // The gas curve of the choice, the time marked.
        auto* gaz = Element<TObraz>(d, "img_Gaz_");
        // Compared before anything is computed: the gas curve follows the inputs alone. With the
        // maxima chosen there is no single time, so nothing is passed to be marked.
        QCOMPARE(gaz->Obraz(),
                 Rysuj_Krzywa_Gazu(p.krzywa,
                                   czas.isEmpty() ? std::nullopt : std::optional(p.czas_min),
                                   gaz->size()));
        Oblicz_I_Wpisz(d);
        QCOMPARE(dialogi->komunikaty, QStringList());

        TWejscie w = Slup_Wejscie();
        const auto pole = Oblicz_Pozar(w, p);
        QVERIFY(pole);
        QCOMPARE(pole->maksima, czas.isEmpty());
        const QString wynik = Element<QLabel>(d, "lbl_Wynik_")->text();
        QVERIFY2(wynik.startsWith(naglowek), qPrintable(wynik));
        auto* mapa = Element<TObraz>(d, "img_Mapa_");
        QCOMPARE(mapa->Obraz(), Rysuj_Mape_Temperatur(*pole, w.prety, mapa->size(), podpis));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->text(),
                 QString::fromStdString(Liczba_Na_Tekst(w.glebokosc, 0, 3)));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(Pret(i, 4)->text(), QString::number(w.prety[i - 1].temp));

        // The section file keeps the fire: its curve with the inputs, and its time or the
        // maxima.
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("p.txt"));
        dialogi->pliki.push_back(TWybranyPlik{nazwa, 1});
        QTest::mouseClick(K<QPushButton>("btn_Zapisz_"), Qt::LeftButton);
        QFile f(nazwa);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray zapisany = f.readAll();
        QVERIFY2(zapisany.endsWith(plik), zapisany.constData());

        // Loaded again after another choice, it makes the dialog's choice that fire's once
        // more: the field shown is that fire's, so it may be written.
        Krzywa(d, 0);
        // The computed field still exists but belongs to the earlier curve, so writing is closed.
        // Loading the file then has to restore each input of the fire to open it again without a
        // new computation.
        QVERIFY(!Element<QPushButton>(d, "btn_Wpisz_")->isEnabled());
        dialogi->pliki.push_back(TWybranyPlik{nazwa, 1});
        QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty, QStringList());
        QCOMPARE(Element<QComboBox>(d, "cbx_Krzywa_")->currentIndex(), krzywa);
        QCOMPARE(maksima->isChecked(), czas.isEmpty());
        QVERIFY(Element<QPushButton>(d, "btn_Wpisz_")->isEnabled());

        // A change of the curve's inputs makes the field another fire's: not written.
        if (krzywa == 3) {
            // The field in memory was computed for 300. Typing 400 closes the write button, and
            // typing 300 again opens it without recomputing, so the decision rests on comparing
            // current inputs with the field's own, not on whether something was edited.
            Wpisz(Element<QLineEdit>(d, "edt_Obciazenie_"), QStringLiteral("400"));
            QVERIFY(!Element<QPushButton>(d, "btn_Wpisz_")->isEnabled());
            Wpisz(Element<QLineEdit>(d, "edt_Obciazenie_"), QStringLiteral("300"));
            QVERIFY(Element<QPushButton>(d, "btn_Wpisz_")->isEnabled());
        }
    }

    // The concrete's aggregate chosen in the dialog goes into the section file, only when it
    // is not the siliceous default (a file saved with the default is the same as before),
    // comes back with the file, and is kept while the dialog is closed; a file without it is
    // of siliceous concrete.
    void kruszywoWPlikuSekcji()
    {
        Slup();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        auto* kruszywo = Element<QComboBox>(d, "cbx_Kruszywo_");
        QVERIFY(kruszywo);
        QCOMPARE(kruszywo->currentText(), QStringLiteral("krzemianowe"));
        QTemporaryDir katalog;
        // Saves through the window's button and returns the raw bytes, so that whole files can be
        // compared. The check sits in an inner lambda because this one returns a value.
        const auto zapisz = [&](const char* plik) {
            const QString nazwa = katalog.filePath(QString::fromLatin1(plik));
            dialogi->pliki.push_back(TWybranyPlik{nazwa, 1});
            QTest::mouseClick(K<QPushButton>("btn_Zapisz_"), Qt::LeftButton);
            QFile f(nazwa);
            [&] { QVERIFY(f.open(QIODevice::ReadOnly)); }();
            return f.readAll();
        };
        const auto wczytaj = [&](const char* plik) {
            dialogi->pliki.push_back(TWybranyPlik{katalog.filePath(QString::fromLatin1(plik)), 1});
            QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        };
        const QByteArray krzemianowy = zapisz("krzemianowy.txt");
        QVERIFY2(!krzemianowy.contains("kruszywo"), krzemianowy.constData());

        kruszywo->setFocus();
        QTest::keyClick(kruszywo, Qt::Key_Down);
        QCOMPARE(kruszywo->currentText(), QStringLiteral("wapienne"));
        const QByteArray wapienny = zapisz("wapienny.txt");
        QVERIFY2(wapienny.endsWith("kruszywo=wapienne\r\n"), wapienny.constData());
        // Nothing else of the file changes.
        QCOMPARE(wapienny.chopped(int(qstrlen("kruszywo=wapienne\r\n"))), krzemianowy);

        // An old file, without the field, is siliceous; the other comes back calcareous.
        wczytaj("krzemianowy.txt");
        QCOMPARE(dialogi->komunikaty, QStringList());
        QCOMPARE(kruszywo->currentIndex(), 0);
        // The order of loading matters. The siliceous file came while calcareous was chosen, so
        // the absent line had to reset the choice; this one then has to set it again.
        wczytaj("wapienny.txt");
        QCOMPARE(kruszywo->currentIndex(), 1);

        // Closed and opened again, the dialog keeps the choice, and so does the file.
        d->close();
        d = Otworz();
        QVERIFY(d);
        // The pointer was taken before the dialog was closed. Using it here relies on closing only
        // hiding the dialog; if closing destroyed it, this would read freed memory.
        QCOMPARE(kruszywo->currentIndex(), 1);
        QCOMPARE(zapisz("znowu.txt"), wapienny);
    }

    // A file loaded before the dialog is first opened gives the dialog its aggregate, and a
    // bad aggregate refuses the whole file: nothing of it is taken.
    void kruszywoZPlikuPrzedOtwarciem()
    {
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("w.txt"));
        // Only the section's own lines, with the width first, to which each case adds its
        // aggregate line.
        const QByteArray przekroj = "0,3\r\n0,3\r\n30\r\n1,4\r\n500\r\n200\r\n0,03\r\n0\r\n";
        const auto wczytaj = [&](const QByteArray& tresc) {
            // Truncating lets the second case reuse the same file name without leftovers of the
            // first, and the explicit close puts the text on disk before the window reads it.
            QFile f(nazwa);
            [&] { QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate)); }();
            f.write(tresc);
            f.close();
            dialogi->pliki.push_back(TWybranyPlik{nazwa, 1});
            QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        };
        wczytaj(przekroj + "kruszywo=wapienne\r\n");
        QCOMPARE(dialogi->komunikaty, QStringList());
        QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), QStringLiteral("0,3"));

        // A width different from the file's 0,3 makes a partial load visible: had the refused file
        // been read up to its bad line, the field would show 0,3 again.
        const QString szer = QStringLiteral("0,4");
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), szer);
        wczytaj(przekroj + "kruszywo=bazaltowe\r\n");
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty.front().contains(QStringLiteral("kruszywo=")),
                 qPrintable(dialogi->komunikaty.front()));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), szer);

        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        // The dialog is created only now, so the calcareous choice comes from the first file by
        // way of the window. The refused second file has not disturbed it.
        QCOMPARE(Element<QComboBox>(d, "cbx_Kruszywo_")->currentIndex(), 1);
    }

    // The engineer's own curve from a CSV file chosen in the file dialog: a bad file refused
    // naming its line, the curve kept as it was; the standard curve listed, with the standard
    // convection, gives the standard field.
    void wlasnaKrzywaZPlikuCsv()
    {
        QTemporaryDir katalog;
        const QString zly = katalog.filePath(QStringLiteral("zla.csv"));
        const QString dobry = katalog.filePath(QStringLiteral("iso.csv"));
        {
            QFile f(zly);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("t;T\n0;20\n5;576\n4;600\n");
        }
        {
            QFile f(dobry);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("time [min],temperature [C]\n");
            // 361 rows at 0.25 min steps, the last at 360 · 0.25 = 90 min, which gives the "361
            // punktów, do 90 min" expected below.
            for (int i = 0; i <= 360; ++i) {
                const double t = i * 0.25;
                // Writes the standard curve: at 0.25 min it is 20 + 345 · log10(3) = 184.607, so
                // the row reads "0.25; 184,607". Times keep a decimal point and temperatures take
                // a comma, while the header is split by a comma, so the reader has to accept them
                // mixed.
                f.write(
                    QByteArray::number(t, 'g', 6) + "; " +
                    QByteArray::number(20 + 345 * std::log10(8 * t + 1), 'f', 3).replace('.', ',') +
                    "\n");
            }
        }
        Slup();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Krzywa(d, 4);
        auto* plik = Element<QLabel>(d, "lbl_Plik_Krzywej_");
        QCOMPARE(plik->text(), QStringLiteral("nie wybrano pliku"));
        // Computing with no file chosen has to end in a message without starting the worker. The
        // messages add up through this test, hence the growing counts in the checks that follow.
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(QStringLiteral("wybierz plik krzywej pożaru")),
                 qPrintable(dialogi->komunikaty[0]));
        QVERIFY(!d->Liczy());

        auto* wybierz = Element<QPushButton>(d, "btn_Plik_Krzywej_");
        dialogi->pliki.push_back(TWybranyPlik{zly, 1});
        QTest::mouseClick(wybierz, Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 2);
        QVERIFY2(dialogi->komunikaty[1].contains(
                     QStringLiteral("krzywa pożaru z pliku zla.csv odrzucona, wiersz 4: ")),
                 qPrintable(dialogi->komunikaty[1]));
        QVERIFY(dialogi->zapytania.last().filtr.contains(QStringLiteral("*.csv")));
        QCOMPARE(plik->text(), QStringLiteral("nie wybrano pliku"));
        // Cancelled: nothing changes.
        dialogi->pliki.push_back(std::nullopt);
        // The empty answer queued above stands for a cancelled file dialog, so the label must stay
        // as it was.
        QTest::mouseClick(wybierz, Qt::LeftButton);
        QCOMPARE(plik->text(), QStringLiteral("nie wybrano pliku"));

        dialogi->pliki.push_back(TWybranyPlik{dobry, 1});
        QTest::mouseClick(wybierz, Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 2);
        QCOMPARE(plik->text(), QStringLiteral("iso.csv: 361 punktów, do 90 min"));
        // It never cools: the field at a time only.
        QVERIFY(!Element<QRadioButton>(d, "rbn_Maksima_")->isEnabled());
        QVERIFY(Element<QRadioButton>(d, "rbn_Chwila_")->isChecked());
        // The convection is typed so that the file's curve is computed with the same value as the
        // standard fire it is compared with, whatever the field held before.
        Wpisz(Element<QLineEdit>(d, "edt_Konwekcja_"), QStringLiteral("25"));
        Czas(d, QStringLiteral("60"));
        Oblicz_I_Wpisz(d);
        QCOMPARE(dialogi->komunikaty.size(), 2);
        QVERIFY(Element<QLabel>(d, "lbl_Wynik_")
                    ->text()
                    .startsWith(QStringLiteral("Pole temperatur po 60 min, krzywa iso.csv")));

        TWejscie w = Slup_Wejscie();
        TParametry_Pozaru p;
        p.czas_min = 60;
        QVERIFY(Oblicz_Pozar(w, p));
        const auto glebokosc =
            Tekst_Na_Liczbe(K<TEdytaPodpisana>("lbe_Glebokosc_")->text().toStdString());
        // The tolerances of 1 mm here and 1 degree below are needed because the dialog worked from
        // rounded points every 0.25 min, while the direct run uses the standard curve itself.
        QVERIFY(glebokosc && std::abs(*glebokosc - w.glebokosc) <= 0.001);
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(std::abs(Pret(i, 4)->text().toDouble() - w.prety[i - 1].temp) <= 1,
                     qPrintable(Pret(i, 4)->text()));

        // Beyond the curve's last point it is refused, in the window's words.
        Czas(d, QStringLiteral("120"));
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        // Waits for the state to settle whether the refusal comes at once or from the worker. The
        // file ends at 90 min and does not cool, so there is nothing to extend it with up to 120
        // min.
        QTRY_VERIFY_WITH_TIMEOUT(!d->Liczy(), 30000);
        QCOMPARE(dialogi->komunikaty.size(), 3);
        QVERIFY2(dialogi->komunikaty[2].contains(QStringLiteral(
                     "czas 120 min leży za ostatnim punktem krzywej, która nie stygnie")),
                 qPrintable(dialogi->komunikaty[2]));
    }

    // Data beyond the Annex's range build the curve; the result lists each limit broken with
    // its value, in the window's language (they stood in English alone, and a Polish window
    // only said that the report lists them).
    void parametrycznyPozaZakresemWJezykuOkna()
    {
        Slup();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Krzywa(d, 3);
        Parametryczny(d, QStringLiteral("0,3"), QStringLiteral("800"), QStringLiteral("1200"));
        auto* wpisz = Element<QPushButton>(d, "btn_Wpisz_");
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 60000);
        const QString wynik = Element<QLabel>(d, "lbl_Wynik_")->text();
        QVERIFY2(wynik.contains(QStringLiteral(
                     "poza zakresem stosowania pożaru parametrycznego (EN 1991-1-2, zał. A): "
                     "wskaźnik otworów 0,3 poza zakresem 0,02–0,20; gęstość obciążenia "
                     "ogniowego 1200 MJ/m² poza zakresem 50–1000 MJ/m².")),
                 qPrintable(wynik));
        QVERIFY2(!wynik.contains(QStringLiteral("outside")), qPrintable(wynik));
    }

    void bledneDaneKrzywejParametrycznej_data()
    {
        QTest::addColumn<QString>("O");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("O nie liczba") << "abc"
                                      << "800"
                                      << "nieprawidłowa wartość O: \"abc\"";
        QTest::newRow("O zero") << "0"
                                << "800"
                                << "O musi być większe od zera: 0";
        QTest::newRow("b ujemne") << "0,1"
                                  << "-5"
                                  << "b musi być większe od zera: -5";
    }
    // Bad input has to be caught before the worker starts: the dialog is not computing right after
    // the click, exactly one message names the value, and the window's fields stay as they were.
    void bledneDaneKrzywejParametrycznej()
    {
        QFETCH(QString, O);
        QFETCH(QString, b);
        QFETCH(QString, komunikat);
        Slup();
        const QStringList przed = Pola_Okna();
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Krzywa(d, 3);
        Parametryczny(d, O, b, QStringLiteral("300"));
        QTest::mouseClick(Element<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(!d->Liczy());
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(komunikat), qPrintable(dialogi->komunikaty[0]));
        QCOMPARE(Pola_Okna(), przed);
    }

    void bledneDaneOdrzuconeBezZmianWOknie_data()
    {
        QTest::addColumn<QString>("czas");
        QTest::addColumn<QString>("szer");
        QTest::addColumn<bool>("gorna");
        QTest::addColumn<QString>("komunikat");
        // Each row spoils one input and keeps the others usable, so the expected message can only
        // come from that one. The width is typed into the window, the time into the dialog.
        QTest::newRow("zero") << "0"
                              << "0,35" << true << "czas pożaru musi być większy od zera: 0 min";
        QTest::newRow("ujemny") << "-30"
                                << "0,35" << true
                                << "czas pożaru musi być większy od zera: -30 min";
        // 24 hours are 1440 min, so 1500 lies just past the limit.
        QTest::newRow("ponad dobę")
            << "1500"
            << "0,35" << true << "czas pożaru 1500 min przekracza 24 godziny";
        QTest::newRow("nie liczba") << "R9x"
                                    << "0,35" << true << "nieprawidłowy czas pożaru: \"R9x\"";
        // With the top edge unticked no exposed edge is left, which relies on the other three
        // being unticked in a new window.
        QTest::newRow("nic nagrzane") << "R60"
                                      << "0,35" << false << "nic się nie nagrzewa";
        QTest::newRow("zerowa szerokość") << "R60"
                                          << "0" << true << "muszą być większe od zera: 0 m";
        // This row and the next refuse for size, in two ways: a 200 m width needs too many nodes
        // for memory, while a width of 0,000001 m needs too many node computations. Both must be
        // found before the work begins, as the test expects no computation after the click.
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
        // Taken after the test's own typing, so that a difference later can only come from the
        // dialog.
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

    // The design point shown by a click keeps the focus on its button; the fire written in
    // withdraws the results and disables it. Enter in the main window then calculates again
    // and never quits through Koniec, the next enabled button of the Tab order.
    void enterPoWpisaniuPozaruLiczyANieKonczy()
    {
        Pokaz_Okno_Po_Informacji();
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        auto* kropka = K<QPushButton>("btn_Kropka_");
        QTest::mouseClick(kropka, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), kropka);
        Tfrm_Pozar* d = Otworz();
        QVERIFY(d);
        Oblicz_I_Wpisz(d);
        QVERIFY(!okno->Stan().obliczone);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus, Qt::Key_Return);
        QVERIFY(okno->isVisible());
        QVERIFY(okno->Stan().obliczone);
        QVERIFY(okno->Stan().pozar_obliczony);
    }
};

// The application object has to exist before any widget is made, so it comes first and outlives
// the test. qExec returns the number of failed tests, which becomes the exit code, zero meaning
// that all passed.
int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestPozar test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pozar.moc"
