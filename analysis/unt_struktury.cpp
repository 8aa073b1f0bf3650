#include "unt_struktury.h"

#include "unt_bez_my.h"
#include "unt_tablice_pozaru.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// EN 1992-1-2 Table 3.2a, Class N: the six ratios at the rows of temperatury_tablic.
constexpr std::array<double, 13> fsy_walcowana = {1.00, 1.00, 1.00, 1.00, 1.00, 0.78, 0.47,
                                                  0.23, 0.11, 0.06, 0.04, 0.02, 0.00};
constexpr std::array<double, 13> fsy_na_zimno = {1.00, 1.00, 1.00, 1.00, 0.94, 0.67, 0.40,
                                                 0.12, 0.11, 0.08, 0.05, 0.03, 0.00};
constexpr std::array<double, 13> fsp_walcowana = {1.00, 1.00, 0.81, 0.61, 0.42, 0.36, 0.18,
                                                  0.07, 0.05, 0.04, 0.02, 0.01, 0.00};
constexpr std::array<double, 13> fsp_na_zimno = {1.00, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26,
                                                 0.08, 0.06, 0.05, 0.03, 0.02, 0.00};
constexpr std::array<double, 13> Es_walcowana = {1.00, 1.00, 0.90, 0.80, 0.70, 0.60, 0.31,
                                                 0.13, 0.09, 0.07, 0.04, 0.02, 0.00};
constexpr std::array<double, 13> Es_na_zimno = {1.00, 1.00, 0.87, 0.72, 0.56, 0.40, 0.24,
                                                0.08, 0.06, 0.05, 0.03, 0.02, 0.00};

constexpr double eps_sy_t = 20.0;       // per mille, start of the yield plateau in fire
constexpr double dlugosc_spadku = 50.0; // per mille, from the end of the plateau to zero

// A row of the grid as the integration sees it. The strain of the plane depends on y alone and
// every cell of a row shares its y, so summing the row's cells one by one would add the same
// stress ile times: computing it once and weighting it by ile is the same sum up to rounding.
struct TWiersz {
    double y;   // m
    double ile; // cells of the row that count
};

// Which concrete a curve integrates.
enum class TBeton_Krzywej { caly_przekroj, przekroj_zredukowany };

std::vector<TWiersz> Wiersze(const TStan& s, TBeton_Krzywej beton)
{
    std::vector<TWiersz> wiersze;
    wiersze.reserve(s.siatka.y.size());
    const auto& g = s.siatka;
    if (beton == TBeton_Krzywej::caly_przekroj) {
        const auto kolumn = static_cast<double>(g.x.size());
        for (const double y : g.y)
            wiersze.push_back({y, kolumn});
        return wiersze;
    }
    // The cells of a row that count, a cut column counting with its part: a sum of ones
    // (exact) where the boundary lies on cell edges.
    double kolumn = 0;
    for (std::size_t c = 0; c < g.x.size(); ++c)
        kolumn += g.udzial_x[c];
    for (std::size_t r = 0; r < g.y.size(); ++r)
        if (g.aktywne[r] > 0)
            wiersze.push_back({g.y_zred[r], g.udzial_y[r] * kolumn});
    return wiersze;
}

// The concrete part of one point: N (kN) and M (kNm) of the rows, in the runs of
// TPrzebiegi_Wierszy where the rows are ordered by y (uporzadkowane).
TSilaMoment Beton_Punktu(const TStan& s, const TBeton& beton, const TPlaszczyzna& pl,
                         const std::vector<TWiersz>& wiersze, bool uporzadkowane)
{
    const std::size_t R = wiersze.size();
    const auto eps = [&](std::size_t r) { return pl.Eps(s.znak * wiersze[r].y); };
    const TPrzebiegi_Wierszy przebiegi =
        uporzadkowane && Plaszczyzna_Monotoniczna(pl)
            ? Przebiegi_Wierszy(
                  R, s.znak > 0, [&](std::size_t r) { return eps(r) > beton.eps_c2; },
                  [&](std::size_t r) { return eps(r) < 0.0; })
            : Wszystkie_Wiersze(R);
    double N = 0;
    double M = 0;
    Po_Kolei(
        przebiegi,
        [&](std::size_t r) {
            const double q = 1000.0 * s.fcd * wiersze[r].ile;
            N += q;
            M += q * wiersze[r].y;
        },
        [&](std::size_t r) {
            const double q = 1000.0 * TGlobal::Sigma_Beton(beton, s.fcd, eps(r)) * wiersze[r].ile;
            N += q;
            M += q * wiersze[r].y;
        });
    const double pole_komorki = (s.szer / s.podzial_X) * (s.wys / s.podzial_Y);
    return {M * pole_komorki, N * pole_komorki};
}

