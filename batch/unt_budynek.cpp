/*
 * Checks a whole building in stages: the schedule and forces are read and columns sharing a
 * section and fire are grouped into analyses, the distinct temperature fields are computed, then
 * each analysis makes its curves once and checks its columns against them. Stages run on several
 * threads, but one stage ends before the next begins, so later code reads earlier results without
 * locks; within a stage the threads write to separate slots, atomics or members behind a mutex.
 * Errors of one column become text in its result, and the others go on. A signal sets one shared
 * flag, tested between work items and after each stage.
 */
#include "unt_budynek.h"

#include "unt_bledy.h"
#include "unt_cieplo.h"
#include "unt_dane.h"
#include "unt_dwukierunkowe_narzedzia.h"
#include "unt_harmonogram.h"
#include "unt_liczby.h"
#include "unt_obszar.h"
#include "unt_pozar.h"
#include "unt_raport.h"
#include "unt_slup_sprawdzenie.h"
#include "unt_wejscie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#if defined(_WIN32)
#include <io.h>
#define tarlun_isatty _isatty
#define tarlun_fileno _fileno
#else
#include <unistd.h>
#define tarlun_isatty isatty
#define tarlun_fileno fileno
#endif

namespace {

// The schedule and the forces may be long: 500 000 combinations are about 20 MB.
constexpr qint64 maks_rozmiar_budynku = qint64{256} * 1024 * 1024;

using Zegar = std::chrono::steady_clock;

double Sekundy(Zegar::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One combination's check at its temperature.
struct TWynik_Kombinacji {
    std::size_t sila = 0;      // its index among the forces
    // Empty where no ratio could be given; powod then tells why, and wewnatrz still holds the
    // verdict.
    std::optional<double> wyk; // the utilisation along the load line (or the ray)
    // Points only to string literals, so copying or keeping a result needs no care for the text's
    // lifetime.
    const char* powod = "";    // why it is missing
    bool wewnatrz = false;
};

// Either blad is set and kombinacje is empty, or, once the checks are done, there is at least one
// combination: a column without forces is refused while reading. The summary relies on this when
// it takes the governing combination.
struct TKolumna_Wynik {
    std::vector<TWynik_Kombinacji> kombinacje; // in the forces' order
    std::string blad;                          // why the column was refused, else empty
    bool niepelny = false; // a forces row naming it was refused: not every combination checked
    QString raport;        // its report, drawn and written aside until the run is done
};

// The reports drawn while the building is checked, each written aside in the target folder
// as soon as it is drawn, so that none is held in memory; removed when the last user lets go
// (the run's outputs copy them into place only once the whole run has succeeded).
class TOdlozone_Raporty {
public:
    explicit TOdlozone_Raporty(QString folder) : folder_(std::move(folder)) {}
    TOdlozone_Raporty(const TOdlozone_Raporty&) = delete;
    TOdlozone_Raporty& operator=(const TOdlozone_Raporty&) = delete;
    // The names are listed before the bytes are written, so a file whose writing failed is removed
    // here too.
    ~TOdlozone_Raporty()
    {
        for (const QString& p : pliki_)
            QFile::remove(p);
    }
    // Writes the bytes into a new hidden file of the folder; its name.
    QString Odloz(const QByteArray& dane)
    {
        // QTemporaryFile replaces the XXXXXX by characters that make the name unique, so threads
        // writing at the same time get different files. The folder must already exist.
        QTemporaryFile f(folder_ + QStringLiteral("/.tarlun-report-XXXXXX.pdf"));
        // Without this the file would be deleted as soon as f goes out of scope, before the run's
        // outputs could copy it.
        f.setAutoRemove(false);
        if (!f.open())
            throw TBlad(TRodzaj_Bledu::plik_nie_zapisany,
                        {Nazwa_Na_Bajty(folder_).toStdString(), f.errorString().toStdString()});
        QString nazwa = f.fileName();
        {
            // Reports are written from several threads; only the list needs the lock, since each
            // thread has its own file.
            std::lock_guard<std::mutex> l(m_);
            pliki_.push_back(nazwa);
        }
        // The write may only fill a buffer, so a full disk can show first at the flush; both are
        // tested before the name is handed back.
        if (f.write(dane) != dane.size() || !f.flush())
            throw TBlad(TRodzaj_Bledu::plik_nie_zapisany,
                        {Nazwa_Na_Bajty(nazwa).toStdString(), f.errorString().toStdString()});
        return nazwa;
    }

private:
    QString folder_;
    std::mutex m_;
    std::vector<QString> pliki_;
};

// The contents of a report written aside, handed on a piece at a time.
void Przepisz(const QString& plik, const TPisz& pisz)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        throw TBlad(TRodzaj_Bledu::plik_nie_otwarty,
                    {Nazwa_Na_Bajty(plik).toStdString(), f.errorString().toStdString()});
    // Pieces of 1 MiB bound the memory whatever the report's size: a file of 2.5 MiB goes out as
    // pieces of 1, 1 and 0.5 MiB. The view given to pisz points into this buffer and is
    // overwritten by the next read, so it holds only during the call.
    std::vector<char> b(std::size_t{1} << 20);
    for (;;) {
        const qint64 n = f.read(b.data(), static_cast<qint64>(b.size()));
        if (n < 0)
            throw TBlad(TRodzaj_Bledu::plik_nie_otwarty,
                        {Nazwa_Na_Bajty(plik).toStdString(), f.errorString().toStdString()});
        if (n == 0)
            return;
        pisz(std::string_view(b.data(), static_cast<std::size_t>(n)));
    }
}

// One distinct section and fire: what the run needs to analyse it, then its results.
struct TAnaliza {
    std::string plik; // the section file as the options name it
    std::optional<double> minuty;
    std::optional<std::vector<std::string>> krawedzie;
    std::vector<std::size_t> slupy; // the columns of the schedule that use it
    // Filled by the steps:
    TWejscie wejscie;
    bool z_pozarem = false;
    TParametry_Pozaru parametry;
    std::size_t pole = 0;                        // the index of its field among the distinct fields
    std::optional<TPozar_Raportu> pozar_raportu; // the fire's block of its reports
    // Set when the section or its field could not be prepared. Such an analysis is left out of the
    // fields and makes no curves; each of its columns is refused with this text.
    std::string blad;
    // Its curves, made once by the first part of its columns to come and shared by the
    // others, let go when the last part is done.
    std::once_flag krzywe_raz;
    // Both are empty until the curves are made and again after the last part, so they may be read
    // only between the call_once and the end of a part.
    std::optional<TStan> stan;
    std::optional<TObszary> obszary;
    // Kept apart from blad because it is written inside the call_once, while other parts of the
    // same analysis may be running; they read it only after passing that call.
    std::string blad_krzywych;
    // Counted up on the main thread before the checking threads start. The part that brings it to
    // zero frees the curves.
    std::atomic<std::size_t> czesci{0}; // the parts of its columns not yet checked
};

// A part of the columns of one analysis, a step of the work.
struct TCzesc {
    std::size_t analiza = 0;
    // A half-open range: od belongs to the part, do_ does not.
    std::size_t od = 0, do_ = 0; // in its list of columns
};

// Set by Ctrl-C or SIGTERM while a building is checked, to the signal's number: the threads
// take no further work.
std::atomic<int> przerwano{0};
// The standard lets a signal handler touch an atomic only if it is lock-free: with a lock inside,
// a handler interrupting the holder of that lock could wait for ever.
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

// Only stores the number, as little else is allowed in a handler; the threads and
// TPrzerwanie::Sprawdz notice it later. A second signal simply overwrites the first.
extern "C" void Przerwij_Budynek(int sygnal)
{
    przerwano.store(sygnal);
}

// Runs f(i) for i in [0, n) on the given number of threads, the calling thread watching:
// obserwuj() runs on it about every quarter of a second until the work is done. Once the run
// is asked to stop, no thread takes a further i.
template <class F, class O> void Rownolegle(std::size_t n, unsigned watki, F f, O obserwuj)
{
    // Each index is handed out once by the shared counter, so quick threads take more work than
    // slow ones. f must keep its exceptions to itself, because one leaving a std::thread ends the
    // program. After a stop the function returns normally with some indices not run, so callers
    // must test for the stop before using the results.
    std::atomic<std::size_t> nastepny{0};
    std::atomic<unsigned> zywe{0};
    std::mutex m;
    std::condition_variable koniec;
    auto praca = [&] {
        // The flag is tested before an index is taken, so an index taken is always carried
        // through. Counting past n does no harm: each thread oversteps at most once and then ends.
        for (std::size_t i; przerwano.load() == 0 && (i = nastepny.fetch_add(1)) < n;)
            f(i);
        // The count goes down under the mutex the watcher waits with. Otherwise the last notify
        // could fall between its test of zywe and its going to sleep, and be missed.
        std::lock_guard<std::mutex> l(m);
        if (--zywe == 0)
            koniec.notify_all();
    };
    // At least one thread even for n = 0, which finds no work and ends; no more threads than
    // items, so 8 threads asked for 3 items give 3.
    const unsigned ile =
        static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(watki, n)));
    // Set before the first thread starts: a thread that finished at once would otherwise count
    // down from zero, and the unsigned count would wrap round.
    zywe = ile;
    std::vector<std::thread> w;
    w.reserve(ile);
    for (unsigned i = 0; i < ile; ++i)
        w.emplace_back(praca);
    {
        std::unique_lock<std::mutex> l(m);
        // wait_for gives false when the 250 ms pass with threads still alive, and true once zywe
        // is 0. The mutex is let go while obserwuj runs, so that a slow terminal does not hold up
        // threads that are ending.
        while (!koniec.wait_for(l, std::chrono::milliseconds(250), [&] { return zywe == 0; })) {
            l.unlock();
            obserwuj();
            l.lock();
        }
    }
    // The threads refer to locals of this function, so it must not return before all are joined;
    // destroying a std::thread not yet joined would also end the program.
    for (auto& t : w)
        t.join();
}

