/*
 * Demolishes the buildings on an area by running the single demolition for each field that holds a
 * destructible one. schickeAb lets the command go on to the broker only while the global flag
 * "Editieren" is set; fuehreAus can also be called directly and has its own gate for commands from
 * text. The area is an owned copy, so the caller's may change or go after construction.
 */
#include "simulation/commands/CSimulationsBefehlSabotageAbreissen.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSabotageAbreissen::mKlassenName("CSimulationsBefehlSabotageAbreissen");
const CSimulationsBefehlSabotageAbreissen
  CSimulationsBefehlSabotageAbreissen::mRegistriereDies(CSimulationsBefehlSabotageAbreissen::mKlassenName);

CSimulationsBefehlSabotageAbreissen::CSimulationsBefehlSabotageAbreissen() = default;

CSimulationsBefehlSabotageAbreissen::CSimulationsBefehlSabotageAbreissen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlSabotageAbreissen::CSimulationsBefehlSabotageAbreissen(const CBauFlaeche & flaeche)
  : mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{}

CSimulationsBefehlSabotageAbreissen::CSimulationsBefehlSabotageAbreissen(const CSimulationsBefehlSabotageAbreissen & anderer)
  : TSimulationsBefehl(anderer),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

// Defined here, where CBauFlaeche is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
CSimulationsBefehlSabotageAbreissen::~CSimulationsBefehlSabotageAbreissen() = default;

void CSimulationsBefehlSabotageAbreissen::schickeAb()
{
  if (!CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    CLog::fehler("Befehl " + getBefehlsName() + " abgelehnt: er nennt keinen Spieler und laeuft nur im Karteneditor");
    return;
  }
  ASimulationsBefehl::schickeAb();
}

void CSimulationsBefehlSabotageAbreissen::fuehreAus()
{
  if (!mpBauFlaeche || mpBauFlaeche->getMap() == nullptr || istBausteinAusTextAbgelehnt())
    return;
  CMap * map = mpBauFlaeche->getMap();
  CBauFlaechenIterator feld = mpBauFlaeche->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const CKoordinate k = feld.getKoordinate();
    // The area may reach past the map's edge; such fields are skipped before getFeld is asked for
    // them.
    if (!map->istFeldKoordinateTeilDerMap(k))
      continue;
    CFeld * inhalt = map->getFeld(k);
    // The field is looked at afresh on each pass, so a building that an earlier demolition took
    // away is not demolished again. hatKeinGebaeude has to be asked before getGebaeude.
    if (!inhalt->hatKeinGebaeude() && !inhalt->getGebaeude().istUnzerstoerbar())
      CSimulationsBefehlGebaeudeAbreissen(CMapIterator(map, k)).fuehreAus();
  }
}

void CSimulationsBefehlSabotageAbreissen::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
}

void CSimulationsBefehlSabotageAbreissen::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  if (flaeche)
    mpBauFlaeche = std::move(flaeche);
}
