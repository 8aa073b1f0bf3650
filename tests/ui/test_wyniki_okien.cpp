// The results as the engineer meets them: the design point's verdict beside the chart, the
// point beyond the chart's extent, the bars on paper, the fire dialog's language and its
// stale results, Calculate off the window's thread, readable axes and windows that fit the
// screen. Driven through the real controls with key and mouse events.

#include "dialogi_testowe.h"
#include "kontrolki_testowe.h"
#include "unt_except.h"
#include "unt_kontrolki.h"
#include "unt_okno_pozaru.h"
#include "unt_tarlun.h"
#include "unt_wykres.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// The moment where a branch crosses N, linear between its points, of several crossings the
// one farthest from M = 0: the engineer's reading of the chart, written out here apart from
// the program's check.
std::optional<double> Moment_Przy(const TTab_SilaMoment& galaz, double N)
{
    std::optional<double> wynik;
    for (std::size_t i = 0; i + 1 < galaz.size(); ++i) {
        const TSilaMoment a = galaz[i];
        const TSilaMoment b = galaz[i + 1];
        if ((a.N - N) * (b.N - N) > 0 || a.N == b.N)
            continue;
        const double M = a.M + (b.M - a.M) * (N - a.N) / (b.N - a.N);
        if (!wynik || std::fabs(M) > std::fabs(*wynik))
            wynik = M;
    }
    return wynik;
}

