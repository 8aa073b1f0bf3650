#include "unt_narzedzie.h"

#include "unt_bledy.h"
#include "unt_budynek.h"
#include "unt_dane.h"
#include "unt_dane_pozaru.h"
#include "unt_eksport.h"
#include "unt_krzywa_csv.h"
#include "unt_liczby.h"
#include "unt_mapa_temperatur.h"
#include "unt_napisy_pozaru.h"
#include "unt_pozar.h"
#include "unt_raport.h"
#include "unt_raport_slupa.h"
#include "unt_wersja.h"

#include <QDate>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>

namespace {

// The load-case file may hold many more lines than a section file.
constexpr qint64 maks_rozmiar_przypadkow = qint64{64} * 1024 * 1024;
// The chart draws at most this many load cases (200 000 took 7 s, 5000 take a tenth).
constexpr std::size_t maks_punktow_wykresu = 5000;
// The picture of --temperature-map, in pixels.
constexpr QSize rozmiar_mapy{1000, 800};

double Liczba(const std::string& opcja, const std::string& tekst)
{
    const auto w = Tekst_Na_Liczbe(tekst, TSeparator::przecinek_kropka);
    if (!w)
        throw TBlad_Opcji(opcja + ": \"" + tekst + "\" is not a number");
    return *w;
}

std::string Nazwa_Pliku(const std::string& opcja, const std::string& t)
{
    if (t.empty())
        throw TBlad_Opcji(opcja + ": the file name is empty");
    return t;
}

template <double TWejscie::*pole>
void Wartosc(TZadanie& z, const std::string& n, const std::string& t)
{
    z.wejscie.*pole = Liczba(n, t);
}

void Krawedzie(TZadanie& z, const std::string& n, const std::string& t)
{
    TWejscie& w = z.wejscie;
    w.kraw_gorna = w.kraw_dolna = w.kraw_lewa = w.kraw_prawa = false;
    if (t == "none")
        return;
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
            throw TBlad_Opcji(std::string(n).append(": \"").append(k).append("\" is not an edge"));
    }
}

void Klasa(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t != "A" && t != "B" && t != "C")
        throw TBlad_Opcji(n + ": \"" + t + "\" is not A, B or C");
    z.wejscie.klasa_stali = static_cast<std::uint8_t>(t[0] - 'A' + 1);
}

void Rodzaj(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t != "hot-rolled" && t != "cold-worked")
        throw TBlad_Opcji(n + ": \"" + t + "\" is not hot-rolled or cold-worked");
    z.wejscie.rodzaj_stali = t == "hot-rolled" ? 1 : 2;
}

void Siatka(TZadanie& z, const std::string& n, const std::string& t)
{
    const auto x = t.find('x');
    const auto nx = Tekst_Na_Calkowita(t.substr(0, x));
    const auto ny = x == std::string::npos ? std::nullopt : Tekst_Na_Calkowita(t.substr(x + 1));
    if (!nx || !ny || *nx < 1 || *ny < 1)
        throw TBlad_Opcji(n + ": \"" + t + "\" is not NXxNY with counts of at least 1");
    z.wejscie.podzial_X = *nx;
    z.wejscie.podzial_Y = *ny;
}

void Pret(TZadanie& z, const std::string& n, const std::string& t)
{
    const auto c = Podziel(t, ':');
    if (c.size() != 4)
        throw TBlad_Opcji(n + ": \"" + t + "\" is not X:Y:AREA:T");
    if (z.bez_pretow)
        throw TBlad_Opcji("--no-bars: cannot be given together with --bar");
    // The bars of --bar replace those of the file, the first one clearing them.
    if (!z.prety_z_opcji)
        z.wejscie.prety.clear();
    z.prety_z_opcji = true;
    z.wejscie.prety.push_back({Liczba(n, c[0]), Liczba(n, c[1]), Liczba(n, c[2]), Liczba(n, c[3])});
    if (z.wejscie.prety.size() > static_cast<std::size_t>(maks_pretow))
        throw TBlad_Opcji(n + ": more than " + std::to_string(maks_pretow) + " bars");
}

void Bez_Pretow(TZadanie& z, const std::string&, const std::string&)
{
    if (z.prety_z_opcji)
        throw TBlad_Opcji("--no-bars: cannot be given together with --bar");
    z.bez_pretow = true;
    z.wejscie.prety.clear();
}

void Punkt(TZadanie& z, const std::string& n, const std::string& t)
{
    const auto c = Podziel(t, ':');
    if (c.size() == 3) {
        z.punkt_dwukierunkowy =
            TPrzypadek_Dwukierunkowy{"", Liczba(n, c[0]), Liczba(n, c[1]), Liczba(n, c[2])};
        z.punkt.reset();
        return;
    }
    if (c.size() != 2)
        throw TBlad_Opcji(n + ": \"" + t + "\" is neither MED:NED nor MEDX:MEDY:NED");
    z.punkt = TSilaMoment{Liczba(n, c[0]), Liczba(n, c[1])};
    z.punkt_dwukierunkowy.reset();
}

void Minuty(TZadanie& z, const std::string& n, const std::string& t)
{
    z.pozar_minuty = Liczba(n, t);
}

// A number of the fire's table in its shortest form ("1.5").
std::string Krotko(double v)
{
    std::array<char, 32> b{};
    const auto r = std::to_chars(b.data(), b.data() + b.size(), v);
    return std::string(b.data(), r.ptr);
}

// The moisture contents the tool takes, joined by miedzy and before the last by
// przed_ostatnia: "0|1.5|3", "0, 1.5 or 3".
std::string Wilgotnosci(const char* miedzy, const char* przed_ostatnia)
{
    std::string t;
    for (std::size_t i = 0; i < wilgotnosci_betonu.size(); ++i) {
        if (i > 0)
            t += i + 1 == wilgotnosci_betonu.size() ? przed_ostatnia : miedzy;
        t += Krotko(wilgotnosci_betonu[i]);
    }
    return t;
}

bool Wilgotnosc_Dozwolona(double w)
{
    return std::find(wilgotnosci_betonu.begin(), wilgotnosci_betonu.end(), w) !=
           wilgotnosci_betonu.end();
}

const char* Nazwa_Przewodnosci(TPrzewodnosc p)
{
    return p == TPrzewodnosc::gorna ? "upper" : "lower";
}

void Wilgotnosc(TZadanie& z, const std::string& n, const std::string& t)
{
    const double w = Liczba(n, t);
    if (!Wilgotnosc_Dozwolona(w))
        throw TBlad_Opcji(n + ": \"" + t + "\" is not " + Wilgotnosci(", ", " or "));
    z.pozar.wilgotnosc = w;
    z.parametry_pozaru = true;
}

void Przewodnosc_Opcja(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t != "lower" && t != "upper")
        throw TBlad_Opcji(n + ": \"" + t + "\" is not lower or upper");
    z.pozar.przewodnosc = t == "upper" ? TPrzewodnosc::gorna : TPrzewodnosc::dolna;
    z.parametry_pozaru = true;
}

template <double TParametry_Pozaru::*pole>
void Parametr_Pozaru(TZadanie& z, const std::string& n, const std::string& t)
{
    z.pozar.*pole = Liczba(n, t);
    z.parametry_pozaru = true;
}

void Krzywa(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t.empty())
        throw TBlad_Opcji(n + ": the curve or file name is empty");
    z.krzywa = t;
}

template <double TDane_Parametryczne::*pole>
void Dana_Parametryczna(TZadanie& z, const std::string& n, const std::string& t)
{
    const double w = Liczba(n, t);
    if (!std::isfinite(w) || !(w > 0))
        throw TBlad_Opcji(n + ": \"" + t + "\" is not a number above zero");
    z.parametryczny.*pole = w;
    z.dane_parametryczne = true;
}

void Rozwoj(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t == "slow")
        z.parametryczny.rozwoj = TRozwoj_Pozaru::wolny;
    else if (t == "medium")
        z.parametryczny.rozwoj = TRozwoj_Pozaru::sredni;
    else if (t == "fast")
        z.parametryczny.rozwoj = TRozwoj_Pozaru::szybki;
    else
        throw TBlad_Opcji(n + ": \"" + t + "\" is not slow, medium or fast");
    z.dane_parametryczne = true;
}

// The parametric fire's data not given (the options set them away from NaN).
std::string Braki_Parametryczne(const TDane_Parametryczne& d)
{
    std::string b;
    for (const auto& [wartosc, opcja] :
         {std::pair{d.otwory, "--opening-factor"}, std::pair{d.absorpcyjnosc, "--absorptivity"},
          std::pair{d.obciazenie, "--fire-load"}})
        if (std::isnan(wartosc))
            b += std::string(b.empty() ? "" : ", ") + opcja;
    return b;
}

void Jezyk(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t != "pl" && t != "en")
        throw TBlad_Opcji(n + ": \"" + t + "\" is not pl or en");
    z.jezyk = t == "pl" ? 0 : 1;
}

void Forma(TZadanie& z, const std::string& n, const std::string& t)
{
    if (t == "text")
        z.forma = TForma::tekst;
    else if (t == "csv")
        z.forma = TForma::csv;
    else if (t == "json")
        z.forma = TForma::json;
    else
        throw TBlad_Opcji(n + ": \"" + t + "\" is not text, csv or json");
}

// The defaults of the section (its table and TWejscie's grid) and of the fire, and the fire's
// moisture contents, as --help writes them.
const TWejscie wejscie_domyslne = Wejscie_Domyslne();
std::string Krawedzie_Domyslne()
{
    const TWejscie& w = wejscie_domyslne;
    std::string t;
    for (const auto& [nagrzewana, nazwa] :
         {std::pair{w.kraw_gorna, "top"}, std::pair{w.kraw_dolna, "bottom"},
          std::pair{w.kraw_lewa, "left"}, std::pair{w.kraw_prawa, "right"}})
        if (nagrzewana)
            t += (t.empty() ? "" : ",") + std::string(nazwa);
    return t.empty() ? "none" : t;
}
const std::string opis_krawedzi =
    "exposed edges: comma list of top,bottom,left,right, or none (default " + Krawedzie_Domyslne() +
    ")";
const std::string opis_klasy = std::string("ductility class (default ") +
                               static_cast<char>('A' + wejscie_domyslne.klasa_stali - 1) + ")";
const std::string opis_rodzaju =
    std::string("hot-rolled or cold-worked (default ") +
    (wejscie_domyslne.rodzaj_stali == 1 ? "hot-rolled" : "cold-worked") + ")";
const std::string opis_siatki = "grid divisions across and along (default " +
                                std::to_string(wejscie_domyslne.podzial_X) + "x" +
                                std::to_string(wejscie_domyslne.podzial_Y) + ")";
const std::string opis_oczka =
    "largest mesh size of the temperature field [m], at most the default " + Krotko(oczko_domyslne);
const std::string opis_kroku =
    "largest time step of the temperature field [s], at most the default " + Krotko(krok_domyslny);
const std::string wartosci_wilgotnosci = Wilgotnosci("|", "|");
const std::string opis_wilgotnosci =
    "moisture content of the concrete [%] (default " + Krotko(domyslne_pozaru.wilgotnosc) + ")";
const std::string opis_przewodnosci =
    std::string("limit of the concrete's thermal conductivity (default ") +
    Nazwa_Przewodnosci(domyslne_pozaru.przewodnosc) + ")";

