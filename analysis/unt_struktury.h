#pragma once

// The section analysis: state, tables and the operations that turn a rectangular
// reinforced-concrete section into its N-M interaction curves.
//
// Frame: origin at the centre of the rectangle, x to the right, y upward.
// Strains in per mille, stresses in MPa, forces in kN, moments in kNm; compression
// is positive, M is positive when the top side (y > 0) is compressed.

#include "unt_blad.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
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

// The integration grid of the concrete. A uniaxial strain plane depends on y alone and every
// cell of a row shares its y, so the integration needs one value per row and the number of
// the row's cells that count; the grid therefore keeps the row and column centres and those
// counts, never one record per cell.
//
// The reduced section is a rectangle, so the part of a cell inside it is the product of the
// part of its row and the part of its column: a cell cut by the boundary counts with that
// area, at the centre of that part. Where the boundary lies on cell edges every part is 1 and
// every centre the cell's own.
struct TSiatka {
    std::vector<double> y;                     // m, row centres, row 0 at the top
    std::vector<double> x;                     // m, column centres, column 0 at the left
    std::vector<std::int32_t> aktywne;         // per row: cells with concrete of the reduced
                                               // section, whole or in part
    std::vector<std::uint8_t> kolumna_aktywna; // per column: 1 with concrete of it
    std::vector<double> udzial_y;              // per row: part of its height inside, 0 to 1
    std::vector<double> udzial_x;              // per column: part of its width inside
    std::vector<double> y_zred;                // m, per row: centre of the part inside
    std::vector<double> x_zred;                // m, per column: centre of the part inside
};

// One point of an interaction curve: the moment comes first.
struct TSilaMoment {
    double M = 0; // kNm
    double N = 0; // kN
};

using TTab_Ksi = std::vector<double>;
using TTab_Pret = std::vector<TPret>;
using TTab_SilaMoment = std::vector<TSilaMoment>;

inline constexpr int liczba_punktow = 502; // points per curve, one per ratio of ksi
// The ends of the table of ksi, the neutral-axis depth over the section's extent: the first
// point is all but pure tension, the last all but pure compression.
inline constexpr double ksi_najmniejszy = 0.0001;
inline constexpr double ksi_najwiekszy = 5000.0;
// The 1e-8 guard, the one name for it: added to gamma_C, h, b, Es and Es,theta so that no
// zero entered there divides by zero.
inline constexpr double dodatek = 0.00000001;
inline constexpr double pi = std::numbers::pi;
inline constexpr int maks_pretow = 50; // bars a section may have
// Rows and columns a grid may have each. The work of a uniaxial analysis grows with the rows
// only and its memory with rows plus columns (about 21 bytes per row or column), so the
// largest grid accepted computes in about a second and a few megabytes.
inline constexpr std::int32_t maks_podzialu = 100'000;
// In fire with a hot bar, the ratios of the table below this one trace the tension end
// anew: from the pure-tension point about the pivot of the deepest hot bar, then the planes
// with eps_cu2 at the compressed edge up to this ratio (TGlobal::Plaszczyzna_Pozar).
inline constexpr double ksi_konca_rozciagania = 0.3;
// At and below this temperature (°C) a bar keeps the normal-temperature law.
inline constexpr double temp_bez_redukcji = 20.0;
// A plane strains a fibre of the reduced section beyond its limit when it exceeds the limit by
// more than this part of it: below, the difference is the rounding of planes that meet the
// limit exactly (the reduced section's own extent where nothing is lost).
inline constexpr double tol_granicy_odksztalcen = 1e-9;

// The concrete of a fire method as the column check (EN 1992-1-1 5.8, unt_slup.h) takes it in
// fire: a rectangle from y_dol to y_gora [m], szer [m] wide, at fcd [MPa]. A method that does
// not cut a rectangle gives the rectangle equivalent to its concrete (unt_metody_pozaru.h).
struct TPrzekroj_Slupa_Pozaru {
    double y_gora = 0;
    double y_dol = 0;
    double szer = 0;
    double fcd = 0;
};