// One curve in the bending direction s.znak: for each ratio of ksi the plane, the concrete
// rows and the bars. Both curve kinds share it; they differ in the concrete (whole or reduced)
// in the bar's stress law, sigma_preta(j, eps) in MPa for bar j at eps per mille, and in the
// pivot of the tension end (none at normal temperature).
// The extreme fibres of the concrete that remains, on the coordinate d = znak·y toward the
// compressed edge: the top and bottom of the rows that count, each with its part.
struct TZasieg {
    double gora = 0; // m
    double dol = 0;  // m; dol >= gora when no concrete remains
};

TZasieg Zasieg_Zredukowanego(const TStan& s)
{
    const auto& g = s.siatka;
    const double dy = s.wys / s.podzial_Y;
    double y_gora = -INFINITY;
    double y_dol = INFINITY;
    for (std::size_t r = 0; r < g.y.size(); ++r) {
        if (g.aktywne[r] <= 0)
            continue;
        y_gora = std::max(y_gora, g.y_zred[r] + g.udzial_y[r] * dy / 2.0);
        y_dol = std::min(y_dol, g.y_zred[r] - g.udzial_y[r] * dy / 2.0);
    }
    if (!(y_gora > y_dol))
        return {};
    return s.znak > 0 ? TZasieg{y_gora, y_dol} : TZasieg{-y_dol, -y_gora};
}

template <class TPrawo_Preta>
void Krzywa_Z_Prawem(const TStan& s, const std::vector<TWiersz>& wiersze,
                     const TPrawo_Preta& sigma_preta, const TBiegun_Stali& biegun,
                     const TZasieg& zasieg, TTab_SilaMoment& krzywa)
{
    const TBeton beton = TGlobal::Beton(s.fck);
    const bool uporzadkowane =
        std::is_sorted(wiersze.begin(), wiersze.end(),
                       [](const TWiersz& a, const TWiersz& b) { return a.y > b.y; });
    krzywa.resize(liczba_punktow);
    for (int i = 0; i < liczba_punktow; ++i) {
        const TPlaszczyzna pl = TGlobal::W_Granicach_Zredukowanego(
            beton,
            TGlobal::Plaszczyzna_Pozar(beton, s.wys, s.ksi[i], biegun.glebokosc, biegun.eps_st),
            zasieg.gora, zasieg.dol);
        TSilaMoment p = Beton_Punktu(s, beton, pl, wiersze, uporzadkowane);
        for (int j = 0; j < s.liczba_pretow; ++j) {
            const TPret& pret = s.prety[j];
            const double q = 1000.0 * sigma_preta(j, pl.Eps(s.znak * pret.y));
            p.N += q * pret.pole;
            p.M += q * pret.pole * pret.y;
        }
        krzywa[i] = p;
    }
}

// The part of a cell of the width d centred at srodek that lies in [od, do_], and the centre
// of that part. The bounds come from the burnt depth and the cell edges from the division of
// the side, both carrying the 1e-8 guard differently, so a part within tol of whole or of
// nothing is taken as such: where the bound lies on a cell edge the cell is whole, at its own
// centre, or absent.
struct TCzesc_Komorki {
    double udzial; // 0 to 1
    double srodek; // m
};

TCzesc_Komorki Czesc_Komorki(double srodek, double d, double od, double do_, double tol)
{
    const double lo = std::max(srodek - d / 2.0, od);
    const double hi = std::min(srodek + d / 2.0, do_);
    const double dlugosc = hi - lo;
    if (dlugosc >= d - tol)
        return {1.0, srodek};
    if (dlugosc <= tol)
        return {0.0, srodek};
    return {dlugosc / d, (lo + hi) / 2.0};
}

