/*
 * Decides whether design points (M, N) lie inside a closed interaction outline, how heavily they
 * use it, and writes the answers as text, CSV or JSON. TObszar joins two curve branches into one
 * loop of segments and indexes them twice, by bands of N and by sectors of angle about the origin,
 * so that a query reads one bucket instead of the whole outline. TObszary holds the normal region
 * and, where there is one, the fire region, and runs Ocen on both for a load case. The report
 * functions only format finished results or curves, and Czytaj_Przypadki turns a text file into
 * the cases to check.
 */
#include "unt_sprawdzenie.h"

#include "unt_eksport.h"
#include "unt_liczby.h"
#include "unt_wejscie.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>

namespace {

constexpr int liczba_pasow = 1024;
constexpr int liczba_katow = 1024;
// Relative to the larger of the outline's M and N extents: an outline spanning 2000 in N gets a
// tolerance of 0.002.
constexpr double wzgledna_tolerancja = 1e-6;

// Which side of the line a -> b the point lies on: > 0 left, < 0 right.
double Strona(const TSilaMoment& a, const TSilaMoment& b, double M, double N)
{
    // The cross product of the segment and the vector from a to the point. With a = (0, 0), b =
    // (0, 10) and the point M = -1, N = 5 it gives 10, so the point is on the left.
    return (b.M - a.M) * (N - a.N) - (M - a.M) * (b.N - a.N);
}

// Distance from the point to the segment, not to its infinite line: t is the foot of the
// perpendicular, held to 0..1 so that beyond an end the distance is to that end. M and N enter as
// plain numbers on one scale.
double Odleglosc(const TSilaMoment& a, const TSilaMoment& b, double M, double N)
{
    const double dM = b.M - a.M;
    const double dN = b.N - a.N;
    const double d2 = dM * dM + dN * dN;
    // A segment of zero length has no direction; t = 0 then measures to point a and avoids
    // dividing by zero.
    double t = d2 > 0 ? ((M - a.M) * dM + (N - a.N) * dN) / d2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.M + t * dM - M, a.N + t * dN - N);
}

// Maps an angle from atan2, -pi to pi, to a sector: 0 falls in sector 512. Exactly pi would give
// 1024, one past the end, hence the clamp.
int Kat_Kubelka(double kat)
{
    const int k = static_cast<int>(std::floor((kat + pi) / (2 * pi) * liczba_katow));
    return std::clamp(k, 0, liczba_katow - 1);
}

} // namespace

// Walks an open branch and returns the M of largest magnitude, with its sign, where the branch
// meets NEd; empty when no segment reaches NEd. On equal magnitudes the first one found stays.
std::optional<double> Nosnosc_Przy_N(const TTab_SilaMoment& galaz, double NEd)
{
    std::optional<double> wynik;
    auto rozwaz = [&](double M) {
        if (!wynik || std::fabs(M) > std::fabs(*wynik))
            wynik = M;
    };
    for (std::size_t i = 0; i + 1 < galaz.size(); ++i) {
        const TSilaMoment& a = galaz[i];
        const TSilaMoment& b = galaz[i + 1];
        // Skips a segment only when both ends lie strictly on the same side of NEd; an end exactly
        // at NEd gives a product of 0 and counts as a meeting.
        if ((a.N - NEd) * (b.N - NEd) > 0)
            continue;
        // The segment lies along NEd, so interpolation would divide by zero; its extreme M values
        // are at its ends.
        if (a.N == b.N) {
            rozwaz(a.M);
            rozwaz(b.M);
        } else {
            // Linear interpolation: from (100, 0) to (200, 1000) at NEd = 250 it gives M = 125.
            rozwaz(a.M + (b.M - a.M) * (NEd - a.N) / (b.N - a.N));
        }
    }
    return wynik;
}