std::string Polaczone(const std::vector<std::string>& k, const char* sep)
{
    std::string t;
    for (const std::string& s : k)
        t += (t.empty() ? "" : sep) + s;
    return t;
}

// The worse of two combinations at one temperature: outside before inside, then the larger
// utilisation, a missing utilisation counting as the largest.
bool Gorsza(const TWynik_Kombinacji& a, const TWynik_Kombinacji& b)
{
    // A combination outside at 1.05 is worse than one inside with no utilisation, and among those
    // inside, none is worse than 0.95. Equal ones give false both ways, so a search that replaces
    // only on true keeps the first in the order of the forces.
    if (a.wewnatrz != b.wewnatrz)
        return !a.wewnatrz;
    const double x = a.wyk.value_or(std::numeric_limits<double>::infinity());
    const double y = b.wyk.value_or(std::numeric_limits<double>::infinity());
    return x > y;
}

// The state of one run, used once: Wykonaj calls the other methods in order. The vectors kept by
// column are sized in Czytaj and not resized afterwards, because the threads write into their
// elements by index.
class TBudynek {
public:
    explicit TBudynek(const TZadanie& z) : z_(z) {}
    TWynik_Narzedzia Wykonaj();

private:
    void Czytaj();
    void Przygotuj(TAnaliza& a);
    void Pole(std::size_t i);
    void Analizuj(const TCzesc& c);
    void Sprawdz_Kolumne(const TStan& s, const TObszary& o, std::size_t slup);
    std::string Wypisz();
    bool Z_Raportem(std::size_t slup) const;
    void Raport(const TStan& s, const TObszary& o, const TAnaliza& a, std::size_t slup);
    void Raporty(TWynik_Narzedzia& w);
    void Postep(const char* co, std::size_t zrobione, std::size_t wszystkie);
    std::string Miejsce(const TSlup_Harmonogramu& s) const
    {
        return z_.harmonogram + ": line " + std::to_string(s.wiersz);
    }

    // Only a reference: the options must outlive the object.
    const TZadanie& z_;
    THarmonogram harmonogram_;
    TSily sily_;
    // Rows refused while reading. The refused columns are added only after the summary is made,
    // which counts them separately.
    std::vector<TOdrzucony_Wiersz> odrzucone_;
    std::vector<std::vector<std::size_t>> sily_slupow_; // by column, the forces' indices
    std::vector<TKolumna_Wynik> wyniki_;
    // Held by pointer because a TAnaliza has a once_flag and an atomic and so cannot be moved;
    // their addresses also stay valid for pola_ while the vector grows.
    std::vector<std::unique_ptr<TAnaliza>> analizy_;
    std::vector<std::size_t> analiza_slupa_;   // by column, its analysis
    std::vector<std::vector<TAnaliza*>> pola_; // the analyses sharing each distinct field
    std::atomic<std::size_t> sprawdzone_{0};
    // Summed over all threads, so with several threads they can exceed the time that passed on the
    // clock.
    std::atomic<long long> ns_krzywe_{0}, ns_sprawdzenia_{0}, ns_raporty_{0};
    // Shared with the functions that write the final reports, so the files set aside outlive this
    // object and stay until the outputs have been written.
    std::shared_ptr<TOdlozone_Raporty> odlozone_; // with --reports
    std::mutex m_bledu_;
    std::exception_ptr blad_raportu_; // the first report that could not be drawn or written
    bool postep_ = false;
    Zegar::time_point start_ = Zegar::now();
    Zegar::time_point start_etapu_ = Zegar::now();
};