const std::vector<TOpcja> opcje = {
    {"--section", nullptr, "FILE",
     "section data file: the text form when FILE ends in .txt (any case), else XML", 0,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.plik = Nazwa_Pliku(n, t); }},
    {"--section-format", nullptr, "xml|text",
     "form of the section file, overriding the guess by its name", 0,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         if (t != "xml" && t != "text")
             throw TBlad_Opcji(n + ": \"" + t + "\" is neither xml nor text");
         z.forma_pliku = t;
     }},
    {"--width", nullptr, "M", "section width b [m]", 1, Wartosc<&TWejscie::szer>, 0},
    {"--height", nullptr, "M", "section height h [m]", 1, Wartosc<&TWejscie::wys>, 1},
    {"--fck", nullptr, "MPA", "concrete strength fck [MPa]", 1, Wartosc<&TWejscie::fck>, 2},
    {"--gamma-c", nullptr, "X", "partial factor of concrete", 1, Wartosc<&TWejscie::gamma_C>, 3},
    {"--fyk", nullptr, "MPA", "steel yield strength fyk [MPa]", 1, Wartosc<&TWejscie::fyk>, 4},
    {"--es", nullptr, "GPA", "steel modulus Es [GPa]", 1, Wartosc<&TWejscie::Es>, 5},
    {"--burnt-depth", nullptr, "M", "depth of concrete lost in fire on each exposed edge [m]", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         Wartosc<&TWejscie::glebokosc>(z, n, t);
         z.glebokosc_podana = true;
     },
     6},
    {"--exposed", nullptr, "LIST", opis_krawedzi.c_str(), 1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         Krawedzie(z, n, t);
         z.bez_krawedzi = t == "none";
     }},
    {"--steel-class", nullptr, "A|B|C", opis_klasy.c_str(), 1, Klasa},
    {"--steel-kind", nullptr, "KIND", opis_rodzaju.c_str(), 1, Rodzaj},
    {"--grid", nullptr, "NXxNY", opis_siatki.c_str(), 1, Siatka},
    {"--bar", nullptr, "X:Y:AREA:T",
     "a bar: position [m], [m], area [cm2], temperature [C]; repeatable; the bars given "
     "replace those of the file",
     1, Pret},
    {"--no-bars", nullptr, nullptr, "a section without bars", 1, Bez_Pretow},
    {"--fire-minutes", nullptr, "T",
     "standard fire of T minutes on the exposed edges: its temperature field gives the burnt "
     "depth (500 C isotherm) and every bar's temperature, replacing those of the file and of "
     "--bar; not with --burnt-depth",
     1, Minuty},
    {"--fire-curve", nullptr, "iso|external|hydrocarbon|parametric|FILE",
     "the fire on the exposed edges (default iso, the standard curve): the external or the "
     "hydrocarbon curve, the parametric fire of a compartment (with --opening-factor, "
     "--absorptivity, --fire-load, --growth), or a CSV FILE of time [min] and gas temperature "
     "[C] (see below); with --fire-minutes the field at that time (a fire that cools: each "
     "point's highest temperature up to then), without it (a fire that cools only) each "
     "point's highest temperature over the whole fire",
     1, Krzywa},
    {"--opening-factor", nullptr, "O",
     "parametric fire: opening factor O [m^0.5], Av sqrt(heq) / At", 1,
     Dana_Parametryczna<&TDane_Parametryczne::otwory>},
    {"--absorptivity", nullptr, "B",
     "parametric fire: thermal absorptivity b of the enclosure [J/m2s^0.5K]", 1,
     Dana_Parametryczna<&TDane_Parametryczne::absorpcyjnosc>},
    {"--fire-load", nullptr, "Q",
     "parametric fire: design fire load density qt,d related to the total enclosure area At "
     "[MJ/m2]",
     1, Dana_Parametryczna<&TDane_Parametryczne::obciazenie>},
    {"--growth", nullptr, "slow|medium|fast",
     "parametric fire: fire growth rate, tlim 25, 20 or 15 min (default medium)", 1, Rozwoj},
    {"--convection", nullptr, "A",
     "with --fire-curve FILE: convection coefficient on the exposed faces [W/m2K] (default "
     "35, that of natural fires; 25 for a nominal curve listed in the file)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         const double w = Liczba(n, t);
         if (!(w >= 0 && w <= 1000))
             throw TBlad_Opcji(n + ": \"" + t + "\" is not a number from 0 to 1000");
         z.konwekcja = w;
     }},
    {"--moisture", nullptr, wartosci_wilgotnosci.c_str(), opis_wilgotnosci.c_str(), 1, Wilgotnosc},
    {"--conductivity", nullptr, "lower|upper", opis_przewodnosci.c_str(), 1, Przewodnosc_Opcja},
    {"--fire-mesh", nullptr, "M", opis_oczka.c_str(), 1,
     Parametr_Pozaru<&TParametry_Pozaru::oczko>},
    {"--fire-step", nullptr, "S", opis_kroku.c_str(), 1, Parametr_Pozaru<&TParametry_Pozaru::krok>},
    {"--temperatures", nullptr, nullptr,
     "with a fire: write the bar temperatures and the 500 C isotherm depth of each "
     "exposed edge instead of the table",
     1, [](TZadanie& z, const std::string&, const std::string&) { z.temperatury = true; }},
    {"--temperature-map", nullptr, "FILE.png",
     "with a fire: write the picture of the temperature field (isotherms every 100 C, "
     "the bars with their temperatures); - for standard output",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.mapa = Nazwa_Pliku(n, t); }},
    {"--fire-method", nullptr, "isotherm|true-isotherm|zones|fibres|all",
     "with a fire: the method of the hot section, the 500 C isotherm's rectangle (default), "
     "the true 500 C isotherm, the zone method of EN 1992-1-2 Annex B.2 or the fibre method; "
     "all lists the verdict of each design point by each (see below)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         Metoda_Pozaru_Opcja(z.metody, n, t);
     }},
    {"--aggregate", nullptr, "siliceous|calcareous",
     "aggregate of the concrete, which sets its strength in fire (default the section "
     "file's, else siliceous)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         Kruszywo_Opcja(z.metody, n, t);
     }},
    {"--zones", nullptr, "N",
     "with --fire-method zones or all: zones of each equivalent wall, at least 3 (default 10)", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) { Strefy_Opcja(z.metody, n, t); }},
    {"--member", nullptr, "column|beam",
     "with --fire-method zones or all: the member, az by (B.13) for a column (default) or "
     "(B.12) for "
     "a beam or slab",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         Element_Opcja(z.metody, n, t);
     }},
    {"--design-point", nullptr, "MED:NED",
     "check the point MEd [kNm], NEd [kN] instead of writing the table; with three numbers, "
     "MEDX:MEDY:NED, the biaxial check of MEdx, MEdy [kNm] (Mx positive with the top "
     "compressed, My positive with the right side compressed) and NEd [kN]",
     1, Punkt},
    {"--l0", nullptr, "L",
     "with --design-point MED:NED or --design-points: check the column of effective length L "
     "[m] (slenderness, imperfection l0/400, second order by nominal curvature; see below) "
     "instead of the section alone",
     1, [](TZadanie& z, const std::string& n, const std::string& t) { z.l0 = Liczba(n, t); }},
    {"--l0-fire", nullptr, "L",
     "with --l0: the column's effective length in fire l0,fi [m] (default l0)", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.l0_pozar = Liczba(n, t); }},
    {"--creep", nullptr, "PHI",
     "with --l0: the effective creep ratio phi_ef at normal temperature (default 0; 0 in fire)", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.pelzanie = Liczba(n, t); }},
    {"--m01", nullptr, "VALUE",
     "with --l0 and --design-point MED:NED: the smaller first-order end moment M01 [kNm]; MED "
     "is then M02 (|M01| <= |M02|; without it M01 = M02)",
     1, [](TZadanie& z, const std::string& n, const std::string& t) { z.M01 = Liczba(n, t); }},
    {"--curvature-c", nullptr, "C",
     "with --l0: the factor c of e2 = (1/r) l0^2/c, 10 (default) or 8 where the first-order "
     "moment is constant along the column",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         const double c = Liczba(n, t);
         if (c != 10 && c != 8)
             throw TBlad_Opcji(n + ": \"" + t + "\" is neither 10 nor 8");
         z.c_krzywizny = c;
     }},
    {"--creep-fire", nullptr, "PHI",
     "with --l0: the effective creep ratio phi_ef in fire (default 0)", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         z.pelzanie_pozaru = Liczba(n, t);
     }},
    {"--fire-point", nullptr, "MED:NED",
     "with --l0 and --design-point MED:NED: the fire case's own M02,fi [kNm] and NEd,fi [kN] "
     "(default the design point's)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         const auto c = Podziel(t, ':');
         if (c.size() != 2)
             throw TBlad_Opcji(n + ": \"" + t + "\" is not MED:NED");
         z.punkt_pozaru = TSilaMoment{Liczba(n, c[0]), Liczba(n, c[1])};
     }},
    {"--m01-fire", nullptr, "VALUE",
     "with --fire-point: the fire case's smaller first-order end moment M01,fi [kNm] (without "
     "it M01,fi = M02,fi)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.M01_pozaru = Liczba(n, t); }},
    {"--design-points", nullptr, "FILE",
     "check every load case of a CSV file (see below) instead of writing the table", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.punkty = Nazwa_Pliku(n, t); }},
    {"--contour", nullptr, "NED",
     "write the Mx-My contour at NEd [kN] (theta, MRdx, MRdy, 72 directions) at normal "
     "temperature and in fire instead of the table",
     1, [](TZadanie& z, const std::string& n, const std::string& t) { z.kontur = Liczba(n, t); }},
    {"--curves-without-my", nullptr, nullptr,
     "write the curves without My instead of the table: each plane turned until the "
     "resultant My vanishes, the resistance to N and M alone that every check uses (the same "
     "curves on a section mirror-symmetric about its vertical axis)",
     1, [](TZadanie& z, const std::string&, const std::string&) { z.krzywe_My0 = true; }},
    {"--report", nullptr, "FILE.pdf",
     "also write the calculation report (A4 PDF; - for standard output): inputs, section, all "
     "bars, chart, key figures of the curves, the design points with their checks (of a "
     "load-case file the first 500 listed, the rest counted), the method",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.raport = Nazwa_Pliku(n, t); }},
    {"--plot", nullptr, "FILE",
     "also write the interaction chart with the design points (of a load-case file the first "
     "5000), as PNG or SVG by the name's ending (.png or .svg)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.wykres = Nazwa_Pliku(n, t); }},
    {"--schedule", nullptr, "FILE",
     "check a whole building: the schedule of columns (CSV or JSON; name, section, "
     "fire_minutes, exposed, l0, l0_fire; see below) against the forces of --forces, one "
     "summary line per column",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         z.harmonogram = Nazwa_Pliku(n, t);
     }},
    {"--forces", nullptr, "FILE",
     "with --schedule: the forces of every load combination of every column (CSV; column, "
     "combination, NEd, MEdx, MEdy, fire)",
     1,
     [](TZadanie& z, const std::string& n, const std::string& t) { z.sily = Nazwa_Pliku(n, t); }},
    {"--jobs", nullptr, "N",
     "with --schedule: the number of threads (default the machine's processor count)", 1,
     [](TZadanie& z, const std::string& n, const std::string& t) {
         const auto w = Tekst_Na_Calkowita(t);
         if (!w || *w < 1 || *w > 1024)
             throw TBlad_Opcji(n + ": \"" + t + "\" is not a count from 1 to 1024");
         z.watki = *w;
     }},
    {"--details", nullptr, nullptr,
     "with --schedule: also one line per combination under its column", 1,
     [](TZadanie& z, const std::string&, const std::string&) { z.szczegoly = true; }},
    {"--reports", nullptr, "DIR",
     "with --schedule: also write one PDF report per column into the folder DIR, named by the "
     "column (none for a column checked biaxially)",
     1,
     [](TZadanie& z, const std::string& n,
        const std::string& t) { z.raporty = Nazwa_Pliku(n, t); }},
    {"--reports-failing", nullptr, nullptr, "with --reports: only for the columns that fail", 1,
     [](TZadanie& z, const std::string&, const std::string&) { z.raporty_zle = true; }},
    {"--timings", nullptr, nullptr,
     "with --schedule: write the time of each step (reading, fields, curves, checks, output) "
     "to standard error",
     1, [](TZadanie& z, const std::string&, const std::string&) { z.czasy = true; }},
    {"--lang", nullptr, "pl|en", "language of the report and the chart (default en)", 1, Jezyk},
    {"--format", nullptr, "text|csv|json",
     "form of the output: text (default), csv or json (see below)", 1, Forma},
    {"--output", "-o", "FILE",
     "write to FILE (a regular file is replaced in one step) instead of standard output; "
     "- is standard output",
     1,
     [](TZadanie& z, const std::string& n,
        const std::string& t) { z.wyjscie = Nazwa_Pliku(n, t); }},
    {"--help", nullptr, nullptr, "this text", 1,
     [](TZadanie& z, const std::string&, const std::string&) { z.pomoc = true; }},
    {"--version", nullptr, nullptr, "the program's version", 1,
     [](TZadanie& z, const std::string&, const std::string&) { z.wersja = true; }},
};

const char* const pomoc_poczatek =
    "Usage: tarlun-batch [OPTION]...\n"
    "Computes the N-M interaction curves of a rectangular reinforced-concrete section and\n"
    "writes the curve table, or checks design points against them.\n"
    "Numbers may use a point or a comma as the decimal separator.\n"
    "\n";

// The range of a quantity of the table the checks use.
constexpr const TZakres& Zakres(std::string_view wielkosc)
{
    for (const TZakres& z : zakresy)
        if (wielkosc == z.wielkosc)
            return z;
    throw std::logic_error("no such range");
}
// The help names one range for both sides, both bar coordinates and both loads.
static_assert(Zakres("szer").od == Zakres("wys").od && Zakres("szer").do_ == Zakres("wys").do_ &&
              Zakres("szer").od_otwarty == Zakres("wys").od_otwarty);
static_assert(Zakres("pret_x").od == Zakres("pret_y").od &&
              Zakres("pret_x").do_ == Zakres("pret_y").do_ &&
              Zakres("pret_x").od_otwarty == Zakres("pret_y").od_otwarty);
static_assert(Zakres("MEd").od == -Zakres("MEd").do_ && Zakres("NEd").od == -Zakres("NEd").do_ &&
              Zakres("MEd").do_ == Zakres("NEd").do_);

// A bound of a range as the help writes it: a whole number, or a power of ten as 1e9.
std::string Granica_Zakresu(double v)
{
    if (v == std::trunc(v) && std::abs(v) < 1e6)
        return std::to_string(static_cast<long long>(v));
    const double wykladnik = std::round(std::log10(std::abs(v)));
    if (std::pow(10.0, wykladnik) == std::abs(v))
        return std::string(v < 0 ? "-" : "") + "1e" + std::to_string(static_cast<int>(wykladnik));
    std::array<char, 32> b{};
    const auto r = std::to_chars(b.data(), b.data() + b.size(), v);
    return std::string(b.data(), r.ptr);
}