// Plus runs forwards and minus backwards, so the two branches form one loop, closed by joining
// their far ends and then their starts. The bands and the tolerance must be ready before the
// origin is tested at the end.
TObszar::TObszar(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus)
{
    std::vector<TSilaMoment> obwod(plus.begin(), plus.end());
    obwod.insert(obwod.end(), minus.rbegin(), minus.rend());
    // With no points the bands stay empty, and Pas then hands out its empty list, so no point
    // counts as inside.
    if (obwod.empty())
        return;
    const std::size_t n = obwod.size();
    odcinki_.reserve(n);
    // Tags each segment with its branch; the two joining segments keep 0 so that they bound the
    // region but never supply a resistance. With three points in each branch the tags are 1, 1, 0,
    // -1, -1, 0.
    for (std::size_t i = 0; i < n; ++i) {
        std::int8_t galaz = 0;
        if (i + 1 < plus.size())
            galaz = 1;
        else if (i >= plus.size() && i + 1 < n)
            galaz = -1;
        odcinki_.push_back({obwod[i], obwod[(i + 1) % n], galaz});
    }

    double M_min = obwod[0].M, M_max = obwod[0].M, N_min = obwod[0].N, N_max = obwod[0].N;
    for (const auto& p : obwod) {
        M_min = std::min(M_min, p.M);
        M_max = std::max(M_max, p.M);
        N_min = std::min(N_min, p.N);
        N_max = std::max(N_max, p.N);
    }
    // The floor of 1e-9 keeps the tolerance above zero when all points coincide; without it the
    // band height could be zero and the band index would divide by it.
    tolerancja_ = wzgledna_tolerancja * std::max({M_max - M_min, N_max - N_min, 1e-9});

    // Bands of N: each segment goes into every band its N range (widened by the tolerance)
    // reaches, so a point needs only the segments of its band.
    N_od_ = N_min - tolerancja_;
    N_krok_ = (N_max - N_min + 2 * tolerancja_) / liczba_pasow;
    pasy_.assign(liczba_pasow, {});
    auto pas = [&](double N) {
        return std::clamp(static_cast<int>(std::floor((N - N_od_) / N_krok_)), 0, liczba_pasow - 1);
    };
    for (std::uint32_t i = 0; i < odcinki_.size(); ++i) {
        const auto& o = odcinki_[i];
        // Widening by the tolerance puts a segment into the neighbouring band too when it ends
        // close to the border, which Na_Obwodzie relies on for points just beyond the segment's
        // end.
        const int od = pas(std::min(o.a.N, o.b.N) - tolerancja_);
        const int do_ = pas(std::max(o.a.N, o.b.N) + tolerancja_);
        for (int k = od; k <= do_; ++k)
            pasy_[k].push_back(i);
    }

    // Sectors of the angle seen from O, for the load line.
    katy_.assign(liczba_katow, {});
    for (std::uint32_t i = 0; i < odcinki_.size(); ++i) {
        const auto& o = odcinki_[i];
        // A segment touching O has no definite range of angles, since a tiny shift of an end can
        // turn it by half a circle, so it goes into every sector.
        if (Odleglosc(o.a, o.b, 0, 0) <= tolerancja_) {
            for (auto& k : katy_)
                k.push_back(i);
            continue;
        }
        const double ka = std::atan2(o.a.N, o.a.M);
        double kb = std::atan2(o.b.N, o.b.M);
        // The segment misses O, so it sweeps less than half a turn: the short way round.
        if (kb - ka > pi)
            kb -= 2 * pi;
        // An example of the wrap: from 3.0 to -3.0 rad the difference is 6.0, so kb becomes about
        // 3.283 and the sweep is 0.283 across the negative M axis, not nearly a full turn.
        if (ka - kb > pi)
            kb += 2 * pi;
        const double od = std::min(ka, kb);
        const double do_ = std::max(ka, kb);
        // One spare sector on each side covers rounding of the angles at a sector border; a ray
        // there would otherwise miss the segment.
        const int k_od = static_cast<int>(std::floor((od + pi) / (2 * pi) * liczba_katow)) - 1;
        const int k_do = static_cast<int>(std::floor((do_ + pi) / (2 * pi) * liczba_katow)) + 1;
        // The remainder of a negative number is negative in C++, so it is shifted and reduced
        // again: k = -1 becomes 1023, k = 1024 becomes 0.
        for (int k = k_od; k <= k_do; ++k)
            katy_[((k % liczba_katow) + liczba_katow) % liczba_katow].push_back(i);
    }
    poczatek_wewnatrz_ = Wewnatrz(0, 0);
}

