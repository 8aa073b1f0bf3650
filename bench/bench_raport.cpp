// Time of a report of the window's default section, from the computed state to the PDF's bytes
// (three A4 pages with the section and the chart as vectors); the curves' own time is left out.
// Also the chart as PNG and SVG files' contents at 1600 × 1200.

#include "unt_raport.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

TStan Stan_Domyslny()
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    return s;
}

TDane_Raportu Dane()
{
    TDane_Raportu d;
    d.wejscie = Wejscie_Domyslne();
    d.data = QDate(2026, 12, 16);
    TPunkt_Raportu p;
    p.MEd = 200;
    p.NEd = 3000;
    p.normalna = {512.7, -512.7, 0.39, "", 0.35, true};
    p.pozar = TSprawdzenie_Obszaru{257.4, -418.1, 0.777, "", 0.70, true};
    d.punkty = {p};
    return d;
}

void BM_Raport_Domyslny(benchmark::State& st)
{
    const TStan s = Stan_Domyslny();
    const TDane_Raportu d = Dane();
    for (auto _ : st)
        benchmark::DoNotOptimize(Raport_PDF(s, d));
}

void BM_Wykres_PNG(benchmark::State& st)
{
    const TStan s = Stan_Domyslny();
    for (auto _ : st)
        benchmark::DoNotOptimize(Wykres_PNG(s, {}));
}

void BM_Wykres_SVG(benchmark::State& st)
{
    const TStan s = Stan_Domyslny();
    for (auto _ : st)
        benchmark::DoNotOptimize(Wykres_SVG(s, {}));
}

} // namespace

BENCHMARK(BM_Raport_Domyslny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wykres_PNG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wykres_SVG)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