void Sprawdz_Siatke(const TStan& s)
{
    if (s.podzial_X < 1 || s.podzial_Y < 1)
        throw TBlad_Analizy(TRodzaj_Bledu::siatka_za_mala, {},
                            {double(s.podzial_X), double(s.podzial_Y)});
    if (s.podzial_X > maks_podzialu || s.podzial_Y > maks_podzialu)
        throw TBlad_Analizy(TRodzaj_Bledu::siatka_za_duza, {},
                            {double(s.podzial_X), double(s.podzial_Y), double(maks_podzialu)});
}

// The last guard before results are handed out: an overflow anywhere in the analysis
// (a finite input can still overflow) ends the run instead of reaching a table or chart.
void Sprawdz_Skonczone(const TTab_SilaMoment& krzywa, const char* nazwa)
{
    for (std::size_t i = 0; i < krzywa.size(); ++i) {
        if (std::isfinite(krzywa[i].M) && std::isfinite(krzywa[i].N))
            continue;
        throw TBlad_Analizy(TRodzaj_Bledu::wynik_nieskonczony, {nazwa},
                            {double(i + 1), krzywa[i].M, krzywa[i].N});
    }
}

} // namespace

TBeton TGlobal::Beton(double fck)
{
    if (fck <= 50.0)
        return {2.0, 3.5, 2.0};
    const double r = (90.0 - fck) / 100.0;
    const double r4 = r * r * r * r;
    return {2.0 + 0.085 * std::pow(fck - 50.0, 0.53), 2.6 + 35.0 * r4, 1.4 + 23.4 * r4};
}

double TGlobal::Glebokosc_Bieguna_C(const TBeton& beton)
{
    return 1.0 - beton.eps_c2 / beton.eps_cu2;
}

TPlaszczyzna TGlobal::Plaszczyzna(const TBeton& beton, double wysokosc, double ksi)
{
    const double k = Glebokosc_Bieguna_C(beton);
    const double xi = ksi * wysokosc;
    const double yn = wysokosc / 2.0 - xi;
    if (xi <= wysokosc)
        return {yn, xi, beton.eps_cu2};
    return {yn, xi - k * wysokosc, beton.eps_c2};
}

TPlaszczyzna TGlobal::Plaszczyzna_Pozar(const TBeton& beton, double wysokosc, double ksi,
                                        double biegun, double eps_st)
{
    if (biegun <= 0.0 || ksi >= ksi_konca_rozciagania)
        return Plaszczyzna(beton, wysokosc, ksi);
    // With the compressed edge at eps_cu2 and the axis at the depth xi, the bar at the depth
    // biegun is stretched by eps_cu2·(biegun/xi − 1): eps_st at xi = ksi_A·wysokosc.
    const double ksi_A = beton.eps_cu2 * biegun / ((beton.eps_cu2 + eps_st) * wysokosc);
    // The ratios from a third of the stretch on give the planes of eps_cu2 at the edge
    // from ksi_A on, spread evenly; those below, the planes about the pivot.
    const double ksi_M = ksi_konca_rozciagania / 3.0;
    if (ksi >= ksi_M) {
        const double w = (ksi - ksi_M) / (ksi_konca_rozciagania - ksi_M);
        return Plaszczyzna(beton, wysokosc, ksi_A + w * (ksi_konca_rozciagania - ksi_A));
    }
    // The plane through -eps_st at the pivot with the curvature kappa (per mille per m): at
    // ksi_M that of the plane of eps_cu2 at ksi_A, so that the planes join, and falling to
    // zero, the uniform strain of pure tension, with ksi. Most of the ratios go to the planes
    // near the join, where the bars near the compressed edge leave their yield plateau and
    // the concrete starts to carry: the curvature falls with the cube of the distance from
    // ksi_M. As the other planes, eps_ref·(d − yn)/dzielnik on the coordinate d toward the
    // compressed edge: the axis lies eps_st/kappa above the pivot.
    const double u = 1.0 - ksi / ksi_M;
    const double kappa = (beton.eps_cu2 + eps_st) / biegun * (1.0 - u * u * u);
    const double dzielnik = eps_st / kappa;
    return {wysokosc / 2.0 - biegun + dzielnik, dzielnik, eps_st};
}

