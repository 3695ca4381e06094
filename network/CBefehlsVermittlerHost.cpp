#include "network/CBefehlsVermittlerHost.h"

#include "foundation/CLog.h"
#include "network/CPlayerInfo.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <memory>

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
  CNetzwerkSpieler::abmeldenVonEreignisNetzwerkSpielerWurdeGeloescht(mpSpielerGeloeschtVerbindung.get());
}

bool CBefehlsVermittlerHost::gibtPeers() { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() > 0; }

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
  mInitialisierte.insert(absender);
  starteWennAlleInitialisiert();
}

bool CBefehlsVermittlerHost::sindAlleInitialisiert() const
{
  if (mInitialisierte.count(getLocalPlayerDPNID()) == 0)
    return false;
  for (const auto & [dpnid, spieler] : CNetzwerkSpieler::getNetzwerkSpielerListe())
    if (mInitialisierte.count(dpnid) == 0)
      return false;
  return true;
}

void CBefehlsVermittlerHost::starteWennAlleInitialisiert()
{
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
  kopiereAlleAbzuschickendenBefehleZudenAuszufuehrendenBefehlen();
  verschickeAlleAbzuschickendeBefehle();
  resetGeschickteZyklen();
  if (gibtPeers())
    mbHabenAlleNeueBefehleGeschickt = false;
}

void CBefehlsVermittlerHost::wennExekutionsTakt() { fuehreAusImNaechstenSchritt(); }

void CBefehlsVermittlerHost::neueSimulationsBefehle(std::uint32_t sender, const std::list<CBefehlAlsText> & befehle)
{
  if (!CNetzwerkSpieler::existiertNetzwerkSpieler(sender))
  {
    CLog::warnung("Netzwerk: Zyklus von " + std::to_string(sender) + ", der kein Teilnehmer ist, verworfen");
    return;
  }
  ISpieler * spieler = getSpielerZuDPNID(sender);
  for (const CBefehlAlsText & befehl : befehle)
  {
    const std::string name = befehlsNameVon(befehl.getText());
    if (istNetzwerkBefehl(name) || istNieVonAussen(name) || istNurImEditor(name))
    {
      CLog::warnung("Netzwerk: Befehl " + name + " im Zyklus von Spieler " + std::to_string(sender) + " verworfen");
      continue;
    }
    std::unique_ptr<ISimulationsBefehl> probe(ASimulationsBefehl::newNachricht(befehl.getText(), spieler));
    if (!probe)
      continue;
    fuegeAbzuschickendenBefehlVonHinzu(sender, befehl);
  }
  JemandHatNeueBefehleGeschickt(sender);
}

void CBefehlsVermittlerHost::JemandHatNeueBefehleGeschickt(std::uint32_t sender)
{
  ++mZyklusAnzahl;
  if (!mSender.insert(sender).second)
    CLog::warnung("CBefehlsVermittlerHost::JemandHatNeueBefehleGeschickt() : Fehler!: DoppelZyklus von DPNID " +
                  std::to_string(sender));
  ueberpruefeObEsWeitergeht();
}

bool CBefehlsVermittlerHost::habenAllePeersZyklenGeschickt() const
{
  for (const auto & [dpnid, spieler] : CNetzwerkSpieler::getNetzwerkSpielerListe())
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

bool CBefehlsVermittlerHost::nimmtAn(const std::string & befehlsName, std::uint32_t absender) const
{
  if (!ABefehlsVermittlerNetzwerk::nimmtAn(befehlsName, absender))
    return false;
  return absender == getLocalPlayerDPNID() || !istNurVomHost(befehlsName);
}

std::int32_t CBefehlsVermittlerHost::behandleEmpfang(ISimulationsBefehl & befehl)
{
  std::uint32_t absender = 0;
  const bool vonAussen = getEmpfangsAbsender(absender) && absender != getLocalPlayerDPNID();
  if (auto * chat = dynamic_cast<CSimulationsBefehlStartScreenChat *>(&befehl); chat != nullptr && vonAussen)
    chat->setzeAbsender(CPlayerInfo(absender).getName());
  if (istInInitialisierungsPhase() && vonAussen
      && befehl.getBefehlsName() == CSimulationsBefehlStartScreenChat::mKlassenName.getName())
    for (const auto & [dpnid, spieler] : CNetzwerkSpieler::getNetzwerkSpielerListe())
      if (dpnid != absender)
        versende(dpnid, befehl.getAlsString());
  return ABefehlsVermittlerNetzwerk::behandleEmpfang(befehl);
}
