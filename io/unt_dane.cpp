#include "unt_dane.h"

#include "unt_dane_pozaru.h"
#include "unt_liczby.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

namespace {

const QString korzen = QStringLiteral("dane_tarlun");
const QString przedrostek_preta = QStringLiteral("pret_nr_");

std::string Utf8(const QString& t)
{
    return t.toStdString();
}

int Liczba_Pretow(const QString& tekst, const std::string& gdzie)
{
    const auto n = Tekst_Na_Calkowita(Utf8(tekst));
    if (!n)
        throw TBlad_Pliku(TRodzaj_Bledu::liczba_pretow_zla, {gdzie, Utf8(tekst)});
    if (*n > maks_pretow)
        throw TBlad_Pliku(TRodzaj_Bledu::liczba_pretow_za_duza, {gdzie},
                          {double(*n), double(maks_pretow)});
    if (*n < 0)
        throw TBlad_Pliku(TRodzaj_Bledu::liczba_pretow_ujemna, {gdzie}, {double(*n)});
    return *n;
}

// The system's code page for 8-bit text (the ANSI code page on Windows, the locale's
// encoding elsewhere).
QStringConverter::Encoding Kodowanie_8bit()
{
    return QStringConverter::System;
}

const std::array<QString, 4> nazwy_krawedzi = {QStringLiteral("gorna"), QStringLiteral("dolna"),
                                               QStringLiteral("lewa"), QStringLiteral("prawa")};
const QString bez_krawedzi = QStringLiteral("brak");

// Where a further field stands: "<key>" in the XML form, "key=" in the text form.
std::string Miejsce_Dodatkowego(std::size_t i, bool xml)
{
    const std::string klucz = TDane_Przekroju::klucze_dodatkowe[i];
    return xml ? "<" + klucz + ">" : klucz + "=";
}

// The further fields that only take listed values are refused, naming the values allowed,
// when they hold another; the others are texts of fields, kept as they are.
void Sprawdz_Dodatkowe(const TDane_Przekroju& d, bool xml)
{
    using D = TDane_Przekroju;
    auto zle = [&](std::size_t i, const char* dozwolone) {
        throw TBlad_Pliku(TRodzaj_Bledu::wartosc_niedozwolona,
                          {Miejsce_Dodatkowego(i, xml), Utf8(*d.dodatkowe[i]), dozwolone});
    };
    if (const auto& k = d.dodatkowe[D::d_krawedzie]; k && !Tekst_Na_Krawedzie(*k))
        zle(D::d_krawedzie, "gorna, dolna, lewa, prawa, brak");
    if (const auto& k = d.dodatkowe[D::d_klasa_stali];
        k && *k != QLatin1String("A") && *k != QLatin1String("B") && *k != QLatin1String("C"))
        zle(D::d_klasa_stali, "A, B, C");
    if (const auto& k = d.dodatkowe[D::d_rodzaj_stali];
        k && *k != QLatin1String("walcowana") && *k != QLatin1String("na_zimno"))
        zle(D::d_rodzaj_stali, "walcowana, na_zimno");
    (void)Kruszywo_Z_Danych(d, xml);
    (void)Krzywa_Z_Danych(d, xml);
}

// A file whose bar lies outside its own rectangle is refused as it is read, naming the bar:
// the window and the tool read files through the same two readers. A value that is not a
// number is left to the check of the inputs, which names it.
void Sprawdz_Polozenia_Pretow(const TDane_Przekroju& d)
{
    const auto liczba = [](const QString& tekst) {
        return Tekst_Na_Liczbe(Utf8(tekst.trimmed()), TSeparator::przecinek_kropka);
    };
    const auto szer = liczba(d.wartosci[0]);
    const auto wys = liczba(d.wartosci[1]);
    if (!szer || !wys || !(*szer > 0.0) || !(*wys > 0.0))
        return; // the range check names the side
    for (std::size_t k = 0; k < d.prety.size(); ++k) {
        const auto x = liczba(d.prety[k][0]);
        const auto y = liczba(d.prety[k][1]);
        if (x && y && !Pret_W_Przekroju(*x, *y, *szer, *wys))
            throw TBlad_Pliku(TRodzaj_Bledu::pret_poza_przekrojem, {},
                              {double(k + 1), *x, *y, *szer, *wys});
    }
}

} // namespace

