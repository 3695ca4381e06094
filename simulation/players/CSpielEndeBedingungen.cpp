/*
 * Holds the victory conditions for the three medals and, on each new game day, checks them from
 * Bronze upwards. A higher medal is evaluated only when the one below it has a winner on that same
 * day, and a day brings at most one announcement. Each instance subscribes to the calendar when it
 * is made, but only the current one acts on the call. Announcements go through one event shared by
 * all instances, and three flags keep a medal from being announced twice. The ranking methods
 * compare players by the lead index of the Bronze set.
 */
#include "simulation/players/CSpielEndeBedingungen.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"

#include <istream>
#include <ostream>

namespace
{
// The order in which the sets are written to the text; reading accepts any order.
const char * const mcSpielEndeKategorien[] = {"Gold", "Silber", "Bronze"};
} // namespace

// Exact, case-sensitive match. It guards the lookup in getSiegBedingungen, where at() would throw
// for a name without an entry.
bool CSpielEndeBedingungen::istKategorie(const std::string & kategorie)
{
  return kategorie == "Gold" || kategorie == "Silber" || kategorie == "Bronze";
}

// A function-local static, made on first use and shared by all instances, so listeners stay
// subscribed when one set of conditions replaces another.
CEreignis1<const ISpieler *> & CSpielEndeBedingungen::ereignisErfuellt()
{
  static CEreignis1<const ISpieler *> ereignis;
  return ereignis;
}

// Last step of every constructor, so the three sets exist before the calendar can call back.
// Without a simulation mpKalender stays null and no day arrives, yet the instance still becomes
// the current one.
void CSpielEndeBedingungen::meldeAnKalenderAn()
{
  mpNeuerTagVerbindung =
    std::make_unique<CEreignisBehandler0<CSpielEndeBedingungen>>(this, &CSpielEndeBedingungen::wennNeuerTagAngebrochen);
  if (existiertSimulation())
  {
    mpKalender = &getSimulation().getZeit();
    mpKalender->anmeldenAnEreignisNeuerTag(mpNeuerTagVerbindung.get());
  }
  ASpielEndeBedingungenKlient::setSpielEndeBedingungen(this);
}

CSpielEndeBedingungen::CSpielEndeBedingungen()
{
  for (const char * kategorie : mcSpielEndeKategorien)
    mSiegBedingungen[kategorie] = std::make_unique<CSiegBedingungen>();
  meldeAnKalenderAn();
}

// The handler is bound to one object, so the copy makes its own instead of taking over the
// source's. The medal flags come along: a medal already announced by the source is not announced
// again by the copy.
CSpielEndeBedingungen::CSpielEndeBedingungen(const CSpielEndeBedingungen & andere)
  : ASimulationsKlientIntern(andere), ASimulationsParameterKlient(andere), ALokalerSpielerKlient(andere),
    mWarGoldSchonMalErfuellt(andere.mWarGoldSchonMalErfuellt),
    mWarSilberSchonMalErfuellt(andere.mWarSilberSchonMalErfuellt),
    mWarBronzeSchonMalErfuellt(andere.mWarBronzeSchonMalErfuellt)
{
  for (const char * kategorie : mcSpielEndeKategorien)
    mSiegBedingungen[kategorie] = std::make_unique<CSiegBedingungen>(*andere.mSiegBedingungen.at(kategorie));
  meldeAnKalenderAn();
}

CSpielEndeBedingungen::CSpielEndeBedingungen(std::istream & ein)
{
  ein >> *this;
  meldeAnKalenderAn();
}

// The old set objects are destroyed, so pointers obtained earlier from getSiegBedingungen are
// dangling afterwards. Which instance is current does not change.
CSpielEndeBedingungen & CSpielEndeBedingungen::operator=(const CSpielEndeBedingungen & andere)
{
  if (this == &andere)
    return *this;
  for (const char * kategorie : mcSpielEndeKategorien)
    mSiegBedingungen[kategorie] = std::make_unique<CSiegBedingungen>(*andere.mSiegBedingungen.at(kategorie));
  mWarGoldSchonMalErfuellt = andere.mWarGoldSchonMalErfuellt;
  mWarSilberSchonMalErfuellt = andere.mWarSilberSchonMalErfuellt;
  mWarBronzeSchonMalErfuellt = andere.mWarBronzeSchonMalErfuellt;
  return *this;
}

