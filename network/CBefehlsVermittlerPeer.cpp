#include "network/CBefehlsVermittlerPeer.h"

#include "foundation/CLog.h"

namespace
{
void peerOhneGleichschritt(const char * was)
{
  CLog::fehler(std::string("Netzwerk: ") + was + " verworfen, der Gleichschritt laufender Spiele fehlt noch");
}
} // namespace

// Refers to the stored host DPNID itself, so a host DPNID stored later is the one sent to.
CBefehlsVermittlerPeer::CBefehlsVermittlerPeer() { setEmpfaenger(getHostDPNID()); }

void CBefehlsVermittlerPeer::JemandHatInitialisierungBeendet() {}

// The running game's cycle is not part of this build (see the host's broker).
void CBefehlsVermittlerPeer::neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &)
{
  peerOhneGleichschritt("Befehlsliste des Hosts");
}

void CBefehlsVermittlerPeer::wennExekutionsTakt() { peerOhneGleichschritt("Ausführungstakt"); }

void CBefehlsVermittlerPeer::wennWeiterTakt() {}

void CBefehlsVermittlerPeer::beendeInitialisierung() { peerOhneGleichschritt("Ende der Initialisierung"); }