// The whole analysis state. Calculate writes the inputs, TGlobal::Oblicz the results;
// the chart and the export read them.
struct TStan {
    bool obliczone = false;         // normal-temperature curves and extremes are valid
    bool pokaz_punkt = false;       // draw the design point
    bool pozar_obliczony = false;   // fire curves are valid
    bool kraw_gorna = false;        // top edge (y = +wys/2) exposed
    bool kraw_dolna = false;        // bottom edge exposed
    bool kraw_lewa = false;         // left edge (x = -szer/2) exposed
    bool kraw_prawa = false;        // right edge exposed
    std::uint8_t klasa_stali = 0;   // 1 = A, 2 = B, 3 = C
    std::uint8_t rodzaj_stali = 0;  // 1 = hot-rolled, anything else cold-worked
    std::int32_t skok_M = 0;        // kNm, chart grid step
    std::int32_t skok_N = 0;        // kN, chart grid step
    std::int32_t znak = 0;          // bending direction of the curve being computed, +1 or -1
    std::int32_t podzial_X = 0;     // grid columns across the width
    std::int32_t podzial_Y = 0;     // grid rows across the height
    std::int32_t liczba_pretow = 0; // 0 to 50, the length of prety
    double min_M = 0;               // kNm, over krzywa_plus and krzywa_minus
    double max_M = 0;               // kNm
    double min_N = 0;               // kN
    double max_N = 0;               // kN
    double fck = 0;                 // MPa
    double gamma_C = 0;             // entered value + dodatek
    double fcd = 0;                 // MPa, fck / gamma_C
    double wys = 0;                 // m, section height h, entered value + dodatek
    double szer = 0;                // m, section width b, entered value + dodatek
    double glebokosc = 0;           // m, burnt depth on each exposed edge
    double fyk = 0;                 // MPa
    double Es = 0;                  // GPa, entered value + dodatek
    double eps_yk = 0;              // per mille, fyk / Es
    double NEd = 0;                 // kN
    double MEd = 0;                 // kNm
    TTab_Ksi ksi;
    TSiatka siatka;
    TTab_Pret prety;
    TTab_SilaMoment krzywa_plus;
    TTab_SilaMoment krzywa_minus;
    TTab_SilaMoment krzywa_pozar_plus;
    TTab_SilaMoment krzywa_pozar_minus;
    // The resistance to N and Mx alone: the planes of the branches above turned about the
    // section's normal until they carry no My (unt_bez_my.h). Copies of those branches where
    // the section is its own mirror image about the vertical axis; every verdict uses these.
    TTab_SilaMoment krzywa_plus_My0;
    TTab_SilaMoment krzywa_minus_My0;
    TTab_SilaMoment krzywa_pozar_plus_My0;
    TTab_SilaMoment krzywa_pozar_minus_My0;
    bool obliczone_My0 = false;   // the four above are valid (empty: no plane carries Mx alone)
    bool rozne_My0 = false;       // they differ from krzywa_plus/minus by more than 0,5 %
    bool rozne_pozar_My0 = false; // of the largest moment; likewise in fire
    // Set by a fire method other than the 500 C rectangle (which TGlobal::Oblicz computes and
    // where it stays empty): its concrete for the column check in fire.
    std::optional<TPrzekroj_Slupa_Pozaru> slup_pozar;
};

// Strain parameters of the parabola-rectangle law for one concrete strength.
struct TBeton {
    double eps_c2;  // per mille
    double eps_cu2; // per mille
    double n;
};

// The strain plane of one curve point, across the section's extent normal to the neutral axis.
// The compressed extreme fibre is at +wysokosc/2 of the coordinate d measured toward it.
struct TPlaszczyzna {
    double yn;       // m, neutral axis on the coordinate d
    double dzielnik; // m, xi, or xi less the second pivot's depth once the axis leaves the section
    double eps_ref;  // per mille, eps_cu2 or eps_c2

    // Strain (per mille, compression positive) of a fibre at the coordinate d (m).
    double Eps(double d) const { return eps_ref * (d - yn) / dzielnik; }
};

