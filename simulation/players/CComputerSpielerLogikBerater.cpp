/*
 * Decides whether a computer player's advisors advertise a building or change a price level. A
 * draw first settles whether the advisor rests, then his place in the employer's pool list selects
 * one of two routines. Both scan the player's own buildings, collect candidates with their
 * utilisation in percent, keep those sharing the extreme value and draw one of them. If the
 * resulting command cannot be executed, or no candidate exists, the advisor gets a pause.
 */
#include "simulation/players/CComputerSpielerLogikBerater.h"

#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauHeben.h"
#include "simulation/commands/CSimulationsBefehlPreisNiveauSenken.h"
#include "simulation/commands/CSimulationsBefehlWerbungAllgemein.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBerater.h"

#include <vector>

namespace
{
// Keeps the percentage from the scan beside the building, so the later selection compares the same
// whole number.
struct SBeraterKandidat
{
  CGebaeude * gebaude;
  int prozent;
};

// The candidates whose percentage is the extreme one, in list order.
std::vector<CGebaeude *> beraterKandidatenMit(const std::vector<SBeraterKandidat> & liste, int prozent)
{
  // Exact comparison works because the extreme was taken from this same list, so a filled list
  // yields at least one building.
  std::vector<CGebaeude *> kandidaten;
  for (const SBeraterKandidat & eintrag : liste)
    if (eintrag.prozent == prozent)
      kandidaten.push_back(eintrag.gebaude);
  return kandidaten;
}
} // namespace

void CComputerSpielerLogikBerater::entscheideDichFuerAngestellten(CAngestellter * angestellter)
{
  auto * berater = dynamic_cast<CBerater *>(angestellter);
  if (berater == nullptr)
    return;
  // This draw comes before employer and pool are looked up, so it advances the random stream even
  // for an advisor without either. Remainders 0 to 49 mean a long pause.
  if (static_cast<unsigned int>(getNaechsterZufallSimu("CComputerSpielerLogikBerater::entscheideDichFuerAngestellten")) %
        100 <
      50)
  {
    setzeLangeAngestelltenPause(berater);
    return;
  }
  // Without employer or pool the advisor is asked again later instead of never.
  ISpieler * arbeitgeber = berater->getArbeitgeber();
  CAngestelltenPool * pool = arbeitgeber != nullptr ? arbeitgeber->getAngestelltenPool() : nullptr;
  if (pool == nullptr)
  {
    setzeAngestelltenPause(berater);
    return;
  }
  // Places count from 1. A lone advisor is first and therefore advertises; price work begins with
  // a second one.
  int position = 0;
  for (const CBerater * eintrag : pool->getBerater())
  {
    ++position;
    if (eintrag == berater)
      break;
  }
  if (position == 2)
    entscheideDichFuerPreisProfi(*berater);
  else
    entscheideDichFuerAllgemeinWerbenden(*berater);
}

