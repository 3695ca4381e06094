/*
 * Runs the host's lobby: it opens a network session when built and keeps seat rows whose spin
 * value ("Frei", "Netz", "Computer" or "Geschlossen") says who sits there. Joins, departures and
 * ready reports change a seat and then call AktualisiereSpielerAnzeige, which informs the session,
 * updates the start button and sends the lobby state out as one record. The host's own clicks take
 * the same path, but turning a seated player's seat first opens a question. Seat map, ready flags
 * and last accepted values must change together, since the refresh finds changes by comparing
 * them.
 */
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CSicherheitsAbfrageSpielerAusMPSchmeissen.h"
#include "gui/startscreens/CSpielStarter.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"
#include "network/CNetzwerkNachrichtCreatePlayer.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlSpielerAusschliessen.h"
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"
#include "network/CSimulationsBefehlStartScreenChat.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/players/ISpieler.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Both texts are compared with the spin button's current value, so they must match its entries
// exactly.
const char * const mcHostLobbyFrei = "Frei";
const char * const mcHostLobbyNetz = "Netz";
} // namespace

// Lets the chat command ask for a player's seat without knowing the lobby. It holds a plain
// reference, so it must be withdrawn from the command before the lobby goes; the destructor does
// that first.
class CMultiPlayerSzenarioAnzeiger::CChatSitzplan : public CSimulationsBefehlStartScreenChat::ISitzplan
{
public:
  explicit CChatSitzplan(const CMultiPlayerSzenarioAnzeiger & lobby) : mLobby(lobby) {}
  int getSitzVon(const ISpieler * spieler) const override { return mLobby.getSitzplatzMitHost(spieler); }

private:
  const CMultiPlayerSzenarioAnzeiger & mLobby;
};

