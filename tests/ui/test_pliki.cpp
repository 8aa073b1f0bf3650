// The section file and the chart file as an engineer saves and loads them: through the real
// file dialogs of the desktop (the type picked from the list, the name typed, Enter), and
// through the test seam for the cases a dialog cannot bring about; the file type decides the
// form and the ending, "Wszystkie pliki" goes by the name's ending on saving and by the
// content on loading, and every field of the section comes back.

#include "kontrolki_testowe.h"
#include "okno_testowe.h"
#include "unt_kontrolki.h"
#include "unt_tarlun.h"
#include "unt_wykres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>

namespace {

QByteArray Zawartosc(const QString& nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapisz(const QString& nazwa, const QByteArray& tresc)
{
    QFile f(nazwa);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// A user before the desktop's modal windows: each save dialog that opens takes the next
// answer (the type picked in its list with the keyboard, the name typed, its Save button
// clicked); each message
// box is read and closed with Enter.
class TUzytkownik : public QObject {
public:
    struct TOdpowiedz {
        int typ; // the entry of the type list, from 1; 0: the type and name as offered
        QString nazwa;
    };
    std::deque<TOdpowiedz> odpowiedzi;
    QStringList oferty; // what a dialog answered as offered showed: "type|name".
    QStringList komunikaty;
    QStringList typy; // the type lists the dialogs showed

    TUzytkownik()
    {
        connect(&zegar_, &QTimer::timeout, this, &TUzytkownik::Patrz);
        zegar_.start(20);
    }

private:
    void Patrz()
    {
        QWidget* okno = QApplication::activeModalWidget();
        if (okno == nullptr || okno == obsluzone_ || !okno->isVisible())
            return;
        obsluzone_ = okno;
        if (auto* wiadomosc = qobject_cast<QMessageBox*>(okno)) {
            komunikaty << wiadomosc->text();
            QTest::keyClick(wiadomosc, Qt::Key_Return);
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        if (dialog == nullptr)
            return;
        if (odpowiedzi.empty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (!QTest::qWaitForWindowExposed(dialog))
            qFatal("the file dialog is not shown");
        const TOdpowiedz o = odpowiedzi.front();
        odpowiedzi.pop_front();
        auto* lista = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* nazwa = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (lista == nullptr || nazwa == nullptr)
            qFatal("not the desktop's own file dialog");
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->itemText(i);
        typy << t.join(QLatin1Char(';'));
        auto* przyciski = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (o.typ == 0) {
            oferty << lista->currentText() + QLatin1Char('|') + nazwa->text();
            QPushButton* otworz = przyciski->button(QDialogButtonBox::Open);
            if (otworz == nullptr)
                qFatal("not an open dialog");
            // A name offered that names no file leaves the dialog open: the user gives up.
            if (QFileInfo::exists(dialog->directory().filePath(nazwa->text())))
                QTest::mouseClick(otworz, Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 1; i < o.typ; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        nazwa->setFocus();
        nazwa->selectAll();
        QTest::keyClicks(nazwa, o.nazwa);
        // The list of matching names that typing opens is closed first, as with Esc.
        QTest::qWait(200);
        if (QWidget* lista_nazw = QApplication::activePopupWidget())
            QTest::keyClick(lista_nazw, Qt::Key_Escape);
        QPushButton* przycisk = przyciski->button(QDialogButtonBox::Save);
        if (przycisk == nullptr)
            qFatal("only save dialogs are answered");
        QTest::mouseClick(przycisk, Qt::LeftButton);
    }

    QTimer zegar_;
    QPointer<QWidget> obsluzone_;
};

} // namespace

class TestPliki : public QObject, protected TOkno_Testowe {
    Q_OBJECT

private:
    std::unique_ptr<TUzytkownik> uzytkownik;

    template <typename T> T* K(const char* nazwa) const { return Kontrolka<T>(okno.get(), nazwa); }
    TDialogi_Testowe& Seam() const { return *dialogi; }
    // The window with the desktop's dialogs, or with the test seam; shown, active, the
    // information message closed.
    void Otworz(bool pulpit)
    {
        if (pulpit) {
            uzytkownik = std::make_unique<TUzytkownik>();
            Utworz_Okno(std::make_unique<TDialogi_Qt>());
            Pokaz_Okno();
            QTRY_COMPARE(uzytkownik->komunikaty.size(), 1);
            uzytkownik->komunikaty.clear();
        } else {
            Utworz_Okno();
            Pokaz_Okno_Po_Informacji();
        }
        QTest::qWait(50);
    }
    void Klawisz(Qt::Key klawisz)
    {
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
        QTest::keyClick(okno.get(), klawisz, Qt::ControlModifier);
    }
    void Wpisz(const char* pole, const QString& tekst)
    {
        auto* e = K<QLineEdit>(pole);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
    }
    // "Zapisz wykres…" from the chart's menu: a right click on the chart, then the third entry.
    void Zapisz_Wykres()
    {
        Tfrm_Wykres* wykres = K<Tfrm_Wykres>("frm_Wykres");
        QVERIFY(QTest::qWaitForWindowExposed(wykres));
        QWidget* obraz = wykres->img_Wykres_;
        QTest::mouseClick(wykres->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          obraz->mapTo(wykres, QPoint(120, 150)));
        auto* menu = wykres->findChild<QMenu*>(QStringLiteral("mnu_Wykres_"));
        QVERIFY(menu != nullptr);
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

private Q_SLOTS:
    void cleanup()
    {
        Zamknij_Okno();
        uzytkownik.reset();
    }

    // The desktop's dialog: after an XML save, Ctrl+S with "Pliki tekstowe" and a name
    // without an ending gives name.txt in the text form, which loads again.
    void typ_decyduje_o_koncowce_danych()
    {
        Otworz(true);
        QTemporaryDir katalog;
        uzytkownik->odpowiedzi.push_back({2, katalog.filePath(QStringLiteral("slup"))});
        Klawisz(Qt::Key_S);
        QTRY_VERIFY(QFile::exists(katalog.filePath(QStringLiteral("slup.xml"))));
        QVERIFY(Zawartosc(katalog.filePath(QStringLiteral("slup.xml"))).startsWith("<?xml"));

        Wpisz("lbe_Szer_", QStringLiteral("0,45"));
        uzytkownik->odpowiedzi.push_back({1, katalog.filePath(QStringLiteral("slup2"))});
        Klawisz(Qt::Key_S);
        QTRY_VERIFY(uzytkownik->odpowiedzi.empty());
        QTest::qWait(100);
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("slup.xml"), QStringLiteral("slup2.txt")}));
        QVERIFY(Zawartosc(katalog.filePath(QStringLiteral("slup2.txt"))).startsWith("0,45\r\n"));
        QVERIFY(uzytkownik->komunikaty.isEmpty());
    }

    // The desktop's dialogs: a file saved as "Pliki tekstowe" is offered by "Wczytaj dane"
    // under that type, and opening it as offered loads it; a file refused is told as the
    // user's input, not as a fault of the program.
    void wczytanie_zapisanego_tekstu()
    {
        Otworz(true);
        QTemporaryDir katalog;
        Wpisz("lbe_Szer_", QStringLiteral("0,45"));
        uzytkownik->odpowiedzi.push_back({1, katalog.filePath(QStringLiteral("tekst"))});
        Klawisz(Qt::Key_S);
        const QString plik = katalog.filePath(QStringLiteral("tekst.txt"));
        QTRY_VERIFY(QFile::exists(plik));
        QTRY_VERIFY(uzytkownik->odpowiedzi.empty());
        Wpisz("lbe_Szer_", QStringLiteral("0,3"));
        uzytkownik->odpowiedzi.push_back({0, QString()});
        QTest::mouseClick(K<QPushButton>("btn_Wczytaj_"), Qt::LeftButton);
        QTRY_COMPARE(uzytkownik->oferty.size(), 1);
        QCOMPARE(uzytkownik->oferty[0], QStringLiteral("Pliki tekstowe (*.txt)|tekst.txt"));
        QTRY_COMPARE(K<QLineEdit>("lbe_Szer_")->text(), QStringLiteral("0,45"));
        QVERIFY2(uzytkownik->komunikaty.isEmpty(), qPrintable(uzytkownik->komunikaty.join('\n')));
    }

    // A text file opened as XML, and a file that cannot be opened: refused in plain words,
    // the fields as they were.
    void plik_odrzucony_jako_dane()
    {
        Otworz(false);
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("tekst.txt"));
        Wpisz("lbe_Szer_", QStringLiteral("0,45"));
        Seam().pliki.emplace_back(TWybranyPlik{plik, 1});
        Klawisz(Qt::Key_S);
        QVERIFY(Zawartosc(plik).startsWith("0,45\r\n"));
        Wpisz("lbe_Szer_", QStringLiteral("0,3"));
        const std::pair<QString, const char*> przypadki[] = {
            {plik, "Plik nie jest poprawnym dokumentem XML"},
            {katalog.filePath(QStringLiteral("brak.xml")), "Nie można otworzyć pliku"}};
        for (const auto& [nazwa, fragment] : przypadki) {
            Seam().komunikaty.clear();
            Seam().pliki.emplace_back(TWybranyPlik{nazwa, 2});
            Klawisz(Qt::Key_O);
            QCOMPARE(Seam().komunikaty.size(), 1);
            const QString& k = Seam().komunikaty[0];
            QVERIFY2(k.startsWith(QString::fromUtf8(fragment)), qPrintable(k));
            QVERIFY2(!k.contains(QStringLiteral("Podczas działania")), qPrintable(k));
            QCOMPARE(K<QLineEdit>("lbe_Szer_")->text(), QStringLiteral("0,3"));
        }
    }

    // The desktop's dialog for the chart: SVG chosen after a PNG save gives an SVG in .svg,
    // PNG after SVG a PNG in .png.
    void typ_decyduje_o_koncowce_wykresu()
    {
        Otworz(true);
        QTemporaryDir katalog;
        QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
        QVERIFY(okno->Stan().obliczone);
        uzytkownik->odpowiedzi.push_back({1, katalog.filePath(QStringLiteral("w1"))});
        Zapisz_Wykres();
        QTRY_VERIFY(QFile::exists(katalog.filePath(QStringLiteral("w1.png"))));
        uzytkownik->odpowiedzi.push_back({2, katalog.filePath(QStringLiteral("w2"))});
        Zapisz_Wykres();
        QTRY_VERIFY(uzytkownik->odpowiedzi.empty());
        uzytkownik->odpowiedzi.push_back({1, katalog.filePath(QStringLiteral("w3"))});
        Zapisz_Wykres();
        QTRY_VERIFY(uzytkownik->odpowiedzi.empty());
        QTest::qWait(200);
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("w1.png"), QStringLiteral("w2.svg"),
                              QStringLiteral("w3.png")}));
        QVERIFY(Zawartosc(katalog.filePath(QStringLiteral("w2.svg"))).contains("<svg"));
        QVERIFY(!QImage(katalog.filePath(QStringLiteral("w3.png"))).isNull());
        QVERIFY(uzytkownik->komunikaty.isEmpty());
    }

