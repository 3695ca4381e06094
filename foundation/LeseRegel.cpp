/*
 * Reads marks, words, names and texts from streams strictly and reports what does not fit. A
 * mismatch goes through verletzeLeseRegel, which counts it, gives it to the installed handler or
 * logs it, and sets failbit so that the calling readers stop. The place in a logged sentence comes
 * from the innermost CLeseQuelle (file and block) and from CZeilenZaehler (line). Beside this
 * stand a switchable record of how files were opened and read, and a list of required files that
 * failed. All shared state sits in function-local statics, so it exists as soon as it is first
 * asked for.
 */
#include "foundation/LeseRegel.h"

#include "foundation/CBegrenzterLesePuffer.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/DateiLeseProtokoll.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <mutex>
#include <sstream>
#include <utility>

namespace
{
// Top of a stack of sources linked through mpAeussere, null while none is open. It is returned by
// reference so that CLeseQuelle's constructor and destructor can move it.
const CLeseQuelle *& innersteQuelle()
{
  static const CLeseQuelle * quelle = nullptr;
  return quelle;
}
} // namespace

// Returned by reference so that a handler can be installed through it. While it is empty,
// verletzeLeseRegel writes to the log itself.
TLeseRegelBehandler & leseRegelBehandler()
{
  static TLeseRegelBehandler behandler;
  return behandler;
}

namespace
{
// "Datei <datei>: Block <block>, Zeile <zeile>: <grund>", with what is known of the place.
void logMitOrt(std::int64_t zeile, const std::string & grund)
{
  // An unknown part is left out: with file and line "Datei x, Zeile 12: ...", without a source
  // "Zeile 12: ...", with neither just the reason. A line of 0 means unknown.
  std::string ort = CLeseQuelle::getText();
  if (zeile > 0)
    ort += (ort.empty() ? "Zeile " : ", Zeile ") + std::to_string(zeile);
  CLog::fehler((ort.empty() ? std::string() : ort + ": ") + grund);
}
} // namespace

namespace
{
// Data files are read on the main thread, saves also by the network's worker: counted atomically.
std::atomic<std::uint64_t> & anzahlVerstoesse()
{
  static std::atomic<std::uint64_t> anzahl{0};
  return anzahl;
}
} // namespace

// Keeps the count of broken rules and the stream's state from before the guarded reading, for
// pruefe to compare with.
CStummerFehlerWaechter::CStummerFehlerWaechter(const std::istream & ein) : mVorher(anzahlVerstoesse()), mWarGut(!ein.fail()) {}

void CStummerFehlerWaechter::pruefe(std::istream & ein, const std::string & was) const
{
  // Speaks up when the stream failed during the guarded reading and no broken rule was counted
  // since. A failure already named is not reported twice, and one from before is not blamed on
  // this part.
  if (mWarGut && ein.fail() && anzahlVerstoesse() == mVorher)
    verletzeLeseRegel(ein, was + " ist ab hier nicht lesbar");
}

namespace
{
// Switched on by a test only; the flag is read on every shared read, the record taken under the lock
// (saves are also read by the network's worker).
std::atomic<bool> & protokollLaeuft()
{
  static std::atomic<bool> laeuft{false};
  return laeuft;
}
std::mutex & protokollSperre()
{
  static std::mutex sperre;
  return sperre;
}
SDateiLeseProtokoll & protokoll()
{
  static SDateiLeseProtokoll inhalt;
  return inhalt;
}
// One spelling of a path for both records, whichever way the reader named the file.
std::string einheitlicherPfad(const std::string & pfad)
{
  // weakly_canonical also takes a path whose last parts do not exist. On an error the path is used
  // as it was given.
  std::error_code fehler;
  const std::filesystem::path voll = std::filesystem::weakly_canonical(pfad, fehler);
  return fehler ? pfad : voll.string();
}
} // namespace

namespace
{
// The openings being read, by their buffer: the file and whether a shared reader read it.
struct SDateiOeffnungen
{
  std::map<const std::streambuf *, std::pair<std::string, bool>> mOffen;
  // Files with an opening that was read without any shared reader. Filled when the opening ends,
  // and kept until nimmVorbeiGeleseneDateien takes it or a new record starts.
  std::set<std::string> mVorbei;
};
SDateiOeffnungen & oeffnungen()
{
  static SDateiOeffnungen inhalt;
  return inhalt;
}
} // namespace

