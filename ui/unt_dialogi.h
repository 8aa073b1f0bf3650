#pragma once

// Everything modal goes through this seam: the real one shows Qt's dialogs, the one in the
// tests records what was asked and answers from a script.

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// A file dialog as the commands describe it. The filter list is in the form
// "Name (*.ext)|*.ext|Name|*.*"; indices count from 1.
struct TOpcjePliku {
    QString tytul;
    QString filtr;
    int indeks_filtra = 1;
    QString rozszerzenie; // default extension, without the dot
    QString nazwa;        // default or last file name
};

struct TWybranyPlik {
    QString nazwa;
    int indeks_filtra = 1;
};

class TDialogi {
public:
    virtual ~TDialogi() = default;
    // A modal message with one OK button, captioned with the application title.
    virtual void Komunikat(QWidget* rodzic, const QString& tekst) = 0;
    // Nothing when the user cancels.
    virtual std::optional<TWybranyPlik> Plik_Do_Zapisu(QWidget* rodzic, const TOpcjePliku& o) = 0;
    virtual std::optional<TWybranyPlik> Plik_Do_Odczytu(QWidget* rodzic, const TOpcjePliku& o) = 0;
    // The print dialog on the given printer; false when the user cancels.
    virtual bool Drukarka(QWidget* rodzic, QPrinter& drukarka) = 0;
};

// The dialogs of the desktop.
class TDialogi_Qt : public TDialogi {
public:
    void Komunikat(QWidget* rodzic, const QString& tekst) override;
    std::optional<TWybranyPlik> Plik_Do_Zapisu(QWidget* rodzic, const TOpcjePliku& o) override;
    std::optional<TWybranyPlik> Plik_Do_Odczytu(QWidget* rodzic, const TOpcjePliku& o) override;
    bool Drukarka(QWidget* rodzic, QPrinter& drukarka) override;
};

// "Name (*.ext)|*.ext|..." as the name filters of a Qt file dialog.
QStringList Filtry_Qt(const QString& filtr);

// The ending (without the dot, as written in the filter) of each file type of the filter list;
// empty for a type of any ending ("*.*").
QStringList Rozszerzenia_Filtra(const QString& filtr);

// The name a save takes from the chosen type: a name that ends in the type's ending (any case)
// stays as typed, any other name gets the ending; a name that ends in the ending of another
// type of the list contradicts the choice and gives no name (sprzeczne holds that ending).
// With a type of any ending the name stays as typed.
struct TNazwa_Zapisu {
    QString nazwa;     // empty when the name contradicts the chosen type
    QString sprzeczne; // the contradicting ending, without the dot
};
TNazwa_Zapisu Nazwa_Zapisu(const TOpcjePliku& o, const TWybranyPlik& wybor);

inline const QString tytul_aplikacji = QStringLiteral("Tarlun N-M");
