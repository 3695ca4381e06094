/*
 * Chooses a need and a footpath field for an entertainer and issues the command to raise or lower
 * that need. The decision runs from the place in the pool through the capacities per need to
 * beauftrage, which looks for the field. Where a step finds nothing to do, the entertainer gets a
 * pause, so that it is asked again. Random numbers come from the simulation's generator, so the
 * number and order of draws affect the course of the game.
 */
#include "simulation/players/CComputerSpielerLogikAnimateur.h"

#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisErhoehung.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisSenkung.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateur.h"

#include <algorithm>
#include <iterator>

// These 28 offsets stay the same for good; only their order changes, and each shuffle starts from
// the order the last one left.
CComputerSpielerLogikAnimateur::CComputerSpielerLogikAnimateur(CComputerSpieler * computerSpieler)
  : AComputerSpielerLogik(computerSpieler),
    mFusswegSuchFelder{{-3, 1},  {-2, 2}, {-1, 3}, {0, 4}, {-3, -1}, {-2, -2}, {-1, -3}, {0, -4}, {5, -1}, {4, -2},
                       {3, -3},  {2, -4}, {5, 1},  {4, 2}, {3, 3},   {2, 4},   {-2, 0},  {-1, 1}, {0, 2},  {1, 3},
                       {2, 2},   {3, 1},  {4, 0},  {3, -1}, {2, -2}, {1, -3},  {0, -2},  {-1, -1}}
{
}

void CComputerSpielerLogikAnimateur::entscheideDichFuerAngestellten(CAngestellter * angestellter)
{
  auto * animateur = dynamic_cast<CAnimateur *>(angestellter);
  if (animateur == nullptr)
    return;
  // Without employer or pool there is nothing to decide now; the entertainer is asked again later
  // instead of never.
  ISpieler * arbeitgeber = animateur->getArbeitgeber();
  CAngestelltenPool * pool = arbeitgeber != nullptr ? arbeitgeber->getAngestelltenPool() : nullptr;
  if (pool == nullptr)
  {
    setzeAngestelltenPause(animateur);
    return;
  }
  // Counted anew at each decision, so roles shift when someone earlier in the list leaves: the
  // third entertainer becomes the second and starts raising.
  int position = 0;
  for (const CAnimateur * eintrag : pool->getAnimateure())
  {
    ++position;
    if (eintrag == animateur)
      break;
  }
  if (position == 2)
    entscheideBeduerfnisErhoehung(*animateur);
  else
    entscheideBeduerfnisSenkung(*animateur);
}

