/*
 * Runs the host's side of a session that advances in cycles. Peer command lists arrive in
 * neueSimulationsBefehle(), are filtered and queued under their sender; once each participating
 * peer has sent, ueberpruefeObEsWeitergeht() sets the flag that lets the next list go out, at the
 * next wennWeiterTakt() or at once if the game is held. Beside this, checksums are gathered per
 * step and outvoted machines taken out, while pruefeWarten() reports long waits and removes silent
 * peers. A departure runs the same checks again, because it may have been the last thing missing.
 */
#include "network/CBefehlsVermittlerHost.h"

#include "foundation/CLog.h"
#include "network/ADirectPlayKlient.h"
#include "network/CPlayerInfo.h"
#include "network/CSimulationsBefehlGleichschritt.h"
#include "network/IDirectPlayAbstraktion.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <memory>
#include <set>

namespace
{
const std::uint32_t mcHostAnAlle = DPNID_ALL_PLAYERS_GROUP;
}

CBefehlsVermittlerHost::CBefehlsVermittlerHost()
  : mpSpielerGeloeschtVerbindung(
      std::make_unique<CEreignisBehandler0<CBefehlsVermittlerHost>>(this, &CBefehlsVermittlerHost::wennNetzwerkSpielerGeloescht))
{
  setEmpfaenger(mcHostAnAlle);
  setMitAbsenderEintraegen(true);
  CNetzwerkSpieler::anmeldenAnEreignisNetzwerkSpielerWurdeGeloescht(mpSpielerGeloeschtVerbindung.get());
}

CBefehlsVermittlerHost::~CBefehlsVermittlerHost()
{
  // The handler points back to this object, so it is unregistered here, while it still exists;
  // members are destroyed after this body.
  CNetzwerkSpieler::abmeldenVonEreignisNetzwerkSpielerWurdeGeloescht(mpSpielerGeloeschtVerbindung.get());
}

bool CBefehlsVermittlerHost::gibtPeers() { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() > 0; }

std::vector<std::uint32_t> CBefehlsVermittlerHost::getTeilnehmendePeers() const
{
  std::vector<std::uint32_t> peers;
  // A peer that has left may still stand in the player list; counting him would block each check
  // that waits for all peers.
  for (const auto & [dpnid, spieler] : CNetzwerkSpieler::getNetzwerkSpielerListe())
    if (!istAusgeschieden(dpnid))
      peers.push_back(dpnid);
  return peers;
}

void CBefehlsVermittlerHost::beendeInitialisierung()
{
  CSimulationsBefehlInitialisierungBeendet beendet;
  beendet.fuehreAus();
  setIstInInitialisierungsPhase(false);
}

void CBefehlsVermittlerHost::JemandHatInitialisierungBeendet()
{
  std::uint32_t absender = getLocalPlayerDPNID();
  getEmpfangsAbsender(absender);
  ++mInitialisiertAnzahl;
  // The set, not the counter, decides the start, so a repeated report from one machine cannot
  // stand in for a missing one.
  mInitialisierte.insert(absender);
  starteWennAlleInitialisiert();
}

bool CBefehlsVermittlerHost::sindAlleInitialisiert() const
{
  if (mInitialisierte.count(getLocalPlayerDPNID()) == 0)
    return false;
  for (std::uint32_t dpnid : getTeilnehmendePeers())
    if (mInitialisierte.count(dpnid) == 0)
      return false;
  return true;
}

void CBefehlsVermittlerHost::starteWennAlleInitialisiert()
{
  // Reached from each report and, before the start, from each departure; mbGestartet keeps the
  // clock registration and the release to one time.
  if (mbGestartet || !CSLSimulation::istInitialisiert() || !sindAlleInitialisiert())
    return;
  mbGestartet = true;
  anmeldenAnGrundTakt();
  wartenBeenden();
}

void CBefehlsVermittlerHost::wennWeiterTakt()
{
  if (mbHabenAlleNeueBefehleGeschickt)
    sendeNaechsteListe();
  else
    warten();
}

