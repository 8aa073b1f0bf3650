#include "unt_dwukierunkowe.h"

#include "unt_bez_my.h"
#include "unt_geometria.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr int iteracji_pierwiastka = 200; // the depth of a contour point converges long before
// The root search stops where |N - NEd| falls to this share of |N| at the bracket's ends, or
// where the bracket in ln ksi is narrower than the second.
constexpr double tol_N_pierwiastka = 1e-12;
constexpr double min_przedzial_pierwiastka = 1e-15;

// The one place the biaxial analysis refuses its input.
void Sprawdz_Stan_Dwukierunkowy(const TStan& s, TWarunki warunki, std::int64_t kolumn,
                                std::int64_t wierszy)
{
    if (!s.obliczone || (warunki == TWarunki::pozar && !s.pozar_obliczony))
        throw TBlad_Analizy(TRodzaj_Bledu::dwukierunkowa_bez_krzywych, {},
                            {warunki == TWarunki::pozar ? 1.0 : 0.0});
    if (kolumn * wierszy > maks_komorek_dwukierunkowych || wierszy > maks_wierszy_dwukierunkowych)
        throw TBlad_Analizy(TRodzaj_Bledu::dwukierunkowa_siatka_za_duza, {},
                            {double(s.podzial_X), double(s.podzial_Y), double(wierszy),
                             double(kolumn * wierszy), double(maks_wierszy_dwukierunkowych),
                             double(maks_komorek_dwukierunkowych)});
}

// The last guard, as for the uniaxial curves: no value that is not a finite number leaves the
// biaxial analysis.
void Sprawdz_Skonczone(const TSily_Dwukierunkowe& p, double theta)
{
    if (std::isfinite(p.N) && std::isfinite(p.Mx) && std::isfinite(p.My))
        return;
    throw TBlad_Analizy(TRodzaj_Bledu::plaszczyzna_nieskonczona, {}, {theta, p.N, p.Mx, p.My});
}

// M of a uniaxial curve (component moment) at NEd; of several crossings of NEd (a curve in
// fire need not be monotonic in N) the one farthest from M = 0, as the uniaxial check takes
// it. False when NEd lies beyond the curve's range.
template <class TMoment>
bool Moment_Przy_N(const TTab_Sily_Dwukierunkowe& krzywa, double NEd, TMoment moment, double& M)
{
    TNajdalsze_Przeciecie przeciecie(NEd);
    for (std::size_t i = 0; i + 1 < krzywa.size(); ++i)
        przeciecie.Odcinek(moment(krzywa[i]), krzywa[i].N, moment(krzywa[i + 1]), krzywa[i + 1].N);
    const std::optional<double> wynik = przeciecie.Wynik();
    if (wynik)
        M = *wynik;
    return wynik.has_value();
}

// The plane whose N is NEd [kN] between two depths whose planes pa, pb bracket it: solved on
// the logarithm of ksi (a = ln ksi of pa, b of pb), where N changes smoothly over the whole
// table, by regula falsi with the Illinois step, which keeps a bracket. punkt(ksi) gives the
// plane at a depth. Returns the plane and its ln ksi.
template <class TPunkt>
std::pair<TSily_Dwukierunkowe, double> Plaszczyzna_Przy_N(TPunkt punkt, double NEd, double a,
                                                          double b, const TSily_Dwukierunkowe& pa,
                                                          const TSily_Dwukierunkowe& pb)
{
    double fa = pa.N - NEd, fb = pb.N - NEd;
    const double tol_N = tol_N_pierwiastka * (std::fabs(pa.N) + std::fabs(pb.N));
    double u = std::fabs(fa) <= std::fabs(fb) ? a : b;
    TSily_Dwukierunkowe p = std::fabs(fa) <= std::fabs(fb) ? pa : pb;
    int strona = 0;
    for (int it = 0; it < iteracji_pierwiastka && std::fabs(p.N - NEd) > tol_N; ++it) {
        u = (a * fb - b * fa) / (fb - fa);
        if (!(u > a && u < b))
            u = 0.5 * (a + b);
        p = punkt(std::exp(u));
        const double f = p.N - NEd;
        if (f * fb > 0.0) {
            b = u;
            fb = f;
            if (strona == -1)
                fa *= 0.5; // Illinois: halve the end that stays twice
            strona = -1;
        } else if (f * fa > 0.0) {
            a = u;
            fa = f;
            if (strona == 1)
                fb *= 0.5;
            strona = 1;
        } else {
            break;
        }
        if (b - a < min_przedzial_pierwiastka)
            break;
    }
    return {p, u};
}

