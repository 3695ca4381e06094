/*
 * Carries the commands of a network game between the machines and keeps them in lock-step.
 * Received messages wait in a static queue that schrittNichtBlockierend empties;
 * behandleEmpfangVon checks the sender's right, builds the command and runs it. In the lobby a
 * command is sent at once, while a game move in the running game goes to mVersandListe, leaves
 * with the cycle message and is carried out from mExekutionsListe. Checksums of the simulation
 * text, kept per step, let the machines compare their state, and life signs tell a silent
 * participant from a pause of this machine.
 */
#include "network/ABefehlsVermittlerNetzwerk.h"

#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CLog.h"
#include "network/ADirectPlayKlient.h"
#include "network/CNetzwerkNachrichtMsgIDReceive.h"
#include "network/IDirectPlayAbstraktion.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CPruefsummenPuffer.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlGleichschritt.h"
#include "network/CSimulationsBefehlSpielerNamen.h"
#include "network/CSimulationsBefehlZyklus.h"
#include "foundation/CDateiName.h"
#include "simulation/core/CSpielstandBloecke.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <memory>
#include <sstream>

std::uint32_t ABefehlsVermittlerNetzwerk::mLocalPlayerDPNID = 0;
std::uint32_t ABefehlsVermittlerNetzwerk::mHostDPNID = 0;
// Count over all brokers in the process, not a state of one: the constructor adds one, and leaving
// the initialisation phase or the destructor takes it back. Atomic, so that it can be asked from
// the session's worker thread without a lock.
std::atomic<int> ABefehlsVermittlerNetzwerk::msAnzahlAufnehmende{0};
// Together with msEmpfangsAbsender this describes the received command now running;
// CVermittlerEmpfang sets both, and getEmpfangsAbsender reads them.
bool ABefehlsVermittlerNetzwerk::msEmpfangLaeuft = false;
std::uint32_t ABefehlsVermittlerNetzwerk::msEmpfangsAbsender = 0;

namespace
{
// Has static storage, since the constructor hands its address to mpEmpfaenger and the pointer must
// stay valid for as long as a broker lives.
const std::uint32_t mcVermittlerNiemand = 0;

struct CVermittlerLokalerSpieler : ALokalerSpielerKlient
{
  // Null as long as no local player exists, so that callers can stamp a command or compare a
  // player without asking first.
  static ISpieler * spieler() { return existiertLokalerSpieler() ? &getLokalerSpieler() : nullptr; }
};

// Marks the received message being carried out, also when that ends early.
class CVermittlerEmpfang
{
public:
  // The old values are copied in the initialiser list, before the body overwrites them through the
  // references. So a reception begun inside another one gives the outer sender back at its end.
  CVermittlerEmpfang(bool & laeuft, std::uint32_t & absender, std::uint32_t neu)
    : mLaeuft(laeuft), mAbsender(absender), mVorherLaeuft(laeuft), mVorherAbsender(absender)
  {
    mLaeuft = true;
    mAbsender = neu;
  }
  ~CVermittlerEmpfang()
  {
    mLaeuft = mVorherLaeuft;
    mAbsender = mVorherAbsender;
  }
  // A copy would restore the old values a second time, at a moment when they may no longer fit.
  CVermittlerEmpfang(const CVermittlerEmpfang &) = delete;
  CVermittlerEmpfang & operator=(const CVermittlerEmpfang &) = delete;

private:
  bool & mLaeuft;
  std::uint32_t & mAbsender;
  bool mVorherLaeuft;
  std::uint32_t mVorherAbsender;
};

} // namespace

ABefehlsVermittlerNetzwerk::ABefehlsVermittlerNetzwerk() : mpEmpfaenger(&mcVermittlerNiemand) { ++msAnzahlAufnehmende; }

// Empties the static queue, so messages still waiting there are dropped unexecuted. The count is
// lowered just for a broker still in its initialisation phase; one that left it was already taken
// off by setIstInInitialisierungsPhase.
ABefehlsVermittlerNetzwerk::~ABefehlsVermittlerNetzwerk()
{
  loescheAlleNachrichten();
  abmeldenVonGrundTakt();
  if (mbInitialisierungsPhase)
    --msAnzahlAufnehmende;
}

void ABefehlsVermittlerNetzwerk::setIstInInitialisierungsPhase(bool phase)
{
  // Setting the same phase twice must not count twice, or the number of admitting brokers would
  // drift and the destructor could not balance it.
  if (phase != mbInitialisierungsPhase)
    msAnzahlAufnehmende += phase ? 1 : -1;
  mbInitialisierungsPhase = phase;
}

