// The tool's standard fire: the field's burnt depth and bar temperatures in the fire curves,
// the temperature report in three forms, the map, and the errors.

#include "narzedzie_testowe.h"
#include "unt_liczby.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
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
    std::string krzywa;                           // the fire curve's name
    std::string czas;                             // "T min" or "maximum"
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
        else if (c[0] == "curve")
            t.krzywa = c[1];
        else if (c[0] == "time")
            t.czas = c[1];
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
    EXPECT_EQ(t.krzywa, "standard");
    EXPECT_EQ(t.czas, "90 min");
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

// The map's caption says the fire and the time in the language of --lang: the same field in
// Polish and in English differs only in the caption's line below the section.
TEST(PozarNarzedzia, MapaMaPodpisWJezykuRaportu)
{
    QTemporaryDir katalog;
    const auto mapa = [&](const QString& nazwa, const QStringList& opcje) {
        const QString plik = katalog.filePath(nazwa);
        const TWynik w = Uruchom_Narzedzie(slup + opcje + QStringList{"--temperature-map", plik});
        EXPECT_EQ(w.status, 0) << w.bledy;
        return QImage(plik);
    };
    const QImage en = mapa("en.png", {"--fire-minutes", "30"});
    const QImage pl = mapa("pl.png", {"--fire-minutes", "30", "--lang", "pl"});
    const QImage iso = mapa("iso.png", {"--fire-curve", "iso", "--fire-minutes", "30"});
    const QImage maks = mapa("maks.png", {"--fire-curve", "parametric", "--opening-factor", "0.1",
                                          "--absorptivity", "800", "--fire-load", "300"});
    ASSERT_EQ(en.size(), QSize(1000, 800));
    ASSERT_EQ(pl.size(), en.size());
    EXPECT_EQ(iso, en); // the standard fire named or not: one fire, one caption
    const int podpis_od = en.height() - 12 - 18, podpis_do = en.height() - 12;
    const auto rozne = [&](const QImage& a, const QImage& b, int od, int ile) {
        int n = 0;
        for (int y = od; y < od + ile; ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(rozne(en, pl, 0, podpis_od), 0);
    EXPECT_GT(rozne(en, pl, podpis_od, podpis_do - podpis_od), 50);
    EXPECT_GT(rozne(en, maks, podpis_od, podpis_do - podpis_od), 50);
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
                    "--temperatures: cannot be given together with a design point"},
        TBladPozaru{"nominalna_bez_czasu",
                    {"--fire-curve", "hydrocarbon"},
                    "--fire-curve hydrocarbon: needs --fire-minutes"},
        TBladPozaru{"parametryczna_bez_danych",
                    {"--fire-curve", "parametric", "--opening-factor", "0.04"},
                    "--fire-curve parametric: needs --absorptivity, --fire-load"},
        TBladPozaru{"dane_bez_parametrycznej",
                    {"--fire-curve", "external", "--fire-minutes", "30", "--fire-load", "300"},
                    "need --fire-curve parametric"},
        TBladPozaru{"otwory_zero",
                    {"--fire-curve", "parametric", "--opening-factor", "0", "--absorptivity",
                     "1160", "--fire-load", "300"},
                    "--opening-factor: \"0\" is not a number above zero"},
        TBladPozaru{"rozwoj",
                    {"--fire-curve", "parametric", "--growth", "quick"},
                    "--growth: \"quick\" is not slow, medium or fast"},
        TBladPozaru{"konwekcja_nominalnej",
                    {"--fire-curve", "iso", "--fire-minutes", "30", "--convection", "35"},
                    "--convection: needs --fire-curve FILE"},
        TBladPozaru{"krzywa_bez_pliku",
                    {"--fire-curve", "/nonexistent/curve.csv", "--fire-minutes", "30"},
                    "curve.csv"},
        TBladPozaru{"krzywa_z_glebokoscia",
                    {"--fire-curve", "external", "--fire-minutes", "30", "--burnt-depth", "0.02"},
                    "--burnt-depth: cannot be given together with --fire-minutes"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

const QStringList parametryczny = {"--fire-curve",   "parametric", "--opening-factor", "0.1",
                                   "--absorptivity", "800",        "--fire-load",      "300"};

QJsonObject Json(const TWynik& w)
{
    QJsonParseError blad{};
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(w.wyjscie), &blad).object();
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << w.wyjscie;
    return o;
}

// Every curve says its name and the time of its field in each form and on standard error;
// hotter curves give hotter bars at the same time.
TEST(KrzywePozaruNarzedzia, KazdaKrzywaPodajeNazweICzas)
{
    struct TPrzypadek {
        QStringList argumenty;
        const char* krzywa;
        const char* czas;
    };
    const TPrzypadek przypadki[] = {
        {{"--fire-curve", "external", "--fire-minutes", "60"}, "external", "60 min"},
        {{"--fire-minutes", "60"}, "standard", "60 min"},
        {{"--fire-curve", "hydrocarbon", "--fire-minutes", "60"}, "hydrocarbon", "60 min"},
        {parametryczny, "parametric", "maximum"},
    };
    std::vector<double> temperatury;
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom_Narzedzie(slup + p.argumenty +
                                           QStringList{"--temperatures", "--format", "csv"});
        ASSERT_EQ(w.status, 0) << w.bledy;
        const TTemperatury t = Czytaj_Csv(w.wyjscie);
        EXPECT_EQ(t.krzywa, p.krzywa);
        EXPECT_EQ(t.czas, p.czas);
        ASSERT_EQ(t.prety.size(), 4u);
        temperatury.push_back(std::stod(t.prety[0][3]));
        if (p.argumenty.front() == QStringLiteral("--fire-curve"))
            EXPECT_NE(w.bledy.find(std::string("note: fire: ") + p.krzywa + " curve, "),
                      std::string::npos)
                << w.bledy;
        else
            EXPECT_EQ(w.bledy, "");
    }
    // At 60 min: external (680 °C) < standard (945 °C) < hydrocarbon (1100 °C).
    EXPECT_LT(temperatury[0] + 50, temperatury[1]);
    EXPECT_LT(temperatury[1] + 20, temperatury[2]);

    // The text and the curve table say it too; the table's fire part comes from the field.
    const TWynik tekst = Uruchom_Narzedzie(slup + parametryczny + QStringList{"--temperatures"});
    ASSERT_EQ(tekst.status, 0) << tekst.bledy;
    EXPECT_NE(tekst.wyjscie.find("Fire curve: parametric (convection 35 W/m2K); each point's "
                                 "highest temperature over the whole fire"),
              std::string::npos)
        << tekst.wyjscie;
    EXPECT_NE(tekst.wyjscie.find("gamma = 13,140625"), std::string::npos) << tekst.wyjscie;
    const TWynik tabela = Uruchom_Narzedzie(slup + parametryczny);
    ASSERT_EQ(tabela.status, 0) << tabela.bledy;
    EXPECT_EQ(QByteArray::fromStdString(tabela.wyjscie).count("\r\n"), 1007);
    EXPECT_NE(tabela.bledy.find("note: fire: parametric curve, each point's highest"),
              std::string::npos);
}

// A fire that cools: the maxima by default, the field at a chosen time on request; the maxima
// are at least the field at any time, the values of Annex A in the JSON, the limits of the
// Annex broken said in the output and on standard error without refusing.
TEST(KrzywePozaruNarzedzia, ParametrycznyMaksimaIChwila)
{
    const QStringList json = {"--temperatures", "--format", "json"};
    const QJsonObject maks = Json(Uruchom_Narzedzie(slup + parametryczny + json));
    EXPECT_EQ(maks[QStringLiteral("fire_curve")].toString(), QStringLiteral("parametric"));
    EXPECT_EQ(maks[QStringLiteral("field")].toString(), QStringLiteral("maximum"));
    EXPECT_TRUE(maks[QStringLiteral("fire_minutes")].isNull());
    const QJsonObject par = maks[QStringLiteral("parametric")].toObject();
    EXPECT_DOUBLE_EQ(par[QStringLiteral("gamma")].toDouble(), 13.140625);
    EXPECT_NEAR(par[QStringLiteral("theta_max_C")].toDouble(), 1256.2977, 1e-3);
    EXPECT_EQ(par[QStringLiteral("cooling_rate_C_per_h_of_t_star")].toDouble(), 250);
    // Per real hour: the cooling branch falls from theta_max to 20 C between t_max and t_end.
    EXPECT_NEAR(
        par[QStringLiteral("cooling_rate_C_per_h")].toDouble(),
        (par[QStringLiteral("theta_max_C")].toDouble() - 20) /
            (par[QStringLiteral("t_end_h")].toDouble() - par[QStringLiteral("t_max_h")].toDouble()),
        1e-6 * 3285);
    EXPECT_TRUE(par[QStringLiteral("outside_validity")].toArray().isEmpty());
    const double pret_maks = maks[QStringLiteral("bars")]
                                 .toArray()[0]
                                 .toObject()[QStringLiteral("temperature_C")]
                                 .toDouble();
    for (const char* t : {"36", "60", "120"}) {
        const QJsonObject chwila =
            Json(Uruchom_Narzedzie(slup + parametryczny + json + QStringList{"--fire-minutes", t}));
        EXPECT_EQ(chwila[QStringLiteral("field")].toString(), QStringLiteral("highest_up_to_time"));
        EXPECT_EQ(chwila[QStringLiteral("fire_minutes")].toDouble(), std::stod(t));
        const double pret = chwila[QStringLiteral("bars")]
                                .toArray()[0]
                                .toObject()[QStringLiteral("temperature_C")]
                                .toDouble();
        EXPECT_GE(pret_maks, pret) << t;
        EXPECT_GE(maks[QStringLiteral("burnt_depth_m")].toDouble(),
                  chwila[QStringLiteral("burnt_depth_m")].toDouble())
            << t;
    }
    // The bar 40 mm in keeps warming after the gas has cooled: its maximum lies above the
    // field at the end of heating.
    const QJsonObject szczyt =
        Json(Uruchom_Narzedzie(slup + parametryczny + json + QStringList{"--fire-minutes", "36"}));
    EXPECT_GT(pret_maks, szczyt[QStringLiteral("bars")]
                                 .toArray()[0]
                                 .toObject()[QStringLiteral("temperature_C")]
                                 .toDouble() +
                             50);

    const TWynik poza = Uruchom_Narzedzie(
        slup +
        QStringList{"--fire-curve", "parametric", "--opening-factor", "0.3", "--absorptivity",
                    "2500", "--fire-load", "300", "--growth", "fast"} +
        json);
    ASSERT_EQ(poza.status, 0) << poza.bledy;
    EXPECT_EQ(Json(poza)[QStringLiteral("parametric")]
                  .toObject()[QStringLiteral("outside_validity")]
                  .toArray()
                  .size(),
              2);
    EXPECT_NE(poza.bledy.find("warning: outside the validity of the parametric fire "
                              "(EN 1991-1-2 Annex A): the opening factor 0.3"),
              std::string::npos)
        << poza.bledy;
}

// A fire that cools, checked after its peak: every point keeps its highest temperature up to
// the time asked (concrete past 500 C and heated steel do not regain their strength), so the
// fire check neither vanishes nor grows kinder as the fire cools; each form says so.
TEST(KrzywePozaruNarzedzia, PoSzczycieNajwyzszaDoChwili)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("stygnie.csv"));
    // 0,35 × 0,5 m, two bars 20 mm at mid-height, 30 mm cover, all four faces exposed.
    const QString przekroj = katalog.filePath(QStringLiteral("dane.txt"));
    for (const auto& [nazwa, tresc] :
         {std::pair{plik, "0;20\n30;900\n60;20\n"},
          std::pair{przekroj, "0,35\r\n0,50\r\n50\r\n1,4\r\n435\r\n200\r\n0,03\r\n2\r\n-0,1\r\n"
                              "-0,2\r\n4,0\r\n20\r\n0,1\r\n0,2\r\n4,0\r\n620\r\n"}}) {
        QFile f(nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    const QStringList duzy = {"--section", przekroj};
    const QStringList annex = {"--fire-curve",   "parametric", "--opening-factor", "0.04",
                               "--absorptivity", "1160",       "--fire-load",      "600"};
    struct TPrzypadek {
        QStringList pozar;
        const char* pozno; // a time long after the peak
    };
    const TPrzypadek przypadki[] = {{duzy + annex, "441"},
                                    {slup + QStringList{"--fire-curve", plik}, "120"}};
    for (const auto& p : przypadki) {
        const auto wynik = [&](const QStringList& reszta) {
            const TWynik w = Uruchom_Narzedzie(p.pozar + reszta);
            EXPECT_EQ(w.bledy.find("error"), std::string::npos) << w.bledy;
            return w;
        };
        const QStringList json = {"--temperatures", "--format", "json"};
        const QJsonObject maks = Json(wynik(json));
        const QJsonObject pozno = Json(wynik(json + QStringList{"--fire-minutes", p.pozno}));
        EXPECT_EQ(pozno[QStringLiteral("field")].toString(), QStringLiteral("highest_up_to_time"));
        EXPECT_GT(maks[QStringLiteral("burnt_depth_m")].toDouble(), 0.0);
        // Long after the fire the highest temperatures up to then are the whole fire's.
        EXPECT_NEAR(pozno[QStringLiteral("burnt_depth_m")].toDouble(),
                    maks[QStringLiteral("burnt_depth_m")].toDouble(), 0.0015);
        const QJsonArray pm = maks[QStringLiteral("bars")].toArray();
        const QJsonArray pp = pozno[QStringLiteral("bars")].toArray();
        ASSERT_EQ(pm.size(), pp.size());
        // The bars deep inside may still warm after the time asked: never above the maxima.
        for (qsizetype i = 0; i < pm.size(); ++i)
            EXPECT_LE(pp[i].toObject()[QStringLiteral("temperature_C")].toDouble(),
                      pm[i].toObject()[QStringLiteral("temperature_C")].toDouble() + 1)
                << i;
        // The check at a point keeps its fire columns, as strict as the maxima's.
        const QStringList punkt = {"--design-point", "280:1500", "--format", "csv"};
        const TWynik csv_maks = wynik(punkt);
        const TWynik csv_pozno = wynik(punkt + QStringList{"--fire-minutes", p.pozno});
        const auto pozar_kolumny = [](const std::string& t) {
            const std::string w = t.substr(t.find('\n') + 1);
            return w.substr(w.find("yes,") == std::string::npos ? w.find("no,") : w.find("yes,"));
        };
        EXPECT_EQ(pozar_kolumny(csv_pozno.wyjscie), pozar_kolumny(csv_maks.wyjscie))
            << csv_pozno.wyjscie;
        EXPECT_NE(
            csv_pozno.bledy.find("highest temperature up to " + std::string(p.pozno) + " min"),
            std::string::npos)
            << csv_pozno.bledy;
        const TWynik tekst = wynik(QStringList{"--temperatures", "--fire-minutes", p.pozno});
        EXPECT_NE(tekst.wyjscie.find("highest temperature up to " + std::string(p.pozno)),
                  std::string::npos);
        const TTemperatury t = Czytaj_Csv(
            wynik(QStringList{"--temperatures", "--format", "csv", "--fire-minutes", p.pozno})
                .wyjscie);
        EXPECT_EQ(t.czas, "highest up to " + std::string(p.pozno) + " min");
    }
}

// A short fire whose 500 C isotherm has not entered the section yet: the fire check asked for
// is still made (the bars are warm), never left out as if no fire were computed.
TEST(KrzywePozaruNarzedzia, PoleBezIzotermyNadalSprawdzane)
{
    const TWynik w = Uruchom_Narzedzie(
        slup + QStringList{"--fire-minutes", "5", "--design-point", "100:1000", "--format", "csv"});
    ASSERT_EQ(w.status, 0) << w.bledy;
    const std::string wiersz = w.wyjscie.substr(w.wyjscie.find('\n') + 1);
    // Normal and fire columns alike filled: thirteen fields, none empty.
    EXPECT_EQ(std::count(wiersz.begin(), wiersz.end(), ','), 12) << w.wyjscie;
    EXPECT_EQ(wiersz.find(",,"), std::string::npos) << w.wyjscie;
    const QJsonObject t = Json(Uruchom_Narzedzie(
        slup + QStringList{"--fire-minutes", "5", "--temperatures", "--format", "json"}));
    EXPECT_EQ(t[QStringLiteral("burnt_depth_m")].toDouble(), 0.0);
}

// The engineer's curve listing the standard curve every minute, with the standard's
// convection, gives the standard curve's bars and burnt depth; point or comma, with a header
// or without one.
TEST(KrzywePozaruNarzedzia, WlasnaKrzywaNormowychWartosciJakNormowa)
{
    QTemporaryDir katalog;
    const auto zapisz = [&](const char* nazwa, const std::string& tresc) {
        const QString plik = katalog.filePath(QString::fromLatin1(nazwa));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc.data(), static_cast<qint64>(tresc.size()));
        return plik;
    };
    std::string kropka = "time_min,temperature_C\n", przecinek;
    for (int t = 0; t <= 90; ++t) {
        const double temp = 20 + 345 * std::log10(8.0 * t + 1);
        std::string v = std::to_string(temp);
        kropka += std::to_string(t) + "," + v + "\n";
        std::replace(v.begin(), v.end(), '.', ',');
        przecinek += std::to_string(t) + ";" + v + "\r\n";
    }
    const QStringList csv = {"--fire-minutes", "90", "--temperatures", "--format", "csv"};
    const TTemperatury normowa = Czytaj_Csv(Uruchom_Narzedzie(slup + csv).wyjscie);
    for (const QString& plik : {zapisz("kropka.csv", kropka), zapisz("przecinek.csv", przecinek)}) {
        const TWynik w =
            Uruchom_Narzedzie(slup + csv + QStringList{"--fire-curve", plik, "--convection", "25"});
        ASSERT_EQ(w.status, 0) << w.bledy;
        const TTemperatury t = Czytaj_Csv(w.wyjscie);
        EXPECT_EQ(t.czas, "90 min");
        ASSERT_EQ(t.prety.size(), normowa.prety.size());
        for (std::size_t i = 0; i < t.prety.size(); ++i)
            EXPECT_NEAR(std::stod(t.prety[i][3]), std::stod(normowa.prety[i][3]), 1) << i;
        EXPECT_NEAR(std::stod(t.glebokosc), std::stod(normowa.glebokosc), 0.001);
        // With a natural fire's convection (the default) the field is hotter.
        const TWynik naturalny = Uruchom_Narzedzie(slup + csv + QStringList{"--fire-curve", plik});
        EXPECT_GT(std::stod(Czytaj_Csv(naturalny.wyjscie).prety[0][3]),
                  std::stod(normowa.prety[0][3]));
    }
}

