// tarlun-batch: the interaction curves of a section, from options or a section data file,
// as the curve table or as a check of one design point.

#include "unt_dane.h"
#include "unt_eksport.h"
#include "unt_liczby.h"
#include "unt_sprawdzenie.h"
#include "unt_wejscie.h"

#include <QString>

#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const pomoc = R"(Usage: tarlun-batch [OPTION]...
Computes the N-M interaction curves of a rectangular reinforced-concrete section and writes
the curve table (M+; N+; M-; N- per line, decimal comma, CR LF), or checks a design point.
Numbers may use a point or a comma as the decimal separator.

  --section FILE          section data file: XML, or the text form when FILE ends in .txt
  --format xml|text       form of the section file, overriding the guess by its name
  --width M               section width b [m]                      (default 0,35)
  --height M              section height h [m]                     (default 0,50)
  --fck MPA               concrete strength fck [MPa]              (default 50)
  --gamma-c X             partial factor of concrete               (default 1,4)
  --fyk MPA               steel yield strength fyk [MPa]           (default 435)
  --es GPA                steel modulus Es [GPa]                   (default 200)
  --burnt-depth M         depth of concrete lost in fire [m]       (default 0,03)
  --exposed LIST          exposed edges: comma list of top,bottom,left,right, or none
                                                                   (default top)
  --steel-class A|B|C     ductility class                          (default B)
  --steel-kind KIND       hot-rolled or cold-worked                (default hot-rolled)
  --grid NXxNY            grid divisions across and along          (default 50x100)
  --bar X:Y:AREA:T        a bar: position [m], [m], area [cm2], temperature [C];
                          repeatable; the bars given replace those of the file
  --no-bars               a section without bars
  --design-point MED:NED  check the point MEd [kNm], NEd [kN] instead of the table
  -o, --output FILE       write to FILE (replaced in one step) instead of standard output
  --help                  this text

Precedence: the window's default section, then the file, then the options.

The design-point check, for the normal-temperature curves and, when the burnt depth is
positive, for the fire curves:
  MRd+ / MRd-   the moment where the branch with the top (+) or bottom (-) compressed
                crosses N = NEd; of several crossings the one farthest from M = 0; none
                when NEd lies outside the branch's range of N.
  utilisation   MEd / MRd of the branch on the side of MEd's sign (+ for MEd >= 0);
                none when that MRd is missing or of the other sign.
  inside        whether (MEd, NEd) lies in the closed region bounded by the two branches.
Exit status: 0 when the point lies inside every checked region, 1 when outside any,
2 on a usage or input error (nothing is written then).
)";

struct TBlad_Opcji : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Liczba(const std::string& opcja, const std::string& tekst)
{
    const auto w = Tekst_Na_Liczbe(tekst, TSeparator::przecinek_kropka);
    if (!w)
        throw TBlad_Opcji(opcja + ": \"" + tekst + "\" is not a number");
    return *w;
}

std::vector<std::string> Podziel(const std::string& t, char znak)
{
    std::vector<std::string> czesci;
    std::size_t poczatek = 0;
    while (true) {
        const auto koniec = t.find(znak, poczatek);
        czesci.push_back(t.substr(poczatek, koniec - poczatek));
        if (koniec == std::string::npos)
            return czesci;
        poczatek = koniec + 1;
    }
}

// Texts of a data file, read as the window reads its fields after loading them: leading
// minus signs go from the section fields and the area, a text that does not convert takes
// the field's default.
void Wpisz_Plik(TWejscie& w, const TDane_Przekroju& d)
{
    auto tekst = [](const QString& t, bool bez_minusa) {
        std::string s = t.toStdString();
        while (bez_minusa && !s.empty() && s.front() == '-')
            s.erase(0, 1);
        return s;
    };
    const TWejscie domyslne;
    w.szer = Tekst_Na_Liczbe(tekst(d.wartosci[0], true), domyslne.szer);
    w.wys = Tekst_Na_Liczbe(tekst(d.wartosci[1], true), domyslne.wys);
    w.fck = Tekst_Na_Liczbe(tekst(d.wartosci[2], true), domyslne.fck);
    w.gamma_C = Tekst_Na_Liczbe(tekst(d.wartosci[3], true), domyslne.gamma_C);
    w.fyk = Tekst_Na_Liczbe(tekst(d.wartosci[4], true), domyslne.fyk);
    w.Es = Tekst_Na_Liczbe(tekst(d.wartosci[5], true), domyslne.Es);
    w.glebokosc = Tekst_Na_Liczbe(tekst(d.wartosci[6], true), domyslne.glebokosc);
    w.prety.clear();
    for (const auto& p : d.prety)
        w.prety.push_back({Tekst_Na_Liczbe(tekst(p[0], false), 0.0),
                           Tekst_Na_Liczbe(tekst(p[1], false), 0.0),
                           Tekst_Na_Liczbe(tekst(p[2], true), 0.0),
                           Tekst_Na_Liczbe(tekst(p[3], false), 0.0)});
}

