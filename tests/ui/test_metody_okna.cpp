// The fire method chosen in the chart window's menu, driven as a user drives it: the field
// computed in the fire dialog and written into the window, Calculate, a right click on the
// chart and the keys in the menu and its submenu. The curves drawn, the verdict, the export
// and the report follow the method, and equal the command-line tool's for the same section.

#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_napisy_slupa.h"
#include "unt_okno_pozaru.h"
#include "unt_okno_slupa.h"
#include "unt_tarlun.h"
#include "unt_wykres.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>

class TestMetodyOkna : public QObject, protected TOkno_Testowe {
    Q_OBJECT

private:
    template <typename T> T* K(QObject* w, const char* nazwa) const
    {
        T* k = w->findChild<T*>(QString::fromLatin1(nazwa));
        if (k == nullptr)
            qFatal("no %s", nazwa);
        return k;
    }
    Tfrm_Wykres* Wykres() const { return K<Tfrm_Wykres>(okno.get(), "frm_Wykres"); }
    QString Werdykt() const { return K<QLabel>(Wykres(), "lbl_Werdykt_Wykresu_")->text(); }
    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
    }
    void Oblicz()
    {
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(okno->Stan().obliczone);
        QVERIFY(QTest::qWaitForWindowExposed(Wykres()));
    }
    // The flame opens the fire dialog: R90, the aggregate chosen (0 siliceous, 1
    // calcareous), the field computed and written into the window; the dialog closed.
    void Pozar(int kruszywo = 0)
    {
        QTest::mouseClick(K<TObraz>(okno.get(), "img_Pozar_"), Qt::LeftButton);
        auto* d = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        QVERIFY(d != nullptr && d->isVisible());
        Wpisz(K<QComboBox>(d, "cbx_Czas_")->lineEdit(), QStringLiteral("90"));
        auto* c = K<QComboBox>(d, "cbx_Kruszywo_");
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < kruszywo; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentIndex(), kruszywo);
        auto* wpisz = K<QPushButton>(d, "btn_Wpisz_");
        QTest::mouseClick(K<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 30000);
        QTest::mouseClick(wpisz, Qt::LeftButton);
        d->close();
    }
    // The right mouse button on the chart, through the window system as a real click goes.
    QMenu* Menu_Wykresu()
    {
        QWidget* obraz = Wykres()->img_Wykres_;
        QTest::mouseClick(Wykres()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          obraz->mapTo(Wykres(), QPoint(120, 150)));
        QMenu* menu = K<QMenu>(Wykres(), "mnu_Wykres_");
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000))
            return nullptr;
        return menu;
    }
    // The fire method's submenu opened from the keyboard (the fifth entry, then Right); the
    // submenu, or nothing where it did not open.
    QMenu* Menu_Metody()
    {
        QMenu* menu = Menu_Wykresu();
        if (menu == nullptr)
            return nullptr;
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* metody = K<QMenu>(Wykres(), "mnu_Metoda_");
        if (!QTest::qWaitFor([metody] { return metody->isVisible(); }, 3000))
            return nullptr;
        return metody;
    }
    // Down n times from the submenu's first entry and Enter, as on the keyboard.
    void Wybierz_Metode(int n)
    {
        QMenu* metody = Menu_Metody();
        QVERIFY(metody != nullptr);
        QCOMPARE(metody->activeAction(), Wykres()->act_Metoda_[0]);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(metody, Qt::Key_Down);
        QTest::keyClick(metody, Qt::Key_Return);
        QTRY_VERIFY(!K<QMenu>(Wykres(), "mnu_Wykres_")->isVisible());
    }
    // The column dialog from the chart menu's fourth entry, l0 typed and Enter pressed there;
    // the dialog, or nothing where it did not open.
    Tfrm_Slup* Slup_Z_Menu(const QString& l0)
    {
        QMenu* menu = Menu_Wykresu();
        if (menu == nullptr)
            return nullptr;
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        auto* slup = K<Tfrm_Slup>(okno.get(), "frm_Slup");
        if (!QTest::qWaitFor([slup] { return slup->isVisible(); }, 3000))
            return nullptr;
        auto* pole = K<QLineEdit>(slup, "edt_l0_");
        Wpisz(pole, l0);
        QTest::keyClick(pole, Qt::Key_Return);
        return slup;
    }
    QByteArray Eksport()
    {
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("N-M.txt"));
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 1});
        K<QPushButton>(okno.get(), "btn_ZapiszMN_")->click();
        QFile f(nazwa);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    static QByteArray Narzedzie(const QStringList& argumenty)
    {
        QProcess batch;
        batch.start(QStringLiteral(TARLUN_BATCH), argumenty);
        if (!batch.waitForFinished(60000) || batch.exitCode() != 0)
            return "exit " + QByteArray::number(batch.exitCode()) + ": " +
                   batch.readAllStandardError();
        return batch.readAllStandardOutput();
    }

