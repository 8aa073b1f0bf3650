#pragma once

// The section analysis: state, tables and the operations that turn a rectangular
// reinforced-concrete section into its N-M interaction curves.
//
// Frame: origin at the centre of the rectangle, x to the right, y upward.
// Strains in per mille, stresses in MPa, forces in kN, moments in kNm; compression
// is positive, M is positive when the top side (y > 0) is compressed.

#include "unt_blad.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// An error an engineer can act on: its kind and values; the window and the tool word it.
class TBlad_Analizy : public TBlad {
public:
    using TBlad::TBlad;
};

// One reinforcing bar.
struct TPret {
    double x = 0;       // m, centre
    double y = 0;       // m, centre
    double promien = 0; // m, radius of a circle of the bar's area
    double pole = 0;    // m²
    double temp = 0;    // °C, in fire
};

// One concrete cell of the grid.
struct TKomorka {
    double x = 0;         // m, centre
    double y = 0;         // m, centre
    bool aktywna = false; // belongs to the concrete the fire analysis integrates
};

// One point of an interaction curve: the moment comes first.
struct TSilaMoment {
    double M = 0; // kNm
    double N = 0; // kN
};

using TTab_Ksi = std::vector<double>;
using TTab_Pret = std::vector<TPret>;
using TTab_Zero = std::vector<std::vector<TKomorka>>; // [row][column], row 0 at the top
using TTab_SilaMoment = std::vector<TSilaMoment>;

inline constexpr int liczba_punktow = 502;     // points per curve, one per ratio of ksi
inline constexpr double dodatek = 0.00000001;  // added to gamma_C, h, b, Es and Es,theta
inline constexpr double pi = 3.1415926535897932385;
inline constexpr int maks_pretow = 50;         // bars a section may have
// A larger grid is refused before anything is allocated (each cell takes 24 bytes).
inline constexpr std::int64_t maks_komorek = 50'000'000;

// The whole analysis state. Calculate writes the inputs, TGlobal::Oblicz the results;
// the chart and the export read them.
struct TStan {
    bool obliczone = false;       // normal-temperature curves and extremes are valid
    bool pokaz_punkt = false;     // draw the design point
    bool pozar_obliczony = false; // fire curves are valid
    bool kraw_gorna = false;      // top edge (y = +wys/2) exposed
    bool kraw_dolna = false;      // bottom edge exposed
    bool kraw_lewa = false;       // left edge (x = -szer/2) exposed
    bool kraw_prawa = false;      // right edge exposed
    std::uint8_t klasa_stali = 0; // 1 = A, 2 = B, 3 = C
    std::uint8_t rodzaj_stali = 0; // 1 = hot-rolled, anything else cold-worked
    std::int32_t skok_M = 0;      // kNm, chart grid step
    std::int32_t skok_N = 0;      // kN, chart grid step
    std::int32_t znak = 0;        // bending direction of the curve being computed, +1 or -1
    std::int32_t podzial_X = 0;   // grid columns across the width
    std::int32_t podzial_Y = 0;   // grid rows across the height
    std::int32_t liczba_pretow = 0; // 0 to 50, the length of prety
    double min_M = 0;             // kNm, over krzywa_plus and krzywa_minus
    double max_M = 0;             // kNm
    double min_N = 0;             // kN
    double max_N = 0;             // kN
    double fck = 0;               // MPa
    double gamma_C = 0;           // entered value + dodatek
    double fcd = 0;               // MPa, fck / gamma_C
    double wys = 0;               // m, section height h, entered value + dodatek
    double szer = 0;              // m, section width b, entered value + dodatek
    double glebokosc = 0;         // m, burnt depth on each exposed edge
    double fyk = 0;               // MPa
    double Es = 0;                // GPa, entered value + dodatek
    double eps_yk = 0;            // per mille, fyk / Es
    double NEd = 0;               // kN
    double MEd = 0;               // kNm
    TTab_Ksi ksi;
    TTab_Zero siatka;
    TTab_Pret prety;
    TTab_SilaMoment krzywa_plus;
    TTab_SilaMoment krzywa_minus;
    TTab_SilaMoment krzywa_pozar_plus;
    TTab_SilaMoment krzywa_pozar_minus;
};

// Strain parameters of the parabola-rectangle law for one concrete strength.
struct TBeton {
    double eps_c2;  // per mille
    double eps_cu2; // per mille
    double n;
};

// Parameters of the steel law in fire for one bar.
struct TStal_Pozar {
    double Es_t;    // GPa
    double fsp_t;   // MPa
    double fsy_t;   // MPa
    double eps_sp;  // per mille
    double eps_st;  // per mille, end of the yield plateau
    double eps_su;  // per mille, ultimate strain
    double c, a, b; // ellipse of the transition range
    bool okreslona; // false when the transition range has no ellipse (see Stal_Pozar)
};

// The analysis operations. Each reads and writes the state it is handed.
class TGlobal {
public:
    TGlobal() = delete;

    static void Oblicz(TStan& s);
    static void Utworz_Ksi(TStan& s);
    static void Utworz_Siatke(TStan& s);
    static void Przekroj_Zredukowany(TStan& s);
    static void Krzywe_Normalne(TStan& s);
    static void Krzywe_Pozar(TStan& s);
    static void Krzywa(TStan& s, TTab_SilaMoment& krzywa);
    static void Krzywa_Pozar(TStan& s, TTab_SilaMoment& krzywa);
    static TSilaMoment Minimum(const TTab_SilaMoment& krzywa);
    static TSilaMoment Maksimum(const TTab_SilaMoment& krzywa);
    static void Ekstrema(TStan& s);

    // Reduction factors of EN 1992-1-2 Table 3.2a, Class N, for a temperature in °C;
    // rodzaj_stali 1 selects hot-rolled, any other value cold-worked.
    static double Wsp_Es(const TStan& s, double temp);
    static double Wsp_fsp(const TStan& s, double temp);
    static double Wsp_fsy(const TStan& s, double temp);

    // The material laws; strains in per mille, stresses in MPa.
    static TBeton Beton(double fck);
    static double Sigma_Beton(const TBeton& beton, double fcd, double eps);
    static double Sigma_Stal(double fyk, double eps_yk, double eps);
    // The transition range needs 20 Es,theta + fsp,theta - 2 fsy,theta > 0; where it
    // fails, okreslona is false and the law must not be used.
    static TStal_Pozar Stal_Pozar(const TStan& s, double temp);
    static double Sigma_Stal_Pozar(const TStal_Pozar& p, double eps);
};
