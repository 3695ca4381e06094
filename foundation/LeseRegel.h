#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/LeseRegel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CDatei;
class CDateiName;

// The rules that numbers and names read from save games and data files must keep: a coordinate
// inside the map, a count not below 0, a price the arithmetic holds, a name from its list. A reader
// asks the rule after reading the value; a value that breaks it fails the stream with one reason, so
// the file is refused as the readers refuse a broken text.
//
// Who hears the reason: while a save game is read, its check, installed here (it names file, block
// and line); otherwise the log, with the file and block a data-file loader names through
// CLeseQuelle and the line of the stream.
using TLeseRegelBehandler = std::function<void(std::istream &, const std::string &)>;
BRODMIN_API TLeseRegelBehandler & leseRegelBehandler();

// A name one file refers to that the file defining such names does not hold: the text that ends the
// referring file's warning, so that the log names the other file too, where the damage may as well be.
// Where that file defines a name one letter off (replaced, added, dropped, swapped) that nothing refers
// to, the text gives its line:
// the likely place of a misspelling. `datei` is the defining file's path as opened; `verwiesen` tells
// whether anything refers to a defined name (none given: every defined name counts as free).
BRODMIN_API std::string fehltInDefinitionsDatei(const std::string & datei, const std::string & name,
                                                const std::vector<std::string> & definiert,
                                                const std::function<bool(const std::string &)> & verwiesen = {});
// The part in brackets alone, empty without such a name.
BRODMIN_API std::string aehnlicherNameIn(const std::string & datei, const std::string & name,
                                         const std::vector<std::string> & definiert,
                                         const std::function<bool(const std::string &)> & verwiesen = {});

// Reports the broken rule and fails the stream.
BRODMIN_API void verletzeLeseRegel(std::istream & ein, const std::string & grund);

// --- Which files the grammar reads ---------------------------------------------------------------
// A data file read by a reader of its own (a loop of its own over words, a text copied out of the
// stream) gets none of the rules here: a bracket lost in it goes unnoticed. While the record runs,
// every file opened for reading is noted, and so is every file whose stream one of the shared readers
// here (and the list readers built on them) reads, so that a test can name the files read past them. Off unless started: it costs nothing
// in a game.
struct SDateiLeseProtokoll
{
  std::set<std::string> mGeoeffnet;  // the paths of the files opened for reading
  std::set<std::string> mNachRegel;  // those of them a shared reader read
};
// Starts the record afresh.
BRODMIN_API void starteDateiLeseProtokoll();
// Ends the record and gives what it holds.
BRODMIN_API SDateiLeseProtokoll beendeDateiLeseProtokoll();
// A file opened for reading (by the file stream).
BRODMIN_API void merkeGeoeffneteDatei(const std::string & pfad);
// The shared readers say they read the stream's file.
BRODMIN_API void merkeLesenNachRegel(const std::istream & ein);

// Watches one reader's stream for a failure no rule has named (a part read by a reader of its own
// that fails the stream without a word): the reader asks at its end, and such a failure is named then
// with the line where the reading stopped.
class BRODMIN_API CStummerFehlerWaechter
{
public:
  explicit CStummerFehlerWaechter(const std::istream & ein);
  // When the stream, good at construction, has failed and no rule was reported since: "<was> ist ab
  // hier nicht lesbar" through the rule.
  void pruefe(std::istream & ein, const std::string & was) const;

private:
  std::uint64_t mVorher;
  bool mWarGut;
};

// The broken rule's words, "<was> <wert> liegt nicht zwischen <minimum> und <maximum>"; empty when the
// value keeps it (for readers that hold a value to its range after the file is read, without a stream).
BRODMIN_API std::string leseBereichsVerstoss(long long wert, long long minimum, long long maximum, const std::string & was);
BRODMIN_API std::string leseKommazahlVerstoss(double wert, double minimum, double maximum, const std::string & was);

// "<was> <wert> liegt nicht zwischen <minimum> und <maximum>" when the value lies outside; true when
// it keeps the rule.
BRODMIN_API bool pruefeLeseBereich(std::istream & ein, long long wert, long long minimum, long long maximum,
                                   const std::string & was);

