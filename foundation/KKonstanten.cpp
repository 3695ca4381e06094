#include "foundation/KKonstanten.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"

#include <cctype>
#include <limits>
#include <locale>
#include <map>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>


struct KKonstanten::SListen
{
  TRegister<std::string, int> mIntListe;
  TRegister<std::string, float> mFloatListe;
  std::set<std::string> mNamenDieNichtBenutztWurden;
  // The line each name was last given on, for the log lines of values out of range and unknown names.
  std::map<std::string, int> mZeilen;
  // Each constant asked for whose built-in value is not the file's: "<name>: eingebaut <x>, in der Datei <y>".
  std::map<std::string, std::string> mAbweichungen;
  // The clock periods named as longer than any game, each once.
  std::set<std::string> mLangeTakte;
  bool mGeladen = false;
  bool mDateiGelesen = false;
  // The report of a file that is missing or cannot be read; empty when it was read.
  std::string mDateiFehler;
};

KKonstanten::SListen & KKonstanten::listen()
{
  static SListen listen;
  return listen;
}

namespace
{
// How a block of the file ended.
enum class EBlockEnde
{
  Geschlossen, // at its closing brace
  Fehlt,       // the input ended before its heading: no such block
  Offen,       // the input ended inside it
};

bool istLeerzeichen(int zeichen) { return zeichen != std::char_traits<char>::eof() && std::isspace(zeichen) != 0; }

// Steps over what is left of a line, up to a closing brace on it, which still closes the block.
void ueberspringeZeilenRest(std::istream & ein)
{
  for (int zeichen = ein.peek(); zeichen != std::char_traits<char>::eof() && zeichen != '\n' && zeichen != '}';
       zeichen = ein.peek())
    ein.get();
}

// One block, word by word as the file is written: a heading word, an opening mark, then entries of a
// name, a separator and a value, apart by any blanks or line breaks (a name on one line and its value
// on the next is one entry), up to the closing brace. The heading, the opening mark and the separator
// are taken whatever they are; another than the usual one is named with its line. A number followed
// by more characters counts as far as it goes; the rest of the word is named and stepped over. An
// entry without a number where its value stands is named, and the reading goes on after its name's
// line, so that a name left alone or a value lost does not take the next entry with it. A later entry
// of a name replaces the earlier one. ein must be able to seek (the file's text in memory).
template <typename TWert>
EBlockEnde leseKonstantenBlock(std::istream & ein, CZeilenZaehler & zeilenZaehler, const std::string & ueberschrift,
                               TRegister<std::string, TWert> & liste, std::map<std::string, int> & zeilen)
{
  const std::string was = "der Block \"" + ueberschrift + "\"";
  if (schaueNaechstesZeichen(ein) == std::char_traits<char>::eof())
    return EBlockEnde::Fehlt;
  if (!leseUngeprueftesWort(ein, ueberschrift, was + ": die Ueberschrift") ||
      !leseUngepruefteMarke(ein, '{', was + ": die oeffnende Klammer"))
    return EBlockEnde::Offen;
  std::map<std::string, int> gesehen; // the line of each name of this block, so that a second one names both
  for (;;)
  {
    const int naechstes = schaueNaechstesZeichen(ein);
    if (naechstes == std::char_traits<char>::eof())
    {
      meldeEintragsFehler(ein, was + " endet vor seiner schliessenden Klammer", zeilenZaehler.zeile(ein));
      return EBlockEnde::Offen;
    }
    if (naechstes == '}')
    {
      ein.get();
      return EBlockEnde::Geschlossen;
    }
    const int zeile = static_cast<int>(zeilenZaehler.zeile(ein));
    std::string name;
    ein >> name;
    const std::streampos nachDemNamen = ein.tellg();
    const std::string eintrag = "Eintrag \"" + name.substr(0, 80) + "\"";
    char trenner = 0;
    TWert wert{};
    const bool getrennt = static_cast<bool>(ein >> trenner);
    const std::int64_t trennerZeile = getrennt ? zeilenZaehler.zeile(ein) : zeile;
    if (!getrennt || !(ein >> wert))
    {
      if (ein.bad())
        return EBlockEnde::Offen;
      const bool zuEnde = ein.eof();
      ein.clear();
      meldeEintragsFehler(ein, eintrag + (zuEnde ? ": der Wert fehlt, die Datei ist zu Ende"
                                                 : ": ohne Zahl dieses Blocks als Wert; der Eintrag wird uebergangen"),
                          zeile);
      ein.seekg(nachDemNamen);
      ueberspringeZeilenRest(ein);
      continue;
    }
    if (trenner != '=')
    {
      const auto b = static_cast<unsigned char>(trenner);
      meldeEintragsFehler(ein,
                          eintrag + ": der Trenner: " +
                            (b >= 0x20 && b < 0x7f ? "\"" + std::string(1, trenner) + "\"" : "Byte " + std::to_string(b)) +
                            " statt \"=\", gelesen wie geschrieben",
                          trennerZeile);
    }
    if (const int danach = ein.peek(); danach != std::char_traits<char>::eof() && !istLeerzeichen(danach) && danach != '}')
    {
      std::string rest;
      for (int zeichen = ein.peek(); zeichen != std::char_traits<char>::eof() && !istLeerzeichen(zeichen) && zeichen != '}';
           zeichen = ein.peek())
        rest.push_back(static_cast<char>(ein.get()));
      ein.clear(ein.rdstate() & ~std::ios::eofbit);
      std::ostringstream text;
      text << eintrag << ": nach dem Wert " << wert << " steht \"" << rest.substr(0, 40) << "\"; es gilt " << wert;
      meldeEintragsFehler(ein, text.str(), zeilenZaehler.zeile(ein));
    }
    liste.set(name, wert);
    zeilen[name] = zeile;
    const auto [stelle, neu] = gesehen.emplace(name, zeile);
    if (!neu)
    {
      CLog::warnung(CDatei::anzeigeName(KKonstanten::getDateiName()) + ", Zeilen " + std::to_string(stelle->second) +
                    " und " + std::to_string(zeile) + ": \"" + name.substr(0, 80) + "\" steht zweimal; es gilt Zeile " +
                    std::to_string(zeile));
      stelle->second = zeile;
    }
  }
}

} // namespace