struct TZadanie {
    TWejscie wejscie = Wejscie_Domyslne();
    std::optional<TSilaMoment> punkt;
    std::string wyjscie;
    bool pomoc = false;
};

TZadanie Czytaj_Opcje(int argc, char** argv)
{
    TZadanie z;
    std::vector<std::pair<std::string, std::string>> opcje;
    const std::map<std::string, bool> znane = {
        {"--section", true},  {"--format", true},  {"--width", true},       {"--height", true},
        {"--fck", true},      {"--gamma-c", true}, {"--fyk", true},         {"--es", true},
        {"--burnt-depth", true}, {"--exposed", true}, {"--steel-class", true},
        {"--steel-kind", true}, {"--grid", true},  {"--bar", true},         {"--no-bars", false},
        {"--design-point", true}, {"--output", true}, {"--help", false}};
    for (int i = 1; i < argc; ++i) {
        std::string nazwa = argv[i];
        std::string wartosc;
        if (nazwa == "-o")
            nazwa = "--output";
        const auto rowna = nazwa.find('=');
        bool ma_wartosc = false;
        if (nazwa.rfind("--", 0) == 0 && rowna != std::string::npos) {
            wartosc = nazwa.substr(rowna + 1);
            nazwa = nazwa.substr(0, rowna);
            ma_wartosc = true;
        }
        const auto it = znane.find(nazwa);
        if (it == znane.end())
            throw TBlad_Opcji(nazwa + ": unknown option (see --help)");
        if (it->second && !ma_wartosc) {
            if (i + 1 >= argc)
                throw TBlad_Opcji(nazwa + ": a value is missing");
            wartosc = argv[++i];
        } else if (!it->second && ma_wartosc) {
            throw TBlad_Opcji(nazwa + ": takes no value");
        }
        opcje.emplace_back(nazwa, wartosc);
    }

    // The file first, whatever the order of the options.
    std::string plik;
    std::string format;
    for (const auto& [n, w] : opcje) {
        if (n == "--section")
            plik = w;
        if (n == "--format") {
            if (w != "xml" && w != "text")
                throw TBlad_Opcji("--format: \"" + w + "\" is neither xml nor text");
            format = w;
        }
    }
    if (!plik.empty()) {
        const bool tekstowy = format.empty() ? (plik.size() >= 4 && plik.substr(plik.size() - 4) == ".txt")
                                             : format == "text";
        try {
            const QByteArray zawartosc = Czytaj_Plik(QString::fromStdString(plik));
            Wpisz_Plik(z.wejscie, tekstowy ? Tekst_Na_Dane(zawartosc) : Xml_Na_Dane(zawartosc));
        } catch (const TBlad_Pliku& e) {
            throw TBlad_Opcji("--section " + plik + ": " + e.what());
        }
    }

    std::vector<TPret_Wejscie> prety;
    bool bez_pretow = false;
    TWejscie& w = z.wejscie;
    for (const auto& [n, t] : opcje) {
        if (n == "--width")
            w.szer = Liczba(n, t);
        else if (n == "--height")
            w.wys = Liczba(n, t);
        else if (n == "--fck")
            w.fck = Liczba(n, t);
        else if (n == "--gamma-c")
            w.gamma_C = Liczba(n, t);
        else if (n == "--fyk")
            w.fyk = Liczba(n, t);
        else if (n == "--es")
            w.Es = Liczba(n, t);
        else if (n == "--burnt-depth")
            w.glebokosc = Liczba(n, t);
        else if (n == "--exposed") {
            w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = false;
            if (t != "none")
                for (const std::string& k : Podziel(t, ',')) {
                    if (k == "top")
                        w.kraw_gorna = true;
                    else if (k == "bottom")
                        w.kraw_dolna = true;
                    else if (k == "left")
                        w.kraw_lewa = true;
                    else if (k == "right")
                        w.kraw_prawa = true;
                    else
                        throw TBlad_Opcji("--exposed: \"" + k + "\" is not an edge");
                }
        } else if (n == "--steel-class") {
            if (t != "A" && t != "B" && t != "C")
                throw TBlad_Opcji("--steel-class: \"" + t + "\" is not A, B or C");
            w.klasa_stali = static_cast<std::uint8_t>(t[0] - 'A' + 1);
        } else if (n == "--steel-kind") {
            if (t != "hot-rolled" && t != "cold-worked")
                throw TBlad_Opcji("--steel-kind: \"" + t + "\" is not hot-rolled or cold-worked");
            w.rodzaj_stali = t == "hot-rolled" ? 1 : 2;
        } else if (n == "--grid") {
            const auto x = t.find('x');
            const auto nx = Tekst_Na_Calkowita(t.substr(0, x));
            const auto ny = x == std::string::npos ? std::nullopt : Tekst_Na_Calkowita(t.substr(x + 1));
            if (!nx || !ny || *nx < 1 || *ny < 1)
                throw TBlad_Opcji("--grid: \"" + t + "\" is not NXxNY with counts of at least 1");
            w.podzial_X = *nx;
            w.podzial_Y = *ny;
        } else if (n == "--bar") {
            const auto c = Podziel(t, ':');
            if (c.size() != 4)
                throw TBlad_Opcji("--bar: \"" + t + "\" is not X:Y:AREA:T");
            const TPret_Wejscie p{Liczba(n, c[0]), Liczba(n, c[1]), Liczba(n, c[2]), Liczba(n, c[3])};
            if (p.pole_cm2 < 0)
                throw TBlad_Opcji("--bar: the area in \"" + t + "\" is negative");
            prety.push_back(p);
        } else if (n == "--no-bars")
            bez_pretow = true;
        else if (n == "--design-point") {
            const auto c = Podziel(t, ':');
            if (c.size() != 2)
                throw TBlad_Opcji("--design-point: \"" + t + "\" is not MED:NED");
            z.punkt = TSilaMoment{Liczba(n, c[0]), Liczba(n, c[1])};
        } else if (n == "--output")
            z.wyjscie = t;
        else if (n == "--help")
            z.pomoc = true;
    }
    if (bez_pretow && !prety.empty())
        throw TBlad_Opcji("--no-bars: cannot be given together with --bar");
    if (bez_pretow)
        w.prety.clear();
    else if (!prety.empty())
        w.prety = prety;
    if (w.prety.size() > 50)
        throw TBlad_Opcji("--bar: more than 50 bars");
    return z;
}

} // namespace

