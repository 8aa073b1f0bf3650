#include "unt_sprawdzenie.h"

#include "unt_liczby.h"

#include <cmath>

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
        if ((a.N - NEd) * (b.N - NEd) > 0)
            continue;
        if (a.N == b.N) {
            rozwaz(a.M);
            rozwaz(b.M);
        } else {
            rozwaz(a.M + (b.M - a.M) * (NEd - a.N) / (b.N - a.N));
        }
    }
    return wynik;
}

bool Wewnatrz(const TTab_SilaMoment& plus, const TTab_SilaMoment& minus, double M, double N)
{
    std::vector<TSilaMoment> obwod(plus.begin(), plus.end());
    obwod.insert(obwod.end(), minus.rbegin(), minus.rend());
    bool w = false;
    for (std::size_t i = 0, j = obwod.size() - 1; i < obwod.size(); j = i++) {
        const TSilaMoment& a = obwod[i];
        const TSilaMoment& b = obwod[j];
        if ((a.N > N) != (b.N > N) && M < (b.M - a.M) * (N - a.N) / (b.N - a.N) + a.M)
            w = !w;
    }
    return w;
}

namespace {

std::string Liczba(double v) { return Liczba_Na_Tekst(v, 0, 3); }

bool Sprawdz_Pare(std::string& t, const char* nazwa, const TTab_SilaMoment& plus,
                  const TTab_SilaMoment& minus, double MEd, double NEd)
{
    const auto MRd_plus = Nosnosc_Przy_N(plus, NEd);
    const auto MRd_minus = Nosnosc_Przy_N(minus, NEd);
    const bool w = Wewnatrz(plus, minus, MEd, NEd);
    auto opis = [](const std::optional<double>& m) {
        return m ? Liczba(*m) + " kNm" : std::string("none (NEd outside the curve)");
    };
    t += std::string(nazwa) + ":\r\n";
    t += "  MRd+ = " + opis(MRd_plus) + "\r\n";
    t += "  MRd- = " + opis(MRd_minus) + "\r\n";
    const auto& MRd = MEd >= 0 ? MRd_plus : MRd_minus;
    t += "  utilisation MEd/MRd = ";
    if (MRd && *MRd != 0 && (*MRd > 0) == (MEd >= 0))
        t += Liczba(MEd / *MRd) + "\r\n";
    else
        t += "none\r\n";
    t += std::string("  inside: ") + (w ? "yes" : "no") + "\r\n";
    return w;
}

} // namespace

TRaport_Punktu Sprawdz_Punkt(const TStan& s)
{
    TRaport_Punktu r;
    r.tekst = "Design point: MEd = " + Liczba(s.MEd) + " kNm, NEd = " + Liczba(s.NEd) + " kN\r\n";
    r.wewnatrz = Sprawdz_Pare(r.tekst, "Normal temperature", s.krzywa_plus, s.krzywa_minus,
                              s.MEd, s.NEd);
    if (s.pozar_obliczony && s.glebokosc > 0)
        r.wewnatrz = Sprawdz_Pare(r.tekst, "Fire", s.krzywa_pozar_plus, s.krzywa_pozar_minus,
                                  s.MEd, s.NEd) && r.wewnatrz;
    return r;
}
