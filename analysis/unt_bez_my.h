#pragma once

// The resistance to N and Mx alone. The planes of the uniaxial branches have a horizontal
// neutral axis; where the section is not its own mirror image about the vertical axis (two
// adjacent edges burnt, unequal bars left and right) they also carry a moment My, so their M is
// not the resistance to MEd alone. Here each plane turns about the section's normal, at its
// ratio of the neutral-axis depth, until the resultant My vanishes: the branch is the section
// of the N-Mx-My surface of unt_dwukierunkowe at My = 0, integrated by the same planes.

#include "unt_struktury.h"

// Whether the section as the analysis integrates it is its own mirror image about the vertical
// axis: the bars pair off at x and -x with equal y and area (and, in fire, temperature), and in
// fire the left and right edges are both exposed or both not. Then no uniaxial plane carries
// My, and the branches without My are the uniaxial ones themselves.
bool Symetryczny_Wzgledem_Pionu(const TStan& s, bool pozar);
// Likewise about the horizontal axis (bars at y and -y, the top and bottom edges).
bool Symetryczny_Wzgledem_Poziomu(const TStan& s, bool pozar);

// Fills krzywa_plus_My0 and krzywa_minus_My0 (and, with the fire curves, their fire
// counterparts) and the flags rozne_My0, rozne_pozar_My0 of a state whose uniaxial curves
// TGlobal::Oblicz has just computed (obliczone set). On a section mirror-symmetric about the
// vertical axis they are copies of the uniaxial branches. Otherwise each point i of a branch is
// the plane at the ratio ksi[i] turned from the branch's direction (0 for +, 180 degrees for -)
// until My = 0; where My already vanishes to rounding the uniaxial point is kept as it is.
// Toward the ends of the range of N no turn cancels My (the plane carries the My of the
// nearly uniform strain whatever its direction): those ratios leave the branch, and its end is
// the last ratio, found by bisection, at which a turn still cancels it. The biaxial analysis'
// grid limits apply to an unsymmetric section (TBlad_Analizy dwukierunkowa_siatka_za_duza).
void Krzywe_Bez_My(TStan& s);

class TPrzekroj_Dwukierunkowy;

// One branch whose planes, of the direction theta0 (0, 90, 180 or 270 degrees) at each ratio of
// ksi, turn until the moment across that direction vanishes: My for 0 and 180 (the branch's M is
// Mx), Mx for 90 and 270 (its M is My). galaz holds the planes of theta0 itself, (M, N) with M
// the branch's moment; where they carry no cross moment to tol_kopii of skala (kNm, the largest
// moment) their points are kept as they are. As Krzywe_Bez_My describes.
TTab_SilaMoment Galaz_Bez_Momentu_Poprzecznego(const TPrzekroj_Dwukierunkowy& p,
                                               const TTab_Ksi& ksi, const TTab_SilaMoment& galaz,
                                               double theta0, double skala);

// How far apart the branches galaz and bez_my lie on the chart (kNm): the largest distance from
// a point of either to the other's polyline, N scaled so that galaz's range of N counts as much
// as its largest moment (the distance in M alone where the branches run upright); infinite
// when either is empty.
double Odstep_Galezi(const TTab_SilaMoment& galaz, const TTab_SilaMoment& bez_my);

// The share of the largest moment by which the branches without My must differ from the
// uniaxial ones before the chart draws them as well.
inline constexpr double prog_rysowania_My0 = 0.005;
