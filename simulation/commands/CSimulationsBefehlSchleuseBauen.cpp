/*
 * Puts a lock on a footpath field if the rules allow it at the moment of execution.
 * warumNichtBaubar holds the rules and gives the reason as text; istAusfuehrbar turns it into yes
 * or no, and fuehreAus runs that check again after asking darfHandelnderSpielerHierBauen about the
 * acting player. The lock itself is made by the shared lock administration, which must exist along
 * with the map.
 */
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"

#include "foundation/CHelfer.h"
#include "foundation/CID.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/players/ISpieler.h"

#include <bitset>
#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSchleuseBauen::mKlassenName("CSimulationsBefehlSchleuseBauen");
const CSimulationsBefehlSchleuseBauen
  CSimulationsBefehlSchleuseBauen::mRegistriereDies(CSimulationsBefehlSchleuseBauen::mKlassenName);

CSimulationsBefehlSchleuseBauen::CSimulationsBefehlSchleuseBauen(const CKlassenName & name) : TSimulationsBefehl(name)
{}

bool CSimulationsBefehlSchleuseBauen::istAusfuehrbar()
{
  const char * warum = warumNichtBaubar();
  if (warum != nullptr)
    setLetzterFehlerAlsString(warum);
  return warum == nullptr;
}

bool CSimulationsBefehlSchleuseBauen::stehtAmRoehrenEnde() const
{
  const CMap * map = CBefehlsHilfe::getSimulationsMap();
  if (map == nullptr || !map->istFeldKoordinateTeilDerMap(mSchleusenKoordinate))
    return false;
  // A footpath ends on a field with one piece, or with none; with two or more it goes on.
  const unsigned int stuecke = map->getFeldConst(mSchleusenKoordinate)->getStrassenStueck(mcSA_Fussweg);
  // Counts the pieces as set bits: 0100 gives 1 and is an end, 0101 gives 2 and goes on, and 0000
  // gives 0 and passes as an end too.
  return std::bitset<4>(stuecke).count() <= 1;
}

const char * CSimulationsBefehlSchleuseBauen::warumNichtBaubar() const
{
  const CMap * map = CBefehlsHilfe::getSimulationsMap();
  // Has to come first: the tests below use the map and the lock administration without asking
  // again.
  if (!existiertSchleusenVerwaltung() || map == nullptr)
    return "Kein Spiel";
  // The literal is split because the e after \xDF would count as a further hex digit; in the
  // footpath text below, r, w and h end the escapes by themselves.
  if (!map->istFeldKoordinateTeilDerMap(mSchleusenKoordinate))
    return "Au\xDF" "erhalb der Karte";
  if (getSchleusenVerwaltung().hatSchleuse(mSchleusenKoordinate))
    return "Hier steht schon eine Schleuse";
  if (!map->getFeldConst(mSchleusenKoordinate)->istVonStrassenArt(mcSA_Fussweg))
    return "Eine Schleuse geh\xF6rt auf einen Fu\xDFweg, am besten auf das offene Ende einer R\xF6hre";
  // A sender that names its player learns before sending what execution would refuse.
  const ISpieler * spieler = getHandelnderSpieler();
  if (spieler != nullptr && !CHelfer::istGlobalesFlagGesetzt("Editieren") &&
      !spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(mSchleusenKoordinate))
    return "Schleusen nur im Einzugsgebiet Ihrer Informationen";
  return nullptr;
}

bool CSimulationsBefehlSchleuseBauen::darfHandelnderSpielerHierBauen() const
{
  // Outside the editor, a command that names no player passes only if it did not come from text;
  // one from text without a player falls through to the refusal below.
  if (CHelfer::istGlobalesFlagGesetzt("Editieren") || (!istAusText() && getHandelnderSpieler() == nullptr))
    return true;
  const ISpieler * spieler = getHandelnderSpieler();
  if (spieler != nullptr && spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(mSchleusenKoordinate))
    return true;
  CBefehlsHilfe::melde(getBefehlsName(), mSchleusenKoordinate.alsString() + " liegt nicht im Einzugsgebiet " +
                                           (spieler == nullptr ? std::string("eines handelnden Spielers")
                                                               : "von Spieler " + spieler->getObjektID().getText()));
  return false;
}

void CSimulationsBefehlSchleuseBauen::fuehreAus()
{
  if (!darfHandelnderSpielerHierBauen())
    return;
  // The field may have changed between sending and execution, for instance by another lock laid
  // meanwhile.
  if (!pruefeErneut([this] { return istAusfuehrbar(); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(),
                         "auf " + mSchleusenKoordinate.alsString() + " steht schon eine Schleuse oder kein Fussweg");
    return;
  }
  getSchleusenVerwaltung().erstelleSchleuse(mSchleusenKoordinate);
}

void CSimulationsBefehlSchleuseBauen::serialisiereNach(std::ostream & aus) const { aus << mSchleusenKoordinate << ' '; }

void CSimulationsBefehlSchleuseBauen::serialisiereVon(std::istream & ein)
{
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  const CMap * map = CBefehlsHilfe::getSimulationsMap();
  if (map == nullptr || !map->istFeldKoordinateTeilDerMap(feld))
  {
    CLog::fehler("Schleuse auf " + feld.alsString() + " liegt nicht auf der Karte; der Befehl wird abgelehnt");
    // The coordinate itself was readable, so the stream would still look good; the failbit makes
    // the refusal visible to whoever reads from it.
    ein.setstate(std::ios::failbit);
    return;
  }
  mSchleusenKoordinate = feld;
}