// Decides by phase and send right whether a command runs now, runs here and is sent, or waits for
// its cycle. The answer is 0 on each path, also for a refused command, so a caller cannot tell a
// refusal from the result; it is found in the log.
std::int32_t ABefehlsVermittlerNetzwerk::behandleAbschicken(ISimulationsBefehl & befehl)
{
  if (mbInitialisierungsPhase)
  {
    if (auto * basis = dynamic_cast<ASimulationsBefehl *>(&befehl))
      basis->setHandelnderSpieler(CVermittlerLokalerSpieler::spieler());
    // The text is taken after the acting player is set and before the command runs here, so the
    // others get the state it had before execution.
    versende(getEmpfaenger(), befehl.getAlsString());
    // What goes through the host comes back from him as he stamped it: a guest carries it out then.
    if (istHost() || ASimulationsBefehl::getSendeRechtVon(befehl.getBefehlsName()) != ESendeRecht::mcLobbyUeberDenHost)
      befehl.fuehreAus();
    return 0;
  }
  const std::string & name = befehl.getBefehlsName();
  switch (ASimulationsBefehl::getSendeRechtVon(name))
  {
  // A game move must not run here at once: it leaves the switch for the send list below, so that
  // it takes effect in the same cycle on all machines.
  case ESendeRecht::mcSpielzug:
    break;
  case ESendeRecht::mcNurHier:
    // Saving concerns this machine only.
    if (auto * basis = dynamic_cast<ASimulationsBefehl *>(&befehl))
      basis->setHandelnderSpieler(CVermittlerLokalerSpieler::spieler());
    befehl.fuehreAus();
    return 0;
  case ESendeRecht::mcSitzungJeder:
  case ESendeRecht::mcSitzungVomHost:
  case ESendeRecht::mcSitzungUeberDenHost:
    // The session's own word travels on its own, as in the lobby.
    versende(getEmpfaenger(), befehl.getAlsString());
    befehl.fuehreAus();
    return 0;
  default:
    // Loading or editing would leave the others behind; the rest belongs to the lobby or the lists.
    CLog::fehler("Netzwerk: Befehl " + name + " gibt es im laufenden Netzwerkspiel nicht");
    return 0;
  }
  fuegeAbzuschickendenBefehlVonHinzu(getLocalPlayerDPNID(), CBefehlAlsText(befehl.getAlsString()));
  return 0;
}

// If the game cannot be created, the function leaves before the waiting flag is set and before
// beendeInitialisierung, so the broker does not go on as if a game were running.
void ABefehlsVermittlerNetzwerk::initialisiereSimulation(ASimulationsParameter & parameter)
{
  if (!CSLSimulation::initialisiere(parameter))
  {
    CLog::fehler("Netzwerk: das Spiel liess sich nicht anlegen");
    return;
  }
  mbWartend = true;
  beendeInitialisierung();
}

// With mbMitAbsenderEintraegen on, a sender entry goes in front whenever the sender changes, not
// before each command. Moves a and b of sender 5 and then c of sender 7 give the list: sender 5,
// a, b, sender 7, c. fuehreAlleAuszufuehrendenBefehleAus relies on this order to know for whom a
// command acts.
void ABefehlsVermittlerNetzwerk::fuegeAbzuschickendenBefehlVonHinzu(std::uint32_t absender, const CBefehlAlsText & befehl)
{
  if (mbMitAbsenderEintraegen && (!mbHatLetztenAbsender || mLetzterAbsender != absender))
  {
    const CSimulationsBefehlZyklusAbsender eintrag(absender);
    mVersandListe.push_back(CBefehlAlsText(eintrag.getAlsString()));
    mbHatLetztenAbsender = true;
    mLetzterAbsender = absender;
  }
  mVersandListe.push_back(befehl);
}

// Sends the cycle message even when the list is empty. Whoever also needs these commands for
// execution must copy them before, because the list is cleared here.
void ABefehlsVermittlerNetzwerk::verschickeAlleAbzuschickendeBefehle()
{
  CSimulationsBefehlZyklus zyklus(mZyklusNummer, getLocalPlayerDPNID(), mVersandListe);
  versende(getEmpfaenger(), zyklus);
  mVersandListe.clear();
  // Each list is read with no acting player at its start, so the next one has to open with a
  // sender entry of its own, even if the sender stays the same.
  mbHatLetztenAbsender = false;
}

void ABefehlsVermittlerNetzwerk::anmeldenAnGrundTakt()
{
  // mpTaktVerbindung doubles as the mark of being registered; a second call would otherwise
  // replace handlers the clock still holds.
  if (mpTaktVerbindung)
    return;
  mpTaktVerbindung = std::make_unique<CEreignisBehandler0<ABefehlsVermittlerNetzwerk>>(this, &ABefehlsVermittlerNetzwerk::wennGrundTakt);
  mpSchrittVerbindung =
    std::make_unique<CEreignisBehandler0<ABefehlsVermittlerNetzwerk>>(this, &ABefehlsVermittlerNetzwerk::wennSchrittBeginnt);
  // The 3 given here must be the one given to abmeldenVonTakt.
  anmeldenAnTakt(mpTaktVerbindung.get(), 3, 0);
  anmeldenAnWegeSystemTakt(mpSchrittVerbindung.get());
}

// May be called repeatedly, as from the destructor after an earlier call. The handlers are
// released after they have left the clock, since the clock was given their bare addresses.
void ABefehlsVermittlerNetzwerk::abmeldenVonGrundTakt()
{
  if (!mpTaktVerbindung)
    return;
  // The clock goes with its game: a broker that outlives the game has nothing to leave.
  if (existiertTaktManager())
  {
    abmeldenVonTakt(mpTaktVerbindung.get(), 3);
    abmeldenVonWegeSystemTakt(mpSchrittVerbindung.get());
  }
  mpTaktVerbindung.reset();
  mpSchrittVerbindung.reset();
}

// Ticks alternate between execution and continuation, so one cycle takes two of them. The number
// rises after wennExekutionsTakt, which therefore still works with the number of the cycle it
// carries out.
void ABefehlsVermittlerNetzwerk::wennGrundTakt()
{
  if (mbExekutieren)
  {
    wennExekutionsTakt();
    ++mZyklusNummer;
  }
  else
    wennWeiterTakt();
  mbExekutieren = !mbExekutieren;
}

