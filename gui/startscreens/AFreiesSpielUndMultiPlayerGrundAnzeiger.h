#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CText.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/KHauptMenue.h"
#include "gui/startscreens/TSpinButton.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/KSpieler.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <array>
#include <memory>
#include <string>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CSchalter;
class CSzenarioBeschreibung;
class CTextFeld;
class IGrafikObjekt;

// The panel on which a game is set up before it starts: the scenario (name, task, map and trophy
// pictures) beside the game settings (guests, start money, duration, kind and set of victory
// conditions) and up to four seats. The free-game set-up and the lobby's host and client screens
// derive from it; they build the seat rows and the start and back buttons.
class PAVRIN_API AFreiesSpielUndMultiPlayerGrundAnzeiger : public AUnterMenue,
                                                           public KHauptMenue,
                                                           public AHauptMenueHinterGurndUndSteuerungKlient,
                                                           public ASimulationsParameterKlient,
                                                           public KSpieler,
                                                           public ALokalerSpielerKlient
{
public:
  static constexpr int mcSitze = 4;
  static constexpr int mcKeinSitz = 5;

  AFreiesSpielUndMultiPlayerGrundAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                                          std::string schwierigkeitsGrad);
  ~AFreiesSpielUndMultiPlayerGrundAnzeiger() override;

  int getMaximaleAnzahlSpieler() const;
  void setMaximaleAnzahlSpieler(int anzahl);

  // For tests and the lobby: what the panel shows.
  TSpinButton<CUrlauberMixtur> * getSpinUrlauberMixtur() const { return mpSpinUrlauberMixtur; }
  TSpinButton<int> * getSpinStartGeld() const { return mpSpinStartGeld; }
  TSpinButton<int> * getSpinSpielDauer() const { return mpSpinSpielDauer; }
  TSpinButton<CText> * getSpinSiegBedingungenAuswahl() const { return mpSpinSiegBedingungenAuswahl; }
  TSpinButton<CSpielEndeBedingungen> * getSpinSiegBedingungen() const { return mpSpinSiegBedingungen; }
  CHintergrundGrafikDekorierer * getHintergrundSiegBedingungenDunkel() const { return mpHintergrundSiegBedingungenDunkel; }
  CSchalter * getFarbSchalter(int sitz) const { return mpFarbSchalter[static_cast<std::size_t>(sitz)]; }
  TSpinButton<CText> * getSpinSpieler(int sitz) const { return mpSpinSpieler[static_cast<std::size_t>(sitz)]; }
  const std::string & getFarbe(int sitz) const { return mFarben[static_cast<std::size_t>(sitz)]; }
  CKnopf * getKnopfStarten() const { return mpKnopfStarten; }
  // The scenario's task; it says why a start did not come about.
  CTextFeld * getTextAufgabe() const { return mpTextAufgabe; }
  CKnopf * getKnopfZurueck() const { return mpKnopfZurueck; }
  // Escape does what the back button does.
  bool kannZurueck() const override { return istSichtbar() && mpBehandlerZurueck != nullptr; }
  void geheZurueck() override { mpBehandlerZurueck->aufrufen(false); }
  const std::string & getPokalBildDatei() const { return mPokalBildDatei; }

