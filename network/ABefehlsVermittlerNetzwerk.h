#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignisBehandler0.h"
#include "network/ANetzwerkLogger.h"
#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CBefehlAlsText.h"
#include "simulation/core/IBefehlsVermittler.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ASimulationsBefehl;
class CSimulationsBefehlZyklusPruefsumme;
class CKritischerAbschnitt;
class INetzwerkNachricht;
class ISpieler;

// Base of the host's and the peers' command brokers, and keeper of the queue of received network
// messages. In the initialisation phase (the lobby) a command is sent at once and carried out at
// once on the sender; in the running phase commands are collected for the lock-step cycle.
//
// Trust. A command that comes from another machine acts for the player of the seat the session
// reports as its sender, never for one its text names. Each command class states who may send it
// and by which way (ESendeRecht, asked of the command registry); from any other sender, or by
// another way, it is refused with a line in the log before it is rebuilt.
// In the host's cycle list each participant's commands follow an entry naming that participant,
// so that every machine lets them act for the same player.
//
// The commands of a cycle run at the start of the simulation step after the execution event, on
// every machine alike: a peer that had to wait for the list then runs them at the same point of
// the game as the host, who never waits for it.
class ZELTRUP_API ABefehlsVermittlerNetzwerk : public IBefehlsVermittler, public ANetzwerkLogger, public ASimulationsTaktKlient
{
public:
  ABefehlsVermittlerNetzwerk(const ABefehlsVermittlerNetzwerk &) = delete;
  ABefehlsVermittlerNetzwerk & operator=(const ABefehlsVermittlerNetzwerk &) = delete;
  // Discards every message still queued, without carrying it out.
  ~ABefehlsVermittlerNetzwerk() override;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override;
  // Creates the game, paused, and leaves the rest to the host's or the peer's broker.
  void initialisiereSimulation(ASimulationsParameter & parameter) override;
  // While a remote player is in the game; the last one gone, this machine plays a game of its own.
  bool spieltMitAnderen() const override;
  virtual void wennExekutionsTakt() = 0;
  virtual void wennWeiterTakt() = 0;
  virtual void beendeInitialisierung() = 0;
  // A command received from another participant: carried out here, neither forwarded nor collected.
  virtual std::int32_t behandleEmpfang(ISimulationsBefehl & befehl);
  // A command text that the participant `absender` sent: checked against the sender, rebuilt
  // acting for the sender's player and handed to behandleEmpfang. The command stays with `befehl`.
  std::int32_t behandleEmpfangVon(std::uint32_t absender, const std::string & text, std::unique_ptr<ISimulationsBefehl> & befehl);
  // Whether a command of that class is taken from that sender as a message of its own: what the
  // class states (ESendeRecht), this machine's part (host or guest) and the phase decide. A guest
  // hears the host alone; the host takes from a guest what anyone may send to him.
  bool nimmtAn(const std::string & befehlsName, std::uint32_t absender) const;
  // Whether a command of that class may stand in a cycle message a participant sent to the host.
  static bool nimmtInZyklusNachrichtAn(const std::string & befehlsName);
  // Whether a command of that class may stand in the host's cycle list.
  static bool nimmtInHostListeAn(const std::string & befehlsName);
  virtual bool istHost() const { return false; }

  std::int32_t versende(const std::uint32_t & empfaenger, ISimulationsBefehl & befehl);
  std::int32_t versende(const std::uint32_t & empfaenger, const std::string & text);

  void fuegeAbzuschickendenBefehlHinzu(const CBefehlAlsText & befehl) { mVersandListe.push_back(befehl); }
  // The same for a command of the participant `absender`; the host's lists name the participant
  // before its commands.
  void fuegeAbzuschickendenBefehlVonHinzu(std::uint32_t absender, const CBefehlAlsText & befehl);
  void fuegeAuszufuehrendenBefehlHinzu(const CBefehlAlsText & befehl) { mExekutionsListe.push_back(befehl); }
  // Rebuilds every command of the execution list from its text, in order, and carries it out for
  // the participant the last sender entry before it names (for nobody before the first); a text
  // that rebuilds nothing, and a network or save/load/edit command, is skipped. Empties the list.
  void fuehreAlleAuszufuehrendenBefehleAus();
  void verschickeAlleAbzuschickendeBefehle();
  void kopiereAlleAbzuschickendenBefehleZudenAuszufuehrendenBefehlen();
  const std::list<CBefehlAlsText> & getExekutionsListe() const { return mExekutionsListe; }
  const std::list<CBefehlAlsText> & getVersandListe() const { return mVersandListe; }
  int getZyklusNummer() const { return mZyklusNummer; }
  bool istAmGrundTakt() const { return mpTaktVerbindung != nullptr; }