TPlaszczyzna TGlobal::W_Granicach_Zredukowanego(const TBeton& beton, const TPlaszczyzna& pl,
                                                double d_gora, double d_dol)
{
    if (!(d_gora > d_dol))
        return pl;
    const double d_C = d_gora - Glebokosc_Bieguna_C(beton) * (d_gora - d_dol);
    const double nadmiar = std::max(pl.Eps(d_gora) / beton.eps_cu2, pl.Eps(d_C) / beton.eps_c2);
    if (!(nadmiar > 1.0 + tol_granicy_odksztalcen))
        return pl;
    return {pl.yn, pl.dzielnik * nadmiar, pl.eps_ref};
}

TBiegun_Stali TGlobal::Biegun_Stali(std::span<const TPret> prety,
                                    std::span<const TStal_Pozar> prawa, double kx, double ky,
                                    double wysokosc)
{
    TBiegun_Stali b;
    for (std::size_t j = 0; j < prety.size(); ++j) {
        if (prety[j].temp <= temp_bez_redukcji || !(prawa[j].fsy_t > 0.0))
            continue;
        const double glebokosc = wysokosc / 2.0 - (prety[j].x * kx + prety[j].y * ky);
        if (glebokosc > b.glebokosc)
            b = {glebokosc, prawa[j].eps_st};
    }
    return b;
}

double TGlobal::Sigma_Stal(double fyk, double eps_yk, double eps)
{
    if (eps >= 0.0)
        return eps >= eps_yk ? fyk : eps * fyk / eps_yk;
    return -eps >= eps_yk ? -fyk : eps * fyk / eps_yk;
}

double TGlobal::Wsp_Es(const TStan& s, double temp)
{
    return Wiersz_Tablicy(s.rodzaj_stali == 1 ? Es_walcowana : Es_na_zimno, temp);
}

double TGlobal::Wsp_fsp(const TStan& s, double temp)
{
    return Wiersz_Tablicy(s.rodzaj_stali == 1 ? fsp_walcowana : fsp_na_zimno, temp);
}

double TGlobal::Wsp_fsy(const TStan& s, double temp)
{
    return Wiersz_Tablicy(s.rodzaj_stali == 1 ? fsy_walcowana : fsy_na_zimno, temp);
}

TStal_Pozar TGlobal::Stal_Pozar(const TStan& s, double temp)
{
    TStal_Pozar p{};
    p.Es_t = s.Es * Wsp_Es(s, temp) + dodatek;
    p.fsp_t = s.fyk * Wsp_fsp(s, temp);
    p.fsy_t = s.fyk * Wsp_fsy(s, temp);
    p.eps_sp = p.fsp_t / p.Es_t;
    p.eps_st = s.klasa_stali == 1 ? 50.0 : 150.0;
    p.eps_su = p.eps_st + dlugosc_spadku;
    const double df = p.fsy_t - p.fsp_t;
    const double de = eps_sy_t - p.eps_sp;
    const double mianownik = de * p.Es_t - 2.0 * df;
    p.okreslona = mianownik > 0.0;
    if (!p.okreslona)
        return p;
    p.c = df * df / mianownik;
    p.a = std::sqrt(de * (de + p.c / p.Es_t));
    p.b = std::sqrt(p.c * de * p.Es_t + p.c * p.c);
    return p;
}

double TGlobal::Sigma_Stal_Pozar(const TStal_Pozar& p, double eps)
{
    const double e = std::fabs(eps);
    const double znak = eps >= 0.0 ? 1.0 : -1.0;
    if (e < p.eps_sp)
        return eps * p.Es_t;
    if (e < eps_sy_t) {
        const double d = eps_sy_t - e;
        return znak * (p.fsp_t - p.c + (p.b / p.a) * std::sqrt(p.a * p.a - d * d));
    }
    if (e < p.eps_st)
        return znak * p.fsy_t;
    if (e < p.eps_su)
        return znak * p.fsy_t * (1.0 - (e - p.eps_st) / dlugosc_spadku);
    return 0.0;
}

void TGlobal::Utworz_Ksi(TStan& s)
{
    s.ksi.assign(liczba_punktow, 0.0);
    s.ksi[0] = ksi_najmniejszy;
    for (int i = 1; i <= 500; ++i)
        s.ksi[i] = i / 100.0;
    s.ksi[501] = ksi_najwiekszy;
}