// A numerator below zero by at least this part of the divisor gives a quotient that is a
// negative normal number, never a zero.
constexpr double bez_niedomiaru = 1e-300;
// A product eps_c2·divisor within these bounds is a normal number with room for the margin.
constexpr double najmniejszy_iloczyn = 1e-290;
constexpr double najwiekszy_iloczyn = 1e290;
// The margin about eps_c2·divisor: far above the rounding of the product, the quotient and the
// margin itself (each within 2^-53 of its operand's size).
constexpr double zapas_ilorazu = 1e-14;

// The two tests of a cell's strain that split a row into its runs, Eps(d) >= 0 and
// Eps(d) > eps_c2, decided from the numerator q = eps_ref·(d − yn) of Eps, the same rounded
// number, without its division wherever the quotient's side is certain: the divisor is
// positive, so the quotient has q's sign save where it would underflow to a zero, and it
// lies beyond eps_c2 when q lies beyond eps_c2·divisor by more than the rounding of either.
// Near those bounds q is divided as Eps divides it.
class TProgi_Odksztalcen {
public:
    TProgi_Odksztalcen(const TPlaszczyzna& pl, double eps_c2)
        : dzielnik_(pl.dzielnik), eps_c2_(eps_c2), prog_zera_(-pl.dzielnik * bez_niedomiaru)
    {
        const double c2 = eps_c2 * pl.dzielnik;
        bez_dzielenia_ = c2 > najmniejszy_iloczyn && c2 < najwiekszy_iloczyn;
        c2_gora_ = c2 * (1.0 + zapas_ilorazu);
        c2_dol_ = c2 * (1.0 - zapas_ilorazu);
    }
    bool Nieujemne(double q) const { return q >= 0.0 || (q > prog_zera_ && q / dzielnik_ >= 0.0); }
    bool Ponad_C2(double q) const
    {
        if (bez_dzielenia_ && q >= c2_gora_)
            return true;
        if (bez_dzielenia_ && q <= c2_dol_)
            return false;
        return q / dzielnik_ > eps_c2_;
    }

private:
    double dzielnik_, eps_c2_, prog_zera_;
    double c2_gora_ = 0, c2_dol_ = 0;
    bool bez_dzielenia_ = false;
};

// How far a contour point lies from the origin in its direction (negative on the far side);
// of several planes with N = NEd the contour takes the one farthest.
double Odleglosc_W_Kierunku(const TKierunek& k, double Mx, double My)
{
    return Mx * k.c + My * k.s;
}

// Inside the closed outline by the crossing number, or within tol of it.
bool W_Obrysie(const std::vector<TPunkt_Konturu>& p, double x, double y, double tol)
{
    return W_Obrysie(
        p, x, y, tol, [](const TPunkt_Konturu& q) { return q.Mx; },
        [](const TPunkt_Konturu& q) { return q.My; });
}

double Rozmiar(const std::vector<TPunkt_Konturu>& p)
{
    double r = 0;
    for (const auto& q : p)
        r = std::max(r, std::hypot(q.Mx, q.My));
    return r;
}

} // namespace

TKierunek Kierunek(double theta)
{
    double t = std::fmod(theta, 360.0);
    if (t < 0)
        t += 360.0;
    if (t == 0.0)
        return {0.0, 1.0};
    if (t == 90.0)
        return {1.0, 0.0};
    if (t == 180.0)
        return {0.0, -1.0};
    if (t == 270.0)
        return {-1.0, 0.0};
    const double r = t * pi / 180.0;
    return {std::sin(r), std::cos(r)};
}

double Wykladnik_Kryterium(double stosunek)
{
    if (stosunek <= 0.1)
        return 1.0;
    if (stosunek <= 0.7)
        return 1.0 + 0.5 * (stosunek - 0.1) / 0.6;
    if (stosunek <= 1.0)
        return 1.5 + 0.5 * (stosunek - 0.7) / 0.3;
    return 2.0;
}

