#pragma once

// A whole building in one run: the schedule of columns and the forces of every load
// combination, each distinct section and fire analysed once, every column's combinations
// checked on every core, and the summary in the tool's three forms.

#include "unt_narzedzie.h"

#include <string>
#include <vector>

// Refuses (TBlad_Opcji) options that do not go with --schedule, or --schedule without --forces.
void Sprawdz_Opcje_Budynku(const TZadanie& z);

// The building's check; bad rows are reported on standard error (uwagi) and in the summary,
// the rest is checked. Status 0 when every column holds, 1 when any fails, 2 when any row was
// refused.
TWynik_Narzedzia Wykonaj_Budynek(const TZadanie& z);