// The same for a number with a fraction: a value that is not finite breaks the rule as well.
BRODMIN_API bool pruefeLeseKommazahl(std::istream & ein, double wert, double minimum, double maximum,
                                     const std::string & was);

// Reads one number and holds it to its range: wert takes it only when it keeps the rule. A word that
// is no number, or a number too large for any type, breaks the rule as well ("<was> ist keine Zahl"),
// so that every number of a file is either taken or refused with its line; a whole number is read
// wide, so that no value wraps into the range on its way in.
template <typename T>
bool leseZahlImBereich(std::istream & ein, T & wert, std::type_identity_t<T> minimum, std::type_identity_t<T> maximum,
                       const std::string & was)
{
  static_assert(std::is_arithmetic_v<T>);
  merkeLesenNachRegel(ein);
  using TGelesen = std::conditional_t<std::is_floating_point_v<T>, double, long long>;
  TGelesen gelesen{};
  if (!(ein >> gelesen))
  {
    if (!ein.bad())
      verletzeLeseRegel(ein, was + (ein.eof() ? " fehlt, die Datei ist zu Ende" : " ist keine Zahl"));
    return false;
  }
  if constexpr (std::is_floating_point_v<T>)
  {
    if (!pruefeLeseKommazahl(ein, gelesen, static_cast<double>(minimum), static_cast<double>(maximum), was))
      return false;
  }
  else if (!pruefeLeseBereich(ein, gelesen, static_cast<long long>(minimum), static_cast<long long>(maximum), was))
    return false;
  wert = static_cast<T>(gelesen);
  return true;
}

// --- The grammar of the data files ------------------------------------------------------------------
// Numbers are not all a data file can get wrong: a quote or a brace lost in an edit shifts every
// token after it, and the file then reads as something else. The readers ask these rules where the
// grammar puts a mark, so that such a file is refused at its line instead of read askew.

// Reads a name in double quotes that closes on its own line. A name without its opening quote, or
// whose closing quote is not on its line, breaks the rule.
BRODMIN_API bool leseNameInAnfuehrungszeichen(std::istream & ein, std::string & name, const std::string & was);

// Reads a text in double quotes that may run over several lines (a description, a task). A text
// without its opening quote, or whose closing quote the input never brings, breaks the rule: read
// as written, the first letter would open it, or the text would take the rest of the file.
BRODMIN_API bool leseTextInAnfuehrungszeichen(std::istream & ein, std::string & text, const std::string & was);

// Takes the next non-blank character when it is the mark the grammar puts there ('{' before a list,
// '}' after it); another character, or the end of the input, breaks the rule.
BRODMIN_API bool leseMarke(std::istream & ein, char marke, const std::string & was);

// An entry a reader leaves out, or takes otherwise than written, and goes on after (a name that
// matches nothing, a value no rule of the game allows): logs the reason with the file and block being
// read and the entry's line (the stream's present line when none is given); the stream stays as it is.
BRODMIN_API void meldeEintragsFehler(std::istream & ein, const std::string & grund, std::int64_t zeile = 0);

// Values in brackets, "{ a b c }", each read and held to one range as leseZahlImBereich does. The
// values are taken only when all keep the rule. Where a grammar demands braces, a brace lost in an
// edit breaks the rule (it would shift every value after it); where a format takes any one character
// on either side ("< a b >"), the characters are not examined.
enum class EKlammern
{
  Geschweift,
  Beliebig,
};

template <typename T, std::size_t N>
bool leseWerteInKlammern(std::istream & ein, std::array<T, N> & werte, std::type_identity_t<T> minimum,
                         std::type_identity_t<T> maximum, const std::string & was,
                         EKlammern klammern = EKlammern::Geschweift)
{
  const auto klammer = [&](char marke) {
    char zeichen = 0;
    return klammern == EKlammern::Geschweift ? leseMarke(ein, marke, was) : static_cast<bool>(ein >> zeichen);
  };
  std::array<T, N> gelesen{};
  if (!klammer('{'))
    return false;
  for (T & wert : gelesen)
    if (!leseZahlImBereich(ein, wert, minimum, maximum, was))
      return false;
  if (!klammer('}'))
    return false;
  werte = gelesen;
  return true;
}

