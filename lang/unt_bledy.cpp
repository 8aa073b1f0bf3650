#include "unt_bledy.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// A number in its shortest form, with the language's decimal separator.
std::string Liczba(double v, int jezyk)
{
    std::array<char, 64> bufor{};
    const auto [koniec, blad] = std::to_chars(bufor.data(), bufor.data() + bufor.size(), v);
    std::string t = blad == std::errc() ? std::string(bufor.data(), koniec) : std::string("?");
    if (jezyk == 0)
        for (char& c : t)
            if (c == '.')
                c = ',';
    return t;
}

std::string Calkowita(double v)
{
    return std::to_string(static_cast<long long>(v));
}

struct TNazwa {
    const char* pl;
    const char* en;
    const char* jednostka;
};

const std::map<std::string, TNazwa> wielkosci = {
    {"szer", {"szerokość b", "width b", "m"}},
    {"wys", {"wysokość h", "height h", "m"}},
    {"fck", {"wytrzymałość betonu fck", "concrete strength fck", "MPa"}},
    {"gamma_C", {"współczynnik γC", "partial factor γC", ""}},
    {"fyk", {"granica plastyczności fyk", "steel yield strength fyk", "MPa"}},
    {"Es", {"moduł sprężystości Es", "steel modulus Es", "GPa"}},
    {"glebokosc", {"głębokość opalenia", "burnt depth", "m"}},
    {"pret_x", {"współrzędna X pręta", "bar X", "m"}},
    {"pret_y", {"współrzędna Y pręta", "bar Y", "m"}},
    {"pret_pole", {"pole pręta", "bar area", "cm²"}},
    {"pret_temp", {"temperatura pręta", "bar temperature", "°C"}},
    {"MEd", {"moment MEd", "moment MEd", "kNm"}},
    {"NEd", {"siła NEd", "axial force NEd", "kN"}},
};

std::string Z_Jednostka(const std::string& liczba, const std::string& klucz)
{
    const auto it = wielkosci.find(klucz);
    if (it == wielkosci.end() || *it->second.jednostka == '\0')
        return liczba;
    return liczba + " " + it->second.jednostka;
}

std::string Tekst(const std::vector<std::string>& t, std::size_t i)
{
    return i < t.size() ? t[i] : std::string();
}
double Wartosc(const std::vector<double>& l, std::size_t i)
{
    return i < l.size() ? l[i] : 0.0;
}

// A place in a data file: "<element>" of the XML form, or a line number of the text form.
std::string Miejsce(const std::string& t, bool pl)
{
    if (!t.empty() && t.front() == '<' && t.back() == '>')
        return pl ? "Element \"" + t.substr(1, t.size() - 2) + "\"" : "element " + t;
    return (pl ? "Wiersz " : "line ") + t;
}

// The length of the UTF-8 sequence at t[i] and its code point; 0 when it is not UTF-8 text.
std::size_t Sekwencja_Utf8(const std::string& t, std::size_t i, char32_t& kod)
{
    const auto c = static_cast<unsigned char>(t[i]);
    const std::size_t n = c < 0x80             ? 1
                          : (c & 0xE0) == 0xC0 ? 2
                          : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (n == 0 || i + n > t.size())
        return 0;
    kod = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(t[i + k]);
        if ((d & 0xC0) != 0x80)
            return 0;
        kod = (kod << 6) | (d & 0x3F);
    }
    constexpr std::array<char32_t, 5> najmniejszy = {0, 0, 0x80, 0x800, 0x10000};
    if (kod < najmniejszy[n] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
        return 0;
    return n;
}

std::string Hex(unsigned v, int cyfr)
{
    constexpr const char* cyfry = "0123456789abcdef";
    std::string t;
    for (int k = cyfr - 1; k >= 0; --k)
        t += cyfry[(v >> (4 * k)) & 0xF];
    return t;
}

// The text with its control characters and bytes that are not UTF-8 escaped; in quotes and
// cut after maks characters when cytat.
std::string Bezpieczny(const std::string& t, bool cytat, std::size_t maks)
{
    std::string w = cytat ? "\"" : "";
    std::size_t znakow = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        if (znakow == maks) {
            w += "...";
            break;
        }
        ++znakow;
        char32_t kod = 0;
        const std::size_t n = Sekwencja_Utf8(t, i, kod);
        if (n == 0) {
            w += "\\x" + Hex(static_cast<unsigned char>(t[i]), 2);
            ++i;
            continue;
        }
        if (kod == '\n')
            w += "\\n";
        else if (kod == '\r')
            w += "\\r";
        else if (kod == '\t')
            w += "\\t";
        else if (kod < 0x20 || kod == 0x7F)
            w += "\\x" + Hex(kod, 2);
        else if (kod >= 0x80 && kod < 0xA0)
            w += "\\u" + Hex(kod, 4);
        else if (cytat && (kod == '"' || kod == '\\'))
            w += std::string("\\") + static_cast<char>(kod);
        else
            w.append(t, i, n);
        i += n;
    }
    return cytat ? w + "\"" : w;
}