// A bad curve file is refused whole, naming its line, exit 2, nothing written.
TEST(KrzywePozaruNarzedzia, ZleKrzyweOdrzucaneZNumeremLinii)
{
    QTemporaryDir katalog;
    struct TPrzypadek {
        const char* tresc;
        const char* fragment;
    };
    const TPrzypadek przypadki[] = {
        {"t;T\n0;20\n10;800\n10;900\n", "line 4: the time 10 min does not follow"},
        {"0;20\n\n10;800\n5;900\n", "line 4: the time 5 min does not follow"},
        {"0;20\n10;abc\n", "line 2: the temperature \"abc\" is not a number"},
        {"0;20\n10;800;5\n", "line 2: expected two fields"},
        {"0;20\n10;inf\n", "line 2: the temperature"},
        {"0;20\nnan;800\n", "line 2: the time \"nan\" is not a number"},
        {"0;20\n10;2000\n", "line 2: the temperature 2000 C must lie between 0 and 1600 C"},
        {"5;20\n10;800\n", "line 1: the curve must start at time 0"},
        {"0;20\n", "at least two points"},
        {"time;temperature\n", "at least two points"},
        {"0;20\n10;800\ntime;temperature\n", "line 3: the time \"time\" is not a number"},
    };
    int nr = 0;
    for (const auto& p : przypadki) {
        const QString plik = katalog.filePath(QStringLiteral("k%1.csv").arg(nr++));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.tresc);
        f.close();
        const TWynik w = Uruchom_Narzedzie(
            slup + QStringList{"--fire-curve", plik, "--fire-minutes", "5", "--temperatures"});
        EXPECT_EQ(w.status, 2) << p.tresc;
        EXPECT_NE(w.bledy.find(p.fragment), std::string::npos) << p.tresc << w.bledy;
        EXPECT_EQ(w.wyjscie, "");
    }
    // A curve that does not cool needs a time; one that stays hot never passes its maxima.
    const QString rosnie = katalog.filePath(QStringLiteral("rosnie.csv"));
    QFile f(rosnie);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0;20\n60;900\n");
    f.close();
    const TWynik w = Uruchom_Narzedzie(slup + QStringList{"--fire-curve", rosnie});
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.bledy.find("the curve does not cool"), std::string::npos) << w.bledy;
    const TWynik poza = Uruchom_Narzedzie(
        slup + QStringList{"--fire-curve", rosnie, "--fire-minutes", "61", "--temperatures"});
    EXPECT_EQ(poza.status, 2);
    EXPECT_NE(poza.bledy.find("beyond the last point of the fire curve"), std::string::npos)
        << poza.bledy;
}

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

// A fire that cools leaving no concrete: no fire resistance class is named, since the field
// is that of the maxima, not of a time of the standard fire.
TEST(KrzywePozaruNarzedzia, BezBetonuWPozarzeKtoryStygnie)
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
    const TWynik t = Uruchom_Narzedzie(maly + QStringList{"--temperatures"});
    ASSERT_EQ(t.status, 0) << t.bledy;
    EXPECT_NE(t.wyjscie.find("no concrete left: the bars carry alone"), std::string::npos)
        << t.wyjscie;
    EXPECT_EQ(t.wyjscie.find("at R"), std::string::npos) << t.wyjscie;
    const TWynik c = Uruchom_Narzedzie(maly + QStringList{"--design-point", "0:-1"});
    EXPECT_NE(c.wyjscie.find("Fire: no concrete left: the bars carry alone"), std::string::npos)
        << c.wyjscie;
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
