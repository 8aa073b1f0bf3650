// The main window driven headless: start-up, conversions, withdrawal of results, Calculate,
// errors, the bar table, the cross-section view, the data file, languages and printing.

#include "kontrolki_testowe.h"
#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_tarlun.h"
#include "unt_wydruk.h"
#include "unt_wykres.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives one real main window per test and reads the outcome from three places: the controls and
// their texts, the state returned by Stan(), and the pixels of the drawn pictures. Dialogs never
// open for a user: a test puts its answers into dialogi beforehand (pliki for file names, plik_pdf
// and strona for printing) and afterwards reads the messages and requests recorded there. Most
// tests press Calculate, change something and check whether the results survive. The private
// helpers find controls by object name, so renaming a control breaks the tests at run time, not at
// compile time.
class TestTarlun : public QObject, protected TOkno_Testowe {
    Q_OBJECT

private:
    // A control or window of the main window, by its name.
    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }
    // Rows and columns count from 1; the columns are X, Y, area and temperature. Stan().prety
    // counts from 0, so Pret(2, 3) is the text behind prety[1].pole.
    QLineEdit* Pret(int wiersz, int kolumna) const
    {
        return Pret_Okna(okno.get(), wiersz, kolumna);
    }
    Tfrm_Wykres* Wykres() const { return K<Tfrm_Wykres>("frm_Wykres"); }
    Tfrm_Wydruk* Wydruk() const { return K<Tfrm_Wydruk>("frm_Wydruk"); }

    // True only when all three result buttons are enabled. Its negation therefore proves just that
    // at least one is disabled; start() checks the three separately.
    bool Wyniki_Dostepne() const
    {
        return K<QPushButton>("btn_Kropka_")->isEnabled() &&
               K<QPushButton>("btn_Wydruk_")->isEnabled() &&
               K<QPushButton>("btn_ZapiszMN_")->isEnabled();
    }
    // Presses the button directly and expects success, so tests of refused input click the button
    // themselves. A failed QVERIFY here records the failure but leaves only this helper: the
    // calling test runs on.
    void Oblicz()
    {
        K<QPushButton>("btn_Oblicz_")->click();
        QVERIFY(okno->Stan().obliczone);
    }
    // Coordinates are pixels of the picture itself, from its top left corner, with y growing
    // downwards, while the Y of a bar grows upwards.
    QRgb Piksel_Przekroju(int x, int y) const
    {
        return K<TObraz>("img_Przekroj_")->Obraz().pixel(x, y);
    }
    // The view follows the texts at the next tick of the window's timer.
    void Czekaj_Na_Przekroj()
    {
        // The spy must exist before the wait, which ends at the first timeout after this point.
        // The text change has to come before the call, otherwise the tick awaited may still draw
        // the old texts. If the timer does not fire within 3 s the check fails.
        QSignalSpy tykniecie(K<QTimer>("t_Licznik_"), &QTimer::timeout);
        QVERIFY(tykniecie.wait(3000));
    }
    // Black and red pixels of a rectangle of an image.
    static std::pair<int, int> Czarne_I_Czerwone(const QImage& obraz, QRect obszar)
    {
        // Clipping keeps pixel() inside the image. A rectangle wholly outside becomes empty, the
        // loops do not run and the result is {0, 0}. QRect's bottom() and right() are the last row
        // and column inside it, hence the <= in both loops.
        obszar &= obraz.rect();
        int czarne = 0;
        int czerwone = 0;
        for (int y = obszar.top(); y <= obszar.bottom(); ++y)
            for (int x = obszar.left(); x <= obszar.right(); ++x) {
                // Only the exact opaque colours count. A shade made by smoothing, such as (1, 0,
                // 0), falls into neither sum, so the counts can be compared between two drawings
                // but do not measure the whole line area.
                czarne += obraz.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
                czerwone += obraz.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
            }
        return {czarne, czerwone};
    }

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function and, for a data-driven
    // one, each of its rows. That is why tests leave controls changed, languages switched and
    // windows closed without restoring anything.
    void init() { Utworz_Okno(); }
    void cleanup() { Zamknij_Okno(); }

    // Pins the state the other tests take for granted: six bars, steel B, the top edge burnt, no
    // results. A changed default shows here first, and then in tests that count on it, such as the
    // pixel positions of przekroj_domyslny.
    void start()
    {
        QCOMPARE(okno->size(), QSize(619, 472));
        QCOMPARE(okno->windowTitle(),
                 QStringLiteral("Krzywa interakcji N-M, przekrój prostokątny"));
        QCOMPARE(K<QLabel>("lbl_Wersja_")->text(), QStringLiteral("wersja 4.0"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("6"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), QStringLiteral("0,35"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->Podpis()->text(),
                 QStringLiteral("Głębokość opalenia [m]"));
        QCOMPARE(K<QPushButton>("btn_ZapiszMN_")->text(), QStringLiteral("Zapisz N-M"));
        QVERIFY(K<QPushButton>("btn_Oblicz_")->isEnabled());
        QVERIFY(!K<QPushButton>("btn_Kropka_")->isEnabled());
        QVERIFY(!K<QPushButton>("btn_Wydruk_")->isEnabled());
        QVERIFY(!K<QPushButton>("btn_ZapiszMN_")->isEnabled());
        QVERIFY(K<QRadioButton>("rbn_StalB_")->isChecked());
        QVERIFY(K<QCheckBox>("chk_Gorna_")->isChecked());
        QCOMPARE(Pret(6, 4)->text(), QStringLiteral("620"));
        // Row 7 lies beyond the count of six and still has a field with a text: the rows exist
        // from the start and the count only decides which are shown.
        QCOMPARE(Pret(7, 1)->text(), QStringLiteral("0"));
        // The object name is edt_pret_row_column. Data rows such as "edt_pret_50_4" rely on this
        // pattern when they look a field up by name.
        QCOMPARE(okno->findChild<QLineEdit*>(QStringLiteral("edt_pret_50_4")), Pret(50, 4));
        // The tag property carries the column number, 2 here for Y, not the row.
        QCOMPARE(Pret(3, 2)->property("tag").toInt(), 2);
        QCOMPARE(Pret(2, 1)->geometry(), QRect(25, 27, 40, 19));

        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // isVisible() is true only when the parents are visible too, so this loop has to come
        // after show() and the wait for exposure. Before that all 50 rows would report false.
        for (int i = 1; i <= 50; ++i)
            QCOMPARE(Pret(i, 1)->isVisible(), i <= 6);
        QVERIFY(!Wykres()->isVisible());
        // The information message once, at the first activation only.
        okno->activateWindow();
        // The message arrives through the event loop after activation, so its count is polled
        // rather than read once.
        QTRY_COMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY(
            dialogi->komunikaty[0].startsWith(QStringLiteral("Program został wykonany w \r\n")));
        // A second activation is imitated by sending the event straight to the window. The short
        // wait lets anything it queued run, so that a repeated message would be counted before the
        // final comparison.
        QEvent aktywacja(QEvent::ActivationChange);
        QApplication::sendEvent(okno.get(), &aktywacja);
        QTest::qWait(10);
        QCOMPARE(dialogi->komunikaty.size(), 1);
    }

    // Fields whose value cannot be negative lose leading minuses, even when the text is set by the
    // program; fields with a meaningful sign keep them. In the bar table the area turns "-4" into
    // "4", while X keeps "-0,15" and the temperature keeps "-20".
    void usuwanie_minusow()
    {
        K<TEdytaPodpisana>("lbe_Fck_")->setText(QStringLiteral("--5"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Fck_")->text(), QStringLiteral("5"));
        // Only leading minuses are removed. "5-" stays in the field as it is, and the row
        // minus_na_koncu of przeliczenie_tekstow shows what Calculate makes of such a text.
        K<TEdytaPodpisana>("lbe_Fck_")->setText(QStringLiteral("5-"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Fck_")->text(), QStringLiteral("5-"));
        K<TEdytaPodpisana>("lbe_NEd_")->setText(QStringLiteral("-300"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_NEd_")->text(), QStringLiteral("-300"));
        Pret(1, 3)->setText(QStringLiteral("-4"));
        QCOMPARE(Pret(1, 3)->text(), QStringLiteral("4"));
        Pret(1, 1)->setText(QStringLiteral("-0,15"));
        QCOMPARE(Pret(1, 1)->text(), QStringLiteral("-0,15"));
        Pret(1, 4)->setText(QStringLiteral("-20"));
        QCOMPARE(Pret(1, 4)->text(), QStringLiteral("-20"));
    }

    // The grid field drops refused characters one at a time instead of rejecting the whole input:
    // of "4a-2," the letter, the minus and the comma disappear and "42" remains.
    void tylko_cyfry()
    {
        K<TEdytaPodpisana>("lbe_podziaX_")->clear();
        QTest::keyClicks(K<TEdytaPodpisana>("lbe_podziaX_"), QStringLiteral("4a-2,"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_podziaX_")->text(), QStringLiteral("42"));
    }

    // Each row gives a field, the typed text and the number Calculate must store. Some fields
    // expect 1e-8 on top of the value, and this is not lost in rounding: QCOMPARE of doubles
    // tolerates about one part in 10^12, while 1e-8 on 0.6 is about 1.7 parts in 10^8. The rows
    // for fck, fyk, MEd and the bars expect the bare number.
    void przeliczenie_tekstow_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("oczekiwana");
        QTest::newRow("przecinek") << "lbe_Wys_"
                                   << "0,6" << 0.6 + 1e-8;
        QTest::newRow("kropka") << "lbe_Wys_"
                                << "0.6" << 0.6 + 1e-8;
        QTest::newRow("kropka_szerokosc") << "lbe_Szer_"
                                          << "0.4" << 0.4 + 1e-8;
        QTest::newRow("kropka_fck") << "lbe_Fck_"
                                    << "45.5" << 45.5;
        // A text that is not a number as a whole is not read up to its first error: "0.6.1" gives
        // the default height 0.5, not 0.6. The empty text, the trailing minus and "x" in the rows
        // below fall back to defaults in the same way.
        QTest::newRow("dwie_kropki") << "lbe_Wys_"
                                     << "0.6.1" << 0.5 + 1e-8;
        QTest::newRow("pusty") << "lbe_Wys_"
                               << "" << 0.5 + 1e-8;
        // Reading the valid beginning would give 5; the expected 50 is the default fck, so the
        // whole text was refused.
        QTest::newRow("minus_na_koncu") << "lbe_Fck_"
                                        << "5-" << 50.0;
        QTest::newRow("gamma_pusta") << "lbe_gammaC_"
                                     << "" << 1.4 + 1e-8;
        QTest::newRow("fyk") << "lbe_Fyk_"
                             << "500" << 500.0;
        QTest::newRow("es_zly") << "lbe_Es_"
                                << "x" << 200.0 + 1e-8;
        QTest::newRow("kropka_med") << "lbe_MEd_"
                                    << "150.5" << 150.5;
        QTest::newRow("kropka_pret_y") << "edt_pret_2_2"
                                       << "-0.15" << -0.15;
        // The table takes areas in cm² and the state holds m²: 3.5 / 10000 = 0.00035.
        QTest::newRow("kropka_pret_pole") << "edt_pret_2_3"
                                          << "3.5" << 0.00035;
    }
    void przeliczenie_tekstow()
    {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(double, oczekiwana);
        // Typed, as the user types it.
        auto* edycja = okno->findChild<QLineEdit*>(pole);
        // The typing goes through key events, so the field's own filtering takes part, which
        // setText() would bypass. The comparison of the text before Calculate proves that each
        // character was accepted and that a typed dot is not turned into a comma.
        edycja->clear();
        QTest::keyClicks(edycja, tekst);
        QCOMPARE(edycja->text(), tekst);
        Oblicz();
        const TStan& s = okno->Stan();
        // Picks the state member behind the field under test. The last branch is the fallback: a
        // field not named here is compared with s.Es, so a data row for a new field also needs a
        // branch. Bar 2 of the table is prety[1].
        const double wartosc = pole == "lbe_Wys_"       ? s.wys
                               : pole == "lbe_Szer_"    ? s.szer
                               : pole == "lbe_Fck_"     ? s.fck
                               : pole == "lbe_gammaC_"  ? s.gamma_C
                               : pole == "lbe_Fyk_"     ? s.fyk
                               : pole == "lbe_MEd_"     ? s.MEd
                               : pole == "edt_pret_2_2" ? s.prety[1].y
                               : pole == "edt_pret_2_3" ? s.prety[1].pole
                                                        : s.Es;
        QCOMPARE(wartosc, oczekiwana);
        // Replacing an unreadable text by its default is silent; no message may appear.
        QVERIFY(dialogi->komunikaty.isEmpty());
    }

    // The first list holds what the analysis depends on, and a change there withdraws the results.
    // Row 50 is included although only six bars are in use, so an edit of a hidden row withdraws
    // them as well. The second list holds the design point and the chart steps, which leave the
    // calculated curves valid.
    void wycofanie_wynikow_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<bool>("wycofuje");
        for (const char* p : {"lbe_Fck_", "lbe_Szer_", "lbe_Wys_", "lbe_gammaC_", "lbe_Fyk_",
                              "lbe_Es_", "lbe_podziaX_", "lbe_podziaY_", "lbe_Glebokosc_",
                              "edt_pret_2_1", "edt_pret_2_3", "edt_pret_50_4"})
            QTest::newRow(p) << p << true;
        for (const char* p : {"lbe_MEd_", "lbe_NEd_", "lbe_skok_M_", "lbe_skok_N_"})
            QTest::newRow(p) << p << false;
    }
    void wycofanie_wynikow()
    {
        QFETCH(QString, pole);
        QFETCH(bool, wycofuje);
        Oblicz();
        // The design point is switched on first so that the test can see it go. Withdrawing clears
        // both obliczone and pokaz_punkt, and a harmless change must leave both set.
        K<QPushButton>("btn_Kropka_")->click();
        QVERIFY(okno->Stan().pokaz_punkt);
        // The new text has to differ from the one already in the field, because a QLineEdit does
        // not signal a change when it is given the same text.
        okno->findChild<QLineEdit*>(pole)->setText(QStringLiteral("7"));
        QCOMPARE(okno->Stan().obliczone, !wycofuje);
        QCOMPARE(okno->Stan().pokaz_punkt, !wycofuje);
        QCOMPARE(Wyniki_Dostepne(), !wycofuje);
    }

    // The edges, the steel and the bar count change the section: the results go with them,
    // and the chart of the old section is no longer shown.
    void wycofanie_przez_krawedz_stal_i_liczbe_pretow_data()
    {
        // Each row names a control that one user action changes. The top edge is ticked at the
        // start, so its click clears it, and steel B is selected, so clicking A or C is a real
        // change.
        QTest::addColumn<QString>("kontrolka");
        QTest::newRow("dolna_krawedz") << "chk_Dolna_";
        QTest::newRow("gorna_krawedz_odznaczona") << "chk_Gorna_";
        QTest::newRow("stal_C") << "rbn_StalC_";
        QTest::newRow("stal_A") << "rbn_StalA_";
        QTest::newRow("na_zimno") << "rbn_NaZimno_";
        QTest::newRow("liczba_pretow_w_dol") << "lbe_Liczba_Pret_";
    }
    void wycofanie_przez_krawedz_stal_i_liczbe_pretow()
    {
        QFETCH(QString, kontrolka);
        Pokaz_Okno();
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(okno->Stan().obliczone);
        QVERIFY(Wyniki_Dostepne());
        // Looked up as a plain QWidget because the rows mix check boxes, radio buttons and an edit
        // field. The null check stops a misspelt name before it is dereferenced.
        QWidget* w = okno->findChild<QWidget*>(kontrolka);
        QVERIFY(w != nullptr);
        if (kontrolka == "lbe_Liczba_Pret_")
            QTest::keyClick(w, Qt::Key_Down); // 6 -> 5 through the up-down
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
        QVERIFY(!okno->Stan().obliczone);
        QVERIFY(!Wyniki_Dostepne());
        // No black and no red pixel means that the curves have been wiped from the chart. The same
        // count on a drawn chart is above 2000 for each colour in drukowanie_wykresu.
        const QImage& wykres = Wykres()->img_Wykres_->Obraz();
        QCOMPARE(Czarne_I_Czerwone(wykres, wykres.rect()), std::make_pair(0, 0));
    }

    // The design point and the steps reach the state as soon as their text changes, with no
    // Calculate in between. None of these edits shows the point by itself; only the button sets
    // pokaz_punkt.
    void punkt_projektowy()
    {
        Oblicz();
        K<TEdytaPodpisana>("lbe_MEd_")->setText(QStringLiteral("150,5"));
        K<TEdytaPodpisana>("lbe_NEd_")->setText(QStringLiteral("-200"));
        QCOMPARE(okno->Stan().MEd, 150.5);
        QCOMPARE(okno->Stan().NEd, -200.0);
        K<TEdytaPodpisana>("lbe_skok_M_")->setText(QStringLiteral("50"));
        QCOMPARE(okno->Stan().skok_M, 50);
        // An empty step falls back to 1000 at once, so the chart is not left without a step.
        K<TEdytaPodpisana>("lbe_skok_N_")->setText(QStringLiteral(""));
        QCOMPARE(okno->Stan().skok_N, 1000);
        QVERIFY(!okno->Stan().pokaz_punkt);
        K<QPushButton>("btn_Kropka_")->click();
        QVERIFY(okno->Stan().pokaz_punkt);
        Oblicz();
        QVERIFY(okno->Stan().pokaz_punkt); // a point once shown stays on the new curves
    }

    // Checks both sides of the limit for the section 0,50 m high. With the top edge alone 0,5
    // passes and 0,51 is refused; with top and bottom the depth counts twice, so 2 × 0,25 = 0,50
    // passes and 2 × 0,26 = 0,52 is refused.
    void glebokosc_opalenia_na_granicy()
    {
        // The top edge alone may lose the whole 0,50 m; with the bottom one too, half of it.
        K<TEdytaPodpisana>("lbe_Glebokosc_")->setText(QStringLiteral("0,5"));
        Oblicz();
        QVERIFY(dialogi->komunikaty.isEmpty());
        K<TEdytaPodpisana>("lbe_Glebokosc_")->setText(QStringLiteral("0,51"));
        K<QPushButton>("btn_Oblicz_")->click();
        QCOMPARE(dialogi->komunikaty,
                 QStringList{QStringLiteral("za duża wartość głębokości opalenia")});
        QVERIFY(!okno->Stan().obliczone);
        // The refused depth is in the state all the same, because the texts are taken over before
        // they are checked. The flag obliczone, not the stored numbers, tells whether results
        // exist.
        QCOMPARE(okno->Stan().glebokosc, 0.51);
        QVERIFY(!Wyniki_Dostepne());
        // Messages pile up over a test, and the comparison further down is with the whole list, so
        // the first refusal has to be removed.
        dialogi->komunikaty.clear();
        QTest::mouseClick(K<QCheckBox>("chk_Dolna_"), Qt::LeftButton);
        K<TEdytaPodpisana>("lbe_Glebokosc_")->setText(QStringLiteral("0,25"));
        Oblicz();
        QVERIFY(dialogi->komunikaty.isEmpty());
        K<TEdytaPodpisana>("lbe_Glebokosc_")->setText(QStringLiteral("0,26"));
        K<QPushButton>("btn_Oblicz_")->click();
        QCOMPARE(dialogi->komunikaty,
                 QStringList{QStringLiteral("za duża wartość głębokości opalenia")});
        QVERIFY(!okno->Stan().obliczone);
        QVERIFY(!Wyniki_Dostepne());
    }

    // Calculate copies the choices into numbers and flags: steel C becomes klasa_stali 3 and
    // cold-formed steel rodzaj_stali 2. Both radio buttons stay checked, so the two choices belong
    // to separate groups.
    void oblicz_zapisuje_stan()
    {
        K<QRadioButton>("rbn_StalC_")->setChecked(true);
        K<QRadioButton>("rbn_NaZimno_")->setChecked(true);
        // The left edge joins the top one, which is ticked from the start; the edges are
        // independent flags, and the check below names all four.
        QTest::mouseClick(K<QCheckBox>("chk_Lewa_"), Qt::LeftButton);
        Oblicz();
        const TStan& s = okno->Stan();
        QCOMPARE(s.klasa_stali, 3);
        QCOMPARE(s.rodzaj_stali, 2);
        QVERIFY(s.kraw_gorna && s.kraw_lewa && !s.kraw_dolna && !s.kraw_prawa);
        QCOMPARE(s.podzial_X, 50);
        QCOMPARE(s.podzial_Y, 100);
        QCOMPARE(s.liczba_pretow, 6);
        // prety[5] is the sixth row of the table. The area of the first bar is 4 cm² in its field
        // and 0.0004 m² in the state.
        QCOMPARE(s.prety[5].temp, 620.0);
        QCOMPARE(s.prety[0].pole, 0.0004);
        QVERIFY(s.pozar_obliczony);
        QVERIFY(Wyniki_Dostepne());
        QVERIFY(Wykres()->isVisible());
    }

    // The count limits itself to 0…50: -3 becomes 0 and 99 becomes 50. Zero bars is a valid
    // section and Calculate accepts it.
    void liczba_pretow()
    {
        K<TGoraDol>("upd_Liczba_Pret_")->Ustaw_Pozycje(2);
        Oblicz();
        QCOMPARE(okno->Stan().liczba_pretow, 2);
        // The state holds only the bars in use, so its vector shrinks to the count and an index
        // beyond liczba_pretow - 1 does not exist.
        QCOMPARE(okno->Stan().prety.size(), std::size_t{2});
        // Going from 2 back to 6 shows the old temperature of row 6 again: lowering the count
        // hides rows without clearing their texts.
        K<TGoraDol>("upd_Liczba_Pret_")->Ustaw_Pozycje(6);
        QCOMPARE(Pret(6, 4)->text(), QStringLiteral("620"));
        K<TGoraDol>("upd_Liczba_Pret_")->Ustaw_Pozycje(-3);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("0"));
        Oblicz();
        QCOMPARE(okno->Stan().liczba_pretow, 0);
        K<TGoraDol>("upd_Liczba_Pret_")->Ustaw_Pozycje(99);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("50"));
        // The Up and Down keys on the count field.
        QTest::keyClick(K<TEdytaPodpisana>("lbe_Liczba_Pret_"), Qt::Key_Down);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("49"));
        QTest::keyClick(K<TEdytaPodpisana>("lbe_Liczba_Pret_"), Qt::Key_Up);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("50"));
    }

    // Enter where the focus is, as on the real window: Calculate from every control; a
    // focused push button is pressed instead.
    void enter_uruchamia_obliczenia_data()
    {
        QTest::addColumn<QString>("kontrolka");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("oblicza");
        for (const char* k : {"lbe_NEd_", "edt_pret_3_2", "lbe_Liczba_Pret_", "rbn_StalA_",
                              "rbn_NaZimno_", "chk_Dolna_", "chk_Gorna_"})
            QTest::newRow(k) << k << int(Qt::Key_Return) << true;
        QTest::newRow("enter_lbe_Fck_") << "lbe_Fck_" << int(Qt::Key_Enter) << true;
        QTest::newRow("enter_rbn_StalB_") << "rbn_StalB_" << int(Qt::Key_Enter) << true;
        QTest::newRow("btn_Zapisz_") << "btn_Zapisz_" << int(Qt::Key_Return) << false;
    }
    void enter_uruchamia_obliczenia()
    {
        QFETCH(QString, kontrolka);
        QFETCH(int, klawisz);
        QFETCH(bool, oblicza);
        Pokaz_Okno();
        QWidget* w = okno->findChild<QWidget*>(kontrolka);
        QVERIFY(w != nullptr);
        // The key goes to the widget that really has the focus, so the test first waits until the
        // focus has arrived. Without the wait focusWidget() could still be null or another
        // control.
        w->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w);
        const bool zaznaczony = K<QCheckBox>("chk_Dolna_")->isChecked();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(klawisz));
        QCOMPARE(okno->Stan().obliczone, oblicza);
        QCOMPARE(K<QCheckBox>("chk_Dolna_")->isChecked(), zaznaczony); // Enter does not toggle
        // zapytania records the file dialogs that were asked for. Calculate asks for none; Enter
        // on btn_Zapisz_ asks exactly once, which shows that the button itself was pressed.
        QCOMPARE(dialogi->zapytania.size(), oblicza ? 0 : 1); // the save dialog of the button
    }

    // A second Calculate brings the chart window before the main window again.
    void wykres_przed_oknem_glownym()
    {
        Pokaz_Okno();
        // Held as QWidget*, like the result of activeWindow(), because QTRY_COMPARE wants the same
        // type on both sides. The cast of okno.get() below has the same reason.
        QWidget* wykres = Wykres();
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), wykres);
        okno->activateWindow(); // the user clicks the main window
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(okno.get()));
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), wykres);
        // And from the task bar when it was minimised.
        wykres->showMinimized();
        okno->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(okno.get()));
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        // A minimised window has to lose that state as well as be activated; raising it alone
        // would leave it in the task bar.
        QVERIFY(!(wykres->windowState() & Qt::WindowMinimized));
        QTRY_COMPARE(QApplication::activeWindow(), wykres);
    }

    // The bar table's box has one colour, the rows' button face, wherever there is no row.
    void pole_pretow_jednego_koloru_data()
    {
        QTest::addColumn<int>("pretow");
        QTest::newRow("zero") << 0;
        QTest::newRow("dwa") << 2;
    }
    // Lowers the count with the Down key, one bar per press: from 6 to 2 takes four presses and to
    // 0 six. Then it samples colours from a picture of the whole scroll area.
    void pole_pretow_jednego_koloru()
    {
        QFETCH(int, pretow);
        Pokaz_Okno();
        while (K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text().toInt() > pretow)
            QTest::keyClick(K<TEdytaPodpisana>("lbe_Liczba_Pret_"), Qt::Key_Down);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QString::number(pretow));
        const QImage obraz = K<QScrollArea>("scb_Prety_")->grab().toImage();
        const QColor twarz = QApplication::palette().color(QPalette::Button);
        // A precondition of the test: if the button face were this same grey, the comparisons
        // below could not tell the two colours apart.
        QVERIFY(twarz != QColor(192, 192, 192));
        // Below the rows, across the box.
        for (const int x : {5, 120, 215})
            QCOMPARE(obraz.pixelColor(x, 92), twarz);
        // At y = 20 a first row would be in the way, so this point is checked only with an empty
        // table. Row 2 starts at y = 27 in its parent, so y = 92 lies clear of two rows.
        if (pretow == 0)
            QCOMPARE(obraz.pixelColor(120, 20), twarz);
    }

    // Each row makes one input unusable and names a piece of the expected message. With Es = 10
    // the message names bar 5, the first of the two bars at 620 degrees. X = 1 m puts bar 2
    // outside a section 0,35 m wide, whose sides lie 0,175 m from its centre.
    void blad_w_obliczeniach_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("zero_kolumn") << "lbe_podziaX_"
                                     << "0"
                                     << "co najmniej 1";
        QTest::newRow("siatka_za_duza") << "lbe_podziaY_"
                                        << "900000000"
                                        << "za duża";
        QTest::newRow("stal_w_pozarze") << "lbe_Es_"
                                        << "10"
                                        << "Pręt nr 5";
        // A bar whose centre lies outside the rectangle, named with its position.
        QTest::newRow("pret_poza_przekrojem") << "edt_pret_2_1"
                                              << "1"
                                              << "Pręt nr 2 (X = 1 m, Y = -0,2 m) leży poza";
    }
    void blad_w_obliczeniach()
    {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, fragment);
        okno->show();
        // Valid results are made first, so that the later checks prove they were withdrawn and not
        // merely never made.
        Oblicz();
        okno->findChild<QLineEdit*>(pole)->setText(tekst);
        // Through the event loop, as a click of the user.
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        // An input the analysis cannot take is refused in plain words, not as a fault of the
        // program.
        const QStringList bledy = dialogi->komunikaty.filter(fragment);
        QCOMPARE(bledy.size(), 1);
        QVERIFY2(!bledy[0].contains(QStringLiteral("Podczas działania programu")),
                 qPrintable(bledy[0]));
        QVERIFY(!okno->Stan().obliczone);
        QVERIFY(!Wyniki_Dostepne());
        // The window goes on working.
        okno->findChild<QLineEdit*>(pole)->setText(pole == "lbe_Es_"        ? QStringLiteral("200")
                                                   : pole == "edt_pret_2_1" ? QStringLiteral("0,1")
                                                                            : QStringLiteral("50"));
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(okno->Stan().obliczone);
        QVERIFY(Wyniki_Dostepne());
    }

    // The cross-section view of the default section on its 273 × 378 picture.
    void przekroj_domyslny()
    {
        const QRgb czarny = qRgb(0, 0, 0);
        for (const QPoint p : {QPoint(7, 5), QPoint(265, 5), QPoint(265, 373), QPoint(7, 373),
                               QPoint(136, 5), QPoint(7, 189)})
            QCOMPARE(Piksel_Przekroju(p.x(), p.y()), czarny);
        // Left of the outline, which begins at x = 7, the picture stays white.
        QCOMPARE(Piksel_Przekroju(3, 189), qRgb(255, 255, 255));
        // The burnt line on row 27, inside the outline.
        for (int x : {10, 136, 262})
            QCOMPARE(Piksel_Przekroju(x, 27), qRgb(255, 0, 0));
        QCOMPARE(Piksel_Przekroju(136, 28), qRgb(128, 128, 128)); // the y axis below it
        // Bar 1 (blue) in the box (54, 328)-(71, 345), bar 6 (red) in (201, 33)-(218, 50).
        QCOMPARE(Piksel_Przekroju(62, 336), qRgb(0, 0, 255));
        QCOMPARE(Piksel_Przekroju(54, 336), czarny);
        QCOMPARE(Piksel_Przekroju(62, 328), czarny);
        QCOMPARE(Piksel_Przekroju(53, 336), qRgb(255, 255, 255));
        QCOMPARE(Piksel_Przekroju(62, 327), qRgb(255, 255, 255));
        QCOMPARE(Piksel_Przekroju(209, 41), qRgb(255, 0, 0));
        QCOMPARE(Piksel_Przekroju(201, 41), czarny);
        QCOMPARE(Piksel_Przekroju(200, 41), qRgb(255, 255, 255));
    }

    // The values sit on the limits of the colour bands, and a limit belongs to the band above it:
    // 199 is still blue and 200 already green. The changes at 400, 600 and 800 follow the same
    // rule.
    void przekroj_kolory_pretow_data()
    {
        QTest::addColumn<QString>("temperatura");
        QTest::addColumn<QRgb>("kolor");
        QTest::newRow("199") << "199" << qRgb(0, 0, 255);
        QTest::newRow("200") << "200" << qRgb(0, 128, 0);
        QTest::newRow("400") << "400" << qRgb(255, 255, 0);
        QTest::newRow("600") << "600" << qRgb(255, 0, 0);
        QTest::newRow("800") << "800" << qRgb(128, 0, 0);
    }
    void przekroj_kolory_pretow()
    {
        QFETCH(QString, temperatura);
        QFETCH(QRgb, kolor);
        // Bar 1 is the one changed because its centre, (62, 336), is known from przekroj_domyslny.
        // The tick must pass before the pixel is read, otherwise the old colour is still there.
        Pret(1, 4)->setText(temperatura);
        Czekaj_Na_Przekroj();
        QCOMPARE(Piksel_Przekroju(62, 336), kolor);
    }

    // An area that is not a number makes the view leave the bar out instead of drawing it with a
    // default size, so the pixel at its centre is plain white.
    void przekroj_bez_pola_nie_jest_rysowany()
    {
        Pret(1, 3)->setText(QStringLiteral("abc"));
        Czekaj_Na_Przekroj();
        QCOMPARE(Piksel_Przekroju(62, 336), qRgb(255, 255, 255));
    }

    void przekroj_krawedzie_gorna_i_lewa()
    {
        // With the left edge burnt too, the depth of 22 pixels is also taken from x = 7, which
        // puts the inner corner at (29, 27). So (20, 27) and (29, 20) lie outside the remaining
        // section and are white, while (40, 27) and (29, 200) lie on the lines.
        QTest::mouseClick(K<QCheckBox>("chk_Lewa_"), Qt::LeftButton); // redraws at once
        // Top line from the inner corner (x = -db) to the right outline; left line from the
        // inner corner (y = dh) down to the bottom outline.
        QCOMPARE(Piksel_Przekroju(20, 27), qRgb(255, 255, 255));
        QCOMPARE(Piksel_Przekroju(40, 27), qRgb(255, 0, 0));
        QCOMPARE(Piksel_Przekroju(262, 27), qRgb(255, 0, 0));
        QCOMPARE(Piksel_Przekroju(29, 20), qRgb(255, 255, 255));
        QCOMPARE(Piksel_Przekroju(29, 200), qRgb(255, 0, 0));
        QCOMPARE(Piksel_Przekroju(29, 370), qRgb(255, 0, 0));
    }

    // Inputs a user passes through while typing: zero dimensions, for which no scale can be worked
    // out, and a bar a million metres away, which at the default scale of about 737 pixels per
    // metre lies some 700 million pixels off the picture.
    void przekroj_skrajne_wymiary_data()
    {
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("x");
        QTest::newRow("zero_szerokosci") << "0"
                                         << "0,5"
                                         << "0,03"
                                         << "0,1";
        QTest::newRow("zero_wysokosci") << "0,35"
                                        << "0"
                                        << "0,03"
                                        << "0,1";
        QTest::newRow("oba_zero") << "0"
                                  << "0"
                                  << "0"
                                  << "0,1";
        QTest::newRow("pret_daleko") << "0,35"
                                     << "0,5"
                                     << "0,03"
                                     << "1000000";
        QTest::newRow("glebokosc_za_duza") << "0,35"
                                           << "0,5"
                                           << "0,3"
                                           << "0,1";
    }
    void przekroj_skrajne_wymiary()
    {
        QFETCH(QString, b);
        QFETCH(QString, h);
        QFETCH(QString, g);
        QFETCH(QString, x);
        K<TEdytaPodpisana>("lbe_Szer_")->setText(b);
        K<TEdytaPodpisana>("lbe_Wys_")->setText(h);
        K<TEdytaPodpisana>("lbe_Glebokosc_")->setText(g);
        Pret(2, 1)->setText(x);
        // Drawing must get through each case. The result itself is not specified beyond the
        // picture keeping its size and its corner staying white.
        Czekaj_Na_Przekroj();
        QCOMPARE(K<TObraz>("img_Przekroj_")->Obraz().size(), QSize(273, 378));
        QCOMPARE(Piksel_Przekroju(0, 0), qRgb(255, 255, 255));
    }

    // The data file through the window.
    void zapis_i_odczyt_danych_data()
    {
        QTest::addColumn<int>("filtr");
        QTest::newRow("tekst") << 1;
        QTest::newRow("xml") << 2;
    }
    // Saves, loads over unchanged texts, then loads over changed ones, in both forms. Filter index
    // 1 is the text form and 2 the XML form.
    void zapis_i_odczyt_danych()
    {
        QFETCH(int, filtr);
        QTemporaryDir katalog;
        // The chosen type's ending goes to a name without it.
        const QString nazwa = katalog.filePath(QStringLiteral("przekroj")) +
                              (filtr == 1 ? QStringLiteral(".txt") : QStringLiteral(".xml"));
        // What the save dialog offers before first use: XML and a bare name. After saving, it must
        // offer the type and the full name that were really used.
        QCOMPARE(okno->sfd_Zapisz_.indeks_filtra, 2);
        QCOMPARE(okno->sfd_Zapisz_.nazwa, QStringLiteral("dane_tarlun"));
        K<TEdytaPodpisana>("lbe_Szer_")->setText(QStringLiteral("0,4"));
        Pret(2, 2)->setText(QStringLiteral("-0,21"));
        // Queues the answer for the next file dialog; it has to be there before the button is
        // pressed. The name goes in without its ending, which the program must add according to
        // the filter.
        dialogi->pliki.emplace_back(
            TWybranyPlik{katalog.filePath(QStringLiteral("przekroj")), filtr});
        K<QPushButton>("btn_Zapisz_")->click();
        QVERIFY(QFile::exists(nazwa));
        QCOMPARE(okno->sfd_Zapisz_.indeks_filtra, filtr);
        QCOMPARE(okno->sfd_Zapisz_.nazwa, nazwa);

        // Loading the same texts changes nothing, so the results stay valid.
        Oblicz();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, filtr});
        K<QPushButton>("btn_Wczytaj_")->click();
        QVERIFY(dialogi->komunikaty.isEmpty());
        QVERIFY(Wyniki_Dostepne());

        // Loading over other texts brings them back and withdraws the results.
        K<TGoraDol>("upd_Liczba_Pret_")->Ustaw_Pozycje(3);
        K<TEdytaPodpisana>("lbe_Szer_")->setText(QStringLiteral("0,9"));
        Pret(2, 2)->setText(QStringLiteral("0,15"));
        Oblicz();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, filtr});
        K<QPushButton>("btn_Wczytaj_")->click();
        QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), QStringLiteral("0,4"));
        QCOMPARE(Pret(2, 2)->text(), QStringLiteral("-0,21"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("6"));
        QVERIFY(!Wyniki_Dostepne());
        // The load dialog remembers its filter on its own, apart from the save dialog checked
        // above.
        QCOMPARE(okno->ofd_Wczytaj_.indeks_filtra, filtr);
    }

    void zly_plik_nie_zmienia_kontrolek_data()
    {
        // Six readable values of 9 stand before the fault in the XML rows. A loader that filled
        // the controls as it read would leave 9 in the width and the other fields; the test
        // demands that nothing changes until the whole file has been accepted.
        const QByteArray poczatek = "<?xml version=\"1.0\"?>\r\n<dane_tarlun><szer>9</szer>"
                                    "<wys>9</wys><fck>9</fck><wsp>9</wsp><fyk>9</fyk><Es>9</Es>";
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<int>("filtr");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("liczba_51") << poczatek + "<glebokosc>0</glebokosc><liczba_pretow>51"
                                                 "</liczba_pretow></dane_tarlun>"
                                   << 2 << "przekracza 50";
        QTest::newRow("brak_preta") << poczatek + "<glebokosc>0</glebokosc><liczba_pretow>1"
                                                  "</liczba_pretow></dane_tarlun>"
                                    << 2 << "pret_nr_1";
        QTest::newRow("brak_elementu") << poczatek + "<liczba_pretow>0</liczba_pretow>"
                                                     "</dane_tarlun>"
                                       << 2 << "glebokosc";
        QTest::newRow("niepoprawny") << poczatek << 2 << "XML";
        QTest::newRow("tekst_bez_liczby")
            << QByteArray("9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n0\r\nx\r\n") << 1 << "Wiersz 8";
    }
    void zly_plik_nie_zmienia_kontrolek()
    {
        QFETCH(QByteArray, plik);
        QFETCH(int, filtr);
        QFETCH(QString, fragment);
        QTemporaryDir katalog;
        // The name ends in .xml even for the text row. With a dialog the chosen filter decides how
        // the file is read, not the ending; the start-up file of plik_przy_starcie goes by its
        // ending instead.
        const QString nazwa = katalog.filePath(QStringLiteral("zly.xml"));
        QFile f(nazwa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plik);
        f.close();
        okno->show();
        Oblicz();
        // Takes the name and text of each edit field, hidden bar rows included. The controls are
        // not created or removed in between, so two calls list them in the same order and the
        // lists can be compared whole.
        auto teksty = [this] {
            QStringList t;
            for (const QLineEdit* e : okno->findChildren<QLineEdit*>())
                t << e->objectName() + "=" + e->text();
            return t;
        };
        const QStringList przed = teksty();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, filtr});
        QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(fragment), qPrintable(dialogi->komunikaty[0]));
        QCOMPARE(teksty(), przed);
        // A refused file leaves the results valid too, since no text has changed.
        QVERIFY(Wyniki_Dostepne());
    }

    // A file given at start loads after the information message, in the form its ending names
    // in any case; a file that does not load is reported and leaves the defaults.
    void plik_przy_starcie_data()
    {
        const QByteArray xml =
            "<?xml version=\"1.0\"?>\r\n<dane_tarlun><szer>0,4</szer><wys>0,6</wys><fck>30</fck>"
            "<wsp>1,5</wsp><fyk>500</fyk><Es>210</Es><glebokosc>0,02</glebokosc>"
            "<liczba_pretow>2</liczba_pretow><pret_nr_1 X=\"-0,15\" Y=\"-0,25\" pole=\"3,1\" "
            "temp=\"20\"/><pret_nr_2 X=\"0,15\" Y=\"0,25\" pole=\"3,1\" temp=\"450\"/>"
            "</dane_tarlun>";
        const QByteArray tekst = "0,4\r\n0,6\r\n30\r\n1,5\r\n500\r\n210\r\n0,02\r\n2\r\n-0,15\r\n"
                                 "-0,25\r\n3,1\r\n20\r\n0,15\r\n0,25\r\n3,1\r\n450\r\n";
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("blad"); // empty: the file loads
        QTest::newRow("xml") << "przekroj.xml" << xml << "";
        QTest::newRow("XML_wielkie") << "PRZEKROJ.XML" << xml << "";
        QTest::newRow("txt") << "przekroj.Txt" << tekst << "";
        QTest::newRow("xml_jako_tekst") << "przekroj.txt" << xml << "Wiersz 8";
        // The first 60 characters end right after "<wys>0,6", in the middle of an element, so the
        // document is not well formed.
        QTest::newRow("zly_xml") << "zly.xml" << xml.left(60) << "XML";
        QTest::newRow("inne_rozszerzenie") << "przekroj.dat" << xml << "nieznany rodzaj";
        // An empty name tells the test not to create a file; the path then leads to brak.xml,
        // which does not exist and which the message must name.
        QTest::newRow("brak_pliku") << "" << QByteArray() << "brak.xml";
    }
    void plik_przy_starcie()
    {
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, plik);
        QFETCH(QString, blad);
        QTemporaryDir katalog;
        QString sciezka = katalog.filePath(QStringLiteral("brak.xml"));
        // The QFile lives only inside this block. Leaving it closes the file and flushes its
        // content to disk before the window is told to open it.
        if (!nazwa.isEmpty()) {
            sciezka = katalog.filePath(nazwa);
            QFile f(sciezka);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(plik);
        }
        // Only notes the path. The loading waits for the first activation, which is why the width
        // still reads 0,35 below.
        okno->Otworz_Przy_Starcie(sciezka);
        // Nothing before the first activation.
        QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), QStringLiteral("0,35"));
        Pokaz_Okno();
        // One message if the file loads, two if it does not: the information message comes first
        // in either case and the load error second, so index 1 below is the error.
        QTRY_COMPARE(dialogi->komunikaty.size(), blad.isEmpty() ? 1 : 2);
        QVERIFY(dialogi->komunikaty[0].startsWith(QStringLiteral("Program został wykonany w")));
        if (!blad.isEmpty()) {
            QVERIFY2(dialogi->komunikaty[1].contains(blad), qPrintable(dialogi->komunikaty[1]));
            QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), QStringLiteral("0,35"));
            QCOMPARE(K<TEdytaPodpisana>("lbe_Liczba_Pret_")->text(), QStringLiteral("6"));
            QCOMPARE(Pret(6, 4)->text(), QStringLiteral("620"));
            return;
        }
        const std::pair<const char*, const char*> pola[] = {
            {"lbe_Szer_", "0,4"},       {"lbe_Wys_", "0,6"},      {"lbe_Fck_", "30"},
            {"lbe_gammaC_", "1,5"},     {"lbe_Fyk_", "500"},      {"lbe_Es_", "210"},
            {"lbe_Glebokosc_", "0,02"}, {"lbe_Liczba_Pret_", "2"}};
        for (const auto& [pole, tekst] : pola)
            QCOMPARE(K<TEdytaPodpisana>(pole)->text(), QString::fromUtf8(tekst));
        QCOMPARE(Pret(1, 1)->text(), QStringLiteral("-0,15"));
        QCOMPARE(Pret(2, 4)->text(), QStringLiteral("450"));
        // The file has two bars, so row 3 must be hidden. The window is on screen here, which
        // makes isVisible() a real check.
        QVERIFY(!Pret(3, 1)->isVisible());
        // The load dialog offers the file next time, in its form.
        QCOMPARE(okno->ofd_Wczytaj_.nazwa, sciezka);
        QCOMPARE(okno->ofd_Wczytaj_.indeks_filtra,
                 nazwa.endsWith(QStringLiteral("xml"), Qt::CaseInsensitive) ? 2 : 1);
    }

    // Ctrl+O, Ctrl+S, Ctrl+E and Ctrl+P press their buttons, also from a focused field, and
    // do nothing while the button is disabled; F1 shows the information message.
    void skroty_klawiszowe()
    {
        QTemporaryDir katalog;
        const QString dane = katalog.filePath(QStringLiteral("dane.xml"));
        const QString wyniki = katalog.filePath(QStringLiteral("wyniki.txt"));
        const QString wydruk = katalog.filePath(QStringLiteral("wydruk.pdf"));
        dialogi->plik_pdf = wydruk; // the print dialog, when asked, prints into it
        // Key presses become shortcuts only in the active window, so it is shown first. The
        // information message is awaited so that the later message counts start from a known 1.
        Pokaz_Okno();
        QTRY_COMPARE(dialogi->komunikaty.size(), 1); // the information message
        QTest::keyClick(okno.get(), Qt::Key_F1);
        QCOMPARE(dialogi->komunikaty.size(), 2);
        QCOMPARE(dialogi->komunikaty[1], dialogi->komunikaty[0]);

        // No results: Ctrl+E and Ctrl+P ask nothing.
        K<TEdytaPodpisana>("lbe_Szer_")->setFocus();
        QTest::keyClick(okno.get(), Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(okno.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(dialogi->zapytania.isEmpty());
        QVERIFY(!QFile::exists(wydruk));

        // Ctrl+S from the focused width field saves what "Zapisz dane" saves.
        K<TEdytaPodpisana>("lbe_Szer_")->setText(QStringLiteral("0,45"));
        dialogi->pliki.emplace_back(TWybranyPlik{dane, 2});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogi->zapytania.size(), 1);
        QCOMPARE(dialogi->zapytania[0].tytul, QStringLiteral("Zapisywanie danych"));
        QFile zapisany(dane);
        QVERIFY(zapisany.open(QIODevice::ReadOnly));
        // The file keeps the text as typed, with its decimal comma.
        QVERIFY(zapisany.readAll().contains("<szer>0,45</szer>"));

        // Ctrl+O loads it back over another width.
        K<TEdytaPodpisana>("lbe_Szer_")->setText(QStringLiteral("0,5"));
        dialogi->pliki.emplace_back(TWybranyPlik{dane, 2});
        QTest::keyClick(okno.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogi->zapytania.size(), 2);
        QCOMPARE(dialogi->zapytania[1].tytul, QStringLiteral("Wczytywanie danych"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Szer_")->text(), QStringLiteral("0,45"));

        // With results, Ctrl+E in a focused bar field exports the curves (on X11, where a
        // field binds Ctrl+E to the end of its line, too: run on the xcb platform this fails
        // without the window's refusal of the field's override); Ctrl+P prints.
        Oblicz();
        // Calculate brings the chart window to the front, as wykres_przed_oknem_glownym shows. The
        // main window has to be active again, or the shortcuts would not reach it.
        Pokaz_Okno();
        Pret(1, 1)->setFocus();
        dialogi->pliki.emplace_back(TWybranyPlik{wyniki, 1});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(dialogi->zapytania.size(), 3);
        QVERIFY(QFile::exists(wyniki));
        QTest::keyClick(okno.get(), Qt::Key_P, Qt::ControlModifier);
        // The size rules out an empty or barely started file; the content of a print is checked in
        // drukowanie_do_pdf. The message count of 2 below shows that neither the export nor the
        // print reported an error.
        QVERIFY(QFileInfo(wydruk).size() > 1000);
        QCOMPARE(dialogi->komunikaty.size(), 2);
    }

    // The buttons' hints name their shortcuts in both languages.
    void podpowiedzi_skrotow()
    {
        const std::pair<const char*, const char*> przyciski[] = {{"btn_Wczytaj_", "Ctrl+O"},
                                                                 {"btn_Zapisz_", "Ctrl+S"},
                                                                 {"btn_ZapiszMN_", "Ctrl+E"},
                                                                 {"btn_Wydruk_", "Ctrl+P"}};
        // English comes first because the window starts in Polish: each click must really change
        // the hint, and the last check of the loop compares it with the one before. In the other
        // order the first click would have no new hint to show.
        for (const char* flaga : {"img_English_", "img_Polski_"}) {
            const QString przed = K<QPushButton>("btn_Wczytaj_")->toolTip();
            QTest::mouseClick(K<TObraz>(flaga), Qt::LeftButton);
            for (const auto& [przycisk, skrot] : przyciski)
                QVERIFY2(K<QPushButton>(przycisk)->toolTip().contains(QString::fromLatin1(skrot)),
                         przycisk);
            QVERIFY(K<TObraz>("img_LogoDravo_")->toolTip().contains(QStringLiteral("F1")));
            QVERIFY(K<QPushButton>("btn_Wczytaj_")->toolTip() != przed);
        }
    }

    // A failed save must report the file by name and leave the folder as it was. The listing must
    // show a single entry, so a temporary file left behind would fail the test, and the old
    // content is read back through the same QFile.
    void nieudany_zapis_zglasza_blad_i_nie_niszczy_pliku()
    {
        // The name is taken by a folder: the new file cannot replace it, whoever runs this.
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("dane.xml"));
        QVERIFY(QDir(katalog.path()).mkdir(QStringLiteral("dane.xml")));
        QFile stary(nazwa + QStringLiteral("/stary.txt"));
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
        stary.close();
        okno->show();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 2});
        QTest::mouseClick(K<QPushButton>("btn_Zapisz_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY(dialogi->komunikaty[0].contains(QStringLiteral("dane.xml")));
        QCOMPARE(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("dane.xml")});
        QVERIFY(stary.open(QIODevice::ReadOnly));
        QCOMPARE(stary.readAll(), QByteArray("stary"));
    }

    // Exports twice, once with each filter index, and compares each file with the output of the
    // command-line tool. Both programs must therefore agree on defaults, calculation, number
    // format and line endings.
    void eksport_krzywych()
    {
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("wyniki_N-M.txt"));
        QCOMPARE(okno->sfd_ZapiszMN_.indeks_filtra, 1);
        Oblicz();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 2});
        K<QPushButton>("btn_ZapiszMN_")->click();
        QFile f(nazwa);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray tabela = f.readAll();
        // Counts CRLF pairs, so a change to bare line feeds fails here at once. The section
        // without fire gives 505 lines below, which is 502 fewer.
        QCOMPARE(tabela.count("\r\n"), 1007);
        QVERIFY(tabela.startsWith("   0,000; -1044,000;"));

        // The same section in the command-line tool gives the same table, byte for byte;
        // also for a changed section without fire.
        QProcess batch;
        // Started without arguments, the tool works on its own defaults, which must be the same
        // section the window starts with. A tool that cannot start or takes over 60 s fails at the
        // wait.
        batch.start(QStringLiteral(TARLUN_BATCH), {});
        QVERIFY(batch.waitForFinished(60000));
        QCOMPARE(batch.readAllStandardOutput(), tabela);

        K<TEdytaPodpisana>("lbe_Szer_")->setText(QStringLiteral("0,3"));
        K<TEdytaPodpisana>("lbe_Glebokosc_")->setText(QStringLiteral("0"));
        K<QRadioButton>("rbn_StalA_")->setChecked(true);
        Pret(2, 2)->setText(QStringLiteral("-0,15"));
        Oblicz();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 1});
        K<QPushButton>("btn_ZapiszMN_")->click();
        // A second QFile, because f is still open from reading the first table and stands at its
        // end.
        QFile f2(nazwa);
        QVERIFY(f2.open(QIODevice::ReadOnly));
        const QByteArray zmieniona = f2.readAll();
        QCOMPARE(zmieniona.count("\r\n"), 505);
        // Each bar is X:Y:area:temperature, in the order of the table rows. Only the second
        // differs from the defaults, with Y = -0,15 instead of -0,2, matching the text set above;
        // zero burnt depth and class A repeat the other changes.
        batch.start(QStringLiteral(TARLUN_BATCH),
                    {"--width", "0,3", "--burnt-depth", "0", "--steel-class", "A", "--bar",
                     "-0,1:-0,2:4:20", "--bar", "0,1:-0,15:4:20", "--bar", "-0,1:0:4:20", "--bar",
                     "0,1:0:4:20", "--bar", "-0,1:0,2:4:620", "--bar", "0,1:0,2:4:620"});
        QVERIFY(batch.waitForFinished(60000));
        QCOMPARE(batch.readAllStandardOutput(), zmieniona);
    }

    // With no plik_pdf set the print dialog counts as cancelled. Printing recolours the window and
    // resizes the chart, so the test checks that neither happened: the panel keeps its greenish
    // (192, 220, 192) and the chart its 484 × 462.
    void drukowanie_anulowane_nic_nie_zmienia()
    {
        okno->show();
        Oblicz();
        const QColor przed = okno->palette().color(QPalette::Window);
        K<QPushButton>("btn_Wydruk_")->click();
        QCOMPARE(okno->palette().color(QPalette::Window), przed);
        QCOMPARE(K<TPanel>("pnl_Przekroj_")->palette().color(QPalette::Window),
                 QColor(192, 220, 192));
        QCOMPARE(Wykres()->size(), QSize(484, 462));
        QVERIFY(dialogi->komunikaty.isEmpty());
    }

    // A printer that will not start is reported in the window's language.
    void drukarka_odmawia_w_jezyku_okna()
    {
        QTemporaryDir katalog;
        okno->show();
        Oblicz();
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        // The folder "brak" does not exist, so the PDF cannot be opened for writing and the
        // printer refuses to start.
        dialogi->plik_pdf = katalog.filePath(QStringLiteral("brak/wydruk.pdf"));
        K<QPushButton>("btn_Wydruk_")->click();
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty.front().contains(
                     QStringLiteral("Printing could not start on the chosen printer.")),
                 qPrintable(dialogi->komunikaty.front()));
        // The path is kept and only the language changes, so the second message comes from the
        // same refusal with the other text.
        QTest::mouseClick(K<TObraz>("img_Polski_"), Qt::LeftButton);
        K<QPushButton>("btn_Wydruk_")->click();
        QCOMPARE(dialogi->komunikaty.size(), 2);
        QVERIFY2(dialogi->komunikaty.back().contains(
                     QStringLiteral("Nie można rozpocząć wydruku na wybranej drukarce.")),
                 qPrintable(dialogi->komunikaty.back()));
    }

    // A4 upright and lying both hold the 619 pixel window at its full width; A6 is narrower than
    // that and makes the snapshot shrink.
    void drukowanie_do_pdf_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("format");
        QTest::addColumn<QPageLayout::Orientation>("orientacja");
        QTest::newRow("A4_pionowo") << QPageSize::A4 << QPageLayout::Portrait;
        QTest::newRow("A4_poziomo") << QPageSize::A4 << QPageLayout::Landscape;
        QTest::newRow("A6_wezsza_od_okna") << QPageSize::A6 << QPageLayout::Portrait;
    }
    // Repeats the page arithmetic of the program and compares sizes. For A4 at 96 pixels per inch
    // and 1200 printer dots, the width is 96 × 9921 / 1200 = 793 after cutting the fraction. The
    // expected values follow from the screen's resolution, so they are not fixed to 96.
    void drukowanie_do_pdf()
    {
        QFETCH(QPageSize::PageSizeId, format);
        QFETCH(QPageLayout::Orientation, orientacja);
        QTemporaryDir katalog;
        okno->show();
        Oblicz();
        K<QPushButton>("btn_Kropka_")->click();
        dialogi->plik_pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        dialogi->strona = QPageLayout(QPageSize(format), orientacja, QMarginsF());
        K<QPushButton>("btn_Wydruk_")->click();
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join("|")));
        QFile pdf(dialogi->plik_pdf);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray tresc = pdf.readAll();
        QVERIFY(tresc.startsWith("%PDF"));
        // The line break in the pattern matters: without it "/Type /Pages", the node above the
        // pages, would be counted too.
        QCOMPARE(tresc.count("/Type /Page\n"), 2); // the snapshots, then the list of bars

        // The page in screen pixels, from the physical page and the printer's resolution.
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setPageLayout(dialogi->strona);
        const QRectF papier = drukarka.paperRect(QPrinter::DevicePixel);
        const int ppi = okno->logicalDpiX();
        const int W = int(qint64(ppi) * qRound64(papier.width()) / drukarka.logicalDpiX());
        const int H = int(qint64(ppi) * qRound64(papier.height()) / drukarka.logicalDpiY());
        const int m = 35;
        int szer = 619;
        int wys = 472;
        // Example for A6 at 96 pixels per inch: W = 396, so the snapshot is 396 - 2 × 35 = 326
        // wide and 326 × 472 / 619 = 249 high, keeping the window's proportions.
        if (W < 619) {
            szer = W - 2 * m;
            wys = qRound(szer * 472.0 / 619.0);
        }
        QCOMPARE(Wydruk()->size(), QSize(W, H));
        QCOMPARE(Wydruk()->img_MainForm_->size(), QSize(szer, wys));
        QCOMPARE(Wydruk()->img_Wykres_->y(), wys + m);
        // The chart window takes what is left under the snapshot, but at least 200 each way. A4
        // upright gives 793 - 70 = 723 by 1122 - 70 - 472 = 580; A6 gives 326 by 559 - 70 - 249 =
        // 240.
        QCOMPARE(Wykres()->size(), QSize(std::max(W - 2 * m, 200), std::max(H - 2 * m - wys, 200)));
        // The chart window whole: the picture and, with the point shown, its verdict.
        QCOMPARE(Wydruk()->img_Wykres_->obraz.size(), Wykres()->size());

        // The snapshot is white behind the inputs; the window keeps the button face.
        const QImage zdjecie = Wydruk()->img_MainForm_->obraz;
        // The stored snapshot stays at full size even on A6; only the widget that shows it on the
        // page is smaller.
        QCOMPARE(zdjecie.size(), QSize(619, 472));
        QCOMPARE(zdjecie.pixelColor(200, 380), QColor(Qt::white)); // inputs panel
        QCOMPARE(zdjecie.pixelColor(350, 395), QColor(Qt::white)); // command panel
        const QColor twarz = QApplication::palette().color(QPalette::Button);
        QCOMPARE(okno->palette().color(QPalette::Window), twarz);
        // After a real print the cross-section panel has the button face too, unlike after a
        // cancelled one, which leaves (192, 220, 192).
        QCOMPARE(K<TPanel>("pnl_Przekroj_")->palette().color(QPalette::Window), twarz);
    }

    void wykres_po_obliczeniach_i_wycofaniu()
    {
        okno->show();
        Oblicz();
        // Minimised and then closed is the harder case: Calculate has to show the window again and
        // also clear the minimised state, or it would come back only in the task bar.
        Wykres()->showMinimized();
        Wykres()->close();
        QVERIFY(Wykres()->isHidden());
        Oblicz();
        QVERIFY(Wykres()->isVisible());
        QVERIFY(!(Wykres()->windowState() & Qt::WindowMinimized));
        // Held by reference on purpose: biale() runs again after the withdrawal and must see the
        // picture redrawn. A copy would still hold the curves.
        const QImage& obraz = Wykres()->img_Wykres_->Obraz();
        auto biale = [&] {
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    if (obraz.pixel(x, y) != qRgb(255, 255, 255))
                        return false;
            return true;
        };
        QVERIFY(!biale());
        // The change of fck withdraws the results, and the chart must be blank right away, without
        // a tick or an event in between.
        K<TEdytaPodpisana>("lbe_Fck_")->setText(QStringLiteral("45"));
        QVERIFY(biale());
    }

    // The printed page shows the curves whether the chart window is open, closed, or was
    // resized and then closed; a closed chart window stays closed.
    void drukowanie_wykresu_data()
    {
        QTest::addColumn<bool>("zmieniony");
        QTest::addColumn<bool>("zamkniety");
        QTest::newRow("otwarty") << false << false;
        QTest::newRow("zamkniety") << false << true;
        QTest::newRow("zmieniony_i_zamkniety") << true << true;
        QTest::newRow("zmieniony_i_otwarty") << true << false;
    }
    // Sets up the chart window in one of four states, prints, and then compares the chart on the
    // page with the one the window draws at the same size.
    void drukowanie_wykresu()
    {
        QFETCH(bool, zmieniony);
        QFETCH(bool, zamkniety);
        QTemporaryDir katalog;
        Pokaz_Okno();
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        Tfrm_Wykres* wykres = Wykres();
        QVERIFY(QTest::qWaitForWindowExposed(wykres));
        if (zmieniony) {
            wykres->resize(700, 300);
            // The picture follows the window with a frame of one pixel on each side, 700 - 2 by
            // 300 - 2. The wait makes sure the resize has gone through before the print begins.
            QTRY_COMPARE(wykres->img_Wykres_->size(), QSize(698, 298));
        }
        if (zamkniety) {
            wykres->close();
            QVERIFY(wykres->isHidden());
        }
        dialogi->plik_pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        QTest::mouseClick(K<QPushButton>("btn_Wydruk_"), Qt::LeftButton);
        // The information message may be in the list by now, so only messages of a program fault,
        // which contain "Podczas", are looked for.
        QVERIFY2(dialogi->komunikaty.filter(QStringLiteral("Podczas")).isEmpty(),
                 qPrintable(dialogi->komunikaty.join(QStringLiteral("|"))));
        QVERIFY(QFile::exists(dialogi->plik_pdf));
        QCOMPARE(wykres->isHidden(), zamkniety);
        // The chart window keeps the size the print gave it, whatever it was before. This is what
        // makes the comparison with the screen below possible.
        QCOMPARE(wykres->size(), QSize(723, 580)); // A4 at 96 px per inch, less the window

        const QImage strona = Wydruk()->Strona();
        QCOMPARE(strona.size(), QSize(793, 1122));
        const QRect obszar = Wydruk()->img_Wykres_->geometry();
        // 507 is the 472 of the snapshot plus the margin of 35.
        QCOMPARE(obszar.topLeft(), QPoint(30, 507));
        const auto [czarne, czerwone] = Czarne_I_Czerwone(strona, obszar);
        // Guards the equality further down: two blank charts would also have equal counts, so both
        // colours must be there in quantity first.
        QVERIFY2(czarne > 2000 && czerwone > 2000,
                 qPrintable(QStringLiteral("%1 black, %2 red").arg(czarne).arg(czerwone)));
        // Exactly the chart the window shows at that size.
        if (zamkniety)
            QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        // A closed chart window has just been brought back by Calculate, still at the printed
        // size. It must be exposed before its picture is read.
        QVERIFY(QTest::qWaitForWindowExposed(wykres));
        const QImage& ekran = wykres->img_Wykres_->Obraz();
        QCOMPARE(Czarne_I_Czerwone(ekran, ekran.rect()), std::make_pair(czarne, czerwone));
    }

    // Languages.
    void jezyk_angielski()
    {
        Oblicz();
        K<QPushButton>("btn_Kropka_")->click();
        // The caption's position is noted so that it can be checked after its text becomes
        // shorter: it must not move.
        const QPoint miejsce = K<TEdytaPodpisana>("lbe_Glebokosc_")->Podpis()->pos();
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QCOMPARE(okno->jezyk, 1);
        QCOMPARE(okno->windowTitle(), QStringLiteral("N-M interaction curve, rectangular section"));
        QCOMPARE(Wykres()->windowTitle(), okno->windowTitle());
        QCOMPARE(K<QPushButton>("btn_Oblicz_")->text(), QStringLiteral("Calculate"));
        QCOMPARE(K<QCheckBox>("chk_Gorna_")->text(), QStringLiteral("top edge"));
        QCOMPARE(K<QCheckBox>("chk_Dolna_")->text(), QStringLiteral("bottom edge"));
        QCOMPARE(K<QCheckBox>("chk_Lewa_")->text(), QStringLiteral("left edge"));
        QCOMPARE(K<QCheckBox>("chk_Prawa_")->text(), QStringLiteral("right edge"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->Podpis()->text(),
                 QStringLiteral("Burnt depth [m]"));
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->Podpis()->pos(), miejsce);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Fck_")->Podpis()->text(), QStringLiteral("fck [MPa]"));
        QCOMPARE(K<QLabel>("lbl_pole_")->text(), QStringLiteral("Area [cm²]"));
        QCOMPARE(K<TObraz>("img_LogoDravo_")->toolTip(),
                 QStringLiteral("Dravo Velna, click for info (F1)"));
        // Captions change, states and results do not.
        QVERIFY(K<QCheckBox>("chk_Gorna_")->isChecked());
        QVERIFY(K<QRadioButton>("rbn_StalB_")->isChecked());
        QVERIFY(okno->Stan().pokaz_punkt);
        QVERIFY(Wyniki_Dostepne());
        dialogi->komunikaty.clear();
        QTest::mouseClick(K<TObraz>("img_LogoDravo_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY(dialogi->komunikaty[0].startsWith(QStringLiteral("Programm designed by\r\n")));
        // Four line breaks, so the message has five lines in English as well.
        QCOMPARE(dialogi->komunikaty[0].count(QStringLiteral("\r\n")), 4);
        // Switching back shows that the captions are set anew each time and not only on the first
        // change.
        QTest::mouseClick(K<TObraz>("img_Polski_"), Qt::LeftButton);
        QCOMPARE(K<TObraz>("img_LogoDravo_")->toolTip(),
                 QStringLiteral("Dravo Velna, kliknij po info (F1)"));
        QCOMPARE(K<QPushButton>("btn_Oblicz_")->text(), QStringLiteral("Obliczenia"));
    }

    // The language set by the flag and the texts at start agree in all captions but one: the
    // export button starts as "Zapisz N-M" and becomes "Zapisz M-N".
    void polska_flaga_po_starcie_zmienia_tylko_eksport()
    {
        QStringList przed;
        // The widgets are listed once and both snapshots walk this same list, so equal positions
        // belong to the same control and can be compared by index.
        const auto widoczne = okno->findChildren<QWidget*>();
        auto napisy = [&] {
            QStringList t{okno->windowTitle()};
            for (QWidget* w : widoczne) {
                if (auto* b = qobject_cast<QAbstractButton*>(w))
                    t << b->objectName() + "=" + b->text();
                else if (auto* l = qobject_cast<QLabel*>(w))
                    t << l->objectName() + "=" + l->text();
            }
            return t;
        };
        przed = napisy();
        QTest::mouseClick(K<TObraz>("img_Polski_"), Qt::LeftButton);
        const QStringList po = napisy();
        QStringList rozne;
        for (qsizetype i = 0; i < po.size(); ++i)
            if (po[i] != przed[i])
                rozne << po[i];
        QCOMPARE(rozne, QStringList{QStringLiteral("btn_ZapiszMN_=Zapisz M-N")});
    }
};

// The application object must exist before the first window, which init() creates, and must
// outlive the tests. qExec() reads the Qt Test options from the command line and returns the
// number of failures, so zero means success. The class with Q_OBJECT is defined in a .cpp, which
// is why its moc output is included at the end.
int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestTarlun test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tarlun.moc"