// Reads both input files, joins forces to columns by name and groups the columns into analyses. A
// fault of one row or column is recorded and reading goes on; an exception from here, such as for
// an empty schedule, ends the run.
void TBudynek::Czytaj()
{
    const std::string h =
        Bez_BOM(Czytaj_Plik(Nazwa_Pliku_Opcji(z_.harmonogram), maks_rozmiar_budynku).toStdString());
    harmonogram_ = Czytaj_Harmonogram(h, z_.harmonogram);
    // A schedule whose rows were all refused passes this test, so that the refusals themselves are
    // reported.
    if (harmonogram_.slupy.empty() && harmonogram_.odrzucone.empty())
        throw TBlad(z_.harmonogram + ": the schedule lists no column; nothing would be checked");
    const std::string f =
        Bez_BOM(Czytaj_Plik(Nazwa_Pliku_Opcji(z_.sily), maks_rozmiar_budynku).toStdString());
    sily_ = Czytaj_Sily(f, z_.sily);
    odrzucone_ = harmonogram_.odrzucone;
    odrzucone_.insert(odrzucone_.end(), sily_.odrzucone.begin(), sily_.odrzucone.end());

    auto& slupy = harmonogram_.slupy;
    wyniki_.resize(slupy.size());
    sily_slupow_.resize(slupy.size());
    analiza_slupa_.resize(slupy.size());
    std::unordered_map<std::string, std::size_t> po_nazwie;
    // emplace leaves an existing name alone, so the first column of that name stays valid and gets
    // all the forces given under it; each later one is refused.
    for (std::size_t i = 0; i < slupy.size(); ++i)
        if (!po_nazwie.emplace(slupy[i].nazwa, i).second)
            wyniki_[i].blad = Miejsce(slupy[i]) + ": the column \"" + slupy[i].nazwa +
                              "\" is named on an earlier line too";
    // The indices are added in the order of the forces file, which is then the order of the
    // combinations in the results. A row naming an unknown column becomes a refused row and so
    // raises the run's status to 2.
    for (std::size_t i = 0; i < sily_.sily.size(); ++i) {
        const auto it = po_nazwie.find(sily_.sily[i].slup);
        if (it == po_nazwie.end())
            odrzucone_.push_back(
                {z_.sily, sily_.sily[i].wiersz,
                 "the column \"" + sily_.sily[i].slup + "\" is not in the schedule"});
        else
            sily_slupow_[it->second].push_back(i);
    }
    for (const TOdrzucony_Wiersz& o : sily_.odrzucone)
        if (const auto it = po_nazwie.find(o.slup); !o.slup.empty() && it != po_nazwie.end())
            wyniki_[it->second].niepelny = true;
    // The distinct analyses: by the section file's content and form, the R rating and the
    // exposed edges.
    const auto ukosnik = z_.harmonogram.find_last_of('/');
    // Section files are named relative to the schedule's folder: "plans/level1.csv" gives
    // "plans/", while a schedule named without a slash gives an empty prefix. A name beginning
    // with a slash is used as it stands.
    const std::string katalog =
        ukosnik == std::string::npos ? std::string() : z_.harmonogram.substr(0, ukosnik + 1);
    // Each file is read once, however many columns name it. The first byte tells what follows: 1
    // for the contents, 2 for the text of the error, so that a file that failed is not tried again
    // and every column naming it gets the same reason.
    std::unordered_map<std::string, std::string> zawartosci; // by the file's name
    std::unordered_map<std::string, std::size_t> po_kluczu;
    for (std::size_t i = 0; i < slupy.size(); ++i) {
        if (!wyniki_[i].blad.empty())
            continue;
        if (sily_slupow_[i].empty()) {
            wyniki_[i].blad = Miejsce(slupy[i]) + ": no forces for the column \"" + slupy[i].nazwa +
                              "\" in " + z_.sily;
            continue;
        }
        const std::string plik =
            slupy[i].przekroj.front() == '/' ? slupy[i].przekroj : katalog + slupy[i].przekroj;
        auto it = zawartosci.find(plik);
        if (it == zawartosci.end()) {
            std::string t;
            try {
                t = "\x01" + Czytaj_Plik(Nazwa_Pliku_Opcji(plik)).toStdString();
            } catch (const std::exception& e) {
                t = "\x02" + Opis_Bledu(e, 1);
            }
            it = zawartosci.emplace(plik, std::move(t)).first;
        }
        if (it->second.front() == '\x02') {
            wyniki_[i].blad =
                Miejsce(slupy[i]) + ": the section file does not load: " + it->second.substr(1);
            continue;
        }
        // The key holds everything that can make two analyses differ. Two files of different names
        // but equal contents and form share one analysis, which keeps the name of the first; the
        // same file at 60 and at 90 minutes gives two.
        std::string klucz = it->second;
        const std::size_t n = plik.size();
        klucz += '\0';
        // The form is taken from the file's ending, so equal bytes under .txt and under another
        // ending must not share an analysis.
        klucz +=
            n >= 4 && (plik.compare(n - 4, 4, ".txt") == 0 || plik.compare(n - 4, 4, ".TXT") == 0)
                ? 't'
                : 'x';
        klucz += '\0';
        // The raw bytes compare the number exactly, without rounding through text. Nothing is
        // added for a column without a rating, which keeps it apart from a rating of 0.
        if (slupy[i].minuty)
            klucz.append(reinterpret_cast<const char*>(&*slupy[i].minuty), sizeof(double));
        klucz += '\0';
        // A list given but empty means no exposed edge and adds nothing, while a list not given
        // adds the byte 3: the two are different requests and must not meet under one key.
        if (slupy[i].krawedzie)
            klucz += Polaczone(*slupy[i].krawedzie, ",");
        else
            klucz += '\x03';
        // The index offered is the place the new analysis would take. If the key is known, emplace
        // returns the earlier index instead and the column joins that analysis.
        auto [a, nowy] = po_kluczu.emplace(std::move(klucz), analizy_.size());
        if (nowy) {
            auto an = std::make_unique<TAnaliza>();
            an->plik = plik;
            an->minuty = slupy[i].minuty;
            an->krawedzie = slupy[i].krawedzie;
            analizy_.push_back(std::move(an));
        }
        analizy_[a->second]->slupy.push_back(i);
        analiza_slupa_[i] = a->second;
    }
}

// The section and the fire as a single run with these options reads them.
void TBudynek::Przygotuj(TAnaliza& a)
{
    // Builds the options of a run for one section and lets Czytaj_Opcje read them, so a building
    // and a single section go through the same reading. It runs on a worker thread, touches only
    // its own analysis and turns errors into a.blad.
    try {
        std::vector<std::string> argumenty = {"--section", a.plik};
        if (a.minuty) {
            std::array<char, 64> b{};
            // to_chars without a precision writes the shortest text that reads back as the same
            // double, so 60.0 becomes "60" and no digit of the rating is lost on its way through
            // the options.
            const auto r = std::to_chars(b.data(), b.data() + b.size(), *a.minuty);
            argumenty.insert(argumenty.end(), {"--fire-minutes", std::string(b.data(), r.ptr)});
        }
        // An empty list has to be said as "none"; a missing list adds no option.
        if (a.krawedzie)
            argumenty.insert(argumenty.end(),
                             {"--exposed", a.krawedzie->empty() ? std::string("none")
                                                                : Polaczone(*a.krawedzie, ",")});
        const TZadanie z = Czytaj_Opcje(argumenty);
        a.wejscie = z.wejscie;
        a.parametry = z.pozar;
        a.z_pozarem = Z_Pozarem(z);
        if (a.z_pozarem) {
            // The section is checked without the file's burnt depth, which the field replaces.
            a.wejscie.glebokosc = 0;
            // Checked here, before the fields are grouped, so that a section refused for its input
            // does not reach the calculation of a field.
            Sprawdz_Wejscie(a.wejscie);
            a.parametry.krzywa = TKrzywa_Pozaru::Normowa();
            a.parametry.czas_min = *z.pozar_minuty;
        }
    } catch (const std::exception& e) {
        a.blad = Opis_Bledu(e, 1);
    }
}

// One distinct field, written into every analysis that shares it.
void TBudynek::Pole(std::size_t i)
{
    // The first analysis can stand for the others because the grouping put together only those
    // with the same inputs of the field. An analysis belongs to at most one group, so no two
    // threads write to the same one. If anything fails, the whole group is refused, including
    // those already filled.
    TAnaliza& pierwsza = *pola_[i].front();
    try {
        const std::optional<TPole_Temperatur> pole =
            Oblicz_Pole(Zadanie_Pozaru(pierwsza.wejscie, pierwsza.parametry));
        for (TAnaliza* a : pola_[i]) {
            Wpisz_Pole(a->wejscie, *pole);
            if (odlozone_)
                a->pozar_raportu = Pozar_Raportu(a->parametry, *pole);
        }
    } catch (const std::exception& e) {
        for (TAnaliza* a : pola_[i])
            a->blad = Opis_Bledu(e, 1);
    }
}

