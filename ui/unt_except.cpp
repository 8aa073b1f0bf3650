#include "unt_except.h"

#include "unt_dialogi.h"

#include <QWidget>

void TExcept::Pokaz_Blad(QObject* nadawca, const std::exception& blad)
{
    QWidget* okno = qobject_cast<QWidget*>(nadawca);
    dialogi_.Komunikat(okno ? okno->window() : nullptr,
                       QStringLiteral("Podczas działania programu wystąpił błąd: \r\n") +
                           QString::fromUtf8(blad.what()));
}

TAplikacja::TAplikacja(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(tytul_aplikacji);
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    if (raport_ == nullptr)
        return QApplication::notify(odbiorca, zdarzenie);
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& blad) {
        raport_->Pokaz_Blad(odbiorca, blad);
    }
    return true;
}

void Raportuj_Bledy(QObject* nadawca, const std::function<void()>& polecenie)
{
    auto* aplikacja = dynamic_cast<TAplikacja*>(QCoreApplication::instance());
    TExcept* raport = aplikacja ? aplikacja->Raport() : nullptr;
    if (raport == nullptr) {
        polecenie();
        return;
    }
    try {
        polecenie();
    } catch (const std::exception& blad) {
        raport->Pokaz_Blad(nadawca, blad);
    }
}
