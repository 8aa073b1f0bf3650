// The chart window: mapping, grid counts, curves, fire curves, the design point, the mouse
// read-out, resizing and closing.

#include "unt_except.h"
#include "unt_kontrolki.h"
#include "unt_wejscie.h"
#include "unt_wykres.h"

#include <QMouseEvent>
#include <QTest>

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
    void Oblicz(double glebokosc)
    {
        TWejscie w = Wejscie_Domyslne();
        w.glebokosc = glebokosc;
        QVERIFY(Wpisz_Wejscie(stan, w));
        TGlobal::Oblicz(stan);
        okno->FormPaint();
    }

private Q_SLOTS:
    void init()
    {
        stan = TStan{};
        stan.skok_M = 100;
        stan.skok_N = 1000;
        okno = std::make_unique<Tfrm_Wykres>(nullptr, stan);
    }

    void okno_przy_starcie()
    {
        QCOMPARE(okno->size(), QSize(484, 462));
        QCOMPARE(okno->img_Wykres_->size(), QSize(482, 460));
        QCOMPARE(Obraz().size(), QSize(482, 460));
        QCOMPARE(okno->img_Wykres_->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(okno->minimumSize(), QSize(200, 200));
        okno->FormPaint();
        QCOMPARE(Policz(qRgb(255, 255, 255)), 482 * 460);
    }

    void mapowanie_i_odczyt_myszy()
    {
        stan.obliczone = true;
        stan.min_M = -500;
        stan.max_M = 1500;
        stan.min_N = -1000;
        stan.max_N = 7000;
        okno->FormPaint();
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
        okno->FormPaint();
        const int H = Obraz().height();
        const int c = okno->x0 + qRound(okno->skala_M * stan.MEd);
        const int r = qRound(H - okno->skala_N * stan.NEd) - okno->y0;
        QCOMPARE(Obraz().pixel(c, r), qRgb(0, 128, 0));
        QCOMPARE(Obraz().pixel(c - 5, r), qRgb(0, 0, 0)); // its outline
        // Withdrawn results leave the point alone on white.
        stan.obliczone = false;
        okno->FormPaint();
        QCOMPARE(Policz(qRgb(255, 0, 0)), 0);
        QVERIFY(Policz(qRgb(0, 128, 0)) > 20);
    }

    void zmiana_rozmiaru()
    {
        Oblicz(0);
        okno->resize(700, 400);
        QCOMPARE(Obraz().size(), okno->img_Wykres_->size());
        const int W = Obraz().width();
        okno->FormPaint();
        // The leftmost curve point lies 5 + (0,03 / 1,06)(W - 10) px from the left edge.
        const double oczekiwana = 5 + (0.03 / 1.06) * (W - 10);
        QVERIFY(qAbs(okno->x0 + okno->skala_M * stan.min_M - oczekiwana) < 0.5);
        okno->resize(50, 50);
        QCOMPARE(okno->size(), QSize(200, 200));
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
