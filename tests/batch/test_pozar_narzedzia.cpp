// The tool's standard fire: the field's burnt depth and bar temperatures in the fire curves,
// the temperature report in three forms, the map, and the errors.

#include "narzedzie_testowe.h"
#include "unt_liczby.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

// The column of the end-to-end case: 300 × 300, four 20 mm bars (3,14 cm²) at 40 mm axis
// distance, exposed on four sides.
const QStringList slup = {"--width",   "0.3",
                          "--height",  "0.3",
                          "--exposed", "top,bottom,left,right",
                          "--bar",     "-0.11:-0.11:3.14:20",
                          "--bar",     "0.11:-0.11:3.14:20",
                          "--bar",     "-0.11:0.11:3.14:20",
                          "--bar",     "0.11:0.11:3.14:20"};

struct TTemperatury {
    std::map<std::string, std::string> krawedzie; // edge: depth [mm] as written
    std::string glebokosc;                        // m, as written
    std::vector<std::vector<std::string>> prety;  // number, X, Y, temperature
};

std::vector<std::string> Pola(const std::string& wiersz)
{
    std::vector<std::string> c;
    std::stringstream s(wiersz);
    std::string pole;
    while (std::getline(s, pole, ','))
        c.push_back(pole);
    if (!wiersz.empty() && wiersz.back() == ',')
        c.emplace_back();
    return c;
}

TTemperatury Czytaj_Csv(const std::string& csv)
{
    TTemperatury t;
    std::stringstream s(csv);
    std::string wiersz;
    std::getline(s, wiersz);
    EXPECT_EQ(wiersz, "item,name,X_m,Y_m,temperature_C,depth_mm,burnt_depth_m");
    while (std::getline(s, wiersz)) {
        const auto c = Pola(wiersz);
        EXPECT_EQ(c.size(), 7u) << wiersz;
        if (c.size() != 7)
            continue;
        if (c[0] == "edge")
            t.krawedzie[c[1]] = c[5];
        else if (c[0] == "burnt_depth")
            t.glebokosc = c[6];
        else if (c[0] == "bar")
            t.prety.push_back({c[1], c[2], c[3], c[4]});
        else
            ADD_FAILURE() << wiersz;
    }
    return t;
}

// The fire curve from --fire-minutes equals the curve of the same section with the field's
// burnt depth and bar temperatures typed in.
TEST(PozarNarzedzia, KrzywaZPolaRownaKrzywejZWpisanymiWartosciami)
{
    const TWynik temp = Uruchom_Narzedzie(
        slup + QStringList{"--fire-minutes", "90", "--temperatures", "--format", "csv"});
    ASSERT_EQ(temp.status, 0) << temp.bledy;
    const TTemperatury t = Czytaj_Csv(temp.wyjscie);
    ASSERT_EQ(t.prety.size(), 4u);
    EXPECT_EQ(t.krawedzie.size(), 4u);
    // Four sides exposed, bars placed symmetrically: one temperature, well above 20 °C.
    const double T = std::stod(t.prety[0][3]);
    EXPECT_GT(T, 400);
    EXPECT_LT(T, 900);
    for (const auto& p : t.prety)
        EXPECT_EQ(p[3], t.prety[0][3]);
    const double d = std::stod(t.glebokosc);
    EXPECT_GT(d, 0.015);
    EXPECT_LT(d, 0.05);

    QStringList wpisane = {"--width",       "0.3",
                           "--height",      "0.3",
                           "--exposed",     "top,bottom,left,right",
                           "--burnt-depth", QString::fromStdString(t.glebokosc)};
    for (const auto& p : t.prety)
        wpisane << "--bar" << QString::fromStdString(p[1] + ":" + p[2] + ":3.14:" + p[3]);
    const TWynik z_pola = Uruchom_Narzedzie(slup + QStringList{"--fire-minutes", "90"});
    const TWynik reczne = Uruchom_Narzedzie(wpisane);
    ASSERT_EQ(z_pola.status, 0) << z_pola.bledy;
    ASSERT_EQ(reczne.status, 0) << reczne.bledy;
    EXPECT_EQ(QByteArray::fromStdString(z_pola.wyjscie).count("\r\n"), 1007); // with fire part
    EXPECT_EQ(z_pola.wyjscie, reczne.wyjscie);
    // The comparison can fail: the cold section's fire curve is another.
    const TWynik zimny = Uruchom_Narzedzie(slup + QStringList{"--burnt-depth", "0.01"});
    EXPECT_NE(zimny.wyjscie, z_pola.wyjscie);
}