// The reasons that the toolkit and the system give in English, in Polish. A pattern's "%1"
// and "%2" stand for a quoted value, carried over as it is.
const std::pair<const char*, const char*> przyczyny[] = {
    // Files.
    {"No such file or directory", "nie ma takiego pliku ani folderu"},
    {"Permission denied", "brak uprawnień"},
    {"Too many open files", "za dużo otwartych plików"},
    {"No space left on device", "brak miejsca na dysku"},
    {"Is a directory", "to jest folder"},
    {"Not a directory", "część ścieżki nie jest folderem"},
    {"Read-only file system", "system plików tylko do odczytu"},
    {"File name too long", "za długa nazwa pliku"},
    {"Disk quota exceeded", "przekroczony przydział miejsca na dysku"},
    {"Input/output error", "błąd wejścia-wyjścia"},
    {"Filename refers to a directory", "nazwa wskazuje folder"},
    {"Existing file %1 is not writable", "istniejący plik %1 jest tylko do odczytu"},
    {"Writing canceled by application", "zapis przerwany"},
    {"Unknown error", "nieznany błąd"},
    // The XML reader.
    {"Start tag expected.", "oczekiwano znacznika początkowego."},
    {"Premature end of document.", "dokument kończy się przedwcześnie."},
    {"Opening and ending tag mismatch.", "znacznik końcowy nie pasuje do początkowego."},
    {"Extra content at end of document.", "dodatkowa treść po końcu dokumentu."},
    {"Invalid XML character.", "niedozwolony znak XML."},
    {"Invalid XML name.", "niedozwolona nazwa XML."},
    {"Invalid XML version string.", "niedozwolony zapis wersji XML."},
    {"Unsupported XML version.", "nieobsługiwana wersja XML."},
    {"Encountered incorrectly encoded content.", "treść jest błędnie zakodowana."},
    {"Invalid entity value.", "niedozwolona wartość encji."},
    {"Invalid character reference.", "niedozwolone odwołanie do znaku."},
    {"Invalid attribute in XML declaration.", "niedozwolony atrybut w deklaracji XML."},
    {"Invalid processing instruction name.", "niedozwolona nazwa instrukcji przetwarzania."},
    {"Invalid document.", "niepoprawny dokument."},
    {"Expected character data.", "oczekiwano danych znakowych."},
    {"Illegal namespace declaration.", "niedozwolona deklaracja przestrzeni nazw."},
    {"Sequence ']]>' not allowed in content.", "ciąg ']]>' jest niedozwolony w treści."},
    {"Standalone accepts only yes or no.", "standalone przyjmuje tylko yes lub no."},
    {"XML declaration not at start of document.", "deklaracja XML nie stoi na początku."},
    {"Recursive entity detected.", "wykryto encję rekurencyjną."},
    {"Attribute '%1' redefined.", "atrybut '%1' powtórzony."},
    {"Entity '%1' not declared.", "encja '%1' nie została zadeklarowana."},
    {"Reference to unparsed entity '%1'.", "odwołanie do nieprzetwarzanej encji '%1'."},
    {"Namespace prefix '%1' not declared", "przedrostek przestrzeni nazw '%1' niezadeklarowany"},
    {"Unexpected '%1'.", "nieoczekiwane '%1'."},
    {"Unexpected value after '%1'.", "nieoczekiwana wartość po '%1'."},
    {"Expected %1, but got '%2'.", "oczekiwano %1, a jest '%2'."},
    {"%1 is an invalid encoding name.", "%1 nie jest nazwą kodowania."},
    {"Encoding %1 is unsupported", "kodowanie %1 nie jest obsługiwane"},
    {"%1 is an invalid processing instruction name.",
     "%1 nie jest dozwoloną nazwą instrukcji przetwarzania."},
};

// The values of t at the places of "%1" and "%2" in the pattern, when t has the pattern's
// form.
std::optional<std::vector<std::string>> Dopasuj(const std::string& wzor, const std::string& t)
{
    std::vector<std::string> wartosci;
    std::size_t w = 0;
    std::size_t i = 0;
    while (w < wzor.size()) {
        const std::size_t znacznik = wzor.find('%', w);
        const std::string stale = wzor.substr(w, znacznik - w);
        if (t.compare(i, stale.size(), stale) != 0)
            return std::nullopt;
        i += stale.size();
        if (znacznik == std::string::npos)
            return i == t.size() ? std::optional(wartosci) : std::nullopt;
        // A value runs to the next fixed text of the pattern (or to the end).
        w = znacznik + 2;
        const std::size_t nastepny = wzor.find('%', w);
        const std::string po = wzor.substr(w, nastepny - w);
        const std::size_t koniec = po.empty() ? t.size() : t.rfind(po);
        if (koniec == std::string::npos || koniec < i)
            return std::nullopt;
        wartosci.push_back(t.substr(i, koniec - i));
        i = koniec;
    }
    return i == t.size() ? std::optional(wartosci) : std::nullopt;
}

// A number as the temperature field and the fire curves give it: ten significant digits
// (std::setprecision(10)), with the language's decimal separator.
std::string Liczba_10(double v, int jezyk)
{
    std::ostringstream s;
    s << std::setprecision(10) << v;
    std::string t = s.str();
    if (jezyk == 0)
        for (char& c : t)
            if (c == '.')
                c = ',';
    return t;
}