// Fills the column's combinations from curves already made. The uniaxial ones are checked one by
// one and the biaxial ones together at the end. The first combination that cannot be checked
// throws, and the caller then drops the whole column, so no verdict rests on part of the forces.
void TBudynek::Sprawdz_Kolumne(const TStan& s, const TObszary& o, std::size_t slup)
{
    const TSlup_Harmonogramu& h = harmonogram_.slupy[slup];
    TKolumna_Wynik& w = wyniki_[slup];
    const auto& indeksy = sily_slupow_[slup];
    w.kombinacje.resize(indeksy.size());
    const bool pozar = o.pozar.has_value();
    std::vector<TPrzypadek_Dwukierunkowy> dwukierunkowe;
    // For each biaxial case, its place among the combinations. If only the second of three is
    // biaxial, it becomes case 0 and this holds 1, so its result returns to slot 1.
    std::vector<std::size_t> gdzie_dwukierunkowe;
    TParametry_Slupa p;
    if (h.l0) {
        p.l0 = *h.l0;
        p.l0_fi = h.l0_pozar;
        p.R_wym = h.minuty;
    }
    for (std::size_t k = 0; k < indeksy.size(); ++k) {
        const TSila_Kombinacji& f = sily_.sily[indeksy[k]];
        TWynik_Kombinacji& r = w.kombinacje[k];
        r.sila = indeksy[k];
        // A fire combination is refused when there are no fire curves, rather than checked against
        // the normal ones.
        if (f.pozar && !pozar)
            throw TBlad(z_.sily + ": line " + std::to_string(f.wiersz) +
                        ": a fire combination, but the column has no fire curves (no "
                        "fire_minutes and no burnt depth in its section file)");
        if (f.MEdy) {
            if (h.l0)
                throw TBlad(z_.sily + ": line " + std::to_string(f.wiersz) +
                            ": the column check (l0) takes uniaxial forces; MEdy is given");
            dwukierunkowe.push_back({f.kombinacja, f.MEdx, *f.MEdy, f.NEd});
            gdzie_dwukierunkowe.push_back(k);
            continue;
        }
        // Points into jedno or kolumna, which are therefore declared outside the branches and live
        // to the end of the pass.
        const TOcena* ocena = nullptr;
        TWynik_Przypadku jedno;
        TWynik_Slupa kolumna;
        if (h.l0) {
            kolumna = ::Sprawdz_Slup(s, o, p, {f.kombinacja, f.MEdx, f.MEdx, f.NEd});
            if (f.pozar && !kolumna.pozar)
                throw TBlad(z_.sily + ": line " + std::to_string(f.wiersz) +
                            ": a fire combination, but the column check has no fire part");
            ocena = f.pozar ? &kolumna.pozar->ocena : &kolumna.normalny.ocena;
        } else {
            jedno = o.Sprawdz({f.kombinacja, f.MEdx, f.NEd});
            ocena = f.pozar ? &*jedno.pozar : &jedno.normalna;
        }
        r.wyk = ocena->wykorzystanie_linii;
        // The reason is turned into a literal because r outlives the local result it is read from.
        // A reason other than the two known ones becomes "missing".
        r.powod = ocena->wykorzystanie_linii       ? ""
                  : ocena->powod_linii == "origin" ? "origin"
                  : ocena->powod_linii == "edge"   ? "edge"
                                                   : "missing";
        r.wewnatrz = ocena->wewnatrz;
    }
    if (!dwukierunkowe.empty()) {
        const auto d = Sprawdz_Dwukierunkowo(s, dwukierunkowe);
        for (std::size_t j = 0; j < d.size(); ++j) {
            TWynik_Kombinacji& r = w.kombinacje[gdzie_dwukierunkowe[j]];
            const bool ogien = sily_.sily[r.sila].pozar;
            const TSprawdzenie_Dwukierunkowe& c = ogien ? *d[j].pozar : d[j].normalne;
            // The two tests come before the utilisation is read, as it counts only for a force in
            // range with a ray defined. The verdict is taken in every case.
            if (!c.w_zakresie)
                r.powod = "range";
            else if (!c.promien_okreslony)
                r.powod = "origin";
            else
                r.wyk = c.wykorzystanie;
            r.wewnatrz = c.wewnatrz;
        }
    }
}

// One work item: makes the curves if no other part has done so, checks the part's columns, then
// draws their reports. Parts of one analysis may run at the same time on different threads; they
// share the curves for reading and write only to the results of their own columns.
void TBudynek::Analizuj(const TCzesc& c)
{
    TAnaliza& a = *analizy_[c.analiza];
    const auto slupy = [&] {
        return std::vector<std::size_t>(a.slupy.begin() + static_cast<std::ptrdiff_t>(c.od),
                                        a.slupy.begin() + static_cast<std::ptrdiff_t>(c.do_));
    }();
    // Refused columns count as checked, or the progress would not reach its total.
    auto odrzuc = [&](const std::string& powod) {
        for (std::size_t i : slupy)
            wyniki_[i].blad = Miejsce(harmonogram_.slupy[i]) + ": " + powod;
        sprawdzone_ += slupy.size();
    };
    // The last part of the analysis lets its curves go.
    struct TKoniec_Czesci {
        // A destructor, so that the part is counted on every way out, the early returns included.
        // It runs after the last use of the curves here, and only the part that reaches zero frees
        // them, when no other part can still be reading.
        TAnaliza& a;
        ~TKoniec_Czesci()
        {
            if (--a.czesci == 0) {
                a.obszary.reset();
                a.stan.reset();
            }
        }
    } koniec{a};
    if (!a.blad.empty()) {
        odrzuc("the section file does not load: " + a.blad);
        return;
    }
    // Parts arriving while the curves are being made wait here until they are ready. The
    // exceptions are caught inside, because call_once treats one that escapes as not done and
    // would let the next part repeat the failing work.
    std::call_once(a.krzywe_raz, [&] {
        const auto t0 = Zegar::now();
        try {
            Sprawdz_Wejscie(a.wejscie);
            a.stan.emplace();
            TStan& s = *a.stan;
            if (!Wpisz_Wejscie(s, a.wejscie))
                throw TBlad_Wejscia(TRodzaj_Bledu::za_duza_glebokosc, {},
                                    {a.wejscie.glebokosc, Najwieksza_Glebokosc(a.wejscie)});
            // A computed fire field always gives fire curves, as for one section.
            if (a.z_pozarem && !(s.glebokosc > 0.0))
                s.glebokosc = dodatek;
            // The curves must be in the state before the regions are built from it.
            TGlobal::Oblicz(s);
            a.obszary.emplace(s);
        } catch (const std::exception& e) {
            // Whatever was half made is dropped, and the text tells every part of this analysis to
            // refuse its columns.
            a.blad_krzywych = Opis_Bledu(e, 1);
            a.obszary.reset();
            a.stan.reset();
        }
        ns_krzywe_ +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(Zegar::now() - t0).count();
    });
    if (!a.blad_krzywych.empty()) {
        odrzuc(a.blad_krzywych);
        return;
    }
    const TStan& s = *a.stan;
    const TObszary& o = *a.obszary;
    const auto t1 = Zegar::now();
    for (std::size_t i : slupy) {
        try {
            Sprawdz_Kolumne(s, o, i);
        } catch (const std::exception& e) {
            // The combinations checked before the failure are cleared, so the column is reported
            // as refused and not judged on a part of them. The loop then goes on with the next
            // column.
            wyniki_[i].kombinacje.clear();
            wyniki_[i].blad = Miejsce(harmonogram_.slupy[i]) + ": " + Opis_Bledu(e, 1);
        }
        ++sprawdzone_;
    }
    const auto t2 = Zegar::now();
    // The reports while the curves are at hand, each written aside as soon as it is drawn.
    if (odlozone_)
        for (std::size_t i : slupy)
            if (Z_Raportem(i)) {
                try {
                    Raport(s, o, a, i);
                } catch (...) {
                    // Only the first failure is kept, since one is enough to fail the run; Wykonaj
                    // throws it again on the main thread after all threads have ended.
                    std::lock_guard<std::mutex> l(m_bledu_);
                    if (!blad_raportu_)
                        blad_raportu_ = std::current_exception();
                }
            }
    const auto t3 = Zegar::now();
    ns_sprawdzenia_ += std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count();
    ns_raporty_ += std::chrono::duration_cast<std::chrono::nanoseconds>(t3 - t2).count();
}