CSpielEndeBedingungen::~CSpielEndeBedingungen()
{
  // The game's calendar lives as long as the library, so it is always told, also after the game
  // ended (a scenario's own copy goes with the set-up, after the simulation); another calendar only
  // while it is still the simulation's.
  if (mpKalender != nullptr && (mpKalender == &CSimulation::getSpielZeit() ||
                                (existiertSimulation() && &getSimulation().getZeit() == mpKalender)))
    mpKalender->abmeldenVonEreignisNeuerTag(mpNeuerTagVerbindung.get());
  // A newer instance may have taken the place in the meantime; it must stay current when this
  // older one goes.
  if (ASpielEndeBedingungenKlient::getSpielEndeBedingungenZeiger() == this)
    ASpielEndeBedingungenKlient::setSpielEndeBedingungen(nullptr);
  loescheAlle();
}

// Not a pure query: the evaluation overwrites every player's victory flag, so whoever needs the
// flags of one category must read them before the next is evaluated.
ISpieler * CSpielEndeBedingungen::sindSiegbedingungenErfuellt(const std::string & kategorie)
{
  CSiegBedingungen * bedingungen = getSiegBedingungen(kategorie);
  return bedingungen != nullptr ? bedingungen->sindErfuellt() : nullptr;
}

bool CSpielEndeBedingungen::nichtMehrErreichbar(const std::string & kategorie)
{
  CSiegBedingungen * bedingungen = getSiegBedingungen(kategorie);
  return bedingungen != nullptr && bedingungen->nichtMehrErreichbar();
}

CSiegBedingungen * CSpielEndeBedingungen::getSiegBedingungen(const std::string & kategorie)
{
  if (!istKategorie(kategorie))
  {
    CLog::fehler("Spielende: unbekannte Kategorie \"" + kategorie + "\"");
    return nullptr;
  }
  return mSiegBedingungen.at(kategorie).get();
}

void CSpielEndeBedingungen::setSiegBedingungen(const std::string & kategorie, const CSiegBedingungen * bedingungen)
{
  if (!istKategorie(kategorie) || bedingungen == nullptr)
  {
    CLog::fehler("Spielende: Siegbedingungen fuer \"" + kategorie + "\" nicht gesetzt");
    return;
  }
  // Copied before the old set goes: the given set may be the category's own.
  auto kopie = std::make_unique<CSiegBedingungen>(*bedingungen);
  mSiegBedingungen[kategorie] = std::move(kopie);
}

// Empties the sets but keeps the objects, so pointers to them stay valid. The medal flags are
// untouched.
void CSpielEndeBedingungen::loescheAlle()
{
  for (const char * kategorie : mcSpielEndeKategorien)
  {
    auto stelle = mSiegBedingungen.find(kategorie);
    if (stelle != mSiegBedingungen.end() && stelle->second != nullptr)
      stelle->second->loescheAlle();
  }
}

// The first Bronze condition decides what is compared, so replacing the Bronze set can change the
// ranking. A balance can make the value negative.
int CSpielEndeBedingungen::getPunktZahl(ISpieler * spieler)
{
  return mSiegBedingungen.at("Bronze")->getFuehrungsIndex(spieler);
}

// Because of >=, indexes of 200, 300 and 300 yield the third player, and all at 0 yields the last
// in the list. The local player is only the fallback for an empty list or when every index is
// below -1.
ISpieler * CSpielEndeBedingungen::getFuehrendenSpieler()
{
  ISpieler * fuehrender = existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr;
  int besterWert = -1;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    const int wert = getPunktZahl(spieler);
    if (wert >= besterWert)
    {
      besterWert = wert;
      fuehrender = spieler;
    }
  }
  return fuehrender;
}

