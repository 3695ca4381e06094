#pragma once

#include "network/ANetzwerkLogger.h"
#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CBefehlAlsText.h"
#include "simulation/core/IBefehlsVermittler.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

class CKritischerAbschnitt;
class INetzwerkNachricht;

// Base of the host's and the peers' command brokers, and keeper of the queue of received network
// messages. In the initialisation phase (the lobby) a command is sent at once and carried out at
// once on the sender; in the running phase commands are collected for the lock-step cycle.
class ZELTRUP_API ABefehlsVermittlerNetzwerk : public IBefehlsVermittler, public ANetzwerkLogger, public ASimulationsTaktKlient
{
public:
  ABefehlsVermittlerNetzwerk(const ABefehlsVermittlerNetzwerk &) = delete;
  ABefehlsVermittlerNetzwerk & operator=(const ABefehlsVermittlerNetzwerk &) = delete;
  // Discards every message still queued, without carrying it out.
  ~ABefehlsVermittlerNetzwerk() override;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override;
  void initialisiereSimulation(ASimulationsParameter & parameter) override;
  virtual void wennExekutionsTakt() = 0;
  virtual void wennWeiterTakt() = 0;
  virtual void beendeInitialisierung() = 0;
  // A command received from another participant: carried out here, neither forwarded nor collected.
  virtual std::int32_t behandleEmpfang(ISimulationsBefehl & befehl);

  std::int32_t versende(const std::uint32_t & empfaenger, ISimulationsBefehl & befehl);
  std::int32_t versende(const std::uint32_t & empfaenger, const std::string & text);

  void fuegeAbzuschickendenBefehlHinzu(const CBefehlAlsText & befehl) { mVersandListe.push_back(befehl); }
  void fuegeAuszufuehrendenBefehlHinzu(const CBefehlAlsText & befehl) { mExekutionsListe.push_back(befehl); }
  // Rebuilds every command of the execution list from its text, in order, and carries it out;
  // a text that rebuilds nothing is skipped (the reader has logged why). Empties the list.
  void fuehreAlleAuszufuehrendenBefehleAus();
  void kopiereAlleAbzuschickendenBefehleZudenAuszufuehrendenBefehlen();
  const std::list<CBefehlAlsText> & getExekutionsListe() const { return mExekutionsListe; }
  const std::list<CBefehlAlsText> & getVersandListe() const { return mVersandListe; }
  int getZyklusNummer() const { return mZyklusNummer; }

  bool istInInitialisierungsPhase() const { return mbInitialisierungsPhase; }
  void setIstInInitialisierungsPhase(bool phase);
  const std::uint32_t & getEmpfaenger() const { return *mpEmpfaenger; }

  static void setHostDPNID(std::uint32_t dpnid) { mHostDPNID = dpnid; }
  static const std::uint32_t & getHostDPNID() { return mHostDPNID; }
  static void setLocalPlayerDPNID(std::uint32_t dpnid) { mLocalPlayerDPNID = dpnid; }
  static const std::uint32_t & getLocalPlayerDPNID() { return mLocalPlayerDPNID; }

  // Whether a broker in its initialisation phase exists: only then are new participants admitted.
  // Read by the session's worker thread.
  static bool nimmtTeilnehmerAuf() { return msAnzahlAufnehmende.load() > 0; }

  // Once per pass of the main loop, session or not: carries out every queued message.
  static void schrittNichtBlockierend();

  static constexpr DWORD mMsgSendenTimeOut = 0;
  static constexpr DWORD mDXSendFlags = DPNSEND_SYNC | DPNSEND_NOLOOPBACK | DPNSEND_NOCOMPLETE;

protected:
  ABefehlsVermittlerNetzwerk();

  void setEmpfaenger(const std::uint32_t & empfaenger) { mpEmpfaenger = &empfaenger; }

  static void pushNachricht(INetzwerkNachricht * nachricht);
  static INetzwerkNachricht * popNachricht();
  // Messages queued meanwhile run in the same pass, in the order they arrived.
  static void fuehreAlleNachrichtenAus();
  static void loescheAlleNachrichten();

private:
  static bool istNachrichtVorhanden();
  static std::list<INetzwerkNachricht *> & nachrichtenQueue();
  static CKritischerAbschnitt & kaNachrichtenQueue();

  bool mbInitialisierungsPhase = true;
  const std::uint32_t * mpEmpfaenger;
  std::list<CBefehlAlsText> mExekutionsListe;
  std::list<CBefehlAlsText> mVersandListe;
  int mZyklusNummer = 0;

  static std::uint32_t mLocalPlayerDPNID;
  static std::uint32_t mHostDPNID;
  static std::atomic<int> msAnzahlAufnehmende;
};