// Whether the column gets a report: checked, failing where only the failing get one, and
// uniaxial (the report shows the N-M curves and the points on them).
bool TBudynek::Z_Raportem(std::size_t slup) const
{
    // Called once the column's checks are done, on the same thread, so the result is complete and
    // needs no lock.
    const TKolumna_Wynik& r = wyniki_[slup];
    if (!r.blad.empty())
        return false;
    if (z_.raporty_zle && std::all_of(r.kombinacje.begin(), r.kombinacje.end(),
                                      [](const TWynik_Kombinacji& k) { return k.wewnatrz; }))
        return false;
    // One biaxial combination is enough to leave the column without a report, even if its others
    // are uniaxial.
    return std::none_of(r.kombinacje.begin(), r.kombinacje.end(),
                        [&](const auto& k) { return sily_.sily[k.sila].MEdy.has_value(); });
}

// The single run's report of the section (or of the column, with l0) with the column's
// combinations: a normal one checked at normal temperature, a fire one at both.
void TBudynek::Raport(const TStan& s, const TObszary& o, const TAnaliza& a, std::size_t slup)
{
    // The checks are made again here, because the results keep only the utilisation and the
    // verdict, while the report needs the full outcome of each combination.
    const TKolumna_Wynik& r = wyniki_[slup];
    const TSlup_Harmonogramu& h = harmonogram_.slupy[slup];
    const QString plik = Nazwa_Pliku_Opcji(a.plik);
    TDane_Raportu d;
    if (h.l0) {
        TParametry_Slupa p;
        p.l0 = *h.l0;
        p.l0_fi = h.l0_pozar;
        p.R_wym = h.minuty;
        d = Dane_Raportu(a.wejscie, plik, z_.jezyk, {}, a.pozar_raportu);
        d.parametry_slupa = p;
        for (const auto& k : r.kombinacje) {
            const TSila_Kombinacji& f = sily_.sily[k.sila];
            TWynik_Slupa c = ::Sprawdz_Slup(
                s, o, p, {f.kombinacja + (f.pozar ? " (fire)" : ""), f.MEdx, f.MEdx, f.NEd});
            // The check also gives the fire part where there are fire curves. It is removed for a
            // normal combination and the verdict taken from the normal part alone; otherwise a
            // force that holds at normal temperature could be shown as failing because of a fire
            // it is not meant for.
            if (!f.pozar) {
                c.pozar.reset();
                c.metoda_A_dane.reset();
                c.metoda_A.reset();
                c.wewnatrz = c.normalny.ocena.wewnatrz;
            }
            // Beyond the limit the columns are only counted, with those outside counted apart, so
            // the report can tell how much was left out. The test comes after the fire part is
            // removed, so the verdict counted is the right one.
            if (d.slupy.size() == maks_slupow_raportu) {
                ++d.pominiete;
                d.pominiete_poza += c.wewnatrz ? 0 : 1;
                continue;
            }
            d.slupy.push_back(std::move(c));
        }
    } else {
        std::vector<TWynik_Przypadku> punkty;
        punkty.reserve(r.kombinacje.size());
        for (const auto& k : r.kombinacje) {
            const TSila_Kombinacji& f = sily_.sily[k.sila];
            TWynik_Przypadku p =
                o.Sprawdz({f.kombinacja + (f.pozar ? " (fire)" : ""), f.MEdx, f.NEd});
            if (!f.pozar) {
                p.pozar.reset();
                p.wewnatrz = p.normalna.wewnatrz;
            }
            punkty.push_back(std::move(p));
        }
        d = Dane_Raportu(a.wejscie, plik, z_.jezyk, punkty, a.pozar_raportu);
    }
    // Only the file's name is kept; the drawn bytes are let go at once.
    wyniki_[slup].raport = odlozone_->Odloz(Raport_PDF(s, d));
}

// Rewrites one line on the terminal. The time left assumes the rest goes at the average pace of
// this stage: 40 of 100 done in 20 s gives 20 / 40 * 60, about 30 s. With nothing done yet there
// is no pace to divide by, so the estimate is left out.
void TBudynek::Postep(const char* co, std::size_t zrobione, std::size_t wszystkie)
{
    if (!postep_)
        return;
    const double minelo = Sekundy(Zegar::now() - start_etapu_);
    std::string t = std::string("\r") + co + ": " + std::to_string(zrobione) + " of " +
                    std::to_string(wszystkie);
    if (zrobione > 0 && zrobione < wszystkie)
        t += ", about " +
             std::to_string(
                 static_cast<long long>(std::ceil(minelo / static_cast<double>(zrobione) *
                                                  static_cast<double>(wszystkie - zrobione)))) +
             " s left";
    // The carriage return does not erase, so the blanks cover the end of a longer line written
    // before.
    t += "        ";
    std::fwrite(t.data(), 1, t.size(), stderr);
    std::fflush(stderr);
}