// Seat rows and start buttons are built first, because opening the session and the first refresh
// write into them. The handlers for ready reports, joins and departures are registered last, when
// every view they touch exists.
CMultiPlayerSzenarioAnzeiger::CMultiPlayerSzenarioAnzeiger(const CViewRechteck & rechteck,
                                                           CSzenarioBeschreibung * szenario,
                                                           std::string schwierigkeitsGrad)
  : AFreiesSpielUndMultiPlayerGrundAnzeiger(rechteck, szenario, std::move(schwierigkeitsGrad))
{
  erstelleSpielerKnoepfe();
  erstelleSpielStartKnoepfe();
  mpChatSitzplan = std::make_unique<CChatSitzplan>(*this);
  CSimulationsBefehlStartScreenChat::setSitzplan(mpChatSitzplan.get());
  mpVerlassenVerbindung = std::make_unique<CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, CPlayerInfo *>>(
    this, &CMultiPlayerSzenarioAnzeiger::wennPlayerQuit);
  // Registered before the session opens, so no quit report is missed.
  CSLNetzwerk::AnmeldenAnVerlassen(mpVerlassenVerbindung.get());
  std::string name = CHelfer::ladeNamen();
  // An empty saved name would leave the host's seat and his player info without a name.
  if (name.empty())
    name = "HostSpieler";
  erstelleTextAnzeigeObjekt(&mpAufgabenText, "HM_Text_SzenarioFreiesSpielBeschreibung_Siegbedingungen",
                            CUText(mpSzenarioBeschreibung->getAufgabenText()).getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenFreiesSpielBeschreibung);
  mpTextAufgabe->setText(L"");
  mpTextTitel->setText(CUText("Mehrspieler").getText());
  mpSpielerInfo = std::make_unique<CPlayerInfo>(name);
  const HRESULT ergebnis = CSLNetzwerk::host(*mpSpielerInfo, *mpSzenarioBeschreibung);
  melde(ergebnis == 0 ? "Game created." : "Fehler!");
  if (ergebnis == 0)
    CLog::info("Netzwerk: das Spiel \"" + mpSzenarioBeschreibung->getName().getText() + "\" ist eroeffnet");
  // This flag gates the start button, the start itself and the "Start frei" note in the log.
  mbSitzungOffen = ergebnis == 0;
  if (ergebnis != 0)
  {
    // Another game on this machine may hold the port, for example.
    std::ostringstream code;
    code << std::hex << std::uppercase << static_cast<std::uint32_t>(ergebnis);
    CLog::fehler("Netzwerk: das Spiel \"" + mpSzenarioBeschreibung->getName().getText() +
                 "\" konnte nicht eroeffnet werden (Ergebnis 0x" + code.str() + ", Port " + std::to_string(CSLNetzwerk::mSLPort) + ")");
    // Without a session nobody can join: the host must see that, not an empty lobby.
    mpTextAufgabe->setText(CUText("Das Netzwerkspiel konnte nicht eroeffnet werden.").getText());
    mpAufgabenText->setText(L"");
  }
  // Seat 0 belongs to the host, so it carries his name; the loops over guests begin at 1.
  if (mpSpinSpieler[0] != nullptr)
    mpSpinSpieler[0]->setBeschriftungsText(CUText(mpSpielerInfo->getName()).getText());
  // The first refresh records each seat's starting value as the last accepted one and reports the
  // free seats to the session.
  AktualisiereSpielerAnzeige();
  aktualisiereStartKnopf();
  CMultiPlayerMenue::zeigeChatEinerNeuenLobby();

  mpBereitVerbindung = std::make_unique<CEreignisBehandler2<CMultiPlayerSzenarioAnzeiger, bool, const ISpieler *>>(
    this, &CMultiPlayerSzenarioAnzeiger::BereitAenderung);
  CSimulationsBefehlBereitMeldung::anmeldenAnBereit(mpBereitVerbindung.get());
  mpSpielerVerlaesstSpielVerbindung =
    std::make_unique<TBehandlerSpieler>(this, &CMultiPlayerSzenarioAnzeiger::SpielerVerlaesstSpiel);
  CSimulationsBefehlSpielerVerlaesstSpiel::anmeldenAnSpielerVerlaesstSpiel(mpSpielerVerlaesstSpielVerbindung.get());
  mpSpielerErstelltVerbindung = std::make_unique<CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, ASpieler *>>(
    this, &CMultiPlayerSzenarioAnzeiger::SpielerWurdeErstellt);
  CNetzwerkNachrichtCreatePlayer::anmeldenAnSpielerWurdeErstellt(mpSpielerErstelltVerbindung.get());
  mpSpielerEntferntVerbindung =
    std::make_unique<TBehandlerSpieler>(this, &CMultiPlayerSzenarioAnzeiger::SpielerWurdeEntfernt);
  CNetzwerkNachrichtEntferneSpieler::anmeldenAnSpielerWirdEntferntAusIrgendeinemGrund(mpSpielerEntferntVerbindung.get());
}

// Each handler is registered elsewhere by raw pointer while a member owns it. All of them are
// therefore signed off here, before the members are destroyed and the pointers would dangle.
CMultiPlayerSzenarioAnzeiger::~CMultiPlayerSzenarioAnzeiger()
{
  CSimulationsBefehlStartScreenChat::entferneSitzplan(mpChatSitzplan.get());
  CSimulationsBefehlSpielerVerlaesstSpiel::abmeldenVonSpielerVerlaesstSpiel(mpSpielerVerlaesstSpielVerbindung.get());
  CNetzwerkNachrichtEntferneSpieler::abmeldenVonSpielerWirdEntferntAusIrgendeinemGrund(mpSpielerEntferntVerbindung.get());
  CNetzwerkNachrichtCreatePlayer::abmeldenVonSpielerWurdeErstellt(mpSpielerErstelltVerbindung.get());
  CSimulationsBefehlBereitMeldung::abmeldenVonBereit(mpBereitVerbindung.get());
  CSLNetzwerk::AbmeldenVonVerlassen(mpVerlassenVerbindung.get());
  // The question may still be open when the lobby goes; its handler points at this object.
  if (mpSicherheitsAbfrage != nullptr && mpSicherheitsAbfrageVerbindung)
    mpSicherheitsAbfrage->abmeldenVonEreignisAenderungErgebnis(mpSicherheitsAbfrageVerbindung.get());
  for (std::size_t i = 0; i < mcSitze; ++i)
    entferneSitzReihe(i);
  // The next session opens with no lobby of ours saying anything about its seats.
  CSLNetzwerk::setOhneFreienSitz(false);
}