void ABefehlsVermittlerNetzwerk::wennSchrittBeginnt()
{
  if (!mbAusfuehrungFaellig)
    return;
  // Cleared before the call, so that the work itself may ask for another execution at the next
  // step without losing the request.
  mbAusfuehrungFaellig = false;
  wennAusfuehrungFaellig();
}

// The flag is set even without a simulation, whereas the pause needs one; wartenBeenden mirrors
// this.
void ABefehlsVermittlerNetzwerk::warten()
{
  mbWartend = true;
  if (CSLSimulation::istInitialisiert())
    CSLSimulation::pausiere(true);
}

void ABefehlsVermittlerNetzwerk::wartenBeenden()
{
  mbWartend = false;
  if (CSLSimulation::istInitialisiert())
    CSLSimulation::pausiere(false);
}

// Answers whether a received command is being carried out at this moment. When it answers false,
// dpnid keeps the value the caller gave it.
bool ABefehlsVermittlerNetzwerk::getEmpfangsAbsender(std::uint32_t & dpnid)
{
  if (msEmpfangLaeuft)
    dpnid = msEmpfangsAbsender;
  return msEmpfangLaeuft;
}

// Finds the player belonging to a participant: first the local one by this machine's own number,
// then the list by identity, where participant 7 is the player with the identity text "#7". Null
// when neither matches, for instance while a participant has no player yet.
ISpieler * ABefehlsVermittlerNetzwerk::getSpielerZuDPNID(std::uint32_t dpnid)
{
  ISpieler * lokal = CVermittlerLokalerSpieler::spieler();
  if (lokal != nullptr && dpnid == getLocalPlayerDPNID())
    return lokal;
  // Compared as text, so that looking a participant up changes no identity counter.
  const std::string id = "#" + std::to_string(dpnid);
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (spieler->getObjektID().getText() == id)
      return spieler;
  return nullptr;
}

bool ABefehlsVermittlerNetzwerk::nenntDenAbsender(const ASimulationsBefehl & befehl, const ISpieler * genannt)
{
  // A command not read from text was made on this machine, so there is no sender it could
  // contradict.
  if (!befehl.istAusText())
    return true;
  const ISpieler * handelnder = befehl.getHandelnderSpieler();
  // A missing named player or a missing acting player counts as a mismatch, so a command whose
  // sender could not be resolved is refused.
  if (genannt != nullptr && handelnder != nullptr && genannt->istGleicherSpielerWie(*handelnder))
    return true;
  CLog::fehler("Netzwerk: Befehl " + befehl.getBefehlsName() + " nennt einen anderen Spieler als seinen Absender; verworfen");
  return false;
}

// The name is the first word of the text, up to the first white space; leading white space is
// skipped and an empty text gives an empty name. The rights can thus be checked before the whole
// command is built.
std::string ABefehlsVermittlerNetzwerk::befehlsNameVon(const std::string & text)
{
  std::istringstream ein(text);
  std::string name;
  ein >> name;
  return name;
}

// Checks a command that arrives on its own, outside a cycle list. A guest listens to the host
// alone; the host hears the guests, but not with the rights reserved for himself. Lobby rights end
// with the initialisation phase, session rights hold in both phases. Game moves fall to the
// default on either side, since they travel in cycle messages.
bool ABefehlsVermittlerNetzwerk::nimmtAn(const std::string & befehlsName, std::uint32_t absender) const
{
  const bool lobby = mbInitialisierungsPhase;
  if (!istHost())
  {
    if (absender != getHostDPNID())
      return false;
    switch (ASimulationsBefehl::getSendeRechtVon(befehlsName))
    {
    case ESendeRecht::mcLobbyJeder:
    case ESendeRecht::mcLobbyVomHost:
    case ESendeRecht::mcLobbyUeberDenHost:
      return lobby;
    case ESendeRecht::mcSitzungJeder:
    case ESendeRecht::mcSitzungVomHost:
    case ESendeRecht::mcSitzungUeberDenHost:
      return true;
    default:
      return false;
    }
  }
  // The host never hears himself; what only he may send comes from nobody else.
  if (absender == getLocalPlayerDPNID())
    return false;
  switch (ASimulationsBefehl::getSendeRechtVon(befehlsName))
  {
  case ESendeRecht::mcLobbyJeder:
  case ESendeRecht::mcLobbyUeberDenHost:
    return lobby;
  case ESendeRecht::mcSitzungJeder:
  case ESendeRecht::mcSitzungUeberDenHost:
    return true;
  default:
    return false;
  }
}

// Stricter than nimmtInHostListeAn by one right: mcHostEintrag is missing here, so an entry
// reserved for the host's list is refused in a cycle message.
bool ABefehlsVermittlerNetzwerk::nimmtInZyklusNachrichtAn(const std::string & befehlsName)
{
  const ESendeRecht recht = ASimulationsBefehl::getSendeRechtVon(befehlsName);
  return recht == ESendeRecht::mcSpielzug || recht == ESendeRecht::mcZyklusEintrag;
}

bool ABefehlsVermittlerNetzwerk::nimmtInHostListeAn(const std::string & befehlsName)
{
  const ESendeRecht recht = ASimulationsBefehl::getSendeRechtVon(befehlsName);
  return recht == ESendeRecht::mcSpielzug || recht == ESendeRecht::mcZyklusEintrag || recht == ESendeRecht::mcHostEintrag;
}

