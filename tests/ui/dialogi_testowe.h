#pragma once

// Dialogs for the tests: record every message, answer file and print dialogs from a script.

#include "unt_dialogi.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <optional>

class TDialogi_Testowe : public TDialogi {
public:
    QStringList komunikaty;
    std::deque<std::optional<TWybranyPlik>> pliki; // answers, in order; empty means cancel
    QList<TOpcjePliku> zapytania;                  // what the file dialogs were asked
    QString plik_pdf;                              // empty: the print dialog is cancelled
    QPageLayout strona = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());

    void Komunikat(QWidget*, const QString& tekst) override { komunikaty << tekst; }
    std::optional<TWybranyPlik> Plik_Do_Zapisu(QWidget*, const TOpcjePliku& o) override
    {
        return Odpowiedz(o);
    }
    std::optional<TWybranyPlik> Plik_Do_Odczytu(QWidget*, const TOpcjePliku& o) override
    {
        return Odpowiedz(o);
    }
    bool Drukarka(QWidget*, QPrinter& drukarka) override
    {
        if (plik_pdf.isEmpty())
            return false;
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik_pdf);
        drukarka.setPageLayout(strona);
        return true;
    }

private:
    std::optional<TWybranyPlik> Odpowiedz(const TOpcjePliku& o)
    {
        zapytania << o;
        if (pliki.empty())
            return std::nullopt;
        const bool anulowano = !pliki.front().has_value();
        const TWybranyPlik wybor = anulowano ? TWybranyPlik{} : *pliki.front();
        pliki.pop_front();
        if (anulowano)
            return std::nullopt;
        return wybor;
    }
};