void CMultiPlayerSzenarioAnzeiger::erstelleSpielerKnoepfe()
{
  // Two limits apply, the number of rows and the scenario's player count. With a limit of 3
  // players only seats 0, 1 and 2 get a row, which is why the other methods test the spin pointer
  // for null.
  for (int i = 0; i < getSitze() && i < getMaximaleAnzahlSpieler(); ++i)
  {
    const auto sitz = static_cast<std::size_t>(i);
    erstelleSitzReihe(sitz, netzwerkSitzReihe(i),
                      std::make_unique<TBehandlerEigenInt>(this, &CMultiPlayerSzenarioAnzeiger::wennSpielerGeandertWird),
                      std::make_unique<TBehandlerEigenBool>(this, &CMultiPlayerSzenarioAnzeiger::wennFarbKnopfVeraendertWurde));
    // "Netz" only comes with a player.
    if (i > 0)
      mpSpinSpieler[sitz]->fuegeNichtAnwaehlbarkeitZu(mpSpinSpieler[sitz]->getObereGrenze());
    // Gives the seat its starting colour from the value and ready flag it has now.
    faerbeSitz(sitz);
  }
}

std::uint32_t CMultiPlayerSzenarioAnzeiger::getFarbeDesSitzes(const std::string & wert, bool bereit)
{
  // Only a seated network player reports whether he is ready; every other seat is as it stands.
  return wert == mcHostLobbyNetz ? getFarbeDerBereitschaft(bereit) : mcFarbeNeutral;
}

void CMultiPlayerSzenarioAnzeiger::faerbeSitz(std::size_t sitz)
{
  // A seat without a row has nothing to colour.
  if (TSpinButton<CText> * spin = mpSpinSpieler[sitz])
    spin->setAnzeigeTextFarbe(getFarbeDesSitzes(spin->getAktuellenWert().getText(), mSpielerBereit[sitz]));
}

void CMultiPlayerSzenarioAnzeiger::erstelleSpielStartKnoepfe()
{
  // The qualified name is needed: this class's own function of the same name hides the base
  // version that takes the handlers. Their order matters, start first and back second.
  AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpielStartKnoepfe(
    std::make_unique<TBehandlerEigenBool>(this, &CMultiPlayerSzenarioAnzeiger::wennKnopfMultiPlayerStarten),
    std::make_unique<TBehandlerEigenBool>(this, &CMultiPlayerSzenarioAnzeiger::wennKnopfVomMultiPlayerSzenarioZurueck));
  aktualisiereStartKnopf();
}

// Goes through every flag, also those of seats without a row, so a single false one blocks the
// start. A seat left at "Frei" has a false flag: the host must fill or close it before he can
// start.
bool CMultiPlayerSzenarioAnzeiger::alleSpielerBereit() const
{
  for (bool bereit : mSpielerBereit)
    if (!bereit)
      return false;
  return true;
}

// Gives the seat of a guest, or -1 for null and for a player who has none. Seat 0 is not entered
// in the map, so the host himself also yields -1 here; getSitzplatzMitHost covers him.
int CMultiPlayerSzenarioAnzeiger::getSitzplatz(const ISpieler * spieler) const
{
  if (spieler == nullptr)
    return -1;
  const auto gefunden = mSpielerSitzplatz.find(spieler->getObjektID().getText());
  return gefunden == mSpielerSitzplatz.end() ? -1 : gefunden->second;
}

int CMultiPlayerSzenarioAnzeiger::getSitzplatzMitHost(const ISpieler * spieler) const
{
  // The null test belongs to the condition, so a null player falls through to getSitzplatz and
  // gives -1, not seat 0.
  return spieler != nullptr && spieler->istLokalerSpieler() ? 0 : getSitzplatz(spieler);
}