void TGlobal::Utworz_Siatke(TStan& s)
{
    Sprawdz_Siatke(s);
    const double dx = s.szer / s.podzial_X;
    const double dy = s.wys / s.podzial_Y;
    s.siatka.y.resize(s.podzial_Y);
    for (int r = 0; r < s.podzial_Y; ++r)
        s.siatka.y[r] = s.wys / 2.0 - (r + 0.5) * dy;
    s.siatka.x.resize(s.podzial_X);
    for (int c = 0; c < s.podzial_X; ++c)
        s.siatka.x[c] = (c + 0.5) * dx - s.szer / 2.0;
    s.siatka.aktywne.assign(s.podzial_Y, s.podzial_X);
    s.siatka.kolumna_aktywna.assign(s.podzial_X, 1);
    s.siatka.udzial_y.assign(s.podzial_Y, 1.0);
    s.siatka.udzial_x.assign(s.podzial_X, 1.0);
    s.siatka.y_zred = s.siatka.y;
    s.siatka.x_zred = s.siatka.x;
}

void TGlobal::Przekroj_Zredukowany(TStan& s)
{
    const double xmin = -s.szer / 2.0 + (s.kraw_lewa ? s.glebokosc : 0.0);
    const double xmax = s.szer / 2.0 - (s.kraw_prawa ? s.glebokosc : 0.0);
    const double ymin = -s.wys / 2.0 + (s.kraw_dolna ? s.glebokosc : 0.0);
    const double ymax = s.wys / 2.0 - (s.kraw_gorna ? s.glebokosc : 0.0);
    Przekroj_Zredukowany(s, xmin, xmax, ymin, ymax);
}

void TGlobal::Przekroj_Zredukowany(TStan& s, double xmin, double xmax, double ymin, double ymax)
{
    auto& g = s.siatka;
    const double dx = s.szer / s.podzial_X;
    const double dy = s.wys / s.podzial_Y;
    // The columns that count are the same in every row that counts, each with its part.
    const double tol_x = std::min(dodatek, 1e-3 * dx);
    std::int32_t kolumn = 0;
    g.kolumna_aktywna.resize(g.x.size());
    g.udzial_x.resize(g.x.size());
    g.x_zred.resize(g.x.size());
    for (std::size_t c = 0; c < g.x.size(); ++c) {
        const TCzesc_Komorki k = Czesc_Komorki(g.x[c], dx, xmin, xmax, tol_x);
        g.udzial_x[c] = k.udzial;
        g.x_zred[c] = k.srodek;
        g.kolumna_aktywna[c] = k.udzial > 0.0 ? 1 : 0;
        kolumn += k.udzial > 0.0 ? 1 : 0;
    }
    const double tol_y = std::min(dodatek, 1e-3 * dy);
    g.aktywne.resize(g.y.size());
    g.udzial_y.resize(g.y.size());
    g.y_zred.resize(g.y.size());
    for (std::size_t r = 0; r < g.y.size(); ++r) {
        const TCzesc_Komorki k = Czesc_Komorki(g.y[r], dy, ymin, ymax, tol_y);
        g.udzial_y[r] = k.udzial;
        g.y_zred[r] = k.srodek;
        g.aktywne[r] = k.udzial > 0.0 ? kolumn : 0;
    }
}

void TGlobal::Krzywa(TStan& s, TTab_SilaMoment& krzywa)
{
    const auto stal = [&s](int, double eps) { return Sigma_Stal(s.fyk, s.eps_yk, eps); };
    Krzywa_Z_Prawem(s, Wiersze(s, TBeton_Krzywej::caly_przekroj), stal, TBiegun_Stali{}, TZasieg{},
                    krzywa);
}