void starteDateiLeseProtokoll()
{
  // Both records are emptied before the flag goes up, all under the lock, so a reader that sees
  // the flag writes into the new record.
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  protokoll() = SDateiLeseProtokoll{};
  oeffnungen() = SDateiOeffnungen{};
  protokollLaeuft() = true;
}

// Hands the record over and leaves an empty one. The openings are not touched, so
// nimmVorbeiGeleseneDateien can still be asked afterwards.
SDateiLeseProtokoll beendeDateiLeseProtokoll()
{
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  protokollLaeuft() = false;
  return std::exchange(protokoll(), SDateiLeseProtokoll{});
}

void merkeGeoeffneteDatei(const std::string & pfad)
{
  if (!protokollLaeuft())
    return;
  // The path is resolved before the lock is taken, so that nobody waits for the file system while
  // holding it.
  const std::string einheitlich = einheitlicherPfad(pfad);
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  protokoll().mGeoeffnet.insert(einheitlich);
}

// The shared readers call this before they take anything, so a file counts as read by rule even
// when that reading then fails.
void merkeLesenNachRegel(const std::istream & ein)
{
  if (!protokollLaeuft())
    return;
  // A stream over another kind of buffer, such as a string stream, has no path to record.
  const auto * puffer = dynamic_cast<const CBegrenzterLesePuffer *>(ein.rdbuf());
  if (puffer == nullptr || puffer->getPfad().empty())
    return;
  const std::string einheitlich = einheitlicherPfad(puffer->getPfad());
  // Has to come before the lock below: the called function locks the same mutex, which is not
  // recursive, and would block forever.
  merkeDateiOeffnungNachRegel(ein.rdbuf());
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  protokoll().mNachRegel.insert(einheitlich);
}


bool laeuftDateiLeseProtokoll() { return protokollLaeuft(); }

void beginneDateiOeffnung(const std::streambuf * puffer, const std::string & pfad)
{
  if (!protokollLaeuft())
    return;
  const std::string einheitlich = einheitlicherPfad(pfad);
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  // Assigning replaces an entry left under the same address, since a new buffer may lie where an
  // old one was.
  oeffnungen().mOffen[puffer] = {einheitlich, false};
}

void merkeDateiOeffnungNachRegel(const std::streambuf * puffer)
{
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  const auto offen = oeffnungen().mOffen.find(puffer);
  if (offen != oeffnungen().mOffen.end())
    offen->second.second = true;
}

void beendeDateiOeffnung(const std::streambuf * puffer, bool gelesen)
{
  if (!protokollLaeuft())
    return;
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  const auto offen = oeffnungen().mOffen.find(puffer);
  if (offen == oeffnungen().mOffen.end())
    return;
  // Judged by opening and not by path: a file read by rule once and past the shared readers
  // another time is still listed. An opening from which nothing was read is not.
  if (gelesen && !offen->second.second)
    oeffnungen().mVorbei.insert(offen->second.first);
  oeffnungen().mOffen.erase(offen);
}

std::set<std::string> nimmVorbeiGeleseneDateien()
{
  const std::lock_guard<std::mutex> sperre(protokollSperre());
  // Openings still running are forgotten as well; when they end, beendeDateiOeffnung finds no
  // entry and does nothing.
  oeffnungen().mOffen.clear();
  return std::exchange(oeffnungen().mVorbei, {});
}

void verletzeLeseRegel(std::istream & ein, const std::string & grund)
{
  merkeLesenNachRegel(ein);
  // Counted before the handler runs, so that CStummerFehlerWaechter knows the failure was named.
  ++anzahlVerstoesse();
  if (const TLeseRegelBehandler & behandler = leseRegelBehandler())
  {
    // The handler sees the stream before this break sets failbit. Setting the bit comes last
    // because setstate throws on a stream with exceptions switched on for it.
    behandler(ein, grund);
    ein.setstate(std::ios::failbit);
    return;
  }
  logMitOrt(zeileImStrom(ein), grund);
  ein.setstate(std::ios::failbit);
}

// Logs without counting a broken rule and without setting failbit, so reading can go on. A
// positive zeile names an earlier place, such as the start of a text; otherwise the stream's
// present line is used.
void meldeEintragsFehler(std::istream & ein, const std::string & grund, std::int64_t zeile)
{
  logMitOrt(zeile > 0 ? zeile : zeileImStrom(ein), grund);
}