QString Krawedzie_Na_Tekst(const std::array<bool, 4>& krawedzie)
{
    QStringList t;
    for (std::size_t i = 0; i < krawedzie.size(); ++i)
        if (krawedzie[i])
            t << nazwy_krawedzi[i];
    return t.isEmpty() ? bez_krawedzi : t.join(QLatin1Char(','));
}

std::optional<std::array<bool, 4>> Tekst_Na_Krawedzie(const QString& tekst)
{
    std::array<bool, 4> k{};
    if (tekst.trimmed() == bez_krawedzi)
        return k;
    for (const QString& czesc : tekst.split(QLatin1Char(','))) {
        const auto it = std::find(nazwy_krawedzi.begin(), nazwy_krawedzi.end(), czesc.trimmed());
        if (it == nazwy_krawedzi.end())
            return std::nullopt;
        k[static_cast<std::size_t>(it - nazwy_krawedzi.begin())] = true;
    }
    return k;
}

TWejscie Dane_Na_Wejscie(const TDane_Przekroju& d, bool xml, TWejscie w)
{
    static_assert(pola_wejscia.size() + 1 == TDane_Przekroju::klucze.size());
    static_assert(pola_preta.size() == TDane_Przekroju::atrybuty.size());
    auto liczba = [](const QString& tekst, const std::string& gdzie) {
        const auto v = Tekst_Na_Liczbe(Utf8(tekst.trimmed()), TSeparator::przecinek_kropka);
        if (!v)
            throw TBlad_Pliku(TRodzaj_Bledu::wartosc_nie_liczba, {gdzie, Utf8(tekst)});
        return *v;
    };
    for (std::size_t i = 0; i < pola_wejscia.size(); ++i)
        w.*pola_wejscia[i].pole =
            liczba(d.wartosci[i], xml ? "<" + std::string(TDane_Przekroju::klucze[i]) + ">"
                                      : "line " + std::to_string(i + 1));
    w.prety.clear();
    for (std::size_t k = 0; k < d.prety.size(); ++k) {
        TPret_Wejscie p;
        for (std::size_t c = 0; c < pola_preta.size(); ++c)
            p.*pola_preta[c].pole =
                liczba(d.prety[k][c], xml ? "<pret_nr_" + std::to_string(k + 1) + "> " +
                                                TDane_Przekroju::atrybuty[c]
                                          : "line " + std::to_string(9 + 4 * k + c));
        w.prety.push_back(p);
    }

    using D = TDane_Przekroju;
    const auto& f = d.dodatkowe;
    if (f[D::d_krawedzie]) {
        const auto k = Tekst_Na_Krawedzie(*f[D::d_krawedzie]);
        if (!k)
            throw TBlad_Pliku(TRodzaj_Bledu::wartosc_niedozwolona,
                              {Miejsce_Dodatkowego(D::d_krawedzie, xml), Utf8(*f[D::d_krawedzie]),
                               "gorna, dolna, lewa, prawa, brak"});
        w.kraw_gorna = (*k)[0];
        w.kraw_dolna = (*k)[1];
        w.kraw_lewa = (*k)[2];
        w.kraw_prawa = (*k)[3];
    }
    if (f[D::d_klasa_stali])
        w.klasa_stali = *f[D::d_klasa_stali] == QLatin1String("A")   ? 1
                        : *f[D::d_klasa_stali] == QLatin1String("B") ? 2
                                                                     : 3;
    if (f[D::d_rodzaj_stali])
        w.rodzaj_stali = *f[D::d_rodzaj_stali] == QLatin1String("walcowana") ? 1 : 2;
    const std::pair<std::size_t, std::int32_t TWejscie::*> calkowite[] = {
        {D::d_podzial_X, &TWejscie::podzial_X},
        {D::d_podzial_Y, &TWejscie::podzial_Y},
        {D::d_skok_M, &TWejscie::skok_M},
        {D::d_skok_N, &TWejscie::skok_N}};
    for (const auto& [i, pole] : calkowite)
        if (f[i]) {
            const auto v = Tekst_Na_Calkowita(Utf8(f[i]->trimmed()));
            if (!v)
                throw TBlad_Pliku(TRodzaj_Bledu::wartosc_nie_liczba,
                                  {Miejsce_Dodatkowego(i, xml), Utf8(*f[i])});
            w.*pole = *v;
        }
    if (f[D::d_MEd])
        w.MEd = liczba(*f[D::d_MEd], Miejsce_Dodatkowego(D::d_MEd, xml));
    if (f[D::d_NEd])
        w.NEd = liczba(*f[D::d_NEd], Miejsce_Dodatkowego(D::d_NEd, xml));
    return w;
}