void TGlobal::Krzywa_Pozar(TStan& s, TTab_SilaMoment& krzywa)
{
    // A bar's law depends on its temperature only: set it up once per curve.
    std::vector<TStal_Pozar> prawa(s.liczba_pretow);
    for (int j = 0; j < s.liczba_pretow; ++j) {
        const TPret& pret = s.prety[j];
        if (pret.temp <= temp_bez_redukcji)
            continue;
        prawa[j] = Stal_Pozar(s, pret.temp);
        if (!prawa[j].okreslona)
            throw TBlad_Analizy(TRodzaj_Bledu::prawo_stali_nieokreslone, {},
                                {double(j + 1), pret.temp, s.fyk, s.Es - dodatek});
    }
    const auto stal = [&s, &prawa](int j, double eps) {
        return s.prety[j].temp > temp_bez_redukcji ? Sigma_Stal_Pozar(prawa[j], eps)
                                                   : Sigma_Stal(s.fyk, s.eps_yk, eps);
    };
    const TBiegun_Stali biegun = Biegun_Stali(
        std::span<const TPret>(s.prety.data(), static_cast<std::size_t>(s.liczba_pretow)), prawa,
        0.0, double(s.znak), s.wys);
    Krzywa_Z_Prawem(s, Wiersze(s, TBeton_Krzywej::przekroj_zredukowany), stal, biegun,
                    Zasieg_Zredukowanego(s), krzywa);
}

void TGlobal::Krzywe_Normalne(TStan& s)
{
    s.krzywa_plus.resize(liczba_punktow);
    s.krzywa_minus.resize(liczba_punktow);
    s.znak = 1;
    Krzywa(s, s.krzywa_plus);
    s.znak = -1;
    Krzywa(s, s.krzywa_minus);
}

void TGlobal::Krzywe_Pozar(TStan& s)
{
    s.krzywa_pozar_plus.resize(liczba_punktow);
    s.krzywa_pozar_minus.resize(liczba_punktow);
    s.znak = 1;
    Krzywa_Pozar(s, s.krzywa_pozar_plus);
    s.znak = -1;
    Krzywa_Pozar(s, s.krzywa_pozar_minus);
}

TSilaMoment TGlobal::Minimum(const TTab_SilaMoment& krzywa)
{
    TSilaMoment w = krzywa.at(0);
    for (std::size_t i = 1; i < krzywa.size(); ++i) {
        if (krzywa[i].M < w.M)
            w.M = krzywa[i].M;
        if (krzywa[i].N < w.N)
            w.N = krzywa[i].N;
    }
    return w;
}

TSilaMoment TGlobal::Maksimum(const TTab_SilaMoment& krzywa)
{
    TSilaMoment w = krzywa.at(0);
    for (std::size_t i = 1; i < krzywa.size(); ++i) {
        if (krzywa[i].M > w.M)
            w.M = krzywa[i].M;
        if (krzywa[i].N > w.N)
            w.N = krzywa[i].N;
    }
    return w;
}

void TGlobal::Ekstrema(TStan& s)
{
    const TSilaMoment a = Minimum(s.krzywa_plus);
    const TSilaMoment b = Maksimum(s.krzywa_plus);
    const TSilaMoment c = Minimum(s.krzywa_minus);
    const TSilaMoment d = Maksimum(s.krzywa_minus);
    s.min_M = a.M < c.M ? a.M : c.M;
    s.max_M = b.M > d.M ? b.M : d.M;
    s.min_N = a.N < c.N ? a.N : c.N;
    s.max_N = b.N > d.N ? b.N : d.N;
}

void TGlobal::Oblicz(TStan& s)
{
    s.pokaz_punkt = false;
    s.pozar_obliczony = false;
    s.slup_pozar.reset();
    // A run that fails half-way must not leave curves of two different sections valid.
    s.obliczone = false;
    if (s.liczba_pretow < 0 || static_cast<std::size_t>(s.liczba_pretow) > s.prety.size())
        throw TBlad_Analizy(TRodzaj_Bledu::pretow_niezgodnie, {});
    Utworz_Ksi(s);
    Utworz_Siatke(s);
    Krzywe_Normalne(s);
    Sprawdz_Skonczone(s.krzywa_plus, "plus");
    Sprawdz_Skonczone(s.krzywa_minus, "minus");
    Ekstrema(s);
    if (s.glebokosc > 0.0) {
        Przekroj_Zredukowany(s);
        Krzywe_Pozar(s);
        Sprawdz_Skonczone(s.krzywa_pozar_plus, "pozar_plus");
        Sprawdz_Skonczone(s.krzywa_pozar_minus, "pozar_minus");
        s.pozar_obliczony = true;
    }
    s.obliczone = true;
    try {
        Krzywe_Bez_My(s);
    } catch (...) {
        s.obliczone = false;
        s.pozar_obliczony = false;
        throw;
    }
    s.pokaz_punkt = false;
}
