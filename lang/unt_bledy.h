#pragma once

// The wording of the program's errors in its two languages (0 Polish, 1 English).

#include "unt_blad.h"

#include <exception>
#include <string>

// The message of an error of the program in the language; any other exception gives its
// what() as it is.
std::string Opis_Bledu(const std::exception& wyjatek, int jezyk);

// The words before every error that the window's reporter shows, ending with a line break.
std::string Naglowek_Bledu(int jezyk);

// The name of an input quantity as the errors carry it ("szer", "fck", "pret_pole", ...)
// with its unit, in the language.
std::string Nazwa_Wielkosci(const std::string& klucz, int jezyk);