const std::vector<std::uint32_t>& TObszar::Pas(double N) const
{
    // The negated comparisons also turn away a NaN, which must not reach the conversion to int.
    // Beyond the widened N range no segment can matter, so the empty list is a complete answer.
    if (pasy_.empty() || !(N >= N_od_) || !(N <= N_od_ + N_krok_ * liczba_pasow))
        return pusty_;
    // At the very top of the range the division can give 1024; the clamp keeps it in the last
    // band.
    const int k =
        std::clamp(static_cast<int>(std::floor((N - N_od_) / N_krok_)), 0, liczba_pasow - 1);
    return pasy_[k];
}

// Winding number of the outline about the point, counting crossings of the horizontal line at N on
// one side of it. A non-zero count means inside whichever way the loop runs, and the band is
// enough because a segment outside it cannot cross N.
bool TObszar::Nawija(double M, double N) const
{
    int nawiniecia = 0;
    for (const std::uint32_t i : Pas(N)) {
        const auto& o = odcinki_[i];
        // The lower end is included and the upper one is not, so a vertex exactly at N is not
        // counted twice and a horizontal segment never counts. In a square from (0, 0) to (10, 10)
        // run anticlockwise, the point (5, 5) gets +1 from the right side and nothing from the
        // left.
        if (o.a.N <= N) {
            if (o.b.N > N && Strona(o.a, o.b, M, N) > 0)
                ++nawiniecia;
        } else if (o.b.N <= N && Strona(o.a, o.b, M, N) < 0) {
            --nawiniecia;
        }
    }
    return nawiniecia != 0;
}

bool TObszar::Na_Obwodzie(double M, double N) const
{
    for (const std::uint32_t i : Pas(N))
        if (Odleglosc(odcinki_[i].a, odcinki_[i].b, M, N) <= tolerancja_)
            return true;
    return false;
}

// The winding count alone can go either way for a point on the outline, so points within the
// tolerance are accepted separately. A region without width has no interior and holds points only
// through that second test.
bool TObszar::Wewnatrz(double M, double N) const
{
    return Nawija(M, N) || Na_Obwodzie(M, N);
}

// Does for one tagged branch what Nosnosc_Przy_N does for a whole table, but reads only the
// segments in the band of N. Empty when N is out of range or the branch does not reach it.
std::optional<double> TObszar::Nosnosc(double N, int galaz) const
{
    std::optional<double> wynik;
    auto rozwaz = [&](double M) {
        if (!wynik || std::fabs(M) > std::fabs(*wynik))
            wynik = M;
    };
    for (const std::uint32_t i : Pas(N)) {
        const auto& o = odcinki_[i];
        if (o.galaz != galaz || (o.a.N - N) * (o.b.N - N) > 0)
            continue;
        if (o.a.N == o.b.N) {
            rozwaz(o.a.M);
            rozwaz(o.b.M);
        } else {
            rozwaz(o.a.M + (o.b.M - o.a.M) * (N - o.a.N) / (o.b.N - o.a.N));
        }
    }
    return wynik;
}

std::optional<double> TObszar::MRd_Plus(double N) const
{
    return Nosnosc(N, 1);
}
std::optional<double> TObszar::MRd_Minus(double N) const
{
    return Nosnosc(N, -1);
}