// Without a simulation the array stays zero, which callers treat as having no attraction. Two own
// attractions for need 1 with capacities 10 and 15 give 0, 25, 0, 0, 0.
std::array<int, 5> CComputerSpielerLogikAnimateur::getKapazitaeten() const
{
  std::array<int, 5> kapazitaet{};
  if (!existiertSimulation())
    return kapazitaet;
  for (const CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
  {
    if (gebaeude == nullptr || gebaeude->getBesitzer() != mpComputerSpieler)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    const int beduerfnis = typ.getBeduerfnis();
    if (typ.istAttraktion() && beduerfnis >= 0 && beduerfnis < 5)
      kapazitaet[static_cast<std::size_t>(beduerfnis)] += typ.getKapazitaet();
  }
  return kapazitaet;
}

void CComputerSpielerLogikAnimateur::entscheideBeduerfnisSenkung(CAnimateur & animateur)
{
  const std::array<int, 5> kapazitaet = getKapazitaeten();
  if (*std::max_element(kapazitaet.begin(), kapazitaet.end()) == 0)
  {
    setzeAngestelltenPause(&animateur);
    return;
  }
  // Needs without an attraction take part too. With 0, 25, 10, 0, 5 the candidates are needs 0 and
  // 3, and a draw of 7 picks index 7 % 2 = 1, need 3.
  const int kleinste = *std::min_element(kapazitaet.begin(), kapazitaet.end());
  std::vector<int> kandidaten;
  for (int i = 0; i < 5; ++i)
    if (kapazitaet[static_cast<std::size_t>(i)] == kleinste)
      kandidaten.push_back(i);
  // Unsigned, so the remainder cannot be negative. A number is drawn even for a single candidate;
  // skipping it would shift the later draws.
  const auto zufall = static_cast<unsigned int>(getNaechsterZufallSimu("getEinSchlechtestesBeduerfnis()"));
  beauftrage(animateur, kandidaten[zufall % kandidaten.size()], false);
}

void CComputerSpielerLogikAnimateur::entscheideBeduerfnisErhoehung(CAnimateur & animateur)
{
  const std::array<int, 5> kapazitaet = getKapazitaeten();
  if (*std::max_element(kapazitaet.begin(), kapazitaet.end()) == 0)
  {
    setzeAngestelltenPause(&animateur);
    return;
  }
  int beste = 0;
  // The >= lets the later of equal needs win: 10, 25, 25, 0, 0 gives need 2.
  for (int i = 1; i < 5; ++i)
    if (kapazitaet[static_cast<std::size_t>(i)] >= kapazitaet[static_cast<std::size_t>(beste)])
      beste = i;
  beauftrage(animateur, beste, true);
}

// Needs 0 to 4 become jobs 1 to 5 for raising and 6 to 10 for lowering, so need 3 gives 4 or 9.
void CComputerSpielerLogikAnimateur::beauftrage(CAnimateur & animateur, int beduerfnis, bool erhoehen)
{
  const CKoordinate feld = sucheFusswegFeld();
  if (feld == CKoordinate())
  {
    setzeAngestelltenPause(&animateur);
    return;
  }
  if (erhoehen)
  {
    CSimulationsBefehlBeduerfnisErhoehung befehl(animateur, feld, static_cast<TAnimateurJobs>(beduerfnis + 1));
    if (befehl.istAusfuehrbar())
      befehl.fuehreAus();
    else
      setzeAngestelltenPause(&animateur);
    return;
  }
  CSimulationsBefehlBeduerfnisSenkung befehl(animateur, feld, static_cast<TAnimateurJobs>(beduerfnis + 6));
  if (befehl.istAusfuehrbar())
    befehl.fuehreAus();
  else
    setzeAngestelltenPause(&animateur);
}

CKoordinate CComputerSpielerLogikAnimateur::sucheFusswegFeld()
{
  // Shuffled before the checks, so a call uses the same number of draws whether or not an office
  // exists.
  mixFusswegSuchFelderUmTI();
  if (mpComputerSpieler == nullptr || mpComputerSpieler->getFeriantenInformationenListe().empty() ||
      mpComputerSpieler->getAngestelltenPool() == nullptr || !existiertSimulation() || getMap() == nullptr)
    return CKoordinate();
  const CMap & map = *getMap();
  // Offices are tried in list order, so a later one counts only if the earlier ones have no
  // matching field.
  for (const IGebaeude * buero : mpComputerSpieler->getFeriantenInformationenListe())
    for (const CKoordinate & versatz : mFusswegSuchFelder)
    {
      const CKoordinate feld = buero->getKoordinate() + versatz;
      const CFeld * zelle = map.getFeldConst(feld);
      if (zelle == nullptr)
        continue;
      const CStrasse & strasse = zelle->getStrasseConst();
      if (strasse.istVonStrassenArt(mcSA_Fussweg) && !strasse.istVonStrassenArt(mcSA_SpielerStrasse) &&
          !strasse.istVonStrassenArt(mcSA_KartenStrasse))
        return feld;
    }
  return CKoordinate();
}

bool CComputerSpielerLogikAnimateur::setFusswegSuchFelder(const std::list<CKoordinate> & felder)
{
  // The overload with both ends also compares lengths, so a missing, extra or repeated field is
  // refused.
  if (!std::is_permutation(felder.begin(), felder.end(), mFusswegSuchFelder.begin(), mFusswegSuchFelder.end()))
    return false;
  mFusswegSuchFelder = felder;
  return true;
}

void CComputerSpielerLogikAnimateur::mixFusswegSuchFelderUmTI()
{
  std::list<CKoordinate> neu;
  // Draws from the shrinking rest: for A, B, C the draws 7, 4, 9 take index 7 % 3 = 1, then 4 % 2
  // = 0, then the last, giving B, A, C. splice moves the node out of the source, which is what
  // ends the loop.
  while (!mFusswegSuchFelder.empty())
  {
    const auto zufall =
      static_cast<unsigned int>(getNaechsterZufallSimu("CComputerSpielerLogikAnimateur::mixFusswegSuchFelderUmTI"));
    auto position = mFusswegSuchFelder.begin();
    std::advance(position, static_cast<long>(zufall % mFusswegSuchFelder.size()));
    neu.splice(neu.end(), mFusswegSuchFelder, position);
  }
  mFusswegSuchFelder.swap(neu);
}
