// The manual page of tarlun-batch: the file in packaging/man is what the table of options
// gives, man renders it without warnings, and it lists every option of --help; --version.

#include "narzedzie_testowe.h"
#include "unt_wejscie.h"
#include "unt_wersja.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string Wyjscie(const QString& program, const QStringList& argumenty, int* status = nullptr,
                    std::string* bledy = nullptr)
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(srodowisko);
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    if (status)
        *status = p.exitCode();
    if (bledy)
        *bledy = p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

TEST(Podrecznik, PlikJestTymCoDajeTabelaOpcji)
{
    QFile f(QStringLiteral(TARLUN_STRONA_MAN));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), Wyjscie(QStringLiteral(TARLUN_PODRECZNIK), {}))
        << "rebuild packaging/man/tarlun-batch.1: cmake --build build --target "
           "tarlun_batch_podrecznik";
}

// man renders the page without a warning, and every option of --help is in it.
TEST(Podrecznik, ManPokazujeKazdaOpcjePomocy)
{
    int status = -1;
    std::string bledy;
    const std::string strona =
        Wyjscie(QStringLiteral("man"),
                {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", QStringLiteral(TARLUN_STRONA_MAN)},
                &status, &bledy);
    ASSERT_EQ(status, 0) << bledy;
    EXPECT_EQ(bledy, "");
    // The rendered text without the bold and underline of -Tutf8.
    const std::string tekst = QString::fromStdString(strona)
                                  .remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*m")))
                                  .remove(QRegularExpression(QStringLiteral(".\b")))
                                  .toStdString();
    EXPECT_NE(tekst.find("TARLUN-BATCH(1)"), std::string::npos) << tekst;
    const std::string pomoc = Uruchom_Narzedzie({"--help"}).wyjscie;
    static const QRegularExpression opcja(QStringLiteral("^  (-o, )?(--[a-z0-9-]+)( [^ ]+)?"),
                                          QRegularExpression::MultilineOption);
    int opcji = 0;
    for (auto it = opcja.globalMatch(QString::fromStdString(pomoc)); it.hasNext();) {
        const auto m = it.next();
        ++opcji;
        // The option with its value as --help shows it, as the tag of its paragraph (on a
        // line of its own, or followed by its text when it is short).
        const std::string z_wartoscia =
            "\n       " + (m.captured(1) + m.captured(2) + m.captured(3)).toStdString();
        const auto i = tekst.find(z_wartoscia);
        ASSERT_NE(i, std::string::npos) << z_wartoscia;
        const char po = tekst[i + z_wartoscia.size()];
        EXPECT_TRUE(po == '\n' || po == ' ') << z_wartoscia;
    }
    EXPECT_GE(opcji, 30);
    for (const char* czesc : {"NAME", "SYNOPSIS", "OPTIONS", "Exit status", "SEE ALSO"})
        EXPECT_NE(tekst.find(czesc), std::string::npos) << czesc;
}

// The paragraph of the accepted ranges says what the checks refuse: every range of their
// table stands in --help as an interval with its ends, the loads' as the one bound either way.
TEST(Podrecznik, ZakresyPomocySaTymiCoSprawdzane)
{
    const TWynik w = Uruchom_Narzedzie({"--help"});
    ASSERT_EQ(w.status, 0);
    const auto poczatek = w.wyjscie.find("Accepted ranges");
    ASSERT_NE(poczatek, std::string::npos);
    const auto koniec = w.wyjscie.find("\n\n", poczatek);
    ASSERT_NE(koniec, std::string::npos);
    std::string akapit = w.wyjscie.substr(poczatek, koniec - poczatek);
    std::replace(akapit.begin(), akapit.end(), '\n', ' ');
    auto calkowita = [](double v) { return std::to_string(static_cast<long long>(v)); };
    for (const TZakres& z : zakresy) {
        if (std::abs(z.do_) >= 1e6)
            continue; // the loads, below
        ASSERT_EQ(z.od, std::trunc(z.od)) << z.wielkosc;
        ASSERT_EQ(z.do_, std::trunc(z.do_)) << z.wielkosc;
        const std::string przedzial =
            std::string(z.od_otwarty ? "(" : "[") + calkowita(z.od) + ", " + calkowita(z.do_) + "]";
        EXPECT_NE(akapit.find(przedzial), std::string::npos) << z.wielkosc << " " << przedzial;
    }
    const std::string przed_granica = "load case within ";
    const auto w_granicy = akapit.find(przed_granica);
    ASSERT_NE(w_granicy, std::string::npos);
    double granica = 0;
    const char* tekst = akapit.c_str() + w_granicy + przed_granica.size();
    ASSERT_EQ(std::from_chars(tekst, akapit.c_str() + akapit.size(), granica).ec, std::errc());
    int obciazen = 0;
    for (const TZakres& z : zakresy)
        if (std::abs(z.do_) >= 1e6) {
            ++obciazen;
            EXPECT_EQ(z.do_, granica) << z.wielkosc;
            EXPECT_EQ(z.od, -granica) << z.wielkosc;
            EXPECT_FALSE(z.od_otwarty) << z.wielkosc;
        }
    EXPECT_EQ(obciazen, 2); // MEd and NEd
}

TEST(Podrecznik, Wersja)
{
    const TWynik w = Uruchom_Narzedzie({"--version"});
    EXPECT_EQ(w.status, 0);
    EXPECT_EQ(w.wyjscie, std::string("tarlun-batch ") + TARLUN_WERSJA + "\n");
    EXPECT_EQ(w.bledy, "");
}

} // namespace
