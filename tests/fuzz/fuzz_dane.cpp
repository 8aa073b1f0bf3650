// libFuzzer target for the two section-file readers: any input either reads into a section
// within the program's limits or is refused with TBlad_Pliku; nothing else may happen. A
// section that reads is also turned into inputs as the tool does it, which either gives
// inputs or refuses a value with TBlad_Pliku.

#include "unt_dane.h"
#include "unt_liczby.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void Sprawdz(const TDane_Przekroju& d)
{
    // The count is a whole number of at least 0, and as many bars follow as it says, never
    // more than the window can show.
    const auto n = Tekst_Na_Calkowita(d.wartosci[7].toStdString());
    if (!n || *n < 0 || d.prety.size() != static_cast<std::size_t>(*n) ||
        d.prety.size() > static_cast<std::size_t>(maks_pretow))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar)
{
    const QByteArray plik(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    try {
#if defined(TARLUN_FUZZ_XML)
        const TDane_Przekroju d = Xml_Na_Dane(plik);
#else
        const TDane_Przekroju d = Tekst_Na_Dane(plik);
#endif
        Sprawdz(d);
        Dane_Na_Wejscie(d, true, Wejscie_Domyslne());
    } catch (const TBlad_Pliku&) {
    }
    return 0;
}