// Runs the stages in order and returns the outputs without writing them into place; only the
// reports set aside touch the disk. A thrown exception means that the whole run gives no results.
TWynik_Narzedzia TBudynek::Wykonaj()
{
    // Progress is shown only on a terminal, so a log or a pipe gets no carriage returns.
    postep_ = tarlun_isatty(tarlun_fileno(stderr)) != 0;
    // hardware_concurrency may return 0 when the number is not known; then one thread is used.
    const unsigned watki = z_.watki ? static_cast<unsigned>(*z_.watki)
                                    : std::max(1U, std::thread::hardware_concurrency());
    Czytaj();
    if (!z_.raporty.empty()) {
        // Done before the long work, so a folder that cannot be made stops the run early. A folder
        // that already exists is accepted.
        if (!QDir().mkpath(Nazwa_Pliku_Opcji(z_.raporty)))
            throw TBlad(TRodzaj_Bledu::plik_nie_zapisany,
                        {z_.raporty, "the folder cannot be made"});
        odlozone_ = std::make_shared<TOdlozone_Raporty>(Nazwa_Pliku_Opcji(z_.raporty));
    }
    const auto t_czytanie = Zegar::now();
    // The inputs of each analysis, then the distinct fields (a field depends on the
    // rectangle, its exposed edges and the fire, not on the bars).
    Rownolegle(
        analizy_.size(), watki, [&](std::size_t i) { Przygotuj(*analizy_[i]); }, [] {});
    // After a stop some analyses may not have been prepared, so this throws before anything reads
    // them. The same test follows each parallel stage.
    TPrzerwanie::Sprawdz();
    std::map<std::string, std::size_t> po_polu;
    for (auto& a : analizy_) {
        if (!a->blad.empty() || !a->z_pozarem)
            continue;
        const TZadanie_Ciepla c = Zadanie_Pozaru(a->wejscie, a->parametry);
        // Takes in the inputs of the heat calculation, the doubles as raw bytes for an exact
        // comparison. An input added to that calculation has to be added here too, or two
        // different fires would share one field.
        std::string klucz;
        for (double v : {c.szer, c.wys, c.czas_min, c.wilgotnosc, c.oczko, c.krok})
            klucz.append(reinterpret_cast<const char*>(&v), sizeof v);
        for (bool b : c.nagrzewane)
            klucz += b ? '1' : '0';
        klucz += c.przewodnosc == TPrzewodnosc::gorna ? 'g' : 'd';
        const auto [it, nowy] = po_polu.emplace(klucz, pola_.size());
        if (nowy)
            pola_.emplace_back();
        pola_[it->second].push_back(a.get());
    }
    const auto t_przygotowanie = Zegar::now();
    // Restarted for each parallel stage, so that the estimate rests on the pace of its own work.
    start_etapu_ = Zegar::now();
    std::atomic<std::size_t> pola_gotowe{0};
    Rownolegle(
        pola_.size(), watki,
        [&](std::size_t i) {
            Pole(i);
            ++pola_gotowe;
        },
        [&] { Postep("fields", pola_gotowe, pola_.size()); });
    TPrzerwanie::Sprawdz();
    const auto t_pola = Zegar::now();
    // The columns of each analysis in parts, so that an analysis shared by many columns
    // shares their checks and reports out among the threads; the parts of one analysis
    // follow each other, so that only about one analysis a thread holds its curves.
    const std::size_t w_czesci = odlozone_ ? 2 : 256;
    // Counts only the columns that reached an analysis; those refused while reading are not part
    // of the progress.
    std::size_t do_sprawdzenia = 0;
    std::vector<TCzesc> czesci;
    for (std::size_t i = 0; i < analizy_.size(); ++i) {
        TAnaliza& a = *analizy_[i];
        do_sprawdzenia += a.slupy.size();
        for (std::size_t od = 0; od < a.slupy.size(); od += w_czesci) {
            czesci.push_back({i, od, std::min(a.slupy.size(), od + w_czesci)});
            // Completed before any thread starts: were parts still being added, an early one could
            // reach zero and free curves that later ones need.
            ++a.czesci;
        }
    }
    start_etapu_ = Zegar::now();
    Rownolegle(
        czesci.size(), watki, [&](std::size_t i) { Analizuj(czesci[i]); },
        [&] { Postep("columns", sprawdzone_, do_sprawdzenia); });
    // Blanks out the progress line, so that the notes written afterwards start on a clean line.
    if (postep_)
        std::fputs("\r                                                      \r", stderr);
    TPrzerwanie::Sprawdz();
    const auto t_sprawdzenia = Zegar::now();
    // After the test for a stop, so an interrupted run is reported as interrupted even if a report
    // failed as well.
    if (blad_raportu_)
        std::rethrow_exception(blad_raportu_);
    TWynik_Narzedzia w;
    // Must come before the refused columns are added to odrzucone_, because the summary adds them
    // to its count itself. With 1 schedule row and 2 forces rows refused, and 3 columns refused
    // later, it counts 3 + (1 + 3) - 1 = 6 rows.
    w.tekst = Wypisz();
    const auto t_wyjscie = Zegar::now();
    if (!z_.raporty.empty())
        Raporty(w);
    for (std::size_t i = 0; i < wyniki_.size(); ++i)
        if (!wyniki_[i].blad.empty())
            odrzucone_.push_back({z_.harmonogram, harmonogram_.slupy[i].wiersz, wyniki_[i].blad});
    bool zle = false;
    for (const auto& r : wyniki_)
        for (const auto& k : r.kombinacje)
            zle = zle || !k.wewnatrz;
    // A refusal outweighs a failure: 2 if anything was refused, even when other columns fail, 1 if
    // all was checked and something fails, 0 if everything holds.
    w.status = !odrzucone_.empty() ? 2 : zle ? 1 : 0;
    // The refused rows in the order of the files: the schedule's, then the forces'.
    std::stable_sort(odrzucone_.begin(), odrzucone_.end(), [&](const auto& a, const auto& b) {
        const bool ha = a.plik == z_.harmonogram;
        const bool hb = b.plik == z_.harmonogram;
        return ha != hb ? ha : a.wiersz < b.wiersz;
    });
    for (const auto& o : odrzucone_) {
        // A column refused carries its place already.
        const std::string miejsce = o.plik + ": line " + std::to_string(o.wiersz) + ": ";
        // rfind from position 0 tests only for a prefix, so the place is added just where the text
        // does not begin with it.
        w.uwagi.push_back("refused: " +
                          (o.powod.rfind(miejsce, 0) == 0 ? o.powod : miejsce + o.powod));
    }
    if (z_.czasy) {
        char r[64] = "";
        if (odlozone_)
            std::snprintf(r, sizeof r, ", reports %.3f", static_cast<double>(ns_raporty_) * 1e-9);
        char b[480];
        // snprintf cuts the text at the buffer's size, so a long line is shortened and not written
        // past the end.
        std::snprintf(b, sizeof b,
                      "timings: reading %.3f s, inputs %.3f s, fields %.3f s (%zu distinct), "
                      "%s %.3f s (curves %.3f, checks %.3f%s thread-seconds; %zu "
                      "distinct sections), output %.3f s; %u threads",
                      Sekundy(t_czytanie - start_), Sekundy(t_przygotowanie - t_czytanie),
                      Sekundy(t_pola - t_przygotowanie), pola_.size(),
                      odlozone_ ? "curves, checks and reports" : "curves and checks",
                      Sekundy(t_sprawdzenia - t_pola), static_cast<double>(ns_krzywe_) * 1e-9,
                      static_cast<double>(ns_sprawdzenia_) * 1e-9, r, analizy_.size(),
                      Sekundy(t_wyjscie - t_sprawdzenia), watki);
        w.uwagi.emplace_back(b);
    }
    return w;
}

