// Time of the fire curves of the default section (0,35 × 0,50, top edge exposed, six bars) at
// R120 of the standard fire by each method of the hot section, the temperature field included:
// the 500 °C isotherm's rectangle, the true 500 °C isotherm, the zone method and the fibre
// method (also on a field computed once).

#include "unt_metody_pozaru.h"
#include "unt_pozar.h"
#include "unt_wejscie.h"

#include <benchmark/benchmark.h>

namespace {

TParametry_Pozaru R120()
{
    TParametry_Pozaru p;
    p.czas_min = 120;
    return p;
}

void BM_Izoterma_Domyslny_R120(benchmark::State& stan)
{
    for (auto _ : stan) {
        TWejscie w = Wejscie_Domyslne();
        const auto pole = Oblicz_Pozar(w, R120());
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(s.krzywa_pozar_plus.data());
    }
}

void BM_Strefy_Domyslny_R120(benchmark::State& stan)
{
    for (auto _ : stan) {
        TWejscie w = Wejscie_Domyslne();
        const auto pole = Oblicz_Pozar(w, R120());
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        const TWynik_Strefowy strefy =
            Metoda_Strefowa(s.szer, s.wys, {s.kraw_gorna, s.kraw_dolna, s.kraw_lewa, s.kraw_prawa},
                            Pole_Przekroju(*pole), s.fck, s.gamma_C, {});
        Krzywe_Strefowe(s, strefy);
        benchmark::DoNotOptimize(s.krzywa_pozar_plus.data());
    }
}

void BM_Izoterma_Rzeczywista_Domyslny_R120(benchmark::State& stan)
{
    for (auto _ : stan) {
        TWejscie w = Wejscie_Domyslne();
        const auto pole = Oblicz_Pozar(w, R120());
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(Krzywe_Izotermy_Rzeczywistej(s, Pole_Przekroju(*pole)));
    }
}

// The field alone, the part every method shares.
void BM_Pole_Domyslny_R120(benchmark::State& stan)
{
    for (auto _ : stan) {
        TWejscie w = Wejscie_Domyslne();
        const auto pole = Oblicz_Pozar(w, R120());
        benchmark::DoNotOptimize(pole->temp.data());
    }
}

// The methods alone on a field computed once, the analysis (Oblicz) included.
void BM_Metody_Bez_Pola_R120(benchmark::State& stan)
{
    TWejscie w = Wejscie_Domyslne();
    const auto pole = Oblicz_Pozar(w, R120());
    const TPole_Przekroju p = Pole_Przekroju(*pole);
    for (auto _ : stan) {
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        TStan r = s;
        benchmark::DoNotOptimize(Krzywe_Izotermy_Rzeczywistej(r, p));
        const TWynik_Strefowy strefy =
            Metoda_Strefowa(s.szer, s.wys, {s.kraw_gorna, s.kraw_dolna, s.kraw_lewa, s.kraw_prawa},
                            p, s.fck, s.gamma_C, {});
        Krzywe_Strefowe(s, strefy);
        benchmark::DoNotOptimize(s.krzywa_pozar_plus.data());
    }
}

void BM_Wlokna_Domyslny_R120(benchmark::State& stan)
{
    for (auto _ : stan) {
        TWejscie w = Wejscie_Domyslne();
        const auto pole = Oblicz_Pozar(w, R120());
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(Krzywe_Wloknowe(s, Pole_Przekroju(*pole), TKruszywo::krzemianowe));
    }
}

// The fibre method alone on a field computed once, the analysis (Oblicz) included.
void BM_Wlokna_Bez_Pola_R120(benchmark::State& stan)
{
    TWejscie w = Wejscie_Domyslne();
    const auto pole = Oblicz_Pozar(w, R120());
    const TPole_Przekroju p = Pole_Przekroju(*pole);
    for (auto _ : stan) {
        TStan s;
        Wpisz_Wejscie(s, w);
        TGlobal::Oblicz(s);
        benchmark::DoNotOptimize(Krzywe_Wloknowe(s, p, TKruszywo::krzemianowe));
    }
}

} // namespace

BENCHMARK(BM_Metody_Bez_Pola_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pole_Domyslny_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Izoterma_Domyslny_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Izoterma_Rzeczywista_Domyslny_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strefy_Domyslny_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wlokna_Domyslny_R120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wlokna_Bez_Pola_R120)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
