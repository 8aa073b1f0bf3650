// Small screens: every window opened as the user opens it fits the screen's free area, and
// what does not fit is scrolled; every control of the main window and of the column dialog is
// reached by the keyboard and the mouse wheel and works. The test runs on the offscreen
// platform given one screen, TARLUN_EKRAN="<width>x<height>@<scale>" in device pixels
// (1600x1200@2 unless set).

#include "ekran_testowy.h"
#include "kontrolki_testowe.h"
#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_okno_konturu.h"
#include "unt_okno_pozaru.h"
#include "unt_okno_slupa.h"
#include "unt_tarlun.h"
#include "unt_wydruk.h"
#include "unt_wykres.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {
QSize ekran_urzadzenia(1600, 1200); // device pixels
double skala_ekranu = 2;
} // namespace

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

    // What shows of the control: the part inside every widget it lies in, up to its window,
    // and inside the screen's free area; in global coordinates.
    static QRect Widoczna_Czesc(const QWidget* w)
    {
        QRect widoczne =
            QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) & w->screen()->availableGeometry();
        for (const QWidget* p = w->parentWidget(); p != nullptr && !w->isWindow();
             p = p->parentWidget()) {
            widoczne &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
            if (p->isWindow())
                break;
        }
        return widoczne;
    }
    // Whether the control shows whole; one larger than the view of the scrolled area it lies
    // in, as much of it as the view holds.
    static bool Caly_Widoczny(const QWidget* w)
    {
        QSize potrzebne = w->size();
        for (const QWidget* p = w->parentWidget(); p != nullptr && !p->isWindow();
             p = p->parentWidget())
            if (const auto* o = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
                o != nullptr && o->viewport() == p) {
                potrzebne = potrzebne.boundedTo(p->size());
                break;
            }
        const QRect widoczne = Widoczna_Czesc(w);
        return widoczne.width() >= potrzebne.width() && widoczne.height() >= potrzebne.height();
    }

    // The controls of a window that the Tab key should reach: shown, enabled, taking the
    // focus by Tab; the scrolled areas aside.
    static QSet<QWidget*> Do_Osiagniecia(QWidget* okno)
    {
        QSet<QWidget*> kontrolki;
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (w->window() == okno && w->isVisibleTo(okno) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && qobject_cast<QScrollArea*>(w) == nullptr &&
                qobject_cast<QScrollBar*>(w) == nullptr)
                kontrolki.insert(w);
        return kontrolki;
    }

    // Tab from the control clicked first through the whole chain: each control the focus
    // reaches is shown whole when it has the focus; every control is reached.
    static void Tab_Przez_Okno(QWidget* okno, QWidget* pierwsza)
    {
        QVERIFY(Caly_Widoczny(pierwsza));
        QTest::mouseClick(pierwsza, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QTRY_COMPARE(QApplication::focusWidget(), pierwsza);
        QSet<QWidget*> osiagniete;
        for (int i = 0; i < 500; ++i) {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f != nullptr);
            if (osiagniete.contains(f))
                break;
            osiagniete.insert(f);
            QVERIFY2(Caly_Widoczny(f), qPrintable(f->objectName()));
            QTest::keyClick(f, Qt::Key_Tab);
        }
        const QSet<QWidget*> wszystkie = Do_Osiagniecia(okno);
        QStringList brak;
        for (QWidget* w : wszystkie)
            if (!osiagniete.contains(w))
                brak << w->objectName();
        QVERIFY2(brak.isEmpty(), qPrintable(brak.join(QLatin1Char(' '))));
    }

    // The mouse wheel over the scrolled area, each turn in the direction where the control
    // lies beyond the view, until it shows whole.
    static void Przewin_Do(QScrollArea* obszar, QWidget* w)
    {
        QWidget* widok = obszar->viewport();
        for (int i = 0; i < 40 && !Caly_Widoczny(w); ++i) {
            const QRect r(w->mapTo(widok, QPoint(0, 0)), w->size());
            QPoint obrot;
            if (r.bottom() >= widok->height())
                obrot = QPoint(0, -120);
            else if (r.top() < 0)
                obrot = QPoint(0, 120);
            else if (r.right() >= widok->width())
                obrot = QPoint(-120, 0);
            else if (r.left() < 0)
                obrot = QPoint(120, 0);
            const QPoint srodek = widok->rect().center();
            QWheelEvent kolko(srodek, widok->mapToGlobal(srodek), QPoint(), obrot, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widok, &kolko);
        }
        QVERIFY2(Caly_Widoczny(w), qPrintable(w->objectName()));
    }

    // The chart's menu by the right mouse button, the entry kroki down by the keys.
    static void Z_Menu_Wykresu(Tfrm_Wykres* wykres, int kroki)
    {
        QWidget* obraz = wykres->img_Wykres_;
        QTest::mouseClick(wykres->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          obraz->mapTo(wykres, QPoint(60, 60)));
        auto* menu = Kontrolka<QMenu>(wykres, "mnu_Wykres_");
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000));
        for (int i = 0; i < kroki; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

private Q_SLOTS:
    void init() { Utworz_Okno(); }
    void cleanup() { Zamknij_Okno(); }

    void ekran_testu()
    {
        QCOMPARE(okno->devicePixelRatio(), skala_ekranu);
        QCOMPARE(okno->screen()->geometry().size(),
                 (QSizeF(ekran_urzadzenia) / skala_ekranu).toSize());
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
        auto* plomien = K<TObraz>("img_Pozar_");
        Przewin_Do(K<QScrollArea>("scb_Okno_"), plomien);
        QTest::mouseClick(plomien, Qt::LeftButton);
        auto* pozar = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        QVERIFY(pozar != nullptr);
        Na_Ekranie(pozar);
        auto* przewijanie = Kontrolka<QScrollArea>(pozar, "scb_Pozar_");
        auto* wpisz = Kontrolka<QPushButton>(pozar, "btn_Wpisz_");
        QVERIFY(przewijanie->widget()->isAncestorOf(wpisz));
        przewijanie->ensureWidgetVisible(wpisz);
        const QRect widoczny = przewijanie->viewport()->rect();
        QVERIFY(widoczny.contains(
            QRect(wpisz->mapTo(przewijanie->viewport(), QPoint(0, 0)), wpisz->size())));
        QTest::keyClick(pozar, Qt::Key_Escape);

        // The Mx-My window, from the chart's menu: on the screen with both verdicts.
        Z_Menu_Wykresu(wykres, 1);
        auto* kontur = K<Tfrm_Kontur>("frm_Kontur");
        QTRY_VERIFY(kontur->isVisible());
        Na_Ekranie(kontur);
        auto* werdykt = Kontrolka<QLabel>(kontur, "lbl_Werdykt_");
        QTRY_VERIFY(werdykt->text().contains(QStringLiteral("pożar (izoterma 500 °C): ")));
        QVERIFY(kontur->rect().contains(werdykt->geometry()));
    }

    // The main window no larger than the screen's free area, the designed form where it
    // fits; every field, box and button reached by Tab, shown whole when it has the focus,
    // and the pictures that are clicked brought into view by the mouse wheel.
    void glowne_okno_przewijane()
    {
        Pokaz_Okno_Po_Informacji();
        Na_Ekranie(okno.get());
        auto* przewijanie = K<QScrollArea>("scb_Okno_");
        const QSize forma = przewijanie->widget()->size();
        QCOMPARE(forma, QSize(619, 472));
        const QRect dostepne = okno->screen()->availableGeometry();
        if (dostepne.width() >= 700 && dostepne.height() >= 550) {
            QCOMPARE(okno->size(), forma);
            QVERIFY(!przewijanie->verticalScrollBar()->isVisible());
            QVERIFY(!przewijanie->horizontalScrollBar()->isVisible());
        } else {
            QVERIFY(okno->height() < forma.height());
        }
        Tab_Przez_Okno(okno.get(), K<QLineEdit>("lbe_Fck_"));

        // Typed into a field the Tab brought into view and Enter pressed there: Calculate.
        auto* NEd = K<QLineEdit>("lbe_NEd_");
        NEd->setFocus();
        przewijanie->ensureWidgetVisible(NEd);
        QVERIFY(Caly_Widoczny(NEd));
        NEd->selectAll();
        QTest::keyClicks(NEd, QStringLiteral("1500"));
        QTest::keyClick(NEd, Qt::Key_Return);
        QTRY_VERIFY(okno->Stan().obliczone);
        QCOMPARE(okno->Stan().NEd, 1500.0);

        // Printing by the button at the bottom takes the whole form, not the part shown: the
        // command panel white on the snapshot.
        QTemporaryDir katalog;
        dialogi->plik_pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        auto* drukuj = K<QPushButton>("btn_Wydruk_");
        Przewin_Do(przewijanie, drukuj);
        QTest::mouseClick(drukuj, Qt::LeftButton);
        QVERIFY2(dialogi->komunikaty.isEmpty(), qPrintable(dialogi->komunikaty.join('|')));
        const QImage zdjecie = K<Tfrm_Wydruk>("frm_Wydruk")->img_MainForm_->obraz;
        QCOMPARE(zdjecie.size(), forma);
        QCOMPARE(zdjecie.pixelColor(350, 395), QColor(Qt::white));
        QCOMPARE(zdjecie.pixelColor(200, 380), QColor(Qt::white));

        // The English flag at the bottom right, by the wheel, then clicked.
        auto* flaga = K<TObraz>("img_English_");
        Przewin_Do(przewijanie, flaga);
        okno->activateWindow();
        QTest::mouseClick(flaga, Qt::LeftButton);
        QCOMPARE(K<QPushButton>("btn_Oblicz_")->text(), QStringLiteral("Calculate"));
        auto* logo = K<TObraz>("img_LogoDravo_");
        Przewin_Do(przewijanie, logo);
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
    }

    // The column dialog, from the chart's menu: on the screen, every input and both buttons
    // reached by Tab and shown whole, Check by Enter in a field gives its verdict.
    void slup_na_ekranie()
    {
        Pokaz_Okno_Po_Informacji();
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY(okno->Stan().obliczone);
        auto* wykres = K<Tfrm_Wykres>("frm_Wykres");
        QVERIFY(QTest::qWaitForWindowExposed(wykres));
        Z_Menu_Wykresu(wykres, 4);
        auto* slup = K<Tfrm_Slup>("frm_Slup");
        QTRY_VERIFY(slup->isVisible());
        Na_Ekranie(slup);
        QTRY_VERIFY(slup->isActiveWindow());
        Tab_Przez_Okno(slup, Kontrolka<QLineEdit>(slup, "edt_l0_"));
        auto* l0 = Kontrolka<QLineEdit>(slup, "edt_l0_");
        l0->setFocus();
        QTest::keyClicks(l0, QStringLiteral("6"));
        QTest::keyClick(l0, Qt::Key_Return);
        QVERIFY(slup->Wynik_Slupa().has_value());
        auto* werdykt = Kontrolka<QLabel>(slup, "lbl_Werdykt_");
        QVERIFY(!werdykt->text().isEmpty());
        Przewin_Do(Kontrolka<QScrollArea>(slup, "scb_Slup_"), werdykt);
    }
};

int main(int argc, char** argv)
{
    const QString ekran = qEnvironmentVariable("TARLUN_EKRAN", QStringLiteral("1600x1200@2"));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(^(\d+)x(\d+)@([0-9.]+)$)")).match(ekran);
    if (!m.hasMatch())
        return 2;
    ekran_urzadzenia = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    skala_ekranu = m.captured(3).toDouble();
    Ustaw_Ekran_Testowy(ekran_urzadzenia.width(), ekran_urzadzenia.height());
    qputenv("QT_SCALE_FACTOR", m.captured(3).toLatin1());
    TAplikacja aplikacja(argc, argv);
    TestEkran test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ekran.moc"
