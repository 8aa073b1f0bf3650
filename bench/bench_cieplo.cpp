// Time of the temperature field of a square column exposed on four sides, at the default
// mesh and step: 300 × 300 at R120 and 600 × 600 at R240.

#include "unt_cieplo.h"

#include <benchmark/benchmark.h>

namespace {

void Pole(benchmark::State& stan, double bok, double minuty)
{
    TZadanie_Ciepla z;
    z.szer = z.wys = bok;
    z.nagrzewane = {true, true, true, true};
    z.czas_min = minuty;
    z.oczko = oczko_domyslne;
    z.krok = krok_domyslny;
    for (auto _ : stan) {
        const auto pole = Oblicz_Pole(z);
        benchmark::DoNotOptimize(pole->temp.data());
        stan.counters["krokow"] = static_cast<double>(pole->liczba_krokow);
        stan.counters["krok_s"] = pole->krok;
        stan.counters["wezlow"] = static_cast<double>(pole->temp.size());
    }
}

void BM_Pole_300x300_R120(benchmark::State& st)
{
    Pole(st, 0.3, 120);
}
void BM_Pole_600x600_R240(benchmark::State& st)
{
    Pole(st, 0.6, 240);
}

BENCHMARK(BM_Pole_300x300_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pole_600x600_R240)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
