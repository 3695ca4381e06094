/*
 * Turns a due step into at most one demolition order: it gathers the candidate fields afresh from
 * the map, draws field and builder together until the order's check accepts a pair, and tallies
 * the order for the closing summary.
 */
#include "tools/spiellaeufer/CZufallsAbriss.h"

#include "tools/spiellaeufer/OrtsHilfen.h"

#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstFlaecheAb.h"
#include "simulation/core/CSimulation.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/staff/CBauarbeiter.h"

#include <vector>

void CZufallsAbriss::schritt(CSimulation & simulation, std::uint32_t jetzt)
{
  if (mAbstand == 0 || jetzt < mNaechster)
    return;
  // Set before the search for a builder, so a turn without a free one is spent too: with an
  // interval of 50, a try at step 120 puts the next at 170 or later.
  mNaechster = jetzt + mAbstand;
  const std::vector<CBauarbeiter *> frei = freieBauarbeiter(simulation);
  if (frei.empty())
    return;
  CMap & map = *simulation.getMap();
  std::vector<CKoordinate> felder;
  for (const CKoordinate & feld : alleFelder(map))
  {
    const CFeld & f = *map.getFeldConst(feld);
    if (f.istVonStrassenArt(KStrassen::mcSA_Fussweg | KStrassen::mcSA_SpielerStrasse) || !f.hatKeinGebaeude())
      felder.push_back(feld);
  }
  // Fields are drawn with replacement, so a refused one can come up again; after twenty refusals
  // the turn ends without an order.
  for (int versuch = 0; versuch < 20 && !felder.empty(); ++versuch)
  {
    const CKoordinate feld = felder[zieheAus(mZufall, felder.size())];
    // Read before the order runs, since carrying it out may change the field; a field with both
    // path and building counts as a building.
    const bool gebaeude = !map.getFeldConst(feld)->hatKeinGebaeude();
    CBauFlaeche flaeche(&map, feld, 1, 1);
    CSimulationsBefehlBauarbeiterReisstFlaecheAb befehl(*frei[zieheAus(mZufall, frei.size())], flaeche);
    if (!befehl.istAusfuehrbar())
      continue;
    befehl.fuehreAus();
    ++(gebaeude ? mGebaeude : mWege);
    return;
  }
}

std::string CZufallsAbriss::beschreibung() const
{
  return "Abriss: " + std::to_string(mWege) + " Wege, " + std::to_string(mGebaeude) + " Gebaeude";
}