void CBefehlsVermittlerHost::sendeNaechsteListe()
{
  // Host and peers must execute the same list, so it is copied for local execution before it is
  // sent off.
  kopiereAlleAbzuschickendenBefehleZudenAuszufuehrendenBefehlen();
  verschickeAlleAbzuschickendeBefehle();
  resetGeschickteZyklen();
  // With peers taking part, the flag falls until their next cycles are in. Without them it stays
  // set, and the host sends at each tick without waiting.
  if (gibtPeers() && !getTeilnehmendePeers().empty())
    mbHabenAlleNeueBefehleGeschickt = false;
}

void CBefehlsVermittlerHost::wennExekutionsTakt() { fuehreAusImNaechstenSchritt(); }

void CBefehlsVermittlerHost::wennAusfuehrungFaellig()
{
  fuehreAlleAuszufuehrendenBefehleAus();
  pruefsummeWennFaellig();
  if (!CSLSimulation::istInitialisiert())
    return;
  const std::uint32_t schritt = CSLSimulation::getSimulationsObjekt().getZeitInSchritten();
  std::uint64_t summe = 0;
  if (getEigenePruefsumme(schritt, summe))
  {
    // Peer sums may already have created this entry; operator[] joins both halves under the step.
    // The host's cycle number replaces the one a peer reported.
    SPruefung & pruefung = mPruefungen[schritt];
    pruefung.zyklus = getZyklusNummer();
    pruefung.eigene = true;
    pruefung.eigeneSumme = summe;
    pruefung.eigeneBloecke = getEigeneBlockSummen(schritt);
    vergleichePruefsummen();
  }
}

void CBefehlsVermittlerHost::nimmPruefsummeAn(std::uint32_t sender, const std::string & text)
{
  std::unique_ptr<ISimulationsBefehl> eintrag(ASimulationsBefehl::newNachricht(text));
  // A null result and a command of another type both come out of the cast as null.
  const auto * summe = dynamic_cast<const CSimulationsBefehlZyklusPruefsumme *>(eintrag.get());
  if (summe == nullptr)
  {
    CLog::warnung("Netzwerk: unlesbare Pruefsumme von Spieler " + std::to_string(sender) + " verworfen");
    return;
  }
  // The reference holds only up to the loop below, which erases from the front and may hit this
  // very entry.
  SPruefung & pruefung = mPruefungen[summe->getSchritt()];
  pruefung.peers[sender] = summe->getSumme();
  pruefung.peerBloecke[sender] = summe->getBloecke();
  if (!pruefung.eigene)
    pruefung.zyklus = summe->getZyklus();
  // One that never completes (a sum the host never made) must not pile up.
  while (mPruefungen.size() > 64)
    mPruefungen.erase(mPruefungen.begin());
  vergleichePruefsummen();
}

