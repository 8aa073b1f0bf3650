/*
 * Turns the commands' "name|pattern" filter lists into Qt file dialogs and hands the user's choice
 * back as a file name with a filter index counted from 1. Opening and saving share one helper,
 * which holds name filters and endings as parallel lists, so that one position serves both.
 * Nazwa_Zapisu weighs such a choice against the same filter list.
 */
#include "unt_dialogi.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QStringList Filtry_Qt(const QString& filtr)
{
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList filtry;
    // Names stand at even positions, patterns after them. A last name without a pattern is
    // dropped: "A|*.a|B" gives the single filter "A (*.a)".
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString nazwa = czesci[i];
        if (!nazwa.contains(QLatin1Char('(')))
            nazwa += QStringLiteral(" (%1)").arg(czesci[i + 1]);
        filtry << nazwa;
    }
    return filtry;
}

QStringList Rozszerzenia_Filtra(const QString& filtr)
{
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList rozszerzenia;
    for (qsizetype i = 1; i < czesci.size(); i += 2) {
        const QString wzor = czesci[i].trimmed();
        // A pattern without an ending still adds an empty entry, which keeps positions equal to
        // those of Filtry_Qt: "X|*.xml|All|*.*" gives "xml" and "".
        rozszerzenia << (wzor.startsWith(QLatin1String("*.")) && wzor != QLatin1String("*.*")
                             ? wzor.mid(2)
                             : QString());
    }
    return rozszerzenia;
}

TNazwa_Zapisu Nazwa_Zapisu(const TOpcjePliku& o, const TWybranyPlik& wybor)
{
    const QStringList rozszerzenia = Rozszerzenia_Filtra(o.filtr);
    // value() answers an index outside the list with an empty string, so indeks_filtra 0 leaves
    // the name as typed.
    const QString wlasne = rozszerzenia.value(wybor.indeks_filtra - 1);
    if (wlasne.isEmpty())
        return {wybor.nazwa, QString()};
    if (wybor.nazwa.endsWith(QLatin1Char('.') + wlasne, Qt::CaseInsensitive))
        return {wybor.nazwa, QString()};
    // With "xml" chosen from a list of xml and txt, "a.txt" is refused, while "a.dat" becomes
    // "a.dat.xml".
    for (const QString& inne : rozszerzenia)
        if (!inne.isEmpty() && inne.compare(wlasne, Qt::CaseInsensitive) != 0 &&
            wybor.nazwa.endsWith(QLatin1Char('.') + inne, Qt::CaseInsensitive))
            return {QString(), inne};
    return {wybor.nazwa + QLatin1Char('.') + wlasne, QString()};
}

void TDialogi_Qt::Komunikat(QWidget* rodzic, const QString& tekst)
{
    QMessageBox okno(QMessageBox::NoIcon, tytul_aplikacji, tekst, QMessageBox::Ok, rodzic);
    okno.exec();
}

namespace {

std::optional<TWybranyPlik> Plik(QWidget* rodzic, const TOpcjePliku& o,
                                 QFileDialog::AcceptMode tryb)
{
    QFileDialog okno(rodzic, o.tytul);
    okno.setAcceptMode(tryb);
    okno.setFileMode(tryb == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
    const QStringList filtry = Filtry_Qt(o.filtr);
    const QStringList rozszerzenia = Rozszerzenia_Filtra(o.filtr);
    okno.setNameFilters(filtry);
    if (o.indeks_filtra >= 1 && o.indeks_filtra <= filtry.size())
        okno.selectNameFilter(filtry[o.indeks_filtra - 1]);
    // The ending the dialog adds to a name without one follows the type chosen in it, so that
    // the name it asks before replacing is the name written (a type of any ending adds none).
    auto koncowka = [&](const QString& filtr) {
        const qsizetype i = filtry.indexOf(filtr);
        return i >= 0 ? rozszerzenia.value(i) : o.rozszerzenie;
    };
    okno.setDefaultSuffix(filtry.isEmpty() ? o.rozszerzenie : koncowka(okno.selectedNameFilter()));
    QObject::connect(&okno, &QFileDialog::filterSelected, &okno,
                     [&okno, koncowka](const QString& f) { okno.setDefaultSuffix(koncowka(f)); });
    okno.selectFile(o.nazwa);
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 for a filter not in the list, which becomes index 0, the value Nazwa_Zapisu
    // takes as no known type.
    return TWybranyPlik{okno.selectedFiles().constFirst(),
                        static_cast<int>(filtry.indexOf(okno.selectedNameFilter())) + 1};
}

} // namespace

std::optional<TWybranyPlik> TDialogi_Qt::Plik_Do_Zapisu(QWidget* rodzic, const TOpcjePliku& o)
{
    return Plik(rodzic, o, QFileDialog::AcceptSave);
}

std::optional<TWybranyPlik> TDialogi_Qt::Plik_Do_Odczytu(QWidget* rodzic, const TOpcjePliku& o)
{
    return Plik(rodzic, o, QFileDialog::AcceptOpen);
}

bool TDialogi_Qt::Drukarka(QWidget* rodzic, QPrinter& drukarka)
{
    QPrintDialog okno(&drukarka, rodzic);
    return okno.exec() == QDialog::Accepted;
}
