/*
 * Turns the state of a running game into report text and counts. The week line and the player
 * lines both walk the global player list, so players appear in the same order in both. Guests and
 * win conditions also come from global access points, while the date, the building total and the
 * map come from the objects passed in. Nothing is printed here: the callers get strings or
 * numbers, and only the player lines end in a newline of their own.
 */
#include "tools/spiellaeufer/Bericht.h"

#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <locale>
#include <map>
#include <set>
#include <sstream>

std::string wochenZeile(CSimulation & simulation)
{
  const CZeit & zeit = simulation.getZeitConst();
  std::ostringstream aus;
  // The classic locale keeps digit grouping out of the numbers, whatever global locale is set.
  aus.imbue(std::locale::classic());
  aus << "Woche " << zeit.getWocheSeitBeginnAlsInt() << " " << zeit.getTagAlsString() << ". "
      << zeit.getMonatAlsString() << " " << zeit.getJahrAlsString() << " Schritt " << zeit.getSchritte() << " |";
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    aus << " " << spieler->getNamen() << ": " << spieler->getKonto().getSaldo();
  // This total is the raw size of the factory's list, so a building of several fields can count
  // more than once, unlike in spielerZeilen().
  aus << " | Urlauber " << simulation.getAnzahlUrlauber() << " | Gebaeude "
      << simulation.getGebaeudeFabrik().getProduktListe().size();
  return aus.str();
}

// Fields whose road holds water: the deep sea floods open footpath tubes; elsewhere none.
int felderUnterWasser(const CMap & map)
{
  int anzahl = 0;
  // Only coordinates whose column and row are both even or both odd are visited: row 0 takes
  // columns 0, 2, 4, row 1 takes 1, 3, 5.
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      if (const CFeld * feld = map.getFeldConst(CKoordinate(spalte, zeile)); feld != nullptr)
        anzahl += feld->getStrasseConst().getWasserStand() > 0 ? 1 : 0;
  return anzahl;
}

int urlauberInHotels()
{
  int anzahl = 0;
  for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
    anzahl += urlauber != nullptr && urlauber->getHotel() != nullptr ? 1 : 0;
  return anzahl;
}

namespace
{
std::string spielerArt(const ISpieler & spieler)
{
  // The first match wins, and "Netzwerk" is what remains when no other kind fits.
  if (spieler.istLokalerSpieler())
    return "Mensch";
  if (spieler.istComputerSpieler())
    return "Computer";
  // The heir of a seat that left the game is told from a seat closed from the start.
  if (spieler.istDummySpieler())
    return CDummySpieler::hatVerlassen(spieler) ? "Verlassen" : "Geschlossen";
  return "Netzwerk";
}

} // namespace

// One line per player: what a player reads off his resort at the end of a week.
std::string spielerZeilen()
{
  // Counted once up front, by hotel owner. Guests of a hotel without an owner land under the null
  // key and show in no player's line.
  std::map<const ISpieler *, int> gaeste;
  for (const auto & [id, urlauber] : CUrlauber::getAlleUrlauber())
    if (urlauber != nullptr && urlauber->getHotel() != nullptr)
      ++gaeste[urlauber->getHotel()->getBesitzer()];
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  int platz = 0;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    // A building of several fields is listed once per field.
    std::set<const IGebaeude *> ganze;
    int hotels = 0, attraktionen = 0, fertig = 0, baustellen = 0;
    for (IGebaeude * gebaeude : spieler->getGebaeudeDesSpielers())
    {
      if (!ganze.insert(gebaeude).second)
        continue;
      // A site counts only as a site, never as a hotel or attraction: entries A, A, B with B a
      // site give one finished building and one site.
      if (CBaustelle::getBaustelle(gebaeude->getKoordinate()) != nullptr)
      {
        ++baustellen;
        continue;
      }
      ++fertig;
      hotels += gebaeude->getGebaeudeTyp().istHotel() ? 1 : 0;
      attraktionen += gebaeude->getGebaeudeTyp().istAttraktion() ? 1 : 0;
    }
    // The seat number is the position in the list, from 1. A player without guests gets 0, because
    // the map creates the missing entry.
    aus << "  Platz " << ++platz << " " << spielerArt(*spieler) << " " << spieler->getNamen() << ": Geld "
        << spieler->getKonto().getSaldo() << " | Urlauber in Hotels " << gaeste[spieler] << " (Buchungen bisher "
        << spieler->getUrlauberStatistik().getAnzahlUrlauberDieImHotelWaren() << ") | Gebaeude " << fertig
        << " (Hotels " << hotels << ", Attraktionen " << attraktionen << ") | Baustellen " << baustellen << "\n";
  }
  return aus.str();
}

// The best category the game has announced as won; the daily check decides, as in the game.
std::string medaille()
{
  const CSpielEndeBedingungen * bedingungen = CSpielEndeBedingungen::getAktuelle();
  if (bedingungen == nullptr)
    return "keine";
  // Asked from the highest down, so gold and bronze both won gives "Gold".
  return bedingungen->warGoldSchonMalerfuellt()     ? "Gold"
         : bedingungen->warSilberSchonMalerfuellt() ? "Silber"
         : bedingungen->warBronzeSchonMalerfuellt() ? "Bronze"
                                                     : "keine";
}
