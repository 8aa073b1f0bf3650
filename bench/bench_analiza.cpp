// Time of one analysis of the default section: without fire, with fire, and with fire on
// a fine grid of 500 × 1000 cells.

#include "unt_wejscie.h"

#include <benchmark/benchmark.h>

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

void BM_Oblicz_Bez_Pozaru(benchmark::State& st) { Analiza(st, false, 50, 100); }
void BM_Oblicz_W_Pozarze(benchmark::State& st) { Analiza(st, true, 50, 100); }
void BM_Oblicz_W_Pozarze_500x1000(benchmark::State& st) { Analiza(st, true, 500, 1000); }

BENCHMARK(BM_Oblicz_Bez_Pozaru)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Oblicz_W_Pozarze)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Oblicz_W_Pozarze_500x1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
