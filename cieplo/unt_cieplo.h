#pragma once

// The temperature field of a rectangular concrete section in fire (the standard curve or
// another, see unt_krzywa_pozaru.h): a transient two-dimensional heat flow solved on a regular
// mesh. Plain C++, no Qt, no I/O.
//
// Frame: origin at the centre of the rectangle, x to the right, y upward, as in the section
// analysis. Temperatures in °C, lengths in m, times in s unless a name says otherwise.

#include "unt_blad.h"
#include "unt_krzywa_pozaru.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The edges of the rectangle, in the order of every per-edge table here.
enum class TKrawedz : int { gorna = 0, dolna = 1, lewa = 2, prawa = 3 };
inline constexpr int liczba_krawedzi = 4;

enum class TPrzewodnosc { dolna, gorna }; // lower or upper limit of the conductivity

// The default mesh size and time step, chosen from the convergence tests. They are also the
// coarsest accepted: only there has halving both been shown to move no bar temperature by
// more than 2 % or 5 °C and no isotherm depth by 0,5 mm (sections of 0,25 to 0,6 m, R60 to
// R240); a coarser mesh can be far off (1 m gave a burnt depth of 0,122 m for 0,030).
inline constexpr double oczko_domyslne = 0.005;        // m
inline constexpr double krok_domyslny = 10.0;          // s
inline constexpr double oczko_maks = oczko_domyslne;   // m
inline constexpr double krok_maks = krok_domyslny;     // s
inline constexpr double czas_maks_min = 24 * 60;       // min, the longest fire accepted
inline constexpr std::int64_t maks_wezlow = 2'000'000; // nodes of the whole mesh
// Node updates (time steps × nodes of the part solved) one field may take: about 0,15 s of one
// core of this machine with AVX-512, 0,7 s without any vector unit, so that every field
// accepted finishes in seconds. The default
// mesh and step at R240 take 6·10⁶ on a 600 × 600 section, 7·10⁷ on 2 × 2 m.
inline constexpr double maks_pracy = 2e8;
inline constexpr double izoterma_opalenia = 500; // °C, edge of the burnt concrete

// The fire the program assumes where the user names none: the one table of its defaults, which
// the thermal task, the fire's inputs, the fire dialog and the tool's help read.
struct TDomyslne_Pozaru {
    double czas_min;          // min, the time of the field: R90
    double wilgotnosc;        // %, the moisture content
    TPrzewodnosc przewodnosc; // the limit of the conductivity
};
inline constexpr TDomyslne_Pozaru domyslne_pozaru = {90, 1.5, TPrzewodnosc::dolna};
// The moisture contents the window and the tool offer: those EN 1992-1-2 3.3.2(1) tabulates.
inline constexpr std::array<double, 3> wilgotnosci_betonu = {0, 1.5, 3}; // %

// What the fire analysis is asked.
struct TZadanie_Ciepla {
    double szer = 0.35;                             // m, b (along x)
    double wys = 0.5;                               // m, h (along y)
    std::array<bool, liczba_krawedzi> nagrzewane{}; // exposed edges, indexed by TKrawedz
    // min: the time of the field; for a fire with cooling and maksima, unused.
    double czas_min = domyslne_pozaru.czas_min;
    TKrzywa_Pozaru krzywa = TKrzywa_Pozaru::Normowa();
    // For a fire with cooling: the field is stepped to the end of the fire and on until every
    // node has passed its own maximum, and the field returned holds each node's maximum.
    bool maksima = false;
    double wilgotnosc = domyslne_pozaru.wilgotnosc; // %, moisture content, 0 to 3
    TPrzewodnosc przewodnosc = domyslne_pozaru.przewodnosc;
    double oczko = oczko_domyslne; // m, largest mesh size (the mesh is made to fit the rectangle)
    double krok = krok_domyslny;   // s, largest time step (the step is also held stable)
    bool symetria = true;          // solve one half or quarter when the exposure is symmetric
    // The widest of the field's loops to take, in lanes: 8 (AVX-512), 4 (AVX2), 2 (SSE2) or 1,
    // each as far as the processor has it. Every width gives the same bits.
    int pasy = 8;
};

