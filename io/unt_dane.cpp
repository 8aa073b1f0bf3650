#include "unt_dane.h"

#include "unt_liczby.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <filesystem>
#include <map>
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
    return d;
}

QByteArray Czytaj_Plik(const QString& nazwa, qint64 maks)
{
    const QFileInfo opis(nazwa);
    if (opis.exists() && !opis.isFile())
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zwykly, {Utf8(nazwa)});
    QFile f(nazwa);
    if (!f.open(QIODevice::ReadOnly))
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_otwarty, {Utf8(nazwa), Utf8(f.errorString())});
    // A special file behind a regular-looking name (a link replaced meanwhile) has no size.
    if (f.isSequential())
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zwykly, {Utf8(nazwa)});
    if (f.size() > maks)
        throw TBlad_Pliku(TRodzaj_Bledu::plik_za_duzy, {Utf8(nazwa)},
                          {double(f.size()), double(maks)});
    // Read at most one byte past the bound, so a file that grows meanwhile stays bounded.
    QByteArray zawartosc = f.read(maks + 1);
    if (zawartosc.size() > maks)
        throw TBlad_Pliku(TRodzaj_Bledu::plik_za_duzy, {Utf8(nazwa)},
                          {double(zawartosc.size()), double(maks)});
    return zawartosc;
}

void Zapisz_Plik(const QString& nazwa, const QByteArray& zawartosc)
{
    const QFileInfo opis(nazwa);
    if (opis.exists() && !opis.isFile() && !opis.isDir()) {
        // A device or a pipe: replacing it would destroy it; write into it.
        QFile f(nazwa);
        if (!f.open(QIODevice::WriteOnly))
            throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany,
                              {Utf8(nazwa), Utf8(f.errorString())});
        if (f.write(zawartosc) != zawartosc.size() || !f.flush())
            throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany,
                              {Utf8(nazwa), Utf8(f.errorString())});
        return;
    }
    QSaveFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly))
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany, {Utf8(nazwa), Utf8(f.errorString())});
    if (opis.isFile())
        f.setPermissions(opis.permissions());
    if (f.write(zawartosc) != zawartosc.size() || !f.flush()) {
        const std::string powod = Utf8(f.errorString());
        f.cancelWriting();
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany, {Utf8(nazwa), powod});
    }
    if (!f.commit())
        throw TBlad_Pliku(TRodzaj_Bledu::plik_nie_zapisany, {Utf8(nazwa), Utf8(f.errorString())});
}

bool Ten_Sam_Plik(const QString& a, const QString& b)
{
    // The same file system entry: one spelling or another, a symbolic or a hard link.
    std::error_code blad;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                       std::filesystem::path(b.toStdU16String()), blad) &&
           !blad;
}