// The three forms say the same; only the exposed edges are listed; the bars next to the
// heated edge are the hot ones.
TEST(PozarNarzedzia, TemperaturyWTrzechFormach)
{
    const QStringList jedna = {
        "--width",    "0.3",         "--height",       "0.4",          "--exposed",      "top",
        "--bar",      "0:0.16:2:20", "--bar",          "0:-0.16:2:20", "--fire-minutes", "60",
        "--moisture", "3",           "--conductivity", "upper",        "--temperatures"};
    const TWynik csv = Uruchom_Narzedzie(jedna + QStringList{"--format", "csv"});
    const TWynik json = Uruchom_Narzedzie(jedna + QStringList{"--format", "json"});
    const TWynik tekst = Uruchom_Narzedzie(jedna);
    ASSERT_EQ(csv.status, 0) << csv.bledy;
    ASSERT_EQ(json.status, 0) << json.bledy;
    ASSERT_EQ(tekst.status, 0) << tekst.bledy;
    const TTemperatury t = Czytaj_Csv(csv.wyjscie);
    ASSERT_EQ(t.krawedzie.size(), 1u);
    ASSERT_EQ(t.krawedzie.count("top"), 1u);
    ASSERT_EQ(t.prety.size(), 2u);
    EXPECT_GT(std::stod(t.prety[0][3]), 300); // 40 mm below the heated top
    EXPECT_LT(std::stod(t.prety[1][3]), 30);  // 40 mm above the cold bottom
    // The burnt depth is the isotherm depth rounded up to the next millimetre.
    const double izo = std::stod(t.krawedzie.at("top"));
    EXPECT_EQ(std::stod(t.glebokosc), std::ceil(izo) / 1000);

    QJsonParseError blad{};
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.wyjscie), &blad).object();
    ASSERT_EQ(blad.error, QJsonParseError::NoError) << json.wyjscie;
    EXPECT_EQ(o[QStringLiteral("fire_minutes")].toDouble(), 60);
    EXPECT_EQ(o[QStringLiteral("moisture_percent")].toDouble(), 3);
    EXPECT_EQ(o[QStringLiteral("conductivity")].toString(), QStringLiteral("upper"));
    EXPECT_EQ(o[QStringLiteral("burnt_depth_m")].toDouble(), std::stod(t.glebokosc));
    const QJsonArray krawedzie = o[QStringLiteral("edges")].toArray();
    ASSERT_EQ(krawedzie.size(), 1);
    EXPECT_EQ(krawedzie[0].toObject()[QStringLiteral("isotherm_depth_mm")].toDouble(), izo);
    const QJsonArray prety = o[QStringLiteral("bars")].toArray();
    ASSERT_EQ(prety.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(prety[i].toObject()[QStringLiteral("temperature_C")].toDouble(),
                  std::stod(t.prety[i][3]));

    std::string glebokosc_tekst = t.glebokosc;
    std::replace(glebokosc_tekst.begin(), glebokosc_tekst.end(), '.', ',');
    EXPECT_NE(tekst.wyjscie.find("burnt depth = " + glebokosc_tekst + " m\n"), std::string::npos)
        << tekst.wyjscie;
    EXPECT_NE(tekst.wyjscie.find("1; 0; 0,16; " + t.prety[0][3] + "\n"), std::string::npos)
        << tekst.wyjscie;
    EXPECT_NE(tekst.wyjscie.find("moisture 3 %, conductivity upper limit"), std::string::npos);
}

