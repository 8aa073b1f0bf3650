// The chart window's context menu, driven as a user drives it (a right click on the chart,
// the keys in the menu, typing into the fields): the Mx-My window it opens, the PDF report
// and the chart as a PNG or SVG file through the file dialog of the modal seam.

#include "okno_testowe.h"
#include "unt_dwukierunkowe.h"
#include "unt_kontrolki.h"
#include "unt_liczby.h"
#include "unt_okno_konturu.h"
#include "unt_okno_pozaru.h"
#include "unt_tarlun.h"
#include "unt_wejscie.h"
#include "unt_wykres.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

class TestMenuWykresu : public QObject, protected TOkno_Testowe {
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
    Tfrm_Kontur* Kontur() const { return K<Tfrm_Kontur>(okno.get(), "frm_Kontur"); }
    QString Werdykt() const { return K<QLabel>(Kontur(), "lbl_Werdykt_")->text(); }
    const QImage& Obraz() const { return K<TObraz>(Kontur(), "img_Kontur_")->Obraz(); }
    int Policz(QRgb kolor) const
    {
        int n = 0;
        for (int y = 0; y < Obraz().height(); ++y)
            for (int x = 0; x < Obraz().width(); ++x)
                n += Obraz().pixel(x, y) == kolor ? 1 : 0;
        return n;
    }
    void Wpisz(QObject* w, const char* pole, const QString& tekst)
    {
        auto* e = K<QLineEdit>(w, pole);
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
    // The right mouse button on the chart, through the window system as a real click goes;
    // the menu that opens.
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
    // Down to the n-th enabled entry (from 1) and Enter, as on the keyboard.
    static void Wybierz(QMenu* menu, int n)
    {
        for (int i = 0; i < n; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        Utworz_Okno();
        Pokaz_Okno_Po_Informacji();
    }
    void cleanup() { Zamknij_Okno(); }

    // Without results the menu's three entries are disabled; with them, enabled.
    void menu_tylko_z_wynikami()
    {
        Oblicz();
        Wpisz(okno.get(), "lbe_Fck_", QStringLiteral("40")); // withdraws the results
        QVERIFY(!okno->Stan().obliczone);
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        for (const char* a : {"act_Kontur_", "act_Raport_", "act_Zapisz_Wykres_"})
            QVERIFY2(!K<QAction>(Wykres(), a)->isEnabled(), a);
        Wybierz(menu, 1);
        QVERIFY(!Kontur()->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        Oblicz();
        menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        for (const char* a : {"act_Kontur_", "act_Raport_", "act_Zapisz_Wykres_"})
            QVERIFY2(K<QAction>(Wykres(), a)->isEnabled(), a);
        QCOMPARE(K<QAction>(Wykres(), "act_Kontur_")->text(),
                 QStringLiteral("Krzywa Mx-My przy NEd"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    // The contour at the main window's NEd, MEdx from its MEd: along the Mx axis the ray
    // meets the contour at the uniaxial resistance, so the utilisation is MEd over the
    // moment of the normal-temperature curve at NEd.
    void krzywa_mx_my_przy_NEd()
    {
        Wpisz(okno.get(), "lbe_NEd_", QStringLiteral("1000"));
        Wpisz(okno.get(), "lbe_MEd_", QStringLiteral("150"));
        Oblicz();
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 1);
        QTRY_VERIFY(Kontur()->isVisible());
        QTRY_VERIFY(Kontur()->Kontur().has_value()); // computed off the window's thread
        QCOMPARE(K<QLineEdit>(Kontur(), "lbe_MEdx_")->text(), QStringLiteral("150,0"));
        QCOMPARE(K<QLineEdit>(Kontur(), "lbe_MEdy_")->text(), QStringLiteral("0"));
        QCOMPARE(Kontur()->windowTitle(), QStringLiteral("Krzywa Mx-My przy NEd = 1000,0 kN"));
        QVERIFY(Kontur()->Kontur()->w_zakresie);
        QCOMPARE(Kontur()->Kontur()->punkty.size(), std::size_t{72});
        QVERIFY(Kontur()->Kontur_Pozaru().has_value()); // the default section is in fire

        // MRd of branch + at N = 1000 kN, linearly between the curve's points.
        const TTab_SilaMoment& plus = okno->Stan().krzywa_plus;
        double MRd = 0;
        for (std::size_t i = 1; i < plus.size(); ++i) {
            const auto& a = plus[i - 1];
            const auto& b = plus[i];
            if ((a.N - 1000) * (b.N - 1000) <= 0 && a.N != b.N) {
                MRd = a.M + (b.M - a.M) * (1000 - a.N) / (b.N - a.N);
                break;
            }
        }
        QVERIFY(MRd > 150);
        const QStringList linie = Werdykt().split(QLatin1Char('\n'));
        QCOMPARE(linie.size(), 5);
        QVERIFY2(linie[1].startsWith(
                     QStringLiteral("temperatura normalna: wykorzystanie wzdłuż promienia ")),
                 qPrintable(linie[1]));
        const QRegularExpressionMatch liczba =
            QRegularExpression(QStringLiteral("promienia (\\d+,\\d+),")).match(linie[1]);
        QVERIFY(liczba.hasMatch());
        const double wykorzystanie =
            liczba.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QVERIFY2(qAbs(wykorzystanie - 150 / MRd) < 0.01, qPrintable(linie[1]));
        QVERIFY(linie[1].endsWith(QStringLiteral("punkt wewnątrz")));
        QVERIFY2(linie[2].contains(QStringLiteral("kryterium uproszczone")) &&
                     linie[2].endsWith(QStringLiteral("spełnione")),
                 qPrintable(linie[2]));
        QVERIFY(linie[3].startsWith(QStringLiteral("pożar (izoterma 500 °C): ")));

        // The picture: both contours, and the green point where (150; 0) maps.
        QVERIFY(Policz(qRgb(0, 0, 0)) > 500);
        QVERIFY(Policz(qRgb(255, 0, 0)) > 500);
        const QPoint p = Kontur()->Piksel(150, 0);
        QCOMPARE(QColor(Obraz().pixel(p)), QColor(0, 128, 0));

        // A point far outside: both verdicts say so, for both contours.
        Wpisz(Kontur(), "lbe_MEdy_", QStringLiteral("900"));
        const QString daleko = Werdykt();
        QCOMPARE(daleko.count(QStringLiteral("punkt na zewnątrz")), 2);
        QCOMPARE(daleko.count(QStringLiteral("niespełnione")), 2);
        const QPoint q = Kontur()->Piksel(150, 900);
        QCOMPARE(QColor(Obraz().pixel(q)), QColor(0, 128, 0));
    }

    // The Mx-My window handed an analysis with no main window: it keeps nothing of the state
    // handed (gone before the contour is computed), speaks the language it was made with,
    // draws the contours of that state at its NEd and follows a new NEd handed after the pause
    // in the typing.
    void kontur_bez_okna_glownego()
    {
        TWejscie w = Wejscie_Domyslne();
        w.NEd = 1000;
        w.MEd = 150;
        TStan wzor;
        QVERIFY(Wpisz_Wejscie(wzor, w));
        TGlobal::Oblicz(wzor);
        Tfrm_Kontur kontur(nullptr, 1);
        {
            auto stan = std::make_unique<TStan>(wzor);
            kontur.Otworz(*stan);
        }
        QVERIFY(kontur.isVisible());
        QCOMPARE(K<QLineEdit>(&kontur, "lbe_MEdx_")->text(), QStringLiteral("150,0"));
        QTRY_VERIFY(kontur.Kontur().has_value());
        QVERIFY(kontur.Kontur_Pozaru().has_value());
        QCOMPARE(kontur.windowTitle(), QStringLiteral("Mx-My curve at NEd = 1000,0 kN"));
        auto punkty = [](const TKontur& k) {
            std::vector<std::pair<double, double>> p;
            for (const TPunkt_Konturu& q : k.punkty)
                p.emplace_back(q.Mx, q.My);
            return p;
        };
        const TPrzekroj_Dwukierunkowy przekroj(wzor, TWarunki::normalne);
        QVERIFY(punkty(*kontur.Kontur()) == punkty(przekroj.Kontur(1000)));
        const QString werdykt = K<QLabel>(&kontur, "lbl_Werdykt_")->text();
        QVERIFY2(werdykt.contains(QStringLiteral("utilisation along the ray")),
                 qPrintable(werdykt));

        // A new NEd: the contour follows after the pause, not at once.
        kontur.Ustaw_Dane({2000, 100});
        QCOMPARE(kontur.Kontur()->NEd, 1000.0);
        QTRY_COMPARE(kontur.Kontur()->NEd, 2000.0);
        QCOMPARE(kontur.windowTitle(), QStringLiteral("Mx-My curve at NEd = 2000,0 kN"));
        QVERIFY(punkty(*kontur.Kontur()) == punkty(przekroj.Kontur(2000)));
    }

    // NEd beyond the section's range of N is said in words and draws no contour; withdrawn
    // results leave the window without a contour until it is opened again.
    void poza_zakresem_i_wycofanie()
    {
        Oblicz();
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 1);
        QTRY_VERIFY(Kontur()->isVisible());
        QTRY_VERIFY(Kontur()->Kontur().has_value()); // computed off the window's thread
        QVERIFY(Policz(qRgb(0, 0, 0)) > 500);

        Wpisz(okno.get(), "lbe_NEd_", QStringLiteral("100000"));
        QTRY_VERIFY(!Kontur()->Kontur()->w_zakresie); // after the pause in the typing
        QVERIFY2(
            Werdykt().contains(QStringLiteral("NEd = 100000,0 kN leży poza zakresem N przekroju")),
            qPrintable(Werdykt()));
        QVERIFY(Werdykt().contains(QStringLiteral("Pożar: NEd = 100000,0 kN")));
        QCOMPARE(Policz(qRgb(0, 0, 0)), 0);
        QCOMPARE(Policz(qRgb(255, 0, 0)), 0);
        QCOMPARE(Kontur()->windowTitle(), QStringLiteral("Krzywa Mx-My przy NEd = 100000,0 kN"));

        Wpisz(okno.get(), "lbe_NEd_", QStringLiteral("-500"));
        QTRY_VERIFY(Kontur()->Kontur()->w_zakresie);
        QVERIFY(Policz(qRgb(0, 0, 0)) > 500);

        Wpisz(okno.get(), "lbe_Wys_", QStringLiteral("0,6"));
        QVERIFY(!Kontur()->Kontur().has_value());
        QCOMPARE(Werdykt(), QStringLiteral("Brak wyników: wykonaj obliczenia w oknie głównym."));
        QCOMPARE(Policz(qRgb(0, 0, 0)), 0);
    }

    // The menu and the window follow the flags.
    void po_angielsku()
    {
        QTest::mouseClick(K<TObraz>(okno.get(), "img_English_"), Qt::LeftButton);
        Wpisz(okno.get(), "lbe_MEd_", QStringLiteral("100"));
        Oblicz();
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        QCOMPARE(K<QAction>(Wykres(), "act_Kontur_")->text(), QStringLiteral("Mx-My curve at NEd"));
        QCOMPARE(K<QAction>(Wykres(), "act_Raport_")->text(), QStringLiteral("Save PDF report…"));
        QCOMPARE(K<QAction>(Wykres(), "act_Zapisz_Wykres_")->text(), QStringLiteral("Save chart…"));
        Wybierz(menu, 1);
        QTRY_VERIFY(Kontur()->isVisible());
        QTRY_VERIFY(Kontur()->Kontur().has_value()); // computed off the window's thread
        QCOMPARE(Kontur()->windowTitle(), QStringLiteral("Mx-My curve at NEd = 0,0 kN"));
        QVERIFY2(
            Werdykt().contains(QStringLiteral("normal temperature: utilisation along the ray")),
            qPrintable(Werdykt()));
        QTest::mouseClick(K<TObraz>(okno.get(), "img_Polski_"), Qt::LeftButton);
        QVERIFY(Werdykt().contains(QStringLiteral("temperatura normalna: wykorzystanie")));
    }

    // The report: the file dialog of the seam in the window's language, ".pdf" added to a
    // name without an ending, the PDF in that language with the section file's name; a
    // cancelled dialog writes nothing.
    void raport_pdf_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::newRow("pl") << false;
        QTest::newRow("en") << true;
    }
    void raport_pdf()
    {
        QFETCH(bool, angielski);
        QTemporaryDir katalog;
        const QString dane = katalog.filePath(QStringLiteral("slup_B2.xml"));
        if (angielski)
            QTest::mouseClick(K<TObraz>(okno.get(), "img_English_"), Qt::LeftButton);
        dialogi->pliki.emplace_back(TWybranyPlik{dane, 2});
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Zapisz_"), Qt::LeftButton);
        Oblicz();

        dialogi->pliki.emplace_back(std::nullopt); // cancelled
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 2);
        QCOMPARE(dialogi->zapytania.size(), 2);
        QCOMPARE(dialogi->zapytania[1].tytul, angielski ? QStringLiteral("Saving the report")
                                                        : QStringLiteral("Zapisywanie raportu"));
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files).size(), 1);

        dialogi->pliki.emplace_back(TWybranyPlik{katalog.filePath(QStringLiteral("raport")), 1});
        menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 2);
        QVERIFY(dialogi->komunikaty.isEmpty());
        const QString pdf = katalog.filePath(QStringLiteral("raport.pdf"));
        QVERIFY(QFile::exists(pdf));
        QProcess tekst;
        tekst.start(QStringLiteral(TARLUN_PDFTOTEXT), {pdf, QStringLiteral("-")});
        QVERIFY(tekst.waitForFinished(30000));
        const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
        QVERIFY2(t.contains(angielski ? QStringLiteral("Calculation report")
                                      : QStringLiteral("Raport obliczeniowy")),
                 qPrintable(t.left(300)));
        QVERIFY(t.contains(QStringLiteral("slup_B2.xml")));
    }

    // The standard fire written into the window through its dialog: the report names the fire
    // and the isotherm depth of each exposed edge while Calculate took the fire's burnt depth
    // and temperatures; a bar temperature typed over the fire's takes the block away.
    void raport_z_pozarem()
    {
        QTemporaryDir katalog;
        QTest::mouseClick(K<TObraz>(okno.get(), "img_Pozar_"), Qt::LeftButton);
        auto* d = K<Tfrm_Pozar>(okno.get(), "frm_Pozar");
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QLineEdit* czas = K<QComboBox>(d, "cbx_Czas_")->lineEdit();
        czas->setFocus();
        QTest::keyClick(czas, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(czas, QStringLiteral("45"));
        QTest::mouseClick(K<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        auto* wpisz = K<QPushButton>(d, "btn_Wpisz_");
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 30000);
        QVERIFY(d->Pole());
        const TPole_Temperatur pole = *d->Pole();
        QStringList glebokosci;
        for (int k = 0; k < liczba_krawedzi; ++k)
            if (pole.nagrzewane[k] && pole.glebokosc_izotermy[k])
                glebokosci << QString::fromStdString(
                    Liczba_Na_Tekst(*pole.glebokosc_izotermy[k] * 1000, 0, 1));
        QVERIFY(!glebokosci.isEmpty());
        QTest::mouseClick(wpisz, Qt::LeftButton);
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('\n')));
        Oblicz();

        const QRegularExpression izoterma(
            QStringLiteral("głębokość izotermy 500 °C, krawędź \\S+\\s+(\\S+) mm"));
        auto zapisz = [&](const QString& nazwa) {
            const QString pdf = katalog.filePath(nazwa);
            dialogi->pliki.emplace_back(TWybranyPlik{pdf, 1});
            QMenu* menu = Menu_Wykresu();
            if (menu == nullptr)
                return QString();
            Wybierz(menu, 2);
            QProcess tekst;
            tekst.start(QStringLiteral(TARLUN_PDFTOTEXT),
                        {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            tekst.waitForFinished(30000);
            return QString::fromUtf8(tekst.readAllStandardOutput());
        };
        QString t = zapisz(QStringLiteral("z_pozarem.pdf"));
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('\n')));
        QVERIFY2(t.contains(QStringLiteral("Pożar standardowy")), qPrintable(t.left(3000)));
        QVERIFY2(t.contains(QRegularExpression(QStringLiteral("czas trwania pożaru\\s+45 min"))),
                 qPrintable(t.left(3000)));
        QStringList w_raporcie;
        for (const auto& m : izoterma.globalMatch(t))
            w_raporcie << m.captured(1);
        QCOMPARE(w_raporcie, glebokosci);

        // The first bar's temperature typed over, and calculated again: no longer the fire's.
        auto* temperatura = K<QLineEdit>(okno.get(), "edt_pret_1_4");
        const QString inna = QString::number(temperatura->text().toInt() + 50);
        Wpisz(okno.get(), "edt_pret_1_4", inna);
        QCOMPARE(temperatura->text(), inna);
        Oblicz();
        QCOMPARE(okno->Stan().prety[0].temp, inna.toDouble());
        t = zapisz(QStringLiteral("bez_pozaru.pdf"));
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('\n')));
        QVERIFY2(t.contains(QStringLiteral("Raport obliczeniowy")), qPrintable(t.left(300)));
        QVERIFY(!t.contains(QStringLiteral("Pożar standardowy")));
        QVERIFY(!izoterma.match(t).hasMatch());
    }

    // With the design point shown, the report checks it: MRd+ at NEd from the curve, the
    // utilisation MEd/MRd, inside; without it, the report says no point was given.
    void raport_z_punktem_data()
    {
        QTest::addColumn<bool>("punkt");
        QTest::newRow("z_punktem") << true;
        QTest::newRow("bez_punktu") << false;
    }
    void raport_z_punktem()
    {
        QFETCH(bool, punkt);
        QTemporaryDir katalog;
        Wpisz(okno.get(), "lbe_NEd_", QStringLiteral("1000"));
        Wpisz(okno.get(), "lbe_MEd_", QStringLiteral("150"));
        Oblicz();
        if (punkt)
            QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Kropka_"), Qt::LeftButton);
        const QString pdf = katalog.filePath(QStringLiteral("raport.pdf"));
        dialogi->pliki.emplace_back(TWybranyPlik{pdf, 1});
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 2);
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('\n')));
        QProcess tekst;
        tekst.start(QStringLiteral(TARLUN_PDFTOTEXT),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(tekst.waitForFinished(30000));
        const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
        QCOMPARE(t.contains(QStringLiteral("Nie podano punktu obliczeniowego.")), !punkt);
        if (!punkt)
            return;
        // MRd+ where branch + crosses N = 1000 kN, linearly between its points.
        const TTab_SilaMoment& plus = okno->Stan().krzywa_plus;
        double MRd = 0;
        for (std::size_t i = 1; i < plus.size(); ++i) {
            const auto& a = plus[i - 1];
            const auto& b = plus[i];
            if ((a.N - 1000) * (b.N - 1000) <= 0 && a.N != b.N)
                MRd = std::max(MRd, a.M + (b.M - a.M) * (1000 - a.N) / (b.N - a.N));
        }
        QVERIFY(MRd > 150);
        const QString MRd_tekst =
            QString::number(MRd, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
        const QString wyk_tekst =
            QString::number(150 / MRd, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
        const QRegularExpression wiersz(
            QStringLiteral("1\\s+150,0\\s+1000,0\\s+\\S+.*%1.*%2.*tak")
                .arg(QRegularExpression::escape(MRd_tekst), QRegularExpression::escape(wyk_tekst)));
        QVERIFY2(wiersz.match(t).hasMatch(),
                 qPrintable(MRd_tekst + " " + wyk_tekst + "\n" + t.right(2500)));
    }

    // The chart as a file: SVG or PNG by the ending, the chosen form's ending added to a name
    // without one.
    void zapis_wykresu()
    {
        QTemporaryDir katalog;
        Oblicz();
        dialogi->pliki.emplace_back(
            TWybranyPlik{katalog.filePath(QStringLiteral("wykres.svg")), 2});
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 3);
        QCOMPARE(dialogi->zapytania.size(), 1);
        QCOMPARE(dialogi->zapytania[0].tytul, QStringLiteral("Zapisywanie wykresu"));
        QFile svg(katalog.filePath(QStringLiteral("wykres.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));

        dialogi->pliki.emplace_back(TWybranyPlik{katalog.filePath(QStringLiteral("wykres")), 1});
        menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, 3);
        const QImage png(katalog.filePath(QStringLiteral("wykres.png")));
        QCOMPARE(png.size(), rozmiar_wykresu_domyslny);
        // The dialog offers the last form and name next time.
        QCOMPARE(okno->sfd_Wykres_.indeks_filtra, 1);
        QCOMPARE(okno->sfd_Wykres_.nazwa, katalog.filePath(QStringLiteral("wykres.png")));
        QVERIFY(dialogi->komunikaty.isEmpty());
    }

    // The report's errors in the window's language, naming their value: a chart name whose
    // ending contradicts the chosen type, and a target taken by a folder, which is left as
    // it was.
    void bledy_zapisu_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<int>("pozycja"); // of the menu entry
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("svg_jako_png") << false << 3 << "wykres.svg"
                                      << "kończy się na .svg, a wybrany typ pliku to .png";
        QTest::newRow("svg_jako_png_en") << true << 3 << "wykres.SVG"
                                         << "ends in .svg, but the chosen file type is .png";
        QTest::newRow("katalog_wykres") << false << 3 << "zajety.png"
                                        << "nie można zapisać pliku";
        QTest::newRow("katalog_raport_en") << true << 2 << "zajety.pdf"
                                           << "could not be written";
    }
    void bledy_zapisu()
    {
        QFETCH(bool, angielski);
        QFETCH(int, pozycja);
        QFETCH(QString, nazwa);
        QFETCH(QString, fragment);
        QTemporaryDir katalog;
        const QString sciezka = katalog.filePath(nazwa);
        if (nazwa.startsWith(QStringLiteral("zajety")))
            QVERIFY(QDir(katalog.path()).mkdir(nazwa));
        if (angielski)
            QTest::mouseClick(K<TObraz>(okno.get(), "img_English_"), Qt::LeftButton);
        Oblicz();
        dialogi->pliki.emplace_back(TWybranyPlik{sciezka, 1});
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu != nullptr);
        Wybierz(menu, pozycja);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(fragment), qPrintable(dialogi->komunikaty[0]));
        QVERIFY2(dialogi->komunikaty[0].contains(nazwa), qPrintable(dialogi->komunikaty[0]));
        QVERIFY(QFileInfo(sciezka).isDir() == nazwa.startsWith(QStringLiteral("zajety")));
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files).size(), 0);
    }

    // Koniec ends the program with the chart's windows open: none of them stays on the
    // screen (one left open would keep the program running without its main window).
    void koniec_zamyka_wszystkie_okna()
    {
        Oblicz();
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu);
        Wybierz(menu, 1); // the Mx-My curve
        QTRY_VERIFY(Kontur()->isVisible());
        menu = Menu_Wykresu();
        QVERIFY(menu);
        Wybierz(menu, 4); // the column dialog
        auto* slup = okno->findChild<QWidget*>(QStringLiteral("frm_Slup"));
        QVERIFY(slup);
        QTRY_VERIFY(slup->isVisible());
        QTest::mouseClick(K<TObraz>(okno.get(), "img_Pozar_"), Qt::LeftButton);
        auto* pozar = okno->findChild<QWidget*>(QStringLiteral("frm_Pozar"));
        QVERIFY(pozar);
        QTRY_VERIFY(pozar->isVisible());
        QVERIFY(Wykres()->isVisible());
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Koniec_"), Qt::LeftButton);
        QStringList widoczne;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                widoczne << w->objectName();
        QVERIFY2(widoczne.isEmpty(), qPrintable(widoczne.join(QLatin1Char(' '))));
    }

    // Printing leaves the menu's words as they were: the list of bars drawn on a printer of
    // high resolution in a font of the menu's pixel size once left the menu blank.
    void menu_po_wydruku()
    {
        Oblicz();
        QMenu* menu = Menu_Wykresu();
        QVERIFY(menu);
        const QImage przed = menu->grab().toImage();
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTemporaryDir katalog;
        dialogi->plik_pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        dialogi->strona = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {});
        QTest::mouseClick(K<QPushButton>(okno.get(), "btn_Wydruk_"), Qt::LeftButton);
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('|')));
        QVERIFY(QFileInfo(dialogi->plik_pdf).size() > 0);
        menu = Menu_Wykresu();
        QVERIFY(menu);
        QCOMPARE(menu->grab().toImage(), przed);
        QTest::keyClick(menu, Qt::Key_Escape);
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestMenuWykresu test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_menu_wykresu.moc"
