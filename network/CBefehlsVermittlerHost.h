#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ZeltrupAPI.h"

#include <memory>
#include <set>

// The broker of the hosting machine. In the lobby it sends every command to all other
// participants and carries it out here. In a running game it gathers its own commands and the
// peers' cycle messages into one list per cycle, sends it to everybody at the continue event and
// waits there until every peer present has reported its previous cycle.
class ZELTRUP_API CBefehlsVermittlerHost : public ABefehlsVermittlerNetzwerk
{
public:
  CBefehlsVermittlerHost();
  ~CBefehlsVermittlerHost() override;

  void JemandHatInitialisierungBeendet() override;
  // Only a peer of the session is listened to; its commands that do not rebuild, or that no peer
  // may send, are dropped before they are listed.
  void neueSimulationsBefehle(std::uint32_t spielerID, const std::list<CBefehlAlsText> & befehle) override;
  void wennExekutionsTakt() override;
  void wennWeiterTakt() override;
  void beendeInitialisierung() override;
  // Relays a peer's chat line to every other peer.
  std::int32_t behandleEmpfang(ISimulationsBefehl & befehl) override;
  bool nimmtAn(const std::string & befehlsName, std::uint32_t absender) const override;

  void ueberpruefeObEsWeitergeht();
  // Every peer still in the session has sent its cycle message in this cycle.
  bool habenAllePeersZyklenGeschickt() const;
  // The host's own report and one of every peer still in the session have arrived.
  bool sindAlleInitialisiert() const;
  void setHabenAlleNeueBefehleGeschickt(bool alle) { mbHabenAlleNeueBefehleGeschickt = alle; }
  bool habenAlleNeueBefehleGeschickt() const { return mbHabenAlleNeueBefehleGeschickt; }
  int getInitialisiertAnzahl() const { return mInitialisiertAnzahl; }
  int getZyklusAnzahl() const { return mZyklusAnzahl; }
  const std::set<std::uint32_t> & getSender() const { return mSender; }

protected:
  virtual void JemandHatNeueBefehleGeschickt(std::uint32_t sender);

private:
  void resetGeschickteZyklen();
  void wennNetzwerkSpielerGeloescht();
  void sendeNaechsteListe();
  void starteWennAlleInitialisiert();
  static bool gibtPeers();

  int mInitialisiertAnzahl = 0;
  int mZyklusAnzahl = 0;
  std::set<std::uint32_t> mSender;
  std::set<std::uint32_t> mInitialisierte;
  bool mbHabenAlleNeueBefehleGeschickt = true;
  bool mbGestartet = false;
  std::unique_ptr<CEreignisBehandler0<CBefehlsVermittlerHost>> mpSpielerGeloeschtVerbindung;
};
