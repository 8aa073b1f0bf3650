// The region of the check on a figure small enough to follow by hand.

#include "unt_obszar.h"

#include <gtest/gtest.h>

namespace {

TEST(Obszar, NosnoscIWnetrzeProstegoObszaru)
{
    // A diamond: + branch through (0,-10), (5,0), (0,10); - branch its mirror.
    const TTab_SilaMoment plus = {{0, -10}, {5, 0}, {0, 10}};
    const TTab_SilaMoment minus = {{0, -10}, {-5, 0}, {0, 10}};
    const TObszar o(plus, minus);
    EXPECT_DOUBLE_EQ(*o.MRd_Plus(5), 2.5);
    EXPECT_DOUBLE_EQ(*o.MRd_Minus(-5), -2.5);
    EXPECT_FALSE(o.MRd_Plus(11));
    EXPECT_TRUE(o.Wewnatrz(1, 1));
    EXPECT_TRUE(o.Wewnatrz(-4, 0.5));
    EXPECT_FALSE(o.Wewnatrz(4, 5));
    EXPECT_FALSE(o.Wewnatrz(0, 11));
    // Along the load line through (1, 2) the ray leaves the diamond at (2.5, 5).
    EXPECT_NEAR(*o.Wykorzystanie_Linii(1, 2), 0.4, 1e-12);
}

} // namespace