QByteArray Dane_Na_Xml(const TDane_Przekroju& d)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartElement(korzen);
    for (std::size_t i = 0; i < d.wartosci.size(); ++i)
        w.writeTextElement(QString::fromLatin1(TDane_Przekroju::klucze[i]), d.wartosci[i]);
    for (std::size_t k = 0; k < d.prety.size(); ++k) {
        w.writeEmptyElement(przedrostek_preta + QString::number(k + 1));
        for (std::size_t c = 0; c < 4; ++c)
            w.writeAttribute(QString::fromLatin1(TDane_Przekroju::atrybuty[c]), d.prety[k][c]);
    }
    for (std::size_t i = 0; i < d.dodatkowe.size(); ++i)
        if (d.dodatkowe[i])
            w.writeTextElement(QString::fromLatin1(TDane_Przekroju::klucze_dodatkowe[i]),
                               *d.dodatkowe[i]);
    w.writeEndElement();
    w.writeEndDocument();

    // One line each, CR LF after every line, the declaration first.
    QByteArray plik = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    for (const QByteArray& linia : xml.split('\n')) {
        if (linia.trimmed().isEmpty())
            continue;
        plik += linia;
        plik += "\r\n";
    }
    return plik;
}

QByteArray Dane_Na_Tekst(const TDane_Przekroju& d)
{
    QString t;
    for (const QString& w : d.wartosci)
        t += w + QStringLiteral("\r\n");
    for (const auto& pret : d.prety)
        for (const QString& w : pret)
            t += w + QStringLiteral("\r\n");
    for (std::size_t i = 0; i < d.dodatkowe.size(); ++i)
        if (d.dodatkowe[i])
            t += QString::fromLatin1(TDane_Przekroju::klucze_dodatkowe[i]) + QLatin1Char('=') +
                 *d.dodatkowe[i] + QStringLiteral("\r\n");
    QStringEncoder koder(Kodowanie_8bit());
    return koder.encode(t);
}

