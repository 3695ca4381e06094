#include "network/CBefehlsVermittlerPeer.h"

#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlZyklus.h"

// Refers to the stored host DPNID itself, so a host DPNID stored later is the one sent to.
CBefehlsVermittlerPeer::CBefehlsVermittlerPeer() { setEmpfaenger(getHostDPNID()); }

void CBefehlsVermittlerPeer::beendeInitialisierung()
{
  CSimulationsBefehlInitialisierungBeendet beendet;
  beendet.schickeAb();
  setIstInInitialisierungsPhase(false);
  anmeldenAnGrundTakt();
  wartenBeenden();
}

void CBefehlsVermittlerPeer::wennExekutionsTakt()
{
  if (mbListeErhalten)
    fuehreAusImNaechstenSchritt();
  else
    warten();
}

void CBefehlsVermittlerPeer::neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> & befehle)
{
  mbListeErhalten = true;
  for (const CBefehlAlsText & befehl : befehle)
    fuegeAuszufuehrendenBefehlHinzu(befehl);
  if (istWartend())
  {
    wartenBeenden();
    fuehreAusImNaechstenSchritt();
  }
}

void CBefehlsVermittlerPeer::neuenZyklusBeginnen()
{
  fuehreAlleAuszufuehrendenBefehleAus();
  verschickeAlleAbzuschickendeBefehle();
  mbListeErhalten = false;
}

bool CBefehlsVermittlerPeer::nimmtAn(const std::string & befehlsName, std::uint32_t absender) const
{
  if (!ABefehlsVermittlerNetzwerk::nimmtAn(befehlsName, absender))
    return false;
  // Chat lines too: only the host vouches for the name in front of a line.
  const bool nurVomHost = istNurVomHost(befehlsName) || befehlsName == CSimulationsBefehlZyklus::mKlassenName.getName()
                          || befehlsName == CSimulationsBefehlStartScreenChat::mKlassenName.getName();
  return !nurVomHost || absender == getHostDPNID();
}
