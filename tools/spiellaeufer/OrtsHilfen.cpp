#include "tools/spiellaeufer/OrtsHilfen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/core/CSimulation.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

std::vector<CKoordinate> alleFelder(const CMap & map)
{
  std::vector<CKoordinate> felder;
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      felder.emplace_back(spalte, zeile);
  return felder;
}

std::set<const CWegeKnoten *> gastErreichbareKnoten(const CMobilTyp & gast, const CWegeKnoten & start)
{
  std::set<const CWegeKnoten *> gesehen{&start};
  std::vector<const CWegeKnoten *> offen{&start};
  while (!offen.empty())
  {
    const CWegeKnoten * knoten = offen.back();
    offen.pop_back();
    for (const CWegeKante * kante : knoten->getWegfuehrendeVerbindungen())
    {
      const CSchiene * schiene = kante->getSchiene();
      if (kante->istGeflutet() || (schiene != nullptr && schiene->hatSchienenTyp() &&
                                   gast.getKostenFuerSchienenTyp(schiene->getSchienenTyp()) < 0.0f))
        continue;
      const CWegeKnoten * weiter = &kante->getZiel();
      if (!gesehen.insert(weiter).second)
        continue;
      if (!weiter->hatGebaeude() || weiter->getGebaeude()->getGebaeudeTyp().istFeriantenInformation())
        offen.push_back(weiter);
    }
  }
  return gesehen;
}

bool gehbar(const CMobilTyp & gast, const IGebaeude & von, const IGebaeude & nach)
{
  const std::string & art = CUrlauberTyp::getZugangsArtStatic();
  const CWegeKnoten * start = von.getZugangsKnoten(art);
  const CWegeKnoten * ziel = nach.getZugangsKnoten(art);
  return start != nullptr && ziel != nullptr && gastErreichbareKnoten(gast, *start).count(ziel) != 0;
}

IGebaeude * gebaeudeAuf(CSimulation & simulation, const CKoordinate & feld)
{
  for (CGebaeude * teil : simulation.getGebaeudeFabrik().getProduktListe())
    if (teil->getKompositum().getKoordinate() == feld)
      return &teil->getKompositum();
  return nullptr;
}

IGebaeude * fertigesGebaeude(CSimulation & simulation, const CKoordinate & feld)
{
  return CBaustelle::getBaustelle(feld) != nullptr ? nullptr : gebaeudeAuf(simulation, feld);
}

std::vector<CBauarbeiter *> freieBauarbeiter(CSimulation & simulation)
{
  std::vector<CBauarbeiter *> frei;
  for (CBauarbeiter * bauarbeiter : simulation.getBauarbeiterFabrik().getProduktListe())
    if (bauarbeiter != nullptr && bauarbeiter->getArbeitgeber() != nullptr &&
        bauarbeiter->getArbeitgeber()->istLokalerSpieler() && !bauarbeiter->hatBaustelle() &&
        !bauarbeiter->hatAbrissstelle() && !bauarbeiter->istEntlassen())
      frei.push_back(bauarbeiter);
  return frei;
}
