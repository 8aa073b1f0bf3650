// The window words the errors of the analysis, the input step and the data file in the
// language of its flags: a user who clicked the English flag reads English.

#include "kontrolki_testowe.h"
#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_tarlun.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestBledyOkna : public QObject, protected TOkno_Testowe {
    Q_OBJECT

private:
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
        Utworz_Okno();
        okno->show();
    }
    void cleanup() { Zamknij_Okno(); }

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

    // A file that cannot be opened is the user's input, told in the language of the flags
    // without the words that introduce an error of the program.
    void blad_pliku_bez_naglowka()
    {
        for (const bool angielski : {false, true}) {
            QTest::mouseClick(K<TObraz>(angielski ? "img_English_" : "img_Polski_"),
                              Qt::LeftButton);
            dialogi->komunikaty.clear();
            dialogi->pliki.emplace_back(TWybranyPlik{QStringLiteral("/brak/takiego/pliku.xml"), 1});
            QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
            QCOMPARE(dialogi->komunikaty.size(), 1);
            const QString& k = dialogi->komunikaty[0];
            QVERIFY2(k.startsWith(
                         angielski
                             ? QStringLiteral("cannot open /brak/takiego/pliku.xml")
                             : QStringLiteral("Nie można otworzyć pliku /brak/takiego/pliku.xml")),
                     qPrintable(k));
            QVERIFY2(!k.contains(QStringLiteral("An error occurred")) &&
                         !k.contains(QStringLiteral("Podczas działania")),
                     qPrintable(k));
        }
    }

    // A file error in a Polish window is Polish throughout: no reason of the toolkit or the
    // system in English; in an English window the reason stays.
    void blad_pliku_w_jezyku_okna_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<QByteArray>("plik"); // empty: no file
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("obce"); // must not appear
        const QByteArray tekst = "0,35\r\n0,50\r\n50\r\n1,4\r\n435\r\n200\r\n0,03\r\n0\r\n";
        QTest::newRow("tekst_jako_xml") << false << tekst << "oczekiwano znacznika początkowego"
                                        << "Start tag expected";
        QTest::newRow("tekst_jako_xml_en") << true << tekst << "Start tag expected"
                                           << "oczekiwano";
        QTest::newRow("brak_pliku") << false << QByteArray() << "nie ma takiego pliku ani folderu"
                                    << "No such file";
        QTest::newRow("brak_pliku_en") << true << QByteArray() << "No such file or directory"
                                       << "nie ma";
    }
    void blad_pliku_w_jezyku_okna()
    {
        QFETCH(bool, angielski);
        QFETCH(QByteArray, plik);
        QFETCH(QString, fragment);
        QFETCH(QString, obce);
        if (angielski)
            QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("przekroj.xml"));
        if (!plik.isEmpty()) {
            QFile f(nazwa);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(plik);
        }
        dialogi->komunikaty.clear();
        dialogi->pliki.emplace_back(TWybranyPlik{nazwa, 2});
        QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        QCOMPARE(dialogi->komunikaty.size(), 1);
        QVERIFY2(dialogi->komunikaty[0].contains(fragment), qPrintable(dialogi->komunikaty[0]));
        QVERIFY2(!dialogi->komunikaty[0].contains(obce), qPrintable(dialogi->komunikaty[0]));
    }

    // A value typed outside its range is refused in plain words, in the window's language,
    // without the words that introduce a fault of the program.
    void blad_danych_bez_naglowka_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("pl") << false << "szerokość b = 200 m leży poza przyjętym zakresem";
        QTest::newRow("en") << true << "width b = 200 m is outside the accepted range";
    }
    void blad_danych_bez_naglowka()
    {
        QFETCH(bool, angielski);
        QFETCH(QString, fragment);
        if (angielski)
            QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        const QString blad = Blad_Obliczen(QStringLiteral("lbe_Szer_"), QStringLiteral("200"));
        QVERIFY2(blad.startsWith(fragment), qPrintable(blad));
        QVERIFY(!okno->Stan().obliczone);
    }

    // One term for one thing: the burnt depth and the steel kind as the tool and the report
    // name them.
    void jedno_slowo()
    {
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        QCOMPARE(K<TEdytaPodpisana>("lbe_Glebokosc_")->Podpis()->text(),
                 QStringLiteral("Burnt depth [m]"));
        QCOMPARE(K<QRadioButton>("rbn_Walcowana_")->text(), QStringLiteral("hot-rolled steel"));
        QCOMPARE(K<QRadioButton>("rbn_NaZimno_")->text(), QStringLiteral("cold-worked steel"));
        QVERIFY(K<TEdytaPodpisana>("lbe_Glebokosc_")->toolTip().startsWith("burnt depth"));
        QTest::mouseClick(K<TObraz>("img_Polski_"), Qt::LeftButton);
        QVERIFY(K<TEdytaPodpisana>("lbe_Glebokosc_")->toolTip().startsWith("głębokość opalenia"));
        QCOMPARE(K<QRadioButton>("rbn_Walcowana_")->text(),
                 QStringLiteral("stal walcowana na gorąco"));
        QCOMPARE(K<QRadioButton>("rbn_NaZimno_")->text(),
                 QStringLiteral("stal obrabiana na zimno"));
        // The caption is whole in its box.
        auto* r = K<QRadioButton>("rbn_Walcowana_");
        QVERIFY(r->width() >= r->sizeHint().width());
    }

    // Every caption of the steel and edge buttons is whole in its box, as the window opens
    // and after each change of language.
    void podpisy_przyciskow_cale()
    {
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        auto sprawdz = [this](const char* jezyk) {
            for (const char* nazwa :
                 {"rbn_StalA_", "rbn_StalB_", "rbn_StalC_", "rbn_Walcowana_", "rbn_NaZimno_",
                  "chk_Gorna_", "chk_Dolna_", "chk_Lewa_", "chk_Prawa_"}) {
                auto* b = K<QAbstractButton>(nazwa);
                QVERIFY2(b->width() >= b->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 (%2): %3 < %4")
                                        .arg(nazwa, jezyk)
                                        .arg(b->width())
                                        .arg(b->sizeHint().width())));
            }
        };
        sprawdz("pl");
        QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        sprawdz("en");
        QTest::mouseClick(K<TObraz>("img_Polski_"), Qt::LeftButton);
        sprawdz("pl again");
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
