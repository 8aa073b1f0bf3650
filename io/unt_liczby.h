#pragma once

// The one pair of helpers between texts and numbers. The program writes decimal numbers
// with a comma; nothing here depends on the C locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TSeparator {
    przecinek,        // "0,35" only
    przecinek_kropka, // "0,35" or "0.35", as the window reads its fields and the tool its options
};

// A decimal number ("-1,5", "2", "1,5e3", surrounding blanks allowed); nothing when the
// text is not one (empty, "5-", "0.6" with the comma separator, out of range).
std::optional<double> Tekst_Na_Liczbe(std::string_view tekst,
                                      TSeparator separator = TSeparator::przecinek);
// A whole number within 32 bits; nothing when the text is not one.
std::optional<std::int32_t> Tekst_Na_Calkowita(std::string_view tekst);

inline double Tekst_Na_Liczbe(std::string_view tekst, double domyslna)
{
    return Tekst_Na_Liczbe(tekst).value_or(domyslna);
}
inline std::int32_t Tekst_Na_Calkowita(std::string_view tekst, std::int32_t domyslna)
{
    return Tekst_Na_Calkowita(tekst).value_or(domyslna);
}

// Fixed point with the given decimals and the comma, right-aligned in szerokosc characters;
// a longer number is written in full ("%8.3f" with a comma); a value that rounds to zero has
// no sign.
std::string Liczba_Na_Tekst(double wartosc, int szerokosc = 8, int miejsca = 3);
// The text of Liczba_Na_Tekst(wartosc, 0, 3) with the given decimal separator, appended to t
// without a string of its own: the writers of long reports.
void Dopisz_Liczbe(std::string& t, double wartosc, char separator = ',');

// A drawing coordinate to a pixel: to the nearest integer, halves to the even neighbour.
// Values beyond any picture are held at ±1e6 so the conversion stays defined.
int Na_Piksel(double wartosc);
