/*
 * Holds the set of victory conditions, evaluates it for all players and loads and saves it. The
 * set owns its conditions through raw pointers: they enter as clones or from the stream reader and
 * are deleted by loescheAlle. sindErfuellt asks every condition about every player, sets each
 * player's flag, counts the conditions met and returns a winner; getAnzahlErfuellteSiegBedingungen
 * later reads those counts. Results per player are filed under the object ID, and a victory
 * category met earlier adds one to the count.
 */
#include "simulation/players/CSiegBedingungen.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CID.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/commands/CSimulationsBefehlMapSpeichern.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSiegBedingungHoechstZeit.h"
#include "simulation/players/CSiegBedingungSpielZeit.h"
#include "simulation/players/ISpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <istream>
#include <ostream>
#include <string>

// Each condition is cloned, so both sets can delete their own. The counts of met conditions are
// not copied; the next sindErfuellt fills them.
CSiegBedingungen::CSiegBedingungen(const CSiegBedingungen & andere)
  : ASimulationsKlientIntern(andere), ASimulationsParameterKlient(andere), KStatistik(andere),
    mVorherigeKategorieErfuellt(andere.mVorherigeKategorieErfuellt)
{
  for (const ASiegBedingung * bedingung : andere.mBedingungen)
    mBedingungen.push_back(bedingung->clone());
}

CSiegBedingungen::CSiegBedingungen(std::istream & ein) { ein >> *this; }

CSiegBedingungen & CSiegBedingungen::operator=(const CSiegBedingungen & andere)
{
  // Without this check, assigning a set to itself would delete the conditions before they could be
  // cloned.
  if (this == &andere)
    return *this;
  loescheAlle();
  for (const ASiegBedingung * bedingung : andere.mBedingungen)
    mBedingungen.push_back(bedingung->clone());
  mVorherigeKategorieErfuellt = andere.mVorherigeKategorieErfuellt;
  // The old counts belong to the conditions just replaced.
  mAnzahlErfuellt.clear();
  return *this;
}

CSiegBedingungen::~CSiegBedingungen() { loescheAlle(); }

void CSiegBedingungen::sichereMapImEditor()
{
  std::string karte = "%Maps%aktuell";
  std::string datum;
  // Without a simulation the date stays empty, and both fallback names below become
  // "%Maps%aktuell.map".
  if (existiertSimulation())
    datum = getSimulation().getZeit().getDatumAlsString();
  if (existiertSimulationsParameter() && getSimulationsParameter().getSzenarioBeschreibung() != nullptr)
  {
    // With a scenario description its map name is used in place of the fallback; one save goes to
    // that name, the other to a name extended by the date.
    const std::string & name = getSimulationsParameter().getSzenarioBeschreibung()->getMapDateiName().getName();
    CSimulationsBefehlMapSpeichern(CDateiName(name)).fuehreAus();
    CSimulationsBefehlMapSpeichern(CDateiName(name + datum + ".map")).fuehreAus();
    return;
  }
  CSimulationsBefehlMapSpeichern(CDateiName(karte + ".map")).fuehreAus();
  CSimulationsBefehlMapSpeichern(CDateiName(karte + datum + ".map")).fuehreAus();
}

