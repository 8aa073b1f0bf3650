#pragma once

// What every picture and the report need besides drawing: their error, numbers that must be
// finite, the application that holds the fonts, and replacing a file in one step.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>

// A report or chart that cannot be made: what went wrong and its value (a file name, a
// quantity and its value). what() is in English; the window words it by rodzaj.
class TBlad_Raportu : public std::runtime_error {
public:
    enum class TRodzaj {
        brak_wynikow,        // no normal-temperature curves
        liczba_nieskonczona, // a value to be shown is not a finite number
        format_pliku,        // a chart file name that ends neither in .png nor in .svg
        zapis,               // the file could not be written
        brak_aplikacji,      // no QGuiApplication: no fonts to write with
    };
    TBlad_Raportu(TRodzaj rodzaj, const std::string& wartosc, const std::string& opis)
        : std::runtime_error(opis), rodzaj(rodzaj), wartosc(wartosc)
    {
    }
    TRodzaj rodzaj;
    std::string wartosc;
};

// Replaces the file with the bytes in one step (QSaveFile). Throws TBlad_Raportu.
void Zapisz_Atomowo(const QString& plik, const QByteArray& dane);

// Throws TBlad_Raportu (liczba_nieskonczona, naming co) unless v is finite.
void Wymagaj_Skonczonej(double v, const char* co);
// A finite number with the given decimals and the comma, as the program writes it; throws as
// Wymagaj_Skonczonej otherwise.
QString Liczba_Skonczona(double v, int miejsca, const char* co);
// Throws TBlad_Raportu (brak_aplikacji) unless a QGuiApplication runs.
void Wymagaj_Aplikacji();

// The step of an axis's values: 1, 2 or 5 times a power of ten, near zakres / podzialow, so
// that a range of zakres holds about podzialow of them. Every chart's values where no step
// of the user's fits.
double Ladny_Krok(double zakres, int podzialow);
// The decimals a value at a multiple of krok needs.
int Miejsca_Dla_Kroku(double krok);