// An input the fire analysis refuses: its kind (the temperature field's part of
// TRodzaj_Bledu) and the value named, then the limits and what else the wording needs
// (TRodzaj_Bledu lists them); lang/ words it.
class TBlad_Ciepla : public TBlad {
public:
    using TRodzaj = TRodzaj_Bledu;
    TBlad_Ciepla(TRodzaj rodzaj, double wartosc, const std::vector<double>& dalsze = {});
    TRodzaj rodzaj;
    double wartosc;
};

// Progress of a long computation and the way to stop it; the caller implements it.
class TPostep_Ciepla {
public:
    virtual ~TPostep_Ciepla() = default;
    // ulamek: 0 … 1 of the fire duration done.
    virtual void Postep(double ulamek) = 0;
    // Asked between time steps; true stops the computation.
    virtual bool Przerwij() = 0;
};

// The field at the time asked, or each node's maximum over the whole fire.
struct TPole_Temperatur {
    double szer = 0;          // m
    double wys = 0;           // m
    int nx = 0;               // intervals along x; nodes nx + 1, from x = -szer/2
    int ny = 0;               // intervals along y; nodes ny + 1, from y = -wys/2
    double dx = 0;            // m
    double dy = 0;            // m
    std::vector<double> temp; // °C, node (i, j) at [j * (nx + 1) + i]
    std::array<bool, liczba_krawedzi> nagrzewane{};
    // m, depth of the 500 °C isotherm along the normal at the middle of each exposed edge.
    // Between two exposed opposite edges the field is the same seen from either, so the normal
    // is followed only to the middle: where the concrete is still at 500 °C or above there,
    // the isotherm has no depth from this edge; the depth holds half the extent (the middle)
    // and do_srodka says so. From an edge whose opposite one is cold the normal runs across
    // the whole section, and a field above 500 °C all the way gives the whole extent.
    std::array<std::optional<double>, liczba_krawedzi> glebokosc_izotermy{};
    std::array<bool, liczba_krawedzi> do_srodka{}; // 500 °C or above up to the middle
    // m, the largest isotherm depth, rounded up to the next mm; an edge whose isotherm reaches
    // the middle counts with the whole extent across: the section is burnt through, not
    // burnt to exactly its middle.
    double glebokosc = 0;
    double czas = 0;      // s, the time of the field, or where the maxima were all passed
    bool maksima = false; // temp holds each node's maximum over the whole fire
    // temp holds each node's highest temperature up to czas (a fire that cools, at a time)
    bool najwyzsze_do_czasu = false;
    std::string krzywa; // the fire curve's name
    double krok = 0;    // s, the time step used
    std::int64_t liczba_krokow = 0;
    double cieplo_doplywu = 0; // J/m, heat that entered through the faces, net

    double Wezel(int i, int j) const { return temp[static_cast<std::size_t>(j) * (nx + 1) + i]; }
    // °C at a point, interpolated between the four nodes around it; a point outside the
    // rectangle takes the temperature of the nearest point of the rectangle.
    double Temperatura(double x, double y) const;
    double Najwyzsza() const;
};

// The standard temperature-time curve, t in minutes.
inline double Temperatura_Gazu(double t_min)
{
    return Temperatura_Normowa(t_min);
}

// Material laws of normal-weight concrete; wilgotnosc in %.
double Gestosc(double temp);                            // kg/m³
double Cieplo_Wlasciwe(double temp, double wilgotnosc); // J/kgK
double Przewodnosc(double temp, TPrzewodnosc granica);  // W/mK

// Checks the task, then steps the field through the fire. Nothing when stopped through
// postep. Throws TBlad_Ciepla for an input it refuses.
std::optional<TPole_Temperatur> Oblicz_Pole(const TZadanie_Ciepla& z,
                                            TPostep_Ciepla* postep = nullptr);

// Raises TBlad_Ciepla for the first input it refuses; Oblicz_Pole calls it first.
void Sprawdz_Zadanie(const TZadanie_Ciepla& z);