QString Z_Przecinkiem(double v, int miejsca)
{
    return QString::number(v, 'f', miejsca).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

class TestWynikiOkien : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDialogi_Testowe> dialogi;
    std::unique_ptr<TExcept> raport;
    std::unique_ptr<Tfrm_Tarlun> okno;

    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }
    Tfrm_Wykres* Wykres() const { return K<Tfrm_Wykres>("frm_Wykres"); }

    static void Wpisz(QLineEdit* e, const QString& tekst)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
        QCOMPARE(e->text(), tekst);
    }
    void Pokaz_Aktywne()
    {
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    // Calculate by a click, and wait until the results are there.
    void Oblicz()
    {
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(okno->Stan().obliczone, 20000);
    }
    Tfrm_Pozar* Otworz_Pozar()
    {
        QTest::mouseClick(K<TObraz>("img_Pozar_"), Qt::LeftButton);
        auto* d = okno->findChild<Tfrm_Pozar*>(QStringLiteral("frm_Pozar"));
        if (d != nullptr && !QTest::qWaitForWindowExposed(d))
            return nullptr;
        return d;
    }
    template <class T> static T* W_Oknie(const QWidget* d, const char* nazwa)
    {
        return Kontrolka<T>(d, nazwa);
    }
    // The printed PDF as text, pages split at form feeds.
    static QStringList Strony_Pdf(const QString& plik)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), plik, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        QStringList strony = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!strony.isEmpty() && strony.last().trimmed().isEmpty())
            strony.removeLast();
        return strony;
    }
    static int Zielone(const QImage& obraz, QRect obszar)
    {
        obszar &= obraz.rect();
        int n = 0;
        for (int y = obszar.top(); y <= obszar.bottom(); ++y)
            for (int x = obszar.left(); x <= obszar.right(); ++x)
                n += obraz.pixel(x, y) == qRgb(0, 128, 0) ? 1 : 0;
        return n;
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

    // The verdict in numbers and words under the chart, in the window's language; Enter in
    // MEd recalculates and keeps the point; a point beyond the chart gets an arrow with its
    // values at the border.
    void werdykt_punktu_przy_wykresie()
    {
        Pokaz_Aktywne();
        Wpisz(K<TEdytaPodpisana>("lbe_Glebokosc_"), QStringLiteral("0,03"));
        Wpisz(K<TEdytaPodpisana>("lbe_MEd_"), QStringLiteral("120"));
        Wpisz(K<TEdytaPodpisana>("lbe_NEd_"), QStringLiteral("1500"));
        Oblicz();
        QTest::mouseClick(K<QPushButton>("btn_Kropka_"), Qt::LeftButton);
        auto* werdykt = okno->findChild<QLabel*>(QStringLiteral("lbl_Werdykt_Wykresu_"));
        QVERIFY(werdykt != nullptr);
        QVERIFY(werdykt->isVisible());
        const TStan& s = okno->Stan();
        const auto plus = Moment_Przy(s.krzywa_plus, 1500);
        const auto minus = Moment_Przy(s.krzywa_minus, 1500);
        const auto plus_pozar = Moment_Przy(s.krzywa_pozar_plus, 1500);
        QVERIFY(plus && minus && plus_pozar);
        const QString t = werdykt->text();
        QVERIFY2(t.contains(QStringLiteral("MEd = 120,0 kNm, NEd = 1500,0 kN")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Temperatura normalna: MRd+ = %1 kNm; MRd− = %2 kNm; "
                                           "MEd/MRd = %3; wzdłuż prostej ")
                                .arg(Z_Przecinkiem(*plus, 1), Z_Przecinkiem(*minus, 1),
                                     Z_Przecinkiem(120 / *plus, 3))),
                 qPrintable(t));
        QVERIFY2(
            t.contains(QStringLiteral("Pożar: MRd+ = %1 kNm").arg(Z_Przecinkiem(*plus_pozar, 1))),
            qPrintable(t));
        QCOMPARE(t.count(QStringLiteral("wewnątrz, nośność wystarcza")), 2);
        // The verdict leaves the picture above it.
        QVERIFY(Wykres()->img_Wykres_->geometry().bottom() < werdykt->geometry().top());

        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QVERIFY2(werdykt->text().contains(QStringLiteral("Normal temperature: MRd+ = ")),
                 qPrintable(werdykt->text()));
        QCOMPARE(werdykt->text().count(QStringLiteral("inside, the capacity suffices")), 2);
    }

    void punkt_zostaje_po_obliczeniu_i_strzalka_poza_wykresem()
    {
        Pokaz_Aktywne();
        Wpisz(K<TEdytaPodpisana>("lbe_MEd_"), QStringLiteral("120"));
        Wpisz(K<TEdytaPodpisana>("lbe_NEd_"), QStringLiteral("1500"));
        Oblicz();
        QTest::mouseClick(K<QPushButton>("btn_Kropka_"), Qt::LeftButton);
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        // A new moment typed and Enter pressed where it was typed: the curves are calculated
        // again and the point stays, with its verdict.
        Wpisz(K<TEdytaPodpisana>("lbe_MEd_"), QStringLiteral("130"));
        QTest::keyClick(K<TEdytaPodpisana>("lbe_MEd_"), Qt::Key_Return);
        QTRY_VERIFY(okno->Stan().obliczone);
        QVERIFY(okno->Stan().pokaz_punkt);
        const QImage& obraz = Wykres()->img_Wykres_->Obraz();
        QVERIFY(Zielone(obraz, obraz.rect()) > 20);

        // Far beyond the chart on the right: an arrow at the right border and the values.
        Wpisz(K<TEdytaPodpisana>("lbe_MEd_"), QStringLiteral("99999"));
        const QImage& daleko = Wykres()->img_Wykres_->Obraz();
        const QRect prawy_brzeg(daleko.width() - 40, 0, 40, daleko.height());
        QVERIFY2(Zielone(daleko, prawy_brzeg) > 30,
                 qPrintable(QString::number(Zielone(daleko, prawy_brzeg))));
        auto* werdykt = okno->findChild<QLabel*>(QStringLiteral("lbl_Werdykt_Wykresu_"));
        QVERIFY(werdykt != nullptr);
        QVERIFY(werdykt->isVisible());
        QVERIFY2(werdykt->text().contains(QStringLiteral("MEd = 99999,0 kNm")),
                 qPrintable(werdykt->text()));
        QVERIFY(werdykt->text().contains(QStringLiteral("OUTSIDE, the capacity is exceeded")));
    }

    // Every bar is on paper with its number, X, Y, area and temperature: on a page after the
    // snapshots, and on further pages where a page does not hold them all.
    void wydruk_wszystkich_pretow_data()
    {
        QTest::addColumn<int>("pretow");
        QTest::addColumn<QPageLayout::Orientation>("orientacja");
        QTest::addColumn<int>("stron");
        QTest::newRow("domyslne_6_A4_pionowo") << 6 << QPageLayout::Portrait << 2;
        QTest::newRow("40_A4_pionowo") << 40 << QPageLayout::Portrait << 2;
        QTest::newRow("50_A4_poziomo") << 50 << QPageLayout::Landscape << 3;
    }
    void wydruk_wszystkich_pretow()
    {
        QFETCH(int, pretow);
        QFETCH(QPageLayout::Orientation, orientacja);
        QFETCH(int, stron);
        Pokaz_Aktywne();
        auto* liczba = K<TEdytaPodpisana>("lbe_Liczba_Pret_");
        liczba->setFocus();
        while (liczba->text() != QString::number(pretow))
            QTest::keyClick(liczba, Qt::Key_Up);
        for (int i = 7; i <= pretow; ++i) {
            Wpisz(Pret_Okna(okno.get(), i, 1), Z_Przecinkiem(-0.14 + (i % 8) * 0.04, 2));
            Wpisz(Pret_Okna(okno.get(), i, 2), Z_Przecinkiem(-0.2 + (i / 8) * 0.06, 2));
            Wpisz(Pret_Okna(okno.get(), i, 3), QStringLiteral("1,13"));
            Wpisz(Pret_Okna(okno.get(), i, 4), QString::number(100 + 10 * i));
        }
        Oblicz();
        QTemporaryDir katalog;
        dialogi->plik_pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        dialogi->strona = QPageLayout(QPageSize(QPageSize::A4), orientacja, QMarginsF());
        const qsizetype przed = dialogi->komunikaty.size();
        QTest::mouseClick(K<QPushButton>("btn_Wydruk_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), przed);
        const QStringList strony = Strony_Pdf(dialogi->plik_pdf);
        QCOMPARE(strony.size(), stron);
        QVERIFY(strony[1].contains(QStringLiteral("Pręty zbrojenia")));
        if (stron > 2)
            QVERIFY(strony[2].contains(QStringLiteral("Pręty zbrojenia (ciąg dalszy)")));
        const QString lista = strony.mid(1).join(QLatin1Char('\n'));
        for (int i = 1; i <= pretow; ++i) {
            QStringList pola{QString::number(i)};
            for (int k = 1; k <= 4; ++k)
                pola << QRegularExpression::escape(Pret_Okna(okno.get(), i, k)->text());
            const QRegularExpression wiersz(QStringLiteral("(^|\\n)\\s*") +
                                            pola.join(QStringLiteral("\\s+")) +
                                            QStringLiteral("\\s*(\\n|$)"));
            QVERIFY2(lista.contains(wiersz),
                     qPrintable(QStringLiteral("bar %1 missing:\n").arg(i) + lista));
        }
        // The first page keeps its snapshots: no list on it.
        QVERIFY(!strony[0].contains(QStringLiteral("Pręty zbrojenia")));
    }

    // The fire dialog follows the language flag at once, its result included, also after it
    // was closed and opened again.
    void okno_pozaru_jezyk()
    {
        Pokaz_Aktywne();
        Tfrm_Pozar* d = Otworz_Pozar();
        QVERIFY(d != nullptr);
        auto* czas = W_Oknie<QComboBox>(d, "cbx_Czas_");
        auto* oblicz = W_Oknie<QPushButton>(d, "btn_Oblicz_");
        auto* wpisz = W_Oknie<QPushButton>(d, "btn_Wpisz_");
        auto* wynik = W_Oknie<QLabel>(d, "lbl_Wynik_");
        Wpisz(czas->lineEdit(), QStringLiteral("R30"));
        QTest::mouseClick(oblicz, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 60000);
        QVERIFY2(wynik->text().startsWith(QStringLiteral("Głębokość opalenia: ")),
                 qPrintable(wynik->text()));

        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Standard fire"));
        QCOMPARE(oblicz->text(), QStringLiteral("Compute the field"));
        QVERIFY2(wynik->text().startsWith(QStringLiteral("Burnt depth: ")),
                 qPrintable(wynik->text()));
        QVERIFY(!wynik->text().contains(QStringLiteral("krawędź")));
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isHidden());
        QCOMPARE(Otworz_Pozar(), d);
        QVERIFY2(wynik->text().startsWith(QStringLiteral("Burnt depth: ")),
                 qPrintable(wynik->text()));
        QTest::mouseClick(K<TObraz>("img_Polski_"), Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Pożar standardowy"));
        QVERIFY(wynik->text().startsWith(QStringLiteral("Głębokość opalenia: ")));
    }

    void okno_pozaru_wynik_nieaktualny_po_zmianie()
    {
        Pokaz_Aktywne();
        Tfrm_Pozar* d = Otworz_Pozar();
        QVERIFY(d != nullptr);
        auto* czas = W_Oknie<QComboBox>(d, "cbx_Czas_");
        auto* wilgotnosc = W_Oknie<QComboBox>(d, "cbx_Wilgotnosc_");
        auto* oblicz = W_Oknie<QPushButton>(d, "btn_Oblicz_");
        auto* wpisz = W_Oknie<QPushButton>(d, "btn_Wpisz_");
        auto* wynik = W_Oknie<QLabel>(d, "lbl_Wynik_");
        Wpisz(czas->lineEdit(), QStringLiteral("R30"));
        QTest::mouseClick(oblicz, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 60000);

        // Each choice changed, then changed back.
        // A result that no longer matches the duration, moisture or conductivity cannot be
        // written until the field is computed again.
        Wpisz(czas->lineEdit(), QStringLiteral("R120"));
        QVERIFY(!wpisz->isEnabled());
        QVERIFY2(wynik->text().contains(QStringLiteral("oblicz pole ponownie")),
                 qPrintable(wynik->text()));
        Wpisz(czas->lineEdit(), QStringLiteral("R30"));
        QVERIFY(wpisz->isEnabled());
        wilgotnosc->setFocus();
        QTest::keyClick(wilgotnosc, Qt::Key_Down);
        QCOMPARE(wilgotnosc->currentIndex(), 2);
        QVERIFY(!wpisz->isEnabled());
        QTest::keyClick(wilgotnosc, Qt::Key_Up);
        QVERIFY(wpisz->isEnabled());
        auto* gorna = W_Oknie<QRadioButton>(d, "rbn_Gorna_");
        QTest::mouseClick(gorna, Qt::LeftButton, {}, QPoint(6, gorna->height() / 2)); // its circle
        QVERIFY(gorna->isChecked());
        QVERIFY(!wpisz->isEnabled());
        // Computed again for the new choice, it can be written.
        QTest::mouseClick(oblicz, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wpisz->isEnabled(), 60000);
        QVERIFY(!wynik->text().contains(QStringLiteral("oblicz pole ponownie")));
    }

    // A field the window cannot compute is refused in words of what the window can change:
    // the duration and the section, never the mesh, which it chooses itself.
    void okno_pozaru_odmowa_bez_siatki_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::newRow("polski") << false;
        QTest::newRow("angielski") << true;
    }
    void okno_pozaru_odmowa_bez_siatki()
    {
        QFETCH(bool, angielski);
        Pokaz_Aktywne();
        if (angielski)
            QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        Wpisz(K<TEdytaPodpisana>("lbe_Szer_"), QStringLiteral("0,000001"));
        Tfrm_Pozar* d = Otworz_Pozar();
        QVERIFY(d != nullptr);
        const qsizetype przed = dialogi->komunikaty.size();
        QTest::mouseClick(W_Oknie<QPushButton>(d, "btn_Oblicz_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), przed + 1);
        const QString t = dialogi->komunikaty.last();
        QVERIFY2(t.contains(angielski ? QStringLiteral("shorten the fire")
                                      : QStringLiteral("skróć czas pożaru")),
                 qPrintable(t));
        for (const char* rada : {"coarser", "oczko siatki", "zwiększ"})
            QVERIFY2(!t.contains(QString::fromUtf8(rada)), qPrintable(t));
    }

    // Calculate runs off the window's thread: the window's timers and painting go on while it
    // runs, a longer run shows its progress, and the run can be abandoned, which leaves the
    // window as it was. The finest grid the window accepts makes the longest run (about 0,4 s
    // here, under the half second of the window), so the progress is asked for at once.
    void obliczenia_poza_watkiem_okna()
    {
        Pokaz_Aktywne();
        okno->prog_postepu_ms = 0;
        Wpisz(K<TEdytaPodpisana>("lbe_podziaX_"), QStringLiteral("100000"));
        Wpisz(K<TEdytaPodpisana>("lbe_podziaY_"), QStringLiteral("100000"));
        auto* oblicz = K<QPushButton>("btn_Oblicz_");
        bool w_trakcie = false; // the window's thread ran a timer while Calculate ran
        bool postep = false;
        QTimer szukaj;
        szukaj.setInterval(20);
        connect(&szukaj, &QTimer::timeout, this, [&] {
            w_trakcie = w_trakcie || !oblicz->isEnabled();
            auto* d = okno->findChild<QProgressDialog*>(QStringLiteral("pdg_Obliczenia_"));
            if (d == nullptr || !d->isVisible())
                return;
            szukaj.stop();
            postep = true;
            QTest::mouseClick(d->findChild<QPushButton*>(), Qt::LeftButton);
        });
        szukaj.start();
        QElapsedTimer zegar;
        zegar.start();
        QTest::mouseClick(oblicz, Qt::LeftButton);
        const qint64 ms = zegar.elapsed();
        szukaj.stop();
        QVERIFY(w_trakcie);
        QVERIFY2(postep, qPrintable(QStringLiteral("no progress in %1 ms").arg(ms)));
        QVERIFY(oblicz->isEnabled());
        QVERIFY(!okno->Stan().obliczone);
        QVERIFY(!K<QPushButton>("btn_Kropka_")->isEnabled());
        QVERIFY(dialogi->komunikaty.filter(QStringLiteral("błąd")).isEmpty());
        // Left to its end, the same calculation gives its results.
        Oblicz();
        QVERIFY(K<QPushButton>("btn_Kropka_")->isEnabled());
        QCOMPARE(okno->Stan().podzial_X, 100000);
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestWynikiOkien test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wyniki_okien.moc"
