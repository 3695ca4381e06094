/*
 * Answers questions about the map's fields, the buildings on them and the local player's idle
 * builders by scanning the game's own lists at each call. Nothing is cached here, so a result
 * describes only the moment of the call.
 */
#include "tools/spiellaeufer/OrtsHilfen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSimulation.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

std::vector<CKoordinate> alleFelder(const CMap & map)
{
  std::vector<CKoordinate> felder;
  // Starting at zeile % 2 and stepping by 2 keeps column and row of equal parity: row 0 yields 0,
  // 2, 4 and row 1 yields 1, 3, 5.
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      felder.emplace_back(spalte, zeile);
  return felder;
}

IGebaeude * gebaeudeAuf(CSimulation & simulation, const CKoordinate & feld)
{
  // The list holds building parts, so each is compared through its whole building's anchor;
  // another field the building covers gives null.
  for (CGebaeude * teil : simulation.getGebaeudeFabrik().getProduktListe())
    if (teil->getKompositum().getKoordinate() == feld)
      return &teil->getKompositum();
  return nullptr;
}

IGebaeude * fertigesGebaeude(CSimulation & simulation, const CKoordinate & feld)
{
  // Sites are ruled out first because gebaeudeAuf would return them as well.
  return CBaustelle::getBaustelle(feld) != nullptr ? nullptr : gebaeudeAuf(simulation, feld);
}

std::vector<CBauarbeiter *> freieBauarbeiter(CSimulation & simulation)
{
  std::vector<CBauarbeiter *> frei;
  // The employer is tested for null before being asked whether he is the local player.
  for (CBauarbeiter * bauarbeiter : simulation.getBauarbeiterFabrik().getProduktListe())
    if (bauarbeiter != nullptr && bauarbeiter->getArbeitgeber() != nullptr &&
        bauarbeiter->getArbeitgeber()->istLokalerSpieler() && !bauarbeiter->hatBaustelle() &&
        !bauarbeiter->hatAbrissstelle() && !bauarbeiter->istEntlassen())
      frei.push_back(bauarbeiter);
  return frei;
}