TDane_Przekroju Xml_Na_Dane(const QByteArray& plik)
{
    // The first element of each name among the children of the root, with its text or,
    // for a bar, its attributes.
    struct TElement {
        QString tekst;
        bool ma_dzieci = false;
        std::array<QString, 4> atrybuty;
        qint64 linia = 0;
    };
    std::map<QString, TElement> elementy;
    bool korzen_byl = false;
    QXmlStreamReader r(plik);
    int glebokosc = 0;
    bool w_korzeniu = false;
    QString biezacy; // the child of the root being read, empty when it is not collected
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++glebokosc;
            if (glebokosc == 1) {
                w_korzeniu = !korzen_byl && r.name() == korzen;
                korzen_byl = korzen_byl || w_korzeniu;
            } else if (glebokosc == 2 && w_korzeniu) {
                const QString nazwa = r.name().toString();
                if (elementy.count(nazwa) == 0) {
                    TElement e;
                    e.linia = r.lineNumber();
                    for (std::size_t c = 0; c < 4; ++c)
                        e.atrybuty[c] =
                            r.attributes()
                                .value(QString::fromLatin1(TDane_Przekroju::atrybuty[c]))
                                .toString();
                    elementy.emplace(nazwa, e);
                    biezacy = nazwa;
                } else {
                    biezacy.clear();
                }
            } else if (glebokosc == 3 && !biezacy.isEmpty()) {
                elementy[biezacy].ma_dzieci = true;
            }
        } else if (r.isEndElement()) {
            if (glebokosc == 2)
                biezacy.clear();
            --glebokosc;
        } else if (r.isCharacters() && glebokosc == 2 && !biezacy.isEmpty()) {
            elementy[biezacy].tekst += r.text();
        }
    }
    if (r.hasError())
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_xml, {Utf8(r.errorString())},
                          {double(r.lineNumber()), double(r.columnNumber())});
    if (!korzen_byl)
        throw TBlad_Pliku(TRodzaj_Bledu::brak_elementu, {"dane_tarlun"});

    auto element = [&](const QString& nazwa) -> const TElement& {
        const auto it = elementy.find(nazwa);
        if (it == elementy.end())
            throw TBlad_Pliku(TRodzaj_Bledu::brak_elementu, {Utf8(nazwa)});
        return it->second;
    };
    TDane_Przekroju d;
    for (std::size_t i = 0; i < d.wartosci.size(); ++i) {
        const QString nazwa = QString::fromLatin1(TDane_Przekroju::klucze[i]);
        const TElement& e = element(nazwa);
        if (e.ma_dzieci)
            throw TBlad_Pliku(TRodzaj_Bledu::element_z_dziecmi, {Utf8(nazwa)}, {double(e.linia)});
        d.wartosci[i] = e.tekst;
    }
    const int n = Liczba_Pretow(d.wartosci[7], "<liczba_pretow>");
    for (int k = 1; k <= n; ++k)
        d.prety.push_back(element(przedrostek_preta + QString::number(k)).atrybuty);
    for (std::size_t i = 0; i < d.dodatkowe.size(); ++i) {
        const QString nazwa = QString::fromLatin1(TDane_Przekroju::klucze_dodatkowe[i]);
        const auto it = elementy.find(nazwa);
        if (it == elementy.end())
            continue;
        if (it->second.ma_dzieci)
            throw TBlad_Pliku(TRodzaj_Bledu::element_z_dziecmi, {Utf8(nazwa)},
                              {double(it->second.linia)});
        d.dodatkowe[i] = it->second.tekst;
    }
    Sprawdz_Dodatkowe(d, true);
    Sprawdz_Polozenia_Pretow(d);
    return d;
}