// Fired when an admitted start command turns out to be unreadable. One event for the process, made
// at the first call, so listeners can join without a broker.
CEreignis0 & ABefehlsVermittlerNetzwerk::startAbgelehnt()
{
  static CEreignis0 ereignis;
  return ereignis;
}

// The right is checked by name before anything is built from the text. The command object goes to
// the caller's pointer, so it outlives this call; after a refusal the pointer is left as it was,
// after an unreadable text it is null.
std::int32_t ABefehlsVermittlerNetzwerk::behandleEmpfangVon(std::uint32_t absender, const std::string & text,
                                                             std::unique_ptr<ISimulationsBefehl> & befehl)
{
  const std::string name = befehlsNameVon(text);
  if (!nimmtAn(name, absender))
  {
    CLog::warnung("Netzwerk: Befehl " + name + " von Spieler " + std::to_string(absender) + " nicht angenommen");
    return 0;
  }
  befehl.reset(ASimulationsBefehl::newNachricht(text, getSpielerZuDPNID(absender)));
  if (!befehl)
  {
    CLog::warnung("Netzwerk: unlesbaren Befehl von Spieler " + std::to_string(absender) + " verworfen");
    if (name == mcStartBefehl)
      startAbgelehnt().feuern();
    return 0;
  }
  // Lives until the return, so that the command can ask for its sender through getEmpfangsAbsender
  // while it runs.
  CVermittlerEmpfang empfang(msEmpfangLaeuft, msEmpfangsAbsender, absender);
  return behandleEmpfang(*befehl);
}

std::int32_t ABefehlsVermittlerNetzwerk::behandleEmpfang(ISimulationsBefehl & befehl)
{
  befehl.fuehreAus();
  return 0;
}

std::int32_t ABefehlsVermittlerNetzwerk::versende(const std::uint32_t & empfaenger, ISimulationsBefehl & befehl)
{
  if (!ADirectPlayKlient::existiertDP())
    return DPNERR_UNINITIALIZED;
  CNetzwerkNachrichtMsgIDReceive nachricht(befehl);
  return ADirectPlayKlient::getDP().SendTo(empfaenger, &nachricht.getBufferDesc(), mMsgSendenTimeOut, nullptr,
                                           nullptr, mDXSendFlags);
}

// The buffer points straight into the text and its size leaves out the terminating zero. The cast
// removes const because the descriptor wants a plain pointer.
std::int32_t ABefehlsVermittlerNetzwerk::versende(const std::uint32_t & empfaenger, const std::string & text)
{
  if (!ADirectPlayKlient::existiertDP())
    return DPNERR_UNINITIALIZED;
  DPN_BUFFER_DESC puffer;
  puffer.dwBufferSize = static_cast<DWORD>(text.size());
  puffer.pBufferData = reinterpret_cast<unsigned char *>(const_cast<char *>(text.data()));
  return ADirectPlayKlient::getDP().SendTo(empfaenger, &puffer, mMsgSendenTimeOut, nullptr, nullptr, mDXSendFlags);
}

void ABefehlsVermittlerNetzwerk::fuehreAlleAuszufuehrendenBefehleAus()
{
  // Taken out first: a command may add to the lists while it runs.
  std::list<CBefehlAlsText> liste;
  liste.swap(mExekutionsListe);
  // Stands for nobody until the first sender entry is read; from then on it holds for the commands
  // that follow, up to the next such entry.
  ISpieler * handelnder = nullptr;
  for (const CBefehlAlsText & text : liste)
  {
    const std::string name = befehlsNameVon(text.getText());
    // Checked again at execution, where the last gate before the simulation is. The entry is
    // skipped, but the rest of the list is still carried out.
    if (!nimmtInHostListeAn(name))
    {
      CLog::fehler("Netzwerk: Befehl " + name + " gehoert in keine Zyklusliste; verworfen");
      continue;
    }
    if (ASimulationsBefehl::getSendeRechtVon(name) != ESendeRecht::mcSpielzug)
    {
      // The brokers' own entries are read here, never carried out as game commands.
      std::unique_ptr<ISimulationsBefehl> eintrag(ASimulationsBefehl::newNachricht(text.getText()));
      // A sender entry changes who acts next, a departure removes its player at exactly this place
      // among the commands, and a checksum entry is compared with the one of this machine. The
      // place matters: a departure carried out earlier or later than on another machine would let
      // the games drift apart.
      if (const auto * absender = dynamic_cast<const CSimulationsBefehlZyklusAbsender *>(eintrag.get()))
        handelnder = getSpielerZuDPNID(absender->getDPNID());
      else if (const auto * abschied = dynamic_cast<const CSimulationsBefehlZyklusAbschied *>(eintrag.get()))
        CNetzwerkNachrichtEntferneSpieler::entferneAusDemSpiel(abschied->getDPNID(), abschied->getSitzungsGrund(),
                                                               abschied->getAbschied(), abschied->getZyklus());
      else if (const auto * summe = dynamic_cast<const CSimulationsBefehlZyklusPruefsumme *>(eintrag.get()))
        wennPruefsummeDesHosts(*summe);
      else
      {
        CLog::fehler("Netzwerk: unlesbarer Eintrag " + name + " in der Zyklusliste; verworfen");
        // An unreadable sender entry must not let the commands after it act for the one before.
        handelnder = nullptr;
      }
      continue;
    }
    // The acting player comes from the sender entry, not from the text of the command itself;
    // nenntDenAbsender compares the two.
    std::unique_ptr<ISimulationsBefehl> befehl(ASimulationsBefehl::newNachricht(text.getText(), handelnder));
    if (befehl)
      befehl->fuehreAus();
  }
}

