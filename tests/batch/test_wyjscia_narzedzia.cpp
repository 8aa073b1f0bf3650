// The tool's outputs on hostile targets: devices, pipes, links, read-only and another
// user's files, outputs that are one file, failed runs, standard output and endings; outputs
// that are always valid, error lines that quote what comes from a file, and file names that
// are not UTF-8.

#include "narzedzie_testowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

namespace {

struct TKatalog {
    QTemporaryDir katalog;
    QString Sciezka(const char* nazwa) const { return katalog.filePath(QString::fromUtf8(nazwa)); }
    QString Plik(const char* nazwa, const QByteArray& tresc) const
    {
        QFile f(Sciezka(nazwa));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return f.fileName();
    }
};

QByteArray Tresc(const QString& nazwa)
{
    QFile f(nazwa);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

struct stat Stan(const QString& nazwa)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(nazwa).constData(), &st), 0) << nazwa.toStdString();
    return st;
}

// A character device like /dev/null (1, 3) or /dev/full (1, 7): a private copy as root, else
// the system's own, which another user cannot replace anyway.
QString Urzadzenie(const TKatalog& k, const char* nazwa, unsigned numer)
{
    const QString n = k.Sciezka(nazwa);
    if (::mknod(QFile::encodeName(n).constData(), S_IFCHR | 0666, makedev(1, numer)) == 0)
        return n;
    return numer == 3 ? QStringLiteral("/dev/null") : QStringLiteral("/dev/full");
}

// Each drawn output and the file it is written into.
struct TWyjscie {
    const char* nazwa;
    QStringList opcje; // the options before the output's own
    const char* opcja;
    const char* plik; // a name with the right ending
    QByteArray poczatek;
};

const std::array<TWyjscie, 4> wyjscia = {{
    {"raport", {}, "--report", "r.pdf", "%PDF-"},
    {"wykres", {}, "--plot", "w.svg", "<?xml"},
    {"mapa", {"--fire-minutes", "30"}, "--temperature-map", "m.png", "\x89PNG"},
    {"tekst", {}, "-o", "t.txt", "   0,000; -1044,000"},
}};

} // namespace