TPrzekroj_Dwukierunkowy::TPrzekroj_Dwukierunkowy(const TStan& s, TWarunki warunki, bool osiowe)
    : pozar_(warunki == TWarunki::pozar)
{
    const auto& g = s.siatka;
    std::int64_t kolumn = 0;
    std::int64_t wierszy = 0;
    if (s.obliczone) {
        for (std::size_t c = 0; c < g.x.size(); ++c)
            kolumn += !pozar_ || g.kolumna_aktywna[c] ? 1 : 0;
        for (std::size_t r = 0; r < g.y.size(); ++r)
            wierszy += !pozar_ || g.aktywne[r] > 0 ? 1 : 0;
    }
    Sprawdz_Stan_Dwukierunkowy(s, warunki, kolumn, wierszy);

    beton_ = TGlobal::Beton(s.fck);
    fcd_ = s.fcd;
    szer_ = s.szer;
    wys_ = s.wys;
    pole_komorki_ = (s.szer / s.podzial_X) * (s.wys / s.podzial_Y);
    fyk_ = s.fyk;
    eps_yk_ = s.eps_yk;
    // In fire a column or row cut by the boundary of the reduced section counts with its part,
    // at the centre of that part; every other weight is 1, so the sums below are those of
    // whole cells.
    for (std::size_t c = 0; c < g.x.size(); ++c) {
        if (!pozar_) {
            x_.push_back(g.x[c]);
            waga_x_.push_back(1.0);
        } else if (g.kolumna_aktywna[c]) {
            x_.push_back(g.x_zred[c]);
            waga_x_.push_back(g.udzial_x[c]);
        }
    }
    for (std::size_t r = 0; r < g.y.size(); ++r) {
        if (!pozar_) {
            y_.push_back(g.y[r]);
            waga_y_.push_back(1.0);
        } else if (g.aktywne[r] > 0) {
            y_.push_back(g.y_zred[r]);
            waga_y_.push_back(g.udzial_y[r]);
        }
    }
    krok_x_ = s.szer / s.podzial_X;
    for (auto& p : potegi_x_)
        p.assign(1, 0.0);
    for (std::size_t c = 0; c < x_.size(); ++c) {
        const double x = x_[c];
        const double w = waga_x_[c];
        suma_x_ += w * x;
        potegi_x_[0].push_back(potegi_x_[0].back() + w);
        potegi_x_[1].push_back(potegi_x_[1].back() + w * x);
        potegi_x_[2].push_back(potegi_x_[2].back() + w * x * x);
        potegi_x_[3].push_back(potegi_x_[3].back() + w * x * x * x);
    }
    for (std::size_t r = 0; r < y_.size(); ++r) {
        suma_y_ += waga_y_[r] * y_[r];
        pole_y_ += waga_y_[r];
    }
    uporzadkowane_ = std::is_sorted(x_.begin(), x_.end()) &&
                     std::is_sorted(y_.begin(), y_.end(), std::greater<>());
    const double krok_y = s.wys / s.podzial_Y;
    x_lewa_ = y_dolna_ = INFINITY;
    x_prawa_ = y_gorna_ = -INFINITY;
    for (std::size_t c = 0; c < x_.size(); ++c) {
        x_lewa_ = std::min(x_lewa_, x_[c] - waga_x_[c] * krok_x_ / 2.0);
        x_prawa_ = std::max(x_prawa_, x_[c] + waga_x_[c] * krok_x_ / 2.0);
    }
    for (std::size_t r = 0; r < y_.size(); ++r) {
        y_dolna_ = std::min(y_dolna_, y_[r] - waga_y_[r] * krok_y / 2.0);
        y_gorna_ = std::max(y_gorna_, y_[r] + waga_y_[r] * krok_y / 2.0);
    }

    prety_.assign(s.prety.begin(), s.prety.begin() + s.liczba_pretow);
    prawa_.resize(prety_.size());
    double As_fyd = 0;
    for (std::size_t j = 0; j < prety_.size(); ++j) {
        const bool goracy = pozar_ && prety_[j].temp > temp_bez_redukcji;
        if (goracy) {
            prawa_[j] = TGlobal::Stal_Pozar(s, prety_[j].temp);
            // A hot bar's stress falls once its tension passes eps_st, so N may fall as the
            // depth grows. With the compressed fibre at eps_cu2 a bar at depth d of the extent
            // H is stretched by eps_cu2·(d/(ksi·H) − 1) <= eps_cu2·(1/ksi − 1); from the ratio
            // below on no bar passes eps_st, and deeper planes stretch no fibre at all.
            const double eps_st = std::max(prawa_[j].eps_st, 0.0);
            ksi_monotoniczne_ =
                std::max(ksi_monotoniczne_, beton_.eps_cu2 / (beton_.eps_cu2 + eps_st));
        }
        As_fyd += prety_[j].pole * (goracy ? prawa_[j].fsy_t : s.fyk);
    }
    NRd_ = 1000.0 * (potegi_x_[0].back() * pole_y_ * pole_komorki_ * fcd_ + As_fyd);

    if (!osiowe)
        return;
    for (int k = 0; k < 4; ++k)
        osiowe_[k] = Krzywa(90.0 * k);
    // MRdx of the simplified criterion is the resistance to Mx alone: the branches without My
    // where the analysis made them (on a section mirror-symmetric about its vertical axis the
    // same planes as those at theta = 0 and 180).
    // MRdy likewise the resistance to My alone: the planes at 90 and 270 turned until Mx
    // vanishes, unless the section is its own mirror image about the horizontal axis.
    if (s.obliczone_My0) {
        const auto bez_my = [](const TTab_SilaMoment& k) {
            TTab_Sily_Dwukierunkowe w(k.size());
            for (std::size_t i = 0; i < k.size(); ++i)
                w[i] = {k[i].N, k[i].M, 0.0};
            return w;
        };
        osiowe_[0] = bez_my(pozar_ ? s.krzywa_pozar_plus_My0 : s.krzywa_plus_My0);
        osiowe_[2] = bez_my(pozar_ ? s.krzywa_pozar_minus_My0 : s.krzywa_minus_My0);
        if (!Symetryczny_Wzgledem_Poziomu(s, pozar_)) {
            TTab_SilaMoment galaz[2];
            double skala = 1e-9;
            for (int k = 0; k < 2; ++k)
                for (const auto& q : osiowe_[2 * k + 1]) {
                    galaz[k].push_back({q.My, q.N});
                    skala = std::max(skala, std::fabs(q.My));
                }
            for (int k = 0; k < 2; ++k) {
                const TTab_SilaMoment b =
                    Galaz_Bez_Momentu_Poprzecznego(*this, s.ksi, galaz[k], 90.0 + 180.0 * k, skala);
                TTab_Sily_Dwukierunkowe w(b.size());
                for (std::size_t i = 0; i < b.size(); ++i) {
                    w[i] = {b[i].N, 0.0, b[i].M};
                    Sprawdz_Skonczone(w[i], 90.0 + 180.0 * k);
                }
                osiowe_[2 * k + 1] = std::move(w);
            }
        }
    }
}

