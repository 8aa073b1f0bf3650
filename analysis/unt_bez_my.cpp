#include "unt_bez_my.h"

#include "unt_dwukierunkowe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr int iteracji_obrotu = 100;     // the turn of one plane converges in far fewer
constexpr int bisekcji_konca = 24;       // the end of a branch to 2^-24 of one step of the table
constexpr double tol_obrotu = 1e-10;     // of the largest moment: My counted as vanished
constexpr double tol_kopii = 1e-7;       // of the largest moment: the uniaxial plane kept as is
constexpr double najdalszy_obrot = 90.0; // degrees from the previous point's direction
// Of the largest moment: the farthest two consecutive points of a branch lie apart on the chart
// where the level curve can be followed between them.
constexpr double prog_zageszczania = 0.01;
constexpr int glebokosc_zageszczania = 12; // halvings of one gap

// The plane at one ratio turned until the moment across the branch's direction vanishes.
struct TObrot {
    double theta = 0; // degrees
    TSily_Dwukierunkowe sily;
};

class TSzukanie {
public:
    TSzukanie(const TPrzekroj_Dwukierunkowy& p, double theta0, double skala)
        : p_(p), baza_(Kierunek(theta0)), tol_(tol_obrotu * skala)
    {
    }

    // The moment across the base direction: My on the + branch, −My on the − branch. Turning
    // the plane toward larger theta compresses the side at theta0 + 90 more, so it grows.
    double Poprzeczny(const TSily_Dwukierunkowe& s) const
    {
        return s.My * baza_.c - s.Mx * baza_.s;
    }

    TSily_Dwukierunkowe Punkt(double theta, double ksi) const { return p_.Punkt(theta, ksi); }

    // The turn at the ratio ksi nearest to theta_start where the cross moment rises through
    // zero with theta (the other zero, where it falls, belongs to the opposite branch); none
    // where it keeps one sign all round.
    std::optional<TObrot> Obrot(double ksi, double theta_start) const
    {
        TObrot a{theta_start, Punkt(theta_start, ksi)};
        double ga = Poprzeczny(a.sily);
        if (std::fabs(ga) <= tol_)
            return a;
        // Negative: the zero lies toward larger theta; positive: toward smaller. Steps grow
        // to 15 degrees, so a range of the wrong sign narrower than that may be stepped over
        // only near the ends of a branch, where it shortens the branch. The search goes at
        // most a quarter turn: farther lie planes of another part of the surface (in fire,
        // where hot bars are strained past their ultimate strain), not this branch's.
        const double kierunek = ga < 0 ? 1.0 : -1.0;
        double przebyte = 0;
        double krok = 1.0;
        TObrot b{};
        double gb = 0;
        bool jest = false;
        while (przebyte < najdalszy_obrot) {
            krok = std::min(krok, najdalszy_obrot - przebyte);
            przebyte += krok;
            b = {theta_start + kierunek * przebyte, {}};
            b.sily = Punkt(b.theta, ksi);
            gb = Poprzeczny(b.sily);
            if ((gb < 0) != (ga < 0) || std::fabs(gb) <= tol_) {
                jest = true;
                break;
            }
            a = b;
            ga = gb;
            krok = std::min(2.0 * krok, 15.0);
        }
        if (!jest)
            return std::nullopt;
        if (std::fabs(gb) <= tol_)
            return b;
        // Regula falsi with the Illinois step between a and b, which bracket the zero.
        int strona = 0;
        TObrot c = b;
        for (int it = 0; it < iteracji_obrotu; ++it) {
            double t = (a.theta * gb - b.theta * ga) / (gb - ga);
            if (!(t > std::min(a.theta, b.theta) && t < std::max(a.theta, b.theta)))
                t = 0.5 * (a.theta + b.theta);
            c = {t, Punkt(t, ksi)};
            const double gc = Poprzeczny(c.sily);
            if (std::fabs(gc) <= tol_ || std::fabs(b.theta - a.theta) < 1e-12)
                break;
            if ((gc < 0) == (gb < 0)) {
                b = c;
                gb = gc;
                if (strona == -1)
                    ga *= 0.5;
                strona = -1;
            } else {
                a = c;
                ga = gc;
                if (strona == 1)
                    gb *= 0.5;
                strona = 1;
            }
        }
        return c;
    }

private:
    const TPrzekroj_Dwukierunkowy& p_;
    TKierunek baza_;
    double tol_;
};