// Appends a copy and leaves the send list as it is, so it has to run before
// verschickeAlleAbzuschickendeBefehle empties that list. Entries already waiting keep their place
// in front.
void ABefehlsVermittlerNetzwerk::kopiereAlleAbzuschickendenBefehleZudenAuszufuehrendenBefehlen()
{
  mExekutionsListe.insert(mExekutionsListe.end(), mVersandListe.begin(), mVersandListe.end());
}

// Shared by all brokers, as the message handler is static and knows no broker. Access goes through
// kaNachrichtenQueue, because the handler pushes from the session's worker thread.
std::list<INetzwerkNachricht *> & ABefehlsVermittlerNetzwerk::nachrichtenQueue()
{
  static std::list<INetzwerkNachricht *> queue;
  return queue;
}

CKritischerAbschnitt & ABefehlsVermittlerNetzwerk::kaNachrichtenQueue()
{
  static CKritischerAbschnitt abschnitt;
  return abschnitt;
}

void ABefehlsVermittlerNetzwerk::pushNachricht(INetzwerkNachricht * nachricht)
{
  // The handler passes on whatever newNachricht gives it, null included. A null in the queue would
  // look like its end to the loops that pop until null.
  if (nachricht == nullptr)
    return;
  kaNachrichtenQueue().betrete();
  nachrichtenQueue().push_back(nachricht);
  kaNachrichtenQueue().verlasse();
}

// Ownership passes to the caller, and null means the queue is empty. Test and removal lie under
// one lock, so no other thread can take the message between them.
INetzwerkNachricht * ABefehlsVermittlerNetzwerk::popNachricht()
{
  INetzwerkNachricht * nachricht = nullptr;
  kaNachrichtenQueue().betrete();
  if (istNachrichtVorhanden())
  {
    nachricht = nachrichtenQueue().front();
    nachrichtenQueue().pop_front();
  }
  kaNachrichtenQueue().verlasse();
  return nachricht;
}

// Takes no lock of its own; popNachricht calls it with the section already entered.
bool ABefehlsVermittlerNetzwerk::istNachrichtVorhanden() { return !nachrichtenQueue().empty(); }

bool ABefehlsVermittlerNetzwerk::spieltMitAnderen() const { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() > 0; }

// After the messages have run, this object may be gone, so the rest goes through CSLNetzwerk and
// touches no member of its own. In the lobby or without a simulation there is nobody to wait for,
// and a leftover waiting hint is cleared.
void ABefehlsVermittlerNetzwerk::schrittNichtBlockierend()
{
  fuehreAlleNachrichtenAus();
  // Looked up afresh: a message may have ended the session and its broker.
  if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() && !CSLNetzwerk::getBefehlsVermittlerNetzwerk().istInInitialisierungsPhase() &&
      CSLSimulation::istInitialisiert())
  {
    // Comes before pruefeWarten, so that the waiting times are already shifted past a pause of
    // this machine when the waiting is judged.
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().pruefeLebenszeichen();
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().pruefeWarten();
  }
  else if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().setWarteHinweis({});
}

void ABefehlsVermittlerNetzwerk::teilnehmerGeht(std::uint32_t dpnid, std::uint32_t sitzungsGrund, std::uint16_t)
{
  // The set remembers who has left; a second report about the same participant ends here and is
  // not logged again.
  if (!mAusgeschieden.insert(dpnid).second)
    return;
  CLog::info("Netzwerk: " + nameVon(dpnid) + " (Spieler " + std::to_string(dpnid) + ") ist nicht mehr in der Sitzung (Grund " +
             std::to_string(sitzungsGrund) + ", Zyklus " + std::to_string(mZyklusNummer) + ")");
}

std::string ABefehlsVermittlerNetzwerk::nameVon(std::uint32_t dpnid)
{
  if (const ISpieler * spieler = getSpielerZuDPNID(dpnid); spieler != nullptr && !spieler->getNamen().empty())
    return spieler->getNamen();
  return "Spieler " + std::to_string(dpnid);
}

// Rewrites the own player's heading as that of a network player, so that the texts of two machines
// can be compared. The line break in the pattern ties a match to the start of a line. The
// replacement does not contain the pattern, so searching on from the same place comes to an end.
std::string ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(std::string text)
{
  const std::string lokal = "\nLokalerSpieler (";
  const std::string netz = "\nNetzwerkSpieler (";
  for (std::size_t stelle = text.find(lokal); stelle != std::string::npos; stelle = text.find(lokal, stelle))
    text.replace(stelle, lokal.size(), netz);
  return text;
}

std::uint64_t ABefehlsVermittlerNetzwerk::berechnePruefsumme()
{
  if (!CSLSimulation::istInitialisiert())
    return 0;
  // Hashed as it is written: the text of a busy game runs to megabytes, and holding it whole, then
  // a copy without the own player, cost more than the hash.
  CPruefsummenPuffer puffer;
  std::ostream aus(&puffer);
  // The classic locale keeps digits and decimal points the same on machines with different
  // regional settings; otherwise equal games would give different sums.
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  return puffer.getSumme();
}

