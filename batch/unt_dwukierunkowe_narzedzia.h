#pragma once

// The tool's biaxial work: load cases (NEd, MEdx, MEdy) read from a file, their checks
// against the Mx-My contour at NEd and the simplified criterion, at normal temperature and
// in fire, and the contour table, each written in the tool's three forms.
//
// Mx is positive when the top side is compressed, My when the right side is compressed.

#include "unt_dwukierunkowe.h"
#include "unt_formy.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* znaki_momentow =
    "Mx positive with the top compressed, My positive with the right side compressed";

struct TPrzypadek_Dwukierunkowy {
    std::string nazwa;
    double MEdx = 0; // kNm
    double MEdy = 0; // kNm
    double NEd = 0;  // kN
};

// How many numbers a line of a load-case file holds after its optional name: 2 for
// (MEd, NEd), 3 for (MEdx, MEdy, NEd); 0 for a line that is neither (a header, or wrong).
// A line of four fields is a name and three numbers; of three fields, three numbers when
// all three read as numbers, else a name and two.
int Liczb_W_Wierszu(const std::string& linia);

// Whether the text's load cases have two moments: the first line with numbers decides.
bool Przypadki_Dwukierunkowe(const std::string& tekst);

// The load cases of a file of three numbers per line; a line of another form is refused
// (TBlad_Wejscia, przypadek_zly, naming the line); a first line that is not numbers is a
// header.
std::vector<TPrzypadek_Dwukierunkowy> Czytaj_Przypadki_Dwukierunkowe(const std::string& tekst);
// The same, one case at a time, holding none.
void Dla_Przypadkow_Dwukierunkowych(const std::string& tekst,
                                    const std::function<void(TPrzypadek_Dwukierunkowy&&)>& f);
// Refuses (as above) any line of a two-number file that holds three numbers.
void Sprawdz_Przypadki_Jednokierunkowe(const std::string& tekst);

// One case checked at normal temperature and, when there are fire curves, in fire.
struct TWynik_Dwukierunkowy {
    TPrzypadek_Dwukierunkowy przypadek;
    TSprawdzenie_Dwukierunkowe normalne;
    std::optional<TSprawdzenie_Dwukierunkowe> pozar;
    bool wewnatrz = false; // inside every checked contour
};

// The checks of a computed state. For one case the contour is solved at its NEd; for many
// the N-Mx-My surface is computed once and interpolated.
// The work of the N-Mx-My surface that a file of several cases builds: 72 × 502 planes, each
// summed over the rows of the grid (closed form, concrete up to C50/60) or over its cells
// (above), once at normal temperature and once in fire. At most this many row or cell sums
// are taken: about 36 ns each on the development machine (C90/105 on 25 × 50 with fire took
// 2,9 s, C50/60 on 10 × 1380 with fire 3,6 s); a larger grid is refused before the surface is
// built, with the figure and the limit.
inline constexpr double maks_pracy_powierzchni = 1e8;
// A solved contour (one point, or --contour) of 72 directions sums its planes row by row up
// to C50/60, which the grid's bound keeps within a second; above, cell by cell: at most this
// many cells, summed over the conditions (200 000 cells in fire took 4 to 9 s, 100 000 take
// 1 to 2,3 s).
inline constexpr double maks_pracy_konturu = 1e5;

// The checks of the cases (the surface for several, the solved contour for one); work beyond
// maks_pracy_powierzchni or maks_pracy_konturu is refused (TBlad, naming the figures).
std::vector<TWynik_Dwukierunkowy>
Sprawdz_Dwukierunkowo(const TStan& s, const std::vector<TPrzypadek_Dwukierunkowy>& przypadki);

// The same checks one case at a time, for the number of cases the file holds (the surface for
// several, built once; the solved contour for one); the bound of the work as above.
class TSprawdzanie_Dwukierunkowe {
public:
    TSprawdzanie_Dwukierunkowe(const TStan& s, std::size_t przypadkow);
    TWynik_Dwukierunkowy Sprawdz(const TPrzypadek_Dwukierunkowy& p) const;

private:
    struct TWarunek {
        TPrzekroj_Dwukierunkowy przekroj;
        std::optional<TPowierzchnia_NM> powierzchnia;
    };
    std::vector<TWarunek> warunki_; // normal, then fire where there are fire curves
};

// The report of many biaxial cases a piece at a time: head, each case, end.
std::string Poczatek_Przypadkow_Dwukierunkowych(TForma forma);
std::string Wiersz_Przypadku_Dwukierunkowego(const TWynik_Dwukierunkowy& r, TForma forma,
                                             bool pierwszy, const std::string& uwaga_pozaru = {});
std::string Koniec_Przypadkow_Dwukierunkowych(TForma forma);

// uwaga_pozaru, where not empty, is written in json as "fire_note" beside each "fire".
std::string Raport_Punktu_Dwukierunkowego(const TWynik_Dwukierunkowy& w, TForma forma,
                                          const std::string& uwaga_pozaru = {});
std::string Raport_Przypadkow_Dwukierunkowych(const std::vector<TWynik_Dwukierunkowy>& w,
                                              TForma forma, const std::string& uwaga_pozaru = {});

// The contour table at NEd (theta, MRdx, MRdy) at normal temperature and in fire.
std::string Raport_Konturu(const TStan& s, double NEd, TForma forma,
                           const std::string& uwaga_pozaru = {});