double TPrzekroj_Dwukierunkowy::Sigma_Preta(std::size_t j, double eps) const
{
    if (pozar_ && prety_[j].temp > temp_bez_redukcji)
        return TGlobal::Sigma_Stal_Pozar(prawa_[j], eps);
    return TGlobal::Sigma_Stal(fyk_, eps_yk_, eps);
}

TSily_Dwukierunkowe TPrzekroj_Dwukierunkowy::Punkt(double theta, double ksi) const
{
    return Punkt(Kierunek(theta), ksi);
}

TSily_Dwukierunkowe TPrzekroj_Dwukierunkowy::Punkt(const TKierunek& k, double ksi) const
{
    // The extent of the rectangle measured along the direction.
    const double wysokosc = szer_ * std::fabs(k.s) + wys_ * std::fabs(k.c);
    TBiegun_Stali biegun;
    if (pozar_)
        biegun = TGlobal::Biegun_Stali(prety_, prawa_, k.s, k.c, wysokosc);
    TPlaszczyzna pl =
        TGlobal::Plaszczyzna_Pozar(beton_, wysokosc, ksi, biegun.glebokosc, biegun.eps_st);
    if (pozar_ && !x_.empty() && !y_.empty()) {
        // The corners of the concrete that remains, farthest toward and away from the
        // compressed side.
        const double gora = (k.s >= 0.0 ? k.s * x_prawa_ : k.s * x_lewa_) +
                            (k.c >= 0.0 ? k.c * y_gorna_ : k.c * y_dolna_);
        const double dol = (k.s >= 0.0 ? k.s * x_lewa_ : k.s * x_prawa_) +
                           (k.c >= 0.0 ? k.c * y_dolna_ : k.c * y_gorna_);
        pl = TGlobal::W_Granicach_Zredukowanego(beton_, pl, gora, dol);
    }
    double N = 0, Mx = 0, My = 0;
    if (x_.empty() || y_.empty()) {
        // No concrete left in fire: the bars carry alone.
    } else if (k.s == 0.0) {
        // The axis runs along the rows: every cell of a row has the same strain, so a row is
        // one stress weighted by its cells, summed exactly as the uniaxial curves sum it.
        // A row beyond eps_c2 has the stress fcd, one in tension none (TPrzebiegi_Wierszy).
        const double ile = potegi_x_[0].back();
        const auto eps = [&](std::size_t r) { return pl.Eps(k.c * y_[r]); };
        const TPrzebiegi_Wierszy przebiegi =
            uporzadkowane_ && Plaszczyzna_Monotoniczna(pl)
                ? Przebiegi_Wierszy(
                      y_.size(), k.c > 0.0, [&](std::size_t r) { return eps(r) > beton_.eps_c2; },
                      [&](std::size_t r) { return eps(r) < 0.0; })
                : Wszystkie_Wiersze(y_.size());
        const auto dodaj = [&](std::size_t r, double sigma) {
            const double q = sigma * ile;
            N += q;
            Mx += q * y_[r];
            My += sigma * suma_x_;
        };
        Po_Kolei(
            przebiegi, [&](std::size_t r) { dodaj(r, 1000.0 * fcd_ * waga_y_[r]); },
            [&](std::size_t r) {
                dodaj(r, 1000.0 * TGlobal::Sigma_Beton(beton_, fcd_, eps(r)) * waga_y_[r]);
            });
    } else if (k.c == 0.0) {
        // Likewise along the columns.
        for (std::size_t c = 0; c < x_.size(); ++c) {
            const double x = x_[c];
            const double sigma =
                1000.0 * TGlobal::Sigma_Beton(beton_, fcd_, pl.Eps(k.s * x)) * waga_x_[c];
            const double q = sigma * pole_y_;
            N += q;
            My += q * x;
            Mx += sigma * suma_y_;
        }
    } else {
        // Along a row the strain is linear in x, so the row splits into three runs: no stress,
        // the parabola, and fcd. Only the parabola is summed cell by cell; the run at fcd comes
        // from the prefix sums of the columns. The law is continuous where the runs meet, so
        // where a cell falls at a boundary changes the sum by rounding only.
        const std::size_t n = x_.size();
        const bool rosnie = k.s > 0.0;
        const auto kolumna = [&](std::size_t i) { return rosnie ? i : n - 1 - i; };
        // The numerator of the strain of the cell of row r and column c, eps_ref·(d − yn) of
        // TPlaszczyzna::Eps, which the tests of TProgi_Odksztalcen read.
        const auto licznik = [&](std::size_t c, double dy) {
            return pl.eps_ref * ((x_[c] * k.s + dy) - pl.yn);
        };
        const TProgi_Odksztalcen progi(pl, beton_.eps_c2);
        // The row's sums of the stress and of the stress times x, over its cells.
        // Only the first and the last column may be cut, so the grid's step from the second
        // centre places the others.
        const double x_0 = n > 1 ? x_[1] - krok_x_ : x_[0];
        const double na_krok = 1.0 / krok_x_;
        const double na_s = 1.0 / k.s;
        const double eps_c2_od_osi = beton_.eps_c2 * pl.dzielnik / pl.eps_ref;
        const double b = -pl.eps_ref * k.s / pl.dzielnik / beton_.eps_c2; // the same in every row
        const auto wiersz = [&](std::size_t r) {
            const double y = y_[r];
            const double dy = y * k.c;
            const auto eps = [&](std::size_t c) { return pl.Eps(x_[c] * k.s + dy); };
            // First index, in the order of rising strain, whose strain satisfies warunek (a test
            // of the strain's numerator). The strain is monotonic in the index (see below), so
            // the exact tests settle the index from any start; the start is the strain's
            // crossing at x_prog, which the columns' even spacing turns into an index up to a
            // cell.
            const auto pierwszy = [&](auto warunek, double x_prog) {
                double od_poczatku = (x_prog - x_0) * na_krok;
                if (!rosnie)
                    od_poczatku = static_cast<double>(n - 1) - od_poczatku;
                // Rounded up, as a rule: the truncation of the next number.
                const double start = od_poczatku + 1.0;
                std::size_t i =
                    start > 0.0
                        ? (start < static_cast<double>(n) ? static_cast<std::size_t>(start) : n)
                        : 0;
                while (i > 0 && warunek(licznik(kolumna(i - 1), dy)))
                    --i;
                while (i < n && !warunek(licznik(kolumna(i), dy)))
                    ++i;
                return i;
            };
            const double x_zero = (pl.yn - dy) * na_s;
            const double x_c2 = (eps_c2_od_osi + pl.yn - dy) * na_s;
            const std::size_t i0 = pierwszy([&](double q) { return progi.Nieujemne(q); }, x_zero);
            const std::size_t i1 = pierwszy([&](double q) { return progi.Ponad_C2(q); }, x_c2);
            double suma = 0, suma_x = 0;
            if (beton_.n == 2.0) {
                // The parabola of the second degree in a strain linear in x, sigma = fcd·(1 − u²)
                // with u = a + b·x, sums in closed form from the prefix sums of x, x² and x³.
                const std::size_t od = rosnie ? i0 : n - i1;
                const std::size_t do_ = rosnie ? i1 : n - i0;
                const double a = 1.0 - pl.eps_ref * (dy - pl.yn) / pl.dzielnik / beton_.eps_c2;
                const double ile = potegi_x_[0][do_] - potegi_x_[0][od];
                const double S1 = potegi_x_[1][do_] - potegi_x_[1][od];
                const double S2 = potegi_x_[2][do_] - potegi_x_[2][od];
                const double S3 = potegi_x_[3][do_] - potegi_x_[3][od];
                suma = fcd_ * (ile - (a * a * ile + 2.0 * a * b * S1 + b * b * S2));
                suma_x = fcd_ * (S1 - (a * a * S1 + 2.0 * a * b * S2 + b * b * S3));
            } else {
                for (std::size_t i = i0; i < i1; ++i) {
                    const std::size_t c = rosnie ? i : n - 1 - i;
                    const double sigma = TGlobal::Sigma_Beton(beton_, fcd_, eps(c)) * waga_x_[c];
                    suma += sigma;
                    suma_x += sigma * x_[c];
                }
            }
            // Columns [od, do) at fcd.
            const std::size_t od = rosnie ? i1 : 0;
            const std::size_t do_ = rosnie ? n : n - i1;
            suma += fcd_ * (potegi_x_[0][do_] - potegi_x_[0][od]);
            suma_x += fcd_ * (potegi_x_[1][do_] - potegi_x_[1][od]);
            return std::pair{suma, suma_x};
        };
        const std::size_t R = y_.size();
        // Most rows of an oblique plane lie wholly in tension or wholly beyond eps_c2
        // (TPrzebiegi_Wierszy). A row in tension has no cell at eps >= 0: both its runs are
        // empty and its sums zeros. A row beyond eps_c2 has every cell at fcd. The strain of a
        // cell is monotonic along a row and down a column (the centres are ordered), so the
        // cells of the least and the largest strain decide a row. Where a or b of the
        // parabola could overflow its squares (a zero times infinity is not zero), every row
        // is summed; a is monotonic down the rows, so its ends bound it.
        const auto skonczone_ab = [&] {
            if (beton_.n != 2.0)
                return true;
            // Below this the squares and the products of a and b stay finite.
            constexpr double granica = 1e150;
            bool ok = std::fabs(b) < granica;
            for (const std::size_t r : {std::size_t{0}, R - 1}) {
                const double a =
                    1.0 - pl.eps_ref * (y_[r] * k.c - pl.yn) / pl.dzielnik / beton_.eps_c2;
                ok = ok && std::fabs(a) < granica;
            }
            return ok;
        };
        const std::size_t c_min = kolumna(0), c_max = kolumna(n - 1);
        const TPrzebiegi_Wierszy przebiegi =
            uporzadkowane_ && Plaszczyzna_Monotoniczna(pl) && skonczone_ab()
                ? Przebiegi_Wierszy(
                      R, k.c > 0.0,
                      [&](std::size_t r) { return progi.Ponad_C2(licznik(c_min, y_[r] * k.c)); },
                      [&](std::size_t r) { return !progi.Nieujemne(licznik(c_max, y_[r] * k.c)); })
                : Wszystkie_Wiersze(R);
        // A row beyond eps_c2: its parabola, empty, is +0, then the whole width at fcd.
        const double suma_fcd = 0.0 + fcd_ * (potegi_x_[0][n] - potegi_x_[0][0]);
        const double suma_x_fcd = 0.0 + fcd_ * (potegi_x_[1][n] - potegi_x_[1][0]);
        const auto dodaj = [&](std::size_t r, double suma, double suma_x) {
            N += 1000.0 * suma * waga_y_[r];
            Mx += 1000.0 * suma * waga_y_[r] * y_[r];
            My += 1000.0 * suma_x * waga_y_[r];
        };
        Po_Kolei(
            przebiegi, [&](std::size_t r) { dodaj(r, suma_fcd, suma_x_fcd); },
            [&](std::size_t r) {
                const auto [suma, suma_x] = wiersz(r);
                dodaj(r, suma, suma_x);
            });
    }
    TSily_Dwukierunkowe p{N * pole_komorki_, Mx * pole_komorki_, My * pole_komorki_};
    for (std::size_t j = 0; j < prety_.size(); ++j) {
        const TPret& pret = prety_[j];
        const double q = 1000.0 * Sigma_Preta(j, pl.Eps(pret.x * k.s + pret.y * k.c));
        p.N += q * pret.pole;
        p.Mx += q * pret.pole * pret.y;
        p.My += q * pret.pole * pret.x;
    }
    return p;
}

