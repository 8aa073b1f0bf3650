// Time of one paint: the chart of the default section with its four curves, grid and labels
// into a 482 × 460 image, and the cross-section view into its 273 × 378 image.

#include "unt_dialogi.h"
#include "unt_tarlun.h"
#include "unt_wejscie.h"
#include "unt_wykres.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

class TDialogi_Ciche : public TDialogi {
public:
    void Komunikat(QWidget*, const QString&) override {}
    std::optional<TWybranyPlik> Plik_Do_Zapisu(QWidget*, const TOpcjePliku&) override { return {}; }
    std::optional<TWybranyPlik> Plik_Do_Odczytu(QWidget*, const TOpcjePliku&) override { return {}; }
    bool Drukarka(QWidget*, QPrinter&) override { return false; }
};

void BM_Rysuj_Wykres(benchmark::State& st)
{
    TStan s;
    Wpisz_Wejscie(s, Wejscie_Domyslne());
    TGlobal::Oblicz(s);
    s.pokaz_punkt = true;
    Tfrm_Wykres okno(nullptr, s);
    for (auto _ : st)
        okno.FormPaint();
}

void BM_Rysuj_Przekroj(benchmark::State& st)
{
    TDialogi_Ciche dialogi;
    Tfrm_Tarlun okno(dialogi);
    for (auto _ : st)
        okno.Rysuj_Przekroj();
}

BENCHMARK(BM_Rysuj_Wykres)->Unit(benchmark::kMicrosecond);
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