// Both bounds belong to the range: for 1 to 10, the value 10 gives an empty text, while 11 gives
// "<was> 11 liegt nicht zwischen 1 und 10".
std::string leseBereichsVerstoss(long long wert, long long minimum, long long maximum, const std::string & was)
{
  if (wert >= minimum && wert <= maximum)
    return {};
  return was + " " + std::to_string(wert) + " liegt nicht zwischen " + std::to_string(minimum) + " und " +
         std::to_string(maximum);
}

std::string leseKommazahlVerstoss(double wert, double minimum, double maximum, const std::string & was)
{
  // isfinite turns infinity away even where a bound is itself infinite.
  if (std::isfinite(wert) && wert >= minimum && wert <= maximum)
    return {};
  const auto text = [](double zahl) {
    // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream aus;
    aus << zahl;
    return aus.str();
  };
  return was + " " + text(wert) + " liegt nicht zwischen " + text(minimum) + " und " + text(maximum);
}

// On false the stream has already failed and the reason is reported, so the caller just returns.
bool pruefeLeseBereich(std::istream & ein, long long wert, long long minimum, long long maximum, const std::string & was)
{
  const std::string verstoss = leseBereichsVerstoss(wert, minimum, maximum, was);
  if (verstoss.empty())
    return true;
  verletzeLeseRegel(ein, verstoss);
  return false;
}

bool pruefeLeseKommazahl(std::istream & ein, double wert, double minimum, double maximum, const std::string & was)
{
  const std::string verstoss = leseKommazahlVerstoss(wert, minimum, maximum, was);
  if (verstoss.empty())
    return true;
  verletzeLeseRegel(ein, verstoss);
  return false;
}

// A new counter starts at the top of the text on each call. For many questions about one long
// text, a CZeilenZaehler that is kept counts on from its last place.
std::int64_t zeileImStrom(std::istream & ein) { return CZeilenZaehler().zeile(ein); }

std::int64_t CZeilenZaehler::zeile(std::istream & ein)
{
  // A data file read through its bounded buffer cannot seek, but the buffer counts its lines.
  if (const auto * puffer = dynamic_cast<const CBegrenzterLesePuffer *>(ein.rdbuf()))
    return static_cast<std::int64_t>(puffer->getZeile());
  // tellg gives -1 on a failed stream, and lines are often asked for just after a failure. The
  // state is cleared for the counting and put back at the end.
  const std::ios::iostate vorher = ein.rdstate();
  ein.clear();
  const std::streampos stelle = ein.tellg();
  if (stelle == std::streampos(-1))
  {
    ein.clear(vorher);
    return 0;
  }
  // The stream stands before the last counted place, so the count starts again at the top.
  if (std::streamoff(stelle) < mStelle)
  {
    mStelle = 0;
    mZeile = 1;
  }
  ein.seekg(mStelle);
  char zeichen = 0;
  for (std::streamoff i = mStelle; i < std::streamoff(stelle) && ein.get(zeichen); ++i)
    if (zeichen == '\n')
      ++mZeile;
  mStelle = std::streamoff(stelle);
  // seekg does not move a failed stream, so the state is cleared before going back to the caller's
  // place.
  ein.clear();
  ein.seekg(stelle);
  ein.clear(vorher);
  return mZeile;
}

CLeseQuelle::CLeseQuelle(std::string datei, std::string block)
  : mDatei(std::move(datei)), mBlock(std::move(block)), mpAeussere(innersteQuelle())
{
  // The outer source was taken in the initialiser list, before this line replaces it. Sources must
  // end in the reverse order of their making, as local objects do, or the destructor would restore
  // the wrong one.
  innersteQuelle() = this;
}

CLeseQuelle::~CLeseQuelle() { innersteQuelle() = mpAeussere; }

std::string CLeseQuelle::getText()
{
  const CLeseQuelle * quelle = innersteQuelle();
  if (quelle == nullptr)
    return {};
  // An inner source hides the outer ones; for file "a" and block "b" the text is "Datei a: Block
  // b".
  return "Datei " + quelle->mDatei + (quelle->mBlock.empty() ? std::string() : ": Block " + quelle->mBlock);
}

