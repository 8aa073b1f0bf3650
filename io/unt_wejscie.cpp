/*
 * Builds the default inputs from text tables, refuses inputs outside their ranges and copies
 * accepted ones into the analysis state. Sprawdz_Wejscie and Wpisz_Wejscie check in the same
 * order: ranges, bar positions, then burnt depth. They differ in the last step, where the first
 * throws and the second returns false with the state partly written.
 */
#include "unt_wejscie.h"

#include "unt_liczby.h"

#include <algorithm>
#include <cmath>
#include <string>

TWejscie Wejscie_Domyslne()
{
    TWejscie w;
    // The loop covers the seven number fields, so the eighth default text, the bar count, is not
    // used; the bars come from prety_domyslne. Each default text must read as a number, because
    // the parse result is dereferenced unchecked.
    for (std::size_t i = 0; i < pola_wejscia.size(); ++i)
        w.*pola_wejscia[i].pole = *Tekst_Na_Liczbe(teksty_domyslne[i]);
    w.kraw_gorna = true;
    w.klasa_stali = 2;
    w.rodzaj_stali = 1;
    for (const auto& tekst : prety_domyslne) {
        TPret_Wejscie p;
        for (std::size_t c = 0; c < pola_preta.size(); ++c)
            p.*pola_preta[c].pole = *Tekst_Na_Liczbe(tekst[c]);
        w.prety.push_back(p);
    }
    return w;
}

void Sprawdz_Zakres(const char* wielkosc, double v, const std::string& ktory)
{
    // A name without a row in zakresy leaves the loop and passes, so a new quantity needs its row
    // there.
    for (const TZakres& z : zakresy) {
        if (std::string(z.wielkosc) != wielkosc)
            continue;
        // With od_otwarty the lower end is refused: szer = 0 fails and 100 passes, while glebokosc
        // = 0 passes.
        const bool dobre = std::isfinite(v) && (z.od_otwarty ? v > z.od : v >= z.od) && v <= z.do_;
        if (!dobre)
            throw TBlad_Wejscia(TRodzaj_Bledu::poza_zakresem, {wielkosc, ktory},
                                {v, z.od, z.do_, z.od_otwarty ? 1.0 : 0.0});
        return;
    }
}

namespace {

void Sprawdz_Zakresy(const TWejscie& w)
{
    for (const TPole_Wejscia& p : pola_wejscia)
        Sprawdz_Zakres(p.wielkosc, w.*p.pole);
    Sprawdz_Zakres("MEd", w.MEd);
    Sprawdz_Zakres("NEd", w.NEd);
    for (std::size_t i = 0; i < w.prety.size(); ++i)
        for (const TPole_Preta& p : pola_preta)
            Sprawdz_Zakres(p.wielkosc, w.prety[i].*p.pole, "#" + std::to_string(i + 1));
}

} // namespace

bool Pret_W_Przekroju(double x, double y, double szer, double wys)
{
    // On the edge counts as inside; the comparison is of the entered numbers.
    return std::fabs(x) <= szer / 2.0 && std::fabs(y) <= wys / 2.0;
}

void Sprawdz_Polozenie_Preta(std::size_t i, double x, double y, double szer, double wys)
{
    if (Pret_W_Przekroju(x, y, szer, wys))
        return;
    throw TBlad_Wejscia(TRodzaj_Bledu::pret_poza_przekrojem, {}, {double(i + 1), x, y, szer, wys});
}

double Najwieksza_Glebokosc(const TWejscie& w)
{
    return Najwieksza_Glebokosc(w.szer, w.wys, w.kraw_gorna, w.kraw_dolna, w.kraw_lewa,
                                w.kraw_prawa);
}

void Sprawdz_Wejscie(const TWejscie& w)
{
    Sprawdz_Zakresy(w);
    for (std::size_t i = 0; i < w.prety.size(); ++i)
        Sprawdz_Polozenie_Preta(i, w.prety[i].x, w.prety[i].y, w.szer, w.wys);
    // The sides carry the same dodatek that Wpisz_Wejscie adds, so both functions apply one limit;
    // the error reports the limit of the sides as entered.
    if (w.glebokosc > Najwieksza_Glebokosc(w.szer + dodatek, w.wys + dodatek, w.kraw_gorna,
                                           w.kraw_dolna, w.kraw_lewa, w.kraw_prawa))
        throw TBlad_Wejscia(TRodzaj_Bledu::za_duza_glebokosc, {},
                            {w.glebokosc, Najwieksza_Glebokosc(w)});
}

bool Wpisz_Wejscie(TStan& s, const TWejscie& w)
{
    Sprawdz_Zakresy(w);
    for (std::size_t i = 0; i < w.prety.size(); ++i)
        Sprawdz_Polozenie_Preta(i, w.prety[i].x, w.prety[i].y, w.szer, w.wys);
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
    // s.szer and s.wys already hold dodatek here. On false, the edges, steel kinds and bars keep
    // their earlier values.
    if (s.glebokosc >
        Najwieksza_Glebokosc(s.szer, s.wys, w.kraw_gorna, w.kraw_dolna, w.kraw_lewa, w.kraw_prawa))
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
        // From cm² to m²: 4 cm² becomes 0.0004 m², and the radius of the equal circle is about
        // 0.0113 m.
        p.pole = w.prety[i].pole_cm2 / 10000.0;
        p.promien = std::sqrt(p.pole / pi);
        p.temp = w.prety[i].temp;
    }
    return true;
}