// The words of an error of the temperature field, the fire curve, a fire curve file or the
// pictures and the report; nothing for another kind. A curve's point is named unless bez_miejsca;
// a curve file's name and line likewise.
std::optional<std::string> Opis_Pozaru_I_Rysunkow(const TBlad& b, int jezyk, bool bez_miejsca)
{
    const bool pl = jezyk == 0;
    const auto& t = b.Teksty();
    const auto& l = b.Liczby();
    auto T = [&](std::size_t i) { return Tekst(t, i); };
    auto G = [&](std::size_t i) { return Liczba_10(Wartosc(l, i), jezyk); };
    auto C = [&](std::size_t i) { return Calkowita(Wartosc(l, i)); };
    // "point N: " before the words of a point of a listed curve.
    const std::string punkt = bez_miejsca ? "" : (pl ? "punkt " : "point ") + C(1) + ": ";
    // "fire curve NAME line L: " before the words of a curve file.
    const std::string plik =
        bez_miejsca ? ""
                    : (pl ? "krzywa pożaru " : "fire curve ") + T(0) +
                          (Wartosc(l, 0) > 0 ? (pl ? " wiersz " : " line ") + C(0) : "") + ": ";
    switch (b.Rodzaj()) {
    // The temperature field.
    case TRodzaj_Bledu::czas_niedodatni:
        return pl ? "czas pożaru musi być większy od zera: " + G(0) + " min"
                  : "the fire duration must be above zero: " + G(0) + " min";
    case TRodzaj_Bledu::czas_za_dlugi: {
        if (Wartosc(l, 1) == 0)
            return pl ? "czas pożaru " + G(0) + " min przekracza 24 godziny"
                      : "the fire duration " + G(0) + " min exceeds 24 hours";
        // The end to a tenth of a minute, rounded up: never down to 24 hours itself.
        const std::string koniec = Liczba(std::ceil(Wartosc(l, 0) * 10) / 10, jezyk);
        return pl ? "pożar trwa do końca " + koniec + " min, dłużej niż 24 godziny"
                  : "the fire lasts " + koniec + " min to its end, more than 24 hours";
    }
    case TRodzaj_Bledu::brak_krawedzi:
        return pl ? "żadna krawędź nie jest wystawiona na ogień, więc nic się nie nagrzewa"
                  : "no edge is exposed to the fire, so nothing is heated";
    case TRodzaj_Bledu::wymiar_niedodatni:
        return pl ? "szerokość i wysokość przekroju muszą być większe od zera: " + G(0) + " m"
                  : "the section's width and height must be above zero: " + G(0) + " m";
    case TRodzaj_Bledu::oczko_niedodatnie:
        return pl ? "oczko siatki musi być większe od zera: " + G(0) + " m"
                  : "the mesh size must be above zero: " + G(0) + " m";
    case TRodzaj_Bledu::krok_niedodatni:
        return pl ? "krok czasowy musi być większy od zera: " + G(0) + " s"
                  : "the time step must be above zero: " + G(0) + " s";
    case TRodzaj_Bledu::wilgotnosc:
        return pl ? "wilgotność betonu musi leżeć między 0 a 3 %: " + G(0) + " %"
                  : "the moisture content must lie between 0 and 3 %: " + G(0) + " %";
    case TRodzaj_Bledu::siatka_pola_za_duza:
        return pl ? "siatka miałaby " + G(0) + " węzłów, więcej niż " + C(1) +
                        "; wybierz rzadszą siatkę"
                  : "the mesh would have " + G(0) + " nodes, more than " + C(1) +
                        "; choose a coarser mesh";
    case TRodzaj_Bledu::za_dlugo:
        return pl ? "pole wymagałoby " + G(1) + " kroków czasowych na " + G(2) +
                        " węzłach (siatka " + G(3) + " × " + G(4) + " przedziałów, " +
                        (Wartosc(l, 5) != 0 ? "liczona symetryczna część" : "liczona w całości") +
                        "), " + G(0) + " obliczeń węzłów, więcej niż " + G(6) +
                        "; wybierz rzadszą siatkę, dłuższy krok czasowy lub krótszy pożar"
                  : "the field would take " + G(1) + " time steps over " + G(2) +
                        " nodes (a mesh of " + G(3) + " × " + G(4) + " intervals, " +
                        (Wartosc(l, 5) != 0 ? "the symmetric part solved" : "solved whole") +
                        "), " + G(0) + " node updates, more than " + G(6) +
                        "; choose a coarser mesh, a longer time step or a shorter fire";
    case TRodzaj_Bledu::oczko_za_male:
        return pl ? "siatka o oczku " + G(0) + " m na przekroju " + G(1) + " × " + G(2) +
                        " m jest za gęsta, by ją policzyć: jej węzły lub kroki czasowe "
                        "przekraczają każdą liczbę, daleko więcej niż " +
                        C(3) + " węzłów i " + G(4) + " obliczeń węzłów"
                  : "a mesh of " + G(0) + " m on a " + G(1) + " × " + G(2) +
                        " m section is too fine to count: its nodes or time steps exceed any "
                        "number, far more than " +
                        C(3) + " nodes and " + G(4) + " node updates";
    case TRodzaj_Bledu::oczko_za_duze:
        return pl ? "oczko siatki " + G(0) + " m jest większe niż " + G(1) +
                        " m, największe, którego pole potwierdzają sprawdzenia zbieżności"
                  : "a mesh of " + G(0) + " m is coarser than " + G(1) +
                        " m, the coarsest whose field the convergence checks support";
    case TRodzaj_Bledu::krok_za_duzy:
        return pl ? "krok czasowy " + G(0) + " s jest dłuższy niż " + G(1) +
                        " s, najdłuższy, którego pole potwierdzają sprawdzenia zbieżności"
                  : "a time step of " + G(0) + " s is longer than " + G(1) +
                        " s, the longest whose field the convergence checks support";
    case TRodzaj_Bledu::poza_krzywa:
        return pl ? "czas " + G(0) + " min leży za ostatnim punktem krzywej pożaru"
                  : "the time " + G(0) + " min lies beyond the last point of the fire curve";
    case TRodzaj_Bledu::maksima_bez_chlodzenia:
        return pl ? "najwyższe temperatury w całym pożarze wymagają pożaru, który stygnie"
                  : "the highest temperatures over the whole fire need a fire that cools";
    case TRodzaj_Bledu::maksima_nieosiagniete:
        return pl ? "pole nie minęło swoich najwyższych temperatur do " + G(0) +
                        " min, dokąd sięgają najdłuższy pożar (24 godziny) i dozwolona praca (" +
                        G(1) +
                        " obliczeń węzłów); pożar, którego gaz pozostaje gorący, nigdy ich nie mija"
                  : "the field has not passed its highest temperatures by " + G(0) +
                        " min, as far as the longest fire (24 hours) and the work allowed (" +
                        G(1) + " node updates) reach; a fire whose gas stays hot never passes them";
    // The fire curve.
    case TRodzaj_Bledu::otwory:
        return pl ? "współczynnik otworów musi być większy od zera: " + G(0)
                  : "the opening factor must be above zero: " + G(0);
    case TRodzaj_Bledu::absorpcyjnosc:
        return pl ? "absorpcyjność cieplna musi być większa od zera: " + G(0)
                  : "the thermal absorptivity must be above zero: " + G(0);
    case TRodzaj_Bledu::obciazenie:
        return pl ? "gęstość obciążenia ogniowego musi być większa od zera: " + G(0) + " MJ/m2"
                  : "the fire load density must be above zero: " + G(0) + " MJ/m2";
    case TRodzaj_Bledu::za_malo_punktow:
        return pl ? "krzywa pożaru potrzebuje co najmniej dwóch punktów, ma " + C(0)
                  : "a fire curve needs at least two points, it has " + C(0);
    case TRodzaj_Bledu::za_duzo_punktow:
        return pl ? "krzywa pożaru może mieć najwyżej " + C(2) + " punktów, ma " + C(0)
                  : "a fire curve may have at most " + C(2) + " points, it has " + C(0);
    case TRodzaj_Bledu::czas:
        if (l.size() > 2)
            return punkt +
                   (pl ? "czas " + G(0) + " min nie następuje po poprzednim, " + G(2) + " min"
                       : "the time " + G(0) + " min does not follow the previous one, " + G(2) +
                             " min");
        return punkt + (pl ? "czas " + G(0) + " min musi leżeć między 0 a 1440 min"
                           : "the time " + G(0) + " min must lie between 0 and 1440 min");
    case TRodzaj_Bledu::poczatek:
        return punkt + (pl ? "krzywa musi zaczynać się w chwili 0, nie w " + G(0) + " min"
                           : "the curve must start at time 0, not at " + G(0) + " min");
    case TRodzaj_Bledu::temperatura:
        return punkt + (pl ? "temperatura " + G(0) + " °C musi leżeć między 0 a 1600 °C"
                           : "the temperature " + G(0) + " C must lie between 0 and 1600 C");
    // A fire curve file.
    case TRodzaj_Bledu::krzywa_za_duza:
        return plik + (pl ? "plik ma " + C(1) + " bajtów, więcej niż " + C(2)
                          : "the file has " + C(1) + " bytes, more than " + C(2));
    case TRodzaj_Bledu::krzywa_pola:
        return plik + (pl ? "oczekiwano dwóch pól, czasu [min] i temperatury [°C], jest " + C(1)
                          : "expected two fields, time [min] and temperature [C], found " + C(1));
    case TRodzaj_Bledu::krzywa_czas_tekst:
        return plik + (pl ? "czas \"" + T(1) + "\" nie jest liczbą"
                          : "the time \"" + T(1) + "\" is not a number");
    case TRodzaj_Bledu::krzywa_temp_tekst:
        return plik + (pl ? "temperatura \"" + T(1) + "\" nie jest liczbą"
                          : "the temperature \"" + T(1) + "\" is not a number");
    case TRodzaj_Bledu::krzywa_punktow_za_duzo:
        return plik + (pl ? "więcej niż " + C(1) + " punktów" : "more than " + C(1) + " points");
    case TRodzaj_Bledu::krzywa_odrzucona: {
        // The curve's own words; its point is the line named before them.
        const std::optional<std::string> przyczyna =
            b.Przyczyna() ? Opis_Pozaru_I_Rysunkow(*b.Przyczyna(), jezyk, true) : std::nullopt;
        return plik + przyczyna.value_or(std::string());
    }
    // The pictures and the report.
    case TRodzaj_Bledu::brak_wynikow:
        return pl ? "brak wyników: najpierw oblicz krzywe"
                  : "there are no results: calculate the curves first";
    case TRodzaj_Bledu::przekroj_bez_rozmiaru:
        return pl ? "przekrój nie ma wymiarów do narysowania" : "the section has no size to draw";
    case TRodzaj_Bledu::galaz_bez_punktow:
        return pl ? "gałąź krzywej nie ma punktów" : "a branch of the curve has no points";
    case TRodzaj_Bledu::liczba_nieskonczona:
        return pl ? T(0) + " nie jest liczbą skończoną" : T(0) + " is not a finite number";
    case TRodzaj_Bledu::format_pliku:
        return pl ? "\"" + T(0) + "\": nazwa pliku wykresu musi kończyć się na .png lub .svg"
                  : "\"" + T(0) + "\": a chart file name must end in .png or .svg";
    case TRodzaj_Bledu::zapis: {
        if (!pl)
            return "\"" + T(0) + "\" could not be written: " + T(1);
        const std::string powod = Przyczyna(T(1), 0);
        return "nie można zapisać pliku \"" + T(0) + "\"" + (powod.empty() ? "" : ": " + powod);
    }
    case TRodzaj_Bledu::png_nie_zakodowany:
        return pl ? "nie można zakodować obrazu PNG" : "the PNG could not be encoded";
    case TRodzaj_Bledu::pdf_nie_rozpoczety:
        return pl ? "nie można rozpocząć pliku PDF" : "the PDF could not be started";
    case TRodzaj_Bledu::mapa_nie_narysowana:
        return pl ? "nie można narysować " + T(0) : "cannot draw " + T(0);
    case TRodzaj_Bledu::brak_aplikacji:
        return pl ? "pisanie tekstu wymaga aplikacji graficznej (QGuiApplication)"
                  : "drawing text needs a QGuiApplication";
    default:
        return std::nullopt;
    }
}

} // namespace

