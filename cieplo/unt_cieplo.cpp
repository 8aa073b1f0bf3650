#include "unt_cieplo.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__) && defined(__x86_64__)
#define TARLUN_AVX2 1
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double temp_poczatkowa = 20;   // °C, the section and the air before the fire
constexpr double alfa_chlodna = 9;       // W/m²K, a face away from the fire, radiation included
constexpr double emisyjnosc = 0.7 * 1.0; // εm·εf, with the configuration factor 1
constexpr double sigma = 5.67e-8;        // W/m²K⁴
constexpr double kelwin = 273;
constexpr double gestosc_20 = 2300; // kg/m³
constexpr double zapas_stabilnosci = 0.9;
constexpr int krokow_postepu = 200; // progress reports over one computation
// °C per step: a node warming by less is taken as past its maximum (rounding, not heat).
constexpr double prog_wzrostu = 1e-9;

// The conductivity of EN 1992-1-2 3.3.3(2), (3.7) and (3.8), λc = a0 + a1·θ + a2·θ², its
// coefficients per °C, with θ held to 20 … 1200 °C.
struct TPrzewodnosc_Wzor {
    double a0, a1, a2;
};
constexpr TPrzewodnosc_Wzor Wzor(TPrzewodnosc granica)
{
    // 2 − 0,2451·(θ/100) + 0,0107·(θ/100)² and 1,36 − 0,136·(θ/100) + 0,0057·(θ/100)²
    return granica == TPrzewodnosc::gorna ? TPrzewodnosc_Wzor{2, -0.2451e-2, 0.0107e-4}
                                          : TPrzewodnosc_Wzor{1.36, -0.136e-2, 0.0057e-4};
}
// The one evaluation: the material law and every lane of the field's loops take these
// operations in this order. max(θ, 20) and min(1200, ·) pick as the lanes' max and min do.
inline double Lambda(const TPrzewodnosc_Wzor& w, double temp)
{
    const double t = std::min(1200.0, std::max(temp, 20.0));
    return w.a0 + t * (w.a1 + t * w.a2);
}

// The heat capacity ρ·cp at every whole °C, read with linear interpolation between them:
// each row holds the value and its rise to the next row. The table (rather than the laws)
// also spreads the step of cp at 100 °C over one degree.
constexpr int tablica_do = 1600; // °C
struct TWiersz_Tablicy {
    double wartosc = 0;
    double przyrost = 0;
};
struct TTablice {
    TPrzewodnosc_Wzor lambda;
    std::vector<TWiersz_Tablicy> pojemnosc; // J/m³K, ρ·cp
    double stala = 0;                       // J/m³K, the value of the rows below stala_do
    double stala_do = 0;                    // °C

    TTablice(double wilgotnosc, TPrzewodnosc granica)
        : lambda(Wzor(granica)), pojemnosc(tablica_do + 2)
    {
        for (int k = 0; k <= tablica_do + 1; ++k)
            pojemnosc[k].wartosc = Gestosc(k) * Cieplo_Wlasciwe(k, wilgotnosc);
        for (int k = 0; k <= tablica_do; ++k)
            pojemnosc[k].przyrost = pojemnosc[k + 1].wartosc - pojemnosc[k].wartosc;
        // The rows from 0 °C that hold one value and rise by nothing: a reading below
        // stala_do gives that value exactly.
        stala = pojemnosc[0].wartosc;
        int k = 0;
        while (k <= tablica_do && pojemnosc[k].wartosc == stala && pojemnosc[k].przyrost == 0)
            ++k;
        stala_do = k;
    }
    static double Czytaj(const TWiersz_Tablicy* t, double temp)
    {
        const double u = std::min(std::max(temp, 0.0), static_cast<double>(tablica_do));
        const int k = static_cast<int>(u);
        return t[k].wartosc + (u - k) * t[k].przyrost;
    }
};

enum class TBrzeg { ogien, chlodny, symetria };

constexpr double promieniowanie = emisyjnosc * sigma;       // W/m²K⁴
constexpr double promieniowanie_4 = 4 * emisyjnosc * sigma; // W/m²K⁴, its derivative's factor

// The faces of one edge during a step: their kind, the gas's temperature, its fourth power in
// kelvin and the fire's film coefficient.
struct TSciana {
    TBrzeg rodzaj;
    double gaz, gaz4, alfa;
};

// One face of length L at a node at temperature t: the net flux in (bq) and its derivative
// against the node's temperature (negated, bb), for the implicit treatment.
inline void Twarz(const TSciana& s, double t, double L, double& bq, double& bb)
{
    if (s.rodzaj == TBrzeg::ogien) {
        const double tm = t + kelwin;
        const double tm3 = tm * tm * tm;
        bq += L * (s.alfa * (s.gaz - t) + promieniowanie * (s.gaz4 - tm3 * tm));
        bb += L * (s.alfa + promieniowanie_4 * tm3);
    } else if (s.rodzaj == TBrzeg::chlodny) {
        bq += L * alfa_chlodna * (temp_poczatkowa - t);
        bb += L * alfa_chlodna;
    }
}

// A node with faces to the air, of volume v: its new temperature in t from the net flow q from
// its neighbours and its faces' bq and bb (Twarz); the heat it gained through them. rosnie set
// where it warms.
inline double Krok_Brzegowy(const TWiersz_Tablicy* pojemnosc, double& t, double v, double q,
                            double bq, double bb, double dt, bool& rosnie)
{
    const double C = TTablice::Czytaj(pojemnosc, t) * v;
    const double zmiana = dt * (q + bq) / (C + dt * bb);
    t += zmiana;
    rosnie = rosnie || zmiana > prog_wzrostu;
    return dt * (bq - bb * zmiana);
}

// Nodes k0 <= k < n of a run along an edge, each with one face of that edge (none on a line
// of symmetry) of length L[k] and the net flow q[k] from its neighbours: their new
// temperatures in t and the heat each gained through its face in dop; rosnie set where one
// warms.
void Brzegowe(const TWiersz_Tablicy* pojemnosc, const TSciana& s, double dt, const double* q,
              double* t, const double* v, const double* L, double* dop, int k0, int n, bool& rosnie)
{
    for (int k = k0; k < n; ++k) {
        double bq = 0, bb = 0;
        Twarz(s, t[k], L[k], bq, bb);
        dop[k] = Krok_Brzegowy(pojemnosc, t[k], v[k], q[k], bq, bb, dt, rosnie);
    }
}

