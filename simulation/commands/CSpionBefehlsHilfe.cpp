#include "simulation/commands/CSpionBefehlsHilfe.h"

#include "foundation/CLog.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CSpion.h"

#include <istream>

bool CSpionBefehlsHilfe::kannBezahlen(CSpion * spion, int preis)
{
  ISpieler * arbeitgeber = spion != nullptr ? spion->getArbeitgeber() : nullptr;
  if (arbeitgeber != nullptr && arbeitgeber->hatGenugGeld(preis))
    return true;
  ASimulationsBefehl::mFehlerMeldung = "Nicht genug Geld";
  return false;
}

std::istream & CSpionBefehlsHilfe::leseSpion(std::istream & ein, CSpion *& spion, const std::string & befehl)
{
  CSpion * gelesen = nullptr;
  if (!leseVerweis<CSpionID>(
        ein, gelesen, [](const CSpionID & id) { return CSpion::getSpion(id); }, "Spion", EVerweisOhneZiel::Ablehnen))
    return ein;
  if (gelesen == nullptr)
  {
    CLog::fehler("Befehl " + befehl + " nennt keinen Spion; er wird abgelehnt");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  spion = gelesen;
  return ein;
}