// Finds where the ray from O through (M, N) leaves the region, at Q = t (M, N), and returns 1 / t:
// a point halfway to Q has t = 2 and utilisation 0.5, a point beyond Q gets more than 1. Empty
// when O is outside or the ray leaves at O.
std::optional<double> TObszar::Wykorzystanie_Linii(double M, double N) const
{
    if (!poczatek_wewnatrz_)
        return std::nullopt;
    // The origin itself gives no direction for a ray, but it uses nothing of the resistance.
    if (M == 0 && N == 0)
        return 0.0;
    // Where the ray O + t (M, N), t > 0, crosses the outline; a few crossings as a rule.
    std::array<double, 64> stale{};
    // Takes crossings from the 65th on, so the usual short list needs no heap memory.
    std::vector<double> wiecej;
    std::size_t ile = 0;
    for (const std::uint32_t i : katy_[Kat_Kubelka(std::atan2(N, M))]) {
        const auto& o = odcinki_[i];
        const double eM = o.b.M - o.a.M;
        const double eN = o.b.N - o.a.N;
        // Zero when the ray is parallel to the segment or the segment has no length; there is then
        // no single crossing to solve for.
        const double mianownik = M * eN - N * eM;
        if (mianownik == 0)
            continue;
        // Solves t (M, N) = a + u (b - a). For the point (50, 500) and a segment from (100, 0) to
        // (100, 2000), mianownik is 100000, t = 2 and u = 0.5, so Q = (100, 1000).
        const double t = (o.a.M * eN - o.a.N * eM) / mianownik;
        const double u = (o.a.M * N - o.a.N * M) / mianownik;
        // A crossing within the tolerance of O is O itself, not where the ray leaves.
        if (t * std::hypot(M, N) <= tolerancja_ || u < 0 || u > 1)
            continue;
        if (ile < stale.size())
            stale[ile] = t;
        else
            wiecej.push_back(t);
        ++ile;
    }
    double* poczatek = stale.data();
    double* koniec = stale.data() + std::min(ile, stale.size());
    // An overflow means the fixed array is full, so all of it can be appended; sorting needs the
    // crossings in one contiguous block.
    if (!wiecej.empty()) {
        wiecej.insert(wiecej.end(), stale.begin(), stale.end());
        poczatek = wiecej.data();
        koniec = wiecej.data() + wiecej.size();
    }
    const std::span<double> t(poczatek, koniec);
    std::sort(t.begin(), t.end());
    // O on the outline with the ray running outside from it (a region without width there):
    // Q = O, and no finite utilisation.
    if (t.empty() || !Wewnatrz(t[0] / 2 * M, t[0] / 2 * N))
        return std::nullopt;
    // Q: the first crossing after which the ray runs outside; beyond the last crossing it
    // always does.
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (k + 1 == t.size())
            return 1.0 / t[k];
        // Two neighbouring segments met at their shared vertex give the same t twice; that gap has
        // no middle and is skipped. Otherwise the middle of the gap tells whether the ray is still
        // inside, so a mere touch of the outline is not taken for the exit.
        const double srodek = (t[k] + t[k + 1]) / 2;
        if (t[k + 1] > t[k] && !Nawija(srodek * M, srodek * N))
            return 1.0 / t[k];
    }
    return std::nullopt;
}

// Builds the whole index for a single query; for many points against the same curves, keep one
// TObszar and ask it.
bool Wewnatrz(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus, double M, double N)
{
    return TObszar(plus, minus).Wewnatrz(M, N);
}

// Gives two measures of utilisation: at constant NEd, and along the load line from the origin.
// Each can be absent on its own, and then its reason is set instead.
TOcena Ocen(const TObszar& obszar, double MEd, double NEd)
{
    TOcena o;
    o.MRd_plus = obszar.MRd_Plus(NEd);
    o.MRd_minus = obszar.MRd_Minus(NEd);
    o.wewnatrz = obszar.Wewnatrz(MEd, NEd);
    // The sign of MEd picks the branch, with zero going to plus. Since MRd must have the same
    // sign, the ratio is not negative: -60 against -120 gives 0.5.
    const auto& MRd = MEd >= 0 ? o.MRd_plus : o.MRd_minus;
    // An NEd beyond the curve's range also fails this test, so it is reported as "offset" before
    // "missing" is considered.
    if (!obszar.Wewnatrz(0, NEd))
        o.powod_N = "offset"; // the region at NEd does not hold M = 0
    else if (!MRd || *MRd == 0 || (*MRd > 0) != (MEd >= 0))
        o.powod_N = "missing";
    else
        o.wykorzystanie_N = MEd / *MRd;
    o.wykorzystanie_linii = obszar.Wykorzystanie_Linii(MEd, NEd);
    if (!o.wykorzystanie_linii) // O = (0, 0) outside the region, or the ray leaves it at O
        o.powod_linii = obszar.Wewnatrz(0, 0) ? "edge" : "origin";
    return o;
}

// The branches without My where the analysis made them (every state TGlobal::Oblicz leaves);
// a state built by hand without them keeps its uniaxial branches.
TObszary::TObszary(const TStan& s)
    : normalny(s.obliczone_My0 ? s.krzywa_plus_My0 : s.krzywa_plus,
               s.obliczone_My0 ? s.krzywa_minus_My0 : s.krzywa_minus)
{
    // Without a calculated fire state or with zero depth the fire region stays empty, and Sprawdz
    // then judges by normal temperature alone. The same flag chooses the branches for both, so
    // they are compared on one basis.
    if (s.pozar_obliczony && s.glebokosc > 0) {
        const bool bez_my = s.obliczone_My0;
        pozar.emplace(bez_my ? s.krzywa_pozar_plus_My0 : s.krzywa_pozar_plus,
                      bez_my ? s.krzywa_pozar_minus_My0 : s.krzywa_pozar_minus);
    }
}