ISpieler * CSiegBedingungen::sindErfuellt()
{
  // This comes before the test for an empty set, so a map being edited is saved even when it has
  // no conditions yet.
  if (CHelfer::istGlobalesFlagGesetzt("Editieren"))
    sichereMapImEditor();
  // An empty set has no winner. Without this return the flags set to true below would never be
  // cleared and the first player would win at once.
  if (mBedingungen.empty())
    return nullptr;

  const CSpielerListe & spielerListe = ASpieler::getSpielerListe();
  // Counts of players who left with the last evaluation go.
  mAnzahlErfuellt.clear();
  for (ISpieler * spieler : spielerListe)
  {
    // A player who met the earlier category and now meets 2 of 3 conditions ends with a count of
    // 3, yet the flag is false. The count alone therefore does not tell who has won.
    mAnzahlErfuellt[schluessel(spieler)] = istVorherigeSiegKategorieErfuellt(spieler) ? 1 : 0;
    spieler->setSiegBedingungErfuellt(true);
  }
  // The loops do not stop at the first miss: the counts need every answer, and a condition such as
  // the animal quota refreshes its progress figures during the test.
  for (ASiegBedingung * bedingung : mBedingungen)
    for (ISpieler * spieler : spielerListe)
    {
      if (bedingung->istErfuellt(spieler))
        ++mAnzahlErfuellt[schluessel(spieler)];
      else
        spieler->setSiegBedingungErfuellt(false);
    }
  // When several players meet everything in the same evaluation, the one earliest in the list is
  // returned.
  for (ISpieler * spieler : spielerListe)
    if (spieler->getSiegBedingungErfuellt())
      return spieler;
  return nullptr;
}

bool CSiegBedingungen::nichtMehrErreichbar() const
{
  // All conditions have to be met together, so a single lost one settles it: with a time limit of
  // 52 weeks this becomes true in week 53.
  for (ASiegBedingung * bedingung : mBedingungen)
    if (bedingung->kannNichtMehrErfuelltWerden())
      return true;
  return false;
}

void CSiegBedingungen::loescheAlle()
{
  // Pointers handed out by getNtSiegBedingung are invalid after this.
  for (ASiegBedingung * bedingung : mBedingungen)
    delete bedingung;
  mBedingungen.clear();
}

void CSiegBedingungen::fuegeSpielDauerSiegBedingungenZu(std::uint32_t wochen)
{
  const CSiegBedingungSpielZeit bedingung(wochen);
  // The local object ends with the method, so the list receives a clone on the heap that
  // loescheAlle can delete.
  mBedingungen.push_back(bedingung.clone());
}

void CSiegBedingungen::fuegeHoechstZeitSiegBedingungZu(std::uint32_t wochen)
{
  const CSiegBedingungHoechstZeit bedingung(wochen);
  mBedingungen.push_back(bedingung.clone());
}

ASiegBedingung * CSiegBedingungen::getNtSiegBedingung(int n) const
{
  // Positions count from 0; with 3 conditions, 0 to 2 are valid. The returned condition still
  // belongs to the set.
  if (n < 0 || static_cast<std::size_t>(n) >= mBedingungen.size())
    return nullptr;
  auto stelle = mBedingungen.begin();
  std::advance(stelle, n);
  return *stelle;
}

std::uint32_t CSiegBedingungen::schluessel(const ISpieler * spieler)
{
  // The maps hold the ID instead of a pointer, so looking up an entry does not depend on a player
  // object still existing. Null maps to 0.
  return spieler != nullptr ? spieler->getObjektID().getWert() : 0;
}

std::uint32_t CSiegBedingungen::getAnzahlErfuellteSiegBedingungen(ISpieler * spieler)
{
  // Looking up with find does not insert an entry; a player not yet evaluated simply has 0.
  const auto stelle = mAnzahlErfuellt.find(schluessel(spieler));
  return stelle != mAnzahlErfuellt.end() ? stelle->second : 0;
}

int CSiegBedingungen::getPunktzahl(ISpieler * spieler) const
{
  // 25 guests who have stayed give 2500 points.
  return spieler != nullptr ? 100 * spieler->getUrlauberStatistik().getAnzahlUrlauberDieImHotelWaren() : 0;
}

int CSiegBedingungen::getFuehrungsIndex(ISpieler * spieler) const
{
  // The first condition in list order that has one of the two names decides the measure, so with
  // "Spielzeit", "Bilanzsumme", "Urlauber" the total balance is used. The names are compared as
  // text and have to match what getName returns.
  for (const ASiegBedingung * bedingung : mBedingungen)
  {
    const std::string name = bedingung->getName();
    if (name == "Urlauber")
      return spieler != nullptr ? spieler->getUrlauberStatistik().getAktuellEingecheckteUrlauber() : 0;
    if (name == "Bilanzsumme")
      return spieler != nullptr ? spieler->getAngestelltenStatistik().getBilanzSumme(mcBilanzZeitraumGesamt) : 0;
  }
  return getPunktzahl(spieler);
}

