// Time of a report of the window's default section, from the computed state to the PDF's bytes
// (three A4 pages with the section and the chart as vectors); the curves' own time is left out.
// Also the chart as PNG and SVG files' contents at 1600 × 1200.

#include "unt_raport.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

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
    TWynik_Przypadku p;
    p.przypadek.MEd = 200;
    p.przypadek.NEd = 3000;
    p.normalna = {512.7, -512.7, 0.39, "", 0.35, "", true};
    p.pozar = TOcena{257.4, -418.1, 0.777, "", 0.70, "", true};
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

// A building's columns: 1000 load cases in the verdict table (about 30 pages) and on the chart.
void BM_Raport_1000_Przypadkow(benchmark::State& st)
{
    const TStan s = Stan_Domyslny();
    TDane_Raportu d = Dane();
    const TWynik_Przypadku wzor = d.punkty.front();
    d.punkty.clear();
    for (int i = 0; i < 1000; ++i) {
        TWynik_Przypadku p = wzor;
        p.przypadek.nazwa = "LC" + std::to_string(i + 1);
        p.przypadek.MEd = -400 + 0.8 * i;
        p.przypadek.NEd = -500 + 7.0 * i;
        d.punkty.push_back(p);
    }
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
BENCHMARK(BM_Raport_1000_Przypadkow)->Unit(benchmark::kMillisecond);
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