TDane_Przekroju Tekst_Na_Dane(const QByteArray& plik)
{
    QByteArray zawartosc = plik;
    const qsizetype ctrl_z = zawartosc.indexOf('\x1a');
    if (ctrl_z >= 0)
        zawartosc.truncate(ctrl_z);
    QStringDecoder dekoder(Kodowanie_8bit());
    const QString tekst = dekoder.decode(zawartosc);
    QStringList linie = tekst.split(QLatin1Char('\n'));
    if (tekst.endsWith(QLatin1Char('\n')))
        linie.removeLast();
    for (QString& l : linie)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    auto linia = [&](qsizetype i) { return i < linie.size() ? linie[i] : QString(); };

    TDane_Przekroju d;
    for (std::size_t i = 0; i < d.wartosci.size(); ++i)
        d.wartosci[i] = linia(static_cast<qsizetype>(i));
    const int n = Liczba_Pretow(d.wartosci[7], "8");
    const qsizetype potrzeba = 8 + 4 * static_cast<qsizetype>(n);
    if (linie.size() < potrzeba)
        throw TBlad_Pliku(TRodzaj_Bledu::plik_za_krotki, {},
                          {double(potrzeba), double(linie.size())});
    for (int k = 0; k < n; ++k) {
        std::array<QString, 4> pret;
        for (int c = 0; c < 4; ++c)
            pret[c] = linia(8 + 4 * k + c);
        d.prety.push_back(pret);
    }
    // After the bars, "key=value" lines; the first line of a key counts, a line of no known
    // key is passed over.
    for (qsizetype i = potrzeba; i < linie.size(); ++i) {
        const qsizetype rowna = linie[i].indexOf(QLatin1Char('='));
        if (rowna < 0)
            continue;
        const QString klucz = linie[i].left(rowna);
        for (std::size_t k = 0; k < d.dodatkowe.size(); ++k)
            if (klucz == QLatin1String(TDane_Przekroju::klucze_dodatkowe[k]) && !d.dodatkowe[k])
                d.dodatkowe[k] = linie[i].mid(rowna + 1);
    }
    Sprawdz_Dodatkowe(d, false);
    Sprawdz_Polozenia_Pretow(d);
    return d;
}

namespace {

// The name as the messages show it: the system's bytes.
std::string Pokaz(const QString& nazwa)
{
    return Nazwa_Na_Bajty(nazwa).toStdString();
}

#if defined(Q_OS_UNIX)
[[noreturn]] void Blad_Zapisu(const QString& nazwa, int blad)
{
    throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany, {Pokaz(nazwa), std::strerror(blad)});
}

// Writes the whole buffer; false, with errno, on failure.
bool Zapisz_Wszystko(int fd, const char* p, qsizetype reszta)
{
    while (reszta > 0) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(reszta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        reszta -= n;
    }
    return true;
}

// Writes a file's contents into fd: its bytes, or what its maker writes, through a buffer of
// 1 MiB; ile, the bytes written. False with errno when a write fails (the maker still runs to
// its end); the maker's own errors pass through, fd closed.
bool Zapisz_Zawartosc(int fd, const QByteArray& dane, const TTworca& tworca, qint64& ile)
{
    if (!tworca) {
        ile = dane.size();
        return Zapisz_Wszystko(fd, dane.constData(), dane.size());
    }
    constexpr std::size_t rozmiar_bufora = std::size_t{1} << 20;
    std::string bufor;
    bufor.reserve(rozmiar_bufora);
    int blad = 0;
    ile = 0;
    auto wypchnij = [&] {
        if (blad == 0 && !Zapisz_Wszystko(fd, bufor.data(), static_cast<qsizetype>(bufor.size())))
            blad = errno != 0 ? errno : EIO;
        ile += static_cast<qint64>(bufor.size());
        bufor.clear();
    };
    try {
        tworca([&](std::string_view k) {
            bufor.append(k);
            if (bufor.size() >= rozmiar_bufora)
                wypchnij();
        });
    } catch (...) {
        ::close(fd);
        throw;
    }
    wypchnij();
    errno = blad;
    return blad == 0;
}

