// The chart window: mapping, grid counts, curves, fire curves, the design point, the mouse
// read-out, resizing and closing.

#include "unt_except.h"
#include "unt_kontrolki.h"
#include "unt_napisy_okien.h"
#include "unt_wejscie.h"
#include "unt_wykres.h"

#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

class TestWykres : public QObject {
    Q_OBJECT

private:
    TStan stan;
    std::unique_ptr<Tfrm_Wykres> okno;

    const QImage& Obraz() const { return okno->img_Wykres_->Obraz(); }
    int Policz(QRgb kolor) const
    {
        int n = 0;
        for (int y = 0; y < Obraz().height(); ++y)
            for (int x = 0; x < Obraz().width(); ++x)
                n += Obraz().pixel(x, y) == kolor ? 1 : 0;
        return n;
    }
    // The state handed to the chart and the chart drawn, as its owner does.
    void Odswiez()
    {
        okno->Ustaw_Dane(Dane_Okna_Wykresu(stan));
        okno->Odswiez();
    }
    void Oblicz(double glebokosc)
    {
        TWejscie w = Wejscie_Domyslne();
        w.glebokosc = glebokosc;
        QVERIFY(Wpisz_Wejscie(stan, w));
        TGlobal::Oblicz(stan);
        Odswiez();
    }

private Q_SLOTS:
    void init()
    {
        stan = TStan{};
        stan.skok_M = 100;
        stan.skok_N = 1000;
        okno = std::make_unique<Tfrm_Wykres>(nullptr);
        okno->Ustaw_Dane(Dane_Okna_Wykresu(stan));
    }

    // A corner column (top and left burnt): the fire curves without My differ, and the chart
    // draws them dashed in red beside the solid ones, with their line of legend at the top;
    // on the default section (symmetric) nothing is added.
    void krzywe_bez_my_przerywane()
    {
        Oblicz(0.03);
        QVERIFY(!stan.rozne_My0 && !stan.rozne_pozar_My0);
        TWejscie w = Wejscie_Domyslne();
        w.glebokosc = 0.04;
        w.kraw_lewa = true;
        QVERIFY(Wpisz_Wejscie(stan, w));
        TGlobal::Oblicz(stan);
        QVERIFY(stan.rozne_pozar_My0);
        QVERIFY(!stan.rozne_My0);
        Odswiez();
        // Points of the dashed branches lie on red pixels (a dash or the legend's text aside,
        // most of them), where no solid curve runs.
        int na_czerwonym = 0, punktow = 0;
        for (const auto* k : {&stan.krzywa_pozar_plus_My0, &stan.krzywa_pozar_minus_My0})
            for (std::size_t i = 0; i < k->size(); i += 3) {
                const int x =
                    okno->x0 + static_cast<int>(std::nearbyint(okno->skala_M * (*k)[i].M));
                const int y =
                    static_cast<int>(std::nearbyint(Obraz().height() - okno->skala_N * (*k)[i].N)) -
                    okno->y0;
                bool jest = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        jest = jest || Obraz().pixel(x + dx, y + dy) == qRgb(255, 0, 0);
                na_czerwonym += jest ? 1 : 0;
                ++punktow;
            }
        QVERIFY2(na_czerwonym * 2 > punktow,
                 qPrintable(QStringLiteral("%1 of %2").arg(na_czerwonym).arg(punktow)));
    }