// A device, a pipe and a link to a device elsewhere are written into, never replaced.
TEST(WyjsciaNarzedzia, UrzadzeniaPotokiIDowiazaniaSaZapisywane)
{
    for (const TWyjscie& w : wyjscia) {
        SCOPED_TRACE(w.nazwa);
        TKatalog k;
        TKatalog inny;
        const QString urzadzenie = Urzadzenie(inny, "n.pdf", 3);
        const QString nazwa = k.Sciezka(w.plik);
        ASSERT_TRUE(QFile::link(urzadzenie, nazwa));
        TWynik r = Uruchom_Narzedzie(QStringList(w.opcje) << w.opcja << nazwa);
        EXPECT_EQ(r.status, 0) << r.bledy;
        EXPECT_TRUE(S_ISLNK(Stan(nazwa).st_mode));
        EXPECT_TRUE(S_ISCHR(Stan(urzadzenie).st_mode));

        const QString potok = inny.Sciezka(w.plik);
        ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
        // The reading end opened first without waiting, so that the tool's write does not
        // block: the pipe's buffer made large enough for the whole output.
        const int fd = ::open(QFile::encodeName(potok).constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        ::fcntl(fd, F_SETPIPE_SZ, 1 << 20);
        r = Uruchom_Narzedzie(QStringList(w.opcje) << w.opcja << potok);
        std::array<char, 32> bufor{};
        const auto ile = ::read(fd, bufor.data(), bufor.size());
        ::close(fd);
        EXPECT_EQ(r.status, 0) << r.bledy;
        EXPECT_TRUE(QByteArray(bufor.data(), ile > 0 ? ile : 0).startsWith(w.poczatek));
        EXPECT_TRUE(S_ISFIFO(Stan(potok).st_mode));
    }
}

// A regular file replaced keeps its mode and its owner; a file of two names is written in
// place, so that both show the new contents.
TEST(WyjsciaNarzedzia, ZastapionyPlikZachowujeTrybWlascicielaIDowiazaniaTwarde)
{
    for (const TWyjscie& w : wyjscia) {
        SCOPED_TRACE(w.nazwa);
        TKatalog k;
        const QString plik = k.Plik(w.plik, "stary");
        ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0444), 0);
        // Another owner can be given only as root; then the owner must stay.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(plik).constData(), 1234, 5678), 0);
        }
        const struct stat przed = Stan(plik);
        TWynik r = Uruchom_Narzedzie(QStringList(w.opcje) << w.opcja << plik);
        ASSERT_EQ(r.status, 0) << r.bledy;
        const struct stat po = Stan(plik);
        EXPECT_TRUE(Tresc(plik).startsWith(w.poczatek));
        EXPECT_EQ(po.st_mode & 07777, 0444u);
        EXPECT_EQ(po.st_uid, przed.st_uid);
        EXPECT_EQ(po.st_gid, przed.st_gid);
        if (root) {
            EXPECT_EQ(po.st_uid, 1234u);
        }

        const QString twardy = k.Sciezka("twardy");
        ASSERT_EQ(
            ::link(QFile::encodeName(plik).constData(), QFile::encodeName(twardy).constData()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(plik).constData(), 0644), 0);
        QFile(plik).open(QIODevice::WriteOnly);
        r = Uruchom_Narzedzie(QStringList(w.opcje) << w.opcja << plik);
        ASSERT_EQ(r.status, 0) << r.bledy;
        EXPECT_TRUE(Tresc(twardy).startsWith(w.poczatek));
        EXPECT_EQ(Tresc(twardy), Tresc(plik));
        EXPECT_EQ(Stan(twardy).st_ino, Stan(plik).st_ino);
        EXPECT_EQ(Stan(plik).st_nlink, 2u);
        // Nothing is left beside the targets.
        EXPECT_EQ(QDir(k.katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// A new file takes 0666 less the umask, as a file the shell makes.
TEST(WyjsciaNarzedzia, NowyPlikMaTrybZUmaski)
{
    TKatalog k;
    const mode_t dawna = ::umask(027);
    const TWynik r = Uruchom_Narzedzie({"--report", k.Sciezka("r.pdf"), "-o", k.Sciezka("t.txt")});
    ::umask(dawna);
    ASSERT_EQ(r.status, 0) << r.bledy;
    EXPECT_EQ(Stan(k.Sciezka("r.pdf")).st_mode & 07777, 0640u);
    EXPECT_EQ(Stan(k.Sciezka("t.txt")).st_mode & 07777, 0640u);
}

// Two outputs that are one file, however spelt or linked, are refused before anything is
// written; so is an output that is an input.
TEST(WyjsciaNarzedzia, DwaWyjsciaJednymPlikiemSaOdrzucane)
{
    TKatalog k;
    const QString dir = k.katalog.path();
    QFile::link(k.Sciezka("b.png"), k.Sciezka("a.png"));
    k.Plik("h1.png", "stary");
    ASSERT_EQ(::link(QFile::encodeName(k.Sciezka("h1.png")).constData(),
                     QFile::encodeName(k.Sciezka("h2.png")).constData()),
              0);
    const QStringList pozar = {"--fire-minutes", "30"};
    const std::array<QStringList, 6> przypadki = {{
        {"--report", dir + "/wynik", "-o", dir + "/wynik"},
        {"--report", dir + "/wynik", "-o", dir + "/./wynik"},
        {"--report", dir + "/wynik", "-o", dir + "/../" + QDir(dir).dirName() + "/wynik"},
        QStringList(pozar) << "--plot" << dir + "/a.png"
                           << "--temperature-map" << dir + "/b.png",
        QStringList(pozar) << "--plot" << dir + "/h1.png"
                           << "--temperature-map" << dir + "/h2.png",
        {"--plot", dir + "/x.png", "--report", dir + "/x.png"},
    }};
    for (const QStringList& a : przypadki) {
        SCOPED_TRACE(a.join(' ').toStdString());
        const TWynik r = Uruchom_Narzedzie(a);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.wyjscie.empty());
        EXPECT_EQ(std::count(r.bledy.begin(), r.bledy.end(), '\n'), 1) << r.bledy;
    }
    EXPECT_EQ(Tresc(k.Sciezka("h1.png")), QByteArray("stary"));
    for (const char* n : {"wynik", "b.png", "x.png"})
        EXPECT_FALSE(QFileInfo::exists(k.Sciezka(n))) << n;
    const TWynik r = Uruchom_Narzedzie({"--report", dir + "/wynik", "-o", dir + "/wynik"});
    EXPECT_NE(r.bledy.find("are the same file"), std::string::npos) << r.bledy;
}

// A run that fails writes none of its outputs and replaces no older one.
TEST(WyjsciaNarzedzia, NieudanyPrzebiegNieZapisujeNic)
{
    TKatalog k;
    const QString raport = k.Plik("r.pdf", "stary raport");
    const QString mapa = k.Plik("m.png", "stara mapa");
    const QString pelne = Urzadzenie(k, "full", 7);
    const TWynik r =
        Uruchom_Narzedzie({"--fire-minutes", "30", "--report", raport, "--temperature-map", mapa,
                           "--plot", k.Sciezka("w.svg"), "-o", pelne});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.bledy.find("No space left on device"), std::string::npos) << r.bledy;
    EXPECT_EQ(Tresc(raport), QByteArray("stary raport"));
    EXPECT_EQ(Tresc(mapa), QByteArray("stara mapa"));
    EXPECT_FALSE(QFileInfo::exists(k.Sciezka("w.svg")));
    // A load case that does not read.
    const QString przypadki = k.Plik("p.csv", "1;2\n3;x\n");
    EXPECT_EQ(Uruchom_Narzedzie({"--design-points", przypadki, "--report", raport}).status, 2);
    EXPECT_EQ(Tresc(raport), QByteArray("stary raport"));
    EXPECT_EQ(QDir(k.katalog.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// "-" is standard output for the report as for -o, never a file named "-"; standard output
// carries one output only.
TEST(WyjsciaNarzedzia, KreskaToWyjscieStandardowe)
{
    TKatalog k;
    const QString tekst = k.Sciezka("t.txt");
    QProcess p;
    p.setWorkingDirectory(k.katalog.path());
    p.start(QStringLiteral(TARLUN_BATCH), {"--report", "-", "-o", tekst});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("%PDF-"));
    EXPECT_TRUE(Tresc(tekst).startsWith("   0,000; -1044,000"));
    EXPECT_FALSE(QFileInfo::exists(k.Sciezka("-")));

    for (const QStringList& a :
         {QStringList{"--report", "-"}, QStringList{"--report", "-", "-o", "-"},
          QStringList{"--plot", "-", "-o", tekst}}) {
        p.start(QStringLiteral(TARLUN_BATCH), a);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 2) << a.join(' ').toStdString();
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(k.Sciezka("-")));
}

// A name whose ending names another form is refused, and nothing is written.
TEST(WyjsciaNarzedzia, KoncowkaSprzecznaZFormaJestOdrzucana)
{
    TKatalog k;
    const std::array<std::pair<QStringList, const char*>, 7> przypadki = {{
        {{"--fire-minutes", "30", "--temperature-map", k.Sciezka("m.svg")}, "the map is PNG"},
        {{"--report", k.Sciezka("r.svg")}, "the report is PDF"},
        {{"--report", k.Sciezka("r.PNG")}, "the report is PDF"},
        {{"-o", k.Sciezka("t.pdf")}, "the output is text"},
        {{"--format", "json", "-o", k.Sciezka("t.csv")}, "the output is JSON"},
        {{"--format", "csv", "-o", k.Sciezka("t.json")}, "the output is CSV"},
        {{"--plot", k.Sciezka("w.pdf")}, "must end in .png or .svg"},
    }};
    for (const auto& [a, fragment] : przypadki) {
        SCOPED_TRACE(a.join(' ').toStdString());
        const TWynik r = Uruchom_Narzedzie(a);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.bledy.find(fragment), std::string::npos) << r.bledy;
    }
    EXPECT_TRUE(QDir(k.katalog.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Endings that fit, or name no form, are taken.
    for (const QStringList& a :
         {QStringList{"--report", k.Sciezka("r.Pdf")}, QStringList{"--report", k.Sciezka("r.2026")},
          QStringList{"--format", "json", "-o", k.Sciezka("t.json")}}) {
        const TWynik r = Uruchom_Narzedzie(a);
        EXPECT_EQ(r.status, 0) << r.bledy;
    }
}

namespace {

// The tool run with arguments passed as bytes, as a shell passes them (QProcess would encode
// them as UTF-8 text).
TWynik Uruchom_Bajty(const std::vector<std::string>& argumenty, const QString& katalog)
{
    const QString wyjscie = katalog + QStringLiteral("/.wyjscie");
    const QString bledy = katalog + QStringLiteral("/.bledy");
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        std::string program = TARLUN_BATCH;
        argv.push_back(program.data());
        std::vector<std::string> kopie = argumenty;
        for (std::string& a : kopie)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int o = ::open(QFile::encodeName(wyjscie).constData(), O_WRONLY | O_CREAT, 0600);
        const int e = ::open(QFile::encodeName(bledy).constData(), O_WRONLY | O_CREAT, 0600);
        if (o < 0 || e < 0 || ::chdir(QFile::encodeName(katalog).constData()) != 0)
            ::_exit(127);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    TWynik w{WIFEXITED(stan) ? WEXITSTATUS(stan) : -1, Tresc(wyjscie).toStdString(),
             Tresc(bledy).toStdString()};
    QFile::remove(wyjscie);
    QFile::remove(bledy);
    return w;
}

bool Utf8(const QByteArray& t)
{
    QStringDecoder d(QStringDecoder::Utf8);
    const QString s = d(t);
    return !d.hasError();
}

} // namespace

// Every JSON output parses and is UTF-8, every SVG is well-formed, no number is inf or -0,
// and names that cannot be written are made valid, which the tool says.
TEST(WyjsciaNarzedzia, WyjscieZawszePoprawne)
{
    TWynik r = Uruchom_Narzedzie(
        {"--fire-minutes", "1e-12", "--temperatures", "--format", "json", "--grid", "10x20"});
    ASSERT_EQ(r.status, 0) << r.bledy;
    QJsonParseError blad{};
    QJsonDocument::fromJson(QByteArray::fromStdString(r.wyjscie), &blad);
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << r.wyjscie;
    EXPECT_EQ(r.wyjscie.find("inf"), std::string::npos) << r.wyjscie;

    for (const char* forma : {"json", "csv", "text"}) {
        r = Uruchom_Narzedzie({"--fire-minutes", "30", "--moisture", "-0", "--temperatures",
                               "--format", forma, "--grid", "10x20"});
        ASSERT_EQ(r.status, 0) << r.bledy;
        // A minus before a zero that no digit follows.
        EXPECT_FALSE(std::regex_search(r.wyjscie, std::regex("-0(?![.,]?[0-9])"))) << r.wyjscie;
    }

    TKatalog k;
    const QString przypadki = k.Plik("p.csv", QByteArray("A\x1b[31m\xff;10;100\n\x01", 16) +
                                                  QByteArray("B\xc2\x9b;1;1\nC\xef\xbf\xbe;2;2\n"));
    for (const char* forma : {"json", "csv", "text"}) {
        r = Uruchom_Narzedzie({"--design-points", przypadki, "--format", forma});
        ASSERT_EQ(r.status, 0) << r.bledy;
        EXPECT_TRUE(Utf8(QByteArray::fromStdString(r.wyjscie))) << forma;
        EXPECT_TRUE(std::none_of(r.wyjscie.begin(), r.wyjscie.end(), [](char c) {
            return c == '\x1b' || c == '\x01';
        })) << forma;
        EXPECT_NE(r.bledy.find("note: 3 load-case names held control characters or bytes that "
                               "are not UTF-8 text, written as U+FFFD"),
                  std::string::npos)
            << r.bledy;
        if (std::string(forma) == "json") {
            const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(r.wyjscie));
            ASSERT_TRUE(d.isArray()) << r.wyjscie;
            EXPECT_EQ(d.array()[0].toObject()[QStringLiteral("name")].toString(),
                      QStringLiteral("A\uFFFD[31m\uFFFD"));
        }
    }
    r = Uruchom_Narzedzie({"--design-points", przypadki, "--plot", k.Sciezka("w.svg")});
    ASSERT_EQ(r.status, 0) << r.bledy;
    QXmlStreamReader xml(Tresc(k.Sciezka("w.svg")));
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

// What comes from a file is quoted, its control characters escaped, and cut; a value the
// tool reports is the one the user entered.
TEST(WyjsciaNarzedzia, BledyCytujaTekstZPliku)
{
    TKatalog k;
    const QByteArray zly = QByteArray("\x1b]0;TITLE\x07\rZZ\x00Q", 15) + QByteArray(60000, 'q');
    const QString przekroj = k.Plik("s.txt", zly + "\n0,5\n30\n1,5\n500\n200\n0\n0\n");
    const QString przypadki = k.Plik("p.csv", QByteArray("1;2\n\x1b[2J\x9b;1;x\n"));
    const std::array<std::pair<QStringList, const char*>, 3> przypadki_bledow = {{
        {{"--section", przekroj}, "tarlun-batch: line 1: \"\\x1b]0;TITLE\\x07\\rZZ\\x00Qqqqq"},
        {{"--design-points", przypadki},
         "tarlun-batch: load cases, line 2: \"\\x1b[2J\\x9b;1;x\" is not [NAME,] MED, NED\n"},
        {{"--width", "0.35", "--exposed", "left,right", "--burnt-depth", "0.2"},
         "tarlun-batch: burnt depth 0.2 m is too large (at most 0.175 m: half the side between "
         "two exposed opposite edges, the whole side from a single exposed edge)\n"},
    }};
    for (const auto& [a, poczatek] : przypadki_bledow) {
        const TWynik r = Uruchom_Narzedzie(a);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.bledy.rfind(poczatek, 0), 0u) << r.bledy;
        EXPECT_LT(r.bledy.size(), 200u);
        EXPECT_EQ(std::count_if(r.bledy.begin(), r.bledy.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                  1); // the line's end only
    }
    const TWynik r = Uruchom_Narzedzie({"--section", przekroj});
    // maks_cytatu characters of the value, then the mark of the cut.
    EXPECT_NE(r.bledy.find("Q" + std::string(45, 'q') + "...\" is not a number"), std::string::npos)
        << r.bledy;
}

// A file name that is not UTF-8 text is used byte for byte.
TEST(WyjsciaNarzedzia, NazwyPlikowBezZmian)
{
    TKatalog k;
    const std::string nazwa = "o\xff.txt";
    TWynik r = Uruchom_Bajty({"-o", nazwa}, k.katalog.path());
    ASSERT_EQ(r.status, 0) << r.bledy;
    const QByteArray sciezka = QFile::encodeName(k.katalog.path()) + "/o\xff.txt";
    const int odczyt = ::open(sciezka.constData(), O_RDONLY);
    ASSERT_GE(odczyt, 0) << "no file of that name";
    std::string tresc(100000, '\0');
    tresc.resize(std::max<ssize_t>(0, ::read(odczyt, tresc.data(), tresc.size())));
    ::close(odczyt);
    EXPECT_EQ(tresc, Uruchom_Narzedzie({}).wyjscie);
    ::unlink(sciezka.constData());

    // The file read back as a load-case file and as a section file.
    const QByteArray przypadki = QFile::encodeName(k.katalog.path()) + "/p\xff.csv";
    const int fd = ::open(przypadki.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "1;2\n", 4), 4);
    ::close(fd);
    r = Uruchom_Bajty({"--design-points", "p\xff.csv"}, k.katalog.path());
    ::unlink(przypadki.constData());
    EXPECT_EQ(r.status, 0) << r.bledy;
    EXPECT_EQ(r.wyjscie.rfind("1: MEd = 1,000, NEd = 2,000", 0), 0u) << r.wyjscie;
    r = Uruchom_Bajty({"--section", "b\xff.xml"}, k.katalog.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.bledy.find("cannot open b\\xff.xml: No such file or directory"), std::string::npos)
        << r.bledy;
}

// Biaxial work is bounded before it starts: refused with its figure and the limit where it
// would take more than a few seconds (a file's surface took 292 s before the bound).
TEST(WyjsciaNarzedzia, PracaPowierzchniJestOgraniczona)
{
    TKatalog k;
    const QString plik = k.Plik("p.csv", "1;1;100\n2;2;200\n");
    struct TPrzypadekPracy {
        QStringList opcje;
        int status;
        const char* fragment;
    };
    const std::array<TPrzypadekPracy, 5> przypadki = {{
        {{"--grid", "10x20000", "--fck", "90"},
         2,
         "over 200000 concrete cells (cell by cell above C50/60) at normal temperature and in "
         "fire, 14457600000 sums, more than 100000000"},
        {{"--fck", "90"}, 2, "over 5000 concrete cells"},
        {{"--grid", "10x20000", "--fck", "50"}, 2, "over 20000 rows"},
        {{"--grid", "25x50", "--fck", "90"}, 0, ""},
        {{"--grid", "10x1000", "--fck", "50"}, 0, ""},
    }};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opcje.join(' ').toStdString());
        const TWynik r = Uruchom_Narzedzie(QStringList{"--design-points", plik} << p.opcje);
        EXPECT_EQ(r.status, p.status) << r.bledy;
        EXPECT_NE(r.bledy.find(p.fragment), std::string::npos) << r.bledy;
    } // One solved contour, above C50/60 cell by cell: 200 000 cells with fire took 4 to 9 s.
    for (const QStringList& a :
         {QStringList{"--contour", "100"}, QStringList{"--design-point", "1:1:100"}}) {
        SCOPED_TRACE(a.join(' ').toStdString());
        TWynik r = Uruchom_Narzedzie(QStringList{"--grid", "10x20000", "--fck", "90"} << a);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.bledy.find("200000 concrete cells (cell by cell above C50/60) at normal "
                               "temperature and in fire: 400000 cells to sum, more than 100000"),
                  std::string::npos)
            << r.bledy;
        r = Uruchom_Narzedzie(QStringList{"--grid", "10x5000", "--fck", "90"} << a);
        EXPECT_EQ(r.status, 0) << r.bledy;
    }
}

