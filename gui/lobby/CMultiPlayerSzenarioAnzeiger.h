#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"
#include "network/CPlayerInfo.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class ASpieler;
class CSicherheitsAbfrageSpielerAusMPSchmeissen;
class ISpieler;

// The host's lobby: the shared set-up panel of the chosen network scenario, opened from the
// create-game menu's chapter page. Building it opens the session as host at once under the saved
// player name ("HostSpieler" when that is empty) and shows the chat panel.
//
// Seat 1 is the host's. Every other seat is "Frei", "Computer", "Geschlossen" or "Netz"; a joining
// player takes the lowest free seat, the players' ready reports colour their seats, and "Starten"
// is greyed until every seat is ready (computer and closed seats are). Moving a seated player's seat
// asks first and then throws the player out. Every change goes to the clients as one record of the
// panel's state. "Starten" makes the players and sends the one initialisation command that starts
// the game on every machine; "Zurueck" ends the session for everybody.
//
// Seats are remembered by player identity and forgotten when the player leaves, departs or is thrown
// out: a report that names no seated player changes no seat.
class PAVRIN_API CMultiPlayerSzenarioAnzeiger : public AFreiesSpielUndMultiPlayerGrundAnzeiger
{
public:
  CMultiPlayerSzenarioAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                               std::string schwierigkeitsGrad);
  ~CMultiPlayerSzenarioAnzeiger() override;

  // How a seat's name shows whether its player is ready, in the host's lobby and in every guest's:
  // light on the dark seat rows, where black would vanish, and apart from red in brightness too.
  static constexpr std::uint32_t mcFarbeBereit = 0xFF8CE08Cu;
  static constexpr std::uint32_t mcFarbeNichtBereit = 0xFFFF0000u;
  static constexpr std::uint32_t getFarbeDerBereitschaft(bool bereit) { return bereit ? mcFarbeBereit : mcFarbeNichtBereit; }
  // Every other seat's name (the host's, a free, computer or closed seat) stands in the lobby's plain
  // text colour, readable on the dark rows and apart from both readiness colours.
  static constexpr std::uint32_t mcFarbeNeutral = 0xFFFFFFFFu;
  // The colour of a seat's name by the key of its entry ("Netz" for a seated network player) and its
  // ready flag, alike in the host's lobby and in every guest's.
  static std::uint32_t getFarbeDesSitzes(const std::string & wert, bool bereit);

  bool istMultiplayerScreen() const override { return true; }
  void synchronisiereImNetzWerk() override;

  const CPlayerInfo & getSpielerInfo() const { return *mpSpielerInfo; }
  CTextFeld * getAufgabenText() const { return mpAufgabenText; }
  // The panel's description field: empty, or the error when the game could not be hosted.
  CTextFeld * getBeschreibung() const { return mpTextAufgabe; }
  // The last status text ("Game created." or "Fehler!" after hosting).
  const std::string & getStatus() const { return mStatus; }
  bool istSpielerBereit(int sitz) const { return mSpielerBereit[static_cast<std::size_t>(sitz)]; }
  bool alleSpielerBereit() const;
  // The seat of a seated network player, -1 for anybody else.
  int getSitzplatz(const ISpieler * spieler) const;
  // As getSitzplatz, and 0 (the host's seat) for the local player.
  int getSitzplatzMitHost(const ISpieler * spieler) const;
  CSicherheitsAbfrageSpielerAusMPSchmeissen * getSicherheitsAbfrage() const { return mpSicherheitsAbfrage; }

private:
  using TBehandlerEigenBool = CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, bool>;
  using TBehandlerEigenInt = CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, int>;
  using TBehandlerSpieler = CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, ISpieler *>;

  int getSitze() const { return mcMaximaleSpielerAnzahl < mcSitze ? mcMaximaleSpielerAnzahl : mcSitze; }
  void erstelleSpielerKnoepfe();
  void erstelleSpielStartKnoepfe();
  void aktualisiereStartKnopf();
  void wennSpielerGeandertWird(int wert);
  void wennFarbKnopfVeraendertWurde(bool an);
  void wennKnopfMultiPlayerStarten(bool an);
  void wennKnopfVomMultiPlayerSzenarioZurueck(bool an);
  void wennPlayerQuit(CPlayerInfo * info);
  void BereitAenderung(bool bereit, const ISpieler * spieler);
  void SpielerWurdeErstellt(ASpieler * spieler);
  void SpielerWurdeEntfernt(ISpieler * spieler);
  void SpielerVerlaesstSpiel(ISpieler * spieler);
  void wennSicherHeitsAbfrageWirdBeendet(bool ja);
  void AktualisiereSpielerAnzeige();
  void protokolliereSitze();
  // Asks whether the players of that seat are to be thrown out, naming them.
  void oeffneSicherheitsAbfrage(int sitz);
  // Puts the seat back on its first entry ("Frei") with its own caption.
  void setzeSitzZurueck(int sitz);
  // Colours the seat's name by its entry and ready flag (getFarbeDesSitzes).
  void faerbeSitz(std::size_t sitz);
  // Tells the session which seats are open to the network: a participant who comes while none is free
  // is refused, and the server list shows the game full once every seat is taken, by a player, a
  // computer opponent or closed.
  void meldeSitzeDerSitzung() const;
  static void schliesseAusOhneSitz(ISpieler * spieler);
  void melde(const std::string & text) { mStatus = text; }
  // A line in the host's chat naming the player: KEY is the text's key, "%1" in it his name.
  static void meldeImChat(const char * schluessel, const std::string & name);

public:
  // The text of KEY with the name where "%1" stands (after it when the text has no place for it).
  static std::wstring mitNamen(const char * schluessel, const std::string & name);

private:

  std::unique_ptr<CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, CPlayerInfo *>> mpVerlassenVerbindung;
  CTextFeld * mpAufgabenText = nullptr; // a child view
  std::unique_ptr<CPlayerInfo> mpSpielerInfo; // the session refers to it while it lasts
  std::array<std::string, mcSitze> mLetzteAuswahl;
  std::string mLetzteSitzZeile; // the seats as last logged
  std::array<int, mcSitze> mLetzterAuswahlIndex{};
  std::array<bool, mcSitze> mSpielerBereit{true, true, true, true};
  std::map<std::string, int> mSpielerSitzplatz; // player identity to seat
  CSicherheitsAbfrageSpielerAusMPSchmeissen * mpSicherheitsAbfrage = nullptr; // a child view
  std::unique_ptr<TBehandlerEigenBool> mpSicherheitsAbfrageVerbindung;
  std::unique_ptr<CEreignisBehandler2<CMultiPlayerSzenarioAnzeiger, bool, const ISpieler *>> mpBereitVerbindung;
  std::unique_ptr<CEreignisBehandler1<CMultiPlayerSzenarioAnzeiger, ASpieler *>> mpSpielerErstelltVerbindung;
  std::unique_ptr<TBehandlerSpieler> mpSpielerEntferntVerbindung;
  std::unique_ptr<TBehandlerSpieler> mpSpielerVerlaesstSpielVerbindung;
  // Whose seat the host stamps a chat line with.
  class CChatSitzplan;
  std::unique_ptr<CChatSitzplan> mpChatSitzplan;
  std::string mStatus;
  bool mGestartet = false;
  bool mbSitzungOffen = false; // the session came about: only then can anybody be started with
};