// The overall verdict needs the point inside both regions where a fire region exists. The regions
// are indexed once, at construction, and reused for each case.
TWynik_Przypadku TObszary::Sprawdz(const TPrzypadek& p) const
{
    TWynik_Przypadku w;
    w.przypadek = p;
    w.normalna = Ocen(normalny, p.MEd, p.NEd);
    w.wewnatrz = w.normalna.wewnatrz;
    if (pozar) {
        w.pozar = Ocen(*pozar, p.MEd, p.NEd);
        w.wewnatrz = w.wewnatrz && w.pozar->wewnatrz;
    }
    return w;
}

namespace {

// Decimal point, three decimals, no sign on a value that rounds to zero.
std::string Tekst_Opcji(const std::optional<double>& v, const std::string& powod)
{
    // An absent value prints its reason in its place, for example "none (offset)".
    return v ? Przecinek(*v) : "none (" + powod + ")";
}

void Tekst_Oceny(std::string& t, const char* nazwa, const TOcena& o)
{
    const std::string n = koniec_wiersza;
    auto mrd = [](const std::optional<double>& m) {
        return m ? Przecinek(*m) + " kNm" : std::string("none (NEd outside the curve)");
    };
    t += std::string(nazwa) + ":" + n;
    t += "  MRd+ = " + mrd(o.MRd_plus) + n;
    t += "  MRd- = " + mrd(o.MRd_minus) + n;
    t += "  utilisation MEd/MRd = " + Tekst_Opcji(o.wykorzystanie_N, o.powod_N) + n;
    t +=
        "  utilisation along the load line = " + Tekst_Opcji(o.wykorzystanie_linii, o.powod_linii) +
        n;
    t += std::string("  inside: ") + (o.wewnatrz ? "yes" : "no") + n;
}

// JSON has no notation for a missing number, so an absent value becomes null.
std::string Json_Liczba(const std::optional<double>& v)
{
    return v ? Kropka(*v) : std::string("null");
}

// Takes an optional so that a missing fire result becomes null as a whole. Each "_none" key is
// written in either case, null where the value exists, so the set of keys does not vary between
// cases.
std::string Json_Oceny(const std::optional<TOcena>& o)
{
    if (!o)
        return "null";
    return "{\"MRd_plus\": " + Json_Liczba(o->MRd_plus) +
           ", \"MRd_minus\": " + Json_Liczba(o->MRd_minus) +
           ", \"utilisation_at_NEd\": " + Json_Liczba(o->wykorzystanie_N) +
           ", \"utilisation_at_NEd_none\": " +
           (o->wykorzystanie_N ? std::string("null") : Json_Tekst(o->powod_N)) +
           ", \"utilisation_load_line\": " + Json_Liczba(o->wykorzystanie_linii) +
           ", \"utilisation_load_line_none\": " +
           (o->wykorzystanie_linii ? std::string("null") : Json_Tekst(o->powod_linii)) +
           ", \"inside\": " + (o->wewnatrz ? "true" : "false") + "}";
}

std::string Json_Przypadku(const TWynik_Przypadku& w)
{
    return "{\"name\": " + Json_Tekst(w.przypadek.nazwa) + ", \"MEd\": " + Kropka(w.przypadek.MEd) +
           ", \"NEd\": " + Kropka(w.przypadek.NEd) + ", \"normal\": " + Json_Oceny(w.normalna) +
           ", \"fire\": " + Json_Oceny(w.pozar) +
           ", \"inside\": " + (w.wewnatrz ? "true" : "false") + "}";
}

// The column order must match Csv_Przypadku and Csv_Oceny: three columns for the case, then five
// for normal temperature and five for fire.
const char* const naglowek_csv =
    "name,MEd_kNm,NEd_kN,MRd_plus_kNm,MRd_minus_kNm,utilisation_at_NEd,utilisation_load_line,"
    "inside,fire_MRd_plus_kNm,fire_MRd_minus_kNm,fire_utilisation_at_NEd,"
    "fire_utilisation_load_line,fire_inside";

std::string Csv_Oceny(const std::optional<TOcena>& o)
{
    // Four commas separate five empty fields, which keeps the row as wide as the header when there
    // is no fire result.
    if (!o)
        return ",,,,";
    auto v = [](const std::optional<double>& x, const std::string& powod) {
        return x ? Kropka(*x) : (powod.empty() ? std::string() : "none:" + powod);
    };
    return v(o->MRd_plus, "range") + "," + v(o->MRd_minus, "range") + "," +
           v(o->wykorzystanie_N, o->powod_N) + "," + v(o->wykorzystanie_linii, o->powod_linii) +
           "," + (o->wewnatrz ? "yes" : "no");
}

std::string Csv_Przypadku(const TWynik_Przypadku& w)
{
    return Csv_Tekst(w.przypadek.nazwa) + "," + Kropka(w.przypadek.MEd) + "," +
           Kropka(w.przypadek.NEd) + "," + Csv_Oceny(w.normalna) + "," + Csv_Oceny(w.pozar);
}

// Puts a whole case on one line; an empty name prints as "-" so that the line still starts with
// something visible.
std::string Tekst_Przypadku(const TWynik_Przypadku& w)
{
    auto czesc = [](const TOcena& o) {
        auto mrd = [](const std::optional<double>& m) {
            return m ? Przecinek(*m) : std::string("none");
        };
        return "MRd+ = " + mrd(o.MRd_plus) + ", MRd- = " + mrd(o.MRd_minus) +
               ", MEd/MRd = " + Tekst_Opcji(o.wykorzystanie_N, o.powod_N) +
               ", load line = " + Tekst_Opcji(o.wykorzystanie_linii, o.powod_linii) +
               ", inside: " + (o.wewnatrz ? "yes" : "no");
    };
    std::string t = (w.przypadek.nazwa.empty() ? std::string("-") : w.przypadek.nazwa) +
                    ": MEd = " + Przecinek(w.przypadek.MEd) +
                    ", NEd = " + Przecinek(w.przypadek.NEd) + "; normal: " + czesc(w.normalna);
    if (w.pozar)
        t += "; fire: " + czesc(*w.pozar);
    return t + koniec_wiersza;
}

} // namespace

