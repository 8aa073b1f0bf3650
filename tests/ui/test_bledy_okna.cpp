// The window words the errors of the analysis, the input step and the data file in the
// language of its flags: a user who clicked the English flag reads English.

#include "dialogi_testowe.h"
#include "kontrolki_testowe.h"
#include "unt_except.h"
#include "unt_kontrolki.h"
#include "unt_tarlun.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestBledyOkna : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDialogi_Testowe> dialogi;
    std::unique_ptr<TExcept> raport;
    std::unique_ptr<Tfrm_Tarlun> okno;

    // A control of the main window, by its name.
    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }

    // The message of one click of Calculate after the field took the text.
    QString Blad_Obliczen(const QString& pole, const QString& tekst)
    {
        dialogi->komunikaty.clear();
        QLineEdit* e = okno->findChild<QLineEdit*>(pole);
        e->selectAll();
        QTest::keyClicks(e, tekst);
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        return dialogi->komunikaty.value(0);
    }

private Q_SLOTS:
    void init()
    {
        dialogi = std::make_unique<TDialogi_Testowe>();
        raport = std::make_unique<TExcept>(*dialogi);
        static_cast<TAplikacja*>(qApp)->Ustaw_Raport(raport.get());
        okno = std::make_unique<Tfrm_Tarlun>(*dialogi);
        okno->show();
    }
    void cleanup()
    {
        okno.reset();
        static_cast<TAplikacja*>(qApp)->Ustaw_Raport(nullptr);
    }

    void w_jezyku_flagi_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("stal_pl") << false << "lbe_Es_"
                                 << "10"
                                 << "Pręt nr 5 (T = 620 °C)";
        QTest::newRow("stal_en") << true << "lbe_Es_"
                                 << "10"
                                 << "Bar 5 (T = 620 °C)";
        QTest::newRow("siatka_en") << true << "lbe_podziaX_"
                                   << "0"
                                   << "The grid needs at least 1";
        QTest::newRow("pole_pl") << false << "edt_pret_3_3"
                                 << "0"
                                 << "pole pręta #3 = 0 cm²";
        QTest::newRow("pole_en") << true << "edt_pret_3_3"
                                 << "0"
                                 << "bar area #3 = 0 cm²";
    }
    void w_jezyku_flagi()
    {
        QFETCH(bool, angielski);
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, fragment);
        if (angielski)
            QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        const QString blad = Blad_Obliczen(pole, tekst);
        QVERIFY2(blad.contains(fragment), qPrintable(blad));
        QVERIFY(!okno->Stan().obliczone);
    }

    // An error that escapes a command is introduced in the language of the flags too.
    void naglowek_w_jezyku_flagi()
    {
        for (const bool angielski : {false, true}) {
            QTest::mouseClick(K<TObraz>(angielski ? "img_English_" : "img_Polski_"),
                              Qt::LeftButton);
            dialogi->komunikaty.clear();
            dialogi->pliki.emplace_back(TWybranyPlik{QStringLiteral("/brak/takiego/pliku.xml"), 1});
            QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
            QCOMPARE(dialogi->komunikaty.size(), 1);
            const QString poczatek =
                angielski ? QStringLiteral("An error occurred while the program was running: \r\n")
                          : QStringLiteral("Podczas działania programu wystąpił błąd: \r\n");
            QVERIFY2(dialogi->komunikaty[0].startsWith(poczatek),
                     qPrintable(dialogi->komunikaty[0]));
        }
    }

    void blad_pliku_po_angielsku()
    {
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QTemporaryDir katalog;
        dialogi->pliki.emplace_back(TWybranyPlik{katalog.path(), 2}); // a folder
        QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(QStringLiteral("is not a regular file")),
                 qPrintable(dialogi->komunikaty[0]));
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestBledyOkna test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bledy_okna.moc"