// The map is a PNG of the tool's size, written without a display and without Qt's notices.
TEST(PozarNarzedzia, MapaTemperatur)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("mapa.png"));
    const TWynik w =
        Uruchom_Narzedzie(slup + QStringList{"--fire-minutes", "30", "--temperature-map", plik});
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(QByteArray::fromStdString(w.wyjscie).count("\r\n"), 1007);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray png = f.readAll();
    ASSERT_GT(png.size(), 24);
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    auto slowo = [&](int od) {
        return (static_cast<unsigned char>(png[od]) << 24) |
               (static_cast<unsigned char>(png[od + 1]) << 16) |
               (static_cast<unsigned char>(png[od + 2]) << 8) |
               static_cast<unsigned char>(png[od + 3]);
    };
    EXPECT_EQ(slowo(16), 1000u);
    EXPECT_EQ(slowo(20), 800u);

    const TWynik zly =
        Uruchom_Narzedzie(slup + QStringList{"--fire-minutes", "30", "--temperature-map",
                                             katalog.filePath("nie/ma/m.png")});
    EXPECT_EQ(zly.status, 2);
    EXPECT_NE(zly.bledy.find("nie/ma/m.png"), std::string::npos) << zly.bledy;
    EXPECT_EQ(zly.wyjscie, "");
}

struct TBladPozaru {
    const char* nazwa;
    QStringList argumenty;
    const char* fragment;
};

void PrintTo(const TBladPozaru& p, std::ostream* os)
{
    *os << p.nazwa;
}

class BledyPozaru : public ::testing::TestWithParam<TBladPozaru> {};