// An entry is settled once the host's sum and those of the current participants are in; until then
// it stays. Peers to remove are collected and handled after the loop, because nimmAusDemSpiel()
// can come back here through teilnehmerGeht() and would change mPruefungen under the iterator.
void CBefehlsVermittlerHost::vergleichePruefsummen()
{
  const std::vector<std::uint32_t> peers = getTeilnehmendePeers();
  std::set<std::uint32_t> abweichende;
  bool hostWeichtAb = false;
  for (auto eintrag = mPruefungen.begin(); eintrag != mPruefungen.end();)
  {
    const std::uint32_t schritt = eintrag->first;
    const SPruefung & pruefung = eintrag->second;
    bool vollstaendig = pruefung.eigene;
    for (std::uint32_t dpnid : peers)
      vollstaendig = vollstaendig && pruefung.peers.count(dpnid) != 0;
    if (!vollstaendig)
    {
      ++eintrag;
      continue;
    }
    // The value most machines hold stands; the host's own wins a tie.
    std::map<std::uint64_t, int> stimmen;
    stimmen[pruefung.eigeneSumme] += 1;
    for (std::uint32_t dpnid : peers)
      stimmen[pruefung.peers.at(dpnid)] += 1;
    std::uint64_t gilt = pruefung.eigeneSumme;
    // Only a strictly larger count unseats the current value. With the host at A and two peers at
    // B, B stands by 2 to 1; with one peer at B it is 1 to 1 and A stays. If two other values tie
    // ahead of the host's, the smaller sum wins, as std::map is walked in order. The value in gilt
    // is already a key, so stimmen[gilt] inserts nothing during the walk.
    for (const auto & [wert, anzahl] : stimmen)
      if (anzahl > stimmen[gilt])
        gilt = wert;
    const std::string wo = " in Zyklus " + std::to_string(pruefung.zyklus) + " (Schritt " + std::to_string(schritt) + ")";
    // The blocks of a machine that holds the game that stands.
    const TBlockSummen * geltende = &pruefung.eigeneBloecke;
    // A peer's blocks replace the host's only when the host is outvoted; of several matching peers
    // the last one with blocks is used.
    for (std::uint32_t dpnid : peers)
      if (pruefung.eigeneSumme != gilt && pruefung.peers.at(dpnid) == gilt)
        if (const auto seine = pruefung.peerBloecke.find(dpnid); seine != pruefung.peerBloecke.end())
          geltende = &seine->second;
    for (std::uint32_t dpnid : peers)
      if (pruefung.peers.at(dpnid) != gilt)
      {
        static const TBlockSummen keine;
        const auto eintragSeine = pruefung.peerBloecke.find(dpnid);
        const TBlockSummen & seine = eintragSeine != pruefung.peerBloecke.end() ? eintragSeine->second : keine;
        const std::string block = CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(seine, *geltende);
        CLog::fehler("Netzwerk: das Spiel von " + nameVon(dpnid) + " weicht" + wo + " ab (Pruefsumme " +
                     std::to_string(pruefung.peers.at(dpnid)) + " statt " + std::to_string(gilt) + ")" +
                     (block.empty() ? std::string() : ", zuerst im Block " + block));
        abweichende.insert(dpnid);
        // This machine's text of that step, for a look at the lines beside his.
        meldeAbweichendenBlock(schritt, seine, "Netzwerk: Host gegen " + nameVon(dpnid));
      }
    if (pruefung.eigeneSumme != gilt)
    {
      const std::string block = CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(pruefung.eigeneBloecke, *geltende);
      CLog::fehler("Netzwerk: das Spiel dieses Rechners (Host) weicht" + wo + " von dem der anderen ab" +
                   (block.empty() ? std::string() : ", zuerst im Block " + block) + "; die Sitzung endet");
      meldeAbweichendenBlock(schritt, *geltende, "Netzwerk: Host");
      hostWeichtAb = true;
    }
    eintrag = mPruefungen.erase(eintrag);
  }
  if (hostWeichtAb)
  {
    // The host's game is the odd one: nobody can go on with it; the session ends for everybody.
    mPruefungen.clear();
    if (ADirectPlayKlient::existiertDP())
      ADirectPlayKlient::getDP().terminateSession();
    return;
  }
  for (std::uint32_t dpnid : abweichende)
    nimmAusDemSpiel(dpnid, mcAbschiedAbweichung);
}

void CBefehlsVermittlerHost::nimmAusDemSpiel(std::uint32_t dpnid, std::uint16_t abschied)
{
  if (istAusgeschieden(dpnid) || mEntfernGrund.count(dpnid) != 0)
    return;
  // Noted before destroyPeer(): further calls for the same peer then stop above, and
  // teilnehmerGeht() finds this reason even if the session reports another.
  mEntfernGrund[dpnid] = abschied;
  CLog::warnung("Netzwerk: " + nameVon(dpnid) + " (Spieler " + std::to_string(dpnid) + ") wird in Zyklus " +
                std::to_string(getZyklusNummer()) + " aus dem Spiel genommen (" +
                (abschied == mcAbschiedAbweichung ? "sein Spiel weicht ab" : "er antwortet nicht") + ")");
  if (!ADirectPlayKlient::existiertDP() || ADirectPlayKlient::getDP().destroyPeer(dpnid, abschied) < 0)
    // The session no longer knows him: he leaves the game all the same.
    teilnehmerGeht(dpnid, DPNDESTROYPLAYERREASON_HOSTDESTROYEDPLAYER, abschied);
}