#if defined(__SSE2__)
// Two at once, each lane with the operations of Lambda and TTablice::Czytaj.
__m128d Lambda_Dwa(const TPrzewodnosc_Wzor& w, __m128d temp)
{
    const __m128d t = _mm_min_pd(_mm_set1_pd(1200.0), _mm_max_pd(_mm_set1_pd(20.0), temp));
    return _mm_add_pd(
        _mm_set1_pd(w.a0),
        _mm_mul_pd(t, _mm_add_pd(_mm_set1_pd(w.a1), _mm_mul_pd(t, _mm_set1_pd(w.a2)))));
}
__m128d Czytaj_Dwa(const TWiersz_Tablicy* t, __m128d temp)
{
    // max(0, temp) and min(do, u) pick as std::max(temp, 0.0) and std::min(u, do) do.
    const __m128d u = _mm_min_pd(_mm_set1_pd(static_cast<double>(tablica_do)),
                                 _mm_max_pd(_mm_setzero_pd(), temp));
    const __m128i k = _mm_cvttpd_epi32(u);
    const __m128d r0 = _mm_loadu_pd(&t[_mm_cvtsi128_si32(k)].wartosc);
    const __m128d r1 = _mm_loadu_pd(&t[_mm_cvtsi128_si32(_mm_shuffle_epi32(k, 1))].wartosc);
    return _mm_add_pd(_mm_unpacklo_pd(r0, r1),
                      _mm_mul_pd(_mm_sub_pd(u, _mm_cvtepi32_pd(k)), _mm_unpackhi_pd(r0, r1)));
}
#endif

#if defined(TARLUN_AVX2)
// Where the processor has AVX2 (four at a time) or AVX-512 (eight): each lane with the
// operations of Lambda, TTablice::Czytaj and the loops of Oblicz_Pole; each loop starts at
// i0 and returns where it stopped.
#define TARLUN_CEL(cel) __attribute__((target(cel)))
#define TARLUN_WCIAGNIJ(cel) __attribute__((target(cel), always_inline)) inline

TARLUN_WCIAGNIJ("avx2") __m256d Lambda_Cztery(const TPrzewodnosc_Wzor& w, __m256d temp)
{
    const __m256d t =
        _mm256_min_pd(_mm256_set1_pd(1200.0), _mm256_max_pd(_mm256_set1_pd(20.0), temp));
    return _mm256_add_pd(_mm256_set1_pd(w.a0),
                         _mm256_mul_pd(t, _mm256_add_pd(_mm256_set1_pd(w.a1),
                                                        _mm256_mul_pd(t, _mm256_set1_pd(w.a2)))));
}

TARLUN_WCIAGNIJ("avx2") __m256d Czytaj_Cztery(const TWiersz_Tablicy* t, __m256d temp)
{
    const __m256d u = _mm256_min_pd(_mm256_set1_pd(static_cast<double>(tablica_do)),
                                    _mm256_max_pd(_mm256_setzero_pd(), temp));
    const __m128i k = _mm256_cvttpd_epi32(u);
    const __m128d r0 = _mm_loadu_pd(&t[_mm_cvtsi128_si32(k)].wartosc);
    const __m128d r1 = _mm_loadu_pd(&t[_mm_extract_epi32(k, 1)].wartosc);
    const __m128d r2 = _mm_loadu_pd(&t[_mm_extract_epi32(k, 2)].wartosc);
    const __m128d r3 = _mm_loadu_pd(&t[_mm_extract_epi32(k, 3)].wartosc);
    const __m256d a = _mm256_insertf128_pd(_mm256_castpd128_pd256(r0), r2, 1);
    const __m256d b = _mm256_insertf128_pd(_mm256_castpd128_pd256(r1), r3, 1);
    return _mm256_add_pd(
        _mm256_unpacklo_pd(a, b),
        _mm256_mul_pd(_mm256_sub_pd(u, _mm256_cvtepi32_pd(k)), _mm256_unpackhi_pd(a, b)));
}

// The flows to the right neighbour of nodes i < n - 1 of a row.
TARLUN_CEL("avx2")
int Boczne_Cztery(const TPrzewodnosc_Wzor& lambda, const double* t, double g, double* w, int i0,
                  int n)
{
    int i = i0;
    for (; i + 4 <= n; i += 4) {
        const __m256d a = _mm256_loadu_pd(&t[i]);
        const __m256d b = _mm256_loadu_pd(&t[i + 1]);
        const __m256d l =
            Lambda_Cztery(lambda, _mm256_mul_pd(_mm256_set1_pd(0.5), _mm256_add_pd(a, b)));
        _mm256_storeu_pd(&w[i],
                         _mm256_mul_pd(_mm256_mul_pd(l, _mm256_set1_pd(g)), _mm256_sub_pd(b, a)));
    }
    return i;
}

// The flows to the row above of nodes i < n; gy[i] the conductance's width over its length.
TARLUN_CEL("avx2")
int W_Gore_Cztery(const TPrzewodnosc_Wzor& lambda, const double* t, const double* t_gora,
                  const double* gy, double* w, int i0, int n)
{
    int i = i0;
    for (; i + 4 <= n; i += 4) {
        const __m256d a = _mm256_loadu_pd(&t[i]);
        const __m256d b = _mm256_loadu_pd(&t_gora[i]);
        const __m256d l =
            Lambda_Cztery(lambda, _mm256_mul_pd(_mm256_set1_pd(0.5), _mm256_add_pd(a, b)));
        _mm256_storeu_pd(
            &w[i], _mm256_mul_pd(_mm256_mul_pd(l, _mm256_loadu_pd(&gy[i])), _mm256_sub_pd(b, a)));
    }
    return i;
}

// The nodes i0 <= i < n with no face to the air; rosnie set where one warms.
TARLUN_CEL("avx2")
int Wezly_Cztery(const TWiersz_Tablicy* pojemnosc, double* t, const double* v, const double* wb,
                 const double* z_dolu, const double* do_gory, double dt, int i0, int n,
                 bool& rosnie)
{
    int i = i0;
    int maska = 0;
    for (; i + 4 <= n; i += 4) {
        __m256d q = _mm256_sub_pd(_mm256_setzero_pd(), _mm256_loadu_pd(&wb[i - 1]));
        q = _mm256_add_pd(q, _mm256_loadu_pd(&wb[i]));
        q = _mm256_sub_pd(q, _mm256_loadu_pd(&z_dolu[i]));
        q = _mm256_add_pd(q, _mm256_loadu_pd(&do_gory[i]));
        const __m256d ti = _mm256_loadu_pd(&t[i]);
        const __m256d C = _mm256_mul_pd(Czytaj_Cztery(pojemnosc, ti), _mm256_loadu_pd(&v[i]));
        const __m256d zmiana = _mm256_div_pd(_mm256_mul_pd(_mm256_set1_pd(dt), q), C);
        _mm256_storeu_pd(&t[i], _mm256_add_pd(ti, zmiana));
        maska |=
            _mm256_movemask_pd(_mm256_cmp_pd(zmiana, _mm256_set1_pd(prog_wzrostu), _CMP_GT_OQ));
    }
    rosnie = rosnie || maska != 0;
    return i;
}

