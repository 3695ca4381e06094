/*
 * Manages the program's single network session through static members: the session object, the
 * command broker and a state that the object's worker thread reads too. host and join start the
 * object if needed, forget the players of an earlier lobby, reset the state, install a broker and
 * then open the session; close and beenden take the broker out again. Searches are numbered so
 * that late answers to an old one can be told apart. The state has to outlive the session object.
 */
#include "network/CSLNetzwerk.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CApplicationDescription.h"
#include "network/CBefehlsVermittlerHost.h"
#include "network/CBefehlsVermittlerPeer.h"
#include "network/CDPAddress.h"
#include "network/CDirectPlay.h"
#include "network/CEnumHost.h"
#include "network/CServerBeschreibung.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSpielerListe.h"

// 0 means there is no search to cancel.
DPNHANDLE CSLNetzwerk::mEnumAsynchHandle = 0;
std::uintptr_t CSLNetzwerk::msLetzteSuche = 0;
std::atomic<CSLNetzwerk::SSitzungsZustand *> CSLNetzwerk::mpZustand{nullptr};
std::unique_ptr<IDirectPlayAbstraktion> CSLNetzwerk::mpDP;
std::unique_ptr<ABefehlsVermittlerNetzwerk> CSLNetzwerk::mpBefehlsVermittler;
// The broker to put back when the network's own is removed; not owned.
IBefehlsVermittler * CSLNetzwerk::mpVorherigerVermittler = nullptr;

// Built on first use and shared by all sessions, so values set for one session stay until they are
// overwritten.
CApplicationDescription & CSLNetzwerk::appDesc()
{
  static CApplicationDescription beschreibung(mSolvarienGUID, mSLSessionName, mSLMaxPlayers);
  return beschreibung;
}

CEnumHostListe & CSLNetzwerk::enumHostListe()
{
  static CEnumHostListe liste;
  return liste;
}

void CSLNetzwerk::starten()
{
  if (mpDP)
    return;
  // The state comes before the object whose worker thread reads it.
  mpZustand.store(new SSitzungsZustand());
  mpDP = std::make_unique<CDirectPlay>(mSolvarienGUID, mSLPort);
}

void CSLNetzwerk::starten(IDirectPlayAbstraktion & dp)
{
  // Passing the object already held must do nothing, or the reset below would destroy it.
  if (mpDP.get() == &dp)
    return;
  // The object replaced, and with it its worker thread, goes before its state does.
  mpDP.reset();
  delete mpZustand.exchange(new SSitzungsZustand());
  // Ownership passes to this class here; the caller must not delete the object.
  mpDP.reset(&dp);
}

bool CSLNetzwerk::istGestartet() { return mpDP != nullptr; }

void CSLNetzwerk::stelleSicherGestartet()
{
  if (!mpDP)
    starten();
}

void CSLNetzwerk::beenden()
{
  // The simulation gets its earlier broker back while the session object still exists.
  entferneVermittler();
  mEnumAsynchHandle = 0;
  mpDP.reset();
  // Only once no worker thread of the object can read it any more.
  delete mpZustand.exchange(nullptr);
}

void CSLNetzwerk::beginneSitzung()
{
  if (SSitzungsZustand * zustand = mpZustand.load())
  {
    // With no search running, answers to an earlier search no longer match.
    zustand->laufendeSuche = 0;
    zustand->ohneFreienSitz.store(false);
  }
}

void CSLNetzwerk::setOhneFreienSitz(bool voll)
{
  if (SSitzungsZustand * zustand = mpZustand.load())
    zustand->ohneFreienSitz.store(voll);
}

void CSLNetzwerk::setTeilnehmerPlaetze(int anzahl)
{
  // The description takes the limited number even without a session object, and the object is then
  // given that same limited value.
  appDesc().setMaxPlayers(CApplicationDescription::begrenzeSpielerAnzahl(anzahl));
  if (mpDP)
    mpDP->setMaxPlayers(appDesc().getBeschreibung().dwMaxPlayers);
}

void CSLNetzwerk::setSpielLaeuft(bool laeuft)
{
  if (mpDP)
    mpDP->setSpielLaeuft(laeuft);
}

bool CSLNetzwerk::istOhneFreienSitz()
{
  const SSitzungsZustand * zustand = mpZustand.load();
  return zustand != nullptr && zustand->ohneFreienSitz.load();
}