// "(0, 100]" where the lower end is refused, "[-50, 1500]" where it is accepted.
std::string Przedzial(std::string_view wielkosc)
{
    const TZakres& z = Zakres(wielkosc);
    return std::string(z.od_otwarty ? "(" : "[") + Granica_Zakresu(z.od) + ", " +
           Granica_Zakresu(z.do_) + "]";
}

// The paragraph of --help on the accepted ranges, from the ranges the checks use.
std::string Pomoc_Zakresow()
{
    return "Accepted ranges (anything else is refused, naming the quantity and the value):\n"
           "  b, h in " +
           Przedzial("szer") + " m; fck in " + Przedzial("fck") + " MPa; gamma-c in " +
           Przedzial("gamma_C") + "; fyk in " + Przedzial("fyk") + " MPa;\n  Es in " +
           Przedzial("Es") + " GPa; burnt depth in " + Przedzial("glebokosc") +
           " m, at most half a side between two\n"
           "  exposed opposite edges and at most the whole side from a single exposed edge;\n"
           "  bar X, Y in " +
           Przedzial("pret_x") +
           " m and within the rectangle (on its edge at most); bar area\n  in " +
           Przedzial("pret_pole") + " cm2; bar temperature in " + Przedzial("pret_temp") +
           " C; at most " + std::to_string(maks_pretow) + " bars; a section file\n  of at most " +
           std::to_string(maks_rozmiar_pliku / 1024) +
           " KiB; MEd and NEd of a design point or load case within " +
           Granica_Zakresu(Zakres("MEd").do_) + " kNm and kN\n  either way.\n";
}

const char* const pomoc_przed_zakresami = R"(
Precedence: the window's default section, then the file, then the options. Values from
the file are read as options are (point or comma); one that does not convert is refused.

)";

const char* const pomoc_po_zakresach = R"(
Output forms:
  text  the curve table exactly as the window's "Save M-N" writes it (M+; N+; M-; N- per
        line, decimal comma, CR LF, 502 lines, three empty lines, 502 fire lines);
        reports readable, decimal comma, the platform's line ends
  csv   a header line, then one line per curve point (curve,point,M_plus_kNm,N_plus_kN,
        M_minus_kNm,N_minus_kN) or per load case; decimal points
  json  named fields, decimal points; none is null with a *_none field giving the reason
--curves-without-my writes one line per point (curve; branch; point; M; N), as csv with
the header curve,branch,point,M_kNm,N_kN, or as json {"normal": {"plus": [{"M", "N"}...],
"minus": [...]}, "fire": ...}.

The check, for the normal-temperature curves and, when the burnt depth is positive, for
the fire curves. Where the section is not mirror-symmetric about its vertical axis, the
planes of the table's curves also carry a moment My; the check uses the curves without My
(--curves-without-my: each plane turned until the resultant My vanishes, ending where no
turn does), which equal the table's curves on a symmetric section:
  MRd+ / MRd-   the moment where the branch with the top (+) or bottom (-) compressed
                crosses N = NEd; of several crossings the one farthest from M = 0; none
                when NEd lies outside the branch's range of N.
  utilisation MEd/MRd
                MEd / MRd of the branch on the side of MEd's sign (+ for MEd >= 0);
                none (offset) wherever (0, NEd) lies outside the region, none (missing)
                when that MRd is missing or of the other sign.
  utilisation along the load line
                |OP| / |OQ|, O = (0, 0), P = (MEd, NEd), Q where the ray from O through P
                first leaves the region; above 1 for every point outside; none (origin)
                when O lies outside the region, none (edge) when the ray leaves it at O
                (a region without width there, as a section burnt through to its bars).
  inside        whether (MEd, NEd) lies in the closed region bounded by the two branches:
                enclosed by any loop of the outline, or on it to 1e-6 of the curve's size.

Standard fire (--fire-minutes T): the transient temperature field of the rectangle under
the standard fire curve on the exposed edges (moisture and conductivity as chosen; a mesh
of 0.005 m and a step of 10 s unless finer ones are given: halving both moved no bar by
more than 2 % or 5 C and no isotherm depth by 0.5 mm on sections of 0.25 to 0.6 m from
R60 to R240, and no coarser ones are accepted). The burnt depth is
the largest depth of the 500 C isotherm along the normal at the middle of an exposed edge,
rounded up to the next mm (corners are hotter than mid-edges: the reduced-section method's
usual simplification); each bar takes the field's temperature at its centre, to the
nearest degree. --temperatures writes, in the chosen form, the fire's parameters, the
isotherm depth of each exposed edge [mm] ("middle" when the concrete is at 500 C or more
up to the middle of the section), the burnt depth [m] and every bar's X, Y [m] and
temperature [C]. Where the 500 C isotherm leaves no concrete (the section heated
through), the burnt depth is the most the exposed edges allow, the fire curves are those
of the bars alone, and every output says "no concrete left at R<T>: the bars carry
alone": text in a last line "Fire: ..." (the curve table: the words alone), csv in a last
comment line "# Fire: ...", json in a "fire_note" beside each "fire", the chart (--plot) in
a line under its legend.

Other fires (--fire-curve): the field as above under another gas temperature, with the
convection coefficient of its kind (EN 1991-1-2):
  external      660 (1 - 0.687 e^(-0.32 t) - 0.313 e^(-3.8 t)) + 20, 25 W/m2K
  hydrocarbon   1080 (1 - 0.325 e^(-0.167 t) - 0.675 e^(-2.5 t)) + 20, 50 W/m2K
  parametric    the fire of a compartment (Annex A), 35 W/m2K: heating by (A.1) with
                t* = Gamma t, Gamma = (O/b)^2 / (0.04/1160)^2, to tmax = max(0.2e-3 qt,d / O,
                tlim) (fuel-controlled when tlim: Gamma of the modified opening factor, A.8
                to A.10), then the linear cooling of (A.11) to 20 C. O in [0.02, 0.20],
                b in [100, 2200] and qt,d in [50, 1000] outside the Annex's range give a
                warning on standard error and in the output, not a refusal; the floor area
                (500 m2) and height (4 m) limits are the user's to keep.
  FILE          a CSV of time [min] and gas temperature [C], one point a line, read
                linearly between them: a first line that is not two numbers is a header;
                fields separated by a semicolon, a tab, one comma or blanks; a decimal
                point or comma; empty lines skipped. From time 0, times increasing, within
                24 hours, temperatures in [0, 1600] C, at most 100000 points and 4 MiB;
                anything else is refused, naming the line. A curve that cools holds its
                last temperature after its last point; with one that does not cool, a
                --fire-minutes beyond its last point is refused (what such a fire does
                then is unknown). 35 W/m2K unless --convection says otherwise.
iso, external and hydrocarbon need --fire-minutes. A fire that cools (parametric, or a FILE
whose last temperature lies below its highest) without --fire-minutes gives each point's
highest temperature over the whole fire: the field is followed past the end of the fire
until no point warms any more, and the bars and the burnt depth are taken from those
maxima; with --fire-minutes T it gives each point's highest temperature up to T (concrete
past 500 C and heated steel do not regain their strength as the fire cools; before the
fire cools this is the field at T). Every output says which curve and which time:
--temperatures in its text, csv (curve and time lines) and json (fire_curve, field, and
the parametric fire's values) forms, the others in a note on standard error. A computed
field always gives the fire check, even where no 500 C isotherm reaches into the section.

All methods (--fire-method all, with --design-point MED:NED or --design-points): one line
per case and method (normal, isotherm, true-isotherm, zones, fibres): MEd, NEd, MRd+ and MRd- at
NEd, MEd/MRd and inside, as text, csv (name,MEd_kNm,NEd_kN,method,MRd_plus_kNm,
MRd_minus_kNm,utilisation_at_NEd,inside) or json; exit status 1 when any case lies
outside any method's region.

True isotherm (--fire-method true-isotherm): every grid cell that the field heats to
500 C or more anywhere is lost (a cell the isotherm cuts goes whole, on the safe side),
the rest counts at full strength (rounded corners instead of the rectangle); with no
cell at 500 C the fire curves are those of the whole section
with the bars at their temperatures. The number of cells lost is noted on standard error.
Only for a section that is its own mirror image about its vertical axis (exposed edges,
bars and their temperatures). Not with --contour, --report, --plot or biaxial
points.

Zone method (--fire-method zones, EN 1992-1-2 Annex B.2): on each exposed edge an
equivalent wall of half-width w (the whole side from a single exposed edge, half of it
between two exposed opposite edges) in n zones (--zones, default 10), their mid-point
temperatures from the field along the normal at the middle of the edge; kc from Table 3.1
for the aggregate (--aggregate); kc,m = ((1 - 0.2/n)/n) sum kc(theta_i) (B.11); theta_M
at the depth w; az = w (1 - (kc,m/kc(theta_M))^1.3) for a column (B.13, the default) or
w (1 - kc,m/kc(theta_M)) for a beam or slab (--member beam, B.12), no less than 0. The
fire curves are those of the section less az on each exposed edge, its concrete at
fcd,fi = kc(theta_M) fck/gamma_c with the smallest kc(theta_M) of the edges, the bars at
their own temperatures. The check and the table take these curves instead of the 500 C
ones; every value the method took is written to standard error (and, with
--temperatures, into the text). Not with --contour, --report, --plot or biaxial
points.

Fibre method (--fire-method fibres): every grid cell at the field's temperature at its
centre with the concrete law of EN 1992-1-2 3.2.2 (fc,theta = kc(theta) fck/gamma_c, the
same gamma_c as the other fire curves; eps_c1,theta and eps_cu1,theta of Table 3.1 for the
aggregate; no tension), the bars with their laws in fire, and the free thermal strains of
concrete (3.3 siliceous, 3.4 calcareous) and of steel (3.6) taken from the plane's. Every
plane's shape, around the whole circle, is followed from no strain until a cell reaches
its eps_cu1,theta or a bar its eps_st,theta; the curves are, at each level of N, the
largest and the least M of those states. Transient creep is in the law; spalling is not. Only for a section and field that are their own mirror images about
the vertical axis. Not with --contour, --report, --plot or biaxial points.

Biaxial check (--design-point MEDX:MEDY:NED, or a load-case file of three numbers): Mx
is positive with the top compressed, My positive with the right side compressed. At
normal temperature and, with a positive burnt depth, in fire:
  utilisation along the ray
                |OP| / |OQ| in the Mx-My plane at NEd, O = (0, 0), P = (MEdx, MEdy), Q
                where the ray from O through P meets the contour at NEd; none (range)
                when NEd lies outside the section's range of N, none (origin) when O
                lies outside the contour.
  inside        whether (MEdx, MEdy) lies in the contour at NEd (or on it).
  simplified criterion
                (MEdx/MRdx)^a + (MEdy/MRdy)^a <= 1, MRdx and MRdy from the uniaxial
                curves at NEd on the side of each moment's sign (MRdx from the curves
                without My, MRdy from the section turned by 90 degrees), a = 1.0, 1.5,
                2.0 at NEd/NRd = 0.1, 0.7, 1.0, linear between, NRd = Ac fcd + As fyd;
                reported, but the exit status follows the contour.
One point solves the contour at its NEd; a file computes the N-Mx-My surface once and
interpolates it in N (within about 1 % of the solved contour). The surface takes 72 x 502
planes, each summed over the grid's rows (over its cells above C50/60), twice with fire: at
most 1e8 such sums (a few seconds) are accepted; above C50/60 with fire that is about
1380 cells (--grid 25x50). A solved contour above C50/60 sums its planes cell by cell: at
most 1e5 cells, counted twice with fire, are accepted.

