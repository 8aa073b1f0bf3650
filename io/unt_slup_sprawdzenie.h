#pragma once

// The column check of load cases: the design moment of unt_slup (slenderness, imperfection,
// second order) checked against the section's curves without My, at normal temperature and
// in fire, with Method A beside it; and its reports in the tool's three forms.

#include "unt_formy.h"
#include "unt_obszar.h"
#include "unt_slup.h"

#include <optional>
#include <string>
#include <vector>

struct TParametry_Slupa {
    double l0 = 0;               // m
    std::optional<double> l0_fi; // m, l0 unless given
    double phi_ef = 0;           // at normal temperature; in fire phi_ef = 0
    double c = 10;               // 10, or 8 for a constant first-order moment
    std::optional<double> R_wym; // min, the required fire resistance where known
};

struct TPrzypadek_Slupa {
    std::string nazwa;
    double M01 = 0; // kNm
    double M02 = 0; // kNm, the larger in magnitude
    double NEd = 0; // kN
};

// One temperature's column: the formulas' values and the check of (NEd, MEd).
struct TSlup_Ocena {
    TSlup_Dane dane;
    TSlup_Wynik wynik;
    TOcena ocena;
};

struct TWynik_Slupa {
    TPrzypadek_Slupa przypadek;
    TSlup_Ocena normalny;
    std::optional<TSlup_Ocena> pozar; // where there is a fire curve
    // Method A where an edge is exposed; a is the smallest axis distance of a bar to an
    // exposed face.
    std::optional<TMetoda_A_Dane> metoda_A_dane;
    std::optional<TMetoda_A_Wynik> metoda_A;
    bool wewnatrz = false; // (NEd, MEd) inside every checked region
};

// Checks one case; refuses bad inputs (TBlad_Analizy, see Oblicz_Slup). Where M02 = 0 the
// imperfection may act either way: both are checked and the worse is kept.
TWynik_Slupa Sprawdz_Slup(const TStan& s, const TObszary& obszary, const TParametry_Slupa& p,
                          const TPrzypadek_Slupa& przypadek);

// The report of the column checks: the inputs, then per case a "column" block naming every
// value taken (lambda, lambda_lim, ei, M0e, 1/r, e2, M2, MEd) and the verdicts.
std::string Raport_Slupa(const TParametry_Slupa& p, const std::vector<TWynik_Slupa>& w,
                         TForma forma);

// Load cases for the column check. A file whose header names an M01 column reads its
// columns by the header: name (optional), MEd or M02, NEd and M01, in any order; otherwise
// it reads as Czytaj_Przypadki and M01 = M02 (one moment alone). A line that does not read
// is refused (przypadek_zly).
std::vector<TPrzypadek_Slupa> Czytaj_Przypadki_Slupa(const std::string& tekst);
// Whether the file's header names an M01 column.
bool Ma_Kolumne_M01(const std::string& tekst);
