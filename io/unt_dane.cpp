#include "unt_dane.h"

#include "unt_liczby.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
    Sprawdz_Polozenia_Pretow(d);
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