// A name must close on the line where it opens, and it is handed over complete or not at all: on
// failure the caller's string stays as it was.
bool leseNameInAnfuehrungszeichen(std::istream & ein, std::string & name, const std::string & was)
{
  merkeLesenNachRegel(ein);
  char oeffnend = 0;
  if (!(ein >> oeffnend))
  {
    if (!ein.bad())
      verletzeLeseRegel(ein, was + " fehlt, die Datei ist zu Ende");
    return false;
  }
  if (oeffnend != '"')
  {
    // Read as written, the first letter would open the name and the closing quote end it: the
    // name would lose its first letter and match nothing.
    ein.putback(oeffnend);
    verletzeLeseRegel(ein, was + ": das oeffnende Anfuehrungszeichen fehlt");
    return false;
  }
  std::string gelesen;
  for (;;)
  {
    // Peeking leaves the line break in the stream, so the reported line is the one that lacks the
    // quote and not the next.
    const int zeichen = ein.peek();
    if (zeichen == std::istream::traits_type::eof() || zeichen == '\n' || zeichen == '\r')
    {
      if (zeichen == std::istream::traits_type::eof())
        ein.clear(ein.rdstate() & ~std::ios::eofbit);
      verletzeLeseRegel(ein, was + " \"" + gelesen.substr(0, 40) + ": das schliessende Anfuehrungszeichen fehlt");
      return false;
    }
    ein.get();
    if (zeichen == '"')
      break;
    gelesen.push_back(static_cast<char>(zeichen));
  }
  name = gelesen;
  return true;
}

// Unlike a name, a text may run over several lines, so a lost closing quote shows at the end of
// the input. The caller's string changes on success alone.
bool leseTextInAnfuehrungszeichen(std::istream & ein, std::string & text, const std::string & was)
{
  merkeLesenNachRegel(ein);
  if (!ein)
    return false;
  if (!(ein >> std::ws) || ein.peek() != '"')
  {
    if (ein.bad())
      return false;
    // A missing quote or an ended input is a broken rule, so failbit is taken back before it is
    // reported. If eofbit is still set, peek gives EOF, which chooses the sentence.
    ein.clear(ein.rdstate() & ~std::ios::failbit);
    verletzeLeseRegel(ein, was + (ein.peek() == std::istream::traits_type::eof()
                                    ? " fehlt, die Datei ist zu Ende"
                                    : ": das oeffnende Anfuehrungszeichen fehlt"));
    return false;
  }
  ein.get();
  std::string gelesen;
  char zeichen = 0;
  while (ein.get(zeichen))
  {
    if (zeichen == '"')
    {
      text = gelesen;
      return true;
    }
    gelesen.push_back(zeichen);
  }
  if (!ein.bad())
  {
    ein.clear(ein.rdstate() & ~std::ios::failbit);
    verletzeLeseRegel(ein, was + " \"" + gelesen.substr(0, 40) + ": das schliessende Anfuehrungszeichen fehlt");
  }
  return false;
}

// Skips blanks, then takes one character. At the end of the input the mark is named as missing,
// but a stream gone bad returns false without that sentence, since its text may well hold the
// mark.
bool leseMarke(std::istream & ein, char marke, const std::string & was)
{
  merkeLesenNachRegel(ein);
  char zeichen = 0;
  if (!(ein >> zeichen))
  {
    if (!ein.bad())
    {
      ein.clear(ein.rdstate() & ~std::ios::failbit);
      verletzeLeseRegel(ein, was + ": \"" + std::string(1, marke) + "\" fehlt, die Datei ist zu Ende");
    }
    return false;
  }
  if (zeichen == marke)
    return true;
  // The wrong character goes back so that it is still unread when the break is reported.
  ein.putback(zeichen);
  verletzeLeseRegel(ein, was + ": \"" + std::string(1, marke) + "\" erwartet, \"" + std::string(1, zeichen) +
                           "\" gefunden");
  return false;
}

bool lesePflichtWort(std::istream & ein, std::string & wort, const std::string & was)
{
  merkeLesenNachRegel(ein);
  if (!ein)
    return false;
  if (ein >> wort)
    return true;
  if (!ein.bad())
  {
    ein.clear(ein.rdstate() & ~std::ios::failbit);
    verletzeLeseRegel(ein, was + " fehlt, die Datei ist zu Ende");
  }
  return false;
}

// Takes blanks and tabs but leaves the line break, so the caller can still see where the line
// ends. A carriage return ends the line too; a failed stream counts as nothing following.
bool folgtAufDerZeile(std::istream & ein)
{
  merkeLesenNachRegel(ein);
  while (ein.peek() == ' ' || ein.peek() == '\t')
    ein.get();
  const int zeichen = ein.peek();
  return zeichen != std::istream::traits_type::eof() && zeichen != '\n' && zeichen != '\r';
}

