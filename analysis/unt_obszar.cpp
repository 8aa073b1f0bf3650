#include "unt_obszar.h"

#include "unt_geometria.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr int liczba_pasow = 1024;
constexpr int liczba_katow = 1024;
constexpr double wzgledna_tolerancja = 1e-6;
// kN or kNm: the size a region is taken to have at least, so that a curve of one point still
// gets a tolerance.
constexpr double najmniejszy_rozmiar = 1e-9;

int Kat_Kubelka(double kat)
{
    const int k = static_cast<int>(std::floor((kat + pi) / (2 * pi) * liczba_katow));
    return std::clamp(k, 0, liczba_katow - 1);
}

// The buckets of one segment, od to do_, counted round the buckets.
struct TZakres_Kubelkow {
    int od, do_;
};

// The buckets' segments laid end to end: bucket k's at [od[k], od[k + 1]) of indeksy, in the
// order of the segments, each bucket k of a range taken round the liczba buckets.
void Wypelnij(const std::vector<TZakres_Kubelkow>& zakresy, int liczba,
              std::vector<std::uint32_t>& indeksy, std::vector<std::uint32_t>& od)
{
    // Bucket k of segment i: k taken round the liczba buckets. Counted first, then each
    // bucket's segments in the order of the segments.
    const auto kubelek = [liczba](int k) { return ((k % liczba) + liczba) % liczba; };
    od.assign(static_cast<std::size_t>(liczba) + 1, 0);
    for (const auto& z : zakresy)
        for (int k = z.od; k <= z.do_; ++k)
            ++od[static_cast<std::size_t>(kubelek(k)) + 1];
    for (std::size_t k = 1; k < od.size(); ++k)
        od[k] += od[k - 1];
    indeksy.resize(od.back());
    std::vector<std::uint32_t> dalej(od.begin(), od.end() - 1);
    for (std::uint32_t i = 0; i < zakresy.size(); ++i)
        for (int k = zakresy[i].od; k <= zakresy[i].do_; ++k)
            indeksy[dalej[static_cast<std::size_t>(kubelek(k))]++] = i;
}

} // namespace

TObszar::TObszar(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus)
{
    std::vector<TSilaMoment> obwod(plus.begin(), plus.end());
    obwod.insert(obwod.end(), minus.rbegin(), minus.rend());
    if (obwod.empty())
        return;
    const std::size_t n = obwod.size();
    odcinki_.reserve(n);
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
    tolerancja_ =
        wzgledna_tolerancja * std::max({M_max - M_min, N_max - N_min, najmniejszy_rozmiar});

    // Bands of N: each segment goes into every band its N range (widened by the tolerance)
    // reaches, so a point needs only the segments of its band.
    N_od_ = N_min - tolerancja_;
    N_krok_ = (N_max - N_min + 2 * tolerancja_) / liczba_pasow;
    auto pas = [&](double N) {
        return std::clamp(static_cast<int>(std::floor((N - N_od_) / N_krok_)), 0, liczba_pasow - 1);
    };
    std::vector<TZakres_Kubelkow> zakresy(odcinki_.size());
    for (std::uint32_t i = 0; i < odcinki_.size(); ++i) {
        const auto& o = odcinki_[i];
        zakresy[i] = {pas(std::min(o.a.N, o.b.N) - tolerancja_),
                      pas(std::max(o.a.N, o.b.N) + tolerancja_)};
    }
    Wypelnij(zakresy, liczba_pasow, pasy_, pasy_od_);

    // Sectors of the angle seen from O, for the load line. A segment's ends are points of the
    // outline, each the end of one segment and the start of the next.
    std::vector<double> kat(n);
    for (std::size_t i = 0; i < n; ++i)
        kat[i] = std::atan2(obwod[i].N, obwod[i].M);
    for (std::uint32_t i = 0; i < odcinki_.size(); ++i) {
        const auto& o = odcinki_[i];
        if (Odleglosc_Do_Odcinka(0, 0, o.a.M, o.a.N, o.b.M, o.b.N) <= tolerancja_) {
            zakresy[i] = {0, liczba_katow - 1};
            continue;
        }
        const double ka = kat[i];
        double kb = kat[(i + 1) % n];
        // The segment misses O, so it sweeps less than half a turn: the short way round.
        if (kb - ka > pi)
            kb -= 2 * pi;
        if (ka - kb > pi)
            kb += 2 * pi;
        const double od = std::min(ka, kb);
        const double do_ = std::max(ka, kb);
        const int k_od = static_cast<int>(std::floor((od + pi) / (2 * pi) * liczba_katow)) - 1;
        const int k_do = static_cast<int>(std::floor((do_ + pi) / (2 * pi) * liczba_katow)) + 1;
        zakresy[i] = {k_od, k_do};
    }
    Wypelnij(zakresy, liczba_katow, katy_, katy_od_);
    poczatek_wewnatrz_ = Wewnatrz(0, 0);
}