Column check (--l0 with --design-point MED:NED or --design-points): MED is the larger
first-order end moment M02, --m01 or a file's M01 column the smaller (|M01| <= |M02|,
same sign convention; refused, not swapped, otherwise; one moment alone means M01 = M02).
At normal temperature (EN 1992-1-1): lambda = l0/i, i = h/sqrt(12); lambda_lim = 20 A B
C/sqrt(n) (5.13N) with A = 1/(1 + 0.2 phi_ef), B = sqrt(1 + 2 omega), C = 1.7 - M01/M02,
n = NEd/(Ac fcd), omega = As fyd/(Ac fcd), fyd = fyk; the imperfection ei = l0/400
(5.2(7), theta0 = 1/200 without reduction) added with |NEd| to both end moments toward
M02; M0e = max(0.6 M02 + 0.4 M01, 0.4 M02) (5.32). Where lambda <= lambda_lim second order
is ignored and MEd = M02 + NEd ei; else by nominal curvature (5.8.8): d from the
compressed edge to the bars on the tension side of mid-depth, 1/r0 = (fyd/Es)/(0.45 d),
Kr = min(1, (1 + omega - n)/(1 + omega - 0.4)), Kphi = max(1, 1 + beta phi_ef), beta =
0.35 + fck/200 - lambda/150, 1/r = Kr Kphi/r0, e2 = (1/r) l0^2/c (c = 10, or 8 by
--curvature-c), M2 = NEd e2, MEd = max(M0e + M2, M02, M01 + 0.5 M2). In fire the same on
the 500 C reduced section with l0,fi (--l0-fire, default l0), phi_ef in fire
(--creep-fire, default 0), fcd, and each bar's fyd,fi and Es,theta at its temperature,
under the fire case's own NEd,fi, M01,fi, M02,fi (--fire-point, --m01-fire, or a file's
NEd_fi, MEd_fi, M01_fi columns; default the case's); beside it Method A of EN 1992-1-2 5.3.2 (5.7) with alpha_cc = 1, a the
smallest axis distance to an exposed face, mu_fi = NEd/NRd (NRd the normal curve's
largest N), emax = 0.15 h: R in minutes against --fire-minutes, or the conditions of its
range (25 <= a <= 80 mm, 2 <= l0,fi <= 6 m, 200 <= b' <= 450 mm, h <= 1.5 b, e <= emax,
at least 4 bars) that fail. (NEd, MEd) is checked against the curves without My; where
M02 = 0 both sides are checked and the worse kept. The output names every value taken
(text: a "column" block per case; csv: one column per value, normal_ and fire_;
json: "column" objects). --plot draws each case's first-order point (M02, NEd) and its
second-order point (MEd, NEd) joined by an arrow, at both temperatures; --report gives a
column page per case with every value, its formula and clause, and the verdict.
With --fire-method true-isotherm, zones or fibres the fire part takes that method's fire
curves and its concrete: the zone method's section less az on each exposed edge at fcd,fi;
for the true isotherm and the fibres the rectangle of the same resistance (b h fcd = the sum
of kc A fcd over the cells; kc = 1 for a cell the true isotherm keeps) and the same radius of
gyration of the cells' stiffness (kc eps_c1,20/eps_c1,theta for the fibres) about its
centroid. --fire-method all lists the column by each method, one line per case and method
(normal, isotherm, true-isotherm, zones, fibres): NEd, M02, the column's MEd, MRd+ and MRd-
at NEd, and inside, as text, csv (name,method,NEd_kN,M02_kNm,MEd_kNm,MRd_plus_kNm,
MRd_minus_kNm,inside) or json. Not with --report or --plot. A section that keeps no
concrete in fire gives its normal-temperature column and a fire part that says so and fails.

Load-case file (--design-points): one case per line, [NAME,] MED [kNm], NED [kN], or
[NAME,] MEDX [kNm], MEDY [kNm], NED [kN] for the biaxial check; separated by commas or
semicolons (use semicolons with decimal commas); a first line of which no field is a
number is a header; empty lines are skipped; a file with no case is refused. The first line with numbers decides the form: three
numbers (three fields that all read as numbers, or four fields) make the file biaxial,
two uniaxial; a line of the other form is refused. One line of output per case. With
--l0, a header naming an M01 column (and MED or M02, NED, optionally NAME, in any order)
gives each case its M01, and columns NEd_fi with MEd_fi (or M02_fi), optionally M01_fi,
the fire case's own forces (a line may leave them all empty: the case's own forces then);
a file with such a header needs --l0.

A building (--schedule FILE --forces FILE): the schedule is a CSV with a header (or a JSON
array of objects with the same names, or an object whose "columns" holds it), one column a
row: name, section (a section file, by its path from the schedule's folder), fire_minutes
(the standard fire's R rating; empty for the burnt depth and bar temperatures of the file),
exposed (edges joined by +, as top+left; empty for the file's), l0 and l0_fire [m] (the
column check, uniaxial forces only). The forces are a CSV with a header: column,
combination, NEd [kN], MEdx [kNm], optionally MEdy [kNm] (biaxial) and fire (1/0, yes/no;
default 0), every combination of every column in any order. Names of a header in any
order and any case; a point or a comma decimal (semicolons where commas are decimal). A
combination is checked as the single run checks it: a normal one against the normal
curves, a fire one against the fire curves, by the utilisation along the load line (the
ray where MEdy is given; the column check's MEd with l0). Each distinct section file
content, fire and exposed edges is analysed once, each distinct temperature field computed
once; the columns are checked on --jobs threads. The summary has one line per column in
the schedule's order: the governing combination (outside before inside, then the largest
utilisation), the largest utilisation at normal temperature and in fire, and holds, fails
or refused; --details adds each combination. csv: row,column,combination,fire,NEd_kN,
MEdx_kNm,MEdy_kNm,utilisation_normal,utilisation_fire,verdict, with row "column" or
"combination"; json: {"columns": [...], "hold", "fail", "refused_columns",
"refused_rows"}. A row that does not read, a column without forces, forces of a column not
in the schedule, a section file that does not load: one line on standard error naming the
file and line, the rest checked; exit status 2 when any row was refused, else 1 when any
column fails, else 0. Progress goes to standard error when it is a terminal. Ctrl-C or
SIGTERM stops the run: nothing is written, the reports written aside are removed, exit
status 130 or 143 (once the outputs are being written they are finished first).

Exit status: 0 when every point lies inside every checked region or contour (or a table
was written), 1 when any lies outside any (a column: its MEd at either temperature), 2 on a usage, input or output error (one line on
standard error; nothing is written to -o FILE then).
)";

std::string Pomoc_Koniec()
{
    return pomoc_przed_zakresami + Pomoc_Zakresow() + pomoc_po_zakresach;
}

bool Konczy_Sie_Txt(const std::string& nazwa)
{
    if (nazwa.size() < 4)
        return false;
    std::string k = nazwa.substr(nazwa.size() - 4);
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k == ".txt";
}

} // namespace

const std::vector<TOpcja>& Opcje()
{
    return opcje;
}

std::string Pomoc()
{
    std::string t = pomoc_poczatek;
    constexpr std::size_t szerokosc = 28;
    constexpr std::size_t linia = 92;
    for (const TOpcja& o : opcje) {
        std::string lewa = "  ";
        lewa += o.krotka ? std::string(o.krotka) + ", " : std::string();
        lewa += o.nazwa;
        if (o.wartosc)
            lewa += std::string(" ") + o.wartosc;
        lewa.resize(std::max(lewa.size() + 1, szerokosc), ' ');
        // The description, wrapped at word boundaries.
        std::string wiersz = lewa;
        std::size_t p = 0;
        std::string opis = o.opis;
        if (o.domyslna >= 0)
            opis += std::string(" (default ") + teksty_domyslne[o.domyslna] + ")";
        bool pierwsze = true;
        while (p < opis.size()) {
            auto k = opis.find(' ', p);
            if (k == std::string::npos)
                k = opis.size();
            const std::string slowo = opis.substr(p, k - p);
            if (!pierwsze && wiersz.size() + 1 + slowo.size() > linia) {
                t += wiersz + "\n";
                wiersz = std::string(szerokosc, ' ');
                pierwsze = true;
            }
            wiersz += (pierwsze ? "" : " ") + slowo;
            pierwsze = false;
            p = k + 1;
        }
        t += wiersz + "\n";
    }
    return t + Pomoc_Koniec();
}

TZadanie Czytaj_Opcje(const std::vector<std::string>& argumenty, bool czytaj_plik)
{
    std::map<std::string, const TOpcja*> znane;
    for (const TOpcja& o : opcje) {
        znane[o.nazwa] = &o;
        if (o.krotka)
            znane[o.krotka] = &o;
    }
    std::vector<std::pair<const TOpcja*, std::string>> podane;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        std::string nazwa = argumenty[i];
        std::string wartosc;
        bool ma_wartosc = false;
        const auto rowna = nazwa.find('=');
        if (nazwa.rfind("--", 0) == 0 && rowna != std::string::npos) {
            wartosc = nazwa.substr(rowna + 1);
            nazwa = nazwa.substr(0, rowna);
            ma_wartosc = true;
        }
        const auto it = znane.find(nazwa);
        if (it == znane.end())
            throw TBlad_Opcji(nazwa + ": unknown option (see --help)");
        const TOpcja* o = it->second;
        if (o->wartosc && !ma_wartosc) {
            if (i + 1 >= argumenty.size())
                throw TBlad_Opcji(std::string(o->nazwa) + ": a value is missing");
            wartosc = argumenty[++i];
        } else if (!o->wartosc && ma_wartosc) {
            throw TBlad_Opcji(std::string(o->nazwa) + ": takes no value");
        }
        podane.emplace_back(o, wartosc);
    }

    TZadanie z;
    for (const auto& [o, w] : podane)
        z.podane.emplace_back(o->nazwa);
    for (const auto& [o, w] : podane)
        if (o->etap == 0)
            o->obsluga(z, o->nazwa, w);
    if (!z.plik.empty() && czytaj_plik) {
        const bool tekstowy =
            z.forma_pliku.empty() ? Konczy_Sie_Txt(z.plik) : z.forma_pliku == "text";
        const QByteArray zawartosc = Czytaj_Plik(Nazwa_Pliku_Opcji(z.plik));
        const TDane_Przekroju d = tekstowy ? Tekst_Na_Dane(zawartosc) : Xml_Na_Dane(zawartosc);
        z.wejscie = Dane_Na_Wejscie(d, !tekstowy, z.wejscie);
        // The file's aggregate (siliceous when it names none); --aggregate, handled after
        // the file, overrides it.
        z.metody.strefowe.kruszywo = Kruszywo_Z_Danych(d, !tekstowy);
        // The moisture of the standard fire that gave the file's temperatures is the default
        // of --moisture; the file's duration starts no fire (its burnt depth and temperatures
        // are that fire's already).
        if (const auto& w = d.dodatkowe[TDane_Przekroju::d_wilgotnosc]) {
            const auto v =
                Tekst_Na_Liczbe(w->trimmed().toStdString(), TSeparator::przecinek_kropka);
            if (!v || !Wilgotnosc_Dozwolona(*v))
                throw TBlad_Pliku(TRodzaj_Bledu::wartosc_niedozwolona,
                                  {tekstowy ? "wilgotnosc=" : "<wilgotnosc>", w->toStdString(),
                                   Wilgotnosci(", ", ", ")});
            z.pozar.wilgotnosc = *v;
        }
    }
    for (const auto& [o, w] : podane)
        if (o->etap != 0)
            o->obsluga(z, o->nazwa, w);
    Sprawdz_Opcje_Budynku(z);
    if ((z.punkt || z.punkt_dwukierunkowy) && !z.punkty.empty())
        throw TBlad_Opcji("--design-point: cannot be given together with --design-points");
    if (z.kontur && (z.punkt || z.punkt_dwukierunkowy || !z.punkty.empty()))
        throw TBlad_Opcji("--contour: cannot be given together with a design point");
    if (z.kontur && z.temperatury)
        throw TBlad_Opcji("--contour: cannot be given together with --temperatures");
    if (z.dane_parametryczne && z.krzywa != "parametric")
        throw TBlad_Opcji("--opening-factor, --absorptivity, --fire-load and --growth need "
                          "--fire-curve parametric");
    if (z.konwekcja && (z.krzywa.empty() || z.krzywa == "iso" || z.krzywa == "external" ||
                        z.krzywa == "hydrocarbon" || z.krzywa == "parametric"))
        throw TBlad_Opcji("--convection: needs --fire-curve FILE (the other curves take the "
                          "coefficient of their standard)");
    if (z.krzywa == "parametric") {
        const std::string brak = Braki_Parametryczne(z.parametryczny);
        if (!brak.empty())
            throw TBlad_Opcji("--fire-curve parametric: needs " + brak);
    }
    if ((z.krzywa == "iso" || z.krzywa == "external" || z.krzywa == "hydrocarbon") &&
        !z.pozar_minuty)
        throw TBlad_Opcji("--fire-curve " + z.krzywa +
                          ": needs --fire-minutes, the time of the field (the curve never cools)");
    if (Z_Pozarem(z)) {
        const std::string opcja = z.pozar_minuty ? "--fire-minutes" : "--fire-curve";
        if (z.glebokosc_podana)
            throw TBlad_Opcji("--burnt-depth: cannot be given together with " + opcja +
                              ", whose field gives the burnt depth");
        if (z.bez_krawedzi)
            throw TBlad_Opcji(opcja + ": nothing is heated with --exposed none");
    } else {
        if (z.parametry_pozaru)
            throw TBlad_Opcji("--moisture, --conductivity, --fire-mesh and --fire-step need "
                              "--fire-minutes or --fire-curve");
        if (z.temperatury)
            throw TBlad_Opcji("--temperatures: needs --fire-minutes or --fire-curve");
        if (!z.mapa.empty())
            throw TBlad_Opcji("--temperature-map: needs --fire-minutes or --fire-curve");
    }
    if (z.metody.strefy_podane && z.metody.metoda != TMetoda_Pozaru::strefy &&
        z.metody.metoda != TMetoda_Pozaru::wszystkie)
        throw TBlad_Opcji("--zones and --member need --fire-method zones or all");
    if (z.metody.metoda != TMetoda_Pozaru::izoterma) {
        const std::string metoda = std::string("--fire-method ") + Nazwa_Metody(z.metody.metoda);
        if (!Z_Pozarem(z))
            throw TBlad_Opcji(metoda + ": needs --fire-minutes or --fire-curve, whose "
                                       "temperature field the method reads");
        if (z.metody.metoda == TMetoda_Pozaru::wszystkie && !z.punkt && z.punkty.empty())
            throw TBlad_Opcji(metoda + ": needs --design-point MED:NED or --design-points, whose "
                                       "verdicts it lists by each method");
        if (z.l0 && !z.raport.empty())
            throw TBlad_Opcji(metoda + ": --report with --l0 draws and words the column by the "
                                       "500 C isotherm; give --report without --fire-method");
        if (z.punkt_dwukierunkowy || z.kontur || !z.wykres.empty())
            throw TBlad_Opcji(metoda + ": cannot be given together with a biaxial design "
                                       "point, --contour or --plot, which take the 500 C "
                                       "isotherm");
    }
    if (z.temperatury && (z.punkt || z.punkt_dwukierunkowy || !z.punkty.empty()))
        throw TBlad_Opcji("--temperatures: cannot be given together with a design point");
    if (!z.l0 && (z.l0_pozar || z.pelzanie || z.M01))
        throw TBlad_Opcji("--l0-fire, --creep and --m01 need --l0");
    if (!z.l0 && (z.c_krzywizny || z.pelzanie_pozaru || z.punkt_pozaru || z.M01_pozaru))
        throw TBlad_Opcji("--curvature-c, --creep-fire, --fire-point and --m01-fire need --l0");
    if (z.M01_pozaru && !z.punkt_pozaru)
        throw TBlad_Opcji("--m01-fire: needs --fire-point MED:NED");
    if (z.punkt_pozaru && !z.punkt)
        throw TBlad_Opcji("--fire-point: needs --design-point MED:NED (a load-case file names "
                          "its NEd_fi and MEd_fi columns in its header)");
    if (z.l0) {
        if (!z.punkt && z.punkty.empty())
            throw TBlad_Opcji("--l0: needs --design-point MED:NED or --design-points");
        if (z.M01 && !z.punkt)
            throw TBlad_Opcji("--m01: needs --design-point MED:NED (a load-case file names its "
                              "M01 column in its header)");
    }
    if (z.krzywe_My0 &&
        (z.punkt || z.punkt_dwukierunkowy || !z.punkty.empty() || z.kontur || z.temperatury))
        throw TBlad_Opcji("--curves-without-my: cannot be given together with a design point, "
                          "--contour or --temperatures");
    return z;
}