    // The line naming the dashed branches is written inside the picture (shortened with an
    // ellipsis where the window is narrower) and over no name or value of the axes, on a section
    // far smaller than the grid's steps too, at any size of the window.
    void legenda_bez_my_wolna()
    {
        struct TPrzypadek {
            double skala; // of the default section's sizes
            QSize okno;
        };
        const TPrzypadek przypadki[] = {
            {1, {484, 462}}, {0.2, {484, 462}}, {0.2, {260, 220}}, {1, {200, 200}}};
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        for (const TPrzypadek& pr : przypadki) {
            TWejscie w = Wejscie_Domyslne();
            w.szer *= pr.skala;
            w.wys *= pr.skala;
            for (TPret_Wejscie& pret : w.prety) {
                pret.x *= pr.skala;
                pret.y *= pr.skala;
                pret.pole_cm2 *= pr.skala * pr.skala;
            }
            w.glebokosc = 0.04 * pr.skala;
            w.kraw_lewa = true;
            QVERIFY(Wpisz_Wejscie(stan, w));
            TGlobal::Oblicz(stan);
            QVERIFY(stan.rozne_pozar_My0);
            Odswiez();
            okno->resize(pr.okno);
            QTRY_COMPARE(okno->img_Wykres_->Obraz().deviceIndependentSize().toSize(),
                         okno->img_Wykres_->size());
            const QString legenda = QString::fromStdString(napisy_okien.at(no_legenda_bez_my + 0));
            const std::vector<TOpis>& opisy = okno->Opisy();
            const auto l = std::find_if(opisy.begin(), opisy.end(), [&](const TOpis& o) {
                return o.tekst == legenda ||
                       (o.tekst.endsWith(QChar(0x2026)) && legenda.startsWith(o.tekst.chopped(1)));
            });
            const QString gdzie = QStringLiteral("%1 of the section in %2 x %3")
                                      .arg(pr.skala)
                                      .arg(pr.okno.width())
                                      .arg(pr.okno.height());
            QVERIFY2(l != opisy.end(), qPrintable(gdzie));
            QVERIFY2(QRect(QPoint(0, 0), okno->img_Wykres_->size()).contains(l->miejsce),
                     qPrintable(gdzie));
            for (const TOpis& o : opisy)
                QVERIFY2(&o == &*l || !o.miejsce.intersects(l->miejsce),
                         qPrintable(gdzie + QStringLiteral(": over ") + o.tekst));
        }
    }

