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

// A reason given by the toolkit or the system (in English) in the language: in Polish from a
// table of the known reasons, empty for one the table lacks; in English as it is.
std::string Przyczyna(const std::string& tekst, int jezyk);

// Whether the error is one of the inputs as typed (a value outside its range, a burnt depth or
// a grid too large or too small, fyk and Es that leave the steel law in fire undefined): the
// window shows it as it is, without the words that introduce an error of the program.
bool Blad_Danych(const std::exception& wyjatek);