// A new file beside a target, named by the prefix and a random ending, made with mode 0666
// less the umask (read by the kernel, never changed meanwhile: the window runs threads);
// its descriptor, or -1 with errno.
int Nowy_Plik(const QByteArray& przedrostek, QByteArray& nazwa)
{
    constexpr const char* znaki = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int proba = 0; proba < 100; ++proba) {
        nazwa = przedrostek + '.';
        for (int i = 0; i < 8; ++i)
            nazwa += znaki[QRandomGenerator::global()->bounded(62)];
        const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The path with its symbolic links followed to the last one's target, which need not exist.
QByteArray Bez_Dowiazan(QByteArray sciezka)
{
    for (int i = 0; i < 40; ++i) {
        struct stat st {};
        if (::lstat(sciezka.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return sciezka;
        std::array<char, 4096> bufor{};
        const ssize_t n = ::readlink(sciezka.constData(), bufor.data(), bufor.size());
        if (n <= 0 || n >= static_cast<ssize_t>(bufor.size()))
            return sciezka;
        QByteArray cel(bufor.data(), n);
        if (!cel.startsWith('/'))
            cel.prepend(sciezka.left(sciezka.lastIndexOf('/') + 1));
        sciezka = cel;
    }
    return sciezka;
}

// The path of a file that may not exist yet: its links followed, its folder made absolute.
QByteArray Sciezka_Celu(const QByteArray& nazwa)
{
    QByteArray cel = Bez_Dowiazan(nazwa);
    const auto ukosnik = cel.lastIndexOf('/');
    const QByteArray katalog = ukosnik < 0 ? QByteArray(".") : cel.left(ukosnik + 1);
    std::array<char, PATH_MAX> bufor{};
    if (::realpath(katalog.constData(), bufor.data()) == nullptr)
        return cel;
    return QByteArray(bufor.data()) + '/' + cel.mid(ukosnik + 1);
}
#endif

} // namespace

QString Nazwa_Z_Bajtow(const QByteArray& bajty)
{
#if defined(Q_OS_UNIX)
    QString w;
    qsizetype i = 0;
    while (i < bajty.size()) {
        const auto c = static_cast<unsigned char>(bajty[i]);
        const qsizetype dlugosc = c < 0x80             ? 1
                                  : (c & 0xE0) == 0xC0 ? 2
                                  : (c & 0xF0) == 0xE0 ? 3
                                  : (c & 0xF8) == 0xF0 ? 4
                                                       : 0;
        if (dlugosc > 0 && i + dlugosc <= bajty.size()) {
            // A sequence is text when it reads as UTF-8 and writes back the same.
            const QByteArray sekwencja = bajty.mid(i, dlugosc);
            const QString znak = QString::fromUtf8(sekwencja);
            if (znak.toUtf8() == sekwencja) {
                w += znak;
                i += dlugosc;
                continue;
            }
        }
        w += QChar(static_cast<char16_t>(0xDC00 + c));
        ++i;
    }
    return w;
#else
    return QFile::decodeName(bajty);
#endif
}

QByteArray Nazwa_Na_Bajty(const QString& nazwa)
{
#if defined(Q_OS_UNIX)
    QByteArray w;
    QString tekst;
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        const char16_t c = nazwa[i].unicode();
        if (c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && nazwa[i - 1].isHighSurrogate())) {
            w += tekst.toUtf8();
            tekst.clear();
            w += static_cast<char>(c - 0xDC00);
        } else {
            tekst += nazwa[i];
        }
    }
    return w + tekst.toUtf8();
#else
    return QFile::encodeName(nazwa);
#endif
}

QByteArray Czytaj_Plik(const QString& nazwa, qint64 maks)
{
    const std::string pokaz = Pokaz(nazwa);
#if defined(Q_OS_UNIX)
    const QByteArray sciezka = Nazwa_Na_Bajty(nazwa);
    struct stat st {};
    if (::stat(sciezka.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zwykly, {pokaz});
    // Opened without waiting (a pipe put in its place meanwhile would block), then checked
    // by what was opened.
    const int fd = ::open(sciezka.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_otwarty, {pokaz, std::strerror(errno)});
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zwykly, {pokaz});
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_otwarty, {pokaz, Utf8(f.errorString())});
    }
