/*
 * Decides what a computer player's spy does when asked for its next action. A request first passes
 * a random draw, then a check of the spy's place in its employer's pool, and only the spy in first
 * place goes on to pick a building and run a repair command on it. Paths that end without a repair
 * set a pause for the spy, a long one for spies further back in the pool.
 */
#include "simulation/players/CComputerSpielerLogikSpion.h"

#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CSpion.h"

#include <vector>

void CComputerSpielerLogikSpion::entscheideDichFuerAngestellten(CAngestellter * angestellter)
{
  auto * spion = dynamic_cast<CSpion *>(angestellter);
  if (spion == nullptr)
    return;
  // The cast to unsigned keeps the remainder within 0 to 99 even for a negative draw. A draw of
  // 149 gives 49 and pauses the spy; 250 gives 50 and lets it go on.
  if (static_cast<unsigned int>(getNaechsterZufallSimu("CComputerSpielerLogikSpion::entscheideDichFuerAngestellten")) %
        100 <
      50)
  {
    setzeAngestelltenPause(spion);
    return;
  }
  // Without employer or pool the spy is asked again later instead of never.
  ISpieler * arbeitgeber = spion->getArbeitgeber();
  CAngestelltenPool * pool = arbeitgeber != nullptr ? arbeitgeber->getAngestelltenPool() : nullptr;
  if (pool == nullptr)
  {
    setzeAngestelltenPause(spion);
    return;
  }
  // Counts places from 1, so the pool's first spy ends at 1. An empty pool leaves 0, which leads
  // to the long pause.
  int position = 0;
  for (const CSpion * eintrag : pool->getSpione())
  {
    ++position;
    if (eintrag == spion)
      break;
  }
  if (position == 1)
    entscheideDichFuerDefensivSpion(*spion);
  else
    setzeLangeAngestelltenPause(spion);
}

void CComputerSpielerLogikSpion::entscheideDichFuerDefensivSpion(CSpion & spion)
{
  if (mpComputerSpieler == nullptr)
  {
    setzeAngestelltenPause(&spion);
    return;
  }
  std::vector<CGebaeude *> kandidaten;
  for (CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
  {
    if (gebaeude == nullptr)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    if (gebaeude->getBesitzer() != nullptr && gebaeude->getBesitzer() == mpComputerSpieler &&
        (typ.istHotel() || typ.istAttraktion() || typ.istFeriantenInformation()) && gebaeude->istVerschreckt())
      kandidaten.push_back(gebaeude);
    if (typ.getName() == "wanderbaustelle" &&
        mpComputerSpieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(gebaeude->getKoordinate()))
      kandidaten.push_back(gebaeude);
  }
  if (kandidaten.empty())
  {
    setzeAngestelltenPause(&spion);
    return;
  }
  // The list is known to hold something here, so the modulo cannot divide by zero. With 3
  // candidates a draw of 7 picks index 1.
  const auto zufall =
    static_cast<unsigned int>(getNaechsterZufallSimu("CComputerSpielerLogikSpion::entscheideDichFuerDefensivSpion"));
  CSimulationsBefehlSpionBehebtSabotage befehl(spion, kandidaten[zufall % kandidaten.size()]->getKompositum());
  if (befehl.istAusfuehrbar())
    befehl.fuehreAus();
  else
    setzeAngestelltenPause(&spion);
}
