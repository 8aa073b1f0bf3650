// The check of 10 000 load cases against the default section's curves, at normal
// temperature and in fire, as the tool's --design-points does it: the regions are built
// once, then every case is checked (both moments of resistance, both utilisations and the
// verdict, for both regions). The curves themselves are timed in bench_tarlun.

#include "unt_formy.h"
#include "unt_wejscie.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<TPrzypadek> Przypadki(const TStan& s, int ile)
{
    std::mt19937 los(2026);
    std::uniform_real_distribution<double> M(1.2 * s.min_M, 1.2 * s.max_M);
    std::uniform_real_distribution<double> N(1.2 * s.min_N, 1.2 * s.max_N);
    std::vector<TPrzypadek> p;
    for (int i = 0; i < ile; ++i)
        p.push_back({"C" + std::to_string(i), M(los), N(los)});
    return p;
}

void BM_Sprawdz_10000_Przypadkow(benchmark::State& stan)
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    const auto przypadki = Przypadki(s, 10000);
    int na_zewnatrz = 0;
    for (auto _ : stan) {
        const TObszary obszary(s);
        na_zewnatrz = 0;
        for (const auto& p : przypadki)
            na_zewnatrz += obszary.Sprawdz(p).wewnatrz ? 0 : 1;
        benchmark::DoNotOptimize(na_zewnatrz);
    }
    stan.counters["outside"] = na_zewnatrz;
}

// The same with the report written in csv, as the tool prints it.
void BM_Sprawdz_10000_Przypadkow_Z_Raportem(benchmark::State& stan)
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    const auto przypadki = Przypadki(s, 10000);
    for (auto _ : stan) {
        const TObszary obszary(s);
        std::vector<TWynik_Przypadku> wyniki;
        wyniki.reserve(przypadki.size());
        for (const auto& p : przypadki)
            wyniki.push_back(obszary.Sprawdz(p));
        const std::string t = Raport_Przypadkow(wyniki, TForma::csv);
        benchmark::DoNotOptimize(t.data());
    }
}

// The writing alone of the 10 000 checked cases, in each form (0 text, 1 csv, 2 json): the
// cost of the output beyond the checks.
void BM_Raport_10000_Przypadkow(benchmark::State& stan)
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    const auto przypadki = Przypadki(s, 10000);
    const TObszary obszary(s);
    std::vector<TWynik_Przypadku> wyniki;
    for (const auto& p : przypadki)
        wyniki.push_back(obszary.Sprawdz(p));
    const auto forma = static_cast<TForma>(stan.range(0));
    std::size_t dlugosc = 0;
    for (auto _ : stan) {
        const std::string t = Raport_Przypadkow(wyniki, forma);
        dlugosc = t.size();
        benchmark::DoNotOptimize(t.data());
    }
    stan.counters["bytes"] = static_cast<double>(dlugosc);
}

BENCHMARK(BM_Sprawdz_10000_Przypadkow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raport_10000_Przypadkow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprawdz_10000_Przypadkow_Z_Raportem)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