ISpieler * CSpielEndeBedingungen::getAlleinFuehrendenSpieler()
{
  ISpieler * fuehrender = nullptr;
  bool geteilt = false;
  int besterWert = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    // A seat closed from the start holds a placeholder that nobody plays: with every real player's
    // balance below zero its untouched 0 would lead.
    if (spieler->istDummySpieler() && !CDummySpieler::hatVerlassen(*spieler))
      continue;
    const int wert = getPunktZahl(spieler);
    // The null test lets the first player lead even with a negative value. A new best clears the
    // tie: 300, 300, 400 gives the third player, while 100, 300, 300 gives null.
    if (fuehrender == nullptr || wert > besterWert)
    {
      besterWert = wert;
      fuehrender = spieler;
      geteilt = false;
    }
    else if (wert == besterWert)
      geteilt = true;
  }
  return geteilt ? nullptr : fuehrender;
}

// Tied players share the lower place: values of 500, 300 and 300 give places 1, 3 and 3.
int CSpielEndeBedingungen::getPlazierung(ISpieler * spieler)
{
  const int eigenerWert = getPunktZahl(spieler);
  int platz = 0;
  for (ISpieler * anderer : ASpieler::getSpielerListe())
    if (getPunktZahl(anderer) >= eigenerWert)
      ++platz;
  return platz;
}

void CSpielEndeBedingungen::anmeldenAnSpielEndeBedingungenErfuellt(TVerbindungErfuellt * verbindung)
{
  ereignisErfuellt().anmelden(verbindung);
}

void CSpielEndeBedingungen::abmeldenVonSpielEndeBedingungenErfuellt(TVerbindungErfuellt * verbindung)
{
  ereignisErfuellt().abmelden(verbindung);
}

void CSpielEndeBedingungen::verkuende(const ISpieler * spieler) { ereignisErfuellt().feuern(spieler); }

void CSpielEndeBedingungen::wennNeuerTagAngebrochen()
{
  // Copies and presets made during a game are subscribed too; without this test each of them would
  // evaluate and announce as well.
  if (ASpielEndeBedingungenKlient::getSpielEndeBedingungenZeiger() != this)
    return;
  // The order matters: merkeVorherigeKategorie reads the flags left by this evaluation, and
  // evaluating Silber overwrites them.
  ISpieler * bronze = sindSiegbedingungenErfuellt("Bronze");
  if (bronze != nullptr)
    merkeVorherigeKategorie("Silber");
  ISpieler * silber = bronze != nullptr ? sindSiegbedingungenErfuellt("Silber") : nullptr;
  if (silber != nullptr)
    merkeVorherigeKategorie("Gold");
  ISpieler * gold = bronze != nullptr && silber != nullptr ? sindSiegbedingungenErfuellt("Gold") : nullptr;

  const CSzenarioBeschreibung * szenario =
    existiertSimulationsParameter() ? getSimulationsParameter().getSzenarioBeschreibung() : nullptr;
  if (szenario != nullptr)
  {
    if (szenario->istMultiplayerTyp() || szenario->istFreiesSpieleTyp())
      pruefeFuerJedenSpieler(bronze, silber, gold);
    else
      pruefeFuerLokalenSpieler(bronze, silber, gold);
  }
  // Runs on every checked day, whether or not something was announced.
  ASpielEndeBedingungenKlient::aktualisiere();
}

void CSpielEndeBedingungen::merkeVorherigeKategorie(const std::string & hoehere)
{
  // Right after the lower category's evaluation found a winner, each player's victory flag says
  // whether that player met all of its conditions. Every peer runs this same check, so the flag is
  // the same everywhere; it stays set for the rest of the game.
  CSiegBedingungen * bedingungen = getSiegBedingungen(hoehere);
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (spieler->getSiegBedingungErfuellt())
      bedingungen->setVorherigeSiegKategorieErfuellt(true, spieler);
}