void CBefehlsVermittlerHost::teilnehmerGeht(std::uint32_t dpnid, std::uint32_t sitzungsGrund, std::uint16_t abschied)
{
  if (istAusgeschieden(dpnid))
    return;
  ABefehlsVermittlerNetzwerk::teilnehmerGeht(dpnid, sitzungsGrund, abschied);
  if (const auto grund = mEntfernGrund.find(dpnid); grund != mEntfernGrund.end())
    abschied = grund->second;
  const CSimulationsBefehlZyklusAbschied eintrag(dpnid, sitzungsGrund, abschied, getZyklusNummer());
  // The departure joins the queue of ordinary commands, so it goes out to the peers with the next
  // list.
  fuegeAbzuschickendenBefehlHinzu(CBefehlAlsText(eintrag.getAlsString()));
  mSender.erase(dpnid);
  for (auto & [schritt, pruefung] : mPruefungen)
    pruefung.peers.erase(dpnid);
  // What he still owed no longer counts: a start, a cycle or a checksum entry that lacked only his
  // part may be complete now.
  if (!mbGestartet)
    starteWennAlleInitialisiert();
  else
    ueberpruefeObEsWeitergeht();
  vergleichePruefsummen();
}

void CBefehlsVermittlerHost::pruefeWarten()
{
  const bool wartet = mbGestartet && istWartend() && !mbHabenAlleNeueBefehleGeschickt;
  const std::uint32_t millisekunden = warteMillisekunden(wartet);
  if (!wartet || millisekunden < mcWarteHinweisAbMs)
  {
    if (mbWarteGemeldet)
    {
      CLog::info("Netzwerk: nach " + std::to_string(mGemeldeteSekunden) + " s Warten geht es in Zyklus " +
                 std::to_string(getZyklusNummer()) + " weiter");
      setWarteHinweis({});
      // Zero seconds and an empty list tell the peers that the reported wait is over.
      const CSimulationsBefehlWarteAuf ende(0, {});
      for (std::uint32_t dpnid : getTeilnehmendePeers())
        versende(dpnid, ende.getAlsString());
    }
    mbWarteGemeldet = false;
    return;
  }
  // The missing peers are kept in a list of their own, because taking one out below changes the
  // participants and can clear mSender while the loop runs.
  std::vector<std::uint32_t> fehlende;
  for (std::uint32_t dpnid : getTeilnehmendePeers())
    if (mSender.count(dpnid) == 0)
      fehlende.push_back(dpnid);
  if (fehlende.empty())
    return;
  const std::uint32_t sekunden = millisekunden / 1000;
  // However often this runs, a hint goes out once per full second: past the threshold, 5200 ms and
  // 5900 ms both give 5, and 6000 ms gives 6 and a new hint.
  if (!mbWarteGemeldet || sekunden != mGemeldeteSekunden)
  {
    if (!mbWarteGemeldet)
      CLog::warnung("Netzwerk: " + warteText(fehlende, sekunden) + " (Zyklus " + std::to_string(getZyklusNummer()) + ")");
    mbWarteGemeldet = true;
    mGemeldeteSekunden = sekunden;
    setWarteHinweis(warteText(fehlende, sekunden));
    const CSimulationsBefehlWarteAuf hinweis(sekunden, fehlende);
    for (std::uint32_t dpnid : getTeilnehmendePeers())
      if (mSender.count(dpnid) != 0)
        versende(dpnid, hinweis.getAlsString());
  }
  // Only one who sends nothing at all is taken out; one whose player paused still lives.
  for (std::uint32_t dpnid : fehlende)
    if (stilleVon(dpnid, millisekunden) >= getWarteFristMs())
      nimmAusDemSpiel(dpnid, mcAbschiedAntwortetNicht);
}

void CBefehlsVermittlerHost::neueSimulationsBefehle(std::uint32_t sender, const std::list<CBefehlAlsText> & befehle)
{
  // The list of a stranger or of a departed peer is dropped whole and does not count as a cycle.
  if (!CNetzwerkSpieler::existiertNetzwerkSpieler(sender) || istAusgeschieden(sender))
  {
    CLog::warnung("Netzwerk: Zyklus von " + std::to_string(sender) + ", der kein Teilnehmer ist, verworfen");
    return;
  }
  ISpieler * spieler = getSpielerZuDPNID(sender);
  for (const CBefehlAlsText & befehl : befehle)
  {
    const std::string name = befehlsNameVon(befehl.getText());
    if (!nimmtInZyklusNachrichtAn(name))
    {
      CLog::warnung("Netzwerk: Befehl " + name + " im Zyklus von Spieler " + std::to_string(sender) + " verworfen");
      continue;
    }
    if (ASimulationsBefehl::getSendeRechtVon(name) == ESendeRecht::mcZyklusEintrag)
    {
      nimmPruefsummeAn(sender, befehl.getText());
      continue;
    }
    // A trial parse with the sender's player: text that yields no command is left out and does not
    // reach the other machines. The object is thrown away; what is queued is the text.
    std::unique_ptr<ISimulationsBefehl> probe(ASimulationsBefehl::newNachricht(befehl.getText(), spieler));
    if (!probe)
      continue;
    fuegeAbzuschickendenBefehlVonHinzu(sender, befehl);
  }
  // The cycle counts even if the list was empty or entries were dropped; otherwise the game would
  // stand still waiting for this peer.
  JemandHatNeueBefehleGeschickt(sender);
}