// Also gives the sums of the single blocks, their first lines and the whole text, for finding
// where two games differ. bloecke and ersteZeilen run in parallel: the same index means the same
// block. Without a simulation all three stay empty and the sum is 0.
std::uint64_t ABefehlsVermittlerNetzwerk::berechnePruefsumme(TBlockSummen & bloecke, std::vector<std::uint32_t> & ersteZeilen,
                                                             std::string & text)
{
  bloecke.clear();
  ersteZeilen.clear();
  text.clear();
  if (!CSLSimulation::istInitialisiert())
    return 0;
  CPruefsummenPuffer puffer(&text);
  std::ostream aus(&puffer);
  aus.imbue(std::locale::classic());
  CSpielstandBloecke::beobachte(aus, &puffer);
  aus << CSLSimulation::getSimulationsObjekt();
  // The observer points at the local buffer, so it is taken off the stream before the buffer is
  // closed and read.
  CSpielstandBloecke::beobachte(aus, nullptr);
  puffer.beende();
  const std::uint64_t summe = puffer.getSumme();
  for (const CPruefsummenPuffer::SBlock & block : puffer.getBloecke())
  {
    bloecke.emplace_back(block.name, block.summe);
    ersteZeilen.push_back(block.ersteZeile);
  }
  return summe;
}

std::string & ABefehlsVermittlerNetzwerk::pruefOrdner()
{
  static std::string ordner;
  return ordner;
}

// An empty folder setting means the log folder.
std::string ABefehlsVermittlerNetzwerk::getPruefOrdner()
{
  return pruefOrdner().empty() ? CDateiName(std::string("%LogDir%")).getName() : pruefOrdner();
}

// Due when the cycle number divides evenly: with a distance of 50 that is cycle 0, 50, 100 and so
// on. The distance must not be 0. The sum is filed under the simulation step, which the comparing
// machine looks up in its own table.
void ABefehlsVermittlerNetzwerk::pruefsummeWennFaellig()
{
  if (mZyklusNummer % mPruefAbstand != 0 || !CSLSimulation::istInitialisiert())
    return;
  const std::uint32_t schritt = CSLSimulation::getSimulationsObjekt().getZeitInSchritten();
  SEigenePruefung & pruefung = mEigeneSummen[schritt];
  pruefung.zyklus = mZyklusNummer;
  pruefung.gemeldet = false;
  pruefung.summe = berechnePruefsumme(pruefung.bloecke, pruefung.ersteZeilen, pruefung.text);
  mLetzterPruefZyklus = mZyklusNummer;
  // A handful is enough: the others answer within a few cycles or are dropped. The texts, which
  // run to megabytes, only of the last two checks.
  while (mEigeneSummen.size() > 32)
    mEigeneSummen.erase(mEigeneSummen.begin());
  // Steps grow, so the oldest check stands first: of five, the first three lose their text but
  // keep sums and blocks. The size test comes first, as going back two from the end needs two
  // entries. Swapping with an empty string gives the memory back, which clear need not do.
  for (auto eintrag = mEigeneSummen.begin(); mEigeneSummen.size() > 2 && eintrag != std::prev(mEigeneSummen.end(), 2); ++eintrag)
    std::string().swap(eintrag->second.text);
  const CSimulationsBefehlZyklusPruefsumme eintrag(mZyklusNummer, schritt, pruefung.summe, pruefung.bloecke);
  fuegeAbzuschickendenBefehlHinzu(CBefehlAlsText(eintrag.getAlsString()));
}

// False when that step was not checked here or is already dropped; summe is then left untouched.
bool ABefehlsVermittlerNetzwerk::getEigenePruefsumme(std::uint32_t schritt, std::uint64_t & summe) const
{
  const auto eintrag = mEigeneSummen.find(schritt);
  if (eintrag == mEigeneSummen.end())
    return false;
  summe = eintrag->second.summe;
  return true;
}

ABefehlsVermittlerNetzwerk::TBlockSummen ABefehlsVermittlerNetzwerk::getEigeneBlockSummen(std::uint32_t schritt) const
{
  const auto eintrag = mEigeneSummen.find(schritt);
  return eintrag != mEigeneSummen.end() ? eintrag->second.bloecke : TBlockSummen{};
}

// Uses the reporting of a mismatch to write out the newest text, with no foreign sums to compare
// against. It does nothing without a check, and writes nothing if that step was already reported.
void ABefehlsVermittlerNetzwerk::schreibeLetztenPruefText()
{
  if (!mEigeneSummen.empty())
    meldeAbweichendenBlock(mEigeneSummen.rbegin()->first, {}, "Netzwerk: " + nameVon(getLocalPlayerDPNID()));
}