int main(int argc, char** argv)
{
    TZadanie z;
    std::string wynik;
    int status = 0;
    try {
        z = Czytaj_Opcje(argc, argv);
        if (z.pomoc) {
            std::fputs(pomoc, stdout);
            return 0;
        }
        TStan s;
        if (!Wpisz_Wejscie(s, z.wejscie))
            throw TBlad_Opcji(std::string("--burnt-depth: ") + komunikat_glebokosci +
                              " (at most half the smaller side)");
        TGlobal::Oblicz(s);
        if (z.punkt) {
            s.MEd = z.punkt->M;
            s.NEd = z.punkt->N;
            const TRaport_Punktu r = Sprawdz_Punkt(s);
            wynik = r.tekst;
            status = r.wewnatrz ? 0 : 1;
        } else {
            wynik = Tabela_Krzywych(s);
        }
        if (!z.wyjscie.empty())
            Zapisz_Plik(QString::fromStdString(z.wyjscie),
                        QByteArray(wynik.data(), static_cast<qsizetype>(wynik.size())));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarlun-batch: %s\n", e.what());
        return 2;
    }
    if (z.wyjscie.empty()) {
        std::fwrite(wynik.data(), 1, wynik.size(), stdout);
        if (std::fflush(stdout) != 0)
            return 2;
    }
    return status;
}