// One solved plane of a branch: its ratio, its turn, and its index in the table (-1 for the
// planes found between the table's ratios).
struct TWezel {
    double ksi = 0;
    TObrot o;
    int i = -1;
};

// The last ratio between ksi_jest (a turn found, at theta_jest) and ksi_brak (none) at which a
// turn still cancels the cross moment, by bisection on the logarithm of ksi.
TWezel Koniec(const TSzukanie& sz, double ksi_jest, TObrot jest, double ksi_brak)
{
    double a = std::log(ksi_jest);
    double b = std::log(ksi_brak);
    for (int k = 0; k < bisekcji_konca; ++k) {
        const double m = 0.5 * (a + b);
        if (const auto o = sz.Obrot(std::exp(m), jest.theta)) {
            a = m;
            jest = *o;
        } else {
            b = m;
        }
    }
    return {std::exp(a), jest, -1};
}

// The distance on the chart between two planes: the branch's moment, and N scaled by k (kNm per
// kN).
struct TMiara {
    bool wzdluz_x = true;
    double k = 1;
    double M(const TSily_Dwukierunkowe& s) const { return wzdluz_x ? s.Mx : s.My; }
    double operator()(const TWezel& a, const TWezel& b) const
    {
        return std::hypot(M(a.o.sily) - M(b.o.sily), k * (a.o.sily.N - b.o.sily.N));
    }
};

// A plane of the level curve "cross moment = 0" between the solved planes a and b, where the
// table's ratios lie too far apart on the chart (the turn changes fast with the ratio, or the
// curve folds back in the ratio, so that the root followed from the neighbour's angle jumps to
// another part of the curve). The level curve runs from a to b in the plane (theta, ln ksi), so
// it crosses the perpendicular bisector of the segment ab: it is searched there outward from
// the midpoint, evenly to the segment's length either side and then by doubling steps; failing
// that, the turn at the middle ratio from the middle angle (where the middle ratio has several,
// that one may lie on another part of the curve, so it comes last). A plane is accepted only
// nearer to both a and b on the chart than they are to each other; none otherwise.
std::optional<TWezel> Srodek(const TSzukanie& sz, const TMiara& miara, const TWezel& a,
                             const TWezel& b, double tol)
{
    const double d_ab = miara(a, b);
    const double ua = a.o.theta, va = std::log(a.ksi);
    const double du = b.o.theta - ua, dv = std::log(b.ksi) - va;
    const double su = std::max(std::fabs(du), 1.0), sv = std::max(std::fabs(dv), 1e-3);
    const double U = du / su, V = dv / sv, L = std::hypot(U, V);
    const double v_min = std::log(ksi_najmniejszy), v_max = std::log(ksi_najwiekszy);
    const auto przyjmij = [&](const TWezel& c) -> std::optional<TWezel> {
        if (miara(a, c) < d_ab && miara(c, b) < d_ab)
            return c;
        return std::nullopt;
    };
    const auto wezel = [&](double t) -> std::optional<TWezel> {
        const double u = ua + 0.5 * du - t * V / L * su;
        const double v = va + 0.5 * dv + t * U / L * sv;
        if (!(v >= v_min && v <= v_max))
            return std::nullopt;
        const double ksi = std::exp(v);
        return TWezel{ksi, {u, sz.Punkt(u, ksi)}, -1};
    };
    constexpr int krokow = 8;
    constexpr int dalszych = 16;
    if (L > 0) {
        const auto w0 = wezel(0.0);
        if (w0) {
            const double g0 = sz.Poprzeczny(w0->o.sily);
            if (std::fabs(g0) <= tol)
                if (auto c = przyjmij(*w0))
                    return c;
            double t_pop[2] = {0.0, 0.0};
            double g_pop[2] = {g0, g0};
            bool zywa[2] = {true, true};
            for (int j = 1; j <= krokow + dalszych && (zywa[0] || zywa[1]); ++j) {
                // Evenly to the segment's length, then doubling, while the plane stays within
                // a quarter turn and a factor e^2 of the ratio of the midpoint.
                const double t_j = j <= krokow ? L * j / krokow : L * std::ldexp(1.0, j - krokow);
                if (std::fabs(t_j * V / L * su) > najdalszy_obrot ||
                    std::fabs(t_j * U / L * sv) > 2.0)
                    break;
                for (int strona = 0; strona < 2; ++strona) {
                    if (!zywa[strona])
                        continue;
                    const double t = (strona == 0 ? 1.0 : -1.0) * t_j;
                    const auto w = wezel(t);
                    if (!w) {
                        zywa[strona] = false;
                        continue;
                    }
                    const double g = sz.Poprzeczny(w->o.sily);
                    if ((g < 0) == (g_pop[strona] < 0) && std::fabs(g) > tol) {
                        t_pop[strona] = t;
                        g_pop[strona] = g;
                        continue;
                    }
                    // Illinois regula falsi on t between the last two samples.
                    double ta = t_pop[strona], ga = g_pop[strona], tb = t, gb = g;
                    TWezel c = *w;
                    int bok = 0;
                    for (int it = 0; it < iteracji_obrotu && std::fabs(gb) > tol; ++it) {
                        double tc = (ta * gb - tb * ga) / (gb - ga);
                        if (!(tc > std::min(ta, tb) && tc < std::max(ta, tb)))
                            tc = 0.5 * (ta + tb);
                        const auto wc = wezel(tc);
                        if (!wc)
                            break;
                        c = *wc;
                        const double gc = sz.Poprzeczny(c.o.sily);
                        if (std::fabs(gc) <= tol || std::fabs(tb - ta) < 1e-14)
                            break;
                        if ((gc < 0) == (gb < 0)) {
                            tb = tc;
                            gb = gc;
                            if (bok == -1)
                                ga *= 0.5;
                            bok = -1;
                        } else {
                            ta = tc;
                            ga = gc;
                            if (bok == 1)
                                gb *= 0.5;
                            bok = 1;
                        }
                    }
                    if (std::fabs(sz.Poprzeczny(c.o.sily)) <= 1e3 * tol)
                        if (auto z = przyjmij(c))
                            return z;
                    zywa[strona] = false;
                }
            }
        }
    }
    const double ksi_m = std::exp(va + 0.5 * dv);
    if (const auto o = sz.Obrot(ksi_m, ua + 0.5 * du))
        return przyjmij({ksi_m, *o, -1});
    return std::nullopt;
}