bool Z_Pozarem(const TZadanie& z)
{
    return z.pozar_minuty || !z.krzywa.empty();
}

bool Rysuje(const TZadanie& z)
{
    return !z.raport.empty() || !z.wykres.empty() || !z.mapa.empty() || !z.raporty.empty();
}

namespace {

// Text for roff: backslashes and minus signs escaped, no line starting with a control
// character.
std::string Roff(const std::string& t)
{
    std::string w;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        const bool poczatek = i == 0 || t[i - 1] == '\n';
        if (poczatek && (c == '.' || c == '\''))
            w += "\\&";
        if (c == '\\')
            w += "\\e";
        else if (c == '-')
            w += "\\-";
        else
            w += c;
    }
    return w;
}

} // namespace

std::string Strona_Podrecznika()
{
    std::string t = std::string(".TH TARLUN-BATCH 1 \"December 2026\" \"Tarlun N-M ") +
                    TARLUN_WERSJA + "\" \"User Commands\"\n";
    t += ".SH NAME\n"
         "tarlun-batch \\- N-M interaction curves of a rectangular reinforced-concrete section, "
         "for scripts\n"
         ".SH SYNOPSIS\n"
         ".B tarlun-batch\n"
         "[\\fIOPTION\\fR]...\n"
         ".SH DESCRIPTION\n";
    // The opening of --help without its usage line.
    std::string opis = pomoc_poczatek;
    opis = opis.substr(opis.find('\n') + 1);
    while (!opis.empty() && opis.back() == '\n')
        opis.pop_back();
    t += Roff(opis) + "\n.SH OPTIONS\n";
    for (const TOpcja& o : opcje) {
        t += ".TP\n";
        if (o.krotka)
            t += "\\fB" + Roff(o.krotka) + "\\fR, ";
        t += "\\fB" + Roff(o.nazwa) + "\\fR";
        if (o.wartosc)
            t += " \\fI" + Roff(o.wartosc) + "\\fR";
        std::string opis_opcji = o.opis;
        if (o.domyslna >= 0)
            opis_opcji += std::string(" (default ") + teksty_domyslne[o.domyslna] + ")";
        t += "\n" + Roff(opis_opcji) + "\n";
    }
    // The rest of --help as it is: ranges, forms, the checks, the files, the exit status.
    std::string reszta = Pomoc_Koniec();
    while (!reszta.empty() && reszta.front() == '\n')
        reszta.erase(reszta.begin());
    t += ".SH DETAILS\n.nf\n" + Roff(reszta) + ".fi\n";
    t += ".SH SEE ALSO\n.BR tarlun (1)\n";
    return t;
}

std::string Wersja()
{
    return std::string("tarlun-batch ") + TARLUN_WERSJA + "\n";
}