// GCC 12's headers fill the unused lanes of these intrinsics from an "undefined" vector and
// then warn of it being used uninitialised where they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
TARLUN_WCIAGNIJ("avx512f") __m512d Lambda_Osiem(const TPrzewodnosc_Wzor& w, __m512d temp)
{
    const __m512d t =
        _mm512_min_pd(_mm512_set1_pd(1200.0), _mm512_max_pd(_mm512_set1_pd(20.0), temp));
    return _mm512_add_pd(_mm512_set1_pd(w.a0),
                         _mm512_mul_pd(t, _mm512_add_pd(_mm512_set1_pd(w.a1),
                                                        _mm512_mul_pd(t, _mm512_set1_pd(w.a2)))));
}

// Rows k0 … k3 of the table side by side.
TARLUN_WCIAGNIJ("avx512f")
__m512d Wiersze_Cztery(const TWiersz_Tablicy* t, int k0, int k1, int k2, int k3)
{
    const __m256d lo = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(&t[k0].wartosc)),
                                            _mm_loadu_pd(&t[k1].wartosc), 1);
    const __m256d hi = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(&t[k2].wartosc)),
                                            _mm_loadu_pd(&t[k3].wartosc), 1);
    return _mm512_insertf64x4(_mm512_castpd256_pd512(lo), hi, 1);
}

// Eight rows of the table: the lanes' indices through memory and one load of a row each (the
// processor's gather is slower here).
TARLUN_WCIAGNIJ("avx512f") __m512d Czytaj_Osiem(const TWiersz_Tablicy* t, __m512d temp)
{
    const __m512d u = _mm512_min_pd(_mm512_set1_pd(static_cast<double>(tablica_do)),
                                    _mm512_max_pd(_mm512_setzero_pd(), temp));
    const __m256i k = _mm512_cvttpd_epi32(u);
    alignas(32) int kk[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(kk), k);
    // a: rows of lanes 0, 2, 4, 6; b: of lanes 1, 3, 5, 7; unpacked in place within 128 bits.
    const __m512d a = Wiersze_Cztery(t, kk[0], kk[2], kk[4], kk[6]);
    const __m512d b = Wiersze_Cztery(t, kk[1], kk[3], kk[5], kk[7]);
    return _mm512_add_pd(
        _mm512_unpacklo_pd(a, b),
        _mm512_mul_pd(_mm512_sub_pd(u, _mm512_cvtepi32_pd(k)), _mm512_unpackhi_pd(a, b)));
}

// The lanes of a run i <= k < n that lie in it, eight at most.
TARLUN_WCIAGNIJ("avx512f") __mmask8 Maska(int i, int n)
{
    return n - i >= 8 ? __mmask8(0xFF) : static_cast<__mmask8>((1u << (n - i)) - 1);
}

// The heat capacities of eight nodes; where all of them lie below the table's constant part,
// that value itself (what each lane's reading gives there, its rise being zero).
TARLUN_WCIAGNIJ("avx512f")
__m512d Pojemnosc_Osiem(const TTablice& tab, __m512d ti, __mmask8 m)
{
    if ((_mm512_cmp_pd_mask(ti, _mm512_set1_pd(tab.stala_do), _CMP_LT_OQ) & m) == m)
        return _mm512_set1_pd(tab.stala);
    return Czytaj_Osiem(tab.pojemnosc.data(), ti);
}