  void warten();
  void wartenBeenden();
  bool istWartend() const { return mbWartend; }

  bool istInInitialisierungsPhase() const { return mbInitialisierungsPhase; }
  void setIstInInitialisierungsPhase(bool phase);
  const std::uint32_t & getEmpfaenger() const { return *mpEmpfaenger; }

  static void setHostDPNID(std::uint32_t dpnid) { mHostDPNID = dpnid; }
  static const std::uint32_t & getHostDPNID() { return mHostDPNID; }
  static void setLocalPlayerDPNID(std::uint32_t dpnid) { mLocalPlayerDPNID = dpnid; }
  static const std::uint32_t & getLocalPlayerDPNID() { return mLocalPlayerDPNID; }

  // The sender of the received message being carried out; false outside one.
  static bool getEmpfangsAbsender(std::uint32_t & dpnid);
  // The player of a participant on this machine: the local player for the own id; null for none.
  static ISpieler * getSpielerZuDPNID(std::uint32_t dpnid);
  // A lobby report that names a player must name the sender's: one rebuilt from text that names
  // another (or none) is refused with a line in the log.
  static bool nenntDenAbsender(const ASimulationsBefehl & befehl, const ISpieler * genannt);
  // The class name a command text begins with.
  static std::string befehlsNameVon(const std::string & text);

  // Names are one player's within a session (CSimulationsBefehlSpielerNamen). A participant
  // arrives with the name he wishes: the host gives him one of his own and tells everybody; a
  // guest names him as the host said, or as he wished while the host has not said yet. Returns the
  // name to give his player.
  std::string nameFuerNeuenTeilnehmer(std::uint32_t dpnid, const std::string & wunsch);
  // The host's word: the players this machine knows are named so, the others when they come.
  void uebernimmNamen(const std::map<std::uint32_t, std::string> & namen);
  // A participant left the lobby: his name is free again.
  void vergissNamen(std::uint32_t dpnid);
  const std::map<std::uint32_t, std::string> & getSitzungsNamen() const { return mSitzungsNamen; }

  // Whether a broker in its initialisation phase exists: only then are new participants admitted.
  // Read by the session's worker thread.
  static bool nimmtTeilnehmerAuf() { return msAnzahlAufnehmende.load() > 0; }

  // The host's start command arrived and could not be taken (its player list does not fit this
  // machine's): the lobby must not wait for a game that will not come.
  static void anmeldenAnStartAbgelehnt(CEreignisVerbindung0 * verbindung) { startAbgelehnt().anmelden(verbindung); }
  static void abmeldenVonStartAbgelehnt(CEreignisVerbindung0 * verbindung) { startAbgelehnt().abmelden(verbindung); }
  static constexpr const char * mcStartBefehl = "CSimulationsBefehlInitialisierung";

  // Once per pass of the main loop, session or not: carries out every queued message, then lets the
  // broker of a running game look at how long it waits.
  static void schrittNichtBlockierend();

  // Why a participant left a running game; the host writes it into the cycle list, and the one who
  // was taken out hears it as the session's terminate data.
  enum EAbschied : std::uint16_t
  {
    mcAbschiedVerlassen = 0,      // he left, or his connection ended
    mcAbschiedAntwortetNicht = 1, // he stalled past the deadline
    mcAbschiedAbweichung = 2      // his game went its own way
  };
  // A participant left the session (the session reports it at once): the host lists his departure
  // in the next cycle and stops waiting for him; a peer waits for that entry of the host's list.
  virtual void teilnehmerGeht(std::uint32_t dpnid, std::uint32_t sitzungsGrund, std::uint16_t abschied);
  // Whether the running game still waits for that participant's cycles.
  bool istAusgeschieden(std::uint32_t dpnid) const { return mAusgeschieden.count(dpnid) != 0; }
  // Whether this machine itself stood still longer than the others wait: they have gone on without it.
  bool standSelbstUeberDieFrist() const { return mbSelbstUeberDieFristGestanden; }

