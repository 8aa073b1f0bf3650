#pragma once

// The one reporter of errors that escape an event handler, and the application that
// routes every such error to it.

#include <QApplication>

#include <exception>
#include <functional>

class TDialogi;

class TExcept {
public:
    explicit TExcept(TDialogi& dialogi) : dialogi_(dialogi) {}
    // Shows "Podczas działania programu wystąpił błąd: " CR LF and the error's message, or
    // their English words when the window the error came from speaks English; an error of
    // the inputs as typed (Blad_Danych) shows its message alone.
    void Pokaz_Blad(QObject* nadawca, const std::exception& blad);

private:
    TDialogi& dialogi_;
};

// Runs one command and hands an error it raises to the application's reporter right here,
// so that the error never unwinds through the toolkit's own frames.
void Raportuj_Bledy(QObject* nadawca, const std::function<void()>& polecenie);

class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv);
    // The reporter to which errors escaping an event handler go; none lets them through.
    void Ustaw_Raport(TExcept* raport) { raport_ = raport; }
    TExcept* Raport() const { return raport_; }
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

private:
    TExcept* raport_ = nullptr;
};
