/*
 * Carries the inputs into the thermal calculation and its results back. Oblicz_Pozar builds the
 * task, runs it and, only if a field came back, writes the burnt depth and the bar temperatures
 * into the same inputs.
 */
#include "unt_pozar.h"

#include <algorithm>
#include <cmath>

TZadanie_Ciepla Zadanie_Pozaru(const TWejscie& w, const TParametry_Pozaru& p)
{
    TZadanie_Ciepla z;
    z.szer = w.szer;
    z.wys = w.wys;
    // The array is indexed by the value of TKrawedz, so the order of these four lines does not
    // matter.
    z.nagrzewane[static_cast<int>(TKrawedz::gorna)] = w.kraw_gorna;
    z.nagrzewane[static_cast<int>(TKrawedz::dolna)] = w.kraw_dolna;
    z.nagrzewane[static_cast<int>(TKrawedz::lewa)] = w.kraw_lewa;
    z.nagrzewane[static_cast<int>(TKrawedz::prawa)] = w.kraw_prawa;
    z.czas_min = p.czas_min;
    z.wilgotnosc = p.wilgotnosc;
    z.przewodnosc = p.przewodnosc;
    z.oczko = p.oczko;
    z.krok = p.krok;
    z.krzywa = p.krzywa;
    z.maksima = p.maksima;
    return z;
}

double Temperatura_Preta(const TPole_Temperatur& pole, const TPret_Wejscie& pret)
{
    return std::nearbyint(pole.Temperatura(pret.x, pret.y));
}

double Glebokosc_Pola(const TWejscie& w, const TPole_Temperatur& pole)
{
    return std::min(pole.glebokosc, Najwieksza_Glebokosc(w));
}

bool Bez_Betonu(const TWejscie& w)
{
    // A depth cut down by Glebokosc_Pola equals the limit itself, so the comparison must include
    // equality.
    return w.glebokosc >= Najwieksza_Glebokosc(w);
}

void Wpisz_Pole(TWejscie& w, const TPole_Temperatur& pole)
{
    w.glebokosc = Glebokosc_Pola(w, pole);
    for (TPret_Wejscie& p : w.prety)
        p.temp = Temperatura_Preta(pole, p);
}

std::optional<TPole_Temperatur> Oblicz_Pozar(TWejscie& w, const TParametry_Pozaru& p,
                                             TPostep_Ciepla* postep)
{
    std::optional<TPole_Temperatur> pole = Oblicz_Pole(Zadanie_Pozaru(w, p), postep);
    // An empty result means the run was stopped, and w must then keep its earlier depth and
    // temperatures.
    if (pole)
        Wpisz_Pole(w, *pole);
    return pole;
}

TPole_Przekroju Pole_Przekroju(const TPole_Temperatur& pole)
{
    return {pole.szer, pole.wys, pole.nx, pole.ny, pole.temp};
}
