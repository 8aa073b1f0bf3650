/*
 * Lays out a section's curve points in rows separated by semicolons, the plus and minus point of
 * the same index side by side.
 */
#include "unt_eksport.h"

#include "unt_liczby.h"

namespace {

void Dopisz_Blok(std::string& t, const TTab_SilaMoment& plus, const TTab_SilaMoment& minus)
{
    for (int i = 0; i < liczba_punktow; ++i) {
        t += Liczba_Na_Tekst(plus.at(i).M);
        t += "; ";
        t += Liczba_Na_Tekst(plus.at(i).N);
        t += "; ";
        t += Liczba_Na_Tekst(minus.at(i).M);
        t += "; ";
        t += Liczba_Na_Tekst(minus.at(i).N);
        t += "\r\n";
    }
}

} // namespace

std::string Tabela_Krzywych(const TStan& s)
{
    std::string t;
    // Two blocks at 44 bytes a row and 6 bytes for the three empty lines; longer rows only make
    // the string grow.
    t.reserve(2 * liczba_punktow * 44 + 6);
    Dopisz_Blok(t, s.krzywa_plus, s.krzywa_minus);
    t += "\r\n\r\n\r\n";
    if (s.glebokosc > 0.0)
        Dopisz_Blok(t, s.krzywa_pozar_plus, s.krzywa_pozar_minus);
    return t;
}
