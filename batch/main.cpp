// tarlun-batch: the interaction curves of a section, from options or a section data file,
// as the curve table or as a check of design points.

#include "unt_bledy.h"
#include "unt_budynek.h"
#include "unt_dane.h"
#include "unt_narzedzie.h"

#include <QByteArray>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int jezyk_angielski = 1;

// Writes the whole text to standard output and closes it; false, with errno, on failure.
bool Wypisz(const std::string& t)
{
    errno = 0;
    const bool zapisane = std::fwrite(t.data(), 1, t.size(), stdout) == t.size();
    const bool oproznione = std::fflush(stdout) == 0;
    const int blad = errno;
    const bool zamkniete = std::fclose(stdout) == 0;
    if (errno == 0)
        errno = blad;
    return zapisane && oproznione && zamkniete;
}

// Qt's own notices (a missing XDG_RUNTIME_DIR, fonts) are not the tool's messages: standard
// error carries only the tool's one line.
void Bez_Komunikatow_Qt(QtMsgType typ, const QMessageLogContext&, const QString& tekst)
{
    if (typ == QtFatalMsg)
        std::fprintf(stderr, "tarlun-batch: %s\n", tekst.toLocal8Bit().constData());
}

// The tool's one line on standard error, made safe for a terminal.
void Blad(const std::string& opis)
{
    const std::string t = "tarlun-batch: " + Bez_Sterujacych(opis) + "\n";
    std::fwrite(t.data(), 1, t.size(), stderr);
}

} // namespace

int main(int argc, char** argv)
{
    // A building's run stops in order on Ctrl-C or SIGTERM, up to its last output written; made
    // before the results, so that it outlives the reports they hold aside.
    std::optional<TPrzerwanie> przerwanie;
    TWynik_Narzedzia wynik;
    std::string standardowe; // what goes to standard output
    int status_strumienia = 0;
    std::unique_ptr<QGuiApplication> aplikacja;
    try {
        const TZadanie z = Czytaj_Opcje(std::vector<std::string>(argv + 1, argv + argc));
        if (!z.harmonogram.empty() && !z.pomoc && !z.wersja)
            przerwanie.emplace();
        // Drawing text needs the fonts of a QGuiApplication; it runs without a display.
        if (Rysuje(z) && !z.pomoc && !z.wersja) {
            qInstallMessageHandler(Bez_Komunikatow_Qt);
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            aplikacja = std::make_unique<QGuiApplication>(argc, argv);
        }
        if (z.pomoc) {
            standardowe = Pomoc();
        } else {
            wynik = Wykonaj(z);
            // Every output written together, only now that the whole run has succeeded.
            TZapis_Plikow zapis;
            if (z.wyjscie.empty() || z.wyjscie == "-")
                standardowe = wynik.tekst;
            else if (wynik.strumien)
                zapis.Dodaj(Nazwa_Pliku_Opcji(z.wyjscie), [&](const TPisz& pisz) {
                    status_strumienia = wynik.strumien(pisz);
                    wynik.strumien = nullptr;
                });
            else
                zapis.Dodaj(
                    Nazwa_Pliku_Opcji(z.wyjscie),
                    QByteArray(wynik.tekst.data(), static_cast<qsizetype>(wynik.tekst.size())));
            for (const auto& [nazwa, dane] : wynik.pliki) {
                if (nazwa == "-")
                    standardowe = dane.toStdString();
                else
                    zapis.Dodaj(Nazwa_Pliku_Opcji(nazwa), dane);
            }
            for (auto& [nazwa, tworca] : wynik.pliki_tworzone)
                zapis.Dodaj(Nazwa_Pliku_Opcji(nazwa), std::move(tworca));
            // Asked to stop before the writing begins: nothing is written.
            if (przerwanie)
                TPrzerwanie::Sprawdz();
            zapis.Zapisz();
        }
    } catch (const std::bad_alloc&) {
        Blad("out of memory");
        return 2;
    } catch (const TPrzerwano& e) {
        // As a shell reports a program ended by the signal.
        Blad(e.what());
        return 128 + e.sygnal;
    } catch (const std::exception& e) {
        Blad(Opis_Bledu(e, jezyk_angielski));
        return 2;
    }
    for (const std::string& u : wynik.uwagi)
        Blad(u);
    // A load-case file's results on standard output: every line was read and checked before
    // the first is written; they are written as they are made.
    bool zapisane = true;
    int blad_zapisu = 0; // errno of the first write that failed
    if (wynik.strumien) {
        try {
            status_strumienia = wynik.strumien([&](std::string_view k) {
                errno = 0;
                if (zapisane && std::fwrite(k.data(), 1, k.size(), stdout) != k.size()) {
                    zapisane = false;
                    blad_zapisu = errno;
                }
            });
        } catch (const std::exception& e) {
            std::fflush(stdout);
            Blad(Opis_Bledu(e, jezyk_angielski));
            return 2;
        }
    }
    if (!Wypisz(standardowe) || !zapisane) {
        if (blad_zapisu != 0)
            errno = blad_zapisu;
        Blad(std::string("cannot write standard output: ") +
             std::strerror(errno != 0 ? errno : EIO));
        return 2;
    }
    // Asked to stop while the outputs were written: they were finished, whole.
    if (przerwanie && TPrzerwanie::Sygnal() != 0) {
        Blad("interrupted while the outputs were written: they were written whole");
        return 128 + TPrzerwanie::Sygnal();
    }
    return std::max(wynik.status, status_strumienia);
}