TTab_Sily_Dwukierunkowe TPrzekroj_Dwukierunkowy::Krzywa(double theta) const
{
    TStan tablica;
    TGlobal::Utworz_Ksi(tablica);
    const TKierunek k = Kierunek(theta);
    TTab_Sily_Dwukierunkowe krzywa(liczba_punktow);
    for (int i = 0; i < liczba_punktow; ++i) {
        krzywa[i] = Punkt(k, tablica.ksi[i]);
        Sprawdz_Skonczone(krzywa[i], theta);
    }
    return krzywa;
}

TKontur TPrzekroj_Dwukierunkowy::Kontur(double NEd, int kierunkow) const
{
    TKontur kontur;
    kontur.NEd = NEd;
    kontur.N_min = -INFINITY;
    kontur.N_max = INFINITY;
    std::vector<TPunkt_Konturu> punkty;
    punkty.reserve(kierunkow);
    // The table's ratios up to the first at or above ksi_monotoniczne_, where N may still fall
    // as the depth grows, then its last: beyond that point N does not fall, so the extremes of
    // N over the whole table are among these, and each stretch between two of them that
    // brackets NEd holds a plane with N = NEd.
    TStan tablica;
    TGlobal::Utworz_Ksi(tablica);
    std::vector<double> ksi;
    for (int i = 0; i + 1 < liczba_punktow; ++i) {
        ksi.push_back(tablica.ksi[i]);
        if (tablica.ksi[i] >= ksi_monotoniczne_)
            break;
    }
    ksi.push_back(tablica.ksi[liczba_punktow - 1]);
    std::vector<TSily_Dwukierunkowe> probki(ksi.size());
    for (int i = 0; i < kierunkow; ++i) {
        const double theta = 360.0 * i / kierunkow;
        const TKierunek k = Kierunek(theta);
        double N_min = INFINITY, N_max = -INFINITY;
        for (std::size_t j = 0; j < ksi.size(); ++j) {
            probki[j] = Punkt(k, ksi[j]);
            N_min = std::min(N_min, probki[j].N);
            N_max = std::max(N_max, probki[j].N);
        }
        kontur.N_min = std::max(kontur.N_min, N_min);
        kontur.N_max = std::min(kontur.N_max, N_max);
        bool znaleziony = false;
        TPunkt_Konturu najdalszy{};
        for (std::size_t j = 0; j + 1 < ksi.size(); ++j) {
            const TSily_Dwukierunkowe& pa = probki[j];
            const TSily_Dwukierunkowe& pb = probki[j + 1];
            if ((pa.N - NEd) * (pb.N - NEd) > 0.0)
                continue;
            const auto [p, u] =
                Plaszczyzna_Przy_N([this, &k](double ksi_) { return Punkt(k, ksi_); }, NEd,
                                   std::log(ksi[j]), std::log(ksi[j + 1]), pa, pb);
            Sprawdz_Skonczone(p, theta);
            if (!znaleziony || Odleglosc_W_Kierunku(k, p.Mx, p.My) >
                                   Odleglosc_W_Kierunku(k, najdalszy.Mx, najdalszy.My))
                najdalszy = {theta, std::exp(u), p.Mx, p.My};
            znaleziony = true;
        }
        if (znaleziony)
            punkty.push_back(najdalszy);
    }
    kontur.w_zakresie = NEd >= kontur.N_min && NEd <= kontur.N_max &&
                        punkty.size() == static_cast<std::size_t>(kierunkow);
    if (kontur.w_zakresie)
        kontur.punkty = std::move(punkty);
    return kontur;
}