  // How long a running game waits for a participant who sends nothing before it takes him out.
  static constexpr std::uint32_t mcWarteFristMs = 60000;
  // Waits shorter than this are the lock-step's ordinary rhythm and show nothing.
  static constexpr std::uint32_t mcWarteHinweisAbMs = 2000;
  // Each session starts with the defaults; a test on the loopback shortens them for its own.
  void setWarteFristMs(std::uint32_t frist) { mWarteFristMs = frist; }
  std::uint32_t getWarteFristMs() const { return mWarteFristMs; }
  // Every this many cycles every machine computes the check sum of its game.
  static constexpr int mcPruefAbstand = 25;
  void setPruefAbstand(int zyklen) { mPruefAbstand = zyklen > 0 ? zyklen : 1; }
  int getPruefAbstand() const { return mPruefAbstand; }
  // The check sum of the game as its save holds it (money, buildings, guests, staff, random streams),
  // with this machine's own player written as the others write it: the FNV-1a sum of
  // ohneEigenenSpieler(text), taken while the text is written (CPruefsummenPuffer).
  static std::uint64_t berechnePruefsumme();
  // The sums of the save blocks (name, sum), in the order of the text.
  using TBlockSummen = std::vector<std::pair<std::string, std::uint64_t>>;
  // The same sum, with the sum of each save block, the line each block begins at, and the text summed.
  static std::uint64_t berechnePruefsumme(TBlockSummen & bloecke, std::vector<std::uint32_t> & ersteZeilen, std::string & text);
  // Where a machine writes the text it summed at a step its game split in (default: the log folder).
  static void setPruefOrdner(const std::string & ordner) { pruefOrdner() = ordner; }
  static std::string getPruefOrdner();
  // A game's text (a save) with this machine's own player written as the others write him: the
  // kind word is all in which the machines of one game differ.
  static std::string ohneEigenenSpieler(std::string text);
  // The notice every screen shows while the game of this session waits for somebody; empty while
  // it does not, and without a session.
  static const std::string & getWarteHinweis();
  // The host's word on whom the game waits for (a peer's broker shows it); nothing without a session.
  static void wartetAufLautHost(std::uint32_t sekunden, const std::vector<std::uint32_t> & wartetAuf);
  // The cycle of the last check sum this session computed (0: none yet, or no session).
  static int getLetzterPruefZyklus();
  // A sign of life of that participant of this session arrived.
  static void lebenszeichenVon(std::uint32_t dpnid);
  // A participant's name for the notices and the log.
  static std::string nameVon(std::uint32_t dpnid);

  static constexpr DWORD mMsgSendenTimeOut = 0;
  // Guaranteed: a lost or reordered cycle message would stall or split the lock-step.
  static constexpr DWORD mDXSendFlags = DPNSEND_SYNC | DPNSEND_NOLOOPBACK | DPNSEND_NOCOMPLETE | DPNSEND_GUARANTEED;

protected:
  ABefehlsVermittlerNetzwerk();

  void setEmpfaenger(const std::uint32_t & empfaenger) { mpEmpfaenger = &empfaenger; }
  void setMitAbsenderEintraegen(bool mit) { mbMitAbsenderEintraegen = mit; }

  void anmeldenAnGrundTakt();
  void abmeldenVonGrundTakt();
  // The commands of the execution list run at the start of the next simulation step.
  void fuehreAusImNaechstenSchritt() { mbAusfuehrungFaellig = true; }
  // Called at that point; the peer sends its own list there as well.
  virtual void wennAusfuehrungFaellig() { fuehreAlleAuszufuehrendenBefehleAus(); }
  // Every check-sum cycle, right after the cycle's commands ran: computes the sum, keeps it and adds
  // it to this machine's next cycle message.
  void pruefsummeWennFaellig();
  // The sum this machine computed at that step, if it still knows it.
  bool getEigenePruefsumme(std::uint32_t schritt, std::uint64_t & summe) const;
public:
  // The host took this machine out for a split game: the text it summed at its last check goes to
  // the check folder, for a look beside the host's.
  void schreibeLetztenPruefText();

protected:
  // The block sums this machine computed at that step; none when it no longer knows them.
  TBlockSummen getEigeneBlockSummen(std::uint32_t schritt) const;
  // The games split at that step, as `gegen` (another machine's block sums) shows: names the first
  // block in which this machine's game differs from theirs and the line of this machine's text it
  // begins at, and writes that text to the check folder, once per step. The log line begins with
  // `wer`. Returns the block's name (empty: not known).
  std::string meldeAbweichendenBlock(std::uint32_t schritt, const TBlockSummen & gegen, const std::string & wer);
  // The host's sum, found in its list: compared with this machine's own.
  virtual void wennPruefsummeDesHosts(const CSimulationsBefehlZyklusPruefsumme &) {}
  // Once per pass while the game runs.
  virtual void pruefeWarten() {}
  // Once per pass while the game runs, before pruefeWarten: notes a stall of this machine itself
  // (what the others sent meanwhile lies in the socket, so it counts for nobody's silence) and sends
  // this machine's sign of life once a second.
  void pruefeLebenszeichen();
  // How long that participant has been silent, as far as this wait goes: no longer than the wait.
  std::uint32_t stilleVon(std::uint32_t dpnid, std::uint32_t warteMillisekunden) const;
  // Measures a wait: the milliseconds since it began (0 when it did not wait).
  std::uint32_t warteMillisekunden(bool wartet);
  void setWarteHinweis(const std::string & hinweis) { mWarteHinweis = hinweis; }
  const std::string & getEigenenWarteHinweis() const { return mWarteHinweis; }
  // Since the host's last word on whom the game waits for.
  std::uint32_t getMillisekundenSeitHostHinweis() const;
  static std::string warteText(const std::vector<std::uint32_t> & wartetAuf, std::uint32_t sekunden);

