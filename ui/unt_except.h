#pragma once

// The one reporter of errors that escape an event handler, and the application that
// routes every such error to it.

#include <QApplication>

#include <exception>

class TDialogi;

class TExcept {
public:
    explicit TExcept(TDialogi& dialogi) : dialogi_(dialogi) {}
    // Shows "Podczas działania programu wystąpił błąd: " CR LF and the error's message.
    void Pokaz_Blad(QObject* nadawca, const std::exception& blad);

private:
    TDialogi& dialogi_;
};

class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv);
    // The reporter to which errors escaping an event handler go; none lets them through.
    void Ustaw_Raport(TExcept* raport) { raport_ = raport; }
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

private:
    TExcept* raport_ = nullptr;
};