// The loops below run to the end of the run, the last lanes masked.
TARLUN_CEL("avx512f")
int Boczne_Osiem(const TPrzewodnosc_Wzor& lambda, const double* t, double g, double* w, int n)
{
    for (int i = 0; i < n; i += 8) {
        const __mmask8 m = Maska(i, n);
        const __m512d a = _mm512_maskz_loadu_pd(m, &t[i]);
        const __m512d b = _mm512_maskz_loadu_pd(m, &t[i + 1]);
        const __m512d l =
            Lambda_Osiem(lambda, _mm512_mul_pd(_mm512_set1_pd(0.5), _mm512_add_pd(a, b)));
        _mm512_mask_storeu_pd(
            &w[i], m, _mm512_mul_pd(_mm512_mul_pd(l, _mm512_set1_pd(g)), _mm512_sub_pd(b, a)));
    }
    return n;
}
TARLUN_CEL("avx512f")
int W_Gore_Osiem(const TPrzewodnosc_Wzor& lambda, const double* t, const double* t_gora,
                 const double* gy, double* w, int n)
{
    for (int i = 0; i < n; i += 8) {
        const __mmask8 m = Maska(i, n);
        const __m512d a = _mm512_maskz_loadu_pd(m, &t[i]);
        const __m512d b = _mm512_maskz_loadu_pd(m, &t_gora[i]);
        const __m512d l =
            Lambda_Osiem(lambda, _mm512_mul_pd(_mm512_set1_pd(0.5), _mm512_add_pd(a, b)));
        _mm512_mask_storeu_pd(
            &w[i], m,
            _mm512_mul_pd(_mm512_mul_pd(l, _mm512_maskz_loadu_pd(m, &gy[i])), _mm512_sub_pd(b, a)));
    }
    return n;
}
TARLUN_CEL("avx512f")
int Wezly_Osiem(const TTablice& tab, double* t, const double* v, const double* wb,
                const double* z_dolu, const double* do_gory, double dt, int i0, int n, bool& rosnie)
{
    unsigned maska = 0;
    for (int i = i0; i < n; i += 8) {
        const __mmask8 m = Maska(i, n);
        __m512d q = _mm512_sub_pd(_mm512_setzero_pd(), _mm512_maskz_loadu_pd(m, &wb[i - 1]));
        q = _mm512_add_pd(q, _mm512_maskz_loadu_pd(m, &wb[i]));
        q = _mm512_sub_pd(q, _mm512_maskz_loadu_pd(m, &z_dolu[i]));
        q = _mm512_add_pd(q, _mm512_maskz_loadu_pd(m, &do_gory[i]));
        const __m512d ti = _mm512_maskz_loadu_pd(m, &t[i]);
        const __m512d C =
            _mm512_mul_pd(Pojemnosc_Osiem(tab, ti, m), _mm512_maskz_loadu_pd(m, &v[i]));
        const __m512d zmiana = _mm512_maskz_div_pd(m, _mm512_mul_pd(_mm512_set1_pd(dt), q), C);
        _mm512_mask_storeu_pd(&t[i], m, _mm512_add_pd(ti, zmiana));
        maska |= _mm512_mask_cmp_pd_mask(m, zmiana, _mm512_set1_pd(prog_wzrostu), _CMP_GT_OQ);
    }
    rosnie = rosnie || maska != 0;
    return std::max(i0, n);
}
// Brzegowe, eight nodes at a time.
TARLUN_CEL("avx512f")
int Brzegowe_Osiem(const TTablice& tab, const TSciana& s, double dt, const double* q, double* t,
                   const double* v, const double* L, double* dop, int k0, int n, bool& rosnie)
{
    const __m512d zero = _mm512_setzero_pd();
    const __m512d v_dt = _mm512_set1_pd(dt);
    unsigned maska = 0;
    for (int k = k0; k < n; k += 8) {
        const __mmask8 m = Maska(k, n);
        const __m512d ti = _mm512_maskz_loadu_pd(m, &t[k]);
        const __m512d l = _mm512_maskz_loadu_pd(m, &L[k]);
        __m512d bq = zero, bb = zero;
        if (s.rodzaj == TBrzeg::ogien) {
            const __m512d tm = _mm512_add_pd(ti, _mm512_set1_pd(kelwin));
            const __m512d tm3 = _mm512_mul_pd(_mm512_mul_pd(tm, tm), tm);
            const __m512d konw =
                _mm512_mul_pd(_mm512_set1_pd(s.alfa), _mm512_sub_pd(_mm512_set1_pd(s.gaz), ti));
            const __m512d prom =
                _mm512_mul_pd(_mm512_set1_pd(promieniowanie),
                              _mm512_sub_pd(_mm512_set1_pd(s.gaz4), _mm512_mul_pd(tm3, tm)));
            bq = _mm512_add_pd(zero, _mm512_mul_pd(l, _mm512_add_pd(konw, prom)));
            bb = _mm512_add_pd(
                zero, _mm512_mul_pd(
                          l, _mm512_add_pd(_mm512_set1_pd(s.alfa),
                                           _mm512_mul_pd(_mm512_set1_pd(promieniowanie_4), tm3))));
        } else if (s.rodzaj == TBrzeg::chlodny) {
            const __m512d la = _mm512_mul_pd(l, _mm512_set1_pd(alfa_chlodna));
            bq = _mm512_add_pd(
                zero, _mm512_mul_pd(la, _mm512_sub_pd(_mm512_set1_pd(temp_poczatkowa), ti)));
            bb = _mm512_add_pd(zero, la);
        }
        const __m512d C =
            _mm512_mul_pd(Pojemnosc_Osiem(tab, ti, m), _mm512_maskz_loadu_pd(m, &v[k]));
        const __m512d zmiana = _mm512_maskz_div_pd(
            m, _mm512_mul_pd(v_dt, _mm512_add_pd(_mm512_maskz_loadu_pd(m, &q[k]), bq)),
            _mm512_add_pd(C, _mm512_mul_pd(v_dt, bb)));
        _mm512_mask_storeu_pd(&dop[k], m,
                              _mm512_mul_pd(v_dt, _mm512_sub_pd(bq, _mm512_mul_pd(bb, zmiana))));
        _mm512_mask_storeu_pd(&t[k], m, _mm512_add_pd(ti, zmiana));
        maska |= _mm512_mask_cmp_pd_mask(m, zmiana, _mm512_set1_pd(prog_wzrostu), _CMP_GT_OQ);
    }
    rosnie = rosnie || maska != 0;
    return std::max(k0, n);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#undef TARLUN_CEL
#undef TARLUN_WCIAGNIJ
#endif

// Depth at which the temperatures along a normal, sampled every d from the face, fall
// below the isotherm; nothing when they do not up to the n-th sample.
template <class F> std::optional<double> Glebokosc_Izotermy(F wartosc, int n, double d)
{
    if (wartosc(0) < izoterma_opalenia)
        return 0.0;
    for (int k = 1; k <= n; ++k) {
        const double v = wartosc(k);
        if (v < izoterma_opalenia) {
            const double u = wartosc(k - 1);
            return (k - 1 + (u - izoterma_opalenia) / (u - v)) * d;
        }
    }
    return std::nullopt;
}

// Intervals along a side: even, so that a node line runs through the middle of each edge.
double Przedzialy(double bok, double oczko)
{
    return 2 * std::max(1.0, std::ceil(bok / (2 * oczko) - 1e-9));
}

// The largest stable explicit step: the smallest heat capacity over the conductances of a
// node; the faces are taken implicitly and set no limit.
double Krok_Stabilny(const TTablice& tab, double dx, double dy)
{
    double lambda_maks = 0, pojemnosc_min = 1e300;
    for (int k = 0; k <= tablica_do; ++k) {
        lambda_maks = std::max(lambda_maks, Lambda(tab.lambda, k));
        pojemnosc_min = std::min(pojemnosc_min, tab.pojemnosc[k].wartosc);
    }
    return zapas_stabilnosci * pojemnosc_min * dx * dy / (2 * lambda_maks * (dy / dx + dx / dy));
}

// The mesh and the steps of a task; counts as doubles, so that a task too large to hold them
// in integers is still measured.
struct TPlan {
    double czas_min = 0;   // min: the time asked, or the end of a fire whose maxima are asked
    double nx = 0, ny = 0; // intervals of the whole mesh
    bool sym_x = false, sym_y = false;
    double NX = 0, NY = 0; // intervals of the part solved
    double krokow = 0;     // time steps
    double Wezlow() const { return (nx + 1) * (ny + 1); }
    double Pracy() const { return krokow * (NX + 1) * (NY + 1); }
};

TPlan Zaplanuj(const TZadanie_Ciepla& z, const TTablice& tab)
{
    TPlan p;
    p.nx = Przedzialy(z.szer, z.oczko);
    p.ny = Przedzialy(z.wys, z.oczko);
    const auto nag = [&z](TKrawedz k) { return z.nagrzewane[static_cast<int>(k)]; };
    // With the same exposure on opposite edges the field is mirrored about the middle line.
    p.sym_x = z.symetria && nag(TKrawedz::lewa) == nag(TKrawedz::prawa);
    p.sym_y = z.symetria && nag(TKrawedz::gorna) == nag(TKrawedz::dolna);
    p.NX = p.sym_x ? p.nx / 2 : p.nx;
    p.NY = p.sym_y ? p.ny / 2 : p.ny;
    const double krok = std::min(z.krok, Krok_Stabilny(tab, z.szer / p.nx, z.wys / p.ny));
    // At least one step, however short the fire: its length is the time over the steps.
    p.czas_min = z.maksima ? z.krzywa.Koniec_min() : z.czas_min;
    p.krokow = std::max(1.0, std::ceil(p.czas_min * 60 / krok - 1e-9));
    return p;
}

} // namespace

