#include "foundation/KKonstanten.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"

#include <limits>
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
// One block: a heading word, "{", entries "name = value", "}". A bad entry is logged with its line
// and name and skipped; the block goes on. False when the block ends before its closing brace.
template <typename TWert>
bool leseKonstantenBlock(CListenText & text, TRegister<std::string, TWert> & liste, std::map<std::string, int> & zeilen)
{
  std::string ueberschrift;
  text.leseWort(ueberschrift);
  return leseZuordnungsListe(text, liste, &zeilen).mEnde == EListenEnde::Geschlossen;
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
  CListenText text = CListenText::ausStrom(datei, CDatei::anzeigeName(getDateiName()));
  if (!leseKonstantenBlock(text, l.mIntListe, l.mZeilen) || !leseKonstantenBlock(text, l.mFloatListe, l.mZeilen))
    CLog::schreibeBeimLaden(CLog::EStufe::Fehler, text.getName() + ": fehlerhafter Block; gelesen wurden " + std::to_string(l.mIntListe.size()) +
                 " ganzzahlige und " + std::to_string(l.mFloatListe.size()) + " Fliesskomma-Konstanten");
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