private Q_SLOTS:
    void init()
    {
        Utworz_Okno();
        Pokaz_Okno_Po_Informacji();
    }
    void cleanup() { Zamknij_Okno(); }

    // Each method chosen in the menu draws its own fire curves; the export is the tool's table
    // of that method for the same section and fire, byte for byte, with the line that names the
    // method under it; the verdict's fire line is the tool's check of the same point, number
    // for number, under the method's name; and both follow the aggregate chosen in the fire
    // dialog.
    void metoda_z_menu_rowna_narzedziu_data()
    {
        QTest::addColumn<int>("metoda");
        QTest::addColumn<int>("kruszywo");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("podpis");
        QTest::newRow("izoterma") << 0 << 0 << "isotherm" << QString();
        QTest::newRow("rzeczywista") << 1 << 0 << "true-isotherm"
                                     << "Krzywe pożarowe: rzeczywista izoterma 500 °C";
        QTest::newRow("strefy") << 2 << 0 << "zones"
                                << "Krzywe pożarowe: metoda strefowa (EN 1992-1-2, załącznik "
                                   "B.2), kruszywo krzemianowe";
        QTest::newRow("strefy_wapienne")
            << 2 << 1 << "zones"
            << "Krzywe pożarowe: metoda strefowa (EN 1992-1-2, załącznik B.2), kruszywo wapienne";
        QTest::newRow("wlokna") << 3 << 0 << "fibres"
                                << "Krzywe pożarowe: metoda włókien (zaawansowana), kruszywo "
                                   "krzemianowe";
        QTest::newRow("wlokna_wapienne")
            << 3 << 1 << "fibres"
            << "Krzywe pożarowe: metoda włókien (zaawansowana), kruszywo wapienne";
    }
    void metoda_z_menu_rowna_narzedziu()
    {
        QFETCH(int, metoda);
        QFETCH(int, kruszywo);
        QFETCH(QString, nazwa);
        QFETCH(QString, podpis);
        Pozar(kruszywo);
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_MEd_"), QStringLiteral("100"));
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_NEd_"), QStringLiteral("1500"));
        Oblicz();
        const TTab_SilaMoment izoterma = Wykres()->Dane().krzywa_pozar_plus;
        Wybierz_Metode(metoda);
        QCOMPARE(Wykres()->Dane().metoda, metoda);
        QVERIFY(Wykres()->act_Metoda_[static_cast<std::size_t>(metoda)]->isChecked());
        QVERIFY(Wykres()->Dane().pozar_obliczony);
        // Another method draws other fire curves than the 500 °C rectangle's.
        const TTab_SilaMoment& krzywa = Wykres()->Dane().krzywa_pozar_plus;
        bool inne = false;
        for (std::size_t i = 0; i < krzywa.size(); ++i)
            inne = inne || krzywa[i].M != izoterma[i].M || krzywa[i].N != izoterma[i].N;
        QCOMPARE(inne, metoda != 0);
        QCOMPARE(Wykres()->Opis_Metody(), podpis);

        QStringList argumenty = {QStringLiteral("--fire-minutes"), QStringLiteral("90"),
                                 QStringLiteral("--fire-method"), nazwa};
        if (kruszywo == 1)
            argumenty << QStringLiteral("--aggregate") << QStringLiteral("calcareous");
        QByteArray tabela = Eksport();
        QCOMPARE(tabela.count("\r\n"), metoda == 0 ? 1007 : 1008);
        if (metoda != 0) {
            const QByteArray ostatnia = (podpis + QStringLiteral("\r\n")).toUtf8();
            QVERIFY2(tabela.endsWith(ostatnia), tabela.right(200).constData());
            tabela.chop(ostatnia.size());
        }
        QCOMPARE(tabela, Narzedzie(argumenty));

        // The design point by the same method: the tool's fire block in the verdict's words.
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Kropka_"), Qt::LeftButton);
        const QString punkt = QString::fromUtf8(Narzedzie(
            argumenty + QStringList{QStringLiteral("--design-point"), QStringLiteral("100:1500")}));
        const QRegularExpression ogien(
            QStringLiteral("Fire:\\s+MRd\\+ = (\\S+) kNm\\s+MRd- = (\\S+) kNm\\s+utilisation "
                           "MEd/MRd = (\\S+)\\s+utilisation along the load line = (\\S+)\\s+"
                           "inside: (yes|no)"));
        const auto z = ogien.match(punkt);
        QVERIFY2(z.hasMatch(), qPrintable(punkt));
        static const char* const nazwy[] = {"izoterma 500 °C", "rzeczywista izoterma 500 °C",
                                            "metoda strefowa (EN 1992-1-2, załącznik B.2)",
                                            "metoda włókien (zaawansowana)"};
        const QString linia =
            QStringLiteral("Pożar – %1: MRd+ = %2 kNm; MRd− = %3 kNm; MEd/MRd = %4; wzdłuż "
                           "prostej %5 – %6")
                .arg(QString::fromUtf8(nazwy[metoda]), z.captured(1), z.captured(2), z.captured(3),
                     z.captured(4),
                     z.captured(5) == QStringLiteral("yes")
                         ? QStringLiteral("wewnątrz, nośność wystarcza")
                         : QStringLiteral("NA ZEWNĄTRZ, nośność przekroczona"));
        QVERIFY2(Werdykt().split(QLatin1Char('\n')).contains(linia),
                 qPrintable(Werdykt() + QStringLiteral("\n--\n") + linia));
    }

    // The column opened from the chart's menu while the zone method is drawn checks by that
    // method, as the tool does with --fire-method zones: the section less az on each exposed
    // edge for the second order, the zone curves for MRd; the dialog says which method. Another
    // method chosen takes the column's last check away with the arrows it drew.
    void slup_wedlug_metody_wykresu()
    {
        Pozar();
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_MEd_"), QStringLiteral("100"));
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_NEd_"), QStringLiteral("1500"));
        Oblicz();
        Wybierz_Metode(2);
        Tfrm_Slup* slup = Slup_Z_Menu(QStringLiteral("6"));
        QVERIFY(slup != nullptr);
        QVERIFY(slup->Wynik_Slupa().has_value());
        QVERIFY(slup->Wynik_Slupa()->pozar.has_value());
        const QString werdykt = K<QLabel>(slup, "lbl_Werdykt_")->text();
        QVERIFY2(werdykt.startsWith(QStringLiteral(
                     "Pożar według metody: metoda strefowa (EN 1992-1-2, załącznik B.2).")),
                 qPrintable(werdykt));

        const QString punkt = QString::fromUtf8(Narzedzie(
            {QStringLiteral("--fire-minutes"), QStringLiteral("90"),
             QStringLiteral("--fire-method"), QStringLiteral("zones"), QStringLiteral("--l0"),
             QStringLiteral("6"), QStringLiteral("--design-point"), QStringLiteral("100:1500")}));
        const auto z = QRegularExpression(QStringLiteral("column, fire:.*; h_m = ([0-9,]+);.*"
                                                         "; MEd_kNm = ([0-9,]+);"))
                           .match(punkt);
        QVERIFY2(z.hasMatch(), qPrintable(punkt));
        auto liczba = [](QString v) {
            return v.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        auto* tabela = K<QTableWidget>(slup, "tbl_Wartosci_");
        auto w_pozarze = [&](TTekst_Slupa t) {
            for (int r = 0; r < tabela->rowCount(); ++r)
                if (tabela->item(r, 0)->text() == Tekst_Slupa(t, 0))
                    return liczba(tabela->item(r, 2)->text());
            return -1.0;
        };
        QVERIFY(std::fabs(w_pozarze(TTekst_Slupa::h) - liczba(z.captured(1))) < 1e-5);
        QVERIFY2(std::fabs(w_pozarze(TTekst_Slupa::MEd) - liczba(z.captured(2))) < 0.01,
                 qPrintable(QString::number(w_pozarze(TTekst_Slupa::MEd)) + QLatin1Char(' ') +
                            z.captured(2)));

        Wybierz_Metode(0);
        QVERIFY(!slup->Wynik_Slupa().has_value());
        QCOMPARE(K<QLabel>(slup, "lbl_Werdykt_")->text(), QString());
    }

    // Another aggregate chosen in the fire dialog withdraws the curves of the zone method that
    // took the former one; Calculate gives those of the new one, and the chart names it.
    void kruszywo_zmienione_wycofuje_metode()
    {
        Pozar();
        Oblicz();
        Wybierz_Metode(2);
        const TTab_SilaMoment krzemianowe = Wykres()->Dane().krzywa_pozar_plus;
        QTest::mouseClick(K<TObraz>(okno.get(), "img_Pozar_"), Qt::LeftButton);
        auto* d = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        QVERIFY(d != nullptr && d->isVisible());
        auto* c = K<QComboBox>(d, "cbx_Kruszywo_");
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentIndex(), 1);
        d->close();
        QVERIFY(!okno->Stan().obliczone);
        QVERIFY(!K<QPushButton>(okno.get(), "btn_ZapiszMN_")->isEnabled());
        Oblicz();
        QCOMPARE(Wykres()->Dane().metoda, 2);
        QVERIFY(Wykres()->Opis_Metody().endsWith(QStringLiteral("kruszywo wapienne")));
        const TTab_SilaMoment& wapienne = Wykres()->Dane().krzywa_pozar_plus;
        bool inne = false;
        for (std::size_t i = 0; i < wapienne.size(); ++i)
            inne = inne || wapienne[i].M != krzemianowe[i].M;
        QVERIFY(inne);
    }

    // The report from the chart's menu carries the curves drawn: the method named under the
    // chart, the check of the point by it, and the table of every method at the point's NEd.
    void raport_niesie_metode()
    {
        QTemporaryDir katalog;
        Pozar();
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_MEd_"), QStringLiteral("100"));
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_NEd_"), QStringLiteral("1500"));
        Oblicz();
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Kropka_"), Qt::LeftButton);
        Wybierz_Metode(2);
        dialogi->pliki.emplace_back(TWybranyPlik{katalog.filePath(QStringLiteral("raport")), 1});
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('\n')));
        QProcess tekst;
        tekst.start(QStringLiteral(TARLUN_PDFTOTEXT),
                    {katalog.filePath(QStringLiteral("raport.pdf")), QStringLiteral("-")});
        QVERIFY(tekst.waitForFinished(30000));
        const QString t = QString::fromUtf8(tekst.readAllStandardOutput()).simplified();
        QVERIFY2(t.contains(QStringLiteral("Krzywe pożarowe: metoda strefowa (EN 1992-1-2, "
                                           "załącznik B.2), kruszywo krzemianowe")),
                 qPrintable(t.left(4000)));
        QVERIFY(t.contains(QStringLiteral("Metody przekroju w pożarze")));
        // The inputs' reduced section stays the 500 °C rectangle's (30 mm burnt), not the zones'.
        QVERIFY2(t.contains(QStringLiteral("b_fi × h_fi 0,35 × 0,47 m")), qPrintable(t.left(2000)));
        // The zone method's MRd+ at NEd = 1500 kN, as the tool gives it: in the check and in
        // the table of the methods.
        QVERIFY2(t.count(QStringLiteral("343,3")) >= 2, qPrintable(t.right(3000)));

        // The chart saved as SVG names the method too.
        const QString svg = katalog.filePath(QStringLiteral("wykres.svg"));
        dialogi->pliki.emplace_back(TWybranyPlik{svg, 2});
        menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QFile plik(svg);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(plik.readAll())
                    .contains(QStringLiteral("Krzywe pożarowe: metoda strefowa")));
    }

    // Without a computed field the methods beyond the 500 °C rectangle are disabled, with the
    // hint that says what they need, in the window's language; the keys pass over them.
    void bez_pola_tylko_izoterma()
    {
        Oblicz();
        QMenu* metody = Menu_Metody();
        QVERIFY(metody != nullptr);
        QVERIFY(Wykres()->act_Metoda_[0]->isEnabled());
        QVERIFY(Wykres()->act_Metoda_[0]->isChecked());
        for (std::size_t i = 1; i < 4; ++i) {
            QVERIFY(!Wykres()->act_Metoda_[i]->isEnabled());
            QVERIFY2(Wykres()->act_Metoda_[i]->toolTip().startsWith(
                         QStringLiteral("Ta metoda potrzebuje pola temperatur")),
                     qPrintable(Wykres()->act_Metoda_[i]->toolTip()));
        }
        QCOMPARE(metody->title(), QStringLiteral("Metoda w pożarze"));
        QTest::keyClick(metody, Qt::Key_Down);
        QTest::keyClick(metody, Qt::Key_Return);
        QTRY_VERIFY(!K<QMenu>(Wykres(), "mnu_Wykres_")->isVisible());
        QCOMPARE(Wykres()->Dane().metoda, 0);
        QVERIFY(dialogi->komunikaty.isEmpty());

        QTest::mouseClick(K<TObraz>(okno.get(), "img_English_"), Qt::LeftButton);
        metody = Menu_Metody();
        QVERIFY(metody != nullptr);
        QCOMPARE(metody->title(), QStringLiteral("Fire method"));
        QCOMPARE(Wykres()->act_Metoda_[2]->text(),
                 QStringLiteral("zone method (EN 1992-1-2 Annex B.2)"));
        QVERIFY(Wykres()->act_Metoda_[3]->toolTip().startsWith(
            QStringLiteral("This method needs the temperature field")));
        QTest::keyClick(metody, Qt::Key_Escape);
        QTest::keyClick(K<QMenu>(Wykres(), "mnu_Wykres_"), Qt::Key_Escape);

        // A field for other inputs is none: a wider section after the fire takes the methods
        // away again, and the chart goes back to the 500 °C isotherm.
        Pozar();
        Oblicz();
        Wybierz_Metode(2);
        QCOMPARE(Wykres()->Dane().metoda, 2);
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_Szer_"), QStringLiteral("0,45"));
        Oblicz();
        QCOMPARE(Wykres()->Dane().metoda, 0);
        QVERIFY(!Wykres()->Dane().metody_dostepne);
        QVERIFY(Wykres()->Opis_Metody().isEmpty());
    }

    // A section that is not its own mirror image about the vertical axis: the true isotherm
    // and the fibre method refuse it in words, in both languages, and draw, check and export
    // no fire curves rather than the 500 °C ones under their names; the zone method takes it.
    void niesymetryczny_przekroj_odmowa()
    {
        Wpisz(K<QLineEdit>(okno.get(), "edt_pret_1_1"), QStringLiteral("-0,05"));
        Pozar();
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_MEd_"), QStringLiteral("100"));
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_NEd_"), QStringLiteral("1500"));
        Oblicz();
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Kropka_"), Qt::LeftButton);
        for (const int metoda : {1, 3}) {
            Wybierz_Metode(metoda);
            QCOMPARE(Wykres()->Dane().metoda, metoda);
            QVERIFY(!Wykres()->Dane().pozar_obliczony);
            QVERIFY(dialogi->komunikaty.isEmpty());
            const QString odmowa = Wykres()->Opis_Metody();
            QVERIFY2(odmowa.contains(QStringLiteral(
                         "przyjmuje tylko przekrój symetryczny względem osi pionowej")),
                     qPrintable(odmowa));
            QVERIFY(odmowa.contains(Tfrm_Wykres::Nazwa_Metody_Pozaru(metoda, 0)));
            // The verdict has no fire region, and says why.
            QVERIFY(!Werdykt().contains(QStringLiteral("Pożar –")));
            QVERIFY(Werdykt().endsWith(odmowa));
            const QByteArray tabela = Eksport();
            QCOMPARE(tabela.count("\r\n"), 502 + 3 + 1);
            QVERIFY(tabela.endsWith((odmowa + QStringLiteral("\r\n")).toUtf8()));
            QTest::mouseClick(K<TObraz>(okno.get(), "img_English_"), Qt::LeftButton);
            QVERIFY2(Wykres()->Opis_Metody().contains(
                         QStringLiteral("takes only a section that is its own mirror image")),
                     qPrintable(Wykres()->Opis_Metody()));
            QTest::mouseClick(K<TObraz>(okno.get(), "img_Polski_"), Qt::LeftButton);
        }
        // The column checked meanwhile takes the 500 °C isotherm in fire, and says so.
        Tfrm_Slup* slup = Slup_Z_Menu(QStringLiteral("6"));
        QVERIFY(slup != nullptr);
        QVERIFY(slup->Wynik_Slupa().has_value() && slup->Wynik_Slupa()->pozar.has_value());
        QVERIFY2(K<QLabel>(slup, "lbl_Werdykt_")
                     ->text()
                     .startsWith(QStringLiteral("Pożar według metody: izoterma 500 °C.")),
                 qPrintable(K<QLabel>(slup, "lbl_Werdykt_")->text()));
        slup->close();
        // The tool refuses the same section in the same way.
        QProcess batch;
        batch.start(QStringLiteral(TARLUN_BATCH),
                    {"--fire-minutes", "90", "--fire-method", "fibres", "--bar", "-0,05:-0,2:4:20",
                     "--bar", "0,1:-0,2:4:20", "--bar", "-0,1:0:4:20", "--bar", "0,1:0:4:20",
                     "--bar", "-0,1:0,2:4:20", "--bar", "0,1:0,2:4:20"});
        QVERIFY(batch.waitForFinished(60000));
        QCOMPARE(batch.exitCode(), 2);
        Wybierz_Metode(2);
        QVERIFY(Wykres()->Dane().pozar_obliczony);
        QVERIFY(Werdykt().contains(
            QStringLiteral("Pożar – metoda strefowa (EN 1992-1-2, załącznik B.2): MRd+ = ")));
    }

    // The fibre method on a fine grid takes a while: its progress comes up with "Przerwij";
    // abandoned, the chart keeps the method it drew. Left to its end, its curves are drawn.
    void dlugie_liczenie_metody_z_postepem()
    {
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_podziaX_"), QStringLiteral("250"));
        Wpisz(K<TEdytaPodpisana>(okno.get(), "lbe_podziaY_"), QStringLiteral("250"));
        Pozar();
        Oblicz();
        okno->prog_postepu_ms = 0;
        bool postep = false;
        QString napis;
        QTimer szukaj;
        szukaj.setInterval(10);
        connect(&szukaj, &QTimer::timeout, this, [&] {
            auto* d = okno->findChild<QProgressDialog*>(QStringLiteral("pdg_Obliczenia_"));
            if (d == nullptr || !d->isVisible())
                return;
            szukaj.stop();
            postep = true;
            napis = d->labelText();
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
        });
        szukaj.start();
        Wybierz_Metode(3);
        szukaj.stop();
        QVERIFY(postep);
        QCOMPARE(napis,
                 QStringLiteral("Obliczanie krzywych pożarowych: metoda włókien (zaawansowana)…"));
        QCOMPARE(Wykres()->Dane().metoda, 0);
        QVERIFY(Wykres()->act_Metoda_[0]->isChecked());
        okno->prog_postepu_ms = 60000;
        Wybierz_Metode(3);
        QCOMPARE(Wykres()->Dane().metoda, 3);
        QVERIFY(Wykres()->Dane().pozar_obliczony);
    }

    // The Mx-My window takes the 500 °C isotherm's section in fire whatever method the chart
    // draws, and says so in its fire verdicts, in both languages, beside the chart that
    // names the zone method.
    void kontur_nazywa_izoterme_w_pozarze()
    {
        Pozar();
        Oblicz();
        Wybierz_Metode(2); // the zone method
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return); // the Mx-My curve
        auto* kontur = K<QWidget>(okno.get(), "frm_Kontur");
        QTRY_VERIFY(kontur->isVisible());
        auto* werdykt = K<QLabel>(kontur, "lbl_Werdykt_");
        QTRY_VERIFY(werdykt->text().contains(QStringLiteral("kryterium uproszczone")));
        const QStringList pl = werdykt->text().split(QLatin1Char('\n'));
        QCOMPARE(pl.filter(QStringLiteral("pożar (izoterma 500 °C): ")).size(), 2);
        QTest::mouseClick(K<TObraz>(okno.get(), "img_English_"), Qt::LeftButton);
        QTRY_VERIFY(werdykt->text().contains(QStringLiteral("simplified criterion")));
        const QStringList en = werdykt->text().split(QLatin1Char('\n'));
        QCOMPARE(en.filter(QStringLiteral("fire (500 °C isotherm): ")).size(), 2);
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestMetodyOkna test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_metody_okna.moc"