bool leseSchluesselwort(std::istream & ein, const std::string & wort, const std::string & was)
{
  merkeLesenNachRegel(ein);
  std::string gelesen;
  if (!ein)
    return false;
  if (!(ein >> gelesen))
  {
    if (!ein.bad())
    {
      ein.clear(ein.rdstate() & ~std::ios::failbit);
      verletzeLeseRegel(ein, was + ": \"" + wort + "\" fehlt, die Datei ist zu Ende");
    }
    return false;
  }
  // The whole word up to the next blank must match: "Ende;" is not "Ende". A wrong word stays
  // taken.
  if (gelesen == wort)
    return true;
  verletzeLeseRegel(ein, was + ": \"" + wort + "\" erwartet, \"" + gelesen.substr(0, 40) + "\" gefunden");
  return false;
}

// For a place known without a stream: it logs, but counts no broken rule and fails no stream.
void meldeLeseVerstoss(const std::string & datei, std::int64_t zeile, const std::string & grund)
{
  CLog::fehler("Datei " + datei + (zeile > 0 ? ", Zeile " + std::to_string(zeile) : std::string()) + ": " + grund);
}

void verletzeNamensRegel(std::istream & ein, const std::string & name, const std::string & was)
{
  verletzeLeseRegel(ein, was + " \"" + name.substr(0, 80) + "\" gibt es nicht");
}

namespace
{
std::vector<std::string> & pflichtDateiFehler()
{
  static std::vector<std::string> fehler;
  return fehler;
}
} // namespace

namespace
{
// A file read again and again by a program that is never started anew (a test, a fuzz run) reports
// the same sentence each time: the list keeps it once, so that it stays as long as the files that fail.
void merkePflichtDateiFehler(const std::string & satz)
{
  std::vector<std::string> & fehler = pflichtDateiFehler();
  if (std::find(fehler.begin(), fehler.end(), satz) == fehler.end())
    fehler.push_back(satz);
}
} // namespace

void meldePflichtDateiFehler(const std::string & datei, const std::string & grund)
{
  const std::string text = "Die Datei " + CDatei::anzeigeName(datei) + " wird gebraucht: " + grund;
  CLog::fehler(text);
  merkePflichtDateiFehler(text);
}

// Takes a finished sentence, so nothing is put before it as in meldePflichtDateiFehler.
void meldePflichtDateiFehlerErneut(const std::string & satz)
{
  CLog::fehler(satz);
  merkePflichtDateiFehler(satz);
}

std::vector<std::string> getPflichtDateiFehler() { return pflichtDateiFehler(); }

std::string getLetztenPflichtDateiFehler()
{
  return pflichtDateiFehler().empty() ? std::string() : pflichtDateiFehler().back();
}

void vergissPflichtDateiFehler() { pflichtDateiFehler().clear(); }

bool oeffnePflichtDatei(CDatei & datei, const CDateiName & name)
{
  const std::string pfad = CDatei::findeSchreibweise(name.getName());
  // Checked before opening so that the report can say what is wrong with the file; the check after
  // open catches what still fails then.
  if (CDatei::pruefe(pfad) != CDatei::EZustand::Lesbar)
  {
    meldePflichtDateiFehler(name.getName(), CDatei::zustandsText(name.getName()));
    return false;
  }
  datei.open(name);
  if (!datei.is_open())
  {
    meldePflichtDateiFehler(name.getName(), "sie laesst sich nicht oeffnen");
    return false;
  }
  return true;
}

// Takes whatever character stands there and returns true even when it is another than the usual
// one, which is merely logged. gelesen, where given, receives it. At the end of the input
// leseMarke breaks the rule and the result is false.
bool leseUngepruefteMarke(std::istream & ein, char ueblich, const std::string & was, char * gelesen)
{
  if (!ein)
    return false;
  // The end of the input is named as leseMarke names it.
  if (!(ein >> std::ws) || ein.peek() == std::char_traits<char>::eof())
    return leseMarke(ein, ueblich, was);
  merkeLesenNachRegel(ein);
  char zeichen = 0;
  ein.get(zeichen);
  if (gelesen != nullptr)
    *gelesen = zeichen;
  if (zeichen != ueblich)
  {
    // Read as unsigned, a byte above 127 keeps a positive number: "x" is shown in quotes, byte 200
    // as "Byte 200".
    const auto b = static_cast<unsigned char>(zeichen);
    const std::string text = b >= 0x20 && b < 0x7f ? "\"" + std::string(1, zeichen) + "\"" : "Byte " + std::to_string(b);
    meldeEintragsFehler(ein, was + ": " + text + " statt \"" + std::string(1, ueblich) + "\", gelesen wie geschrieben");
  }
  return true;
}