namespace {

std::vector<double> Wartosci(double w, const std::vector<double>& dalsze)
{
    std::vector<double> l{w};
    l.insert(l.end(), dalsze.begin(), dalsze.end());
    return l;
}

} // namespace

TBlad_Ciepla::TBlad_Ciepla(TRodzaj r, double w, const std::vector<double>& dalsze)
    : TBlad(r, {}, Wartosci(w, dalsze)), rodzaj(r), wartosc(w)
{
}

double Gestosc(double temp)
{
    const double t = std::clamp(temp, 20.0, 1200.0);
    if (t <= 115)
        return gestosc_20;
    if (t <= 200)
        return gestosc_20 * (1 - 0.02 * (t - 115) / 85);
    if (t <= 400)
        return gestosc_20 * (0.98 - 0.03 * (t - 200) / 200);
    return gestosc_20 * (0.95 - 0.07 * (t - 400) / 800);
}

double Cieplo_Wlasciwe(double temp, double wilgotnosc)
{
    const double t = std::clamp(temp, 20.0, 1200.0);
    // The peak of the evaporating moisture, between the tabulated contents linearly.
    const double u = std::clamp(wilgotnosc, 0.0, 3.0);
    const double szczyt =
        u <= 1.5 ? 900 + (1470 - 900) * u / 1.5 : 1470 + (2020 - 1470) * (u - 1.5) / 1.5;
    if (t <= 100)
        return 900;
    if (t <= 115)
        return szczyt;
    if (t <= 200)
        return szczyt + (1000 - szczyt) * (t - 115) / 85;
    if (t <= 400)
        return 1000 + (t - 200) / 2;
    return 1100;
}

double Przewodnosc(double temp, TPrzewodnosc granica)
{
    return Lambda(Wzor(granica), temp);
}

void Sprawdz_Zadanie(const TZadanie_Ciepla& z)
{
    using R = TBlad_Ciepla::TRodzaj;
    for (double w : {z.szer, z.wys})
        if (!(w > 0) || !std::isfinite(w))
            throw TBlad_Ciepla(R::wymiar_niedodatni, w);
    if (z.maksima) {
        if (!z.krzywa.Z_Chlodzeniem())
            throw TBlad_Ciepla(R::maksima_bez_chlodzenia, 0);
        if (!(z.krzywa.Koniec_min() <= czas_maks_min))
            throw TBlad_Ciepla(R::czas_za_dlugi, z.krzywa.Koniec_min(), {1});
    } else {
        if (!(z.czas_min > 0))
            throw TBlad_Ciepla(R::czas_niedodatni, z.czas_min);
        if (!(z.czas_min <= czas_maks_min))
            throw TBlad_Ciepla(R::czas_za_dlugi, z.czas_min);
        if (!z.krzywa.Z_Chlodzeniem() && z.czas_min > z.krzywa.Zasieg_min())
            throw TBlad_Ciepla(R::poza_krzywa, z.czas_min);
    }
    if (std::none_of(z.nagrzewane.begin(), z.nagrzewane.end(), [](bool b) { return b; }))
        throw TBlad_Ciepla(R::brak_krawedzi, 0);
    if (!(z.wilgotnosc >= 0 && z.wilgotnosc <= 3))
        throw TBlad_Ciepla(R::wilgotnosc, z.wilgotnosc);
    if (!(z.oczko > 0) || !std::isfinite(z.oczko))
        throw TBlad_Ciepla(R::oczko_niedodatnie, z.oczko);
    if (!(z.krok > 0) || !std::isfinite(z.krok))
        throw TBlad_Ciepla(R::krok_niedodatni, z.krok);
    if (z.oczko > oczko_maks)
        throw TBlad_Ciepla(R::oczko_za_duze, z.oczko, {oczko_maks});
    if (z.krok > krok_maks)
        throw TBlad_Ciepla(R::krok_za_duzy, z.krok, {krok_maks});
    const TPlan p = Zaplanuj(z, TTablice(z.wilgotnosc, z.przewodnosc));
    if (!std::isfinite(p.Wezlow()) || !std::isfinite(p.Pracy())) {
        // Beyond what a double counts: say so with the mesh size, never with an infinity.
        // The mesh the section would get; the size asked for when even that is too small
        // to hold.
        double oczko = std::min(z.szer / p.nx, z.wys / p.ny);
        if (!(oczko > 0))
            oczko = z.oczko;
        throw TBlad_Ciepla(R::oczko_za_male, oczko,
                           {z.szer, z.wys, static_cast<double>(maks_wezlow), maks_pracy});
    }
    if (p.Wezlow() > static_cast<double>(maks_wezlow))
        throw TBlad_Ciepla(R::siatka_pola_za_duza, p.Wezlow(), {static_cast<double>(maks_wezlow)});
    if (p.Pracy() > maks_pracy)
        throw TBlad_Ciepla(R::za_dlugo, p.Pracy(),
                           {p.krokow, (p.NX + 1) * (p.NY + 1), p.nx, p.ny,
                            p.sym_x || p.sym_y ? 1.0 : 0.0, maks_pracy});
}