// Returns true only if this call installed the broker. An existing one stays, which also keeps
// mpVorherigerVermittler from being overwritten with the network's own broker.
template <class TVermittler>
bool CSLNetzwerk::installiereVermittler()
{
  if (mpBefehlsVermittler)
    return false;
  mpVorherigerVermittler = ASimulationsBefehl::getInstalliertenBefehlsVermittler();
  mpBefehlsVermittler = std::make_unique<TVermittler>();
  ASimulationsBefehl::setBefehlsVermittler(mpBefehlsVermittler.get());
  return true;
}

void CSLNetzwerk::entferneVermittler()
{
  if (!mpBefehlsVermittler)
    return;
  // Puts the earlier broker back only if ours is still the installed one; a broker that someone
  // else set since then is left alone. This comes before the reset, so the simulation never points
  // to a destroyed broker.
  if (ASimulationsBefehl::getInstalliertenBefehlsVermittler() == mpBefehlsVermittler.get())
    ASimulationsBefehl::setBefehlsVermittler(mpVorherigerVermittler);
  mpVorherigerVermittler = nullptr;
  mpBefehlsVermittler.reset();
}

void CSLNetzwerk::vergissSpielerFruehererLobbys()
{
  // During a game the players belong to the game; only a lobby's players are forgotten.
  if (CSLSimulation::istInitialisiert())
    return;
  if (!ASpieler::getSpielerListe().empty())
    CLog::info("Netzwerk: " + std::to_string(ASpieler::getSpielerListe().size()) +
               " Spieler einer frueheren Lobby entfernt");
  ASpieler::loeschAlleSpielerAusListe();
  CDummySpieler::loescheAlleDummySpieler();
  // The ids are cleared even when the player list was already empty.
  ABefehlsVermittlerNetzwerk::setHostDPNID(0);
  ABefehlsVermittlerNetzwerk::setLocalPlayerDPNID(0);
}

// A name such as Anna "X" becomes Anna X; one that is empty or made up only of quotes gives
// mcServerName.
std::string CSLNetzwerk::serverNameVon(std::string hostName)
{
  // The description quotes its texts: a double quote would end the name early.
  std::erase(hostName, '"');
  return hostName.empty() ? mcServerName : hostName;
}

HRESULT CSLNetzwerk::host(CPlayerInfo & spieler, const CSzenarioBeschreibung & szenario)
{
  stelleSicherGestartet();
  vergissSpielerFruehererLobbys();
  beginneSitzung();
  // Remembers whether this call installed the broker, so that a failed start removes only its own.
  const bool neu = installiereVermittler<CBefehlsVermittlerHost>();
  const CServerBeschreibung server(serverNameVon(spieler.getName()), szenario.getName().getText());
  // The description must be complete before hostGame, which receives it.
  appDesc().setApplicationReservedData(server.alsString());
  // The session admits no more participants than the scenario has seats for.
  appDesc().setMaxPlayers(CApplicationDescription::begrenzeSpielerAnzahl(szenario.getMaximaleSpielerAnzahl()));
  const HRESULT ergebnis = mpDP->hostGame(spieler, appDesc());
  // A session that did not come about leaves the game with the broker it had before.
  if (ergebnis < 0 && neu)
    entferneVermittler();
  return ergebnis;
}

HRESULT CSLNetzwerk::join(CDPAddress & adresse, CPlayerInfo & spieler)
{
  stelleSicherGestartet();
  vergissSpielerFruehererLobbys();
  beginneSitzung();
  const bool neu = installiereVermittler<CBefehlsVermittlerPeer>();
  // The port hosts are asked on: the game's own, unless a test on the loopback moved it.
  adresse.setPort(directPlay8Einstellungen().suchPort);
  const HRESULT ergebnis = mpDP->joinGame(appDesc().getDPNApplicationDesc(), &spieler, adresse.getInterface());
  if (ergebnis < 0 && neu)
    entferneVermittler();
  return ergebnis;
}

// Starts a fresh search with an empty list. The old search is cancelled first, so its answers no
// longer count once the list is empty.
void CSLNetzwerk::enumHosts()
{
  stelleSicherGestartet();
  cancelEnumHosts();
  enumHostListe().entferneAlle();
  starteSuche();
}

// Searches again but keeps the hosts already found in the list.
void CSLNetzwerk::sucheErneut()
{
  stelleSicherGestartet();
  cancelEnumHosts();
  starteSuche();
}

