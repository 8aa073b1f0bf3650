// Time of one analysis of the default section (the curves without My included): without fire,
// with fire, with fire on a fine grid of 500 × 1000 cells, and with fire on a corner column
// (top and left edges burnt), and the same at R120 with the temperature field computed first;
// the curves and regions of a column of the generated building at R120 once its field is known;
// and of the biaxial operations on the default fire section:
// the contour at one NEd over 72 directions, and 10 000 load cases with different NEd checked
// at normal temperature and in fire (the N-Mx-My surfaces included).

#include "unt_dwukierunkowe.h"
#include "unt_obszar.h"
#include "unt_pozar.h"
#include "unt_wejscie.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void Analiza(benchmark::State& stan, bool pozar, int podzial_X, int podzial_Y)
{
    TWejscie w = Wejscie_Domyslne();
    if (!pozar)
        w.glebokosc = 0;
    w.podzial_X = podzial_X;
    w.podzial_Y = podzial_Y;
    TStan s;
    Wpisz_Wejscie(s, w);
    for (auto _ : stan) {
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(s.krzywa_plus.data());
    }
}

void BM_Oblicz_Bez_Pozaru(benchmark::State& st)
{
    Analiza(st, false, 50, 100);
}
void BM_Oblicz_W_Pozarze(benchmark::State& st)
{
    Analiza(st, true, 50, 100);
}
void BM_Oblicz_W_Pozarze_500x1000(benchmark::State& st)
{
    Analiza(st, true, 500, 1000);
}
// A corner column: top and left edges burnt 0,04 m, so the curves without My are solved
// (on the default section, mirror-symmetric, they are copies).
void BM_Oblicz_W_Pozarze_Naroze(benchmark::State& st)
{
    TWejscie w = Wejscie_Domyslne();
    w.kraw_lewa = true;
    w.glebokosc = 0.04;
    TStan s;
    Wpisz_Wejscie(s, w);
    for (auto _ : st) {
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(s.krzywa_pozar_plus_My0.data());
    }
}

// The whole fire analysis at R120 of the standard fire: the temperature field (default mesh and
// step) written into the inputs, then the curves, on the default section (top edge exposed)
// and on a corner column (top and left edges), whose curves without My are solved.
void Analiza_Z_Polem(benchmark::State& stan, bool naroze)
{
    TWejscie w = Wejscie_Domyslne();
    w.kraw_lewa = naroze;
    TParametry_Pozaru p;
    p.czas_min = 120;
    for (auto _ : stan) {
        TWejscie z_polem = w;
        Oblicz_Pozar(z_polem, p);
        TStan s;
        Wpisz_Wejscie(s, z_polem);
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(s.krzywa_pozar_plus_My0.data());
    }
}
void BM_Pole_I_Krzywe_R120(benchmark::State& st)
{
    Analiza_Z_Polem(st, false);
}
void BM_Pole_I_Krzywe_R120_Naroze(benchmark::State& st)
{
    Analiza_Z_Polem(st, true);
}

// One column of the generated building (bench/budynek.py): 0,45 × 0,50 m, C30/37, six bars of
// 2 cm², at R120 on the top edge, on the top and left edges, or on all four. Its field is
// computed once beforehand; what is timed is what the building does per section once the field
// is known: the inputs into the state, the curves (those without My included) and the regions
// the combinations are checked against.
void Krzywe_Slupa_Budynku(benchmark::State& stan)
{
    TWejscie w = Wejscie_Domyslne();
    w.szer = 0.45;
    w.wys = 0.50;
    w.fck = 30;
    w.fyk = 500;
    w.prety.clear();
    for (const double x : {-w.szer / 2 + 0.05, w.szer / 2 - 0.05})
        for (const double y : {-w.wys / 2 + 0.05, 0.0, w.wys / 2 - 0.05})
            w.prety.push_back({x, y, 2.0, 20.0});
    const auto krawedzie = stan.range(0);
    w.kraw_gorna = true;
    w.kraw_lewa = krawedzie >= 1;
    w.kraw_dolna = w.kraw_prawa = krawedzie >= 2;
    TParametry_Pozaru p;
    p.czas_min = 120;
    Oblicz_Pozar(w, p);
    for (auto _ : stan) {
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        const TObszary o(s);
        benchmark::DoNotOptimize(&o);
    }
}
void BM_Krzywe_Slupa_Budynku_R120(benchmark::State& st)
{
    Krzywe_Slupa_Budynku(st);
}

TStan Stan_Domyslny_W_Pozarze()
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    return s;
}

void BM_Kontur_72_Kierunki_W_Pozarze(benchmark::State& st)
{
    const TStan s = Stan_Domyslny_W_Pozarze();
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::pozar);
    for (auto _ : st) {
        const TKontur k = p.Kontur(1500.0, 72);
        benchmark::DoNotOptimize(k.punkty.data());
    }
}

// The same on a concrete above C50/60, whose parabola is summed cell by cell.
void BM_Kontur_72_Kierunki_W_Pozarze_Fck70(benchmark::State& st)
{
    TWejscie w = Wejscie_Domyslne();
    w.fck = 70;
    TStan s;
    Wpisz_Wejscie(s, w);
    TGlobal::Oblicz(s);
    const TPrzekroj_Dwukierunkowy p(s, TWarunki::pozar);
    for (auto _ : st) {
        const TKontur k = p.Kontur(1500.0, 72);
        benchmark::DoNotOptimize(k.punkty.data());
    }
}

// 10 000 cases, each checked at normal temperature and in fire, from the computed state on.
void BM_10000_Przypadkow_Dwukierunkowych(benchmark::State& st)
{
    const TStan s = Stan_Domyslny_W_Pozarze();
    std::mt19937 los(17);
    std::uniform_real_distribution<double> N(-500.0, 6000.0);
    std::uniform_real_distribution<double> M(-400.0, 400.0);
    struct TPrzypadek {
        double NEd, MEdx, MEdy;
    };
    std::vector<TPrzypadek> przypadki(10'000);
    for (auto& p : przypadki)
        p = {N(los), M(los), M(los)};
    for (auto _ : st) {
        const TPrzekroj_Dwukierunkowy normalny(s, TWarunki::normalne);
        const TPrzekroj_Dwukierunkowy pozar(s, TWarunki::pozar);
        const TPowierzchnia_NM pow_normalna(normalny);
        const TPowierzchnia_NM pow_pozar(pozar);
        int wewnatrz = 0;
        for (const auto& p : przypadki) {
            wewnatrz += pow_normalna.Sprawdz(p.NEd, p.MEdx, p.MEdy).wewnatrz ? 1 : 0;
            wewnatrz += pow_pozar.Sprawdz(p.NEd, p.MEdx, p.MEdy).wewnatrz ? 1 : 0;
        }
        benchmark::DoNotOptimize(wewnatrz);
    }
}

BENCHMARK(BM_Oblicz_Bez_Pozaru)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Oblicz_W_Pozarze)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Oblicz_W_Pozarze_500x1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oblicz_W_Pozarze_Naroze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pole_I_Krzywe_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pole_I_Krzywe_R120_Naroze)->Unit(benchmark::kMillisecond);
// 0: top edge, 1: top and left, 2: all four.
BENCHMARK(BM_Krzywe_Slupa_Budynku_R120)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kontur_72_Kierunki_W_Pozarze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kontur_72_Kierunki_W_Pozarze_Fck70)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_10000_Przypadkow_Dwukierunkowych)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
