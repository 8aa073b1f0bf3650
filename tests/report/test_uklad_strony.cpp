// The printed page's layout, checked against pages worked out by hand.

#include "unt_uklad_strony.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TPrzypadekStrony {
    const char* nazwa;
    TDane_Strony dane;
    TUklad_Strony uklad;
};

void PrintTo(const TPrzypadekStrony& p, std::ostream* os)
{
    *os << p.nazwa;
}

TDane_Strony Strona(std::int64_t szer, std::int64_t wys, int dpi, int okno_szer = 619,
                    int okno_wys = 472)
{
    TDane_Strony d;
    d.papier_szer = szer;
    d.papier_wys = wys;
    d.dpi_x = d.dpi_y = dpi;
    d.okno_szer = okno_szer;
    d.okno_wys = okno_wys;
    return d;
}

TDane_Strony Po(TDane_Strony d, TProstokat wykres, int szer, int wys)
{
    d.poprzedni_wykres = wykres;
    d.poprzednia_szer = szer;
    d.poprzednia_wys = wys;
    return d;
}

// A4 at 1200 dpi is 9921 × 14031 dots, A6 4961 × 6992. W = 96 × 9921 div 1200 = 793,
// H = 96 × 14031 div 1200 = 1122; m = 35. On the first run the chart's picture keeps 30 px
// to the right and 27 px to the bottom of the designed 664 × 642 page, then moves from 457 to
// Hmain + 35 and grows by the distance moved.
const TPrzypadekStrony przypadki[] = {
    {"a4_pionowo",
     Strona(9921, 14031, 1200),
     {793, 1122, 35, {30, 30, 619, 472}, {30, 507, 733, 688}, 723, 580}},
    {"a4_poziomo",
     Strona(14031, 9921, 1200),
     {1122, 793, 35, {30, 30, 619, 472}, {30, 507, 1062, 359}, 1052, 251}},
    // 396 < 619: 326 wide, 326 × 472 / 619 = 248,58 -> 249 high; the chart's picture moves
    // up from 457 to 284, 173 px, and 75 + 173 = 248 high.
    {"a6_wezsza_od_okna",
     Strona(4961, 6992, 1200),
     {396, 559, 35, {30, 30, 326, 249}, {30, 284, 336, 248}, 326, 240}},
    // A second run on the same page finds the picture where the first left it.
    {"a4_drugi_raz",
     Po(Strona(9921, 14031, 1200), {30, 507, 733, 688}, 793, 1122),
     {793, 1122, 35, {30, 30, 619, 472}, {30, 507, 733, 688}, 723, 580}},
    // After the A6 page the picture is 30 px from the right and 27 px from the bottom; on A4
    // it is 1122 - 284 - 27 = 811 high and moves down 223 px to 507: 1034.
    {"a4_po_a6",
     Po(Strona(9921, 14031, 1200), {30, 284, 336, 248}, 396, 559),
     {793, 1122, 35, {30, 30, 619, 472}, {30, 507, 733, 1034}, 723, 580}},
    // 650 is not narrower than the window: the picture keeps 619 px and reaches into the
    // right margin.
    {"w_prawym_marginesie",
     Strona(650, 900, 96),
     {650, 900, 35, {30, 30, 619, 472}, {30, 507, 590, 466}, 580, 358}},
    // Halves to the even neighbour: 301 × 0,5 = 150,5 -> 150; 303 × 0,5 = 151,5 -> 152.
    {"polowa_w_dol",
     Strona(371, 500, 96, 600, 300),
     {371, 500, 35, {30, 30, 301, 150}, {30, 185, 311, 288}, 301, 280}},
    {"polowa_w_gore",
     Strona(373, 500, 96, 600, 300),
     {373, 500, 35, {30, 30, 303, 152}, {30, 187, 313, 286}, 303, 278}},
    // A6 landscape: 489 × 373 for the window leaves 396 - 70 - 373 < 0 for the chart, which
    // keeps its smallest 200 × 200; its picture, -88 + 49 px high, shows nothing.
    {"niska_strona",
     Strona(6992, 4961, 1200),
     {559, 396, 35, {30, 30, 489, 373}, {30, 408, 499, 0}, 489, 200}},
    // W = 96 × 1000 div 1199 = 80,07 -> 80; 10 × 472 / 619 = 7,6 -> 8; the chart's picture
    // is 80 - 457 - 27 = -404 high before it moves up 414 px: 10. The chart at its smallest.
    {"obciecie_i_minimum",
     Strona(1000, 1000, 1199),
     {80, 80, 35, {30, 30, 10, 8}, {30, 43, 20, 10}, 200, 200}},
};

class UkladStrony : public ::testing::TestWithParam<TPrzypadekStrony> {};

TEST_P(UkladStrony, JakPoliczonoRecznie)
{
    const TPrzypadekStrony& p = GetParam();
    const TUklad_Strony u = Uklad_Strony(p.dane);
    EXPECT_EQ(u.szer, p.uklad.szer);
    EXPECT_EQ(u.wys, p.uklad.wys);
    EXPECT_EQ(u.margines, p.uklad.margines);
    EXPECT_EQ(u.glowne, p.uklad.glowne)
        << u.glowne.x << ' ' << u.glowne.y << ' ' << u.glowne.szer << ' ' << u.glowne.wys;
    EXPECT_EQ(u.wykres, p.uklad.wykres)
        << u.wykres.x << ' ' << u.wykres.y << ' ' << u.wykres.szer << ' ' << u.wykres.wys;
    EXPECT_EQ(u.szer_wykresu, p.uklad.szer_wykresu);
    EXPECT_EQ(u.wys_wykresu, p.uklad.wys_wykresu);
}

INSTANTIATE_TEST_SUITE_P(Strony, UkladStrony, ::testing::ValuesIn(przypadki),
                         [](const auto& info) { return std::string(info.param.nazwa); });

} // namespace