// The branch is chosen by the highest medal met today. If Bronze and Silber are first met on the
// same day, only Silber is announced and the Bronze flag stays false.
void CSpielEndeBedingungen::pruefeFuerJedenSpieler(ISpieler * bronze, ISpieler * silber, ISpieler * gold)
{
  if (bronze == nullptr)
  {
    if (nichtMehrErreichbar("Bronze"))
      verkuende(nullptr);
  }
  else if (silber == nullptr)
  {
    // The win comes first; whether Silber is still reachable is asked from the next check on. No
    // flag guards the null announcement, so it can repeat daily.
    if (!mWarBronzeSchonMalErfuellt)
    {
      // Listeners run before the flag is set, so during the event warBronzeSchonMalerfuellt()
      // still returns false.
      verkuende(bronze);
      mWarBronzeSchonMalErfuellt = true;
    }
    else if (nichtMehrErreichbar("Silber"))
      verkuende(nullptr);
  }
  else if (gold == nullptr)
  {
    if (!mWarSilberSchonMalErfuellt)
    {
      verkuende(silber);
      mWarSilberSchonMalErfuellt = true;
    }
    else if (nichtMehrErreichbar("Gold"))
      verkuende(nullptr);
  }
  else if (!mWarGoldSchonMalErfuellt)
  {
    verkuende(gold);
    mWarGoldSchonMalErfuellt = true;
  }
}

// Same steps as pruefeFuerJedenSpieler, but a medal counts only when the winner found is the local
// player. The unreachable announcement passes on the winner found, which here is another player or
// null.
void CSpielEndeBedingungen::pruefeFuerLokalenSpieler(ISpieler * bronze, ISpieler * silber, ISpieler * gold)
{
  const ISpieler * lokal = existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr;
  // Without the null test, a missing winner would equal a missing local player and count as a win.
  auto istLokal = [lokal](const ISpieler * spieler) { return spieler != nullptr && spieler == lokal; };
  if (!istLokal(bronze))
  {
    if (nichtMehrErreichbar("Bronze"))
      verkuende(bronze);
  }
  else if (!istLokal(silber))
  {
    if (!mWarBronzeSchonMalErfuellt)
    {
      verkuende(bronze);
      mWarBronzeSchonMalErfuellt = true;
    }
    else if (nichtMehrErreichbar("Silber"))
      verkuende(silber);
  }
  else if (!istLokal(gold))
  {
    if (!mWarSilberSchonMalErfuellt)
    {
      verkuende(silber);
      mWarSilberSchonMalErfuellt = true;
    }
    else if (nichtMehrErreichbar("Gold"))
      verkuende(gold);
  }
  else if (!mWarGoldSchonMalErfuellt)
  {
    verkuende(gold);
    mWarGoldSchonMalErfuellt = true;
  }
}

// The medal flags are not part of the text.
std::ostream & operator<<(std::ostream & aus, const CSpielEndeBedingungen & bedingungen)
{
  for (const char * kategorie : mcSpielEndeKategorien)
    aus << kategorie << std::endl << *bedingungen.mSiegBedingungen.at(kategorie) << std::endl;
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpielEndeBedingungen & bedingungen)
{
  bedingungen.mSiegBedingungen.clear();
  // Every block uses up one of the three turns, also a refused or repeated one. Gold, Gold, Bronze
  // keeps the second Gold set and leaves Silber empty.
  for (int block = 0; block < 3; ++block)
  {
    std::string kategorie;
    if (!(ein >> kategorie))
      break;
    // Read before the name is checked, so that the stream stands behind the block even when the
    // category is refused.
    auto gelesen = std::make_unique<CSiegBedingungen>(ein);
    if (!CSpielEndeBedingungen::istKategorie(kategorie))
      meldeEintragsFehler(ein, "Spielende: die Kategorie \"" + kategorie.substr(0, 40) + "\" gibt es nicht; verworfen");
    else
      bedingungen.mSiegBedingungen[kategorie] = std::move(gelesen);
    if (!ein)
      break;
  }
  // Every category has a set of its own, whatever the text held.
  for (const char * kategorie : mcSpielEndeKategorien)
    if (bedingungen.mSiegBedingungen.find(kategorie) == bedingungen.mSiegBedingungen.end())
      bedingungen.mSiegBedingungen[kategorie] = std::make_unique<CSiegBedingungen>();
  return ein;
}
