#include "gui/gamestate/CGaesteErreichbarkeit.h"

#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/players/ISpieler.h"

#include <unordered_set>
#include <vector>

bool CGaesteErreichbarkeit::empfaengtGaeste(const IGebaeude & gebaeude)
{
  if (gebaeude.istNullGebaeude() || gebaeude.istBaustelle())
    return false;
  const CGebaeudeTyp & typ = gebaeude.getGebaeudeTyp();
  return typ.istHotel() || typ.istAttraktion();
}

bool CGaesteErreichbarkeit::istErreichbar(const IGebaeude & gebaeude)
{
  const std::string & zugangsArt = CWegeGraphFusswegeUrlauber::getZugangsArtText();
  // Guests step onto the paths where a source puts them, and where the bus from the airport sets
  // them down: at their hotel's information office.
  std::vector<const CWegeKnoten *> offen;
  for (const CUrlauberQuelle * quelle : CUrlauberQuelle::getListe())
    if (quelle != nullptr && quelle->getKnoten() != nullptr && quelle->getGebaeude() != &gebaeude)
      offen.push_back(quelle->getKnoten());
  if (const ISpieler * besitzer = gebaeude.getBesitzer())
    for (const IGebaeude * buero : besitzer->getFeriantenInformationenListe())
      if (buero != nullptr && buero != &gebaeude && buero->hatZugang(zugangsArt))
        if (const CWegeKnoten * knoten = buero->getZugangsKnoten(zugangsArt))
          offen.push_back(knoten);
  if (offen.empty())
    return true;
  const CWegeKnoten * zugang = gebaeude.hatZugang(zugangsArt) ? gebaeude.getZugangsKnoten(zugangsArt) : nullptr;
  if (zugang == nullptr)
    return false;
  // The answer does not depend on the order of the walk, so the set may be hashed by address.
  std::unordered_set<const CWegeKnoten *> gesehen(offen.begin(), offen.end());
  while (!offen.empty())
  {
    const CWegeKnoten * knoten = offen.back();
    offen.pop_back();
    if (knoten == zugang)
      return true;
    for (const CWegeKante * kante : knoten->getWegfuehrendeVerbindungen())
      if (kante != nullptr && !kante->istGeflutet() && gesehen.insert(&kante->getZiel()).second)
        offen.push_back(&kante->getZiel());
  }
  return false;
}