std::optional<TPole_Temperatur> Oblicz_Pole(const TZadanie_Ciepla& z, TPostep_Ciepla* postep)
{
    Sprawdz_Zadanie(z);
    const auto nag = [&z](TKrawedz k) { return z.nagrzewane[static_cast<int>(k)]; };
    const TTablice tab(z.wilgotnosc, z.przewodnosc);

    TPole_Temperatur w;
    w.szer = z.szer;
    w.wys = z.wys;
    w.nagrzewane = z.nagrzewane;
    const TPlan plan = Zaplanuj(z, tab);
    w.nx = static_cast<int>(plan.nx);
    w.ny = static_cast<int>(plan.ny);
    w.dx = z.szer / w.nx;
    w.dy = z.wys / w.ny;
    const double dx = w.dx;
    const double dy = w.dy;

    // With the same exposure on opposite edges the field is mirrored about the middle line,
    // exactly in the discrete equations too: only the half from the left (from the bottom)
    // to the middle is solved, with no flow across the middle.
    const bool sym_x = plan.sym_x;
    const bool sym_y = plan.sym_y;
    const int NX = static_cast<int>(plan.NX);
    const int NY = static_cast<int>(plan.NY);
    const std::size_t kol = static_cast<std::size_t>(NX) + 1;
    const std::size_t n = kol * (NY + 1);
    const auto rodzaj = [&nag](TKrawedz k) { return nag(k) ? TBrzeg::ogien : TBrzeg::chlodny; };
    const TBrzeg brzeg_lewy = rodzaj(TKrawedz::lewa);
    const TBrzeg brzeg_prawy = sym_x ? TBrzeg::symetria : rodzaj(TKrawedz::prawa);
    const TBrzeg brzeg_dolny = rodzaj(TKrawedz::dolna);
    const TBrzeg brzeg_gorny = sym_y ? TBrzeg::symetria : rodzaj(TKrawedz::gorna);

    // Widths of the nodes' control volumes: half a mesh at every end of the solved part.
    std::vector<double> wx(kol, dx), wy(NY + 1, dy);
    wx.front() = wx.back() = dx / 2;
    wy.front() = wy.back() = dy / 2;
    std::vector<double> objetosc(n);
    for (int j = 0; j <= NY; ++j)
        for (int i = 0; i <= NX; ++i)
            objetosc[j * kol + i] = wx[i] * wy[j];

    w.krzywa = z.krzywa.Nazwa();
    w.maksima = z.maksima;
    const std::int64_t krokow_planu = static_cast<std::int64_t>(plan.krokow);
    w.krok = plan.czas_min * 60 / static_cast<double>(krokow_planu);
    const double dt = w.krok;
    // With maxima asked the field runs on past the end of the fire, to the longest fire
    // accepted at most, and as long as the work allowed.
    const std::int64_t krokow_maks =
        z.maksima ? std::max<std::int64_t>(krokow_planu,
                                           static_cast<std::int64_t>(std::min(
                                               std::floor(czas_maks_min * 60 / dt),
                                               std::floor(maks_pracy / static_cast<double>(n)))))
                  : krokow_planu;
    // A fire that cools, at a time: each node's highest temperature up to that time (heated
    // concrete and steel do not regain their strength as they cool).
    const bool do_czasu = !z.maksima && z.krzywa.Z_Chlodzeniem();
    w.najwyzsze_do_czasu = do_czasu;
    std::vector<double> T_maks;
    if (z.maksima || do_czasu)
        T_maks.assign(n, temp_poczatkowa);
    const double alfa_ognia = z.krzywa.Alfa();

    std::vector<double> T(n, temp_poczatkowa);
#if defined(TARLUN_AVX2)
    static const bool ma_avx2 = __builtin_cpu_supports("avx2") != 0;
    static const bool ma_avx512 = __builtin_cpu_supports("avx512f") != 0;
    const bool avx2 = ma_avx2 && z.pasy >= 4;
    const bool avx512 = ma_avx512 && z.pasy >= 8;
#endif
    [[maybe_unused]] const bool sse2 = z.pasy >= 2;
    const TPrzewodnosc_Wzor lambda = tab.lambda;
    // Of the conductance to the row above: the node's width over the rows' distance.
    std::vector<double> gy(kol);
    for (std::size_t i = 0; i < kol; ++i)
        gy[i] = wx[i] / dy;
    const TWiersz_Tablicy* pojemnosc = tab.pojemnosc.data();
    // A row's flows at the step's start: across its faces to the right neighbour, across its
    // lower faces (kept from the row below) and across its upper faces.
    std::vector<double> wbok(kol), wdol(kol), wgore(kol);
    // The nodes of the bottom and top rows between the corners: their net flows from the
    // neighbours and the heat each gains through its face.
    std::vector<double> q_wiersza(kol), dop_wiersza(kol);
    // The end nodes of the rows between (the left and right edges), done together at the end
    // of the rows: their net flows, temperatures, volumes and heat gained, by row. They are
    // read by nothing after their own row, so their new values may wait.
    struct TKoniec {
        std::vector<double> q, t, v, dop;
        explicit TKoniec(std::size_t n) : q(n), t(n), v(n), dop(n) {}
    };
    TKoniec lewe(static_cast<std::size_t>(NY) + 1), prawe(static_cast<std::size_t>(NY) + 1);

    const std::int64_t co_ile = std::max<std::int64_t>(1, krokow_planu / krokow_postepu);
    double doplyw = 0;
    bool minione = !z.maksima; // every node past its maximum
    std::int64_t s = 0;
    for (; s < krokow_maks; ++s) {
        if (postep != nullptr && s % co_ile == 0) {
            if (postep->Przerwij())
                return std::nullopt;
            postep->Postep(
                std::min(1.0, static_cast<double>(s) / static_cast<double>(krokow_planu)));
        }
        if (z.maksima && s >= krokow_planu && minione)
            break;
        const double gaz = z.krzywa.Temperatura((s + 0.5) * dt / 60);
        const double tg = gaz + kelwin;
        const auto sciana = [&](TBrzeg b) {
            return TSciana{b, gaz, tg * tg * tg * tg, alfa_ognia};
        };
        const TSciana lewa = sciana(brzeg_lewy), prawa = sciana(brzeg_prawy),
                      dolna = sciana(brzeg_dolny), gorna = sciana(brzeg_gorny);
        bool rosnie = false;
        // Row by row: the flows across the row's faces and across its upper faces, then each
        // node's net flow from its neighbours, taken face by face (left, right, below, above),
        // its faces to the air and its new temperature. A row and the row above still hold
        // the step's start when the row's flows are taken; the flows upward are kept for the
        // next row.
        for (int j = 0; j <= NY; ++j) {
            double* t = &T[j * kol];
            const double* v = &objetosc[j * kol];
            const double g = wy[j] / dx;
            int i0 = 0;
#if defined(TARLUN_AVX2)
            if (avx512)
                i0 = Boczne_Osiem(lambda, t, g, wbok.data(), NX);
            if (avx2)
                i0 = Boczne_Cztery(lambda, t, g, wbok.data(), i0, NX);
#endif
#if defined(__SSE2__)
            // Two faces at a time, each lane with the operations of the lines below.
            const __m128d pol = _mm_set1_pd(0.5);
            for (; sse2 && i0 + 2 <= NX; i0 += 2) {
                const __m128d a = _mm_loadu_pd(&t[i0]);
                const __m128d b = _mm_loadu_pd(&t[i0 + 1]);
                const __m128d l = Lambda_Dwa(lambda, _mm_mul_pd(pol, _mm_add_pd(a, b)));
                _mm_storeu_pd(&wbok[i0],
                              _mm_mul_pd(_mm_mul_pd(l, _mm_set1_pd(g)), _mm_sub_pd(b, a)));
            }
#endif
            for (int i = i0; i < NX; ++i)
                wbok[i] = Lambda(lambda, 0.5 * (t[i] + t[i + 1])) * g * (t[i + 1] - t[i]);
            if (j < NY) {
                const double* t_gora = &T[(j + 1) * kol];
                int i1 = 0;
#if defined(TARLUN_AVX2)
                if (avx512)
                    i1 = W_Gore_Osiem(lambda, t, t_gora, gy.data(), wgore.data(), NX + 1);
                if (avx2)
                    i1 = W_Gore_Cztery(lambda, t, t_gora, gy.data(), wgore.data(), i1, NX + 1);
#endif
#if defined(__SSE2__)
                for (; sse2 && i1 + 2 <= NX + 1; i1 += 2) {
                    const __m128d a = _mm_loadu_pd(&t[i1]);
                    const __m128d b = _mm_loadu_pd(&t_gora[i1]);
                    const __m128d l = Lambda_Dwa(lambda, _mm_mul_pd(pol, _mm_add_pd(a, b)));
                    _mm_storeu_pd(&wgore[i1], _mm_mul_pd(_mm_mul_pd(l, _mm_loadu_pd(&gy[i1])),
                                                         _mm_sub_pd(b, a)));
                }
#endif
                for (int i = i1; i <= NX; ++i)
                    wgore[i] =
                        Lambda(lambda, 0.5 * (t[i] + t_gora[i])) * gy[i] * (t_gora[i] - t[i]);
            }
            const double* z_dolu = wdol.data();
            const double* do_gory = wgore.data();
            // A corner node: two faces to the air.
            const auto wezel_brzegowy = [&](int i) {
                double q = 0;
                if (i > 0)
                    q -= wbok[i - 1];
                if (i < NX)
                    q += wbok[i];
                if (j > 0)
                    q -= z_dolu[i];
                if (j < NY)
                    q += do_gory[i];
                double bq = 0, bb = 0;
                if (i == 0)
                    Twarz(lewa, t[i], wy[j], bq, bb);
                if (i == NX)
                    Twarz(prawa, t[i], wy[j], bq, bb);
                if (j == 0)
                    Twarz(dolna, t[i], wx[i], bq, bb);
                if (j == NY)
                    Twarz(gorna, t[i], wx[i], bq, bb);
                doplyw += Krok_Brzegowy(pojemnosc, t[i], v[i], q, bq, bb, dt, rosnie);
            };
            // The end nodes of the rows between, before the top row (whose heat follows theirs).
            if (j == NY && NY > 1) {
                bool r = false;
                int k1 = 1, k2 = 1;
#if defined(TARLUN_AVX2)
                if (avx512) {
                    k1 = Brzegowe_Osiem(tab, lewa, dt, lewe.q.data(), lewe.t.data(), lewe.v.data(),
                                        wy.data(), lewe.dop.data(), 1, NY, r);
                    k2 = Brzegowe_Osiem(tab, prawa, dt, prawe.q.data(), prawe.t.data(),
                                        prawe.v.data(), wy.data(), prawe.dop.data(), 1, NY, r);
                }
#endif
                Brzegowe(pojemnosc, lewa, dt, lewe.q.data(), lewe.t.data(), lewe.v.data(),
                         wy.data(), lewe.dop.data(), k1, NY, r);
                Brzegowe(pojemnosc, prawa, dt, prawe.q.data(), prawe.t.data(), prawe.v.data(),
                         wy.data(), prawe.dop.data(), k2, NY, r);
                for (int r_ = 1; r_ < NY; ++r_) {
                    doplyw += lewe.dop[r_];
                    doplyw += prawe.dop[r_];
                    T[r_ * kol] = lewe.t[r_];
                    T[r_ * kol + NX] = prawe.t[r_];
                }
                rosnie = rosnie || r;
            }
            if (j == 0 || j == NY) {
                wezel_brzegowy(0);
                // Between the corners one face each, of this edge.
                for (int i = 1; i < NX; ++i) {
                    double q = 0;
                    q -= wbok[i - 1];
                    q += wbok[i];
                    if (j > 0)
                        q -= z_dolu[i];
                    if (j < NY)
                        q += do_gory[i];
                    q_wiersza[i] = q;
                }
                const TSciana& sc = j == 0 ? dolna : gorna;
                int i = 1;
#if defined(TARLUN_AVX2)
                if (avx512)
                    i = Brzegowe_Osiem(tab, sc, dt, q_wiersza.data(), t, v, wx.data(),
                                       dop_wiersza.data(), i, NX, rosnie);
#endif
                Brzegowe(pojemnosc, sc, dt, q_wiersza.data(), t, v, wx.data(), dop_wiersza.data(),
                         i, NX, rosnie);
                for (int k = 1; k < NX; ++k)
                    doplyw += dop_wiersza[k];
                if (NX > 0)
                    wezel_brzegowy(NX);
            } else {
                {
                    double q = 0;
                    q += wbok[0];
                    q -= z_dolu[0];
                    q += do_gory[0];
                    lewe.q[j] = q;
                    lewe.t[j] = t[0];
                    lewe.v[j] = v[0];
                }
                // No face to the air: no flux in and none gained (the sums would add exact
                // zeros).
                bool rosnie_wiersz = false;
                const double* wb = wbok.data();
                int i = 1;
#if defined(TARLUN_AVX2)
                if (avx512)
                    i = Wezly_Osiem(tab, t, v, wb, z_dolu, do_gory, dt, i, NX, rosnie_wiersz);
                if (avx2)
                    i = Wezly_Cztery(pojemnosc, t, v, wb, z_dolu, do_gory, dt, i, NX,
                                     rosnie_wiersz);
#endif
#if defined(__SSE2__)
                // Two nodes at a time, each lane with the operations of the lines below.
                const __m128d v_dt = _mm_set1_pd(dt);
                const __m128d v_prog = _mm_set1_pd(prog_wzrostu);
                int rosnie_dwa = 0;
                for (; sse2 && i + 2 <= NX; i += 2) {
                    __m128d q = _mm_sub_pd(_mm_setzero_pd(), _mm_loadu_pd(&wb[i - 1]));
                    q = _mm_add_pd(q, _mm_loadu_pd(&wb[i]));
                    q = _mm_sub_pd(q, _mm_loadu_pd(&z_dolu[i]));
                    q = _mm_add_pd(q, _mm_loadu_pd(&do_gory[i]));
                    const __m128d ti = _mm_loadu_pd(&t[i]);
                    const __m128d C = _mm_mul_pd(Czytaj_Dwa(pojemnosc, ti), _mm_loadu_pd(&v[i]));
                    const __m128d zmiana = _mm_div_pd(_mm_mul_pd(v_dt, q), C);
                    _mm_storeu_pd(&t[i], _mm_add_pd(ti, zmiana));
                    rosnie_dwa |= _mm_movemask_pd(_mm_cmpgt_pd(zmiana, v_prog));
                }
                rosnie_wiersz = rosnie_wiersz || rosnie_dwa != 0;
#endif
                for (; i < NX; ++i) {
                    double q = 0;
                    q -= wb[i - 1];
                    q += wb[i];
                    q -= z_dolu[i];
                    q += do_gory[i];
                    const double C = TTablice::Czytaj(pojemnosc, t[i]) * v[i];
                    const double zmiana = dt * q / C;
                    t[i] += zmiana;
                    rosnie_wiersz |= zmiana > prog_wzrostu;
                }
                rosnie = rosnie || rosnie_wiersz;
                double q = 0;
                q -= wbok[NX - 1];
                q -= z_dolu[NX];
                q += do_gory[NX];
                prawe.q[j] = q;
                prawe.t[j] = t[NX];
                prawe.v[j] = v[NX];
            }
            std::swap(wdol, wgore);
        }
        if (z.maksima) {
            for (std::size_t k = 0; k < n; ++k)
                T_maks[k] = std::max(T_maks[k], T[k]);
            // Once the gas holds still and no node warms, none warms again: the rate of
            // change itself obeys a heat equation with no source.
            minione = !rosnie;
        } else if (do_czasu) {
            for (std::size_t k = 0; k < n; ++k)
                T_maks[k] = std::max(T_maks[k], T[k]);
        }
    }
    if (!minione)
        throw TBlad_Ciepla(TBlad_Ciepla::TRodzaj::maksima_nieosiagniete,
                           static_cast<double>(s) * dt / 60, {maks_pracy});
    w.liczba_krokow = s;
    w.czas = static_cast<double>(s) * dt;
    if (z.maksima || do_czasu)
        T = T_maks;
    if (postep != nullptr)
        postep->Postep(1.0);

    // The whole field, the solved part mirrored where it was halved.
    w.temp.resize(static_cast<std::size_t>(w.nx + 1) * (w.ny + 1));
    for (int j = 0; j <= w.ny; ++j) {
        const int sj = sym_y && j > NY ? w.ny - j : j;
        for (int i = 0; i <= w.nx; ++i) {
            const int si = sym_x && i > NX ? w.nx - i : i;
            w.temp[static_cast<std::size_t>(j) * (w.nx + 1) + i] = T[sj * kol + si];
        }
    }
    w.cieplo_doplywu = doplyw * (sym_x ? 2 : 1) * (sym_y ? 2 : 1);

    // Each normal runs to the middle when the opposite edge is exposed too (beyond it lies
    // the other edge's half of the same field), across the whole section when not.
    const int sx = w.nx / 2, sy = w.ny / 2;
    double najwieksza = 0;
    const auto ustaw = [&](TKrawedz k, TKrawedz naprzeciw, auto wartosc, int n_, double d) {
        if (!nag(k))
            return;
        const int i = static_cast<int>(k);
        const int do_ = nag(naprzeciw) ? n_ / 2 : n_;
        const std::optional<double> g = Glebokosc_Izotermy(wartosc, do_, d);
        w.glebokosc_izotermy[i] = g.value_or(do_ * d);
        w.do_srodka[i] = !g && nag(naprzeciw);
        najwieksza = std::max(najwieksza, w.do_srodka[i] ? n_ * d : *w.glebokosc_izotermy[i]);
    };
    ustaw(
        TKrawedz::gorna, TKrawedz::dolna, [&](int k) { return w.Wezel(sx, w.ny - k); }, w.ny, dy);
    ustaw(
        TKrawedz::dolna, TKrawedz::gorna, [&](int k) { return w.Wezel(sx, k); }, w.ny, dy);
    ustaw(
        TKrawedz::lewa, TKrawedz::prawa, [&](int k) { return w.Wezel(k, sy); }, w.nx, dx);
    ustaw(
        TKrawedz::prawa, TKrawedz::lewa, [&](int k) { return w.Wezel(w.nx - k, sy); }, w.nx, dx);
    // Up to the next millimetre; a depth a rounding error above a whole one stays on it.
    // No isotherm at all gives +0, not the -0 that ceil returns just below zero.
    const double mm = std::ceil(najwieksza * 1000 - 1e-6);
    w.glebokosc = mm > 0 ? mm / 1000 : 0.0;
    return w;
}

double TPole_Temperatur::Temperatura(double x, double y) const
{
    const double u = std::clamp((x + szer / 2) / dx, 0.0, static_cast<double>(nx));
    const double v = std::clamp((y + wys / 2) / dy, 0.0, static_cast<double>(ny));
    const int i = std::min(static_cast<int>(u), nx - 1);
    const int j = std::min(static_cast<int>(v), ny - 1);
    const double a = u - i, b = v - j;
    return (1 - a) * (1 - b) * Wezel(i, j) + a * (1 - b) * Wezel(i + 1, j) +
           (1 - a) * b * Wezel(i, j + 1) + a * b * Wezel(i + 1, j + 1);
}

double TPole_Temperatur::Najwyzsza() const
{
    return *std::max_element(temp.begin(), temp.end());
}