namespace {

// A number in its shortest form that reads back to the same value; the decimal comma in the
// readable form.
std::string Dokladnie(double v, TForma forma)
{
    if (!std::isfinite(v))
        throw TBlad("a value to be written is not a finite number");
    if (v == 0)
        v = 0; // never -0
    std::array<char, 64> b{};
    const auto [koniec, blad] = std::to_chars(b.data(), b.data() + b.size(), v);
    std::string t(b.data(), koniec);
    if (forma == TForma::tekst)
        std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

const std::array<const char*, liczba_krawedzi> nazwy_krawedzi = {"top", "bottom", "left", "right"};

// The curve the options ask for; a file is read whole and checked before any work.
TKrzywa_Pozaru Krzywa_Zadania(const TZadanie& z)
{
    if (z.krzywa.empty() || z.krzywa == "iso")
        return TKrzywa_Pozaru::Normowa();
    if (z.krzywa == "external")
        return TKrzywa_Pozaru::Zewnetrzna();
    if (z.krzywa == "hydrocarbon")
        return TKrzywa_Pozaru::Weglowodorowa();
    if (z.krzywa == "parametric") {
        try {
            return TKrzywa_Pozaru::Parametryczna(z.parametryczny);
        } catch (const TBlad_Krzywej& e) {
            throw TBlad_Opcji(std::string("--fire-curve parametric: ") + Opis_Bledu(e, 1));
        }
    }
    TKrzywa_Pozaru k = Wczytaj_Krzywa_Pozaru(Nazwa_Pliku_Opcji(z.krzywa), z.krzywa);
    if (z.konwekcja)
        k.Ustaw_Alfa(*z.konwekcja);
    return k;
}

// The time of the field in words: the time asked, or the maxima and how far they were followed.
std::string Czas_Pola(const TParametry_Pozaru& p, const TPole_Temperatur& pole,
                      TForma forma = TForma::csv)
{
    if (pole.najwyzsze_do_czasu)
        return "each point's highest temperature up to " + Dokladnie(p.czas_min, forma) +
               " min (the fire is cooling)";
    if (!pole.maksima)
        return "the field at " + Dokladnie(p.czas_min, forma) + " min";
    return "each point's highest temperature over the whole fire (the fire ends at " +
           Dokladnie(std::round(p.krzywa.Koniec_min() * 10) / 10, forma) +
           " min, the field followed to " + Dokladnie(std::round(pole.czas / 6) / 10, forma) +
           " min, when every point had passed its maximum)";
}

// The curve and the time, for the notes of the tool.
std::string Opis_Pozaru(const TParametry_Pozaru& p, const TPole_Temperatur& pole)
{
    return p.krzywa.Nazwa() + " curve, " + Czas_Pola(p, pole);
}

// Every value the parametric fire's formulas took, as name and value pairs.
std::vector<std::pair<std::string, double>> Wartosci_Parametryczne(const TPozar_Parametryczny& p)
{
    return {{"opening_factor_m0.5", p.dane.otwory},
            {"absorptivity_J_m2s0.5K", p.dane.absorpcyjnosc},
            {"fire_load_MJ_m2", p.dane.obciazenie},
            {"t_lim_h", p.t_lim},
            {"gamma", p.gamma},
            {"t_max_h", p.t_max},
            {"fuel_controlled", p.paliwo ? 1.0 : 0.0},
            {"O_lim_m0.5", p.o_lim},
            {"k", p.k},
            {"gamma_heating", p.gamma_ogrzewania},
            {"t_star_max_h", p.t_gw_max},
            {"x", p.x},
            {"theta_max_C", p.theta_max},
            {"cooling_rate_C_per_h_of_t_star", p.szybkosc_stygniecia},
            // Per real hour: t* = Γ t (A.11, A.12).
            {"cooling_rate_C_per_h", p.szybkosc_stygniecia * p.gamma},
            {"t_end_h", p.t_konca}};
}

constexpr const char* bez_betonu_bez_R = "no concrete left: the bars carry alone";

// "no concrete left at R<minutes>: the bars carry alone", in the tool's English.
std::string Bez_Betonu_Tekst(double minuty)
{
    return QString::fromStdString(napisy_pozaru.at(np_bez_betonu + 1))
        .arg(QString::number(minuty, 'f', 0))
        .toStdString();
}

// The bar temperatures and the isotherm depths of the fire's field, in the chosen form.
std::string Raport_Temperatur(const TWejscie& w, const TParametry_Pozaru& p,
                              const TPole_Temperatur& pole, TForma forma)
{
    const std::string n = forma == TForma::tekst ? koniec_wiersza : "\n";
    auto liczba = [&](double v) { return Dokladnie(v, forma); };
    auto izoterma = [&](int k) {
        return pole.do_srodka[k] ? std::string("middle")
                                 : liczba(std::round(*pole.glebokosc_izotermy[k] * 1e4) / 10);
    };
    const std::string przewodnosc = Nazwa_Przewodnosci(p.przewodnosc);
    // The field's burnt depth as the analysis takes it (Glebokosc_Pola, already in w), and
    // whether it leaves any concrete.
    const bool bez_betonu = Bez_Betonu(w);
    // "R<minutes>" only for the standard fire at a time; another curve or the maxima of a
    // fire that cools have no fire resistance class to name.
    const bool klasa_R = p.krzywa.Rodzaj() == TRodzaj_Krzywej::normowa && !pole.maksima;
    const std::string bez_betonu_tekst =
        klasa_R ? Bez_Betonu_Tekst(p.czas_min) : std::string(bez_betonu_bez_R);
    std::string t;
    const TPozar_Parametryczny* par = p.krzywa.Parametryczny();
    if (forma == TForma::tekst) {
        if (p.krzywa.Rodzaj() != TRodzaj_Krzywej::normowa || pole.maksima) {
            t += "Fire curve: " + p.krzywa.Nazwa() + " (convection " + liczba(p.krzywa.Alfa()) +
                 " W/m2K); " + Czas_Pola(p, pole, forma) + n;
            if (par) {
                t += "Parametric fire (EN 1991-1-2 Annex A): growth " +
                     std::string(Nazwa_Rozwoju(par->dane.rozwoj)) + n;
                for (const auto& [nazwa, v] : Wartosci_Parametryczne(*par)) {
                    t += "  ";
                    t += nazwa;
                    t += " = " + liczba(v) + n;
                }
                for (const TPoza_Zakresem_A& u : par->poza_zakresem) {
                    t += "  outside the validity of the Annex: ";
                    t += Opis_Poza_Zakresem(u, 1) + n;
                }
            }
        }
        const bool normowy = p.krzywa.Rodzaj() == TRodzaj_Krzywej::normowa && !pole.maksima;
        t += (normowy ? "Standard fire: " + liczba(p.czas_min) + " min, moisture "
                      : std::string("Moisture ")) +
             liczba(p.wilgotnosc) + " %, conductivity " + przewodnosc + " limit, mesh " +
             liczba(std::max(pole.dx, pole.dy)) + " m, step " +
             liczba(std::round(pole.krok * 1000) / 1000) + " s" + n;
        t += "500 C isotherm depth at the middle of each exposed edge [mm]:" + n;
        for (int k = 0; k < liczba_krawedzi; ++k)
            if (pole.nagrzewane[k])
                t += std::string("  ") + nazwy_krawedzi[k] + ": " + izoterma(k) + n;
        t += "burnt depth = " + liczba(w.glebokosc) + " m" + n;
        if (bez_betonu)
            t += bez_betonu_tekst + n;
        t += "bar; X [m]; Y [m]; temperature [C]" + n;
        for (std::size_t i = 0; i < w.prety.size(); ++i)
            t += std::to_string(i + 1) + "; " + liczba(w.prety[i].x) + "; " + liczba(w.prety[i].y) +
                 "; " + liczba(w.prety[i].temp) + n;
    } else if (forma == TForma::csv) {
        t += "item,name,X_m,Y_m,temperature_C,depth_mm,burnt_depth_m" + n;
        // The curve and the time: a file's name is written as a quoted field.
        std::string nazwa = p.krzywa.Nazwa();
        if (nazwa.find_first_of(",\"\r\n") != std::string::npos) {
            std::string c = "\"";
            for (char z : nazwa)
                c += z == '"' ? std::string("\"\"") : std::string(1, z);
            nazwa = c + "\"";
        }
        t += "curve," + nazwa + ",,,,," + n;
        t += std::string("time,") +
             (pole.maksima              ? std::string("maximum")
              : pole.najwyzsze_do_czasu ? "highest up to " + liczba(p.czas_min) + " min"
                                        : liczba(p.czas_min) + " min") +
             ",,,,," + n;
        for (int k = 0; k < liczba_krawedzi; ++k)
            if (pole.nagrzewane[k])
                t += std::string("edge,") + nazwy_krawedzi[k] + ",,,," + izoterma(k) + "," + n;
        t += "burnt_depth,,,,,," + liczba(w.glebokosc) + n;
        if (bez_betonu)
            t += "no_concrete," + Csv_Tekst(bez_betonu_tekst) + ",,,,," + n;
        for (std::size_t i = 0; i < w.prety.size(); ++i)
            t += "bar," + std::to_string(i + 1) + "," + liczba(w.prety[i].x) + "," +
                 liczba(w.prety[i].y) + "," + liczba(w.prety[i].temp) + ",," + n;
    } else {
        const std::string czas = pole.maksima ? std::string("null") : liczba(p.czas_min);
        std::string nazwa;
        for (char z : p.krzywa.Nazwa()) {
            if (z == '"' || z == '\\')
                nazwa += '\\';
            if (static_cast<unsigned char>(z) < 0x20)
                continue;
            nazwa += z;
        }
        t += "{\"fire_curve\": \"" + nazwa +
             "\", \"convection_W_m2K\": " + liczba(p.krzywa.Alfa()) + ", \"field\": \"" +
             (pole.maksima              ? "maximum"
              : pole.najwyzsze_do_czasu ? "highest_up_to_time"
                                        : "time") +
             "\", \"followed_to_minutes\": " + liczba(pole.czas / 60) + ", ";
        if (par) {
            t += "\"parametric\": {\"growth\": \"" + std::string(Nazwa_Rozwoju(par->dane.rozwoj)) +
                 "\"";
            for (const auto& [nazwa_w, v] : Wartosci_Parametryczne(*par))
                t += ", \"" + nazwa_w + "\": " + liczba(v);
            t += ", \"outside_validity\": [";
            for (std::size_t i = 0; i < par->poza_zakresem.size(); ++i)
                t += std::string(i ? ", " : "") + "\"" +
                     Opis_Poza_Zakresem(par->poza_zakresem[i], 1) + "\"";
            t += "]}, ";
        }
        t += "\"fire_minutes\": " + czas + ", \"moisture_percent\": " + liczba(p.wilgotnosc) +
             ", \"conductivity\": \"" + przewodnosc +
             "\", \"mesh_m\": " + liczba(std::max(pole.dx, pole.dy)) +
             ", \"step_s\": " + liczba(std::round(pole.krok * 1000) / 1000) + ", \"edges\": [";
        bool pierwsza = true;
        for (int k = 0; k < liczba_krawedzi; ++k) {
            if (!pole.nagrzewane[k])
                continue;
            t += std::string(pierwsza ? "" : ", ") + "{\"edge\": \"" + nazwy_krawedzi[k] +
                 "\", \"isotherm_depth_mm\": " +
                 (pole.do_srodka[k] ? std::string("null") : izoterma(k)) +
                 ", \"to_middle\": " + (pole.do_srodka[k] ? "true" : "false") + "}";
            pierwsza = false;
        }
        t += "], \"burnt_depth_m\": " + liczba(w.glebokosc) +
             ", \"no_concrete_left\": " + (bez_betonu ? "true" : "false") + ", \"bars\": [";
        for (std::size_t i = 0; i < w.prety.size(); ++i)
            t += std::string(i ? ", " : "") + "{\"bar\": " + std::to_string(i + 1) +
                 ", \"X_m\": " + liczba(w.prety[i].x) + ", \"Y_m\": " + liczba(w.prety[i].y) +
                 ", \"temperature_C\": " + liczba(w.prety[i].temp) + "}";
        t += "]}" + n;
    }
    return t;
}

// The ending of a file name, in lower case: what follows the last dot of its last part.
std::string Koncowka(const std::string& nazwa)
{
    const auto ukosnik = nazwa.rfind('/');
    const auto kropka = nazwa.rfind('.');
    if (kropka == std::string::npos || (ukosnik != std::string::npos && kropka < ukosnik))
        return {};
    std::string k = nazwa.substr(kropka + 1);
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The endings that name a form; a name with one of them must be of that form.
const std::array<const char*, 18> znane_koncowki = {"pdf", "png",  "svg",  "jpg",  "jpeg", "gif",
                                                    "bmp", "tif",  "tiff", "webp", "ps",   "eps",
                                                    "csv", "json", "txt",  "xml",  "html", "htm"};

// Refuses a name whose ending names another form than those allowed.
void Sprawdz_Koncowke(const char* opcja, const std::string& nazwa,
                      std::initializer_list<const char*> dozwolone, const char* forma)
{
    const std::string k = Koncowka(nazwa);
    if (std::none_of(znane_koncowki.begin(), znane_koncowki.end(),
                     [&](const char* z) { return k == z; }) ||
        std::any_of(dozwolone.begin(), dozwolone.end(), [&](const char* z) { return k == z; }))
        return;
    throw TBlad_Opcji(std::string(opcja) + " " + Cytat(nazwa) + ": the name ends in ." + k +
                      ", but " + forma);
}

// The outputs of the task, checked before any work: each with an ending that fits its
// form, at most one on standard output, no two of them one file, none of them an input.
void Sprawdz_Wyjscia(const TZadanie& z)
{
    struct TWyjscie {
        const char* opcja;
        const std::string& nazwa;
    };
    const std::array<TWyjscie, 4> wyjscia = {{{"-o", z.wyjscie},
                                              {"--report", z.raport},
                                              {"--plot", z.wykres},
                                              {"--temperature-map", z.mapa}}};
    // The text goes to standard output unless -o names a file.
    const char* na_standardowym = z.wyjscie.empty() || z.wyjscie == "-" ? "the text" : nullptr;
    for (const TWyjscie& w : wyjscia) {
        if (w.nazwa != "-" || w.opcja[1] == 'o')
            continue;
        if (na_standardowym)
            throw TBlad_Opcji(std::string(w.opcja) + " -: standard output already carries " +
                              na_standardowym + "; give a file name to one of them");
        na_standardowym = w.opcja;
    }
    for (std::size_t i = 0; i < wyjscia.size(); ++i) {
        const std::string& a = wyjscia[i].nazwa;
        if (a.empty() || a == "-")
            continue;
        for (const std::string& wejscie : {z.plik, z.punkty})
            if (!wejscie.empty() && Ten_Sam_Plik(Nazwa_Pliku_Opcji(a), Nazwa_Pliku_Opcji(wejscie)))
                throw TBlad_Opcji(std::string(wyjscia[i].opcja) + " " + Cytat(a) +
                                  ": is the input file " + Cytat(wejscie) +
                                  "; refusing to overwrite it");
        for (std::size_t j = i + 1; j < wyjscia.size(); ++j) {
            const std::string& b = wyjscia[j].nazwa;
            if (!b.empty() && b != "-" && Ten_Sam_Plik(Nazwa_Pliku_Opcji(a), Nazwa_Pliku_Opcji(b)))
                throw TBlad_Opcji(std::string(wyjscia[i].opcja) + " " + Cytat(a) + " and " +
                                  wyjscia[j].opcja + " " + Cytat(b) +
                                  ": are the same file; each output needs its own");
        }
    }
    if (z.forma == TForma::json)
        Sprawdz_Koncowke("-o", z.wyjscie, {"json", "txt"}, "the output is JSON");
    else if (z.forma == TForma::csv)
        Sprawdz_Koncowke("-o", z.wyjscie, {"csv", "txt"}, "the output is CSV");
    else
        Sprawdz_Koncowke("-o", z.wyjscie, {"txt", "csv"}, "the output is text");
    Sprawdz_Koncowke("--report", z.raport, {"pdf"}, "the report is PDF");
    Sprawdz_Koncowke("--temperature-map", z.mapa, {"png"}, "the map is PNG");
    if (!z.wykres.empty() && Koncowka(z.wykres) != "png" && Koncowka(z.wykres) != "svg")
        throw TBlad_Opcji("--plot " + Cytat(z.wykres) +
                          ": the chart's form comes from the name, which must end in .png or .svg");
}

} // namespace

QString Nazwa_Pliku_Opcji(const std::string& nazwa)
{
    return Nazwa_Z_Bajtow(QByteArray::fromStdString(nazwa));
}

namespace {

TWynik_Narzedzia Wykonaj_Zadanie(const TZadanie& z);

std::string Brak_Pamieci(const std::string& punkty)
{
    return "out of memory while checking the load cases of " + Cytat(punkty) +
           ": this machine's memory does not hold the work they need; split the file";
}

} // namespace

TWynik_Narzedzia Wykonaj(const TZadanie& z)
{
    try {
        return Wykonaj_Zadanie(z);
    } catch (const std::bad_alloc&) {
        // The load cases are the input that may be large: the message names their file.
        if (z.punkty.empty())
            throw TBlad("out of memory");
        throw TBlad(Brak_Pamieci(z.punkty));
    }
}

namespace {

TWynik_Narzedzia Wykonaj_Zadanie(const TZadanie& z)
{
    if (z.wersja)
        return {Wersja(), 0, {}, {}, {}, {}};
    Sprawdz_Wyjscia(z);
    if (!z.harmonogram.empty())
        return Wykonaj_Budynek(z);
    TWejscie wejscie = z.wejscie;
    TParametry_Pozaru parametry = z.pozar;
    std::optional<TPole_Temperatur> pole;
    std::vector<std::string> uwagi_pozaru;
    if (Z_Pozarem(z)) {
        // The section is checked without the file's burnt depth, which the field replaces.
        wejscie.glebokosc = 0;
        Sprawdz_Wejscie(wejscie);
        parametry.krzywa = Krzywa_Zadania(z);
        if (z.pozar_minuty)
            parametry.czas_min = *z.pozar_minuty;
        else if (parametry.krzywa.Z_Chlodzeniem())
            parametry.maksima = true;
        else
            throw TBlad_Opcji("--fire-curve " + Cytat(z.krzywa) +
                              ": the curve does not cool (its last temperature is its highest), "
                              "so it needs --fire-minutes, the time of the field");
        pole = Oblicz_Pozar(wejscie, parametry);
        if (!z.krzywa.empty())
            uwagi_pozaru.push_back("note: fire: " + Opis_Pozaru(parametry, *pole));
        if (const TPozar_Parametryczny* p = parametry.krzywa.Parametryczny())
            for (const TPoza_Zakresem_A& u : p->poza_zakresem)
                uwagi_pozaru.push_back("warning: outside the validity of the parametric fire "
                                       "(EN 1991-1-2 Annex A): " +
                                       Opis_Poza_Zakresem(u, 1));
    }
    Sprawdz_Wejscie(wejscie);
    std::vector<TPrzypadek> przypadki;
    std::vector<TPrzypadek_Dwukierunkowy> dwukierunkowe;
    std::vector<TPrzypadek_Slupa> slupy;
    // A file of load cases (uniaxial, biaxial or the column's) is read and checked as a
    // stream: its text is held (within its file's bound), its cases never; walked once to
    // check every line before anything is written, again while the results are written.
    std::shared_ptr<const std::string> tekst_przypadkow;
    bool strumien_jedno = false;
    bool strumien_dwu = false;
    bool strumien_slupa = false;
    if (!z.punkty.empty()) {
        tekst_przypadkow = std::make_shared<const std::string>(Bez_BOM(
            Czytaj_Plik(Nazwa_Pliku_Opcji(z.punkty), maks_rozmiar_przypadkow).toStdString()));
        const std::string& t = *tekst_przypadkow;
        if (Ma_Kolumne_M01(t) || Ma_Kolumne_Pozaru(t)) {
            if (!z.l0)
                throw TBlad_Opcji("--design-points " + Cytat(z.punkty) +
                                  (Ma_Kolumne_M01(t) ? ": an M01 column" : ": a fire column") +
                                  " needs --l0 (the column check)");
            strumien_slupa = true;
        } else if (Przypadki_Dwukierunkowe(t)) {
            if (z.l0)
                throw TBlad_Opcji("--l0: the column check takes uniaxial load cases");
            strumien_dwu = true;
        } else {
            Sprawdz_Przypadki_Jednokierunkowe(t);
            if (z.l0)
                strumien_slupa = true;
            else
                strumien_jedno = true;
        }
        if (!strumien_jedno && !strumien_dwu && !strumien_slupa)
            tekst_przypadkow.reset();
    }
    // Names that cannot be written as they are, made valid; said once, with their number.
    std::size_t poprawione = 0;
    std::string pierwsza;
    auto popraw = [&](std::string& nazwa) {
        std::string n = Tekst_Do_Zapisu(nazwa);
        if (n == nazwa)
            return;
        if (poprawione++ == 0)
            pierwsza = nazwa;
        nazwa = std::move(n);
    };
    for (auto& p : przypadki)
        popraw(p.nazwa);
    for (auto& p : dwukierunkowe)
        popraw(p.nazwa);
    for (auto& p : slupy)
        popraw(p.nazwa);
    // The first pass over a streamed file: every line read, every name made valid and every
    // value's range checked, the cases counted; a line that does not read is refused before a
    // value out of range, as when the cases were read whole.
    std::size_t w_pliku = 0;
    std::vector<TPunkt_Wykresu> punkty_wykresu;    // the first cases, for the chart
    std::optional<std::string> pierwszy_z_pozarem; // the first column case with fire forces
    {
        std::exception_ptr blad_zakresu;
        auto zakres = [&](const char* co, double v, const std::string& nazwa) {
            if (blad_zakresu)
                return;
            try {
                Sprawdz_Zakres(co, v, nazwa);
            } catch (const TBlad&) {
                blad_zakresu = std::current_exception();
            }
        };
        auto punkt_wykresu = [&](const std::string& nazwa, double M, double N) {
            if (!z.wykres.empty() && punkty_wykresu.size() < maks_punktow_wykresu)
                punkty_wykresu.push_back({nazwa, M, N});
        };
        if (strumien_jedno)
            Dla_Przypadkow(*tekst_przypadkow, [&](TPrzypadek&& p) {
                ++w_pliku;
                popraw(p.nazwa);
                zakres("MEd", p.MEd, p.nazwa);
                zakres("NEd", p.NEd, p.nazwa);
                punkt_wykresu(p.nazwa, p.MEd, p.NEd);
            });
        if (strumien_dwu)
            Dla_Przypadkow_Dwukierunkowych(*tekst_przypadkow, [&](TPrzypadek_Dwukierunkowy&& p) {
                ++w_pliku;
                popraw(p.nazwa);
                zakres("MEd", p.MEdx, p.nazwa);
                zakres("MEd", p.MEdy, p.nazwa);
                zakres("NEd", p.NEd, p.nazwa);
            });
        if (strumien_slupa)
            Dla_Przypadkow_Slupa(*tekst_przypadkow, [&](TPrzypadek_Slupa&& c) {
                ++w_pliku;
                popraw(c.nazwa);
                zakres("MEd", c.M01, c.nazwa);
                zakres("MEd", c.M02, c.nazwa);
                zakres("NEd", c.NEd, c.nazwa);
                if (c.pozar) {
                    zakres("MEd", c.pozar->M01, c.nazwa);
                    zakres("MEd", c.pozar->M02, c.nazwa);
                    zakres("NEd", c.pozar->NEd, c.nazwa);
                    if (!pierwszy_z_pozarem)
                        pierwszy_z_pozarem = c.nazwa;
                }
            });
        if (blad_zakresu)
            std::rethrow_exception(blad_zakresu);
    }
    if (!z.punkty.empty() && przypadki.empty() && dwukierunkowe.empty() && slupy.empty() &&
        w_pliku == 0)
        throw TBlad_Opcji("--design-points " + Cytat(z.punkty) +
                          ": the file holds no load case; nothing would be checked");
    if (z.punkt)
        przypadki.push_back({"", z.punkt->M, z.punkt->N});
    if (z.l0 && slupy.empty()) // one moment alone: M01 = M02
        for (const auto& p : przypadki) {
            slupy.push_back({p.nazwa, z.M01 && z.punkt ? *z.M01 : p.MEd, p.MEd, p.NEd});
            if (z.punkt_pozaru)
                slupy.back().pozar = TSily_Pozaru{z.M01_pozaru.value_or(z.punkt_pozaru->M),
                                                  z.punkt_pozaru->M, z.punkt_pozaru->N};
        }
    if (z.punkt_dwukierunkowy)
        dwukierunkowe.push_back(*z.punkt_dwukierunkowy);
    for (const auto& p : przypadki) {
        Sprawdz_Zakres("MEd", p.MEd, p.nazwa);
        Sprawdz_Zakres("NEd", p.NEd, p.nazwa);
    }
    for (const auto& p : slupy) {
        Sprawdz_Zakres("MEd", p.M01, p.nazwa);
        Sprawdz_Zakres("MEd", p.M02, p.nazwa);
        Sprawdz_Zakres("NEd", p.NEd, p.nazwa);
        if (p.pozar) {
            Sprawdz_Zakres("MEd", p.pozar->M01, p.nazwa);
            Sprawdz_Zakres("MEd", p.pozar->M02, p.nazwa);
            Sprawdz_Zakres("NEd", p.pozar->NEd, p.nazwa);
        }
    }
    for (const auto& p : dwukierunkowe) {
        Sprawdz_Zakres("MEd", p.MEdx, p.nazwa);
        Sprawdz_Zakres("MEd", p.MEdy, p.nazwa);
        Sprawdz_Zakres("NEd", p.NEd, p.nazwa);
    }
    if (z.kontur)
        Sprawdz_Zakres("NEd", *z.kontur, "");
    if ((!dwukierunkowe.empty() || strumien_dwu) && (!z.raport.empty() || !z.wykres.empty()))
        throw TBlad_Opcji("--report and --plot show the N-M curves and their points; they "
                          "cannot be given with biaxial design points");
    TStan s;
    TWynik_Narzedzia w;
    w.uwagi = uwagi_pozaru;
    if (poprawione > 0)
        w.uwagi.push_back(
            "note: " + std::to_string(poprawione) + " load-case name" +
            (poprawione > 1 ? "s" : "") +
            " held control characters or bytes that are not UTF-8 text, written as U+FFFD (the "
            "first: " +
            Cytat(pierwsza) + ")");
    if (!Wpisz_Wejscie(s, wejscie))
        throw TBlad_Wejscia(TRodzaj_Bledu::za_duza_glebokosc, {},
                            {wejscie.glebokosc, Najwieksza_Glebokosc(wejscie)});
    // A computed fire field always gives fire curves: where no isotherm reaches into the
    // section, the hot bars still weaken it (the guard stands for a depth of none).
    if (pole && !(s.glebokosc > 0.0))
        s.glebokosc = dodatek;
    TGlobal::Oblicz(s);
    // The zone method replaces the fire curves of the 500 C isotherm by its own and says, on
    // standard error, every value it took.
    std::optional<TWynik_Strefowy> strefy;
    bool bez_betonu_metody = Bez_Betonu(wejscie);
    if (z.metody.metoda != TMetoda_Pozaru::izoterma && !dwukierunkowe.empty())
        throw TBlad_Opcji(std::string("--fire-method ") + Nazwa_Metody(z.metody.metoda) +
                          ": the biaxial check takes the 500 C isotherm");
    // The report keeps the 500 C isotherm's chart and check and adds the table of the methods.
    std::optional<TStan> izoterma;
    if (!z.raport.empty() && z.metody.metoda != TMetoda_Pozaru::izoterma)
        izoterma = s;
    if (z.metody.metoda != TMetoda_Pozaru::wszystkie &&
        z.metody.metoda != TMetoda_Pozaru::izoterma) {
        TWynik_Metody m = Zastosuj_Metode(s, z.metody, *pole, bez_betonu_metody);
        strefy = std::move(m.strefy);
        bez_betonu_metody = m.bez_betonu;
        for (const std::string& l : m.uwagi)
            w.uwagi.push_back("note: " + l);
    }
    std::vector<TWynik_Przypadku> wyniki;
    if (z.l0) {
        // The column: every case's design moment with the second order, checked against the
        // curves without My; the section's own check is not written then.
        const TObszary obszary(s);
        TParametry_Slupa p;
        p.l0 = *z.l0;
        p.l0_fi = z.l0_pozar;
        p.phi_ef = z.pelzanie.value_or(0.0);
        p.phi_ef_fi = z.pelzanie_pozaru.value_or(0.0);
        p.c = z.c_krzywizny.value_or(10.0);
        p.R_wym = z.pozar_minuty;
        // Another fire method: its fire curves give MRd in fire, its concrete the column's
        // section in fire.
        switch (z.metody.metoda) {
        case TMetoda_Pozaru::strefy:
            p.metoda_pozaru =
                "in fire instead by the zone method (EN 1992-1-2 Annex B.2): its fire "
                "curves, and the section less az on each exposed edge at fcd,fi = "
                "kc(theta_M) fcd";
            break;
        case TMetoda_Pozaru::izoterma_rzeczywista:
            p.metoda_pozaru =
                "in fire instead by the true 500 C isotherm: its fire curves, and for "
                "the slenderness and the curvature the rectangle equivalent to the "
                "cells kept (their area, their radius of gyration about their "
                "centroid) at fcd";
            break;
        case TMetoda_Pozaru::wlokna:
            p.metoda_pozaru =
                "in fire instead by the fibre method: its fire curves, and for the slenderness and "
                "the curvature the rectangle equivalent to the cells at fc,theta = kc(theta) fcd "
                "(b h fcd = the sum of kc Ac fcd; the radius of gyration of their secant "
                "stiffness kc eps_c1,20/eps_c1,theta about its centroid)";
            break;
        default:
            break;
        }
        // Fire forces need fire curves: refused, never passed over in silence.
        auto bez_krzywych = [&](const std::string& nazwa) {
            return TBlad_Opcji((z.punkty.empty() ? std::string("--fire-point")
                                                 : "--design-points " + Cytat(z.punkty) +
                                                       ": case " + Cytat(nazwa)) +
                               ": fire forces, but the section has no fire curves (no "
                               "--fire-minutes and a burnt depth of 0)");
        };
        if (!obszary.pozar) {
            for (const auto& c : slupy)
                if (c.pozar)
                    throw bez_krzywych(c.nazwa);
            if (pierwszy_z_pozarem)
                throw bez_krzywych(*pierwszy_z_pozarem);
        }
        if (z.metody.metoda == TMetoda_Pozaru::wszystkie) {
            // The column by each method: every case checked first, then written as it comes.
            auto metody = std::make_shared<TMetody_Slupa>();
            metody->stany = Stany_Metod(s, z.metody, *pole, w.uwagi);
            for (const TStan& stan : metody->stany)
                metody->obszary.emplace_back(stan);
            metody->p = p;
            for (const auto& c : slupy)
                if (!Sprawdz_Slup_Metodami(*metody, c).wewnatrz)
                    w.status = 1;
            if (!strumien_slupa) {
                w.tekst = Poczatek_Slupa_Metod(z.forma);
                bool pierwszy = true;
                for (const auto& c : slupy) {
                    w.tekst +=
                        Wiersz_Slupa_Metod(Sprawdz_Slup_Metodami(*metody, c), z.forma, pierwszy);
                    pierwszy = false;
                }
                w.tekst += Koniec_Slupa_Metod(z.forma);
                return w;
            }
            Dla_Przypadkow_Slupa(*tekst_przypadkow, [&](TPrzypadek_Slupa&& c) {
                c.nazwa = Tekst_Do_Zapisu(c.nazwa);
                if (!Sprawdz_Slup_Metodami(*metody, c).wewnatrz)
                    w.status = 1;
            });
            const TForma forma = z.forma;
            w.strumien = [zrodlo = tekst_przypadkow, metody, forma,
                          plik = z.punkty](const TPisz& pisz) {
                try {
                    int status = 0;
                    bool pierwszy = true;
                    pisz(Poczatek_Slupa_Metod(forma));
                    Dla_Przypadkow_Slupa(*zrodlo, [&](TPrzypadek_Slupa&& c) {
                        c.nazwa = Tekst_Do_Zapisu(c.nazwa);
                        const TSlup_Metod r = Sprawdz_Slup_Metodami(*metody, c);
                        status = r.wewnatrz ? status : 1;
                        pisz(Wiersz_Slupa_Metod(r, forma, pierwszy));
                        pierwszy = false;
                    });
                    pisz(Koniec_Slupa_Metod(forma));
                    return status;
                } catch (const std::bad_alloc&) {
                    throw TBlad(Brak_Pamieci(plik));
                }
            };
            return w;
        }
        // Every case checked before anything is written (a case may be refused); held are
        // only the first ones the chart and the report show, the rest counted.
        std::vector<TWynik_Slupa> kolumny;
        std::size_t sprawdzone = 0;
        std::size_t strzalek = 0; // the chart's points: two per case where there is a fire
        std::size_t pominiete = 0;
        std::size_t pominiete_poza = 0;
        const std::size_t trzymane =
            std::max(z.wykres.empty() ? std::size_t{0} : maks_punktow_wykresu,
                     z.raport.empty() ? std::size_t{0} : maks_slupow_raportu);
        auto sprawdz = [&](const TPrzypadek_Slupa& c) {
            TWynik_Slupa r = Sprawdz_Slup(s, obszary, p, c);
            if (!r.wewnatrz)
                w.status = 1;
            strzalek += r.pozar ? 2 : 1;
            if (sprawdzone++ >= maks_slupow_raportu) {
                ++pominiete;
                pominiete_poza += r.wewnatrz ? 0 : 1;
            }
            if (!strumien_slupa || kolumny.size() < trzymane)
                kolumny.push_back(std::move(r));
        };
        for (const auto& c : slupy)
            sprawdz(c);
        if (strumien_slupa)
            Dla_Przypadkow_Slupa(*tekst_przypadkow, [&](TPrzypadek_Slupa&& c) {
                c.nazwa = Tekst_Do_Zapisu(c.nazwa);
                sprawdz(c);
            });
        if (strumien_slupa) {
            // The text made case by case while it is written, by the same checks.
            struct TSlup_Strumienia {
                TStan s;
                TObszary obszary;
                TParametry_Slupa p;
            };
            auto slup = std::make_shared<const TSlup_Strumienia>(TSlup_Strumienia{s, obszary, p});
            const TForma forma = z.forma;
            w.strumien = [zrodlo = tekst_przypadkow, slup, forma,
                          plik = z.punkty](const TPisz& pisz) {
                try {
                    int status = 0;
                    bool pierwszy = true;
                    pisz(Poczatek_Slupa(slup->p, forma));
                    Dla_Przypadkow_Slupa(*zrodlo, [&](TPrzypadek_Slupa&& c) {
                        c.nazwa = Tekst_Do_Zapisu(c.nazwa);
                        const TWynik_Slupa r = Sprawdz_Slup(slup->s, slup->obszary, slup->p, c);
                        status = r.wewnatrz ? status : 1;
                        pisz(Wiersz_Slupa(slup->p, r, forma, pierwszy));
                        pierwszy = false;
                    });
                    pisz(Koniec_Slupa(forma, !pierwszy));
                    return status;
                } catch (const std::bad_alloc&) {
                    // Memory runs out while the results are written: the message names the
                    // file.
                    throw TBlad(Brak_Pamieci(plik));
                }
            };
        } else {
            w.tekst = Raport_Slupa(p, kolumny, z.forma);
        }
        // The chart and the report of the column: each case's first- and second-order points.
        if (!z.wykres.empty()) {
            TDane_Wykresu d;
            d.jezyk = z.jezyk;
            d.strzalki = Strzalki_Slupa(kolumny);
            if (strzalek > maks_punktow_wykresu) {
                w.uwagi.push_back("note: the chart shows the first " +
                                  std::to_string(maks_punktow_wykresu) + " of the " +
                                  std::to_string(strzalek) + " columns' points");
                d.strzalki.resize(maks_punktow_wykresu);
            }
            w.pliki.emplace_back(z.wykres,
                                 Koncowka(z.wykres) == "svg" ? Wykres_SVG(s, d) : Wykres_PNG(s, d));
        }
        if (!z.raport.empty()) {
            TDane_Raportu d =
                Dane_Raportu(wejscie, QString::fromStdString(z.plik), z.jezyk, {},
                             pole ? std::optional(Pozar_Raportu(parametry, *pole)) : std::nullopt);
            d.parametry_slupa = p;
            d.slupy.assign(kolumny.begin(),
                           kolumny.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(kolumny.size(), maks_slupow_raportu)));
            d.pominiete += pominiete;
            d.pominiete_poza += pominiete_poza;
            w.pliki.emplace_back(z.raport, Raport_PDF(s, d));
        }
        return w;
    }
    if (z.metody.metoda == TMetoda_Pozaru::wszystkie) {
        const auto werdykty = Sprawdz_Metodami(s, z.metody, *pole, przypadki, w.uwagi);
        for (const auto& r : werdykty)
            if (!r.wewnatrz)
                w.status = 1;
        w.tekst = Raport_Metod(werdykty, z.forma);
        if (izoterma) {
            std::vector<TWynik_Przypadku> sprawdzone;
            sprawdzone.reserve(przypadki.size());
            const TObszary obszary(*izoterma);
            for (const auto& p : przypadki)
                sprawdzone.push_back(obszary.Sprawdz(p));
            TDane_Raportu d =
                Dane_Raportu(wejscie, QString::fromStdString(z.plik), z.jezyk, sprawdzone,
                             std::optional(Pozar_Raportu(parametry, *pole)));
            d.metody = Wiersze_Metod(werdykty);
            w.pliki.emplace_back(z.raport, Raport_PDF(*izoterma, d));
        }
        return w;
    }
    if (!przypadki.empty()) {
        const TObszary obszary(s);
        wyniki.reserve(przypadki.size());
        for (const auto& p : przypadki) {
            wyniki.push_back(obszary.Sprawdz(p));
            if (!wyniki.back().wewnatrz)
                w.status = 1;
        }
    }
    // Where the fire curves integrate no concrete, every output says so in words: json in a
    // "fire_note" beside the fire's results, text and csv in a last line (csv as a comment;
    // the text curve table the words alone with the line end of its file, as the window's
    // export writes them); the temperatures say it themselves.
    const std::optional<TPozar_Raportu> pozar_raportu =
        pole ? std::optional(Pozar_Raportu(parametry, *pole)) : std::nullopt;
    // The 500 C rectangle's section is known to the state; another method says itself whether
    // its section keeps any concrete.
    std::string bez_betonu;
    if (!z.temperatury && z.metody.metoda == TMetoda_Pozaru::izoterma)
        bez_betonu = Uwaga_Bez_Betonu(s, pozar_raportu, 1).toStdString();
    else if (!z.temperatury && bez_betonu_metody)
        bez_betonu = parametry.krzywa.Rodzaj() == TRodzaj_Krzywej::normowa && !parametry.maksima
                         ? Bez_Betonu_Tekst(parametry.czas_min)
                         : std::string(bez_betonu_bez_R);
    const std::string uwaga_json = z.forma == TForma::json ? bez_betonu : std::string();
    std::string ogon; // the text's last line
    if (!bez_betonu.empty() && z.forma != TForma::json) {
        const bool tabela_okna = z.forma == TForma::tekst && !z.krzywe_My0 && !z.kontur &&
                                 !z.punkt && !z.punkt_dwukierunkowy && z.punkty.empty();
        ogon = tabela_okna
                   ? bez_betonu + "\r\n"
                   : (z.forma == TForma::csv ? "# Fire: " : "Fire: ") + bez_betonu + koniec_wiersza;
    }
    // The report's cases from a streamed file: the first maks_punktow_raportu listed, the rest
    // counted with those outside.
    std::size_t pominiete = 0;
    std::size_t pominiete_poza = 0;
    if (strumien_jedno && !z.raport.empty()) {
        const TObszary obszary(s);
        Dla_Przypadkow(*tekst_przypadkow, [&](TPrzypadek&& p) {
            p.nazwa = Tekst_Do_Zapisu(p.nazwa);
            TWynik_Przypadku r = obszary.Sprawdz(p);
            if (wyniki.size() < maks_punktow_raportu) {
                wyniki.push_back(std::move(r));
                return;
            }
            ++pominiete;
            pominiete_poza += r.wewnatrz ? 0 : 1;
        });
    }
    if (strumien_jedno || strumien_dwu) {
        // The text made case by case while it is written; the status from the same checks.
        const std::string plik = z.punkty;
        const TForma forma = z.forma;
        if (strumien_jedno) {
            auto obszary = std::make_shared<const TObszary>(s);
            w.strumien = [zrodlo = tekst_przypadkow, obszary, forma, uwaga_json,
                          ogon](const TPisz& pisz) {
                int status = 0;
                bool pierwszy = true;
                pisz(Poczatek_Przypadkow(forma));
                Dla_Przypadkow(*zrodlo, [&](TPrzypadek&& p) {
                    p.nazwa = Tekst_Do_Zapisu(p.nazwa);
                    const TWynik_Przypadku r = obszary->Sprawdz(p);
                    status = r.wewnatrz ? status : 1;
                    pisz(Wiersz_Przypadku(r, forma, pierwszy, uwaga_json));
                    pierwszy = false;
                });
                pisz(Koniec_Przypadkow(forma) + ogon);
                return status;
            };
        } else {
            auto sprawdzanie = std::make_shared<const TSprawdzanie_Dwukierunkowe>(s, w_pliku);
            w.strumien = [zrodlo = tekst_przypadkow, sprawdzanie, forma, uwaga_json,
                          ogon](const TPisz& pisz) {
                int status = 0;
                bool pierwszy = true;
                pisz(Poczatek_Przypadkow_Dwukierunkowych(forma));
                Dla_Przypadkow_Dwukierunkowych(*zrodlo, [&](TPrzypadek_Dwukierunkowy&& p) {
                    p.nazwa = Tekst_Do_Zapisu(p.nazwa);
                    const TWynik_Dwukierunkowy r = sprawdzanie->Sprawdz(p);
                    status = r.wewnatrz ? status : 1;
                    pisz(Wiersz_Przypadku_Dwukierunkowego(r, forma, pierwszy, uwaga_json));
                    pierwszy = false;
                });
                pisz(Koniec_Przypadkow_Dwukierunkowych(forma) + ogon);
                return status;
            };
        }
        // Memory runs out while the results are written: the message names the file.
        w.strumien = [plik, strumien = std::move(w.strumien)](const TPisz& pisz) {
            try {
                return strumien(pisz);
            } catch (const std::bad_alloc&) {
                throw TBlad(Brak_Pamieci(plik));
            }
        };
    } else if (!dwukierunkowe.empty()) {
        const auto d = Sprawdz_Dwukierunkowo(s, dwukierunkowe);
        for (const auto& r : d)
            if (!r.wewnatrz)
                w.status = 1;
        w.tekst = z.punkt_dwukierunkowy
                      ? Raport_Punktu_Dwukierunkowego(d.front(), z.forma, uwaga_json)
                      : Raport_Przypadkow_Dwukierunkowych(d, z.forma, uwaga_json);
    } else if (z.kontur)
        w.tekst = Raport_Konturu(s, *z.kontur, z.forma, uwaga_json);
    else if (z.temperatury) {
        w.tekst = Raport_Temperatur(wejscie, parametry, *pole, z.forma);
        if (strefy && z.forma == TForma::tekst)
            for (const std::string& l : Opis_Strefowy(*strefy, z.metody.strefowe, true))
                w.tekst += l + koniec_wiersza;
    } else if (z.punkt)
        w.tekst = Raport_Punktu(wyniki.front(), z.forma, uwaga_json);
    else if (!z.punkty.empty())
        w.tekst = Raport_Przypadkow(wyniki, z.forma, uwaga_json);
    else if (z.krzywe_My0)
        w.tekst = Tabela_Krzywych_Bez_My(s, z.forma, uwaga_json);
    else
        w.tekst = Tabela_Krzywych_Danych(s, z.forma, uwaga_json);
    if (!w.strumien)
        w.tekst += ogon;

    // The files drawn, written by the caller with the text once everything has succeeded.
    if (!z.mapa.empty()) {
        const QByteArray mapa = Mapa_PNG(Rysuj_Mape_Temperatur(
            *pole, wejscie.prety, rozmiar_mapy, Podpis_Mapy(parametry, *pole, z.jezyk)));
        if (mapa.isEmpty())
            throw TBlad_Raportu(TRodzaj_Bledu::mapa_nie_narysowana, {z.mapa});
        w.pliki.emplace_back(z.mapa, mapa);
    }
    if (!z.wykres.empty()) {
        TDane_Wykresu d;
        d.jezyk = z.jezyk;
        d.uwaga = Uwaga_Bez_Betonu(s, pozar_raportu, z.jezyk);
        for (const auto& p : przypadki) {
            if (d.punkty.size() == maks_punktow_wykresu) {
                w.uwagi.push_back("note: the chart shows the first " +
                                  std::to_string(maks_punktow_wykresu) + " of the " +
                                  std::to_string(przypadki.size()) + " load cases");
                break;
            }
            d.punkty.push_back({p.nazwa, p.MEd, p.NEd});
        }
        if (strumien_jedno) {
            d.punkty = std::move(punkty_wykresu);
            if (w_pliku > maks_punktow_wykresu)
                w.uwagi.push_back("note: the chart shows the first " +
                                  std::to_string(maks_punktow_wykresu) + " of the " +
                                  std::to_string(w_pliku) + " load cases");
        }
        w.pliki.emplace_back(z.wykres,
                             Koncowka(z.wykres) == "svg" ? Wykres_SVG(s, d) : Wykres_PNG(s, d));
    }
    if (!z.raport.empty()) {
        TDane_Raportu d =
            Dane_Raportu(wejscie, QString::fromStdString(z.plik), z.jezyk, wyniki, pozar_raportu);
        d.pominiete += pominiete;
        d.pominiete_poza += pominiete_poza;
        if (izoterma) {
            // A method other than the 500 C isotherm: the report's check is the isotherm's,
            // and the table beside it lists every method at each listed point's NEd.
            std::vector<TPrzypadek> listowane;
            std::vector<TWynik_Przypadku> sprawdzone;
            listowane.reserve(wyniki.size());
            sprawdzone.reserve(wyniki.size());
            const TObszary obszary(*izoterma);
            for (const auto& r : wyniki) {
                listowane.push_back(r.przypadek);
                sprawdzone.push_back(obszary.Sprawdz(r.przypadek));
            }
            TDane_Raportu dm = Dane_Raportu(wejscie, QString::fromStdString(z.plik), z.jezyk,
                                            sprawdzone, d.pozar_standardowy);
            dm.pominiete += pominiete;
            dm.pominiete_poza += pominiete_poza;
            std::vector<std::string> uwagi;
            dm.metody =
                Wiersze_Metod(Sprawdz_Metodami(*izoterma, z.metody, *pole, listowane, uwagi));
            w.pliki.emplace_back(z.raport, Raport_PDF(*izoterma, dm));
        } else {
            w.pliki.emplace_back(z.raport, Raport_PDF(s, d));
        }
    }
    return w;
}

} // namespace
