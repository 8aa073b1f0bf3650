#include "unt_wejscie.h"

#include <algorithm>
#include <cmath>

TWejscie Wejscie_Domyslne()
{
    TWejscie w;
    w.glebokosc = 0.03;
    w.kraw_gorna = true;
    w.klasa_stali = 2;
    w.rodzaj_stali = 1;
    w.prety = {{-0.1, -0.2, 4.0, 20},  {0.1, -0.2, 4.0, 20},  {-0.1, 0.0, 4.0, 20},
               {0.1, 0.0, 4.0, 20},    {-0.1, 0.2, 4.0, 620}, {0.1, 0.2, 4.0, 620}};
    return w;
}

bool Wpisz_Wejscie(TStan& s, const TWejscie& w)
{
    s.podzial_X = w.podzial_X;
    s.podzial_Y = w.podzial_Y;
    s.skok_M = w.skok_M;
    s.skok_N = w.skok_N;
    s.fck = w.fck;
    s.gamma_C = w.gamma_C + dodatek;
    s.fcd = s.fck / s.gamma_C;
    s.wys = w.wys + dodatek;
    s.szer = w.szer + dodatek;
    s.fyk = w.fyk;
    s.Es = w.Es + dodatek;
    s.eps_yk = s.fyk / s.Es;
    s.MEd = w.MEd;
    s.NEd = w.NEd;
    s.glebokosc = w.glebokosc;
    if (s.glebokosc > std::min(s.wys / 2.0, s.szer / 2.0))
        return false;

    s.kraw_gorna = w.kraw_gorna;
    s.kraw_dolna = w.kraw_dolna;
    s.kraw_lewa = w.kraw_lewa;
    s.kraw_prawa = w.kraw_prawa;
    if (w.klasa_stali != 0)
        s.klasa_stali = w.klasa_stali;
    if (w.rodzaj_stali != 0)
        s.rodzaj_stali = w.rodzaj_stali;

    s.liczba_pretow = static_cast<std::int32_t>(w.prety.size());
    s.prety.resize(w.prety.size());
    for (std::size_t i = 0; i < w.prety.size(); ++i) {
        TPret& p = s.prety[i];
        p.x = w.prety[i].x;
        p.y = w.prety[i].y;
        p.pole = w.prety[i].pole_cm2 / 10000.0;
        p.promien = std::sqrt(p.pole / pi);
        p.temp = w.prety[i].temp;
    }
    return true;
}