// A plane whose strain Eps is, to the last bit, monotonic in d: every step of Eps is a rounded
// operation monotonic in its operand once eps_ref and the divisor are positive and finite.
inline bool Plaszczyzna_Monotoniczna(const TPlaszczyzna& pl)
{
    return pl.eps_ref > 0.0 && pl.dzielnik > 0.0 && std::isfinite(pl.eps_ref) &&
           std::isfinite(pl.dzielnik) && std::isfinite(pl.yn);
}

// The rows of a section under one plane in three runs. A row wholly beyond eps_c2 has every
// fibre at fcd, whatever its strain; a row wholly in tension adds +0 to sums that start at +0,
// which changes none of them (-0 is the sum of two -0 alone), so it is left out; the rows
// between are summed fibre by fibre. Where the rows are ordered so that the strain is
// monotonic in the row's index, the first two kinds are runs at the ends, found by bisection
// from the same strains the summing reads, so the sums are those of every row in its turn.
struct TPrzebiegi_Wierszy {
    std::size_t fcd_od, fcd_do; // the rows beyond eps_c2
    std::size_t od, do_;        // the rows between
};

// Every one of R rows summed.
inline TPrzebiegi_Wierszy Wszystkie_Wiersze(std::size_t R)
{
    return {R, R, 0, R};
}

// The runs of R rows whose strain falls with the index (maleje) or rises; poza_c2(r) and
// w_rozciaganiu(r) tell whether row r lies wholly beyond eps_c2 or wholly in tension.
template <class TPoza_C2, class TW_Rozciaganiu>
TPrzebiegi_Wierszy Przebiegi_Wierszy(std::size_t R, bool maleje, TPoza_C2 poza_c2,
                                     TW_Rozciaganiu w_rozciaganiu)
{
    // The first row for which pred holds, pred false before it and true from it on.
    const auto pierwszy = [R](auto pred) {
        std::size_t lo = 0, hi = R;
        while (lo < hi) {
            const std::size_t m = lo + (hi - lo) / 2;
            if (pred(m))
                hi = m;
            else
                lo = m + 1;
        }
        return lo;
    };
    TPrzebiegi_Wierszy p{};
    if (maleje) {
        p.fcd_od = 0;
        p.fcd_do = pierwszy([&](std::size_t r) { return !poza_c2(r); });
        p.od = p.fcd_do;
        p.do_ = std::max(p.od, pierwszy(w_rozciaganiu));
    } else {
        p.od = pierwszy([&](std::size_t r) { return !w_rozciaganiu(r); });
        p.fcd_od = std::max(p.od, pierwszy(poza_c2));
        p.fcd_do = R;
        p.do_ = p.fcd_od;
    }
    return p;
}

// fcd(r) for each row beyond eps_c2 and wiersz(r) for each row between, in the rows' order.
template <class TFcd, class TWiersz>
void Po_Kolei(const TPrzebiegi_Wierszy& p, TFcd fcd, TWiersz wiersz)
{
    const auto fcd_wiersze = [&] {
        for (std::size_t r = p.fcd_od; r < p.fcd_do; ++r)
            fcd(r);
    };
    const auto wiersze = [&] {
        for (std::size_t r = p.od; r < p.do_; ++r)
            wiersz(r);
    };
    if (p.fcd_od <= p.od) {
        fcd_wiersze();
        wiersze();
    } else {
        wiersze();
        fcd_wiersze();
    }
}

