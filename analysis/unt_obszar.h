#pragma once

// The check of design points (MEd [kNm], NEd [kN]) against the interaction curves: the region
// the two branches bound, the resisting moments at NEd, and the utilisation at NEd and along
// the load line.

#include "unt_struktury.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    // kN or kNm: how near the outline a point counts as on it, 1e-6 of the curve's size.
    double Tolerancja() const { return tolerancja_; }

private:
    struct TOdcinek {
        TSilaMoment a, b;
        std::int8_t galaz; // +1 on the + branch, -1 on the - branch, 0 closing the outline
    };
    bool Nawija(double M, double N) const; // the non-zero rule alone, no tolerance
    bool Na_Obwodzie(double M, double N) const;
    std::optional<double> Nosnosc(double N, int galaz) const;
    std::span<const std::uint32_t> Pas(double N) const;
    std::span<const std::uint32_t> Kat(int k) const;

    std::vector<TOdcinek> odcinki_;
    double tolerancja_ = 0;
    double N_od_ = 0, N_krok_ = 1;
    // By N: the segments that reach each band, band k's at [pasy_od_[k], pasy_od_[k + 1]) of
    // pasy_; likewise by the angle seen from O.
    std::vector<std::uint32_t> pasy_, pasy_od_;
    std::vector<std::uint32_t> katy_, katy_od_;
    bool poczatek_wewnatrz_ = false;
};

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