// The reports drawn and written aside, put in place under the columns' names with the run's
// other outputs; a note counts the columns checked biaxially, which have none.
void TBudynek::Raporty(TWynik_Narzedzia& w)
{
    std::set<std::string> nazwy;
    std::size_t bez_raportu = 0;
    for (std::size_t i = 0; i < wyniki_.size(); ++i) {
        const TKolumna_Wynik& r = wyniki_[i];
        const TSlup_Harmonogramu& h = harmonogram_.slupy[i];
        if (!r.blad.empty())
            continue;
        // A column can lack a report because it is biaxial or because only failing ones were asked
        // for and it holds. The second is expected and left out of the note, so a column is
        // counted only if every report was wanted or it fails.
        if (r.raport.isEmpty()) {
            const bool zly = std::any_of(r.kombinacje.begin(), r.kombinacje.end(),
                                         [](const TWynik_Kombinacji& k) { return !k.wewnatrz; });
            if (!z_.raporty_zle || zly)
                ++bez_raportu;
            continue;
        }
        // The column's name as a file name: no folders, no control characters.
        std::string nazwa;
        // Goes byte by byte; bytes of 0x80 and above, as in accented letters in UTF-8, pass
        // unchanged.
        for (const char c : h.nazwa)
            nazwa +=
                c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 ? '_' : c;
        // These names would be no file or a folder. The number is the column's place among the
        // accepted ones, counted from 1.
        if (nazwa.empty() || nazwa == "." || nazwa == "..")
            nazwa = "column-" + std::to_string(i + 1);
        std::string plik = nazwa;
        // Different columns can end with the same file name: "A/1" and "A:1" both give "A_1", and
        // the second is written as "A_1-2". The number grows until the name is free.
        for (int n = 2; !nazwy.insert(plik).second; ++n)
            plik = nazwa + "-" + std::to_string(n);
        // The function runs later, when the outputs are written. Its copy of the shared pointer
        // keeps the source file from being removed until then.
        w.pliki_tworzone.emplace_back(z_.raporty + "/" + plik + ".pdf",
                                      [odlozone = odlozone_, zrodlo = r.raport](const TPisz& pisz) {
                                          Przepisz(zrodlo, pisz);
                                      });
    }
    if (bez_raportu > 0)
        w.uwagi.push_back("note: " + std::to_string(bez_raportu) +
                          " column(s) checked biaxially have no report: the report shows the N-M "
                          "curves and the points on them");
}

// Makes the summary in the chosen form in one pass over the columns, taking the worst combinations
// and the counts as it goes. Columns come in the order of the schedule, whatever order the threads
// finished in.
std::string TBudynek::Wypisz()
{
    const TForma forma = z_.forma;
    const bool tekst = forma == TForma::tekst;
    const std::string n = tekst ? koniec_wiersza : "\n";
    std::string t;
    // Only an estimate to save reallocations; a longer text still grows as needed.
    t.reserve(wyniki_.size() * 120 + (z_.szczegoly ? sily_.sily.size() * 110 : 0) + 256);
    // Text takes a decimal comma; CSV and JSON take a point, since in both a comma separates the
    // values.
    auto liczba = [&](double v) { Dopisz_Liczbe(t, v, tekst ? ',' : '.'); };
    // The schedule's refused rows are refused columns too.
    std::size_t trzyma = 0, nie_trzyma = 0, niepelne = 0,
                odrzucone_slupy = harmonogram_.odrzucone.size();
    // A null pointer means there is no combination at that temperature, which is shown differently
    // from a combination that has no utilisation: "-" against "none (origin)" in text, an empty
    // field against "none:origin" in CSV. In JSON both are null, and the details give the reason
    // under a key of its own.
    auto wykorzystanie = [&](const TWynik_Kombinacji* k) {
        if (!k) {
            t += tekst ? "-" : forma == TForma::json ? "null" : "";
            return;
        }
        if (k->wyk)
            liczba(*k->wyk);
        else if (tekst)
            t.append("none (").append(k->powod).append(")");
        else if (forma == TForma::csv)
            t.append("none:").append(k->powod);
        else
            t += "null";
    };
    auto sily = [&](const TSila_Kombinacji& f, const char* sep) {
        // NEd, MEdx and MEdy, empty where MEdy is not given.
        liczba(f.NEd);
        t += sep;
        liczba(f.MEdx);
        t += sep;
        if (f.MEdy)
            liczba(*f.MEdy);
        else if (forma == TForma::json)
            t += "null";
    };
    if (forma == TForma::csv)
        t += "row,column,combination,fire,NEd_kN,MEdx_kNm,MEdy_kNm,utilisation_normal,"
             "utilisation_fire,verdict" +
             n;
    if (forma == TForma::json)
        t += "{" + n + "  \"columns\": [";
    bool pierwszy = true;
    for (std::size_t i = 0; i < wyniki_.size(); ++i) {
        const TSlup_Harmonogramu& h = harmonogram_.slupy[i];
        const TKolumna_Wynik& r = wyniki_[i];
        // The worst normal, the worst fire and the worst of all; they point into the column's
        // combinations, which do not change here.
        const TWynik_Kombinacji* normalna = nullptr;
        const TWynik_Kombinacji* pozar = nullptr;
        const TWynik_Kombinacji* rzadzaca = nullptr;
        bool trzyma_sie = true;
        for (const auto& k : r.kombinacje) {
            const bool ogien = sily_.sily[k.sila].pozar;
            // A reference to one of the two pointers, so the assignment below updates the right
            // one.
            const TWynik_Kombinacji*& m = ogien ? pozar : normalna;
            if (!m || Gorsza(k, *m))
                m = &k;
            if (!rzadzaca || Gorsza(k, *rzadzaca))
                rzadzaca = &k;
            trzyma_sie = trzyma_sie && k.wewnatrz;
        }
        const bool odrzucony = !r.blad.empty();
        // A column with a combination refused never holds: it is incomplete (or fails).
        const bool niepelny = r.niepelny && trzyma_sie;
        // Refusal is tested first: a refused column has no combinations, so trzyma_sie is still
        // true and would read as holding.
        const char* werdykt = odrzucony    ? "refused"
                              : niepelny   ? "incomplete"
                              : trzyma_sie ? "holds"
                                           : "fails";
        (odrzucony ? odrzucone_slupy : niepelny ? niepelne : trzyma_sie ? trzyma : nie_trzyma)++;
        if (forma == TForma::tekst) {
            t += h.nazwa;
            if (odrzucony) {
                t += ": refused" + n;
                continue;
            }
            // Not null here, because a column that was not refused has at least one combination.
            const TSila_Kombinacji& g = sily_.sily[rzadzaca->sila];
            t += ": governing " + g.kombinacja + (g.pozar ? " (fire)" : " (normal)") +
                 "; utilisation normal ";
            wykorzystanie(normalna);
            t += ", fire ";
            wykorzystanie(pozar);
            t += "; ";
            t += werdykt;
            t += n;
            if (z_.szczegoly)
                for (const auto& k : r.kombinacje) {
                    const TSila_Kombinacji& f = sily_.sily[k.sila];
                    t += "  " + f.kombinacja + (f.pozar ? " (fire): NEd = " : " (normal): NEd = ");
                    liczba(f.NEd);
                    t += " kN, MEdx = ";
                    liczba(f.MEdx);
                    t += " kNm";
                    if (f.MEdy) {
                        t += ", MEdy = ";
                        liczba(*f.MEdy);
                        t += " kNm";
                    }
                    t += "; utilisation ";
                    wykorzystanie(&k);
                    t += k.wewnatrz ? "; holds" : "; fails";
                    t += n;
                }
        } else if (forma == TForma::csv) {
            t += "column," + Csv_Tekst(h.nazwa) + ",";
            if (odrzucony) {
                // The empty fields keep the row at the header's ten, with the verdict in the last.
                t += ",,,,,,,refused" + n;
                continue;
            }
            const TSila_Kombinacji& g = sily_.sily[rzadzaca->sila];
            t += Csv_Tekst(g.kombinacja) + (g.pozar ? ",yes," : ",no,");
            sily(g, ",");
            t += ",";
            wykorzystanie(normalna);
            t += ",";
            wykorzystanie(pozar);
            t += ",";
            t += werdykt;
            t += n;
            if (z_.szczegoly)
                for (const auto& k : r.kombinacje) {
                    const TSila_Kombinacji& f = sily_.sily[k.sila];
                    t += "combination," + Csv_Tekst(h.nazwa) + "," + Csv_Tekst(f.kombinacja) +
                         (f.pozar ? ",yes," : ",no,");
                    sily(f, ",");
                    t += ",";
                    // The utilisation goes under its own temperature and the other field stays
                    // empty, so a detail row has the same fields as a column row.
                    wykorzystanie(f.pozar ? nullptr : &k);
                    t += ",";
                    wykorzystanie(f.pozar ? &k : nullptr);
                    t += k.wewnatrz ? ",holds" : ",fails";
                    t += n;
                }
        } else {
            // The comma comes before every object but the first, so none trails after the last,
            // which JSON does not allow. Refused columns are objects too and count as the first.
            t += pierwszy ? n : "," + n;
            pierwszy = false;
            t += "    {\"name\": " + Json_Tekst(h.nazwa);
            if (odrzucony) {
                t += ", \"verdict\": \"refused\"}";
                continue;
            }
            const TSila_Kombinacji& g = sily_.sily[rzadzaca->sila];
            t += ", \"governing\": " + Json_Tekst(g.kombinacja) +
                 ", \"governing_fire\": " + (g.pozar ? "true" : "false") +
                 ", \"utilisation_normal\": ";
            wykorzystanie(normalna);
            t += ", \"utilisation_fire\": ";
            wykorzystanie(pozar);
            t += ", \"verdict\": \"";
            t += werdykt;
            t += "\"";
            if (z_.szczegoly) {
                t += ", \"combinations\": [";
                for (std::size_t j = 0; j < r.kombinacje.size(); ++j) {
                    const auto& k = r.kombinacje[j];
                    const TSila_Kombinacji& f = sily_.sily[k.sila];
                    t += (j ? ", {\"name\": " : "{\"name\": ") + Json_Tekst(f.kombinacja) +
                         ", \"fire\": " + (f.pozar ? "true" : "false") + ", \"NEd\": ";
                    liczba(f.NEd);
                    t += ", \"MEdx\": ";
                    liczba(f.MEdx);
                    t += ", \"MEdy\": ";
                    if (f.MEdy)
                        liczba(*f.MEdy);
                    else
                        t += "null";
                    t += ", \"utilisation\": ";
                    wykorzystanie(&k);
                    if (!k.wyk)
                        t.append(", \"utilisation_none\": \"").append(k.powod).append("\"");
                    t += k.wewnatrz ? ", \"verdict\": \"holds\"}" : ", \"verdict\": \"fails\"}";
                }
                t += "]";
            }
            t += "}";
        }
    }
    // Every refused row, the columns' own among them, counted once.
    std::size_t wiersze = odrzucone_.size() + odrzucone_slupy - harmonogram_.odrzucone.size();
    if (forma == TForma::tekst) {
        // The total includes the schedule rows that could not be read, so it equals the sum of the
        // four counts. CSV gets no totals, so that each of its lines after the header is a row of
        // data.
        t += std::to_string(wyniki_.size() + harmonogram_.odrzucone.size()) +
             " columns: " + std::to_string(trzyma) + " hold, " + std::to_string(nie_trzyma) +
             " fail, " + (niepelne ? std::to_string(niepelne) + " incomplete, " : std::string()) +
             std::to_string(odrzucone_slupy) + " refused; " + std::to_string(wiersze) +
             (wiersze == 1 ? " row" : " rows") + " refused" +
             (wiersze ? " (see standard error)" : "") + n;
    } else if (forma == TForma::json) {
        t += n + "  ]," + n + "  \"hold\": " + std::to_string(trzyma) + "," + n +
             "  \"fail\": " + std::to_string(nie_trzyma) + "," + n +
             "  \"incomplete\": " + std::to_string(niepelne) + "," + n +
             "  \"refused_columns\": " + std::to_string(odrzucone_slupy) + "," + n +
             "  \"refused_rows\": " + std::to_string(wiersze) + n + "}" + n;
    }
    return t;
}

} // namespace

