// Time of the temperature field of a square column exposed on four sides, at the default
// mesh and step: 300 × 300 at R120 and 600 × 600 at R240 of the standard fire, and 300 × 300
// in a parametric fire with cooling, followed until every node has passed its maximum.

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

// The compartment: O = 0,1 m^½, b = 800 J/m²s^½K, qt,d = 300 MJ/m², medium growth; the gas
// peaks at 1256 °C at 36 min and is back at 20 °C at 59 min, the middle of the column peaks
// at about 173 min.
void BM_Pole_300x300_Parametryczny_Maksima(benchmark::State& stan)
{
    TDane_Parametryczne d;
    d.otwory = 0.1;
    d.absorpcyjnosc = 800;
    d.obciazenie = 300;
    d.rozwoj = TRozwoj_Pozaru::sredni;
    TZadanie_Ciepla z;
    z.szer = z.wys = 0.3;
    z.nagrzewane = {true, true, true, true};
    z.krzywa = TKrzywa_Pozaru::Parametryczna(d);
    z.maksima = true;
    for (auto _ : stan) {
        const auto pole = Oblicz_Pole(z);
        benchmark::DoNotOptimize(pole->temp.data());
        stan.counters["krokow"] = static_cast<double>(pole->liczba_krokow);
        stan.counters["minut"] = pole->czas / 60;
    }
}

BENCHMARK(BM_Pole_300x300_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pole_600x600_R240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pole_300x300_Parametryczny_Maksima)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
