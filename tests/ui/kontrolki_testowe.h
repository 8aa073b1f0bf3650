#pragma once

// Finding the main window's controls from tests, by the object names they carry.

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <QtGlobal>

// A control or window below okno by its object name; the test stops when there is none.
template <typename T> T* Kontrolka(const QObject* okno, const char* nazwa)
{
    T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (k == nullptr)
        qFatal("the main window has no %s", nazwa);
    return k;
}

// The edit of one bar row and column (1 X, 2 Y, 3 area, 4 temperature).
inline QLineEdit* Pret_Okna(const QObject* okno, int wiersz, int kolumna)
{
    const QString nazwa = QStringLiteral("edt_pret_%1_%2").arg(wiersz).arg(kolumna);
    return Kontrolka<QLineEdit>(okno, qPrintable(nazwa));
}
