#pragma once

// Biaxial bending of the section: strain planes of any direction, the Mx-My contour at one
// axial force NEd, and the check of a load (NEd, MEdx, MEdy), at normal temperature and in fire.
//
// Moments: Mx about the horizontal axis, positive when the top side (y > 0) is compressed, as
// the uniaxial curves' M; My about the vertical axis, positive when the right side (x > 0) is
// compressed. The direction theta (degrees) points from the centre toward the compressed side,
// measured from the top toward the right: 0 compresses the top, 90 the right side, 180 the
// bottom, 270 the left side. At theta = 0 and 180 the planes are those of krzywa_plus and
// krzywa_minus.

#include "unt_struktury.h"

#include <vector>

// Axial force and the two moments of one strain plane.
struct TSily_Dwukierunkowe {
    double N = 0;  // kN
    double Mx = 0; // kNm
    double My = 0; // kNm
};

using TTab_Sily_Dwukierunkowe = std::vector<TSily_Dwukierunkowe>;

// One point of the contour: the direction, the plane found for it and its moments.
struct TPunkt_Konturu {
    double theta = 0; // degrees
    double ksi = 0;   // neutral-axis depth over the extent in that direction
    double Mx = 0;    // kNm, MRdx
    double My = 0;    // kNm, MRdy
};

// The Mx-My contour at one NEd; the points in the order of theta close on themselves.
struct TKontur {
    double NEd = 0;          // kN
    bool w_zakresie = false; // NEd lies within the section's range of N in every direction
    double N_min = 0;        // kN, the range of N the section carries in all directions
    double N_max = 0;        // kN
    std::vector<TPunkt_Konturu> punkty; // empty when NEd lies outside the range
};

// The simplified criterion (MEdx/MRdx)^a + (MEdy/MRdy)^a <= 1 (EN 1992-1-1 (5.39)) with MRdx
// and MRdy from the uniaxial curves at NEd, on the side of each moment's sign; where a curve
// crosses NEd more than once, the crossing farthest from M = 0, as the uniaxial check. Each is
// the resistance to its moment alone: MRdx from the branches without My (unt_bez_my.h), MRdy
// from the planes at 90 and 270 turned likewise until Mx vanishes.
struct TKryterium_Uproszczone {
    bool okreslone = false; // NEd within both uniaxial curves and both resistances positive
    double NRd = 0;         // kN, Ac·fcd + As·fyd of the concrete and bars that count
    double a = 0;           // the exponent for NEd/NRd
    double MRdx = 0;        // kNm, with the sign of MEdx's side
    double MRdy = 0;        // kNm
    double wartosc = 0;     // the left-hand side; meaningful when okreslone
    bool spelnione = false; // okreslone and wartosc <= 1
};

// The check of one load against the contour at its NEd.
struct TSprawdzenie_Dwukierunkowe {
    bool w_zakresie = false;        // NEd within the section's range of N
    bool promien_okreslony = false; // the origin lies inside the contour, so the ray from it
                                    // through (MEdx, MEdy) leaves the contour once
    double wykorzystanie = 0;       // along that ray; meaningful when promien_okreslony
    bool wewnatrz = false;          // (MEdx, MEdy) inside the contour or on it
    TKryterium_Uproszczone uproszczone;
};

// The grid a biaxial analysis integrates at most. A plane along the rows or the columns sums
// one value per row or column; an oblique one sums each row in closed form for concrete up to
// C50/60 (work per row) and cell by cell above it (work per cell). With these bounds the
// contour of 72 directions takes at most about 2 s; the surface of TPowierzchnia_NM takes
// 72 × 502 planes, about 33 times a contour, and is meant for grids near the default.
inline constexpr std::int64_t maks_komorek_dwukierunkowych = 200'000;
inline constexpr std::int64_t maks_wierszy_dwukierunkowych = 20'000;

// Which section and laws the analysis integrates.
enum class TWarunki { normalne, pozar };

// Exposed for the tests and the window: the unit vector (sin theta, cos theta) of a direction,
// exact at the multiples of 90 degrees.
struct TKierunek {
    double s; // toward x
    double c; // toward y
};
TKierunek Kierunek(double theta);

// The section of a computed state prepared for planes of any direction. It copies what it
// needs, so the state may change afterwards.
class TPrzekroj_Dwukierunkowy {
public:
    // s must hold the results of TGlobal::Oblicz (and the fire results for TWarunki::pozar).
    // Without osiowe the planes at 0, 90, 180 and 270 degrees that Kryterium_Uproszczone reads
    // are not prepared, for a caller that only needs Punkt.
    TPrzekroj_Dwukierunkowy(const TStan& s, TWarunki warunki, bool osiowe = true);