void CMultiPlayerSzenarioAnzeiger::aktualisiereStartKnopf()
{
  // The button is usable only with an open session and every seat ready.
  if (mpKnopfStarten != nullptr)
    mpKnopfStarten->setAusgegraut(!mbSitzungOffen || !alleSpielerBereit());
}

// The value passed in is not needed, as the refresh reads all the seats again.
void CMultiPlayerSzenarioAnzeiger::wennSpielerGeandertWird(int) { AktualisiereSpielerAnzeige(); }

void CMultiPlayerSzenarioAnzeiger::wennFarbKnopfVeraendertWurde(bool) { setzeDieFarbAuswahlSchalterNeu(); }

// Compares each guest seat with its last accepted value, adjusts the ready flag where the choice
// decides it, then passes the result on to session, button, log and guests. Turning seat 2 from
// "Frei" to "Computer" sets its flag to true and stores "Computer"; turning it back sets the flag
// to false.
void CMultiPlayerSzenarioAnzeiger::AktualisiereSpielerAnzeige()
{
  for (int i = 1; i < getSitze(); ++i)
  {
    const auto sitz = static_cast<std::size_t>(i);
    TSpinButton<CText> * spin = mpSpinSpieler[sitz];
    if (spin == nullptr)
      continue;
    const std::string wert = spin->getAktuellenWert().getText();
    if (wert != mLetzteAuswahl[sitz])
    {
      // The host moved a seated player's seat: nothing changes before he confirms.
      if (mLetzteAuswahl[sitz] == mcHostLobbyNetz)
      {
        // Leaves before the new value is stored and before anything is sent. The stored index
        // still holds the old value, and that difference is how the answer finds the seat.
        oeffneSicherheitsAbfrage(i);
        return;
      }
      // "Netz" is left out on purpose of the flag's meaning: there the player's own report
      // decides.
      if (wert == mcHostLobbyFrei)
        mSpielerBereit[sitz] = false;
      else if (wert == "Computer" || wert == "Geschlossen")
        mSpielerBereit[sitz] = true;
    }
    // Text and index are stored together: the text shows what kind of change happened, the index
    // lets a refused change be turned back.
    mLetzteAuswahl[sitz] = wert;
    mLetzterAuswahlIndex[sitz] = spin->getWert();
    faerbeSitz(sitz);
  }
  // The session learns of the free places first, then the button follows the new flags, and the
  // record for the guests goes out last with the settled state.
  meldeSitzeDerSitzung();
  aktualisiereStartKnopf();
  protokolliereSitze();
  synchronisiereImNetzWerk();
}

void CMultiPlayerSzenarioAnzeiger::protokolliereSitze()
{
  // What the host sees of his seats, once each time it changes: whoever reads the log afterwards
  // (a support request, a test driving the lobby) knows who sat where when the game started.
  std::string zeile = "Lobby: Sitze";
  for (int i = 0; i < getSitze(); ++i)
    if (const TSpinButton<CText> * spin = mpSpinSpieler[static_cast<std::size_t>(i)])
      zeile += (i == 0 ? " " : ", ") + spin->getAktuellenWert().getText() +
               (mSpielerBereit[static_cast<std::size_t>(i)] ? "" : " (nicht bereit)");
  zeile += alleSpielerBereit() && mbSitzungOffen ? "; Start frei" : "; Start gesperrt";
  // The refresh runs far more often than the seats change, so the whole line is compared with the
  // last one written.
  if (zeile == mLetzteSitzZeile)
    return;
  mLetzteSitzZeile = zeile;
  CLog::info(zeile);
}

