#pragma once

// The table of curve points: the window's export and the command-line tool write it
// through this one formatter.

#include "unt_struktury.h"

#include <string>

// 502 lines of "M+; N+; M-; N-" at normal temperature, three empty lines, and, when the
// burnt depth is positive, 502 lines of the fire curves. Every line ends with CR LF.
std::string Tabela_Krzywych(const TStan& s);
