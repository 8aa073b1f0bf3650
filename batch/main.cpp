// tarlun-batch: the interaction curves of a section, as a table on standard output.

#include "unt_eksport.h"
#include "unt_wejscie.h"

#include <cstdio>
#include <exception>
#include <string>

int main()
{
    try {
        TStan s;
        if (!Wpisz_Wejscie(s, Wejscie_Domyslne())) {
            std::fprintf(stderr, "tarlun-batch: %s\n", komunikat_glebokosci);
            return 2;
        }
        TGlobal::Oblicz(s);
        const std::string tabela = Tabela_Krzywych(s);
        std::fwrite(tabela.data(), 1, tabela.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarlun-batch: %s\n", e.what());
        return 2;
    }
}