protected:
  // Takes the victory value row away, as the panel is without a chosen set of conditions.
  void entferneSiegBedingungen();
  using TBehandlerBool = CEreignisBehandler1<AFreiesSpielUndMultiPlayerGrundAnzeiger, bool>;
  using TBehandlerInt = CEreignisBehandler1<AFreiesSpielUndMultiPlayerGrundAnzeiger, int>;

  // What one seat row shows: its two backgrounds' layout keys, the player spin button's key, value
  // list and label, and the colour switch's key and pictures (full names).
  struct SSitzReihe
  {
    std::string dunkel;
    std::string hell;
    std::string spin;
    std::string liste;
    std::wstring beschriftung;
    std::string schalter;
    std::string bildAus;
    std::string bildAn;
    std::string bildHell;
  };
  // The row of seat 0 to 3 in a network game's lobby: numbered keys and player icons.
  static SSitzReihe netzwerkSitzReihe(int sitz);
  // The caption of a free seat (0-based), as every machine shows it.
  static std::wstring sitzName(int sitz);
  // Builds the row of a seat; the spin button reports to `spieler`, the colour switch to `farbe`.
  void erstelleSitzReihe(std::size_t sitz, const SSitzReihe & reihe, std::unique_ptr<CEreignisVerbindung1<int>> spieler,
                         std::unique_ptr<CEreignisVerbindung1<bool>> farbe);
  // Takes a seat's row down again, if it stands.
  void entferneSitzReihe(std::size_t sitz);

  std::string getSchwierigkeitsGrad() const { return mSchwierigkeitsGrad; }
  void bestimmeAnzahlDerSpieler();
  void erstelleEinStellungsKnoepfe();
  void wennUrlauberMixturGeandertWird(int wert);
  void wennStartGeldGeandertWird(int wert);
  void wennSpielDauerGeandertWird(int wert);
  void wennSiegBedingungenAuswahlGeandertWird(int wert);
  void wennSiegBedingungGeandertWird(int wert);
  void setzeDieFarbAuswahlSchalterNeu();
  void erstelleSpieler(const std::string & art);
  virtual void synchronisiereImNetzWerk() {}
  // Whether every spinner whose value the start reads names an entry of its list.
  bool sindEinstellungenGueltig() const;
  // A copy of the scenario with the chosen settings: every cup's conditions carry the chosen
  // duration (as a time limit of the chosen set, or as the play time when no set is chosen), the
  // chosen guest mix, and the chosen start money for every player index.
  std::unique_ptr<CSzenarioBeschreibung> erstelleStartSzenario() const;
  // The players of the seats, by colour: every seat of "Gelb" first, then "Rot", "Gruen", "Blau".
  void erstelleSpielerInFarbReihenfolge();

  // The start and back buttons; the subclass's handlers hear every change of their state.
  void erstelleSpielStartKnoepfe(std::unique_ptr<CEreignisVerbindung1<bool>> starten,
                                 std::unique_ptr<CEreignisVerbindung1<bool>> zurueck);
  // Makes a spinner of the settings and seat rows at that layout key.
  template <class T>
  TSpinButton<T> * erstelleSpinButton(const std::string & schluessel, const std::string & liste);

  IGrafikObjekt * mpGrafikFenster = nullptr; // owned pictures
  IGrafikObjekt * mpGrafikMapBild = nullptr;
  IGrafikObjekt * mpGrafikPokal = nullptr;
  IGrafikObjekt * mpGrafikTextbox404 = nullptr;
  IGrafikObjekt * mpGrafikTextbox258 = nullptr;
  IGrafikObjekt * mpGrafikZeilenAbdunkelung = nullptr;
  CHintergrundGrafikDekorierer * mpAnzeigeFenster = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpAnzeigeMapBild = nullptr;
  CHintergrundGrafikDekorierer * mpAnzeigePokal = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundUrlauberDunkel = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundUrlauberHell = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundStartGeldDunkel = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundStartGeldHell = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundSpielDauerDunkel = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundSpielDauerHell = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundSiegBedingungenAuswahlDunkel = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundSiegBedingungenAuswahlHell = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundSiegBedingungenDunkel = nullptr;
  std::array<CHintergrundGrafikDekorierer *, mcSitze> mpHintergrundSpielerDunkel{};
  std::array<CHintergrundGrafikDekorierer *, mcSitze> mpHintergrundSpielerHell{};
  CTextFeld * mpTextTitel = nullptr;
  CTextFeld * mpTextName = nullptr;
  CTextFeld * mpTextAufgabe = nullptr;
  CTextFeld * mpTextEinstellungen = nullptr;
  CSzenarioBeschreibung * mpSzenarioBeschreibung; // the caller's
  CKnopf * mpKnopfStarten = nullptr;
  CKnopf * mpKnopfZurueck = nullptr;
  std::unique_ptr<CEreignisVerbindung1<bool>> mpBehandlerStarten;
  std::unique_ptr<CEreignisVerbindung1<bool>> mpBehandlerZurueck;
  TSpinButton<CUrlauberMixtur> * mpSpinUrlauberMixtur = nullptr;
  std::unique_ptr<TBehandlerInt> mpBehandlerUrlauberMixtur;
  TSpinButton<int> * mpSpinStartGeld = nullptr;
  std::unique_ptr<TBehandlerInt> mpBehandlerStartGeld;
  TSpinButton<int> * mpSpinSpielDauer = nullptr;
  std::unique_ptr<TBehandlerInt> mpBehandlerSpielDauer;
  TSpinButton<CText> * mpSpinSiegBedingungenAuswahl = nullptr;
  std::unique_ptr<TBehandlerInt> mpBehandlerSiegBedingungenAuswahl;
  TSpinButton<CSpielEndeBedingungen> * mpSpinSiegBedingungen = nullptr;
  std::unique_ptr<TBehandlerInt> mpBehandlerSiegBedingungen;
  std::array<CSchalter *, mcSitze> mpFarbSchalter{};
  std::array<TSpinButton<CText> *, mcSitze> mpSpinSpieler{};
  std::array<std::unique_ptr<CEreignisVerbindung1<bool>>, mcSitze> mpBehandlerFarbSchalter;
  std::array<std::unique_ptr<CEreignisVerbindung1<int>>, mcSitze> mpBehandlerSpieler;
  std::array<std::string, mcSitze> mFarben;
  std::string mSchwierigkeitsGrad;

private:
  virtual bool istMultiplayerScreen() const { return false; }
  void entferneBild(CHintergrundGrafikDekorierer *& view);

  std::string mPokalBildDatei; // the trophy picture looked for, empty for an unknown grade
};