TKryterium_Uproszczone TPrzekroj_Dwukierunkowy::Kryterium_Uproszczone(double NEd, double MEdx,
                                                                      double MEdy) const
{
    TKryterium_Uproszczone k;
    k.NRd = NRd_;
    k.a = Wykladnik_Kryterium(NRd_ > 0.0 ? NEd / NRd_ : 0.0);
    // MRdx from theta = 0 (top compressed) or 180, MRdy from 90 (right) or 270.
    const bool x_ok = Moment_Przy_N(
        osiowe_[MEdx >= 0.0 ? 0 : 2], NEd, [](const TSily_Dwukierunkowe& p) { return p.Mx; },
        k.MRdx);
    const bool y_ok = Moment_Przy_N(
        osiowe_[MEdy >= 0.0 ? 1 : 3], NEd, [](const TSily_Dwukierunkowe& p) { return p.My; },
        k.MRdy);
    // A resistance on the wrong side of zero (possible in fire) carries no moment of that sign.
    const bool x_dodatni = MEdx == 0.0 || (MEdx > 0.0 ? k.MRdx > 0.0 : k.MRdx < 0.0);
    const bool y_dodatni = MEdy == 0.0 || (MEdy > 0.0 ? k.MRdy > 0.0 : k.MRdy < 0.0);
    k.okreslone = x_ok && y_ok && x_dodatni && y_dodatni;
    if (!k.okreslone)
        return k;
    const double wx = MEdx == 0.0 ? 0.0 : std::pow(MEdx / k.MRdx, k.a);
    const double wy = MEdy == 0.0 ? 0.0 : std::pow(MEdy / k.MRdy, k.a);
    k.wartosc = wx + wy;
    k.spelnione = k.wartosc <= 1.0;
    return k;
}