#else
    const QFileInfo opis(nazwa);
    if (opis.exists() && !opis.isFile())
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zwykly, {pokaz});
    QFile f(nazwa);
    if (!f.open(QIODevice::ReadOnly))
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_otwarty, {pokaz, Utf8(f.errorString())});
    // A special file behind a regular-looking name (a link replaced meanwhile) has no size.
    if (f.isSequential())
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zwykly, {pokaz});
#endif
    if (f.size() > maks)
        throw TBlad_Pliku(TRodzaj_Bledu::plik_za_duzy, {pokaz}, {double(f.size()), double(maks)});
    // Read at most one byte past the bound, so a file that grows meanwhile stays bounded; the
    // buffer taken for its size, not for the bound (a short file costs little memory).
    QByteArray zawartosc = f.read(std::min(f.size(), maks) + 1);
    while (zawartosc.size() <= maks) {
        const QByteArray reszta =
            f.read(std::min<qint64>(qint64{1} << 16, maks + 1 - zawartosc.size()));
        if (reszta.isEmpty())
            break;
        zawartosc += reszta;
    }
    if (zawartosc.size() > maks)
        throw TBlad_Pliku(TRodzaj_Bledu::plik_za_duzy, {pokaz},
                          {double(zawartosc.size()), double(maks)});
    return zawartosc;
}

void TZapis_Plikow::Dodaj(const QString& nazwa, const QByteArray& zawartosc)
{
    pliki_.push_back({nazwa, zawartosc, {}});
}

void TZapis_Plikow::Dodaj(const QString& nazwa, TTworca tworca)
{
    pliki_.push_back({nazwa, {}, std::move(tworca)});
}