    // A typed ending that contradicts the chosen type is refused with a message and writes
    // nothing; a name with dots but another ending takes the type's ending, and does not
    // replace an existing file of that name that the dialog never asked about.
    void koncowka_sprzeczna_z_typem_data()
    {
        QTest::addColumn<bool>("angielski");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("plik");     // the file written; empty: none
        QTest::addColumn<QString>("fragment"); // of the message; empty: none
        QTest::newRow("xml_jako_tekst") << false << 1 << "dane.XML"
                                        << ""
                                        << "kończy się na .xml, a wybrany typ pliku to .txt";
        QTest::newRow("txt_jako_xml_en") << true << 2 << "dane.txt"
                                         << ""
                                         << "ends in .txt, but the chosen file type is .xml";
        QTest::newRow("kropki") << false << 1 << "slup_0.35x0.5"
                                << "slup_0.35x0.5.txt"
                                << "";
        QTest::newRow("istniejacy") << false << 2 << "stary.v2"
                                    << ""
                                    << "już istnieje";
    }
    void koncowka_sprzeczna_z_typem()
    {
        QFETCH(bool, angielski);
        QFETCH(int, typ);
        QFETCH(QString, nazwa);
        QFETCH(QString, plik);
        QFETCH(QString, fragment);
        Otworz(false);
        QTemporaryDir katalog;
        Zapisz(katalog.filePath(QStringLiteral("stary.v2.xml")), "stary");
        if (angielski)
            QTest::mouseClick(K<TObraz>("img_English_"), Qt::LeftButton);
        Seam().pliki.emplace_back(TWybranyPlik{katalog.filePath(nazwa), typ});
        Klawisz(Qt::Key_S);
        QStringList oczekiwane{QStringLiteral("stary.v2.xml")};
        if (!plik.isEmpty())
            oczekiwane << plik;
        oczekiwane.sort();
        QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), oczekiwane);
        QCOMPARE(Zawartosc(katalog.filePath(QStringLiteral("stary.v2.xml"))), QByteArray("stary"));
        if (fragment.isEmpty()) {
            QVERIFY(Seam().komunikaty.isEmpty());
            return;
        }
        QCOMPARE(Seam().komunikaty.size(), 1);
        QVERIFY2(Seam().komunikaty[0].contains(fragment), qPrintable(Seam().komunikaty[0]));
        QVERIFY(!Seam().komunikaty[0].contains(QStringLiteral("Podczas działania")));
    }

    // "Wszystkie pliki": saved by the name's ending, loaded by the content, whatever the
    // name; an empty file is said to be so.
    void wszystkie_pliki()
    {
        Otworz(false);
        QTemporaryDir katalog;
        const QString tekst = katalog.filePath(QStringLiteral("a.TXT"));
        const QString xml = katalog.filePath(QStringLiteral("b.dat"));
        Wpisz("lbe_Szer_", QStringLiteral("0,45"));
        Seam().pliki.emplace_back(TWybranyPlik{tekst, 3});
        Klawisz(Qt::Key_S);
        Seam().pliki.emplace_back(TWybranyPlik{xml, 3});
        Klawisz(Qt::Key_S);
        QVERIFY(Zawartosc(tekst).startsWith("0,45\r\n"));
        QVERIFY(Zawartosc(xml).startsWith("<?xml"));

        // Loaded by the content: the XML under .dat, the text form under a name that says XML.
        QVERIFY(QFile::rename(tekst, katalog.filePath(QStringLiteral("c.xml"))));
        for (const QString& n : {xml, katalog.filePath(QStringLiteral("c.xml"))}) {
            Wpisz("lbe_Szer_", QStringLiteral("0,3"));
            Seam().pliki.emplace_back(TWybranyPlik{n, 3});
            Klawisz(Qt::Key_O);
            QCOMPARE(K<QLineEdit>("lbe_Szer_")->text(), QStringLiteral("0,45"));
        }
        QVERIFY(Seam().komunikaty.isEmpty());

        const QString pusty = katalog.filePath(QStringLiteral("pusty.xml"));
        Zapisz(pusty, " \r\n");
        Seam().pliki.emplace_back(TWybranyPlik{pusty, 3});
        Klawisz(Qt::Key_O);
        QCOMPARE(Seam().komunikaty.size(), 1);
        QVERIFY2(Seam().komunikaty[0].contains(QStringLiteral("jest pusty")),
                 qPrintable(Seam().komunikaty[0]));
        QCOMPARE(K<QLineEdit>("lbe_Szer_")->text(), QStringLiteral("0,45"));
    }

    // Every field of the section goes into the file and comes back, in both forms: the edges,
    // the steel class and kind, the grid, the chart steps, MEd and NEd. A file of before,
    // without them, leaves them as they are.
    void kazde_pole_wraca_data()
    {
        QTest::addColumn<int>("typ");
        QTest::newRow("tekst") << 1;
        QTest::newRow("xml") << 2;
    }
    void kazde_pole_wraca()
    {
        QFETCH(int, typ);
        Otworz(false);
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("pelny"));
        // The user's section: every box and button off its default, every field typed.
        QTest::mouseClick(K<QCheckBox>("chk_Gorna_"), Qt::LeftButton);
        QTest::mouseClick(K<QCheckBox>("chk_Dolna_"), Qt::LeftButton);
        QTest::mouseClick(K<QCheckBox>("chk_Prawa_"), Qt::LeftButton);
        QTest::mouseClick(K<QRadioButton>("rbn_StalC_"), Qt::LeftButton);
        QTest::mouseClick(K<QRadioButton>("rbn_NaZimno_"), Qt::LeftButton);
        const std::pair<const char*, const char*> pola[] = {
            {"lbe_podziaX_", "40"}, {"lbe_podziaY_", "120"}, {"lbe_skok_M_", "50"},
            {"lbe_skok_N_", "500"}, {"lbe_MEd_", "-125,5"},  {"lbe_NEd_", "1500"},
            {"lbe_Szer_", "0,4"}};
        for (const auto& [pole, tekst] : pola)
            Wpisz(pole, QString::fromUtf8(tekst));
        Seam().pliki.emplace_back(TWybranyPlik{nazwa, typ});
        Klawisz(Qt::Key_S);
        const QString plik = nazwa + (typ == 1 ? QStringLiteral(".txt") : QStringLiteral(".xml"));
        QVERIFY(QFile::exists(plik));

        // Back to the defaults, then the file.
        auto domyslne = [this] {
            for (const char* c : {"chk_Gorna_", "chk_Dolna_", "chk_Prawa_"})
                QTest::mouseClick(K<QCheckBox>(c), Qt::LeftButton);
            QTest::mouseClick(K<QRadioButton>("rbn_StalB_"), Qt::LeftButton);
            QTest::mouseClick(K<QRadioButton>("rbn_Walcowana_"), Qt::LeftButton);
            const std::pair<const char*, const char*> d[] = {
                {"lbe_podziaX_", "50"},  {"lbe_podziaY_", "100"}, {"lbe_skok_M_", "100"},
                {"lbe_skok_N_", "1000"}, {"lbe_MEd_", "0"},       {"lbe_NEd_", "0"},
                {"lbe_Szer_", "0,35"}};
            for (const auto& [pole, tekst] : d)
                Wpisz(pole, QString::fromUtf8(tekst));
        };
        domyslne();
        QVERIFY(K<QCheckBox>("chk_Gorna_")->isChecked());
        Seam().pliki.emplace_back(TWybranyPlik{plik, typ});
        Klawisz(Qt::Key_O);
        QVERIFY(Seam().komunikaty.isEmpty());
        QVERIFY(!K<QCheckBox>("chk_Gorna_")->isChecked());
        QVERIFY(K<QCheckBox>("chk_Dolna_")->isChecked());
        QVERIFY(!K<QCheckBox>("chk_Lewa_")->isChecked());
        QVERIFY(K<QCheckBox>("chk_Prawa_")->isChecked());
        QVERIFY(K<QRadioButton>("rbn_StalC_")->isChecked());
        QVERIFY(K<QRadioButton>("rbn_NaZimno_")->isChecked());
        for (const auto& [pole, tekst] : pola)
            QCOMPARE(K<QLineEdit>(pole)->text(), QString::fromUtf8(tekst));
        const TWejscie w = okno->Wejscie();
        QCOMPARE(w.klasa_stali, std::uint8_t{3});
        QCOMPARE(w.rodzaj_stali, std::uint8_t{2});
        QCOMPARE(w.MEd, -125.5);

        // A file without the further fields (as written before) loads the section alone.
        domyslne();
        const QString stary = katalog.filePath(QStringLiteral("stary.xml"));
        Zapisz(stary, "<?xml version=\"1.0\"?>\r\n<dane_tarlun><szer>0,4</szer><wys>0,6</wys>"
                      "<fck>30</fck><wsp>1,5</wsp><fyk>500</fyk><Es>210</Es>"
                      "<glebokosc>0,02</glebokosc><liczba_pretow>0</liczba_pretow>"
                      "</dane_tarlun>");
        Seam().pliki.emplace_back(TWybranyPlik{stary, 2});
        Klawisz(Qt::Key_O);
        QVERIFY(Seam().komunikaty.isEmpty());
        QCOMPARE(K<QLineEdit>("lbe_Szer_")->text(), QStringLiteral("0,4"));
        QVERIFY(K<QCheckBox>("chk_Gorna_")->isChecked());
        QVERIFY(K<QRadioButton>("rbn_StalB_")->isChecked());
        QCOMPARE(K<QLineEdit>("lbe_podziaY_")->text(), QStringLiteral("100"));
        QCOMPARE(K<QLineEdit>("lbe_MEd_")->text(), QStringLiteral("0"));
    }

    // The fire's duration and moisture that a file brought are saved again while the fields
    // still hold that fire's burnt depth and temperatures, and left out once they do not.
    void pozar_z_pliku_wraca_dopoki_aktualny()
    {
        Otworz(false);
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("r120.txt"));
        Zapisz(plik, "0,35\r\n0,50\r\n50\r\n1,4\r\n435\r\n200\r\n0,02\r\n1\r\n0\r\n0,2\r\n"
                     "4,0\r\n540\r\npozar_minuty=120\r\nwilgotnosc=3\r\n");
        Seam().pliki.emplace_back(TWybranyPlik{plik, 1});
        Klawisz(Qt::Key_O);
        QVERIFY(Seam().komunikaty.isEmpty());
        const QString kopia = katalog.filePath(QStringLiteral("kopia.txt"));
        Seam().pliki.emplace_back(TWybranyPlik{kopia, 1});
        Klawisz(Qt::Key_S);
        QVERIFY(Zawartosc(kopia).endsWith("pozar_minuty=120\r\nwilgotnosc=3\r\n"));

        // Another temperature typed: the fire no longer describes the section.
        Wpisz("edt_pret_1_4", QStringLiteral("500"));
        const QString inna = katalog.filePath(QStringLiteral("inna.txt"));
        Seam().pliki.emplace_back(TWybranyPlik{inna, 1});
        Klawisz(Qt::Key_S);
        QVERIFY(Zawartosc(inna).contains("\r\n500\r\n"));
        QVERIFY(!Zawartosc(inna).contains("pozar_minuty"));
        QVERIFY(!Zawartosc(inna).contains("wilgotnosc"));
    }

    // A file's bad value of a further field is refused before anything changes, in the
    // window's language.
    void zla_wartosc_dalszego_pola()
    {
        Otworz(false);
        QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("zly.xml"));
        Zapisz(plik, "<?xml version=\"1.0\"?>\r\n<dane_tarlun><szer>0,4</szer><wys>0,6</wys>"
                     "<fck>30</fck><wsp>1,5</wsp><fyk>500</fyk><Es>210</Es>"
                     "<glebokosc>0,02</glebokosc><liczba_pretow>0</liczba_pretow>"
                     "<klasa_stali>D</klasa_stali></dane_tarlun>");
        Seam().pliki.emplace_back(TWybranyPlik{plik, 2});
        Klawisz(Qt::Key_O);
        QCOMPARE(Seam().komunikaty.size(), 1);
        QVERIFY2(Seam().komunikaty[0].contains(QStringLiteral("nie jest żadną z wartości")),
                 qPrintable(Seam().komunikaty[0]));
        QCOMPARE(K<QLineEdit>("lbe_Szer_")->text(), QStringLiteral("0,35"));
    }
};

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    TestPliki test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pliki.moc"