void KKonstanten::ladeListen()
{
  SListen & l = listen();
  if (l.mGeladen)
    return;
  l.mGeladen = true;
  // Taken as written, relative to the working directory: no path variables for the constants. A
  // file that is missing or cannot be read leaves every constant at its built-in value; the log says
  // so once.
  CDatei datei;
  if (CDatei::pruefe(getDateiName()) == CDatei::EZustand::Lesbar)
    datei.oeffneLesend(getDateiName());
  l.mDateiGelesen = datei.is_open();
  if (!l.mDateiGelesen)
  {
    l.mDateiFehler = CDatei::zustandsText(getDateiName());
    // A file that is there but cannot be read (a folder, a device) is more than a missing one.
    const bool fehlt = CDatei::pruefe(getDateiName()) == CDatei::EZustand::Fehlt;
    CLog::schreibeBeimLaden(fehlt ? CLog::EStufe::Warnung : CLog::EStufe::Fehler,
                            l.mDateiFehler + "; es gelten die eingebauten Konstanten");
    return;
  }
  const std::string anzeigeName = CDatei::anzeigeName(getDateiName());
  const CLeseQuelle quelle(anzeigeName, "");
  // Read whole (under the file's limits) so that an entry that cannot be read can be stepped back over.
  merkeLesenNachRegel(datei);
  std::ostringstream inhalt;
  if (datei.rdbuf() != nullptr && datei.good())
    inhalt << datei.rdbuf();
  std::istringstream text(inhalt.str());
  text.imbue(std::locale::classic());
  CZeilenZaehler zeilenZaehler;
  const EBlockEnde ganze = leseKonstantenBlock(text, zeilenZaehler, "int", l.mIntListe, l.mZeilen);
  const EBlockEnde kommas = ganze == EBlockEnde::Offen
                              ? EBlockEnde::Offen
                              : leseKonstantenBlock(text, zeilenZaehler, "float", l.mFloatListe, l.mZeilen);
  if (ganze == EBlockEnde::Offen || kommas == EBlockEnde::Offen)
    CLog::schreibeBeimLaden(CLog::EStufe::Fehler, anzeigeName + ": fehlerhafter Block; gelesen wurden " + std::to_string(l.mIntListe.size()) +
                 " ganzzahlige und " + std::to_string(l.mFloatListe.size()) + " Fliesskomma-Konstanten");
  else if (kommas == EBlockEnde::Fehlt)
    CLog::schreibeBeimLaden(CLog::EStufe::Warnung, anzeigeName + (ganze == EBlockEnde::Fehlt ? ": die Datei ist leer" : ": der Block \"float\" fehlt") +
                                                     "; es gelten die eingebauten Werte");
  else
    meldeUngelesenenRest(text, "nach dem Block \"float\"");
  for (const auto & [name, wert] : l.mIntListe)
    l.mNamenDieNichtBenutztWurden.insert(name);
  for (const auto & [name, wert] : l.mFloatListe)
    l.mNamenDieNichtBenutztWurden.insert(name);
}