// The planes between a and b (neither included), each two consecutive ones no farther apart on
// the chart than prog, where the level curve can be followed; depth bounds the halvings.
void Zageszczaj(const TSzukanie& sz, const TMiara& miara, const TWezel& a, const TWezel& b,
                double prog, double tol, int glebokosc, std::vector<TWezel>& wynik)
{
    if (glebokosc <= 0 || !(miara(a, b) > prog))
        return;
    const auto c = Srodek(sz, miara, a, b, tol);
    if (!c)
        return;
    Zageszczaj(sz, miara, a, *c, prog, tol, glebokosc - 1, wynik);
    wynik.push_back(*c);
    Zageszczaj(sz, miara, *c, b, prog, tol, glebokosc - 1, wynik);
}

// The solved planes of one branch, in the table's order, as Krzywe_Bez_My describes.
std::vector<TWezel> Wezly_Galezi(const TSzukanie& sz, const TTab_Ksi& ksi,
                                 const TTab_SilaMoment& galaz, double theta0, double skala)
{
    const int n = static_cast<int>(ksi.size());
    std::vector<std::optional<TObrot>> obroty(n);
    const auto rozwiaz = [&](int i, double theta_start) -> bool {
        const TSily_Dwukierunkowe w = sz.Punkt(theta0, ksi[i]);
        if (std::fabs(sz.Poprzeczny(w)) <= tol_kopii * skala) {
            obroty[i] = TObrot{theta0, w};
            return true;
        }
        obroty[i] = sz.Obrot(ksi[i], theta_start);
        return obroty[i].has_value();
    };
    // Start where the branch reaches farthest from M = 0, then follow the turn down and up
    // the table; the first ratio without a turn ends the branch on that side.
    int start = 0;
    for (int i = 1; i < n; ++i)
        if (std::fabs(galaz[i].M) > std::fabs(galaz[start].M))
            start = i;
    int od = -1;
    for (int d = 0; d < n && od < 0; ++d) {
        for (const int i : {start - d, start + d})
            if (i >= 0 && i < n && od < 0 && rozwiaz(i, theta0))
                od = i;
    }
    if (od < 0)
        return {}; // no plane of any turn carries N and Mx alone
    int dol = od;
    while (dol > 0 && rozwiaz(dol - 1, obroty[dol]->theta))
        --dol;
    int gora = od;
    while (gora + 1 < n && rozwiaz(gora + 1, obroty[gora]->theta))
        ++gora;

    std::vector<TWezel> wynik;
    wynik.reserve(static_cast<std::size_t>(gora - dol) + 3);
    if (dol > 0)
        wynik.push_back(Koniec(sz, ksi[dol], *obroty[dol], ksi[dol - 1]));
    for (int i = dol; i <= gora; ++i)
        wynik.push_back({ksi[i], *obroty[i], i});
    if (gora + 1 < n)
        wynik.push_back(Koniec(sz, ksi[gora], *obroty[gora], ksi[gora + 1]));
    return wynik;
}