// What a long load-case file makes the tool hold is bounded: the report lists the first 500
// cases and counts the rest with its verdict, the chart draws the first 5000, and running out
// of memory is an error that names the file.
TEST(WyjsciaNarzedzia, DlugiPlikPrzypadkowJestStreszczany)
{
    TKatalog k;
    QByteArray tresc;
    for (int i = 0; i < 6000; ++i)
        tresc += QByteArray::number(i % 200) + ";" + QByteArray::number(i % 1500) + "\n";
    tresc += "500;1000\n"; // the one case outside, beyond those listed
    const QString plik = k.Plik("p.csv", tresc);
    const TWynik r =
        Uruchom_Narzedzie({"--design-points", plik, "-o", k.Sciezka("t.txt"), "--report",
                           k.Sciezka("r.pdf"), "--plot", k.Sciezka("w.svg")});
    EXPECT_EQ(r.status, 1) << r.bledy;
    EXPECT_EQ(r.bledy,
              "tarlun-batch: note: the chart shows the first 5000 of the 6001 load cases\n");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {k.Sciezka("r.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(tekst.contains(QStringLiteral("A further 5501 cases were checked but are not "
                                              "listed; 1 of them lie outside the resistance "
                                              "region.")))
        << tekst.right(3000).toStdString();

    // Under a limit of the address space a file too long for its text to be held runs out of
    // memory: an error that names it. An AddressSanitizer build cannot start under such a
    // limit (its shadow memory alone exceeds it), so this part runs in the plain build only.
#if !defined(__SANITIZE_ADDRESS__)
    QByteArray wiele;
    wiele.reserve(48 << 20);
    while (wiele.size() < (48 << 20))
        wiele += "0;1\n";
    const QString duzy = k.Plik("wiele.csv", wiele);
    QProcess s;
    s.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                        QStringLiteral("ulimit -v 120000 && exec \"$0\" "
                                                       "--design-points \"$1\" >/dev/null"),
                                        QStringLiteral(TARLUN_BATCH), duzy});
    ASSERT_TRUE(s.waitForFinished(120000));
    EXPECT_EQ(s.exitCode(), 2);
    const std::string bledy = s.readAllStandardError().toStdString();
    EXPECT_EQ(bledy, "tarlun-batch: out of memory while checking the load cases of \"" +
                         duzy.toStdString() +
                         "\": this machine's memory does not hold the work they need; split "
                         "the file\n");
#endif
}