int KKonstanten::getAnzahlIntKonstanten()
{
  ladeListen();
  return listen().mIntListe.size();
}

int KKonstanten::getAnzahlFloatKonstanten()
{
  ladeListen();
  return listen().mFloatListe.size();
}

void KKonstanten::meldeDateiFehlerErneut()
{
  ladeListen();
  // The file may be there by now (put back, or a game of another data root): read it then.
  if (!listen().mDateiFehler.empty() && CDatei::pruefe(getDateiName()) == CDatei::EZustand::Lesbar)
  {
    zuruecksetzen();
    ladeListen();
  }
}

bool KKonstanten::istDateiGelesen()
{
  ladeListen();
  return listen().mDateiGelesen;
}

namespace
{
unsigned & stand()
{
  static unsigned zaehler = 1;
  return zaehler;
}
} // namespace

void KKonstanten::zuruecksetzen()
{
  listen() = SListen();
  ++stand();
}

unsigned KKonstanten::getStand() { return stand(); }

namespace
{
// The file's value where it keeps its range; else the log names file, line and rule, and the
// built-in value holds.
template <typename TWert>
TWert frageImBereich(TRegister<std::string, TWert> & liste, std::set<std::string> & unbenutzt,
                     const std::map<std::string, int> & zeilen, std::map<std::string, std::string> & abweichungen,
                     const std::string & name, TWert standard, TWert minimum, TWert maximum)
{
  if (!liste.existiert(name))
    return standard;
  unbenutzt.erase(name);
  const TWert wert = liste.get(name);
  if (wert != standard && abweichungen.find(name) == abweichungen.end())
  {
    std::ostringstream text;
    text << name << ": eingebaut " << standard << ", in der Datei " << wert;
    abweichungen.emplace(name, text.str());
  }
  const std::string verstoss =
    std::is_floating_point_v<TWert>
      ? leseKommazahlVerstoss(static_cast<double>(wert), static_cast<double>(minimum), static_cast<double>(maximum), name)
      : leseBereichsVerstoss(static_cast<long long>(wert), static_cast<long long>(minimum),
                             static_cast<long long>(maximum), name);
  if (verstoss.empty())
    return wert;
  std::ostringstream vorgabe;
  vorgabe << standard;
  const auto zeile = zeilen.find(name);
  CLog::schreibeBeimLaden(CLog::EStufe::Fehler,
                          CDatei::anzeigeName(KKonstanten::getDateiName()) +
                            (zeile == zeilen.end() ? std::string() : ", Zeile " + std::to_string(zeile->second)) +
                            ": " + verstoss + "; es gilt der eingebaute Wert " + vorgabe.str());
  // Asked again, the same answer without a second line in the log.
  liste.set(name, standard);
  return standard;
}
} // namespace

