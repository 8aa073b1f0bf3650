#pragma once

// The check of design points (MEd, NEd) against the interaction curves, and the reports of
// the checks and of the curve table in the tool's three forms.

#include "unt_struktury.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The moment [kNm] where the branch crosses N = NEd [kN]; of several crossings the one
// farthest from M = 0; nothing when NEd lies outside the branch's range of N.
std::optional<double> Nosnosc_Przy_N(const TTab_SilaMoment& galaz, double NEd);

// The closed region that the two branches bound: the + branch from its first to its last
// point, then the - branch back. A point is inside when the outline winds around it (the
// non-zero rule: any loop of the outline that encloses it counts) or when it lies on the
// outline, to a tolerance of 1e-6 of the curve's size.
class TObszar {
public:
    TObszar(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus);

    bool Wewnatrz(double M, double N) const;
    std::optional<double> MRd_Plus(double N) const;
    std::optional<double> MRd_Minus(double N) const;
    // The utilisation along the load line, |OP| / |OQ|: O = (0, 0), P = (M, N), Q where the
    // ray from O through P first leaves the region; nothing when O itself lies outside or
    // when the ray leaves the region at O (a region without width there).
    std::optional<double> Wykorzystanie_Linii(double M, double N) const;

private:
    struct TOdcinek {
        TSilaMoment a, b;
        std::int8_t galaz; // +1 on the + branch, -1 on the - branch, 0 closing the outline
    };
    bool Nawija(double M, double N) const; // the non-zero rule alone, no tolerance
    bool Na_Obwodzie(double M, double N) const;
    std::optional<double> Nosnosc(double N, int galaz) const;
    const std::vector<std::uint32_t>& Pas(double N) const;

    std::vector<TOdcinek> odcinki_;
    double tolerancja_ = 0;
    double N_od_ = 0, N_krok_ = 1;
    std::vector<std::vector<std::uint32_t>> pasy_; // by N: the segments that reach each band
    std::vector<std::vector<std::uint32_t>> katy_; // by the angle seen from O
    std::vector<std::uint32_t> pusty_;
    bool poczatek_wewnatrz_ = false;
};

// Whether (M, N) lies in the region of the two branches (see TObszar).
bool Wewnatrz(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus, double M, double N);

// The check of one point against one region.
struct TOcena {
    std::optional<double> MRd_plus;
    std::optional<double> MRd_minus;
    // MEd / MRd at NEd on the side of MEd's sign; none, with a one-word reason, wherever
    // (0, NEd) lies outside the region or that MRd is missing.
    std::optional<double> wykorzystanie_N;
    std::string powod_N;
    std::optional<double> wykorzystanie_linii; // |OP| / |OQ|
    std::string powod_linii;
    bool wewnatrz = false;
};
TOcena Ocen(const TObszar& obszar, double MEd, double NEd);

struct TPrzypadek {
    std::string nazwa;
    double MEd = 0; // kNm
    double NEd = 0; // kN
};

struct TWynik_Przypadku {
    TPrzypadek przypadek;
    TOcena normalna;
    std::optional<TOcena> pozar; // where there is a fire curve
    bool wewnatrz = false;       // inside every checked region
};

// The regions of a computed state: at normal temperature, and in fire when its curves are
// valid.
struct TObszary {
    explicit TObszary(const TStan& s);
    TObszar normalny;
    std::optional<TObszar> pozar;
    TWynik_Przypadku Sprawdz(const TPrzypadek& p) const;
};

enum class TForma {
    tekst, // readable, decimal comma, the platform's line ends
    csv,   // a header line, decimal points
    json,  // named fields, decimal points
};

// The report of one design point, and of many load cases (one line or object per case).
std::string Raport_Punktu(const TWynik_Przypadku& w, TForma forma);
std::string Raport_Przypadkow(const std::vector<TWynik_Przypadku>& w, TForma forma);

// The curve table in csv or json (the text form is Tabela_Krzywych, the window's export).
std::string Tabela_Krzywych_Danych(const TStan& s, TForma forma);

// The branches without My (unt_bez_my.h), one line or object per point: the curve (normal or
// fire), the branch (+ or -), the point's number from 1, M [kNm] and N [kN]. A branch has as
// many points as its planes that a turn frees of My, so the two of a curve may differ.
std::string Tabela_Krzywych_Bez_My(const TStan& s, TForma forma);

// Load cases from CSV text: an optional name column, MEd [kNm], NEd [kN]; comma or
// semicolon separated, decimal point or comma (a comma decimal needs the semicolon); a
// first line of which no field is a number is a header; empty lines are skipped. A line that does
// not read is refused (TBlad_Wejscia, przypadek_zly, naming the line).
std::vector<TPrzypadek> Czytaj_Przypadki(const std::string& tekst);

// Numbers and texts as the reports write them: three decimals with a comma (text) or a point
// (csv, json); a name quoted for csv where it holds a separator or a quote, and for json.
std::string Przecinek(double v);
std::string Kropka(double v);
std::string Csv_Tekst(const std::string& t);
std::string Json_Tekst(const std::string& t);

// The line end of readable reports on this platform.
#if defined(_WIN32)
inline constexpr const char* koniec_wiersza = "\r\n";
#else
inline constexpr const char* koniec_wiersza = "\n";
#endif
