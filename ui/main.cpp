// Tarlun N-M: the N-M interaction curve of a rectangular reinforced-concrete section.
// "tarlun FILE" opens a section file (.xml or .txt) after the information message;
// "tarlun --version" prints the version.

#include "unt_dialogi.h"
#include "unt_except.h"
#include "unt_tarlun.h"
#include "unt_wersja.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Before the application, so that it needs no display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("tarlun " TARLUN_WERSJA);
            return 0;
        }
    TDialogi_Qt dialogi;
    TExcept raport(dialogi);
    TAplikacja aplikacja(argc, argv);
    aplikacja.Ustaw_Raport(&raport);
    int wynik = 0;
    {
        Tfrm_Tarlun frm_Tarlun(dialogi);
        // The toolkit took its own options; the first argument left is the file.
        const QStringList argumenty = TAplikacja::arguments();
        if (argumenty.size() > 1)
            frm_Tarlun.Otworz_Przy_Starcie(argumenty[1]);
        frm_Tarlun.show();
        wynik = TAplikacja::exec();
    }
    aplikacja.Ustaw_Raport(nullptr);
    return wynik;
}