  std::set<std::uint32_t> mAusgeschieden;
  std::map<std::uint32_t, std::string> mSitzungsNamen; // by session id: the names the host gave

  static void pushNachricht(INetzwerkNachricht * nachricht);
  static INetzwerkNachricht * popNachricht();
  // Messages queued meanwhile run in the same pass, in the order they arrived.
  static void fuehreAlleNachrichtenAus();
  static void loescheAlleNachrichten();

private:
  // The broker of the session there is, if any.
  static ABefehlsVermittlerNetzwerk * derSitzung();
  static CEreignis0 & startAbgelehnt();
  void wennGrundTakt();
  void wennSchrittBeginnt();

  static bool istNachrichtVorhanden();
  static std::list<INetzwerkNachricht *> & nachrichtenQueue();
  static CKritischerAbschnitt & kaNachrichtenQueue();

  bool mbInitialisierungsPhase = true;
  const std::uint32_t * mpEmpfaenger;
  std::list<CBefehlAlsText> mExekutionsListe;
  std::list<CBefehlAlsText> mVersandListe;
  int mZyklusNummer = 0;
  bool mbExekutieren = false;
  bool mbWartend = false;
  bool mbAusfuehrungFaellig = false;
  bool mbMitAbsenderEintraegen = false;
  bool mbHatLetztenAbsender = false;
  std::uint32_t mLetzterAbsender = 0;
  std::unique_ptr<CEreignisBehandler0<ABefehlsVermittlerNetzwerk>> mpTaktVerbindung;
  std::unique_ptr<CEreignisBehandler0<ABefehlsVermittlerNetzwerk>> mpSchrittVerbindung;

  struct SEigenePruefung
  {
    int zyklus = 0;
    std::uint64_t summe = 0;
    TBlockSummen bloecke;
    std::vector<std::uint32_t> ersteZeilen; // by block
    std::string text;                       // kept for the last few checks only
    bool gemeldet = false;
  };
  std::map<std::uint32_t, SEigenePruefung> mEigeneSummen; // by step
  static std::string & pruefOrdner();
  bool mbWartetGemessen = false;
  std::chrono::steady_clock::time_point mWarteBeginn;
  std::chrono::steady_clock::time_point mLetzterWarteBlick = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point mLetztesLebenszeichen;
  bool mbLebenszeichenBegonnen = false;
  // What one session heard and showed goes with its broker: the next session hands out the same
  // ids again, and nothing of an earlier one may count in it.
  std::map<std::uint32_t, std::chrono::steady_clock::time_point> mLebenszeichen; // by session id: the last sign of life
  std::string mWarteHinweis;
  std::chrono::steady_clock::time_point mHostHinweisZeit;
  int mLetzterPruefZyklus = 0;
  std::uint32_t mWarteFristMs = mcWarteFristMs;
  int mPruefAbstand = mcPruefAbstand;
  bool mbSelbstUeberDieFristGestanden = false;
  // A gap this long between two looks of the main loop means this machine itself stood still.
  static constexpr int mcEigeneLueckeMs = 1000;
  static constexpr int mcLebenszeichenAbstandMs = 1000;

  static std::uint32_t mLocalPlayerDPNID;
  static std::uint32_t mHostDPNID;
  static std::atomic<int> msAnzahlAufnehmende;
  static bool msEmpfangLaeuft;
  static std::uint32_t msEmpfangsAbsender;
};