std::string Cytat(const std::string& tekst)
{
    return Bezpieczny(tekst, true, maks_cytatu);
}

std::string Bez_Sterujacych(const std::string& tekst)
{
    return Bezpieczny(tekst, false, std::string::npos);
}

std::string Tekst_Do_Zapisu(const std::string& tekst)
{
    constexpr const char* zastepczy = "\xEF\xBF\xBD"; // U+FFFD
    std::string w;
    std::size_t i = 0;
    while (i < tekst.size()) {
        char32_t kod = 0;
        const std::size_t n = Sekwencja_Utf8(tekst, i, kod);
        if (n == 0 || kod < 0x20 || (kod >= 0x7F && kod < 0xA0) || kod == 0xFFFE || kod == 0xFFFF) {
            w += zastepczy;
            i += n == 0 ? 1 : n;
            continue;
        }
        w.append(tekst, i, n);
        i += n;
    }
    return w;
}

std::string Przyczyna(const std::string& tekst, int jezyk)
{
    if (jezyk != 0)
        return tekst;
    for (const auto& [en, pl] : przyczyny) {
        const auto wartosci = Dopasuj(en, tekst);
        if (!wartosci)
            continue;
        std::string t = pl;
        for (std::size_t k = 0; k < wartosci->size(); ++k) {
            const std::string znacznik = "%" + std::to_string(k + 1);
            if (const std::size_t p = t.find(znacznik); p != std::string::npos)
                t.replace(p, znacznik.size(), (*wartosci)[k]);
        }
        return t;
    }
    return {};
}

