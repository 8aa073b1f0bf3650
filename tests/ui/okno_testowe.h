#pragma once

// The window tests' fixture: the dialogs, the error reporter and the main window, made
// before each test and taken down after it. A test class derives from QObject and from
// TOkno_Testowe, calls Utworz_Okno in init and Zamknij_Okno in cleanup.

#include "dialogi_testowe.h"
#include "unt_except.h"
#include "unt_tarlun.h"

#include <QApplication>
#include <QTest>

#include <memory>

class TOkno_Testowe {
protected:
    std::unique_ptr<TDialogi> dialogi_okna; // the dialogs the window was given
    TDialogi_Testowe* dialogi = nullptr;    // the same, while they are the test ones
    std::unique_ptr<TExcept> raport;
    std::unique_ptr<Tfrm_Tarlun> okno;

    // The reporter and the main window on the given dialogs, the test ones when none.
    void Utworz_Okno(std::unique_ptr<TDialogi> d = nullptr)
    {
        if (d == nullptr) {
            auto testowe = std::make_unique<TDialogi_Testowe>();
            dialogi = testowe.get();
            d = std::move(testowe);
        } else {
            dialogi = nullptr;
        }
        dialogi_okna = std::move(d);
        raport = std::make_unique<TExcept>(*dialogi_okna);
        static_cast<TAplikacja*>(qApp)->Ustaw_Raport(raport.get());
        okno = std::make_unique<Tfrm_Tarlun>(*dialogi_okna);
    }
    // The main window shown and active, as the user sees it.
    void Pokaz_Okno()
    {
        okno->show();
        okno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    }
    // Shown and active, and the information message of the start given on the test dialogs
    // is taken from them.
    void Pokaz_Okno_Po_Informacji()
    {
        Pokaz_Okno();
        QTRY_COMPARE(dialogi->komunikaty.size(), 1);
        dialogi->komunikaty.clear();
    }
    // The window first, then the reporter the application holds, then the dialogs.
    void Zamknij_Okno()
    {
        okno.reset();
        static_cast<TAplikacja*>(qApp)->Ustaw_Raport(nullptr);
        raport.reset();
        dialogi = nullptr;
        dialogi_okna.reset();
    }
};