// The same into a record of `TSatz::mcAnzahl` values of type T that `set(index, wert)` takes (a
// guest's needs, the demand levels); the record is changed only when all keep the rule.
template <typename T, typename TSatz>
bool leseSatzInKlammern(std::istream & ein, TSatz & satz, std::type_identity_t<T> minimum,
                        std::type_identity_t<T> maximum, const std::string & was, EKlammern klammern)
{
  std::array<T, TSatz::mcAnzahl> werte{};
  if (!leseWerteInKlammern(ein, werte, minimum, maximum, was, klammern))
    return false;
  for (int i = 0; i < TSatz::mcAnzahl; ++i)
    satz.set(i, werte[static_cast<std::size_t>(i)]);
  return true;
}

// Reads one word (a run of characters without blanks) where the grammar puts one; the end of the
// input there breaks the rule ("<was> fehlt, die Datei ist zu Ende").
BRODMIN_API bool lesePflichtWort(std::istream & ein, std::string & wort, const std::string & was);

// For a grammar of one entry a line: skips blanks and tabs and says whether the line holds more, so
// that a value left out is not taken from the next line.
BRODMIN_API bool folgtAufDerZeile(std::istream & ein);

// Reads one word that must be the keyword the grammar puts there ("Groundmap:", "Feld("); another
// word, or the end of the input, breaks the rule.
BRODMIN_API bool leseSchluesselwort(std::istream & ein, const std::string & wort, const std::string & was);

// For a check made after the file is read, when the stream is gone: logs the reason with the file and
// the line it noted.
BRODMIN_API void meldeLeseVerstoss(const std::string & datei, std::int64_t zeile, const std::string & grund);

// A name in a list that names nothing the game knows (a building type, a card kind): the reason
// "<was> \"<name>\" gibt es nicht", with the line of the stream, and the stream failed.
BRODMIN_API void verletzeNamensRegel(std::istream & ein, const std::string & name, const std::string & was);

// --- Required files ---------------------------------------------------------------------------------
// Files without which the game is not the game its data describe (the building types): a reader that
// cannot open one, or finds nothing in it, reports it here. The log names the file and why; the runner
// and the start of a game ask afterwards, so that no game is played without them.
BRODMIN_API void meldePflichtDateiFehler(const std::string & datei, const std::string & grund);
// A report of a file read once for the program (before the reports of a game are forgotten), given
// again when a game starts without it.
BRODMIN_API void meldePflichtDateiFehlerErneut(const std::string & satz);
// The reports since the last forget, one sentence each, in the order they came.
BRODMIN_API std::vector<std::string> getPflichtDateiFehler();
// The last of them, without a copy of the list; empty without one.
BRODMIN_API std::string getLetztenPflichtDateiFehler();
BRODMIN_API void vergissPflichtDateiFehler();
// Opens a required file for reading; a file that is missing, a folder or unreadable is reported
// with why, and false returned.
BRODMIN_API bool oeffnePflichtDatei(CDatei & datei, const CDateiName & name);

// The line of the stream's present position, counted from its beginning (0 when the stream cannot
// tell); the stream's state and position are as before.
BRODMIN_API std::int64_t zeileImStrom(std::istream & ein);

// The same for a reader that asks again and again as it goes on through one stream: each answer
// counts only the text read since the one before, so a long file costs one pass.
class BRODMIN_API CZeilenZaehler
{
public:
  std::int64_t zeile(std::istream & ein);

private:
  std::int64_t mStelle = 0;
  std::int64_t mZeile = 1;
};

// Names the data file and block being read in the log lines of broken rules, while it lives.
class BRODMIN_API CLeseQuelle
{
public:
  CLeseQuelle(std::string datei, std::string block);
  ~CLeseQuelle();
  CLeseQuelle(const CLeseQuelle &) = delete;
  CLeseQuelle & operator=(const CLeseQuelle &) = delete;