void CMultiPlayerSzenarioAnzeiger::oeffneSicherheitsAbfrage(int sitz)
{
  // Collects the names for the question, separated by commas. An ID whose player no longer exists
  // is passed over, and with no name left the question gets an empty text.
  std::string namen;
  for (const auto & [id, platz] : mSpielerSitzplatz)
    if (platz == sitz)
      if (const ISpieler * spieler = ASpieler::getSpieler(CSpielerID(id)))
        namen += (namen.empty() ? "" : ", ") + spieler->getNamen();
  // Another refresh can reach the same unconfirmed seat while a question is open. The old question
  // is signed off and removed first, so there is one at a time.
  if (mpSicherheitsAbfrage != nullptr)
  {
    if (mpSicherheitsAbfrageVerbindung)
    {
      mpSicherheitsAbfrage->abmeldenVonEreignisAenderungErgebnis(mpSicherheitsAbfrageVerbindung.get());
      mpSicherheitsAbfrageVerbindung.reset();
    }
    entferne(mpSicherheitsAbfrage);
    mpSicherheitsAbfrage = nullptr;
  }
  // Covers the lobby's full width and height.
  auto * abfrage =
    new CSicherheitsAbfrageSpielerAusMPSchmeissen(CViewRechteck(CRechteck(0, 0, getBreite(), getHoehe())),
                                                  namen.empty() ? std::wstring()
                                                                : mitNamen("Wollen Sie diesen Spieler wirklich aus dem Spiel werfen", namen));
  mpSicherheitsAbfrage = abfrage;
  fuegeZu(getGUIFabrik()->dekoriereRealARGB(abfrage, CFloatVektor2D(1.0f, 1.0f)));
  mpSicherheitsAbfrageVerbindung =
    std::make_unique<TBehandlerEigenBool>(this, &CMultiPlayerSzenarioAnzeiger::wennSicherHeitsAbfrageWirdBeendet);
  abfrage->anmeldenAnEreignisAenderungErgebnis(mpSicherheitsAbfrageVerbindung.get());
}

// Carries out the host's answer. The seat is not passed in: it is the one whose spin index differs
// from the stored index.
void CMultiPlayerSzenarioAnzeiger::wennSicherHeitsAbfrageWirdBeendet(bool ja)
{
  if (mpSicherheitsAbfrage != nullptr && mpSicherheitsAbfrageVerbindung)
  {
    mpSicherheitsAbfrage->abmeldenVonEreignisAenderungErgebnis(mpSicherheitsAbfrageVerbindung.get());
    mpSicherheitsAbfrageVerbindung.reset();
  }
  for (int i = 1; i < getSitze(); ++i)
  {
    const auto sitz = static_cast<std::size_t>(i);
    TSpinButton<CText> * spin = mpSpinSpieler[sitz];
    if (spin == nullptr || spin->getWert() == mLetzterAuswahlIndex[sitz])
      continue;
    if (!ja)
    {
      // With "no" the seat returns to its stored index. If the host had turned it from index 3 to
      // 0, it goes back to 3, and the refresh below finds no change.
      spin->setWert(mLetzterAuswahlIndex[sitz]);
      spin->erneuereTextAnzeige();
      continue;
    }
    // Every player of this seat is thrown out; the seat forgets them at once, so that their last
    // reports find no seat.
    std::vector<std::string> raus;
    // The IDs are copied first, because erasing from the map while walking it would invalidate the
    // iterator.
    for (const auto & [id, platz] : mSpielerSitzplatz)
      if (platz == i)
        raus.push_back(id);
    // With "yes" the seat goes to its lowest value, whatever value the host had turned it to.
    setzeSitzZurueck(i);
    for (const std::string & id : raus)
    {
      mSpielerSitzplatz.erase(id);
      // The player may already be gone; then there is nobody to announce or exclude.
      ISpieler * spieler = ASpieler::getSpieler(CSpielerID(id));
      if (spieler == nullptr)
        continue;
      meldeImChat("Lobby Spieler rausgeworfen", spieler->getNamen());
      CSimulationsBefehlSpielerAusschliessen ausschluss(spieler);
      ausschluss.schickeAb();
    }
  }
  // Runs for both answers. Stored and shown values agree again by now, so this refresh gets
  // through to the record for the guests.
  AktualisiereSpielerAnzeige();
}

