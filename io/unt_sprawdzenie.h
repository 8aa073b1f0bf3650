#pragma once

// The check of a design point (MEd, NEd) against the interaction curves.

#include "unt_struktury.h"

#include <optional>
#include <string>

// The moment [kNm] where the branch crosses N = NEd [kN]; of several crossings the one
// farthest from M = 0; nothing when NEd lies outside the branch's range of N.
std::optional<double> Nosnosc_Przy_N(const TTab_SilaMoment& galaz, double NEd);

// Whether (M, N) lies in the closed region that the two branches bound (the + branch from
// its first to its last point, then the - branch back).
bool Wewnatrz(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus, double M, double N);

struct TRaport_Punktu {
    std::string tekst;     // readable report, decimal comma, lines ending with CR LF
    bool wewnatrz = false; // inside every checked region
};

// Checks MEd and NEd of the state against the normal-temperature curves and, when the fire
// curves are valid, against those too.
TRaport_Punktu Sprawdz_Punkt(const TStan& s);