// The branch's points: a plane not turned at all keeps the uniaxial point to the last digit.
TTab_SilaMoment Punkty(const std::vector<TWezel>& wezly, const TTab_SilaMoment& galaz,
                       double theta0)
{
    const bool wzdluz_x = theta0 == 0.0 || theta0 == 180.0; // the branch's moment: Mx, else My
    TTab_SilaMoment wynik;
    wynik.reserve(wezly.size());
    for (const auto& w : wezly) {
        if (w.o.theta == theta0 && w.i >= 0)
            wynik.push_back(galaz[static_cast<std::size_t>(w.i)]);
        else
            wynik.push_back({wzdluz_x ? w.o.sily.Mx : w.o.sily.My, w.o.sily.N});
    }
    return wynik;
}

// The planes with planes between wherever two consecutive ones lie farther apart than prog.
std::vector<TWezel> Zageszczone(const TSzukanie& sz, const TMiara& miara,
                                const std::vector<TWezel>& wezly, double prog, double tol)
{
    std::vector<TWezel> wynik;
    wynik.reserve(wezly.size());
    for (std::size_t j = 0; j < wezly.size(); ++j) {
        if (j > 0)
            Zageszczaj(sz, miara, wezly[j - 1], wezly[j], prog, tol, glebokosc_zageszczania, wynik);
        wynik.push_back(wezly[j]);
    }
    return wynik;
}

// Joins the ends of the + and - branches (the tension ends, or with koniec the compression
// ends) where they lie apart: the level curve runs from one to the other through planes turned
// beyond the quarter turn. The planes found between go to the branch on their side of the
// extreme N they reach.
void Polacz_Konce(const TSzukanie& sz, const TMiara& miara, std::vector<TWezel>& plus,
                  std::vector<TWezel>& minus, bool koniec, double prog, double tol)
{
    if (plus.empty() || minus.empty())
        return;
    const TWezel a = koniec ? plus.back() : plus.front();
    TWezel b = koniec ? minus.back() : minus.front();
    // The same direction nearest to a's, so the level curve is followed the short way round.
    b.o.theta -= 360.0 * std::round((b.o.theta - a.o.theta) / 360.0);
    std::vector<TWezel> miedzy;
    Zageszczaj(sz, miara, a, b, prog, tol, glebokosc_zageszczania, miedzy);
    if (miedzy.empty())
        return;
    // The extreme: the least N at the tension end, the largest at the compression end.
    std::size_t k = 0;
    for (std::size_t j = 1; j < miedzy.size(); ++j)
        if (koniec ? miedzy[j].o.sily.N > miedzy[k].o.sily.N
                   : miedzy[j].o.sily.N < miedzy[k].o.sily.N)
            k = j;
    const auto od_plus = miedzy.begin() + static_cast<std::ptrdiff_t>(k) + 1;
    if (koniec) {
        plus.insert(plus.end(), miedzy.begin(), od_plus);
        minus.insert(minus.end(), miedzy.rbegin(), std::make_reverse_iterator(od_plus - 1));
    } else {
        plus.insert(plus.begin(), std::make_reverse_iterator(od_plus), miedzy.rend());
        minus.insert(minus.begin(), miedzy.begin() + static_cast<std::ptrdiff_t>(k), miedzy.end());
    }
}