  // "Datei <datei>: Block <block>" of the innermost one alive; empty without one.
  static std::string getText();

private:
  std::string mDatei;
  std::string mBlock;
  const CLeseQuelle * mpAeussere;
};

// --- Characters a format steps over without examining them ------------------------------------------
// Takes the next non-blank character where a format only steps over one (a block's opening brace, an
// opening quote, the "x" of a size, the "=" of an entry): one that is not the conventional character is
// named once in the log with "<was>", the file and the line, and the reading goes on as written.
// gelesen (where given) gets the character. False only when the input ends there, which breaks the rule
// as leseMarke's end does.
BRODMIN_API bool leseUngepruefteMarke(std::istream & ein, char ueblich, const std::string & was,
                                      char * gelesen = nullptr);

// What a quoted text does that the input ends in before its closing quote.
enum class EOffenerText
{
  Verwerfen, // named with the line where it began; the stream fails
  BisZumEnde // named likewise, but the text runs to the end of the input and counts
};

// A text in its quoted form, as the text value reads it: the opening character stepped over as above,
// then every character, line ends included, up to the next double quote, which is taken. False when the
// input ends before the opening character, or (Verwerfen) before the closing one.
BRODMIN_API bool leseUngeprueftenText(std::istream & ein, std::string & text, const std::string & was,
                                      EOffenerText offen = EOffenerText::Verwerfen);

// Reads one word where the grammar conventionally puts `ueblich` (a heading) but the reader takes any
// word: another word is named once with file and line and taken all the same. False only at the end of
// the input, which breaks the rule.
inline bool leseUngeprueftesWort(std::istream & ein, const std::string & ueblich, const std::string & was)
{
  std::string wort;
  if (!lesePflichtWort(ein, wort, was))
    return false;
  if (wort != ueblich)
    meldeEintragsFehler(ein, was + ": \"" + wort.substr(0, 40) + "\" statt \"" + ueblich + "\"; gelesen wie \"" +
                               ueblich + "\"");
  return true;
}

// After the closing mark of a file's list the reader reads nothing more; text that stands there (a
// closing mark doubled in an edit ends the list early) is named once with its line and left unread.
// The stream stays as it is.
inline void meldeUngelesenenRest(std::istream & ein, const std::string & was)
{
  if (!ein)
    return;
  if (!(ein >> std::ws) || ein.eof())
  {
    if (!ein.bad())
      ein.clear(ein.rdstate() & ~(std::ios::eofbit | std::ios::failbit));
    return;
  }
  meldeEintragsFehler(ein, was + ": nach dem Ende der Liste steht noch \"" +
                             std::string(1, static_cast<char>(ein.peek())) + "\"; es wird nicht gelesen");
}

// The opening character of a value's text form ("(" of a vector or a rectangle), stepped over as
// leseUngepruefteMarke does; at the end of the input the stream fails without a word, as the read of
// a character there does, for a reader that tries one more value where a list may end.
inline bool leseUngepruefteOeffnung(std::istream & ein, char ueblich, const std::string & was)
{
  if (!(ein >> std::ws) || ein.peek() == std::char_traits<char>::eof())
  {
    ein.setstate(std::ios::failbit);
    return false;
  }
  return leseUngepruefteMarke(ein, ueblich, was);
}

// The four values of a rectangle's text form, "(" a "," b "," c "," d ")", each character stepped
// over as leseUngepruefteMarke does (an unusual one named with "<was>"). False when the input ends or
// a value cannot be read; werte then holds what was read before.
template <typename T>
bool leseVierWerteUngeprueftGetrennt(std::istream & ein, T (&werte)[4], const std::string & was)
{
  static constexpr char cMarken[] = {',', ',', ',', ')'};
  if (!leseUngepruefteOeffnung(ein, '(', was))
    return false;
  for (int i = 0; i < 4; ++i)
    if (!(ein >> werte[i]) || !leseUngepruefteMarke(ein, cMarken[i], was))
      return false;
  return true;
}