    void okno_przy_starcie()
    {
        QCOMPARE(okno->size(), QSize(484, 462));
        QCOMPARE(okno->img_Wykres_->size(), QSize(482, 460));
        QCOMPARE(Obraz().size(), QSize(482, 460));
        QCOMPARE(okno->img_Wykres_->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(okno->minimumSize(), QSize(200, 200));
        Odswiez();
        QCOMPARE(Policz(qRgb(255, 255, 255)), 482 * 460);
    }

    void mapowanie_i_odczyt_myszy()
    {
        stan.obliczone = true;
        stan.min_M = -500;
        stan.max_M = 1500;
        stan.min_N = -1000;
        stan.max_N = 7000;
        Odswiez();
        QCOMPARE(okno->M_od, -560.0);
        QCOMPARE(okno->M_do, 1560.0);
        QCOMPARE(okno->x0, 130);
        QVERIFY(qAbs(okno->skala_M - 472 / 2120.0) < 1e-9);
        QMouseEvent ruch(QEvent::MouseMove, QPointF(0, 100), QPointF(0, 100), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(okno->img_Wykres_, &ruch);
        QVERIFY2(okno->windowTitle().startsWith(QStringLiteral(" (-583,898; ")),
                 qPrintable(okno->windowTitle()));
        QVERIFY(okno->windowTitle().endsWith(QLatin1Char(')')));
    }

    void liczba_linii_siatki_data()
    {
        QTest::addColumn<double>("koniec");
        QTest::addColumn<int>("skok");
        QTest::addColumn<int>("linii");
        QTest::newRow("lewo") << -560.0 << 100 << 6;
        QTest::newRow("prawo") << 1560.0 << 100 << 16;
        QTest::newRow("polowa_do_parzystej_w_dol") << -250.0 << 100 << 2;
        QTest::newRow("polowa_do_parzystej_w_gore") << 350.0 << 100 << 4;
        QTest::newRow("skok_ujemny") << 560.0 << -100 << -6;
        QTest::newRow("skok_zero") << 560.0 << 0 << -1;
    }
    void liczba_linii_siatki()
    {
        QFETCH(double, koniec);
        QFETCH(int, skok);
        QFETCH(int, linii);
        QCOMPARE(Tfrm_Wykres::Liczba_Linii(koniec, skok), linii);
    }

    void krzywe_normalne_i_pozarowe()
    {
        Oblicz(0);
        QVERIFY(Policz(qRgb(0, 0, 0)) > 1000);
        QCOMPARE(Policz(qRgb(255, 0, 0)), 0);
        Oblicz(0.03);
        QVERIFY(Policz(qRgb(255, 0, 0)) > 1000);
        // The curves' own points land where the mapping puts them.
        const TSilaMoment p = stan.krzywa_plus[55];
        const int H = Obraz().height();
        const int c = okno->x0 + qRound(okno->skala_M * p.M);
        const int r = qRound(H - okno->skala_N * p.N) - okno->y0;
        QCOMPARE(Obraz().pixel(c, r), qRgb(0, 0, 0));
    }

    void skok_zero_nie_dzieli_przez_zero()
    {
        stan.skok_M = 0;
        stan.skok_N = -1000;
        Oblicz(0);
        QVERIFY(Policz(qRgb(0, 0, 0)) > 1000);
    }

    void punkt_projektowy_nad_krzywymi()
    {
        Oblicz(0.03);
        stan.MEd = stan.krzywa_plus[100].M;
        stan.NEd = stan.krzywa_plus[100].N;
        stan.pokaz_punkt = true;
        Odswiez();
        const int H = Obraz().height();
        const int c = okno->x0 + qRound(okno->skala_M * stan.MEd);
        const int r = qRound(H - okno->skala_N * stan.NEd) - okno->y0;
        QCOMPARE(Obraz().pixel(c, r), qRgb(0, 128, 0));
        QCOMPARE(Obraz().pixel(c - 5, r), qRgb(0, 0, 0)); // its outline
        // Withdrawn results leave the point alone on white.
        stan.obliczone = false;
        Odswiez();
        QCOMPARE(Policz(qRgb(255, 0, 0)), 0);
        QVERIFY(Policz(qRgb(0, 128, 0)) > 20);
    }

    // The (M; N) of the title, with the decimal comma.
    QPointF Odczyt() const
    {
        QString t = okno->windowTitle().trimmed();
        t.remove(QLatin1Char('('))
            .remove(QLatin1Char(')'))
            .replace(QLatin1Char(','), QLatin1Char('.'));
        const QStringList czesci = t.split(QLatin1Char(';'));
        return czesci.size() == 2 ? QPointF(czesci[0].toDouble(), czesci[1].toDouble())
                                  : QPointF(qQNaN(), qQNaN());
    }
    void Rusz_Mysz(QPoint p)
    {
        QMouseEvent ruch(QEvent::MouseMove, p, okno->img_Wykres_->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(okno->img_Wykres_, &ruch);
    }

    // Resized by the user, the chart is drawn again at once at the new size, and the mouse
    // read-out maps with the new scale: 5 px in from the picture's corner lie the ends of the
    // curves' extent widened by 3 % on each side.
    void zmiana_rozmiaru_rysuje_od_nowa_data()
    {
        QTest::addColumn<bool>("maksymalnie");
        QTest::newRow("przeciagniecie") << false;
        QTest::newRow("maksymalizacja") << true;
    }
    void zmiana_rozmiaru_rysuje_od_nowa()
    {
        QFETCH(bool, maksymalnie);
        Oblicz(0.03);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        if (maksymalnie)
            okno->showMaximized();
        else
            okno->resize(700, 600);
        QTRY_VERIFY(okno->img_Wykres_->size() != QSize(482, 460));
        const QSize picture = okno->img_Wykres_->size();
        if (!maksymalnie)
            QCOMPARE(picture, QSize(698, 598));
        QCOMPARE(Obraz().size(), picture);
        QVERIFY(Policz(qRgb(0, 0, 0)) > 1000);
        QVERIFY(Policz(qRgb(255, 0, 0)) > 1000);

        const double zakres_M = stan.max_M - stan.min_M;
        const double zakres_N = stan.max_N - stan.min_N;
        const double piksel_M = 1.06 * zakres_M / (picture.width() - 10);
        const double piksel_N = 1.06 * zakres_N / (picture.height() - 10);
        Rusz_Mysz(QPoint(5, 5));
        QVERIFY2(qAbs(Odczyt().x() - (stan.min_M - 0.03 * zakres_M)) < piksel_M,
                 qPrintable(okno->windowTitle()));
        QVERIFY2(qAbs(Odczyt().y() - (stan.max_N + 0.03 * zakres_N)) < piksel_N,
                 qPrintable(okno->windowTitle()));
        Rusz_Mysz(QPoint(picture.width() - 5, picture.height() - 5));
        QVERIFY2(qAbs(Odczyt().x() - (stan.max_M + 0.03 * zakres_M)) < piksel_M,
                 qPrintable(okno->windowTitle()));
        QVERIFY2(qAbs(Odczyt().y() - (stan.min_N - 0.03 * zakres_N)) < piksel_N,
                 qPrintable(okno->windowTitle()));
    }

    void rozmiar_minimalny()
    {
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        okno->resize(50, 50);
        QTRY_COMPARE(okno->size(), QSize(200, 200));
        QCOMPARE(Obraz().size(), QSize(198, 198));
    }

    void zamkniecie_ukrywa()
    {
        okno->show();
        QVERIFY(okno->isVisible());
        QVERIFY(!okno->close());
        QVERIFY(okno->isHidden());
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestWykres test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wykres.moc"
