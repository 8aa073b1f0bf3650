#include "unt_except.h"

#include "unt_bledy.h"
#include "unt_dialogi.h"

#include <QVariant>
#include <QWidget>

namespace {

// The language of the window an error came from: the nearest object up the chain of owners
// that carries one (the main window keeps its flags' choice in the property "jezyk"); Polish
// when none does.
int Jezyk_Nadawcy(const QObject* nadawca)
{
    for (const QObject* o = nadawca; o != nullptr; o = o->parent()) {
        const QVariant jezyk = o->property("jezyk");
        if (jezyk.isValid())
            return jezyk.toInt();
    }
    return 0;
}

} // namespace

void TExcept::Pokaz_Blad(QObject* nadawca, const std::exception& blad)
{
    const int jezyk = Jezyk_Nadawcy(nadawca);
    QWidget* okno = qobject_cast<QWidget*>(nadawca);
    // An input as typed is refused in plain words; only a fault of the program is introduced
    // as an error of the program.
    const std::string naglowek = Blad_Danych(blad) ? std::string() : Naglowek_Bledu(jezyk);
    dialogi_.Komunikat(okno ? okno->window() : nullptr,
                       QString::fromStdString(naglowek + Opis_Bledu(blad, jezyk)));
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