// A constant without a range of its own takes the file's value unchanged, negative values and zero too.
int KKonstanten::getInt(const std::string & name, int standard)
{
  return getIntImBereich(name, standard, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
}

float KKonstanten::getFloat(const std::string & name, float standard)
{
  return getFloatImBereich(name, standard, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

int KKonstanten::getIntImBereich(const std::string & name, int standard, int minimum, int maximum)
{
  ladeListen();
  SListen & l = listen();
  return frageImBereich(l.mIntListe, l.mNamenDieNichtBenutztWurden, l.mZeilen, l.mAbweichungen, name, standard, minimum, maximum);
}

float KKonstanten::getFloatImBereich(const std::string & name, float standard, float minimum, float maximum)
{
  ladeListen();
  SListen & l = listen();
  return frageImBereich(l.mFloatListe, l.mNamenDieNichtBenutztWurden, l.mZeilen, l.mAbweichungen, name, standard, minimum, maximum);
}

int KKonstanten::getIntMindestens(const std::string & name, int standard, int minimum)
{
  return getIntImBereich(name, standard, minimum, std::numeric_limits<int>::max());
}

int KKonstanten::getTaktPeriode(const std::string & name, int standard)
{
  // A century of days of the shipped length: no game lasts that long.
  constexpr int mcJahrhundert = 100 * 365 * 1500;
  const int periode = getIntMindestens(name, standard, 1);
  SListen & l = listen();
  if (periode > mcJahrhundert && l.mLangeTakte.insert(name).second)
  {
    const auto zeile = l.mZeilen.find(name);
    CLog::schreibeBeimLaden(CLog::EStufe::Warnung,
                            CDatei::anzeigeName(KKonstanten::getDateiName()) +
                              (zeile == l.mZeilen.end() ? std::string() : ", Zeile " + std::to_string(zeile->second)) +
                              ": " + name + " " + std::to_string(periode) +
                              " Schritte sind laenger als ein Jahrhundert Spiel; was dieser Takt treibt, kommt nie");
  }
  return periode;
}

std::vector<std::string> KKonstanten::getAbweichendeEingebauteWerte()
{
  std::vector<std::string> abweichungen;
  for (const auto & [name, text] : listen().mAbweichungen)
    abweichungen.push_back(text);
  return abweichungen;
}

const std::set<std::string> & KKonstanten::getNamenDieNichtBenutztWurden()
{
  ladeListen();
  return listen().mNamenDieNichtBenutztWurden;
}

namespace
{
std::vector<std::pair<const void *, void (*)(const void *)>> & registrierteKonstanten()
{
  static std::vector<std::pair<const void *, void (*)(const void *)>> konstanten;
  return konstanten;
}
} // namespace

void KKonstanten::registriere(const void * konstante, void (*lies)(const void *))
{
  registrierteKonstanten().emplace_back(konstante, lies);
}

int KKonstanten::pruefeAlle()
{
  ladeListen();
  for (const auto & [konstante, lies] : registrierteKonstanten())
    lies(konstante);
  // What nobody asked for after every constant of the program was read is no constant of it: a typing
  // error or a stray line, logged once with its line so that a changed value does not go unnoticed.
  const SListen & l = listen();
  for (const std::string & name : l.mNamenDieNichtBenutztWurden)
  {
    const auto zeile = l.mZeilen.find(name);
    CLog::fehler(CDatei::anzeigeName(getDateiName()) +
                 (zeile == l.mZeilen.end() ? std::string() : ", Zeile " + std::to_string(zeile->second)) +
                 ": unbekannte Konstante \"" + name.substr(0, 80) + "\" wird uebergangen");
  }
  return static_cast<int>(l.mNamenDieNichtBenutztWurden.size());
}