TSprawdzenie_Dwukierunkowe Sprawdz_Na_Konturze(const TKontur& kontur, double MEdx, double MEdy)
{
    TSprawdzenie_Dwukierunkowe w;
    w.w_zakresie = kontur.w_zakresie;
    if (!kontur.w_zakresie || kontur.punkty.size() < 3)
        return w;
    const auto& p = kontur.punkty;
    const double tol = tol_konturu * Rozmiar(p);
    w.wewnatrz = W_Obrysie(p, MEdx, MEdy, tol);
    w.promien_okreslony = W_Obrysie(p, 0.0, 0.0, -1.0);
    if (!w.promien_okreslony)
        return w;
    if (MEdx == 0.0 && MEdy == 0.0)
        return w; // wykorzystanie 0
    // The first crossing of the ray t·(MEdx, MEdy), t > 0, with an edge of the outline.
    double t_min = INFINITY;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if (const auto t = Przeciecie_Promienia(MEdx, MEdy, p[j].Mx, p[j].My, p[i].Mx, p[i].My))
            t_min = std::min(t_min, *t);
    }
    w.wykorzystanie = 1.0 / t_min;
    return w;
}

TPowierzchnia_NM::TPowierzchnia_NM(const TPrzekroj_Dwukierunkowy& przekroj, int kierunkow)
    : przekroj_(przekroj)
{
    theta_.resize(kierunkow);
    krzywe_.resize(kierunkow);
    spadek_do_.assign(kierunkow, 0);
    N_min_.assign(kierunkow, INFINITY);
    N_max_.assign(kierunkow, -INFINITY);
    for (int i = 0; i < kierunkow; ++i) {
        theta_[i] = 360.0 * i / kierunkow;
        krzywe_[i] = przekroj.Krzywa(theta_[i]);
        const auto& k = krzywe_[i];
        for (std::size_t j = 0; j < k.size(); ++j) {
            N_min_[i] = std::min(N_min_[i], k[j].N);
            N_max_[i] = std::max(N_max_[i], k[j].N);
            if (j + 1 < k.size() && k[j + 1].N < k[j].N)
                spadek_do_[i] = j + 1;
        }
    }
}

