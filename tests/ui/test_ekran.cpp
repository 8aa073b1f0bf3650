// A screen of 1600 × 1200 at 200 %: every window opened as the user opens it fits the screen's
// free area, and what does not fit is scrolled. The test runs on the offscreen platform given
// that screen.

#include "kontrolki_testowe.h"
#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_okno_konturu.h"
#include "unt_okno_pozaru.h"
#include "unt_tarlun.h"
#include "unt_wykres.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <memory>

// Walks one main window through a calculation, its result chart, the fire dialog and the Mx-My
// window, handing each to the same on-screen check. The order matters: the chart's menu leads to
// the Mx-My window, and that window needs results. Each test function gets a fresh main window
// from init() and loses it in cleanup(). The simulated screen is set up in main, before the
// application object exists.
class TestEkran : public QObject, protected TOkno_Testowe {
    Q_OBJECT

private:
    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }

    static void Na_Ekranie(QWidget* w)
    {
        // The frame geometry is dependable only once the window is exposed, so the wait comes
        // first. A failed check returns from this helper alone: the test is marked failed, but the
        // calling function runs on.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect dostepne = w->screen()->availableGeometry();
        // The frame counts, not just the client area: a window whose content fits but whose title
        // bar sticks out fails.
        QVERIFY2(dostepne.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1: %2,%3 %4×%5 beyond %6×%7")
                                .arg(w->objectName())
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())
                                .arg(dostepne.width())
                                .arg(dostepne.height())));
    }

private Q_SLOTS:
    void init() { Utworz_Okno(); }
    void cleanup() { Zamknij_Okno(); }

    void ekran_1600_na_1200_przy_200_procentach()
    {
        // Shows that the configuration took effect: 1600 / 2 = 800 and 1200 / 2 = 600
        // device-independent pixels, the unit of all geometry compared below.
        QCOMPARE(okno->devicePixelRatio(), 2.0);
        QCOMPARE(okno->screen()->geometry().size(), QSize(800, 600));
    }

    void kazde_okno_miesci_sie_na_ekranie()
    {
        okno->show();
        Na_Ekranie(okno.get());

        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY(okno->Stan().obliczone);
        auto* wykres = K<Tfrm_Wykres>("frm_Wykres");
        Na_Ekranie(wykres);

        // The fire dialog, from the flame: on the screen, its controls in a scrolled area
        // that reaches every one of them.
        QTest::mouseClick(K<TObraz>("img_Pozar_"), Qt::LeftButton);
        auto* pozar = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        QVERIFY(pozar != nullptr);
        Na_Ekranie(pozar);
        auto* przewijanie = Kontrolka<QScrollArea>(pozar, "scb_Pozar_");
        auto* wpisz = Kontrolka<QPushButton>(pozar, "btn_Wpisz_");
        QVERIFY(przewijanie->widget()->isAncestorOf(wpisz));
        przewijanie->ensureWidgetVisible(wpisz);
        const QRect widoczny = przewijanie->viewport()->rect();
        // The button's corner is mapped into the viewport's coordinates, so the whole button must
        // be visible after scrolling, not just a part.
        QVERIFY(widoczny.contains(
            QRect(wpisz->mapTo(przewijanie->viewport(), QPoint(0, 0)), wpisz->size())));
        QTest::keyClick(pozar, Qt::Key_Escape);

        // The Mx-My window, from the chart's menu: on the screen with both verdicts.
        QWidget* obraz = wykres->img_Wykres_;
        // The click goes to the native window, so the point on the chart is first mapped to window
        // coordinates.
        QTest::mouseClick(wykres->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          obraz->mapTo(wykres, QPoint(120, 150)));
        auto* menu = Kontrolka<QMenu>(wykres, "mnu_Wykres_");
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        auto* kontur = K<Tfrm_Kontur>("frm_Kontur");
        QTRY_VERIFY(kontur->isVisible());
        Na_Ekranie(kontur);
        auto* werdykt = Kontrolka<QLabel>(kontur, "lbl_Werdykt_");
        // The contours are computed off the window's thread; waiting for the fire line means the
        // label is measured with its results in place.
        QTRY_VERIFY(werdykt->text().contains(QStringLiteral("pożar: ")));
        QVERIFY(kontur->rect().contains(werdykt->geometry()));
    }
};

int main(int argc, char** argv)
{
    // The offscreen platform with one screen of 1600 × 1200 device pixels at 200 %.
    const QString plik = QDir::temp().filePath(QStringLiteral("tarlun_ekran_1600x1200.json"));
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    // Equal logical and base DPI give a factor of 96 / 96 = 1, leaving QT_SCALE_FACTOR alone to
    // make the ratio 2.
    f.write(R"({"windowFrameMargins": true, "screens": [{"name": "ekran", "x": 0, "y": 0,
               "width": 1600, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    // Closing flushes the text to disk before the platform plugin reads it.
    f.close();
    // Qt reads both variables while the application object is constructed; set later, they would
    // have no effect.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + plik).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    TAplikacja aplikacja(argc, argv);
    TestEkran test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ekran.moc"
