// Tarlun N-M: the N-M interaction curve of a rectangular reinforced-concrete section.

#include "unt_dialogi.h"
#include "unt_except.h"
#include "unt_tarlun.h"

int main(int argc, char** argv)
{
    TDialogi_Qt dialogi;
    TExcept raport(dialogi);
    TAplikacja aplikacja(argc, argv);
    aplikacja.Ustaw_Raport(&raport);
    int wynik = 0;
    {
        Tfrm_Tarlun frm_Tarlun(dialogi);
        frm_Tarlun.show();
        wynik = TAplikacja::exec();
    }
    aplikacja.Ustaw_Raport(nullptr);
    return wynik;
}