// Each refused in one English line on standard error, exit 2, nothing on standard output.
TEST_P(BledyPozaru, SaOdrzucane)
{
    const auto& p = GetParam();
    const TWynik w = Uruchom_Narzedzie(p.argumenty);
    EXPECT_EQ(w.status, 2) << w.wyjscie;
    EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << w.bledy;
    EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1) << w.bledy;
    EXPECT_EQ(w.wyjscie, "");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, BledyPozaru,
    ::testing::Values(
        TBladPozaru{"z_glebokoscia",
                    {"--fire-minutes", "90", "--burnt-depth", "0.02"},
                    "--burnt-depth: cannot be given together with --fire-minutes"},
        TBladPozaru{"bez_krawedzi",
                    {"--fire-minutes", "90", "--exposed", "none"},
                    "--fire-minutes: nothing is heated"},
        TBladPozaru{
            "czas_zero", {"--fire-minutes", "0"}, "fire duration must be above zero: 0 min"},
        TBladPozaru{"czas_ujemny", {"--fire-minutes", "-30"}, "above zero: -30 min"},
        TBladPozaru{"ponad_dobe", {"--fire-minutes", "1441"}, "1441 min exceeds 24 hours"},
        TBladPozaru{"czas_nie_liczba", {"--fire-minutes", "R90"}, "--fire-minutes: \"R90\""},
        TBladPozaru{"wilgotnosc",
                    {"--fire-minutes", "60", "--moisture", "2"},
                    "--moisture: \"2\" is not 0, 1.5 or 3"},
        TBladPozaru{"przewodnosc",
                    {"--fire-minutes", "60", "--conductivity", "mid"},
                    "--conductivity: \"mid\""},
        TBladPozaru{"oczko_zero",
                    {"--fire-minutes", "60", "--fire-mesh", "0"},
                    "mesh size must be above zero: 0 m"},
        TBladPozaru{"krok_ujemny",
                    {"--fire-minutes", "60", "--fire-step", "-1"},
                    "time step must be above zero: -1 s"},
        TBladPozaru{"siatka_za_duza",
                    {"--fire-minutes", "60", "--fire-mesh", "0.0001"},
                    "more than 2000000; choose a coarser mesh"},
        TBladPozaru{"za_dlugo",
                    {"--fire-minutes", "1440", "--fire-step", "0.01"},
                    "node updates, more than 200000000"},
        // Coarser than the convergence checks support: at 1 m the burnt depth was 0,122 m
        // for 0,030.
        TBladPozaru{"oczko_za_duze",
                    {"--fire-minutes", "60", "--fire-mesh", "1"},
                    "a mesh of 1 m is coarser than 0.005 m"},
        TBladPozaru{"krok_za_duzy",
                    {"--fire-minutes", "60", "--fire-step", "60"},
                    "a time step of 60 s is longer than 10 s"},
        TBladPozaru{"oczko_za_male",
                    {"--fire-minutes", "60", "--fire-mesh", "1e-300"},
                    "too fine to count"},
        TBladPozaru{"parametr_bez_pozaru", {"--moisture", "3"}, "need --fire-minutes"},
        TBladPozaru{
            "temperatury_bez_pozaru", {"--temperatures"}, "--temperatures: needs --fire-minutes"},
        TBladPozaru{"mapa_bez_pozaru",
                    {"--temperature-map", "m.png"},
                    "--temperature-map: needs --fire-minutes"},
        TBladPozaru{"temperatury_z_punktem",
                    {"--fire-minutes", "60", "--temperatures", "--design-point", "0:0"},
                    "--temperatures: cannot be given together with a design point"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// A section heated through: the 500 °C isotherm leaves no concrete. The bar temperatures and
// the verdict are given, the bars carrying alone, and every output says so in words.
TEST(PozarNarzedzia, PrzekrojPrzegrzanyNaWskrosLiczySamePrety)
{
    struct TPrzypadek {
        const char* nazwa;
        QStringList przekroj;
        const char* slowa;
    };
    const TPrzypadek przypadki[] = {
        {"80x80_R120",
         {"--fire-minutes", "120", "--width", "0.08", "--height", "0.08", "--exposed",
          "top,bottom,left,right", "--bar", "-0.02:-0.02:1:20", "--bar", "0.02:0.02:1:20"},
         "no concrete left at R120"},
        {"200x200_R180",
         {"--fire-minutes", "180", "--width", "0.2", "--height", "0.2", "--exposed",
          "top,bottom,left,right", "--bar", "-0.06:-0.06:3:20", "--bar", "0.06:0.06:3:20"},
         "no concrete left at R180"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TWynik t = Uruchom_Narzedzie(p.przekroj + QStringList{"--temperatures"});
        EXPECT_EQ(t.status, 0) << t.bledy;
        EXPECT_NE(t.wyjscie.find(p.slowa), std::string::npos) << t.wyjscie;
        EXPECT_NE(t.wyjscie.find("\n1; -0,"), std::string::npos) << t.wyjscie;
        const TWynik j =
            Uruchom_Narzedzie(p.przekroj + QStringList{"--temperatures", "--format", "json"});
        EXPECT_NE(j.wyjscie.find("\"no_concrete_left\": true"), std::string::npos) << j.wyjscie;
        // The verdict in fire is that of the bars alone: under a small tension, inside.
        const TWynik c = Uruchom_Narzedzie(p.przekroj + QStringList{"--design-point", "0:-1"});
        EXPECT_EQ(c.status, 0) << c.bledy;
        EXPECT_NE(c.wyjscie.find(std::string("Fire: ") + p.slowa), std::string::npos) << c.wyjscie;
    }
}

// One exposed edge may lose the whole depth: a 50 mm rib exposed on its left edge only.
TEST(PozarNarzedzia, JednaKrawedzMozeStracicCalaGlebokosc)
{
    const QStringList zebro = {"--width", "0.05",      "--height",  "0.3",
                               "--bar",   "0:0:2:500", "--exposed", "left"};
    const TWynik a =
        Uruchom_Narzedzie(zebro + QStringList{"--burnt-depth", "0.04", "--design-point", "0:0"});
    EXPECT_EQ(a.status, 0) << a.bledy;
    const TWynik b = Uruchom_Narzedzie(zebro + QStringList{"--burnt-depth", "0.051"});
    EXPECT_EQ(b.status, 2);
    EXPECT_NE(b.bledy.find("at most 0.05 m"), std::string::npos) << b.bledy;
}

} // namespace