bool CSiegBedingungen::istVorherigeSiegKategorieErfuellt(ISpieler * spieler)
{
  const auto stelle = mVorherigeKategorieErfuellt.find(schluessel(spieler));
  return stelle != mVorherigeKategorieErfuellt.end() && stelle->second;
}

void CSiegBedingungen::setVorherigeSiegKategorieErfuellt(bool erfuellt, ISpieler * spieler)
{
  // Null is not stored, since it would be filed under key 0.
  if (spieler != nullptr)
    mVorherigeKategorieErfuellt[schluessel(spieler)] = erfuellt;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungen & bedingungen)
{
  // The blank after the colon lets operator>> read the heading as one word.
  aus << "Siegbedingungen: " << std::endl << "{ ";
  for (const ASiegBedingung * bedingung : bedingungen.mBedingungen)
    aus << bedingung << ' ';
  return aus << " }";
}

namespace
{
// Past the closing brace of the block, counting nested ones; false at the end of the input.
bool ueberspringeSiegBedingungsBlock(std::istream & ein)
{
  char zeichen = 0;
  // The set's own opening brace has already been read, hence the start at 1. For "a { b } c }" the
  // depth goes 2, 1, 0 and reading stops right behind the last brace.
  int tiefe = 1;
  while (tiefe > 0 && ein.get(zeichen))
  {
    if (zeichen == '{')
      ++tiefe;
    else if (zeichen == '}')
      --tiefe;
  }
  return tiefe == 0;
}
} // namespace

std::istream & operator>>(std::istream & ein, CSiegBedingungen & bedingungen)
{
  // The heading word and the opening brace are taken whatever they are; another than the usual one is
  // named with its line.
  std::string ueberschrift;
  if (!lesePflichtWort(ein, ueberschrift, "die Ueberschrift der Siegbedingungen"))
    return ein;
  if (ueberschrift != "Siegbedingungen:")
    meldeEintragsFehler(ein, "die Siegbedingungen: \"Siegbedingungen:\" erwartet, \"" + ueberschrift.substr(0, 40) +
                               "\" gelesen und an seiner Stelle genommen");
  if (!leseUngepruefteMarke(ein, '{', "die Siegbedingungen"))
  {
    // Just failbit is removed; an end-of-file or bad state stays visible to the caller.
    ein.clear(ein.rdstate() & ~std::ios::failbit);
    verletzeLeseRegel(ein, "die Siegbedingungen: \"{\" fehlt, die Datei ist zu Ende");
    return ein;
  }
  // The callback returns true after storing a condition and false to stop. New conditions are
  // appended, so those already in the set remain.
  leseEintraegeBisSchluss(ein, "die Siegbedingungen", [&]() {
    ASiegBedingung * bedingung = nullptr;
    ein >> bedingung;
    if (bedingung == nullptr)
    {
      // A null pointer has two causes: a failed stream ends the reading here, while an intact one
      // means an unknown kind whose block can still be skipped.
      if (!ein)
        return false;
      // Unknown kind, logged with its line by the reader of the condition; the rest of the set is
      // passed over as before, up to the set's closing brace.
      if (!ueberspringeSiegBedingungsBlock(ein))
        ein.setstate(std::ios::failbit);
      return false;
    }
    if (!ein)
    {
      // The condition is not in the list yet, so it has to be deleted here, after its name has
      // been used for the message. Conditions read before it stay in the set.
      CLog::fehler("Siegbedingungen: Werte von \"" + bedingung->getName() + "\" nicht lesbar, Bedingung verworfen");
      delete bedingung;
      return false;
    }
    // From here on the set owns the condition.
    bedingungen.mBedingungen.push_back(bedingung);
    return true;
  });
  return ein;
}