void CSLNetzwerk::starteSuche()
{
  DPN_APPLICATION_DESC gesucht;
  gesucht.dwSize = sizeof(DPN_APPLICATION_DESC);
  gesucht.guidApplication = mSolvarienGUID;
  // The number is stored before EnumHosts starts, so even an immediate answer matches. Counting up
  // first makes the first search 1 and leaves 0 for "none".
  mpZustand.load()->laufendeSuche = ++msLetzteSuche;
  // The context is a number, never read through.
  void * kontext = reinterpret_cast<void *>(msLetzteSuche);
  mpDP->EnumHosts(&gesucht, nullptr, 0, 0, 0, 0, kontext, &mEnumAsynchHandle, 0);
}

void CSLNetzwerk::cancelEnumHosts()
{
  if (mpDP && mEnumAsynchHandle != 0)
    mpDP->CancelAsyncOperation(mEnumAsynchHandle);
  mEnumAsynchHandle = 0;
  if (SSitzungsZustand * zustand = mpZustand.load())
    zustand->laufendeSuche = 0;
}

// Compares the context as a number. If search 1 was replaced by search 2, an answer carrying 1 is
// refused; after a cancel every answer is.
bool CSLNetzwerk::istVonLaufenderSuche(const void * kontext)
{
  const SSitzungsZustand * zustand = mpZustand.load();
  return zustand != nullptr && zustand->laufendeSuche != 0 &&
         reinterpret_cast<std::uintptr_t>(kontext) == zustand->laufendeSuche;
}

HRESULT CSLNetzwerk::close()
{
  stelleSicherGestartet();
  // The handle belongs to the session being closed and must not reach a later cancelEnumHosts.
  mEnumAsynchHandle = 0;
  const HRESULT ergebnis = mpDP->close();
  // Makes the object ready for the next session, since close keeps it. The value returned is that
  // of close alone.
  mpDP->initialize();
  entferneVermittler();
  beginneSitzung();
  return ergebnis;
}

// Leaves the broker and the state in place; close or beenden removes the broker.
HRESULT CSLNetzwerk::terminateSession()
{
  stelleSicherGestartet();
  return mpDP->terminateSession();
}

int CSLNetzwerk::getAnzahlNetzwerkSpieler() { return mpDP ? mpDP->getAnzahlPlayerInfos() : 0; }

// Call only while existiertBefehlsVermittlerNetzwerk is true, since the pointer is not checked.
ABefehlsVermittlerNetzwerk & CSLNetzwerk::getBefehlsVermittlerNetzwerk() { return *mpBefehlsVermittler; }

bool CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() { return mpBefehlsVermittler != nullptr; }

IDirectPlayAbstraktion & CSLNetzwerk::getDP()
{
  stelleSicherGestartet();
  return *mpDP;
}

void CSLNetzwerk::fuegeZuHost(const CEnumHost & host) { enumHostListe().fuegeZu(host); }

// Registering starts the network if needed, because getDP creates the session object.
void CSLNetzwerk::AnmeldenAnBeigetreten(TVerbindungSpieler * verbindung) { getDP().AnmeldenAnBeigetreten(verbindung); }

void CSLNetzwerk::AbmeldenVonBeigetreten(TVerbindungSpieler * verbindung)
{
  // Unlike registering, this must not create a session object just to unregister from it.
  if (mpDP)
    mpDP->AbmeldenVonBeigetreten(verbindung);
}

void CSLNetzwerk::AnmeldenAnVerlassen(TVerbindungSpieler * verbindung) { getDP().AnmeldenAnVerlassen(verbindung); }

void CSLNetzwerk::AbmeldenVonVerlassen(TVerbindungSpieler * verbindung)
{
  if (mpDP)
    mpDP->AbmeldenVonVerlassen(verbindung);
}

void CSLNetzwerk::AnmeldenAnHostListeHatSichVeraendert(CEnumHostListe::TVerbindung * verbindung)
{
  // The host list is separate from the session object, so this works without starting the network,
  // and the list survives beenden.
  enumHostListe().AnmeldenAnVeraenderung(verbindung);
}

void CSLNetzwerk::AbmeldenVonHostListeHatSichVeraendert(CEnumHostListe::TVerbindung * verbindung)
{
  enumHostListe().AbmeldenVonVeraenderung(verbindung);
}