// Returns a guest seat to its lowest value, without a player. The map entry is not touched here;
// the callers erase it.
void CMultiPlayerSzenarioAnzeiger::setzeSitzZurueck(int sitz)
{
  const auto i = static_cast<std::size_t>(sitz);
  TSpinButton<CText> * spin = mpSpinSpieler[i];
  if (spin == nullptr)
    return;
  // The top value was opened up when a player sat down; without one the host must not be able to
  // choose it.
  spin->fuegeNichtAnwaehlbarkeitZu(spin->getObereGrenze());
  spin->setWert(spin->getUntereGrenze());
  // Both stored values follow at once. Otherwise the next refresh would see "Netz" replaced by
  // another value and ask the host about a player who has already left.
  mLetzterAuswahlIndex[i] = spin->getWert();
  mLetzteAuswahl[i] = spin->getAktuellenWert().getText();
  mSpielerBereit[i] = false;
  spin->setBeschriftungsText(sitzName(sitz));
  faerbeSitz(i);
  spin->erneuereTextAnzeige();
  // No refresh follows a departure: the freed seat is open to newcomers at once.
  meldeSitzeDerSitzung();
}

// Takes over a guest's ready report. Seat 0 and unknown players are not accepted: the first has no
// map entry, the second gets a warning in the log.
void CMultiPlayerSzenarioAnzeiger::BereitAenderung(bool bereit, const ISpieler * spieler)
{
  const int sitz = getSitzplatz(spieler);
  if (sitz > 0 && mpSpinSpieler[static_cast<std::size_t>(sitz)] != nullptr)
  {
    mSpielerBereit[static_cast<std::size_t>(sitz)] = bereit;
    faerbeSitz(static_cast<std::size_t>(sitz));
    // The refresh also sends the new flag to the other guests.
    AktualisiereSpielerAnzeige();
  }
  else if (spieler != nullptr)
    CLog::warnung("Netzwerk: Bereitmeldung von " + spieler->getObjektID().getText() + " ohne Sitzplatz; nicht beachtet");
  aktualisiereStartKnopf();
}

// Counts the guest seats by their value. With one "Netz", two "Frei" and one "Computer" the
// session is told that a seat is free and that there are 1 + 1 + 2 = 4 places; computer and closed
// seats do not count.
void CMultiPlayerSzenarioAnzeiger::meldeSitzeDerSitzung() const
{
  int frei = 0;
  int besetzt = 0;
  for (int i = 1; i < getSitze(); ++i)
    if (const TSpinButton<CText> * spin = mpSpinSpieler[static_cast<std::size_t>(i)])
    {
      const std::string wert = spin->getAktuellenWert().getText();
      frei += wert == mcHostLobbyFrei ? 1 : 0;
      besetzt += wert == mcHostLobbyNetz ? 1 : 0;
    }
  CSLNetzwerk::setOhneFreienSitz(frei == 0);
  // The host's own seat, the seated players' and the free ones.
  CSLNetzwerk::setTeilnehmerPlaetze(1 + besetzt + frei);
}

// Needs a non-null player; both callers make sure of that before the call.
void CMultiPlayerSzenarioAnzeiger::schliesseAusOhneSitz(ISpieler * spieler)
{
  CLog::warnung("Netzwerk: " + spieler->getNamen() + " (" + spieler->getObjektID().getText() +
                ") hat keinen Sitz; er wird ausgeschlossen");
  CSimulationsBefehlSpielerAusschliessen ausschluss(spieler);
  ausschluss.schickeAb();
}

// Gives a new player the free seat with the lowest number, or excludes him if there is none.
void CMultiPlayerSzenarioAnzeiger::SpielerWurdeErstellt(ASpieler * spieler)
{
  if (spieler == nullptr)
    return;
  // The host's own player needs no seat from the loop, as seat 0 is his.
  if (spieler->istLokalerSpieler())
  {
    melde(spieler->getNamen() + " Joined");
    return;
  }
  // A second report for a seated player must not take another seat.
  if (getSitzplatz(spieler) >= 0)
    return;
  for (int i = 1; i < getSitze(); ++i)
  {
    const auto sitz = static_cast<std::size_t>(i);
    TSpinButton<CText> * spin = mpSpinSpieler[sitz];
    if (spin == nullptr || spin->getAktuellenWert().getText() != mcHostLobbyFrei)
      continue;
    mSpielerSitzplatz[spieler->getObjektID().getText()] = i;
    // The refresh leaves this flag alone for a change from "Frei" to "Netz", so the seat stays
    // unready until the player reports.
    mSpielerBereit[sitz] = false;
    // The top value is barred while no player sits here, so the bar is lifted before it is set.
    spin->macheAlleAnwaehlbar();
    spin->setWert(spin->getObereGrenze());
    faerbeSitz(sitz);
    spin->setBeschriftungsText(CUText(spieler->getNamen()).getText());
    melde(spieler->getNamen() + " Joined");
    meldeImChat("Lobby Spieler beigetreten", spieler->getNamen());
    AktualisiereSpielerAnzeige();
    return;
  }
  // He came in while the last seat was being closed: a player without a seat has no place in the game.
  melde("alles belegt");
  schliesseAusOhneSitz(spieler);
}