bool Blad_Danych(const std::exception& wyjatek)
{
    const auto* blad = dynamic_cast<const TBlad*>(&wyjatek);
    if (blad == nullptr)
        return false;
    switch (blad->Rodzaj()) {
    case TRodzaj_Bledu::poza_zakresem:
    case TRodzaj_Bledu::slup_momenty_konca:
    case TRodzaj_Bledu::slup_krotszy_od_przekroju:
    case TRodzaj_Bledu::slup_bez_pretow_rozciaganych:
    case TRodzaj_Bledu::za_duza_glebokosc:
    case TRodzaj_Bledu::siatka_za_mala:
    case TRodzaj_Bledu::siatka_za_duza:
    case TRodzaj_Bledu::dwukierunkowa_siatka_za_duza:
    case TRodzaj_Bledu::prawo_stali_nieokreslone:
    case TRodzaj_Bledu::pret_poza_przekrojem:
    // A file that cannot be read or written, or whose content is refused, is the user's
    // input too, not a fault of the program.
    case TRodzaj_Bledu::plik_nie_otwarty:
    case TRodzaj_Bledu::plik_nie_zwykly:
    case TRodzaj_Bledu::plik_za_duzy:
    case TRodzaj_Bledu::plik_nie_xml:
    case TRodzaj_Bledu::brak_elementu:
    case TRodzaj_Bledu::element_z_dziecmi:
    case TRodzaj_Bledu::liczba_pretow_zla:
    case TRodzaj_Bledu::liczba_pretow_za_duza:
    case TRodzaj_Bledu::liczba_pretow_ujemna:
    case TRodzaj_Bledu::plik_za_krotki:
    case TRodzaj_Bledu::wartosc_nie_liczba:
    case TRodzaj_Bledu::plik_nie_zapisany:
    case TRodzaj_Bledu::przypadek_zly:
    case TRodzaj_Bledu::przypadek_bez_pola:
    case TRodzaj_Bledu::przypadek_momenty:
    case TRodzaj_Bledu::wartosc_niedozwolona:
        return true;
    default:
        return false;
    }
}