std::string ABefehlsVermittlerNetzwerk::meldeAbweichendenBlock(std::uint32_t schritt, const TBlockSummen & gegen,
                                                               const std::string & wer)
{
  const auto eintrag = mEigeneSummen.find(schritt);
  if (eintrag == mEigeneSummen.end())
    return {};
  SEigenePruefung & pruefung = eintrag->second;
  const std::string block = CSimulationsBefehlZyklusPruefsumme::ersterAbweichenderBlock(pruefung.bloecke, gegen);
  // Each check is logged and written once, though several participants may differ in the same
  // step. The name of the block is still returned, as it depends on whose sums are compared.
  if (pruefung.gemeldet)
    return block;
  pruefung.gemeldet = true;
  std::string zeile;
  for (std::size_t i = 0; i < pruefung.bloecke.size() && i < pruefung.ersteZeilen.size(); ++i)
    if (pruefung.bloecke[i].first == block)
      zeile = " (ab Zeile " + std::to_string(pruefung.ersteZeilen[i]) + ")";
  std::string datei;
  // Older checks have lost their text to pruefsummeWennFaellig; then the log line stands without a
  // file. Step 1200 on participant 7 becomes pruefung_1200_7.txt.
  if (!pruefung.text.empty())
  {
    // Named after the step and this machine, so that the texts of all machines can lie side by side.
    const std::filesystem::path pfad =
      std::filesystem::path(getPruefOrdner()) / ("pruefung_" + std::to_string(schritt) + "_" + std::to_string(getLocalPlayerDPNID()) + ".txt");
    std::error_code fehler;
    // With the error code the call does not throw; a folder that could not be made shows when the
    // file is written.
    std::filesystem::create_directories(pfad.parent_path(), fehler);
    std::ofstream aus(pfad, std::ios::binary);
    aus << pruefung.text;
    // Closed before the stream is tested, so that an error while the last bytes are written out
    // counts too.
    aus.close();
    datei = aus ? "; der Text dieses Rechners steht in " + pfad.string() : "; der Text liess sich nicht nach " + pfad.string() + " schreiben";
  }
  CLog::fehler(wer + ": erster abweichender Block in Schritt " + std::to_string(schritt) + ": " +
               (block.empty() ? std::string("unbekannt") : block + zeile) + datei);
  return block;
}

void ABefehlsVermittlerNetzwerk::pruefeLebenszeichen()
{
  const auto jetzt = std::chrono::steady_clock::now();
  // The gap is the time since the previous pass, so the old value has to be read before the next
  // line replaces it.
  const auto luecke = jetzt - mLetzterWarteBlick;
  mLetzterWarteBlick = jetzt;
  if (!mbLebenszeichenBegonnen)
    mbLebenszeichenBegonnen = true; // the lobby before is no stall
  else if (luecke > std::chrono::milliseconds(mcEigeneLueckeMs))
  {
    // A pause of this machine itself (a stopped process, a machine that slept) is not the others'
    // silence: what they sent meanwhile still lies in the socket. Waits count on from before it,
    // never from later than now (what was read in this pass is already now).
    CLog::warnung("Netzwerk: dieser Rechner stand selbst " +
                  std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(luecke).count()) + " ms still");
    // Example: a wait began at second 10, the last pass was at 12 and now it is 20. The gap of 8
    // moves the start to 18, so the wait still counts 2 seconds, as before the pause. A life sign
    // read in this pass at 20 would land at 28 and is held at 20.
    auto verschiebe = [&](std::chrono::steady_clock::time_point & zeit) { zeit = std::min(zeit + luecke, jetzt); };
    verschiebe(mWarteBeginn);
    verschiebe(mHostHinweisZeit);
    for (auto & eintrag : mLebenszeichen)
      verschiebe(eintrag.second);
    // The others count this machine's silence from the last life sign it sent, which lies before
    // the pass this gap starts at: a gap just short of the deadline can still be past theirs.
    if (jetzt - mLetztesLebenszeichen >= std::chrono::milliseconds(mWarteFristMs))
      mbSelbstUeberDieFristGestanden = true;
  }
  if (jetzt - mLetztesLebenszeichen < std::chrono::milliseconds(mcLebenszeichenAbstandMs))
    return;
  // Left out of the shift above, since the others measure from the true time of sending.
  mLetztesLebenszeichen = jetzt;
  versende(getEmpfaenger(), CSimulationsBefehlLebenszeichen().getAlsString());
}

// Null when no session runs. The static functions below go through it, as a message may still call
// them after the broker has gone.
ABefehlsVermittlerNetzwerk * ABefehlsVermittlerNetzwerk::derSitzung()
{
  return CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() ? &CSLNetzwerk::getBefehlsVermittlerNetzwerk() : nullptr;
}

// Creates the entry at a participant's first life sign; until then stilleVon counts him as silent
// for the whole wait.
void ABefehlsVermittlerNetzwerk::lebenszeichenVon(std::uint32_t dpnid)
{
  if (ABefehlsVermittlerNetzwerk * sitzung = derSitzung())
    sitzung->mLebenszeichen[dpnid] = std::chrono::steady_clock::now();
}

int ABefehlsVermittlerNetzwerk::getLetzterPruefZyklus()
{
  const ABefehlsVermittlerNetzwerk * sitzung = derSitzung();
  return sitzung != nullptr ? sitzung->mLetzterPruefZyklus : 0;
}

// The text belongs to the broker, so a caller who needs it beyond the session must copy it.
const std::string & ABefehlsVermittlerNetzwerk::getWarteHinweis()
{
  static const std::string keiner;
  const ABefehlsVermittlerNetzwerk * sitzung = derSitzung();
  return sitzung != nullptr ? sitzung->mWarteHinweis : keiner;
}

// Silence cannot be longer than the wait itself. With a wait of 3000 ms, a sign 800 ms ago gives
// 800 and one 5000 ms ago gives 3000.
std::uint32_t ABefehlsVermittlerNetzwerk::stilleVon(std::uint32_t dpnid, std::uint32_t warteMillisekunden) const
{
  const auto zeichen = mLebenszeichen.find(dpnid);
  if (zeichen == mLebenszeichen.end())
    return warteMillisekunden;
  const auto seit = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - zeichen->second).count();
  return static_cast<std::uint32_t>(std::clamp<long long>(seit, 0, warteMillisekunden));
}