std::span<const std::uint32_t> TObszar::Pas(double N) const
{
    if (pasy_od_.empty() || !(N >= N_od_) || !(N <= N_od_ + N_krok_ * liczba_pasow))
        return {};
    const int k =
        std::clamp(static_cast<int>(std::floor((N - N_od_) / N_krok_)), 0, liczba_pasow - 1);
    return std::span<const std::uint32_t>(pasy_).subspan(pasy_od_[k],
                                                         pasy_od_[k + 1] - pasy_od_[k]);
}

std::span<const std::uint32_t> TObszar::Kat(int k) const
{
    if (katy_od_.empty())
        return {};
    return std::span<const std::uint32_t>(katy_).subspan(katy_od_[k],
                                                         katy_od_[k + 1] - katy_od_[k]);
}

bool TObszar::Nawija(double M, double N) const
{
    int nawiniecia = 0;
    for (const std::uint32_t i : Pas(N)) {
        const auto& o = odcinki_[i];
        nawiniecia += Nawiniecie(o.a.M, o.a.N, o.b.M, o.b.N, M, N);
    }
    return nawiniecia != 0;
}

bool TObszar::Na_Obwodzie(double M, double N) const
{
    for (const std::uint32_t i : Pas(N))
        if (const auto& o = odcinki_[i];
            Odleglosc_Do_Odcinka(M, N, o.a.M, o.a.N, o.b.M, o.b.N) <= tolerancja_)
            return true;
    return false;
}

bool TObszar::Wewnatrz(double M, double N) const
{
    return Nawija(M, N) || Na_Obwodzie(M, N);
}

std::optional<double> TObszar::Nosnosc(double N, int galaz) const
{
    TNajdalsze_Przeciecie przeciecie(N);
    for (const std::uint32_t i : Pas(N)) {
        const auto& o = odcinki_[i];
        if (o.galaz == galaz)
            przeciecie.Odcinek(o.a.M, o.a.N, o.b.M, o.b.N);
    }
    return przeciecie.Wynik();
}

std::optional<double> TObszar::MRd_Plus(double N) const
{
    return Nosnosc(N, 1);
}
std::optional<double> TObszar::MRd_Minus(double N) const
{
    return Nosnosc(N, -1);
}

std::optional<double> TObszar::Wykorzystanie_Linii(double M, double N) const
{
    if (!poczatek_wewnatrz_)
        return std::nullopt;
    if (M == 0 && N == 0)
        return 0.0;
    // Where the ray O + t (M, N), t > 0, crosses the outline; a few crossings as a rule.
    std::array<double, 64> stale{};
    std::vector<double> wiecej;
    std::size_t ile = 0;
    for (const std::uint32_t i : Kat(Kat_Kubelka(std::atan2(N, M)))) {
        const auto& o = odcinki_[i];
        const std::optional<double> t = Przeciecie_Promienia(M, N, o.a.M, o.a.N, o.b.M, o.b.N);
        // A crossing within the tolerance of O is O itself, not where the ray leaves.
        if (!t || *t * std::hypot(M, N) <= tolerancja_)
            continue;
        if (ile < stale.size())
            stale[ile] = *t;
        else
            wiecej.push_back(*t);
        ++ile;
    }
    double* poczatek = stale.data();
    double* koniec = stale.data() + std::min(ile, stale.size());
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
        const double srodek = (t[k] + t[k + 1]) / 2;
        if (t[k + 1] > t[k] && !Nawija(srodek * M, srodek * N))
            return 1.0 / t[k];
    }
    return std::nullopt;
}

TOcena Ocen(const TObszar& obszar, double MEd, double NEd)
{
    TOcena o;
    o.MRd_plus = obszar.MRd_Plus(NEd);
    o.MRd_minus = obszar.MRd_Minus(NEd);
    o.wewnatrz = obszar.Wewnatrz(MEd, NEd);
    const auto& MRd = MEd >= 0 ? o.MRd_plus : o.MRd_minus;
    if (!obszar.Wewnatrz(0, NEd))
        o.powod_N = "offset"; // the region at NEd does not hold M = 0
    // An MRd within the outline's tolerance of 0 is no resistance but a rounding remainder (a
    // region without width at NEd): MEd over it would be a meaningless figure.
    else if (!MRd || std::abs(*MRd) <= obszar.Tolerancja() || (*MRd > 0) != (MEd >= 0))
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
    if (s.pozar_obliczony && s.glebokosc > 0) {
        const bool bez_my = s.obliczone_My0;
        pozar.emplace(bez_my ? s.krzywa_pozar_plus_My0 : s.krzywa_pozar_plus,
                      bez_my ? s.krzywa_pozar_minus_My0 : s.krzywa_pozar_minus);
    }
}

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
