#pragma once

// A whole building in one run: the schedule of columns and the forces of every load
// combination, each distinct section and fire analysed once, every column's combinations
// checked on every core, and the summary in the tool's three forms.

#include "unt_narzedzie.h"

#include <exception>
#include <string>
#include <vector>

// While one lives, Ctrl-C (SIGINT) and SIGTERM do not end the process but are noted (one
// ignored when it began stays ignored): a building's run takes no further column and raises
// TPrzerwano, and whoever holds it checks again before writing the outputs. The handlers
// before are put back when it ends. One at a time.
class TPrzerwanie {
public:
    TPrzerwanie();
    TPrzerwanie(const TPrzerwanie&) = delete;
    TPrzerwanie& operator=(const TPrzerwanie&) = delete;
    ~TPrzerwanie();
    static int Sygnal();   // the signal noted, 0 for none
    static void Sprawdz(); // raises TPrzerwano once a signal was noted

private:
    void (*int_)(int) = nullptr;
    void (*term_)(int) = nullptr;
};

// A building's run stopped by Ctrl-C (SIGINT) or SIGTERM: nothing was written and the reports
// held aside were removed.
class TPrzerwano : public std::exception {
public:
    explicit TPrzerwano(int s) : sygnal(s) {}
    const char* what() const noexcept override { return "interrupted: nothing written"; }
    int sygnal; // the signal's number
};

// Refuses (TBlad_Opcji) options that do not go with --schedule, or --schedule without --forces.
void Sprawdz_Opcje_Budynku(const TZadanie& z);

// The building's check; bad rows are reported on standard error (uwagi) and in the summary,
// the rest is checked. Status 0 when every column holds, 1 when any fails, 2 when any row was
// refused. Ctrl-C or SIGTERM during the run, with a TPrzerwanie alive: TPrzerwano.
TWynik_Narzedzia Wykonaj_Budynek(const TZadanie& z);