// Attractions get their turn only when no own hotel qualifies, however empty they are.
void CComputerSpielerLogikBerater::entscheideDichFuerAllgemeinWerbenden(CBerater & berater)
{
  std::vector<SBeraterKandidat> hotels, attraktionen;
  int hotelMinimum = 100;
  int attraktionsMinimum = 100;
  for (CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
  {
    if (gebaeude == nullptr || gebaeude->getBesitzer() == nullptr || gebaeude->getBesitzer() != mpComputerSpieler)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    // Excluding a capacity of zero protects the division below. Buildings already advertised are
    // not considered again.
    if (typ.getKapazitaet() <= 0 || gebaeude->istBeworben())
      continue;
    // Integer division rounds down: 99 guests in 200 places give 49 and qualify a hotel, 100 give
    // 50 and do not. Rounding also creates ties, as 60 and 61 guests both give 30.
    const int prozent = gebaeude->getAuslastung() * 100 / typ.getKapazitaet();
    if (typ.istHotel() && prozent < 50)
    {
      hotels.push_back({gebaeude, prozent});
      hotelMinimum = std::min(hotelMinimum, prozent);
    }
    if (typ.istAttraktion() && prozent < 20)
    {
      attraktionen.push_back({gebaeude, prozent});
      attraktionsMinimum = std::min(attraktionsMinimum, prozent);
    }
  }
  std::vector<CGebaeude *> kandidaten;
  if (!hotels.empty())
    kandidaten = beraterKandidatenMit(hotels, hotelMinimum);
  else if (!attraktionen.empty())
    kandidaten = beraterKandidatenMit(attraktionen, attraktionsMinimum);
  if (kandidaten.empty())
  {
    setzeAngestelltenPause(&berater);
    return;
  }
  // The list is not empty here, so the remainder is defined, and the unsigned value keeps the
  // index from going negative.
  const auto zufall = static_cast<unsigned int>(
    getNaechsterZufallSimu("CComputerSpielerLogikBerater::entscheideDichFuerAllgemeinWerbenden"));
  CGebaeude * gewaehlt = kandidaten[zufall % kandidaten.size()];
  CSimulationsBefehlWerbungAllgemein befehl(berater, gewaehlt->getKompositum(), WerbungAllgemein);
  if (befehl.istAusfuehrbar())
    befehl.fuehreAus();
  else
    setzeAngestelltenPause(&berater);
}

// Lowering takes precedence over raising: hotels to lower come first, then attractions, and a full
// building is raised only if neither list has an entry.
void CComputerSpielerLogikBerater::entscheideDichFuerPreisProfi(CBerater & berater)
{
  std::vector<SBeraterKandidat> senkenHotels, senkenAttraktionen, heben;
  int hotelMinimum = 100;
  int attraktionsMinimum = 100;
  int hebenMaximum = 0;
  for (CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
  {
    if (gebaeude == nullptr || gebaeude->getBesitzer() == nullptr || gebaeude->getBesitzer() != mpComputerSpieler)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    if (typ.getKapazitaet() <= 0)
      continue;
    const int prozent = gebaeude->getAuslastung() * 100 / typ.getKapazitaet();
    const TPreisniveau niveau = gebaeude->getPreisNiveau();
    // A building already at the lowest level is left out, as a further reduction is impossible;
    // the raising test below treats the highest level likewise.
    if (typ.istHotel() && niveau != PN_Niedrig && prozent < 50)
    {
      senkenHotels.push_back({gebaeude, prozent});
      hotelMinimum = std::min(hotelMinimum, prozent);
    }
    if (typ.istAttraktion() && niveau != PN_Niedrig && prozent < 20)
    {
      senkenAttraktionen.push_back({gebaeude, prozent});
      attraktionsMinimum = std::min(attraktionsMinimum, prozent);
    }
    // The percentage must be at least 96. With 24 places, 23 guests give 95 and miss it, so such a
    // building has to be full.
    if ((typ.istHotel() || typ.istAttraktion()) && niveau != PN_Hoch && prozent > 95)
    {
      heben.push_back({gebaeude, prozent});
      hebenMaximum = std::max(hebenMaximum, prozent);
    }
  }
  std::vector<CGebaeude *> kandidaten;
  bool hebe = false;
  if (!senkenHotels.empty())
    kandidaten = beraterKandidatenMit(senkenHotels, hotelMinimum);
  else if (!senkenAttraktionen.empty())
    kandidaten = beraterKandidatenMit(senkenAttraktionen, attraktionsMinimum);
  else if (!heben.empty())
  {
    kandidaten = beraterKandidatenMit(heben, hebenMaximum);
    hebe = true;
  }
  if (kandidaten.empty())
  {
    setzeAngestelltenPause(&berater);
    return;
  }
  const auto zufall =
    static_cast<unsigned int>(getNaechsterZufallSimu("CComputerSpielerLogikBerater::entscheideDichFuerPreisProfi"));
  IGebaeude & gewaehlt = kandidaten[zufall % kandidaten.size()]->getKompositum();
  // Carries the outcome out of both branches, since the command objects end with their blocks and
  // the pause is decided afterwards.
  bool ausgefuehrt = false;
  if (hebe)
  {
    CSimulationsBefehlPreisNiveauHeben befehl(berater, gewaehlt);
    if ((ausgefuehrt = befehl.istAusfuehrbar()))
      befehl.fuehreAus();
  }
  else
  {
    CSimulationsBefehlPreisNiveauSenken befehl(berater, gewaehlt);
    if ((ausgefuehrt = befehl.istAusfuehrbar()))
      befehl.fuehreAus();
  }
  if (!ausgefuehrt)
    setzeAngestelltenPause(&berater);
}
