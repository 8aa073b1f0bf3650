#pragma once

// The plane geometry of the checks: a point's side of a line, its distance to a segment, where
// a ray from the origin crosses a segment, inside a closed outline, and the crossing of a
// polyline with a level that lies farthest from the axis. Coordinates are in the caller's
// units (kNm and kN for the curves, kNm and kNm for a contour); the results are in the same.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Which side of the line a -> b the point p lies on: > 0 left, < 0 right, 0 on it.
inline double Strona(double ax, double ay, double bx, double by, double px, double py)
{
    return (bx - ax) * (py - ay) - (px - ax) * (by - ay);
}

// The distance from p to the segment a - b (to a when the segment has no length).
inline double Odleglosc_Do_Odcinka(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double d2 = dx * dx + dy * dy;
    double u = d2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / d2 : 0.0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(px - (ax + u * dx), py - (ay + u * dy));
}

// Where the ray t (dx, dy), t > 0, from the origin crosses the segment a - b (ends included):
// the t of the crossing; nothing when it misses or runs parallel.
inline std::optional<double> Przeciecie_Promienia(double dx, double dy, double ax, double ay,
                                                  double bx, double by)
{
    const double ex = bx - ax;
    const double ey = by - ay;
    const double mianownik = dx * ey - dy * ex;
    if (mianownik == 0)
        return std::nullopt;
    const double t = (ax * ey - ay * ex) / mianownik;
    const double u = (ax * dy - ay * dx) / mianownik;
    if (!(t > 0 && u >= 0 && u <= 1))
        return std::nullopt;
    return t;
}

// The winding of the segment a -> b around p for the non-zero rule: +1 upwards with p on its
// left, -1 downwards with p on its right, 0 otherwise (a ray from p to +x crosses it or not).
inline int Nawiniecie(double ax, double ay, double bx, double by, double px, double py)
{
    if (ay <= py) {
        if (by > py && Strona(ax, ay, bx, by, px, py) > 0)
            return 1;
    } else if (by <= py && Strona(ax, ay, bx, by, px, py) < 0) {
        return -1;
    }
    return 0;
}

// Inside the closed outline (its last point joined to its first) by the crossing number, or
// within tol of an edge. x and y read a point's coordinates.
template <class TPunkt, class TX, class TY>
bool W_Obrysie(const std::vector<TPunkt>& p, double x, double y, double tol, TX px, TY py)
{
    bool w = false;
    double najblizej = INFINITY;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const double xi = px(p[i]), yi = py(p[i]), xj = px(p[j]), yj = py(p[j]);
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            w = !w;
        najblizej = std::min(najblizej, Odleglosc_Do_Odcinka(x, y, xi, yi, xj, yj));
    }
    return w || najblizej <= tol;
}

// The M where a polyline crosses N = N0, of several crossings the one farthest from M = 0 (a
// curve in fire need not be monotonic in N); a segment lying on the level counts both ends.
// Segments are offered in order; of two crossings equally far the first stays.
class TNajdalsze_Przeciecie {
public:
    explicit TNajdalsze_Przeciecie(double N0) : N0_(N0) {}

    void Odcinek(double M_a, double N_a, double M_b, double N_b)
    {
        if ((N_a - N0_) * (N_b - N0_) > 0)
            return;
        if (N_a == N_b) {
            Rozwaz(M_a);
            Rozwaz(M_b);
        } else {
            Rozwaz(M_a + (M_b - M_a) * (N0_ - N_a) / (N_b - N_a));
        }
    }
    std::optional<double> Wynik() const { return jest_ ? std::optional<double>(M_) : std::nullopt; }

private:
    void Rozwaz(double M)
    {
        if (!jest_ || std::fabs(M) > std::fabs(M_))
            M_ = M;
        jest_ = true;
    }
    double N0_;
    bool jest_ = false;
    double M_ = 0; // the crossing farthest so far, once jest_
};