// Frees the seat of a departing player. Leaving and removal can both be reported for the same
// player; the map entry is erased the first time, so the second call finds no seat and does
// nothing. The same holds for players the host has thrown out.
void CMultiPlayerSzenarioAnzeiger::SpielerWurdeEntfernt(ISpieler * spieler)
{
  const int sitz = getSitzplatz(spieler);
  if (sitz < 0)
    return;
  mSpielerSitzplatz.erase(spieler->getObjektID().getText());
  setzeSitzZurueck(sitz);
  meldeImChat("Lobby Spieler gegangen", spieler->getNamen());
  // The record goes out once the seat is free again, so that the other guests see it free too.
  AktualisiereSpielerAnzeige();
}

// Puts the name into the text for the key: the first "%1" is replaced, and a text without one gets
// the name appended. "Neu: %1!" with "Gast" gives "Neu: Gast!", while "Neu" gives "Neu: Gast".
std::wstring CMultiPlayerSzenarioAnzeiger::mitNamen(const char * schluessel, const std::string & name)
{
  std::wstring zeile = CUText(schluessel).getText();
  if (const std::size_t stelle = zeile.find(L"%1"); stelle != std::wstring::npos)
    zeile.replace(stelle, 2, CHelfer::string2wstring(name));
  else
    zeile += L": " + CHelfer::string2wstring(name);
  return zeile;
}

void CMultiPlayerSzenarioAnzeiger::meldeImChat(const char * schluessel, const std::string & name)
{
  // Without a multiplayer menu there is no panel, and the notice is dropped.
  if (CChatFenster * chat = CMultiPlayerMenue::getChatFenster())
    chat->zeigeHinweis(mitNamen(schluessel, name));
}

void CMultiPlayerSzenarioAnzeiger::SpielerVerlaesstSpiel(ISpieler * spieler) { SpielerWurdeEntfernt(spieler); }

// Writes a message and leaves the seats alone; SpielerWurdeEntfernt frees them.
void CMultiPlayerSzenarioAnzeiger::wennPlayerQuit(CPlayerInfo * info)
{
  if (info != nullptr)
    melde(info->getName() + " Quit");
}

// Packs the complete lobby state into one record and sends it, with no difference to an earlier
// one. A receiver therefore needs no history.
void CMultiPlayerSzenarioAnzeiger::synchronisiereImNetzWerk()
{
  CMultiPlayerSynchronisationsDatenTyp daten;
  for (std::size_t i = 0; i < mcSitze; ++i)
  {
    TSpinButton<CText> * spin = mpSpinSpieler[i];
    // -1 marks a seat without a row; the settings below use the same mark when their spin button
    // does not exist.
    daten.mSpielerWerte[i] = spin != nullptr ? spin->getWert() : -1;
    daten.mFarbReihenfolge[i] = mFarben[i];
    if (spin == nullptr)
      continue;
    // The name is taken from the seat's caption, so the guests read what the host sees there.
    daten.mSpielerNamen[i] = CText(CHelfer::wstring2string(spin->getBeschriftungsText()));
    daten.mSpielerBereit[i] = mSpielerBereit[i];
  }
  daten.mStartGeld = mpSpinStartGeld != nullptr ? mpSpinStartGeld->getWert() : -1;
  daten.mUrlauberMixtur = mpSpinUrlauberMixtur != nullptr ? mpSpinUrlauberMixtur->getWert() : -1;
  daten.mSpielDauer = mpSpinSpielDauer != nullptr ? mpSpinSpielDauer->getWert() : -1;
  daten.mSiegBedingungsArt = mpSpinSiegBedingungenAuswahl != nullptr ? mpSpinSiegBedingungenAuswahl->getWert() : -1;
  daten.mSiegBedingungsWert = mpSpinSiegBedingungen != nullptr ? mpSpinSiegBedingungen->getWert() : -1;
  daten.mMapBildDateiName = CText(mpSzenarioBeschreibung->getMapBildDateiName().getDateiName());
  daten.mSzenarioName = mpSzenarioBeschreibung->getName();
  daten.mSchwierigkeitsGrad = getSchwierigkeitsGrad();
  daten.mMaximaleSpielerAnzahl = mpSzenarioBeschreibung->getMaximaleSpielerAnzahl();
  daten.mAufgabenText = mpSzenarioBeschreibung->getAufgabenText();
  CSimulationsBefehlStartScreenSynchronisation befehl(daten);
  befehl.schickeAb();
}