std::string Nazwa_Wielkosci(const std::string& klucz, int jezyk)
{
    const auto it = wielkosci.find(klucz);
    if (it == wielkosci.end())
        return klucz;
    return jezyk == 0 ? it->second.pl : it->second.en;
}

std::string Opis_Bledu(const std::exception& wyjatek, int jezyk)
{
    const auto* blad = dynamic_cast<const TBlad*>(&wyjatek);
    if (blad == nullptr)
        return wyjatek.what();
    const bool pl = jezyk == 0;
    const auto& t = blad->Teksty();
    const auto& l = blad->Liczby();
    auto T = [&](std::size_t i) { return Tekst(t, i); };
    auto L = [&](std::size_t i) { return Liczba(Wartosc(l, i), jezyk); };
    auto C = [&](std::size_t i) { return Calkowita(Wartosc(l, i)); };
    // A reason in Polish after a colon; one the table does not know is left out rather than
    // shown in English.
    auto Z_Przyczyna = [](const std::string& powod) {
        const std::string p = Przyczyna(powod, 0);
        return p.empty() ? std::string(".") : ": " + p;
    };
    switch (blad->Rodzaj()) {
    case TRodzaj_Bledu::inny:
        return T(0);
    case TRodzaj_Bledu::siatka_za_mala:
        return pl ? "Podział siatki musi wynosić co najmniej 1 w obu kierunkach (podział X = " +
                        C(0) + ", podział Y = " + C(1) + ")."
                  : "The grid needs at least 1 division each way (grid X = " + C(0) +
                        ", grid Y = " + C(1) + ").";
    case TRodzaj_Bledu::siatka_za_duza:
        return pl ? "Siatka " + C(0) + " × " + C(1) +
                        " jest za duża; podział X i podział Y mogą wynosić najwyżej " + C(2) + "."
                  : "The grid " + C(0) + " × " + C(1) +
                        " is too large; grid X and grid Y may each be at most " + C(2) + ".";
    case TRodzaj_Bledu::wynik_nieskonczony: {
        const std::string krzywa =
            T(0) == "plus"              ? "M+"
            : T(0) == "minus"           ? "M−"
            : T(0) == "pozar_plus"      ? (pl ? "M+ w pożarze" : "M+ in fire")
            : T(0) == "pozar_minus"     ? (pl ? "M− w pożarze" : "M− in fire")
            : T(0) == "plus_My0"        ? "M+ (My = 0)"
            : T(0) == "minus_My0"       ? "M− (My = 0)"
            : T(0) == "pozar_plus_My0"  ? (pl ? "M+ (My = 0) w pożarze" : "M+ (My = 0) in fire")
            : T(0) == "pozar_minus_My0" ? (pl ? "M− (My = 0) w pożarze" : "M− (My = 0) in fire")
                                        : T(0);
        return pl ? "Krzywa " + krzywa + " ma w punkcie nr " + C(0) +
                        " wartość, która nie jest liczbą skończoną; dane przekroju lub materiałów "
                        "są poza zakresem, który analiza może policzyć."
                  : "The curve " + krzywa + " has a value that is not a finite number at point " +
                        C(0) +
                        "; the section or material data lie beyond what the analysis can compute.";
    }
    case TRodzaj_Bledu::dwukierunkowa_bez_krzywych:
        return Wartosc(l, 0) != 0
                   ? (pl ? "Analiza dwukierunkowa w pożarze wymaga obliczonych krzywych "
                           "pożarowych; oblicz przekrój z głębokością opalenia większą od 0."
                         : "The biaxial analysis in fire needs the fire curves; calculate the "
                           "section with a burnt depth greater than 0.")
                   : (pl ? "Analiza dwukierunkowa wymaga obliczonego przekroju."
                         : "The biaxial analysis needs a calculated section.");
    case TRodzaj_Bledu::dwukierunkowa_siatka_za_duza:
        return pl ? "Siatka " + C(0) + " × " + C(1) + " ma " + C(2) + " wierszy i " + C(3) +
                        " komórek betonu; analiza dwukierunkowa liczy najwyżej " + C(4) +
                        " wierszy i " + C(5) + " komórek. Zmniejsz podział X lub Y."
                  : "The grid " + C(0) + " × " + C(1) + " has " + C(2) + " rows and " + C(3) +
                        " concrete cells; the biaxial analysis takes at most " + C(4) +
                        " rows and " + C(5) + " cells. Reduce grid X or Y.";
    case TRodzaj_Bledu::plaszczyzna_nieskonczona:
        return pl ? "Płaszczyzna odkształceń w kierunku " + L(0) +
                        "° daje wartość, która nie jest liczbą skończoną; dane przekroju lub "
                        "materiałów są poza zakresem, który analiza może policzyć."
                  : "The strain plane in the direction " + L(0) +
                        "° gives a value that is not a finite number; the section or material "
                        "data lie beyond what the analysis can compute.";
    case TRodzaj_Bledu::prawo_stali_nieokreslone:
        return pl ? "Pręt nr " + C(0) + " (T = " + L(1) +
                        " °C): prawo stali w pożarze jest nieokreślone, bo 20·Es,θ + fsp,θ − "
                        "2·fsy,θ ≤ 0 przy fyk = " +
                        L(2) + " MPa i Es = " + L(3) + " GPa; zwiększ Es lub zmniejsz fyk."
                  : "Bar " + C(0) + " (T = " + L(1) +
                        " °C): the steel law in fire is undefined, as 20·Es,θ + fsp,θ − 2·fsy,θ "
                        "≤ 0 with fyk = " +
                        L(2) + " MPa and Es = " + L(3) + " GPa; raise Es or lower fyk.";
    case TRodzaj_Bledu::pretow_niezgodnie:
        return pl ? "Liczba prętów nie zgadza się z tablicą prętów."
                  : "The bar count does not match the table of bars.";
    case TRodzaj_Bledu::slup_momenty_konca:
        return pl ? "Momenty końcowe słupa M01 = " + L(0) + " kNm i M02 = " + L(1) +
                        " kNm: wymagane |M01| ≤ |M02|; M02 to moment o większej wartości "
                        "bezwzględnej (momenty nie są zamieniane)."
                  : "column end moments M01 = " + L(0) + " kNm and M02 = " + L(1) +
                        " kNm: |M01| <= |M02| is required; M02 is the moment of the larger "
                        "magnitude (the moments are not swapped).";
    case TRodzaj_Bledu::slup_krotszy_od_przekroju:
        return pl ? "Długość efektywna " + T(0) + " = " + L(0) +
                        " m jest krótsza niż wysokość przekroju h = " + L(1) +
                        " m: to nie jest słup."
                  : "effective length " + T(0) + " = " + L(0) +
                        " m is shorter than the section's depth h = " + L(1) + " m: not a column.";
    case TRodzaj_Bledu::slup_bez_pretow_rozciaganych:
        return pl ? "Słup: po stronie rozciąganej dla M " +
                        std::string(Wartosc(l, 0) < 0 ? "< 0" : "≥ 0") +
                        " nie ma prętów, więc nie ma wysokości użytecznej d."
                  : "column: no bar lies on the tension side for M " +
                        std::string(Wartosc(l, 0) < 0 ? "< 0" : ">= 0") +
                        ", so there is no effective depth d.";
    case TRodzaj_Bledu::poza_zakresem: {
        const bool otwarta = Wartosc(l, 3) != 0.0;
        const std::string nazwa = Nazwa_Wielkosci(T(0), jezyk) + (T(1).empty() ? "" : " " + T(1));
        if (pl)
            return nazwa + " = " + Z_Jednostka(L(0), T(0)) +
                   " leży poza przyjętym zakresem: " + (otwarta ? "więcej niż " : "od ") +
                   Z_Jednostka(L(1), T(0)) + " do " + Z_Jednostka(L(2), T(0)) + ".";
        return nazwa + " = " + Z_Jednostka(L(0), T(0)) +
               " is outside the accepted range: " + (otwarta ? "greater than " : "from ") +
               Z_Jednostka(L(1), T(0)) + (otwarta ? " and at most " : " to ") +
               Z_Jednostka(L(2), T(0)) + ".";
    }
    case TRodzaj_Bledu::za_duza_glebokosc:
        return pl ? "za duża wartość głębokości opalenia"
                  : "burnt depth " + L(0) + " m is too large (at most " + L(1) +
                        " m: half the side between two exposed opposite edges, the whole side "
                        "from a single exposed edge)";
    case TRodzaj_Bledu::pret_poza_przekrojem:
        return pl ? "Pręt nr " + C(0) + " (X = " + L(1) + " m, Y = " + L(2) +
                        " m) leży poza przekrojem " + L(3) + " × " + L(4) +
                        " m: środek pręta musi leżeć w prostokącie przekroju."
                  : "bar " + C(0) + " at X = " + L(1) + " m, Y = " + L(2) + " m lies outside the " +
                        L(3) + " × " + L(4) +
                        " m section: a bar's centre must lie within the rectangle";
    case TRodzaj_Bledu::plik_nie_otwarty:
        return pl ? "Nie można otworzyć pliku " + T(0) + Z_Przyczyna(T(1))
                  : "cannot open " + T(0) + ": " + T(1);
    case TRodzaj_Bledu::plik_nie_zwykly:
        return pl ? "Plik " + T(0) + " nie jest zwykłym plikiem (katalog, urządzenie lub potok)."
                  : T(0) + " is not a regular file (a folder, a device or a pipe)";
    case TRodzaj_Bledu::plik_za_duzy:
        return pl ? "Plik " + T(0) + " ma " + C(0) + " bajtów; plik danych może mieć najwyżej " +
                        C(1) + "."
                  : T(0) + " holds " + C(0) + " bytes; a section file holds at most " + C(1);
    case TRodzaj_Bledu::plik_nie_xml:
        return pl ? "Plik nie jest poprawnym dokumentem XML (wiersz " + C(0) + ", kolumna " + C(1) +
                        ")" + Z_Przyczyna(T(0))
                  : "the file is not well-formed XML (line " + C(0) + ", column " + C(1) +
                        "): " + T(0);
    case TRodzaj_Bledu::brak_elementu:
        return pl ? "W pliku brak elementu \"" + T(0) + "\"."
                  : "the file has no element \"" + T(0) + "\"";
    case TRodzaj_Bledu::element_z_dziecmi:
        return pl ? "Element \"" + T(0) + "\" (wiersz " + C(0) +
                        ") zawiera elementy zamiast tekstu."
                  : "element \"" + T(0) + "\" (line " + C(0) + ") holds elements, not text";
    case TRodzaj_Bledu::liczba_pretow_zla:
        return pl ? Miejsce(T(0), true) + ": liczba prętów " + Cytat(T(1)) +
                        " nie jest liczbą całkowitą."
                  : Miejsce(T(0), false) + ": the bar count " + Cytat(T(1)) +
                        " is not a whole number";
    case TRodzaj_Bledu::liczba_pretow_za_duza:
        return pl ? Miejsce(T(0), true) + ": liczba prętów " + C(0) + " przekracza " + C(1) +
                        ", największą, jaką program obsługuje."
                  : Miejsce(T(0), false) + ": the bar count " + C(0) + " exceeds " + C(1) +
                        ", the most the program handles";
    case TRodzaj_Bledu::liczba_pretow_ujemna:
        return pl ? Miejsce(T(0), true) + ": liczba prętów " + C(0) + " jest ujemna."
                  : Miejsce(T(0), false) + ": the bar count " + C(0) + " is negative";
    case TRodzaj_Bledu::plik_za_krotki:
        return pl ? "Plik kończy się przed ostatnim prętem: potrzeba " + C(0) + " wierszy, jest " +
                        C(1) + "."
                  : "the file ends before its last bar: it needs " + C(0) + " lines and has " +
                        C(1);
    case TRodzaj_Bledu::wartosc_nie_liczba:
        return pl ? T(0) + ": " + Cytat(T(1)) + " nie jest liczbą."
                  : T(0) + ": " + Cytat(T(1)) + " is not a number";
    case TRodzaj_Bledu::przypadek_zly:
        return pl ? "Wiersz " + C(0) + " przypadków obciążenia: " + Cytat(T(0)) +
                        " nie jest [nazwa,] MEd, NEd."
                  : "load cases, line " + C(0) + ": " + Cytat(T(0)) + " is not [NAME,] MED, NED";
        return pl ? "Wiersz " + C(0) + " przypadków obciążenia: \"" + T(0) +
                        "\" nie jest [nazwa,] MEd, NEd."
                  : "load cases, line " + C(0) + ": \"" + T(0) + "\" is not [NAME,] MED, NED";
    case TRodzaj_Bledu::wartosc_niedozwolona: {
        // The value refused, or the words of the error that refused it.
        const std::string wartosc =
            blad->Przyczyna() ? Opis_Bledu(*blad->Przyczyna(), jezyk) : T(1);
        return pl ? T(0) + ": \"" + wartosc + "\" nie jest żadną z wartości: " + T(2) + "."
                  : T(0) + ": \"" + wartosc + "\" is none of " + T(2);
    }
    case TRodzaj_Bledu::plik_nie_zapisany:
        return pl ? "Nie można zapisać pliku " + T(0) + Z_Przyczyna(T(1))
                  : "cannot write " + T(0) + ": " + T(1);
    case TRodzaj_Bledu::wydruk_nie_rozpoczety:
        return pl ? "Nie można rozpocząć wydruku na wybranej drukarce."
                  : "Printing could not start on the chosen printer.";
    case TRodzaj_Bledu::strona_nie_przyjeta:
        return pl ? "Drukarka nie przyjęła strony." : "The printer did not take the page.";
    case TRodzaj_Bledu::przypadek_bez_pola:
        return pl ? "Wiersz " + C(0) + " przypadków obciążenia: " + Cytat(T(0)) + ": pole " + T(1) +
                        " jest puste, a " + T(2) + " podano."
                  : "load cases, line " + C(0) + ": " + Cytat(T(0)) + ": " + T(1) +
                        " is empty while " + T(2) + " is given";
    case TRodzaj_Bledu::przypadek_momenty:
        return pl ? "Wiersz " + C(0) + " przypadków obciążenia: " + Cytat(T(0)) + ": M01" + T(1) +
                        " = " + L(1) + " kNm i M02" + T(1) + " = " + L(2) +
                        " kNm: wymagane |M01| ≤ |M02|; M02 to moment o większej wartości "
                        "bezwzględnej (momenty nie są zamieniane)."
                  : "load cases, line " + C(0) + ": " + Cytat(T(0)) + ": M01" + T(1) + " = " +
                        L(1) + " kNm and M02" + T(1) + " = " + L(2) +
                        " kNm: |M01| <= |M02| is required; M02 is the moment of the larger "
                        "magnitude (the moments are not swapped)";
    default:
        // The temperature field, the fire curves and their files, the pictures and the report.
        if (auto opis = Opis_Pozaru_I_Rysunkow(*blad, jezyk, false))
            return *opis;
        break;
    }
    return wyjatek.what();
}

std::string Opis_Bledu_Bez_Miejsca(const std::exception& wyjatek, int jezyk)
{
    if (const auto* blad = dynamic_cast<const TBlad*>(&wyjatek))
        if (auto opis = Opis_Pozaru_I_Rysunkow(*blad, jezyk, true))
            return *opis;
    return Opis_Bledu(wyjatek, jezyk);
}

std::string Naglowek_Bledu(int jezyk)
{
    return jezyk == 0 ? "Podczas działania programu wystąpił błąd: \r\n"
                      : "An error occurred while the program was running: \r\n";
}