    // The plane in direction theta at the ratio ksi of the neutral-axis depth to the extent of
    // the section in that direction.
    TSily_Dwukierunkowe Punkt(double theta, double ksi) const;
    // One point for each ratio of the table of ksi, as the uniaxial curves.
    TTab_Sily_Dwukierunkowe Krzywa(double theta) const;
    // For each of the directions 360·k/kierunkow the plane with N = NEd, solved for its depth.
    // The range of N is its least and largest value over the table of ksi in each direction;
    // in fire N need not grow with the depth everywhere, and where several depths give NEd
    // the contour takes the one whose moment reaches farthest from the origin in that
    // direction (Mx·cos theta + My·sin theta the largest), as the uniaxial check takes the
    // moment farthest from M = 0; the two differ only where a branch in fire crosses NEd on
    // both sides of M = 0, and then the contour keeps the resistance on its own side.
    TKontur Kontur(double NEd, int kierunkow = 72) const;

    // The simplified criterion for one load.
    TKryterium_Uproszczone Kryterium_Uproszczone(double NEd, double MEdx, double MEdy) const;

private:
    TSily_Dwukierunkowe Punkt(const TKierunek& k, double ksi) const;
    double Sigma_Preta(std::size_t j, double eps) const;

    TBeton beton_{};
    double fcd_ = 0;             // MPa
    double szer_ = 0;            // m
    double wys_ = 0;             // m
    double pole_komorki_ = 0;    // m²
    double fyk_ = 0;             // MPa
    double eps_yk_ = 0;          // per mille
    std::vector<double> x_;      // m, centres of the columns that count
    std::vector<double> y_;      // m, centres of the rows that count
    std::vector<double> waga_x_; // the part of each column that counts, 1 unless cut
    std::vector<double> waga_y_; // the same of each row
    double krok_x_ = 0;          // m, the grid's column width
    double suma_x_ = 0;          // m, their sums, weighted
    double suma_y_ = 0;
    double pole_y_ = 0; // the weights of the rows summed
    // The column centres rise and the row centres fall (the grid's order, always so): the
    // strain of a plane is then monotonic along a row and down a column.
    bool uporzadkowane_ = false;
    // m, the extreme fibres of the concrete that counts, each cut row or column with its part:
    // in fire the strain limits hold on them as well (TGlobal::W_Granicach_Zredukowanego).
    double x_lewa_ = 0;
    double x_prawa_ = 0;
    double y_dolna_ = 0;
    double y_gorna_ = 0;
    // Prefix sums of the powers 0 to 3 of the centres in x_, weighted: [k][c] sums the first
    // c of them.
    std::vector<double> potegi_x_[4];
    std::vector<TPret> prety_;
    std::vector<TStal_Pozar> prawa_; // per bar; used when the bar is above temp_bez_redukcji
    bool pozar_ = false;
    // From this ratio of the depth on, N does not fall as the depth grows (below it a hot
    // bar past the end of its yield plateau may make it fall); 0 without hot bars.
    double ksi_monotoniczne_ = 0;
    double NRd_ = 0; // kN
    // theta = 0, 90, 180, 270; where the state has the branches without My, these at 0 and 180
    // and at 90 and 270 the planes turned until Mx vanishes
    TTab_Sily_Dwukierunkowe osiowe_[4];
};

// The N-Mx-My surface at the resolution of the ksi table for a fixed set of directions,
// computed once; contours and checks at any NEd interpolate it linearly in N, which is what
// makes thousands of load cases cheap. On the default section its contour lies within 0,2 %
// of the largest moment of the solved one (TPrzekroj_Dwukierunkowy::Kontur), and so does the
// utilisation, except in fire near the tension end of the range of N, where N turns back over
// the shallowest depths and the table's step of 0,01 in ksi is coarse: within 1 % there. Its
// range of N is the same as the solved contour's. A single check that must be exact uses
// Sprawdz_Na_Konturze on the solved contour.
class TPowierzchnia_NM {
public:
    explicit TPowierzchnia_NM(const TPrzekroj_Dwukierunkowy& przekroj, int kierunkow = 72);

    TKontur Kontur(double NEd) const;
    TSprawdzenie_Dwukierunkowe Sprawdz(double NEd, double MEdx, double MEdy) const;

private:
    TPrzekroj_Dwukierunkowy przekroj_; // a copy: the surface outlives what it was built from
    std::vector<double> theta_;
    std::vector<TTab_Sily_Dwukierunkowe> krzywe_; // one per direction
    // Per direction: the index of the table after which N no longer falls, and N's range, kN.
    std::vector<std::size_t> spadek_do_;
    std::vector<double> N_min_;
    std::vector<double> N_max_;
};

// The check of (MEdx, MEdy) against a contour: the utilisation along the ray from the origin
// and, computed separately from the contour's outline, inside or outside. A point within
// tol_konturu of the contour's size from the outline counts as on it, hence inside.
inline constexpr double tol_konturu = 1e-9;
TSprawdzenie_Dwukierunkowe Sprawdz_Na_Konturze(const TKontur& kontur, double MEdx, double MEdy);

// The exponent a of the simplified criterion for the ratio NEd/NRd: 1,0 up to 0,1, 1,5 at 0,7,
// 2,0 at 1,0 and beyond, linear between.
double Wykladnik_Kryterium(double stosunek);