// Tells whether the options fit together before any file is read, throwing TBlad_Opcji if not.
// Without a building it only refuses the options that need one.
void Sprawdz_Opcje_Budynku(const TZadanie& z)
{
    const bool budynek = !z.harmonogram.empty() || !z.sily.empty();
    if (!budynek) {
        if (z.watki || z.szczegoly || z.czasy || !z.raporty.empty() || z.raporty_zle)
            throw TBlad_Opcji("--jobs, --details, --timings and --reports need --schedule");
        return;
    }
    if (z.raporty_zle && z.raporty.empty())
        throw TBlad_Opcji("--reports-failing: needs --reports DIR");
    if (z.harmonogram.empty() || z.sily.empty())
        throw TBlad_Opcji("--schedule and --forces: each needs the other");
    // Every other option would be ignored: each column's section, fire and edges come from
    // the schedule and its section files, its forces from --forces.
    static const std::set<std::string> uzywane = {
        "--schedule", "--forces", "--jobs",   "--details", "--reports", "--reports-failing",
        "--timings",  "--lang",   "--format", "--output",  "--help",    "--version"};
    std::string nieuzywane;
    // An option given twice is named once: the list is searched for the name with its comma before
    // adding it. The last comma and blank are cut off when the message is made.
    for (const std::string& o : z.podane)
        if (!uzywane.count(o) && nieuzywane.find(o + ",") == std::string::npos)
            nieuzywane += o + ", ";
    if (!nieuzywane.empty())
        throw TBlad_Opcji(nieuzywane.substr(0, nieuzywane.size() - 2) +
                          ": not used by --schedule, which takes each column's section, fire "
                          "and exposed edges from the schedule and its section files; only "
                          "--forces, --jobs, --details, --timings, --reports, --reports-failing, "
                          "--lang (for the reports), --format and -o go with it");
    if (std::find(z.podane.begin(), z.podane.end(), "--lang") != z.podane.end() &&
        z.raporty.empty())
        throw TBlad_Opcji("--lang: with --schedule sets the language of the reports only; needs "
                          "--reports DIR (the summary is in English)");
}

// The object ends with this call, yet the reports set aside remain, because the functions in the
// result share their ownership.
TWynik_Narzedzia Wykonaj_Budynek(const TZadanie& z)
{
    TBudynek b(z);
    return b.Wykonaj();
}

// Clears a signal left from an earlier use before taking over the two handlers, and keeps the
// previous ones for the destructor.
TPrzerwanie::TPrzerwanie()
{
    przerwano.store(0);
    int_ = std::signal(SIGINT, Przerwij_Budynek);
    // A run started with Ctrl-C ignored (a background job of a script) keeps it ignored.
    if (int_ == SIG_IGN)
        std::signal(SIGINT, SIG_IGN);
    term_ = std::signal(SIGTERM, Przerwij_Budynek);
    if (term_ == SIG_IGN)
        std::signal(SIGTERM, SIG_IGN);
}

// Puts the earlier handlers back. If one could not be set, signal returned SIG_ERR, which is not a
// handler, and the default is used.
TPrzerwanie::~TPrzerwanie()
{
    std::signal(SIGINT, int_ == SIG_ERR ? SIG_DFL : int_);
    std::signal(SIGTERM, term_ == SIG_ERR ? SIG_DFL : term_);
}

// 0 while no stop has been asked for.
int TPrzerwanie::Sygnal()
{
    return przerwano.load();
}

// Turns the flag into an exception at points where the work can be given up. The signal's number
// goes with it, and the exit status becomes 128 plus it: 130 for SIGINT (2), 143 for SIGTERM (15).
void TPrzerwanie::Sprawdz()
{
    if (const int sygnal = przerwano.load(); sygnal != 0)
        throw TPrzerwano(sygnal);
}