void CBefehlsVermittlerHost::JemandHatNeueBefehleGeschickt(std::uint32_t sender)
{
  ++mZyklusAnzahl;
  // The insert fails if this peer has already sent. The doubled cycle is logged and its commands
  // stay queued, but it cannot stand in for another peer, since the set is what gets checked.
  if (!mSender.insert(sender).second)
    CLog::warnung("CBefehlsVermittlerHost::JemandHatNeueBefehleGeschickt() : Fehler!: DoppelZyklus von DPNID " +
                  std::to_string(sender));
  ueberpruefeObEsWeitergeht();
}

bool CBefehlsVermittlerHost::habenAllePeersZyklenGeschickt() const
{
  // Without participating peers the loop does not run and the answer is true, so the host is not
  // held up.
  for (std::uint32_t dpnid : getTeilnehmendePeers())
    if (mSender.count(dpnid) == 0)
      return false;
  return true;
}

void CBefehlsVermittlerHost::ueberpruefeObEsWeitergeht()
{
  if (!habenAllePeersZyklenGeschickt())
    return;
  mbHabenAlleNeueBefehleGeschickt = true;
  resetGeschickteZyklen();
  // In a held game the list goes out here at once instead of at a later tick; otherwise the flag
  // set above is picked up by the next wennWeiterTakt().
  if (mbGestartet && istWartend())
  {
    wartenBeenden();
    sendeNaechsteListe();
  }
}

void CBefehlsVermittlerHost::resetGeschickteZyklen()
{
  mZyklusAnzahl = 0;
  mSender.clear();
}

// A departed peer holds nobody up: neither the start of the game nor a cycle.
void CBefehlsVermittlerHost::wennNetzwerkSpielerGeloescht()
{
  if (!CSLSimulation::istInitialisiert())
    return;
  if (!mbGestartet)
    starteWennAlleInitialisiert();
  else
    ueberpruefeObEsWeitergeht();
}

std::int32_t CBefehlsVermittlerHost::behandleAbschicken(ISimulationsBefehl & befehl)
{
  // The host's own line goes out from his seat.
  if (auto * chat = dynamic_cast<CSimulationsBefehlStartScreenChat *>(&befehl); chat != nullptr && istInInitialisierungsPhase())
    chat->setzeSitz(CSimulationsBefehlStartScreenChat::sitzVon(getSpielerZuDPNID(getLocalPlayerDPNID())));
  return ABefehlsVermittlerNetzwerk::behandleAbschicken(befehl);
}

std::int32_t CBefehlsVermittlerHost::behandleEmpfang(ISimulationsBefehl & befehl)
{
  std::uint32_t absender = 0;
  const bool vonAussen = getEmpfangsAbsender(absender) && absender != getLocalPlayerDPNID();
  // Name and seat come from the sender id of the reception, not from the guest's text. They must
  // be set before the relay below turns the command into text, or the guests would get it without
  // them.
  if (auto * chat = dynamic_cast<CSimulationsBefehlStartScreenChat *>(&befehl); chat != nullptr && vonAussen)
    chat->setzeAbsender(nameVon(absender), CSimulationsBefehlStartScreenChat::sitzVon(getSpielerZuDPNID(absender)));
  // What goes through the host in the lobby reaches every guest from him, its sender too, who
  // shows it only then, as the host passed it on.
  if (istInInitialisierungsPhase() && vonAussen
      && ASimulationsBefehl::getSendeRechtVon(befehl.getBefehlsName()) == ESendeRecht::mcLobbyUeberDenHost)
    for (const auto & eintrag : CNetzwerkSpieler::getNetzwerkSpielerListe())
      versende(eintrag.first, befehl.getAlsString());
  return ABefehlsVermittlerNetzwerk::behandleEmpfang(befehl);
}
