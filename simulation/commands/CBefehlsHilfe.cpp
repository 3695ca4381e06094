/*
 * Gives the command classes their static helpers for both ends of a command: reading references
 * and kinds from its text, and announcing, paying or logging when it runs. The readers that fill a
 * caller's variable share one contract: they parse into a local, set failbit on a refused value
 * and assign the variable only after the checks have passed. The one piece of state is the pointer
 * to the deciding computer player, which CEntscheidenderComputer sets and restores and melde
 * reads.
 */
#include "simulation/commands/CBefehlsHilfe.h"

#include "foundation/CLog.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CAngestellter.h"

#include <istream>

void CBefehlsHilfe::meldeFelder(CMap * map, const CMap::TVeraenderungsListe & veraenderungen)
{
  if (map != nullptr)
    map->ausloesenEreignisAenderungFelder(veraenderungen);
}

void CBefehlsHilfe::meldeStrassenGebaut(CMap * map, const CMap::TVeraenderungsListe & veraenderungen)
{
  // The null test inside meldeFelder covers the map's own event only; the simulation's road event
  // below is raised even for a null map.
  meldeFelder(map, veraenderungen);
  if (ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().loeseEreignisAusStrasseGebaut(veraenderungen);
}

void CBefehlsHilfe::meldeStrassenAbgerissen(CMap * map, const CMap::TVeraenderungsListe & veraenderungen)
{
  meldeFelder(map, veraenderungen);
  if (ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().loeseEreignisAusStrasseAbgerissen(veraenderungen);
}

void CBefehlsHilfe::bezahle(CAngestellter & angestellter, int preis)
{
  // The test also protects the cast: a price of -5 would turn into 4294967291 as an unsigned
  // 32-bit number. A price of 0 raises no event.
  if (preis > 0)
    CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(angestellter, static_cast<std::uint32_t>(preis));
}

namespace
{
// Returns a reference to the pointer, so the scope class below can assign through the call while
// melde just reads it. There is one pointer for all threads, without a lock.
const ISpieler *& entscheidenderComputer()
{
  static const ISpieler * spieler = nullptr;
  return spieler;
}
} // namespace

// The initializer list saves the previous player before the body overwrites it, which lets scopes
// nest: with A outside and B inside, B's end brings back A and A's end brings back null. Only the
// address is kept, so the player must outlive the scope.
CBefehlsHilfe::CEntscheidenderComputer::CEntscheidenderComputer(const ISpieler & spieler)
  : mpVorher(entscheidenderComputer())
{
  entscheidenderComputer() = &spieler;
}

// Scopes must end in the reverse order of their creation, otherwise a stale player is put back.
CBefehlsHilfe::CEntscheidenderComputer::~CEntscheidenderComputer() { entscheidenderComputer() = mpVorher; }

void CBefehlsHilfe::melde(const std::string & befehl, const std::string & grund)
{
  // This only writes the log. Leaving the command or failing the stream remains the caller's task.
  if (const ISpieler * computer = entscheidenderComputer())
    CLog::info("Computerspieler " + computer->getNamen() + ": Befehl " + befehl + " nicht ausgefuehrt: " + grund);
  else
    CLog::fehler("Befehl " + befehl + " nicht ausgefuehrt: " + grund);
}

std::istream & CBefehlsHilfe::leseArt(std::istream & ein, unsigned char & art,
                                      const std::function<bool(unsigned int)> & erlaubt, const std::string & nomen)
{
  char zeichen = 0;
  // The kind is the raw byte, not a written number: a byte of value 2 is kind 2, while the digit
  // character "2" would be kind 50. Formatted reading skips leading white space, so the blank
  // after the previous field does no harm.
  if (!(ein >> zeichen))
    return ein;
  // Where char is signed, a byte of 200 would be -56 and reach `erlaubt` as a huge number; the
  // cast keeps it within 0 to 255.
  const auto wert = static_cast<unsigned char>(zeichen);
  if (!erlaubt(wert))
  {
    CLog::fehler(nomen + " " + std::to_string(wert) + " gibt es nicht; der Befehl wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  art = wert;
  return ein;
}

bool CBefehlsHilfe::istStrassenArt(unsigned int art)
{
  return art == KStrassen::mcSA_SpielerStrasse || art == KStrassen::mcSA_KartenStrasse ||
         art == KStrassen::mcSA_Fussweg;
}

std::istream & CBefehlsHilfe::leseBauarbeiter(std::istream & ein, CBauarbeiter *& bauarbeiter,
                                              const std::string & befehl)
{
  CBauarbeiter * gelesen = nullptr;
  if (!leseBauarbeiterVerweis(ein, gelesen))
    return ein;
  // The stream is still good here, since the reference itself was readable; it has to be failed by
  // hand or the caller would go on with an unset builder.
  if (gelesen == nullptr)
  {
    CLog::fehler("Befehl " + befehl + " nennt keinen Bauarbeiter; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  bauarbeiter = gelesen;
  return ein;
}

std::istream & CBefehlsHilfe::leseAngestellten(std::istream & ein, CAngestellter *& angestellter,
                                               const std::string & befehl)
{
  CAngestellter * gelesen = nullptr;
  // The lambda turns the ID that was read into the living employee. An employee that cannot be
  // found is refused by the reader, while a reference to nobody comes back as null and is caught
  // below.
  if (!leseVerweis<CAngestelltenID>(
        ein, gelesen, [](const CAngestelltenID & id) { return CAngestellter::getAngestellter(id); }, "Angestellter",
        EVerweisOhneZiel::Ablehnen))
    return ein;
  if (gelesen == nullptr)
  {
    CLog::fehler("Befehl " + befehl + " nennt keinen Angestellten; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  angestellter = gelesen;
  return ein;
}

std::istream & CBefehlsHilfe::leseSpieler(std::istream & ein, ISpieler *& spieler, const std::string & befehl)
{
  const ISpieler * gelesen = nullptr;
  if (!leseSpielerVerweis(ein, gelesen, EVerweisOhneZiel::Ablehnen))
    return ein;
  if (gelesen == nullptr)
  {
    CLog::fehler("Befehl " + befehl + " nennt keinen Spieler; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  // The players are the simulation's own; the reader hands them out read-only.
  spieler = const_cast<ISpieler *>(gelesen);
  return ein;
}

bool CBefehlsHilfe::istAngestelltenArt(const std::string & art)
{
  // The comparison is exact: "bauarbeiter" or an empty text is no staff kind.
  return art == "Bauarbeiter" || art == "Animateur" || art == "Berater" || art == "Spion";
}

std::unique_ptr<CBauFlaeche> CBefehlsHilfe::leseFlaeche(std::istream & ein)
{
  // The constructor does the reading and cannot return a failure, so the stream is tested right
  // after it, before any value of the area is used.
  const CBauFlaeche gesendet(ein);
  if (!ein)
    return nullptr;
  return std::make_unique<CBauFlaeche>(gesendet.getMap(), gesendet.getFeldKoordinate(), gesendet.getAusdehnungNO(),
                                       gesendet.getAusdehnungSO());
}

ISpieler * CBefehlsHilfe::getArbeitgeber(CBauarbeiter * bauarbeiter)
{
  return bauarbeiter != nullptr ? bauarbeiter->getArbeitgeber() : nullptr;
}

bool CBefehlsHilfe::istMehrspielerSpiel()
{
  // Without game parameters or without a scenario the answer is false, so callers may ask before a
  // game exists.
  if (!ASimulationsParameterKlient::existiertSimulationsParameter())
    return false;
  const CSzenarioBeschreibung * szenario =
    ASimulationsParameterKlient::getSimulationsParameter().getSzenarioBeschreibung();
  return szenario != nullptr && szenario->istMultiplayerTyp();
}

CMap * CBefehlsHilfe::getSimulationsMap()
{
  if (CMap::existiertSimulationsMap())
    return CMap::getSimulationsMap();
  return ASimulationsKlientIntern::existiertSimulation() ? ASimulationsKlientIntern::getSimulation().getMap() : nullptr;
}