bool leseUngeprueftenText(std::istream & ein, std::string & text, const std::string & was, EOffenerText offen)
{
  text.clear();
  // Noted now because an unclosed text leaves the stream at its end, while the report should name
  // the line where the text began.
  const std::int64_t anfang = zeileImStrom(ein >> std::ws);
  if (!leseUngepruefteMarke(ein, '"', was))
    return false;
  std::istream::int_type zeichen;
  // Reading straight from the buffer does not touch the stream's state, so the end is marked by
  // hand below.
  while ((zeichen = ein.rdbuf()->sbumpc()) != std::istream::traits_type::eof())
  {
    if (zeichen == '"')
      return true;
    text.push_back(static_cast<char>(zeichen));
  }
  if (offen == EOffenerText::BisZumEnde)
  {
    // Without failbit the stream still tests as good in a condition, which fits the accepted text;
    // the other case sets failbit too.
    ein.setstate(std::ios::eofbit);
    meldeEintragsFehler(ein, was + ": die Datei endet vor dem schliessenden Anfuehrungszeichen; der Text reicht bis zu ihrem Ende",
                        anfang);
    return true;
  }
  ein.setstate(std::ios::eofbit | std::ios::failbit);
  meldeEintragsFehler(ein, was + ": die Datei endet vor dem schliessenden Anfuehrungszeichen", anfang);
  return false;
}

namespace
{
// The edits (a letter replaced, added, dropped or two swapped) that turn one name into the other,
// counted up to `grenze` + 1.
std::size_t namensAbstand(const std::string & a, const std::string & b, std::size_t grenze)
{
  // Each edit changes the length by at most one: with grenze 1, "Gras" and "Grasland" differ by 4
  // and give 2 without a table.
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > grenze)
    return grenze + 1;
  // d[i][j] holds the edits between the first i letters of a and the first j of b.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j)
    {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0u : 1u)});
      // Two swapped neighbours count as one edit: "Baum" and "Buam" are 1 apart, where replacing
      // letters would need 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return std::min(d[a.size()][b.size()], grenze + 1);
}

// The first line of the file on which the word stands alone (between blanks, quotes or brackets), or 0.
std::int64_t zeileDesWortes(const std::string & datei, const std::string & wort)
{
  CDatei ein;
  ein.open(CDateiName(datei));
  std::string zeile;
  // strchr also finds the closing zero of its list, so a zero byte separates as well. The cast is
  // needed because isspace is undefined for negative values.
  auto trennt = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || std::strchr("\"{}[]()<>:=,;", c); };
  // A hit inside a longer word, "Gras" in "Grasland", is passed over and the search goes on one
  // character later. A file that does not open yields no lines and gives 0.
  for (std::int64_t nummer = 1; std::getline(ein, zeile); ++nummer)
    for (std::size_t stelle = zeile.find(wort); stelle != std::string::npos; stelle = zeile.find(wort, stelle + 1))
      if ((stelle == 0 || trennt(zeile[stelle - 1])) &&
          (stelle + wort.size() == zeile.size() || trennt(zeile[stelle + wort.size()])))
        return nummer;
  return 0;
}
} // namespace

// Begins with "; " because it is appended to a sentence that has already named the missing name.
std::string fehltInDefinitionsDatei(const std::string & datei, const std::string & name,
                                    const std::vector<std::string> & definiert,
                                    const std::function<bool(const std::string &)> & verwiesen)
{
  return "; " + datei + " definiert ihn nicht" + aehnlicherNameIn(datei, name, definiert, verwiesen);
}

std::string aehnlicherNameIn(const std::string & datei, const std::string & name, const std::vector<std::string> & definiert,
                             const std::function<bool(const std::string &)> & verwiesen)
{
  for (const std::string & kandidat : definiert)
  {
    // Accepts the first candidate exactly one edit away. The name itself is passed over, and so is
    // one that verwiesen confirms: a definition in use elsewhere is hardly the misspelt one.
    // verwiesen may be empty.
    if (kandidat == name || namensAbstand(kandidat, name, 1) > 1 || (verwiesen && verwiesen(kandidat)))
      continue;
    const std::int64_t zeile = zeileDesWortes(datei, kandidat);
    return " (aehnlich dort" + (zeile > 0 ? " Zeile " + std::to_string(zeile) : std::string()) + ": \"" +
           kandidat.substr(0, 80) + "\")";
  }
  return {};
}
