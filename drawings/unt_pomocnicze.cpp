#include "unt_pomocnicze.h"

#include "unt_dane.h"
#include "unt_liczby.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>

void Wymagaj_Aplikacji()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw TBlad_Raportu(TBlad_Raportu::TRodzaj::brak_aplikacji, "",
                            "drawing text needs a QGuiApplication");
}

void Wymagaj_Skonczonej(double v, const char* co)
{
    if (!std::isfinite(v))
        throw TBlad_Raportu(TBlad_Raportu::TRodzaj::liczba_nieskonczona, co,
                            std::string(co) + " is not a finite number");
}

QString Liczba_Skonczona(double v, int miejsca, const char* co)
{
    Wymagaj_Skonczonej(v, co);
    return QString::fromStdString(Liczba_Na_Tekst(v, 0, miejsca));
}

void Zapisz_Atomowo(const QString& plik, const QByteArray& dane)
{
    try {
        Zapisz_Plik(plik, dane);
    } catch (const TBlad_Pliku& e) {
        throw TBlad_Raportu(TBlad_Raportu::TRodzaj::zapis, plik.toStdString(),
                            "\"" + plik.toStdString() +
                                "\" could not be written: " + e.Teksty().back());
    }
}