// The deepest bar whose law in fire falls past a strain: the pivot of the tension end.
struct TBiegun_Stali {
    double glebokosc = 0; // m below the compressed edge; <= 0 when no bar limits the planes
    double eps_st = 0;    // per mille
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
    // The reduced section of the bounds xmin <= x <= xmax, ymin <= y <= ymax (m) on the grid.
    static void Przekroj_Zredukowany(TStan& s, double xmin, double xmax, double ymin, double ymax);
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
    // Depth of the second pivot (the fibre at eps_c2 once the whole extent is compressed),
    // as a fraction of the extent measured from the compressed edge: 1 − eps_c2/eps_cu2.
    static double Glebokosc_Bieguna_C(const TBeton& beton);
    // The plane at the ratio ksi of the neutral-axis depth to the extent wysokosc (m): the
    // compressed edge at eps_cu2 while the axis lies within the extent, else the second pivot
    // at eps_c2.
    static TPlaszczyzna Plaszczyzna(const TBeton& beton, double wysokosc, double ksi);
    // The same in fire, where a hot bar's law falls past eps_st: no plane stretches the
    // deepest hot bar, at the depth biegun (m) below the compressed edge, beyond eps_st
    // (per mille). Below ksi_konca_rozciagania the ratio is a parameter along the planes
    // that pivot about that bar at -eps_st, from the uniform strain -eps_st (pure tension)
    // at ksi -> 0, and then the planes of eps_cu2 at the edge that strain it less; from
    // that ratio on, and with biegun <= 0 (no hot bar), the planes of Plaszczyzna.
    static TPlaszczyzna Plaszczyzna_Pozar(const TBeton& beton, double wysokosc, double ksi,
                                          double biegun, double eps_st);
    // The plane pl held also within the strain limits of the concrete that remains in fire,
    // whose extreme fibres lie at d_gora (toward the compressed edge) and d_dol on the plane's
    // coordinate d (m): eps_cu2 at d_gora and eps_c2 at the depth of the second pivot below
    // it (EN 1992-1-1 6.1(5), Figure 6.1, applied to the reduced section). Where pl strains
    // either fibre beyond its limit, the plane of the same neutral axis scaled down until it
    // does not; else pl itself. The planes on the whole section's extent stay limits as well:
    // the admissible planes are those that satisfy both, so that a section whose far side is
    // lost never carries more than its remaining concrete can.
    static TPlaszczyzna W_Granicach_Zredukowanego(const TBeton& beton, const TPlaszczyzna& pl,
                                                  double d_gora, double d_dol);
    static double Sigma_Beton(const TBeton& beton, double fcd, double eps);
    static double Sigma_Stal(double fyk, double eps_yk, double eps);
    // The transition range needs 20 Es,theta + fsp,theta - 2 fsy,theta > 0; where it
    // fails, okreslona is false and the law must not be used.
    static TStal_Pozar Stal_Pozar(const TStan& s, double temp);
    static double Sigma_Stal_Pozar(const TStal_Pozar& p, double eps);
    // The pivot of the tension end in fire with the compressed side toward the unit vector
    // (kx, ky), for a section of extent wysokosc (m) in that direction: of the bars above
    // temp_bez_redukcji whose law carries stress (prawa[j] is bar j's), the deepest.
    static TBiegun_Stali Biegun_Stali(std::span<const TPret> prety,
                                      std::span<const TStal_Pozar> prawa, double kx, double ky,
                                      double wysokosc);
};

// The largest burnt depth (m) the exposed edges allow: half the side between two exposed
// opposite edges, the whole side from a single exposed edge; unbounded with none exposed.
// At that depth no concrete is left.
inline double Najwieksza_Glebokosc(double szer, double wys, bool gorna, bool dolna, bool lewa,
                                   bool prawa)
{
    const double w = gorna && dolna ? wys / 2.0 : gorna || dolna ? wys : INFINITY;
    const double s = lewa && prawa ? szer / 2.0 : lewa || prawa ? szer : INFINITY;
    return std::min(w, s);
}

// The reduced section the fire curves integrate, summed from the grid's parts (m): zero
// when the burnt depth leaves no concrete.
struct TWymiary_Zredukowane {
    double szer = 0;
    double wys = 0;
};
inline TWymiary_Zredukowane Wymiary_Zredukowane(const TStan& s)
{
    TWymiary_Zredukowane w;
    for (double u : s.siatka.udzial_x)
        w.szer += u * (s.szer / s.podzial_X);
    for (double u : s.siatka.udzial_y)
        w.wys += u * (s.wys / s.podzial_Y);
    return w;
}

// Inline: the biaxial integration calls it once per cell.
inline double TGlobal::Sigma_Beton(const TBeton& beton, double fcd, double eps)
{
    if (eps < 0.0)
        return 0.0;
    if (eps > beton.eps_c2)
        return fcd;
    const double u = 1.0 - eps / beton.eps_c2;
    if (beton.n == 2.0)
        return fcd * (1.0 - u * u);
    return fcd * (1.0 - std::pow(u, beton.n));
}
