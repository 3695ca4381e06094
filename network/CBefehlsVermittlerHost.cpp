#include "network/CBefehlsVermittlerHost.h"

#include "foundation/CLog.h"

namespace
{
const std::uint32_t mcHostAnAlle = DPNID_ALL_PLAYERS_GROUP;

void hostOhneGleichschritt(const char * was)
{
  CLog::fehler(std::string("Netzwerk: ") + was + " verworfen, der Gleichschritt laufender Spiele fehlt noch");
}
} // namespace

CBefehlsVermittlerHost::CBefehlsVermittlerHost() { setEmpfaenger(mcHostAnAlle); }

// The running game's cycle (reports of finished initialisation, cycle lists, clock events) is not
// part of this build; nothing reaches it while no simulation can be created for a network game.
void CBefehlsVermittlerHost::JemandHatInitialisierungBeendet() { hostOhneGleichschritt("Meldung einer fertigen Initialisierung"); }

void CBefehlsVermittlerHost::neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &)
{
  hostOhneGleichschritt("Befehlsliste eines Teilnehmers");
}

void CBefehlsVermittlerHost::wennExekutionsTakt() { hostOhneGleichschritt("Ausführungstakt"); }

void CBefehlsVermittlerHost::wennWeiterTakt() { hostOhneGleichschritt("Weitertakt"); }

void CBefehlsVermittlerHost::beendeInitialisierung() { hostOhneGleichschritt("Ende der Initialisierung"); }
