// A section heated through (the 500 °C isotherm leaves no concrete): every output of the tool
// says so in words, in the way its form carries notes; outputs where concrete remains do not.

#include "narzedzie_testowe.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <string>

namespace {

// 80 × 80 mm exposed on four sides, two 20 mm bars.
QStringList Przekroj(const char* minuty)
{
    return {"--fire-minutes", minuty,
            "--width",        "0.08",
            "--height",       "0.08",
            "--exposed",      "top,bottom,left,right",
            "--bar",          "-0.02:-0.02:1:20",
            "--bar",          "0.02:0.02:1:20"};
}

const std::string slowa = "no concrete left at R120: the bars carry alone";

// The last line of the text without its line end.
std::string Ostatnia_Linia(std::string t)
{
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
        t.pop_back();
    return t.substr(t.rfind('\n') + 1);
}

// Every "fire_note" of a json output, found through its structure: the object itself, the
// objects of an array, or of its "cases".
QStringList Uwagi_Json(const std::string& t)
{
    QJsonParseError blad{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(t), &blad);
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << t;
    QJsonArray obiekty;
    if (d.isArray())
        obiekty = d.array();
    else if (d.object().contains(QStringLiteral("cases")))
        obiekty = d.object().value(QStringLiteral("cases")).toArray();
    else
        obiekty.append(d.object());
    QStringList uwagi;
    for (const auto& o : obiekty) {
        const QJsonObject ob = o.toObject();
        EXPECT_TRUE(ob.contains(QStringLiteral("fire"))) << t;
        uwagi.append(ob.value(QStringLiteral("fire_note")).toString());
    }
    return uwagi;
}

// Red pixels in the bottom tenth of a chart: the legend's red sample, and the note in red.
int Czerwone_Na_Dole(const QByteArray& png)
{
    const QImage obraz = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(obraz.isNull());
    int n = 0;
    for (int y = obraz.height() * 9 / 10; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb c = obraz.pixel(x, y);
            n += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    return n;
}

} // namespace

// The check of one point and of a file (uniaxial and biaxial), the contour, the curves without
// My and the curve table, in text, csv and json: the words, and none of them at R30, where
// concrete remains.
TEST(BezBetonuNarzedzia, KazdeWyjscieMowiSlowami)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString jednokierunkowe = katalog.filePath(QStringLiteral("p.csv"));
    const QString dwukierunkowe = katalog.filePath(QStringLiteral("d.csv"));
    {
        QFile f(jednokierunkowe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a,0,-1\nb,1,-2\n");
    }
    {
        QFile f(dwukierunkowe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a,0,0,-1\nb,0.1,0.1,-2\n");
    }
    struct TWyjscie {
        const char* nazwa;
        QStringList argumenty;
        int obiektow_json; // cases with a "fire_note"
    };
    const TWyjscie wyjscia[] = {
        {"punkt", {"--design-point", "0:-1"}, 1},
        {"plik", {"--design-points", jednokierunkowe}, 2},
        {"punkt_dwukierunkowy", {"--design-point", "0:0:-1"}, 1},
        {"plik_dwukierunkowy", {"--design-points", dwukierunkowe}, 2},
        {"kontur", {"--contour", "-1"}, 1},
        {"bez_my", {"--curves-without-my"}, 1},
        {"tabela", {}, 1},
    };
    for (const auto& w : wyjscia)
        for (const char* forma : {"text", "csv", "json"}) {
            SCOPED_TRACE(std::string(w.nazwa) + " " + forma);
            const QStringList a = w.argumenty + QStringList{"--format", forma};
            const TWynik r = Uruchom_Narzedzie(Przekroj("120") + a);
            ASSERT_NE(r.status, 2) << r.bledy;
            const std::string f = forma;
            if (f == "text") {
                // The curve table, the window's file, has the words alone.
                EXPECT_EQ(Ostatnia_Linia(r.wyjscie),
                          (w.argumenty.isEmpty() ? "" : "Fire: ") + slowa)
                    << r.wyjscie;
            } else if (f == "csv") {
                EXPECT_EQ(Ostatnia_Linia(r.wyjscie), "# Fire: " + slowa) << r.wyjscie;
            } else {
                const QStringList uwagi = Uwagi_Json(r.wyjscie);
                EXPECT_EQ(uwagi.size(), w.obiektow_json);
                for (const QString& u : uwagi)
                    EXPECT_EQ(u.toStdString(), slowa);
            }
            // The window's file keeps its line ends on the added line.
            if (w.argumenty.isEmpty() && f == "text") {
                EXPECT_EQ(r.wyjscie.substr(r.wyjscie.size() - 2), "\r\n");
            }
            const TWynik jest_beton = Uruchom_Narzedzie(Przekroj("30") + a);
            ASSERT_NE(jest_beton.status, 2) << jest_beton.bledy;
            EXPECT_EQ(jest_beton.wyjscie.find("no concrete"), std::string::npos);
            EXPECT_EQ(jest_beton.wyjscie.find("fire_note"), std::string::npos);
        }
}

// A fire that cools names no class: the words without "at R".
TEST(BezBetonuNarzedzia, PozarKtoryStygnieBezKlasy)
{
    const QStringList maly = {"--width",
                              "0.08",
                              "--height",
                              "0.08",
                              "--exposed",
                              "top,bottom,left,right",
                              "--bar",
                              "0:0:1:20",
                              "--fire-curve",
                              "parametric",
                              "--opening-factor",
                              "0.1",
                              "--absorptivity",
                              "800",
                              "--fire-load",
                              "300"};
    const TWynik j =
        Uruchom_Narzedzie(maly + QStringList{"--design-point", "0:-1", "--format", "json"});
    ASSERT_EQ(j.status, 0) << j.bledy;
    EXPECT_EQ(Uwagi_Json(j.wyjscie), QStringList{"no concrete left: the bars carry alone"});
    const TWynik c = Uruchom_Narzedzie(maly + QStringList{"--format", "csv"});
    EXPECT_EQ(Ostatnia_Linia(c.wyjscie), "# Fire: no concrete left: the bars carry alone");
    const TWynik t = Uruchom_Narzedzie(maly);
    EXPECT_EQ(Ostatnia_Linia(t.wyjscie), "no concrete left: the bars carry alone");
}

// The chart file: the SVG holds the words in the chosen language; the PNG writes them in red
// below the legend, where the chart of a section with concrete left has only the red sample.
TEST(BezBetonuNarzedzia, WykresMowiWJezyku)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    struct TJezyk {
        const char* jezyk;
        const char* slowa;
    };
    for (const TJezyk& j : {TJezyk{"en", "no concrete left at R120: the bars carry alone"},
                            TJezyk{"pl", "brak betonu przy R120: nośność mają same pręty"}}) {
        SCOPED_TRACE(j.jezyk);
        const QString svg = katalog.filePath(QStringLiteral("w_%1.svg").arg(j.jezyk));
        const TWynik r =
            Uruchom_Narzedzie(Przekroj("120") + QStringList{"--design-point", "0:-1", "--lang",
                                                            j.jezyk, "--plot", svg});
        ASSERT_EQ(r.status, 0) << r.bledy;
        QFile f(svg);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(QByteArray(j.slowa)));
    }
    auto png = [&](const char* minuty) {
        const QString plik = katalog.filePath(QStringLiteral("w_%1.png").arg(minuty));
        const TWynik r = Uruchom_Narzedzie(Przekroj(minuty) +
                                           QStringList{"--design-point", "0:-1", "--plot", plik});
        EXPECT_EQ(r.status, 0) << r.bledy;
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return Czerwone_Na_Dole(f.readAll());
    };
    const int bez_betonu = png("120");
    const int z_betonem = png("30");
    EXPECT_GT(z_betonem, 0);
    EXPECT_GT(bez_betonu, 3 * z_betonem) << bez_betonu << " " << z_betonem;
}
