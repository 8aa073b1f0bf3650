// What the column check adds to a load case: the section's check of (NEd, MEd) alone against
// the column's (slenderness, imperfection, second order at normal temperature and in fire,
// Method A, and the check of the moved point), over 10 000 cases of the default section in
// fire, the regions built once as the tool builds them. The difference per case is the cost.

#include "unt_slup_sprawdzenie.h"
#include "unt_wejscie.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int liczba_przypadkow = 10000;

struct TDane {
    TStan s;
    std::vector<TPrzypadek_Slupa> przypadki;
};

const TDane& Dane()
{
    static const TDane d = [] {
        TDane w;
        Wpisz_Wejscie(w.s, Wejscie_Domyslne());
        TGlobal::Oblicz(w.s);
        std::mt19937 los(2026);
        std::uniform_real_distribution<double> N(0.0, 0.8 * w.s.max_N);
        std::uniform_real_distribution<double> M(-w.s.max_M, w.s.max_M);
        std::uniform_real_distribution<double> k(-1.0, 1.0);
        for (int i = 0; i < liczba_przypadkow; ++i) {
            const double M02 = M(los);
            w.przypadki.push_back({"C" + std::to_string(i), k(los) * M02, M02, N(los)});
        }
        return w;
    }();
    return d;
}

void BM_Przekroj_Na_Przypadek(benchmark::State& stan)
{
    const TDane& d = Dane();
    const TObszary obszary(d.s);
    std::size_t i = 0;
    for (auto _ : stan) {
        const auto& p = d.przypadki[i++ % d.przypadki.size()];
        benchmark::DoNotOptimize(obszary.Sprawdz({p.nazwa, p.M02, p.NEd}).wewnatrz);
    }
}

void BM_Slup_Na_Przypadek(benchmark::State& stan)
{
    const TDane& d = Dane();
    const TObszary obszary(d.s);
    TParametry_Slupa p;
    p.l0 = 6.0;
    p.l0_fi = 4.0;
    p.phi_ef = 1.0;
    std::size_t i = 0;
    for (auto _ : stan) {
        const auto& c = d.przypadki[i++ % d.przypadki.size()];
        benchmark::DoNotOptimize(Sprawdz_Slup(d.s, obszary, p, c).wewnatrz);
    }
}

// The column's csv line per case, as the tool writes it.
void BM_Slup_Z_Raportem_Na_Przypadek(benchmark::State& stan)
{
    const TDane& d = Dane();
    const TObszary obszary(d.s);
    TParametry_Slupa p;
    p.l0 = 6.0;
    std::size_t i = 0;
    for (auto _ : stan) {
        const auto& c = d.przypadki[i++ % d.przypadki.size()];
        const std::string t = Raport_Slupa(p, {Sprawdz_Slup(d.s, obszary, p, c)}, TForma::csv);
        benchmark::DoNotOptimize(t.data());
    }
}

} // namespace

BENCHMARK(BM_Przekroj_Na_Przypadek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Slup_Na_Przypadek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Slup_Z_Raportem_Na_Przypadek)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