double Najwiekszy_Moment(const TTab_SilaMoment& a, const TTab_SilaMoment& b)
{
    double m = 0;
    for (const auto* k : {&a, &b})
        for (const auto& q : *k)
            m = std::max(m, std::fabs(q.M));
    return m;
}

// The mirror image about the vertical axis (pion) or the horizontal one.
bool Symetryczny(const TStan& s, bool pozar, bool pion)
{
    if (pozar && (pion ? s.kraw_lewa != s.kraw_prawa : s.kraw_gorna != s.kraw_dolna))
        return false;
    const auto n = static_cast<std::size_t>(std::max(s.liczba_pretow, 0));
    std::vector<bool> uzyty(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        if (uzyty[j])
            continue;
        const TPret& a = s.prety[j];
        bool para = false;
        for (std::size_t k = j; k < n && !para; ++k) {
            const TPret& b = s.prety[k];
            const bool odbity = pion ? b.x == -a.x && b.y == a.y : b.x == a.x && b.y == -a.y;
            if (uzyty[k] || !odbity || b.pole != a.pole || (pozar && b.temp != a.temp))
                continue;
            uzyty[j] = uzyty[k] = true;
            para = true;
        }
        if (!para)
            return false;
    }
    return true;
}

// The distance of Odstep_Galezi. With a finite prog it stops once whether the distance exceeds
// prog is known: the result is then above prog exactly when the distance is, but no more than
// that (at the first point farther than prog; a point's search stops once it lies within it).
double Odstep_Do(const TTab_SilaMoment& galaz, const TTab_SilaMoment& bez_my, double prog)
{
    if (galaz.empty() || bez_my.empty())
        return std::numeric_limits<double>::infinity();
    double M_max = 0, N_min = INFINITY, N_max = -INFINITY;
    for (const auto& q : galaz) {
        M_max = std::max(M_max, std::fabs(q.M));
        N_min = std::min(N_min, q.N);
        N_max = std::max(N_max, q.N);
    }
    // N in kNm: the branch's range of N drawn as high as its largest moment is wide.
    const double k = N_max > N_min && M_max > 0 ? M_max / (N_max - N_min) : 1.0;
    // Squared distances, the root taken once at the end: the moments and forces of a section
    // lie far from the range where their squares would overflow or underflow. A point nearer
    // than a little below prog² (squared) surely lies within prog.
    const bool do_progu = std::isfinite(prog);
    const double blisko2 = do_progu ? prog * prog * (1 - 1e-9) : 0.0;
    const auto od_lamanej = [k, do_progu, blisko2](const TSilaMoment& p, const TTab_SilaMoment& l) {
        const double pM = p.M, pN = k * p.N;
        const double eM = pM - l[0].M, eN = pN - k * l[0].N;
        double d2_min = eM * eM + eN * eN;
        for (std::size_t i = 0; i + 1 < l.size(); ++i) {
            const double aM = l[i].M, aN = k * l[i].N;
            const double dM = l[i + 1].M - aM, dN = k * l[i + 1].N - aN;
            const double d2 = dM * dM + dN * dN;
            const double u =
                d2 > 0 ? std::clamp(((pM - aM) * dM + (pN - aN) * dN) / d2, 0.0, 1.0) : 0.0;
            const double rM = aM + u * dM - pM, rN = aN + u * dN - pN;
            d2_min = std::min(d2_min, rM * rM + rN * rN);
            if (do_progu && d2_min < blisko2)
                break;
        }
        return d2_min;
    };
    double odstep2 = 0;
    for (const auto* para : {&bez_my, &galaz})
        for (const auto& p : *para) {
            odstep2 = std::max(odstep2, od_lamanej(p, para == &bez_my ? galaz : bez_my));
            if (do_progu && std::sqrt(odstep2) > prog)
                return std::sqrt(odstep2);
        }
    return std::sqrt(odstep2);
}

