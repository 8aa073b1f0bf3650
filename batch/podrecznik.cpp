// Writes the manual page of tarlun-batch, built from its table of options, to standard
// output; packaging/man/tarlun-batch.1 is its output.

#include "unt_narzedzie.h"

#include <cstdio>

int main()
{
    const std::string t = Strona_Podrecznika();
    return std::fwrite(t.data(), 1, t.size(), stdout) == t.size() && std::fflush(stdout) == 0 ? 0
                                                                                              : 1;
}
