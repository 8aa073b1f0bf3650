#include "unt_dialogi.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

QStringList Filtry_Qt(const QString& filtr)
{
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList filtry;
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString nazwa = czesci[i];
        if (!nazwa.contains(QLatin1Char('(')))
            nazwa += QStringLiteral(" (%1)").arg(czesci[i + 1]);
        filtry << nazwa;
    }
    return filtry;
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
    okno.setNameFilters(filtry);
    if (o.indeks_filtra >= 1 && o.indeks_filtra <= filtry.size())
        okno.selectNameFilter(filtry[o.indeks_filtra - 1]);
    okno.setDefaultSuffix(o.rozszerzenie);
    okno.selectFile(o.nazwa);
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return std::nullopt;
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
