/*
 * Runs the joining machine's side of the lockstep. Each execution beat either schedules the cycle,
 * if the host's list has arrived, or starts waiting; a list that comes during the wait ends it and
 * schedules the cycle itself. The cycle then carries out the list, takes the check sum, sends this
 * machine's own commands and clears mbListeErhalten for the next list. pruefeWarten watches a wait
 * for the host's list and, once the host has been silent too long, ends the session by feeding the
 * message handler the messages of a lost connection.
 */
#include "network/CBefehlsVermittlerPeer.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/CSimulationsBefehlGleichschritt.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlZyklus.h"

// Refers to the stored host DPNID itself, so a host DPNID stored later is the one sent to.
CBefehlsVermittlerPeer::CBefehlsVermittlerPeer() { setEmpfaenger(getHostDPNID()); }

void CBefehlsVermittlerPeer::beendeInitialisierung()
{
  // The report goes out while this machine still counts as initialising; only afterwards does the
  // phase end and the machine register for the base beat.
  CSimulationsBefehlInitialisierungBeendet beendet;
  beendet.schickeAb();
  setIstInInitialisierungsPhase(false);
  anmeldenAnGrundTakt();
  wartenBeenden();
}

void CBefehlsVermittlerPeer::wennExekutionsTakt()
{
  // The list may come before or after this beat. Early, it is found here; late,
  // neueSimulationsBefehle ends the wait.
  if (mbListeErhalten)
    fuehreAusImNaechstenSchritt();
  else
    warten();
}

void CBefehlsVermittlerPeer::neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> & befehle)
{
  // Set even for an empty list: a cycle without commands still needs the host's word before it may
  // run.
  mbListeErhalten = true;
  if (!getEigenenWarteHinweis().empty())
    CLog::info("Netzwerk: die Liste des Hosts ist da, es geht weiter (Zyklus " + std::to_string(getZyklusNummer()) + ")");
  setWarteHinweis({});
  mbEigenerHinweis = false;
  for (const CBefehlAlsText & befehl : befehle)
    fuegeAuszufuehrendenBefehlHinzu(befehl);
  // The execution beat has already passed without a list, so the cycle must be scheduled here;
  // otherwise nothing would start it.
  if (istWartend())
  {
    wartenBeenden();
    fuehreAusImNaechstenSchritt();
  }
}

void CBefehlsVermittlerPeer::neuenZyklusBeginnen()
{
  // The order matters: the check sum covers the state after the host's commands, and the flag
  // falls last so that the next beat waits for a new list instead of running on this one.
  fuehreAlleAuszufuehrendenBefehleAus();
  pruefsummeWennFaellig();
  verschickeAlleAbzuschickendeBefehle();
  mbListeErhalten = false;
}

void CBefehlsVermittlerPeer::wennPruefsummeDesHosts(const CSimulationsBefehlZyklusPruefsumme & summe)
{
  std::uint64_t eigene = 0;
  // Without an own sum for that step there is nothing to compare, so the host's sum is passed over
  // silently.
  if (!getEigenePruefsumme(summe.getSchritt(), eigene) || eigene == summe.getSumme())
    return;
  const std::string block =
    CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(getEigeneBlockSummen(summe.getSchritt()), summe.getBloecke());
  CLog::fehler("Netzwerk: das Spiel dieses Rechners weicht in Zyklus " + std::to_string(summe.getZyklus()) + " (Schritt " +
               std::to_string(summe.getSchritt()) + ") von dem des Hosts ab (Pruefsumme " + std::to_string(eigene) + " statt " +
               std::to_string(summe.getSumme()) + ")" + (block.empty() ? std::string() : ", zuerst im Block " + block));
  meldeAbweichendenBlock(summe.getSchritt(), summe.getBloecke(), "Netzwerk: " + nameVon(getLocalPlayerDPNID()));
}

void CBefehlsVermittlerPeer::pruefeWarten()
{
  // mbHostVerloren keeps the ending of the session below from running a second time.
  const bool wartet = istWartend() && !mbListeErhalten && !mbHostVerloren;
  const std::uint32_t millisekunden = warteMillisekunden(wartet);
  if (!wartet)
    return;
  // The host's own word on whom the game waits for comes every second; only without it does this
  // machine name the host, counting from the host's last word.
  const std::uint32_t stille = std::min(stilleVon(getHostDPNID(), millisekunden), getMillisekundenSeitHostHinweis());
  if (stille < mcWarteHinweisAbMs)
    return;
  // Whole seconds, rounded down: 12700 ms is shown as 12.
  const std::uint32_t sekunden = stille / 1000;
  // Logged once per wait, while the notice below is renewed on every call; the next list clears
  // the flag.
  if (!mbEigenerHinweis)
    CLog::warnung("Netzwerk: der Host " + nameVon(getHostDPNID()) + " schickt nichts (Zyklus " + std::to_string(getZyklusNummer()) +
                  ")");
  mbEigenerHinweis = true;
  setWarteHinweis(warteText({getHostDPNID()}, sekunden));
  if (stille < getWarteFristMs())
    return;
  // Gone, as far as this machine can tell: the session ends as when his connection breaks, and this
  // machine plays on alone.
  CLog::warnung("Netzwerk: der Host " + nameVon(getHostDPNID()) + " antwortet seit " + std::to_string(sekunden) +
                " s nicht; die Sitzung wird verlassen");
  mbHostVerloren = true;
  setWarteHinweis({});
  // Both messages are built by hand and go through the same handler as real ones: first the host
  // leaves as a player, then the session ends.
  DPNMSG_DESTROY_PLAYER weg;
  weg.dwSize = sizeof(weg);
  weg.dpnidPlayer = getHostDPNID();
  weg.dwReason = DPNDESTROYPLAYERREASON_CONNECTIONLOST;
  ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_DESTROY_PLAYER, &weg);
  DPNMSG_TERMINATE_SESSION ende;
  ende.dwSize = sizeof(ende);
  ende.hResultCode = DPNERR_CONNECTIONLOST;
  ABefehlsVermittlerDX::DXMsgHandler(nullptr, DPN_MSGID_TERMINATE_SESSION, &ende);
}
