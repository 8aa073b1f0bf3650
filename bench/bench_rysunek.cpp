// Time of one paint: the chart of the default section with its four curves, grid and labels
// into a 482 × 460 image, the data handed to it, and the cross-section view into its
// 273 × 378 image.

#include "unt_rysunek_przekroju.h"
#include "unt_wejscie.h"
#include "unt_wykres.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void BM_Rysuj_Wykres(benchmark::State& st)
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    s.pokaz_punkt = true;
    Tfrm_Wykres okno(nullptr);
    okno.Ustaw_Dane(Dane_Okna_Wykresu(s));
    for (auto _ : st)
        okno.Odswiez();
}

// What the main window hands the chart at each change of the design point: the curves and
// the regions the point is checked against.
void BM_Dane_Wykresu(benchmark::State& st)
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    s.pokaz_punkt = true;
    for (auto _ : st)
        benchmark::DoNotOptimize(Dane_Okna_Wykresu(s));
}

void BM_Rysuj_Przekroj(benchmark::State& st)
{
    const TWejscie w = Wejscie_Domyslne();
    QImage obraz(273, 378, QImage::Format_RGB32);
    for (auto _ : st)
        Rysuj_Przekroj(w, obraz);
}

BENCHMARK(BM_Rysuj_Wykres)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dane_Wykresu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rysuj_Przekroj)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