void Pary(TStan& s, bool pozar)
{
    const TTab_SilaMoment& plus = pozar ? s.krzywa_pozar_plus : s.krzywa_plus;
    const TTab_SilaMoment& minus = pozar ? s.krzywa_pozar_minus : s.krzywa_minus;
    TTab_SilaMoment& plus0 = pozar ? s.krzywa_pozar_plus_My0 : s.krzywa_plus_My0;
    TTab_SilaMoment& minus0 = pozar ? s.krzywa_pozar_minus_My0 : s.krzywa_minus_My0;
    bool& rozne = pozar ? s.rozne_pozar_My0 : s.rozne_My0;
    const double skala = std::max(Najwiekszy_Moment(plus, minus), 1e-9);
    if (Symetryczny_Wzgledem_Pionu(s, pozar)) {
        plus0 = plus;
        minus0 = minus;
        rozne = false;
        return;
    }
    const TPrzekroj_Dwukierunkowy p(s, pozar ? TWarunki::pozar : TWarunki::normalne, false);
    const TSzukanie sz_plus(p, 0.0, skala), sz_minus(p, 180.0, skala);
    auto w_plus = Wezly_Galezi(sz_plus, s.ksi, plus, 0.0, skala);
    auto w_minus = Wezly_Galezi(sz_minus, s.ksi, minus, 180.0, skala);
    // On the chart N counts as much over its range as M over the largest moment.
    double N_min = INFINITY, N_max = -INFINITY;
    for (const auto* k : {&plus, &minus})
        for (const auto& q : *k) {
            N_min = std::min(N_min, q.N);
            N_max = std::max(N_max, q.N);
        }
    const TMiara miara{true, N_max > N_min ? skala / (N_max - N_min) : 1.0};
    const double prog = prog_zageszczania * skala, tol = tol_obrotu * skala;
    w_plus = Zageszczone(sz_plus, miara, w_plus, prog, tol);
    w_minus = Zageszczone(sz_minus, miara, w_minus, prog, tol);
    Polacz_Konce(sz_plus, miara, w_plus, w_minus, false, prog, tol);
    Polacz_Konce(sz_plus, miara, w_plus, w_minus, true, prog, tol);
    plus0 = Punkty(w_plus, plus, 0.0);
    minus0 = Punkty(w_minus, minus, 180.0);
    const double prog_rysowania = prog_rysowania_My0 * skala;
    rozne = !(Odstep_Do(plus, plus0, prog_rysowania) <= prog_rysowania) ||
            !(Odstep_Do(minus, minus0, prog_rysowania) <= prog_rysowania);
}

} // namespace

TTab_SilaMoment Galaz_Bez_Momentu_Poprzecznego(const TPrzekroj_Dwukierunkowy& p,
                                               const TTab_Ksi& ksi, const TTab_SilaMoment& galaz,
                                               double theta0, double skala)
{
    const TSzukanie sz(p, theta0, skala);
    return Punkty(Wezly_Galezi(sz, ksi, galaz, theta0, skala), galaz, theta0);
}

bool Symetryczny_Wzgledem_Pionu(const TStan& s, bool pozar)
{
    return Symetryczny(s, pozar, true);
}

bool Symetryczny_Wzgledem_Poziomu(const TStan& s, bool pozar)
{
    return Symetryczny(s, pozar, false);
}
double Odstep_Galezi(const TTab_SilaMoment& galaz, const TTab_SilaMoment& bez_my)
{
    return Odstep_Do(galaz, bez_my, std::numeric_limits<double>::infinity());
}

void Krzywe_Bez_My(TStan& s)
{
    s.krzywa_plus_My0.clear();
    s.krzywa_minus_My0.clear();
    s.krzywa_pozar_plus_My0.clear();
    s.krzywa_pozar_minus_My0.clear();
    s.rozne_My0 = false;
    s.rozne_pozar_My0 = false;
    s.obliczone_My0 = false;
    Pary(s, false);
    if (s.pozar_obliczony)
        Pary(s, true);
    // No value that is not a finite number leaves the analysis.
    const std::pair<const TTab_SilaMoment*, const char*> krzywe[] = {
        {&s.krzywa_plus_My0, "plus_My0"},
        {&s.krzywa_minus_My0, "minus_My0"},
        {&s.krzywa_pozar_plus_My0, "pozar_plus_My0"},
        {&s.krzywa_pozar_minus_My0, "pozar_minus_My0"}};
    for (const auto& [k, nazwa] : krzywe)
        for (std::size_t i = 0; i < k->size(); ++i)
            if (!std::isfinite((*k)[i].M) || !std::isfinite((*k)[i].N))
                throw TBlad_Analizy(TRodzaj_Bledu::wynik_nieskonczony, {nazwa},
                                    {double(i + 1), (*k)[i].M, (*k)[i].N});
    s.obliczone_My0 = true;
}