// Turns a decimal comma into a point after formatting, because a comma would split a CSV field or
// break a JSON number.
std::string Kropka(double v)
{
    std::string t = Liczba_Na_Tekst(v, 0, 3);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

std::string Przecinek(double v)
{
    return Liczba_Na_Tekst(v, 0, 3);
}

// Escapes quotes, backslashes and control characters and copies other bytes unchanged, so UTF-8
// text passes through whole.
std::string Json_Tekst(const std::string& t)
{
    std::string w = "\"";
    for (const char c : t) {
        if (c == '"' || c == '\\') {
            w += '\\';
            w += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> b{};
            std::snprintf(b.data(), b.size(), "\\u%04x", static_cast<unsigned>(c));
            w += b.data();
        } else {
            w += c;
        }
    }
    return w + "\"";
}

// Quotes a field only when it needs it and doubles the quotes inside. A semicolon also triggers
// quoting, although the columns here are split by commas, so that a reader splitting on semicolons
// keeps the field whole.
std::string Csv_Tekst(const std::string& t)
{
    if (t.find_first_of(",\"\r\n;") == std::string::npos)
        return t;
    std::string w = "\"";
    for (const char c : t)
        w += c == '"' ? std::string("\"\"") : std::string(1, c);
    return w + "\"";
}

// Writes one case; its CSV form has the same header and row as the list report, while its JSON
// form is a bare object and not an array.
std::string Raport_Punktu(const TWynik_Przypadku& w, TForma forma)
{
    const std::string n = koniec_wiersza;
    switch (forma) {
    case TForma::tekst: {
        std::string t = "Design point: MEd = " + Przecinek(w.przypadek.MEd) +
                        " kNm, NEd = " + Przecinek(w.przypadek.NEd) + " kN" + n;
        Tekst_Oceny(t, "Normal temperature", w.normalna);
        if (w.pozar)
            Tekst_Oceny(t, "Fire", *w.pozar);
        return t;
    }
    case TForma::csv:
        return std::string(naglowek_csv) + n + Csv_Przypadku(w) + n;
    case TForma::json:
        return Json_Przypadku(w) + n;
    }
    return {};
}

// With no cases the text form is empty, CSV holds only the header and JSON is still a valid empty
// array.
std::string Raport_Przypadkow(const std::vector<TWynik_Przypadku>& w, TForma forma)
{
    const std::string n = koniec_wiersza;
    std::string t;
    t.reserve(w.size() * 200 + 200);
    switch (forma) {
    case TForma::tekst:
        for (const auto& p : w)
            t += Tekst_Przypadku(p);
        break;
    case TForma::csv:
        t = std::string(naglowek_csv) + n;
        for (const auto& p : w)
            t += Csv_Przypadku(p) + n;
        break;
    case TForma::json:
        t = "[" + n;
        // JSON allows no comma after the last element, so it is added only while another case
        // follows.
        for (std::size_t i = 0; i < w.size(); ++i)
            t += "  " + Json_Przypadku(w[i]) + (i + 1 < w.size() ? "," : "") + n;
        t += "]" + n;
        break;
    }
    return t;
}

std::string Tabela_Krzywych_Danych(const TStan& s, TForma forma)
{
    if (forma == TForma::tekst)
        return Tabela_Krzywych(s);
    const std::string n = koniec_wiersza;
    const bool pozar = s.glebokosc > 0.0;
    std::string t;
    if (forma == TForma::csv) {
        t = "curve,point,M_plus_kNm,N_plus_kN,M_minus_kNm,N_minus_kN" + n;
        // Puts the plus and minus points of the same index on one row, so both branches must hold
        // at least liczba_punktow points.
        auto blok = [&](const char* nazwa, const TTab_SilaMoment& p, const TTab_SilaMoment& m) {
            for (int i = 0; i < liczba_punktow; ++i)
                t += std::string(nazwa) + "," + std::to_string(i + 1) + "," + Kropka(p.at(i).M) +
                     "," + Kropka(p.at(i).N) + "," + Kropka(m.at(i).M) + "," + Kropka(m.at(i).N) +
                     n;
        };
        blok("normal", s.krzywa_plus, s.krzywa_minus);
        if (pozar)
            blok("fire", s.krzywa_pozar_plus, s.krzywa_pozar_minus);
        return t;
    }
    auto blok = [&](const TTab_SilaMoment& p, const TTab_SilaMoment& m) {
        std::string b = "[" + n;
        for (int i = 0; i < liczba_punktow; ++i)
            b += "    {\"M_plus\": " + Kropka(p.at(i).M) + ", \"N_plus\": " + Kropka(p.at(i).N) +
                 ", \"M_minus\": " + Kropka(m.at(i).M) + ", \"N_minus\": " + Kropka(m.at(i).N) +
                 "}" + (i + 1 < liczba_punktow ? "," : "") + n;
        return b + "  ]";
    };
    t = "{" + n + "  \"normal\": " + blok(s.krzywa_plus, s.krzywa_minus) + "," + n +
        "  \"fire\": " + (pozar ? blok(s.krzywa_pozar_plus, s.krzywa_pozar_minus) : "null") + n +
        "}" + n;
    return t;
}

// Writes one row or object per point of one branch and follows each branch's own length, so the
// branches need not have equal numbers of points.
std::string Tabela_Krzywych_Bez_My(const TStan& s, TForma forma)
{
    const std::string n = koniec_wiersza;
    const bool pozar = s.pozar_obliczony && s.glebokosc > 0.0;
    // The entries point into s and are used only within this call, which avoids copying the
    // branches.
    struct TGalaz {
        const char* krzywa;
        const char* galaz;
        const TTab_SilaMoment* punkty;
    };
    std::vector<TGalaz> galezie = {{"normal", "+", &s.krzywa_plus_My0},
                                   {"normal", "-", &s.krzywa_minus_My0}};
    if (pozar) {
        galezie.push_back({"fire", "+", &s.krzywa_pozar_plus_My0});
        galezie.push_back({"fire", "-", &s.krzywa_pozar_minus_My0});
    }
    std::string t;
    switch (forma) {
    case TForma::tekst:
    case TForma::csv: {
        const bool csv = forma == TForma::csv;
        const std::string sep = csv ? "," : "; ";
        if (csv)
            t = "curve,branch,point,M_kNm,N_kN" + n;
        for (const auto& g : galezie)
            for (std::size_t i = 0; i < g.punkty->size(); ++i) {
                const TSilaMoment& p = (*g.punkty)[i];
                for (const std::string& pole :
                     {std::string(g.krzywa), std::string(g.galaz), std::to_string(i + 1),
                      csv ? Kropka(p.M) : Przecinek(p.M)}) {
                    t += pole;
                    t += sep;
                }
                t += csv ? Kropka(p.N) : Przecinek(p.N);
                t += n;
            }
        return t;
    }
    case TForma::json: {
        auto blok = [&](const TTab_SilaMoment& k) {
            std::string b = "[";
            for (std::size_t i = 0; i < k.size(); ++i)
                b += n + "      {\"M\": " + Kropka(k[i].M) + ", \"N\": " + Kropka(k[i].N) + "}" +
                     (i + 1 < k.size() ? "," : "");
            return b + n + "    ]";
        };
        auto para = [&](const TTab_SilaMoment& p, const TTab_SilaMoment& m) {
            return "{" + n + "    \"plus\": " + blok(p) + "," + n + "    \"minus\": " + blok(m) +
                   n + "  }";
        };
        t = "{" + n + "  \"normal\": " + para(s.krzywa_plus_My0, s.krzywa_minus_My0) + "," + n +
            "  \"fire\": " +
            (pozar ? para(s.krzywa_pozar_plus_My0, s.krzywa_pozar_minus_My0) : "null") + n + "}" +
            n;
        return t;
    }
    }
    return t;
}

// Reads one case per line, as MEd and NEd with an optional name in front. Blank lines are skipped,
// a header is accepted only as the first line with content, and any other line that does not read
// stops the whole import with an exception.
std::vector<TPrzypadek> Czytaj_Przypadki(const std::string& tekst)
{
    std::vector<TPrzypadek> przypadki;
    std::size_t poczatek = 0;
    int nr = 0;
    bool pierwszy = true;
    while (poczatek < tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos)
            koniec = tekst.size();
        std::string linia = tekst.substr(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        // Counts blank lines and the header too, so the number in the error is the line's position
        // in the file.
        ++nr;
        if (!linia.empty() && linia.back() == '\r')
            linia.pop_back();
        if (linia.find_first_not_of(" \t") == std::string::npos)
            continue;
        // A semicolon anywhere makes it the separator, which leaves the comma free as a decimal
        // sign: "C1;12,5;1500" splits into three fields, not four.
        const char znak = linia.find(';') != std::string::npos ? ';' : ',';
        std::vector<std::string> pola;
        std::size_t p = 0;
        // Keeps empty fields, a trailing one included, so "100;1500;" has three fields and its
        // first is taken as the name.
        while (true) {
            const auto k = linia.find(znak, p);
            pola.push_back(linia.substr(p, k == std::string::npos ? std::string::npos : k - p));
            if (k == std::string::npos)
                break;
            p = k + 1;
        }
        const bool z_nazwa = pola.size() == 3;
        std::optional<double> M;
        std::optional<double> N;
        // Any other number of fields leaves M and N empty, which sends the line to the header test
        // or the refusal below.
        if (pola.size() == 2 || pola.size() == 3) {
            M = Tekst_Na_Liczbe(pola[z_nazwa ? 1 : 0], TSeparator::przecinek_kropka);
            N = Tekst_Na_Liczbe(pola[z_nazwa ? 2 : 1], TSeparator::przecinek_kropka);
        }
        const bool pierwsza_linia = pierwszy;
        pierwszy = false;
        if (!M || !N) {
            // A header holds no number at all: a mistyped case ("C1;12O;1500") is refused.
            if (pierwsza_linia && std::none_of(pola.begin(), pola.end(), [](const std::string& p) {
                    return Tekst_Na_Liczbe(p, TSeparator::przecinek_kropka).has_value();
                }))
                continue;
            throw TBlad_Wejscia(TRodzaj_Bledu::przypadek_zly, {linia}, {double(nr)});
        }
        // An unnamed case is numbered by its place among the cases read, not by its line: the
        // first one after a header is "1".
        std::string nazwa = z_nazwa ? pola[0] : std::to_string(przypadki.size() + 1);
        // Trims spaces and tabs; a name made only of them becomes empty instead of failing on a
        // position that was not found.
        const auto a = nazwa.find_first_not_of(" \t");
        const auto b = nazwa.find_last_not_of(" \t");
        nazwa = a == std::string::npos ? std::string() : nazwa.substr(a, b - a + 1);
        przypadki.push_back({nazwa, *M, *N});
    }
    return przypadki;
}