void TZapis_Plikow::Zapisz()
{
#if defined(Q_OS_UNIX)
    struct TCel {
        const QString* nazwa;
        const TPlik* plik;
        QByteArray sciezka;    // the name as the system spells it
        QByteArray docelowa;   // the file that a new one replaces: the links followed
        QByteArray tymczasowa; // the new file beside it, until it is put in place
        bool wpisz = false;    // written into rather than replaced
    };
    std::vector<TCel> cele;
    cele.reserve(pliki_.size());
    // The new files not put in place are removed, whatever happens.
    struct TSprzatanie {
        std::vector<TCel>& cele;
        ~TSprzatanie()
        {
            for (const TCel& c : cele)
                if (!c.tymczasowa.isEmpty())
                    ::unlink(c.tymczasowa.constData());
        }
    } sprzatanie{cele};

    // Each new file written whole beside its target, with the target's mode and owner.
    for (const TPlik& plik : pliki_) {
        const QString& nazwa = plik.nazwa;
        TCel& c = cele.emplace_back(TCel{&nazwa, &plik, Nazwa_Na_Bajty(nazwa), {}, {}, false});
        struct stat st {};
        const bool jest = ::stat(c.sciezka.constData(), &st) == 0;
        if (!jest && errno != ENOENT)
            Blad_Zapisu(nazwa, errno);
        if (jest && S_ISDIR(st.st_mode))
            Blad_Zapisu(nazwa, EISDIR);
        // A device or a pipe would be destroyed by a new file in its place, and a file of
        // several names (hard links) parted from its other names: both are written into.
        c.wpisz = jest && (!S_ISREG(st.st_mode) || st.st_nlink > 1);
        if (c.wpisz)
            continue;
        c.docelowa = Bez_Dowiazan(c.sciezka);
        const auto ukosnik = c.docelowa.lastIndexOf('/');
        QByteArray wzor;
        const int fd =
            Nowy_Plik(c.docelowa.left(ukosnik + 1) + '.' + c.docelowa.mid(ukosnik + 1), wzor);
        if (fd < 0)
            Blad_Zapisu(nazwa, errno);
        c.tymczasowa = wzor;
        bool dobrze = true;
        if (jest && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Another's file, not run as root: only writing into it keeps its owner.
            ::close(fd);
            ::unlink(c.tymczasowa.constData());
            c.tymczasowa.clear();
            c.wpisz = true;
            continue;
        }
        // A new file keeps the mode it was made with: 0666 less the umask, as the kernel gives.
        qint64 ile = 0;
        dobrze = (!jest || ::fchmod(fd, st.st_mode & 07777) == 0) &&
                 Zapisz_Zawartosc(fd, plik.dane, plik.tworca, ile) && ::fsync(fd) == 0;
        const int blad = errno;
        if (::close(fd) != 0 && dobrze)
            Blad_Zapisu(nazwa, errno);
        if (!dobrze)
            Blad_Zapisu(nazwa, blad);
    }
    // Then the targets written into; a regular one cut to its new length.
    for (const TCel& c : cele) {
        if (!c.wpisz)
            continue;
        const int fd = ::open(c.sciezka.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            Blad_Zapisu(*c.nazwa, errno);
        struct stat st {};
        qint64 ile = 0;
        bool dobrze =
            ::fstat(fd, &st) == 0 && Zapisz_Zawartosc(fd, c.plik->dane, c.plik->tworca, ile);
        if (dobrze && S_ISREG(st.st_mode))
            dobrze = ::ftruncate(fd, ile) == 0 && ::fsync(fd) == 0;
        const int blad = errno;
        if (::close(fd) != 0 && dobrze)
            Blad_Zapisu(*c.nazwa, errno);
        if (!dobrze)
            Blad_Zapisu(*c.nazwa, blad);
    }
    // Then every new file put in place, each in one step.
    for (TCel& c : cele) {
        if (c.tymczasowa.isEmpty())
            continue;
        if (::rename(c.tymczasowa.constData(), c.docelowa.constData()) != 0)
            Blad_Zapisu(*c.nazwa, errno);
        c.tymczasowa.clear();
    }
#else
    std::vector<std::unique_ptr<QSaveFile>> nowe;
    for (const TPlik& plik : pliki_) {
        const QString& nazwa = plik.nazwa;
        QByteArray dane = plik.dane;
        if (plik.tworca)
            plik.tworca([&dane](std::string_view k) {
                dane.append(k.data(), static_cast<qsizetype>(k.size()));
            });
        const QFileInfo opis(nazwa);
        auto f = std::make_unique<QSaveFile>(nazwa);
        if (!f->open(QIODevice::WriteOnly))
            throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany,
                              {Pokaz(nazwa), Utf8(f->errorString())});
        if (opis.isFile())
            f->setPermissions(opis.permissions());
        if (f->write(dane) != dane.size() || !f->flush())
            throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany,
                              {Pokaz(nazwa), Utf8(f->errorString())});
        nowe.push_back(std::move(f));
    }
    for (const auto& f : nowe)
        if (!f->commit())
            throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany,
                              {Pokaz(f->fileName()), Utf8(f->errorString())});
#endif
}

void Zapisz_Plik(const QString& nazwa, const QByteArray& zawartosc)
{
    TZapis_Plikow z;
    z.Dodaj(nazwa, zawartosc);
    z.Zapisz();
}

bool Ten_Sam_Plik(const QString& a, const QString& b)
{
#if defined(Q_OS_UNIX)
    // The same file system entry: one spelling or another, a symbolic or a hard link; for
    // a file still to be made, the same place once its links and folder are resolved.
    const QByteArray na = Nazwa_Na_Bajty(a);
    const QByteArray nb = Nazwa_Na_Bajty(b);
    struct stat sa {};
    struct stat sb {};
    const bool ja = ::stat(na.constData(), &sa) == 0;
    const bool jb = ::stat(nb.constData(), &sb) == 0;
    if (ja && jb)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return ja == jb && Sciezka_Celu(na) == Sciezka_Celu(nb);
#else
    std::error_code blad;
    if (std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                    std::filesystem::path(b.toStdU16String()), blad) &&
        !blad)
        return true;
    const QString ca = QFileInfo(a).absoluteFilePath();
    return !QFileInfo::exists(a) && !QFileInfo::exists(b) &&
           ca.compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
#endif
}