// Acts on release (false). Checks session, seats and settings again, removes connections without a
// seat and then hands over to CSpielStarter.
void CMultiPlayerSzenarioAnzeiger::wennKnopfMultiPlayerStarten(bool an)
{
  // A second release in the same input pass (mouse and key) must not start twice.
  if (an || mGestartet)
    return;
  if (!mbSitzungOffen)
  {
    // The lobby said the game could not be opened: starting would make a game nobody can join.
    CLog::warnung("Netzwerk: ohne eroeffnete Sitzung kein Start");
    aktualisiereStartKnopf();
    return;
  }
  // The settings are not part of the button's greying, so they are checked here.
  if (!alleSpielerBereit() || !sindEinstellungenGueltig())
  {
    CLog::warnung("Netzwerk: nicht jeder Sitz ist bereit oder die Einstellungen nennen nicht jeden Wert; kein Start");
    aktualisiereStartKnopf();
    return;
  }
  // Only seated players go into the game's player list: a connection without a seat must not break
  // the start for the guests who have one. He goes first, so that the stand-in he leaves goes too.
  std::vector<std::uint32_t> ohneSitz;
  // Gathers the IDs first, so that no entry is deleted from the list while the loop walks over it.
  for (const auto & [dpnid, netzSpieler] : CNetzwerkSpieler::getNetzwerkSpielerListe())
    if (netzSpieler != nullptr && getSitzplatz(netzSpieler) < 0)
      ohneSitz.push_back(dpnid);
  for (const std::uint32_t dpnid : ohneSitz)
  {
    schliesseAusOhneSitz(CNetzwerkSpieler::getNetzwerkSpieler(dpnid));
    CNetzwerkSpieler::deleteNetzwerkSpieler(dpnid);
  }
  CDummySpieler::loescheAlleDummySpieler();
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(false);
  // Set before the start and taken back below if the start fails, so the lobby stays usable for
  // another try.
  CSLNetzwerk::setSpielLaeuft(true);
  // The callback creates the players in colour order when the starter asks for them. The result is
  // kept, and once it is true further releases are ignored.
  mGestartet = CSpielStarter::starte(erstelleStartSzenario(), mpSzenarioBeschreibung->getUrlaubsWelt(),
                                     [this]() { erstelleSpielerInFarbReihenfolge(); }, true);
  if (!mGestartet)
    CSLNetzwerk::setSpielLaeuft(false);
}

// Leaves the lobby on release. The screen is only hidden here, not deleted, so its handlers stay
// registered until the destructor runs.
void CMultiPlayerSzenarioAnzeiger::wennKnopfVomMultiPlayerSzenarioZurueck(bool an)
{
  if (an)
    return;
  CSLNetzwerk::terminateSession();
  // A terminated session object can neither host nor join again, and the host's broker would stay
  // installed: closing gives both back for the next game from this menu.
  CSLNetzwerk::close();
  CMultiPlayerMenue::setSichbarkeitDesChatFensters(false);
  setSichtbar(false);
}