// Measures one unbroken wait over repeated calls: the first call with true sets the start and
// gives 0, later ones give the time since. A call with false ends the measurement, so the next
// wait begins at 0 again.
std::uint32_t ABefehlsVermittlerNetzwerk::warteMillisekunden(bool wartet)
{
  const auto jetzt = std::chrono::steady_clock::now();
  if (!wartet)
  {
    mbWartetGemessen = false;
    return 0;
  }
  if (!mbWartetGemessen)
  {
    mbWartetGemessen = true;
    mWarteBeginn = jetzt;
  }
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(jetzt - mWarteBeginn).count());
}

// Participants 3 and 5 without known names, after 4 seconds, give "Warte auf Spieler 3, Spieler 5
// seit 4 s".
std::string ABefehlsVermittlerNetzwerk::warteText(const std::vector<std::uint32_t> & wartetAuf, std::uint32_t sekunden)
{
  std::string namen;
  for (std::uint32_t dpnid : wartetAuf)
    namen += (namen.empty() ? "" : ", ") + nameVon(dpnid);
  return "Warte auf " + namen + " seit " + std::to_string(sekunden) + " s";
}

std::uint32_t ABefehlsVermittlerNetzwerk::getMillisekundenSeitHostHinweis() const
{
  const auto seit = std::chrono::steady_clock::now() - mHostHinweisZeit;
  // Held within 32 bits, so that a very long silence stays at the maximum and does not wrap round
  // to a small number.
  return static_cast<std::uint32_t>(std::clamp<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(seit).count(), 0, 0xFFFFFFFFll));
}

void ABefehlsVermittlerNetzwerk::wartetAufLautHost(std::uint32_t sekunden, const std::vector<std::uint32_t> & wartetAuf)
{
  ABefehlsVermittlerNetzwerk * sitzung = derSitzung();
  if (sitzung == nullptr)
    return;
  // Renewed for an empty list too: the host's word that nobody is missing is still a sign of him,
  // and it clears the hint.
  sitzung->mHostHinweisZeit = std::chrono::steady_clock::now();
  sitzung->setWarteHinweis(wartetAuf.empty() ? std::string() : warteText(wartetAuf, sekunden));
}

void ABefehlsVermittlerNetzwerk::fuehreAlleNachrichtenAus()
{
  // Each message is taken out before it runs, so the queue is not locked during execution and the
  // worker thread can go on pushing. What arrives meanwhile is handled in the same loop.
  while (INetzwerkNachricht * nachricht = popNachricht())
  {
    // Frees the message also when its execution ends with an exception.
    std::unique_ptr<INetzwerkNachricht> besitz(nachricht);
    besitz->fuehreAus();
  }
}

void ABefehlsVermittlerNetzwerk::loescheAlleNachrichten()
{
  while (INetzwerkNachricht * nachricht = popNachricht())
    delete nachricht;
}

// A guest takes the name the host has announced for this participant, or the wish in its session
// form until one is known, and stores nothing. The host decides, records the name and sends the
// whole list to the others.
std::string ABefehlsVermittlerNetzwerk::nameFuerNeuenTeilnehmer(std::uint32_t dpnid, const std::string & wunsch)
{
  const std::string sitzungsName = CSimulationsBefehlSpielerNamen::alsSitzungsName(wunsch);
  if (!istHost())
  {
    const auto gegeben = mSitzungsNamen.find(dpnid);
    return gegeben != mSitzungsNamen.end() ? gegeben->second : sitzungsName;
  }
  // The host comes first and keeps his name; whoever comes later and wishes a name taken gets one
  // of his own.
  std::map<std::uint32_t, std::string> andere = mSitzungsNamen;
  // The participant's own earlier entry must not count as taken, or asking again for the same name
  // would give him a different one.
  andere.erase(dpnid);
  const std::string name = CSimulationsBefehlSpielerNamen::eindeutigerName(sitzungsName, andere);
  mSitzungsNamen[dpnid] = name;
  if (name != sitzungsName)
    CLog::info("Netzwerk: der Name \"" + sitzungsName + "\" ist vergeben; Spieler " + std::to_string(dpnid) + " heisst \"" + name +
               "\"");
  if (dpnid != getLocalPlayerDPNID())
    versende(getEmpfaenger(), CSimulationsBefehlSpielerNamen(mSitzungsNamen).getAlsString());
  return name;
}

// Names are stored even for participants who have no player yet; nameFuerNeuenTeilnehmer finds
// them when the player is made. Players already there are renamed when the name differs. Entries
// missing from the host's list stay as they are.
void ABefehlsVermittlerNetzwerk::uebernimmNamen(const std::map<std::uint32_t, std::string> & namen)
{
  for (const auto & [dpnid, name] : namen)
  {
    mSitzungsNamen[dpnid] = name;
    if (auto * spieler = dynamic_cast<ASpieler *>(getSpielerZuDPNID(dpnid)); spieler != nullptr && spieler->getNamen() != name)
    {
      CLog::info("Netzwerk: Spieler " + std::to_string(dpnid) + " heisst laut Host \"" + name + "\"");
      spieler->setName(name);
    }
  }
}

void ABefehlsVermittlerNetzwerk::vergissNamen(std::uint32_t dpnid)
{
  // In the lobby a name becomes free again when its bearer leaves. Once the game runs it stays
  // taken.
  if (mbInitialisierungsPhase)
    mSitzungsNamen.erase(dpnid);
}