TKontur TPowierzchnia_NM::Kontur(double NEd) const
{
    TKontur kontur;
    kontur.NEd = NEd;
    kontur.N_min = -INFINITY;
    kontur.N_max = INFINITY;
    for (std::size_t i = 0; i < krzywe_.size(); ++i) {
        kontur.N_min = std::max(kontur.N_min, N_min_[i]);
        kontur.N_max = std::min(kontur.N_max, N_max_[i]);
    }
    kontur.w_zakresie = NEd >= kontur.N_min && NEd <= kontur.N_max;
    if (!kontur.w_zakresie)
        return kontur;
    TStan tablica;
    TGlobal::Utworz_Ksi(tablica);
    kontur.punkty.resize(krzywe_.size());
    for (std::size_t i = 0; i < krzywe_.size(); ++i) {
        const auto& k = krzywe_[i];
        const TKierunek kier = Kierunek(theta_[i]);
        bool znaleziony = false;
        // The point of the table's interval [lo, lo + 1] at NEd, kept when it lies farther from
        // the origin in this direction than those found before.
        const auto rozwaz = [&](std::size_t lo) {
            const std::size_t hi = lo + 1;
            if ((k[lo].N - NEd) * (k[hi].N - NEd) > 0.0)
                return;
            const double u = k[hi].N == k[lo].N ? 0.0 : (NEd - k[lo].N) / (k[hi].N - k[lo].N);
            const TPunkt_Konturu p{
                theta_[i], tablica.ksi[lo] + u * (tablica.ksi[hi] - tablica.ksi[lo]),
                k[lo].Mx + u * (k[hi].Mx - k[lo].Mx), k[lo].My + u * (k[hi].My - k[lo].My)};
            auto& q = kontur.punkty[i];
            if (!znaleziony ||
                Odleglosc_W_Kierunku(kier, p.Mx, p.My) > Odleglosc_W_Kierunku(kier, q.Mx, q.My))
                q = p;
            znaleziony = true;
        };
        // Where N falls with the depth, every interval; beyond, N does not fall, and the
        // interval holding NEd is bisected.
        const std::size_t od = spadek_do_[i];
        for (std::size_t lo = 0; lo < od; ++lo)
            rozwaz(lo);
        const std::size_t ostatni = k.size() - 1;
        if (od < ostatni && k[od].N <= NEd && NEd <= k[ostatni].N) {
            std::size_t lo = od, hi = ostatni;
            while (hi - lo > 1) {
                const std::size_t m = (lo + hi) / 2;
                if (k[m].N <= NEd)
                    lo = m;
                else
                    hi = m;
            }
            rozwaz(lo);
        }
    }
    return kontur;
}

TSprawdzenie_Dwukierunkowe TPowierzchnia_NM::Sprawdz(double NEd, double MEdx, double MEdy) const
{
    TSprawdzenie_Dwukierunkowe w = Sprawdz_Na_Konturze(Kontur(NEd), MEdx, MEdy);
    w.uproszczone = przekroj_.Kryterium_Uproszczone(NEd, MEdx, MEdy);
    return w;
}
