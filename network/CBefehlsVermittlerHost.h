#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ZeltrupAPI.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// The broker of the hosting machine. In the lobby it sends every command to all other
// participants and carries it out here. In a running game it gathers its own commands and the
// peers' cycle messages into one list per cycle, sends it to everybody at the continue event and
// waits there until every peer present has reported its previous cycle.
//
// A peer who sends nothing is waited for with a notice on every screen; past the deadline the host
// takes him out of the session, and his departure, like any other, goes into the next cycle list so
// that every machine takes his player out at the same step. Every few cycles the host compares the
// check sums of the peers' games with its own: a game that went its own way is taken out as well,
// the value most machines hold standing (the host's where it is a tie).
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
  // Stamps the host's own chat line with his seat.
  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override;
  // Stamps a peer's chat line with his name and seat and relays it to every peer, him included.
  std::int32_t behandleEmpfang(ISimulationsBefehl & befehl) override;
  bool istHost() const override { return true; }
  void teilnehmerGeht(std::uint32_t dpnid, std::uint32_t sitzungsGrund, std::uint16_t abschied) override;
  // Takes the participant out of the session for that reason; his departure follows as for any.
  void nimmAusDemSpiel(std::uint32_t dpnid, std::uint16_t abschied);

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
  void wennAusfuehrungFaellig() override;
  void pruefeWarten() override;

private:
  void resetGeschickteZyklen();
  void wennNetzwerkSpielerGeloescht();
  void sendeNaechsteListe();
  void starteWennAlleInitialisiert();
  static bool gibtPeers();
  // The peers still in the game.
  std::vector<std::uint32_t> getTeilnehmendePeers() const;
  void nimmPruefsummeAn(std::uint32_t sender, const std::string & text);
  void vergleichePruefsummen();

  struct SPruefung
  {
    int zyklus = 0;
    bool eigene = false;
    std::uint64_t eigeneSumme = 0;
    TBlockSummen eigeneBloecke;
    std::map<std::uint32_t, std::uint64_t> peers;
    std::map<std::uint32_t, TBlockSummen> peerBloecke;
  };
  std::map<std::uint32_t, SPruefung> mPruefungen; // by step
  std::map<std::uint32_t, std::uint16_t> mEntfernGrund;
  bool mbWarteGemeldet = false;
  std::uint32_t mGemeldeteSekunden = 0;

  int mInitialisiertAnzahl = 0;
  int mZyklusAnzahl = 0;
  std::set<std::uint32_t> mSender;
  std::set<std::uint32_t> mInitialisierte;
  bool mbHabenAlleNeueBefehleGeschickt = true;
  bool mbGestartet = false;
  std::unique_ptr<CEreignisBehandler0<CBefehlsVermittlerHost>> mpSpielerGeloeschtVerbindung;
};
