#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/startscreens/KHauptMenue.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/KStatistik.h"
#include "simulation/players/ASpielEndeBedingungenKlient.h"

#include <memory>
#include <string>

class CKnopf;
class CSzenarioBeschreibung;

// The end-of-game screen over the whole in-game surface. A tutorial or campaign scenario gets the
// medal page: the cup of the medal just won (or that no further medal, or none at all, can be won),
// a text, and every victory condition of the three medals with a green or red box; the medal is
// recorded in the user's tutorial and campaign lists first. A free or network game gets the ranking
// page: leader, the local player's place, one row per player and the goals. The in-game surface
// makes the screen hidden, shows it and pauses the game whenever the end conditions fire, unless a
// page said the screen is not to come back; it never decides when the game ends.
//
// A medal counts only when the local player met it (or met it before in this game): the page and the
// record share that rule, so a medal another player won is never credited here.
class PAVRIN_API CSpielErgebnisAnzeiger : public AUnterMenue,
                                          public KHauptMenue,
                                          public ASimulationsParameterKlient,
                                          public ASpielEndeBedingungenKlient,
                                          public ALokalerSpielerKlient,
                                          public KStatistik,
                                          public ASpielZustandKlient
{
public:
  explicit CSpielErgebnisAnzeiger(const CViewRechteck & rechteck);
  ~CSpielErgebnisAnzeiger() override;

  // After the conditions' event: the medal page records the result and is rebuilt, the ranking page
  // takes the current standings.
  void aktualisiere() override;

  bool getSollNichtMehrAngezeigtWerden() const { return mSollNichtMehrAngezeigtWerden; }
  // The speed the game ran at before the screen stopped it: "Weiterspielen" goes on at that speed.
  void merkeSpielGeschwindigkeit(int geschwindigkeit) { mSpielGeschwindigkeitDavor = geschwindigkeit; }
  int getSpielGeschwindigkeitDavor() const { return mSpielGeschwindigkeitDavor; }
  const std::string & getErfuellungsGrad() const { return mErfuellungsGrad; }
  CKnopf * getKnopfNaechstesSzenario() const { return mpKnopfNaechstesSzenario; }
  CKnopf * getKnopfZurueckZumMenue() const { return mpKnopfZurueckZumMenue; }
  void setSollNichtMehrAngezeigtWerden(bool soll) { mSollNichtMehrAngezeigtWerden = soll; }

  // "TypMultiPlayer" and "TypFreiesSpiel" rank the players; every other type plays for medals.
  static bool istRanglistenTyp(const std::string & szenarioTyp);
  // The layout number of a condition cell: row 0..3, medal 0 gold, 1 silver, 2 bronze. A fourth row
  // shares its number with the next medal's first row, which the scenario reader prevents by refusing
  // a gold or silver set of more than three; bronze's fourth row has 10 to itself.
  static int getZellenNummer(int zeile, int medaille) { return zeile + 1 + 3 * medaille; }

private:
  int mSpielGeschwindigkeitDavor = 1; // at least 1 when used
  friend class CSpielErgebnisTestZugang;
  using TBehandler = CEreignisBehandler1<CSpielErgebnisAnzeiger, bool>;

  static constexpr int mcMedaillen = 3;
  static constexpr int mcZeilen = 4;
  static constexpr int mcSpielerZeilen = 4;

  CSzenarioBeschreibung & getSzenario() const;
  bool istRanglistenSeite() const { return mRangliste; }
  // Met by the local player now, or reported met earlier in this game.
  bool istMedailleErreicht(int medaille);
  bool istJetztErfuellt(const char * kategorie);
  bool warSchonErfuellt(int medaille);

  void erstelleKnoepfe();
  CKnopf * erstelleKnopf(const char * ordner, const char * bild, const char * schluessel, const char * beschriftung,
                         const char * beschriftungsSchluessel, std::unique_ptr<TBehandler> & behandler,
                         void (CSpielErgebnisAnzeiger::*methode)(bool));
  void entferneKnopf(CKnopf *& knopf, std::unique_ptr<TBehandler> & behandler);
  void wennKnopfWeiterSpielen(bool zustand);
  void wennKnopfZurueckZumMenue(bool zustand);
  void wennKnopfNaechstesSzenarion(bool zustand);

  void erstelleScreenNachErfuellterSiegbedingung();
  void leereZeile(int zeile);
  void speicherErgebnis();
  void erstelleMultiPlayerErgebins();
  void aktualisiereMultiplayer();
  // Who won: the one player with the most points, or, on a tie at the top, that it is a tie and
  // every tied player; empty without players.
  std::wstring getGewinnerText();
  void zeigeBeschreibung(const char * schluessel);
  // Clears the display's picture, removes the display and hands the picture back; nulls both.
  void gibFrei(CHintergrundGrafikDekorierer *& anzeige, IGrafikObjekt *& bild);
  void gibFrei(IGrafikObjekt *& bild);

  bool mRangliste = false; // the scenario type, fixed when the screen is made

  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // every display and field is a child view
  CHintergrundGrafikDekorierer * mpSzenarioBild = nullptr;
  CHintergrundGrafikDekorierer * mpGesamtPokal = nullptr;
  CHintergrundGrafikDekorierer * mpMultiOverlay = nullptr;
  CHintergrundGrafikDekorierer * mpMultiGewinnerOverlay = nullptr;
  CHintergrundGrafikDekorierer * mpMultiPokal = nullptr;
  CHintergrundGrafikDekorierer * mpPokal[mcMedaillen] = {};
  CHintergrundGrafikDekorierer * mpCheckbox[mcZeilen][mcMedaillen] = {};
  IGrafikObjekt * mpHintergrundGrafik = nullptr; // pictures: handed back to the engine by the screen
  IGrafikObjekt * mpSzenarioBildGrafik = nullptr;
  IGrafikObjekt * mpMultiOverlayGrafik = nullptr;
  IGrafikObjekt * mpMultiGewinnerOverlayGrafik = nullptr;
  IGrafikObjekt * mpMultiPokalGrafik = nullptr;
  IGrafikObjekt * mpGesamtPokalGrafik = nullptr;
  IGrafikObjekt * mpPokalGrafik[mcMedaillen] = {};
  IGrafikObjekt * mpCheckboxGrafik[mcZeilen][mcMedaillen] = {};
  CTextFeld * mpUeberschrift = nullptr;
  CTextFeld * mpTitel = nullptr;
  CTextFeld * mpBeschreibung = nullptr; // made by the first page that needs it
  CTextFeld * mpSiegbedingungText[mcZeilen][mcMedaillen] = {};
  CTextFeld * mpSpielzielUeberschrift = nullptr;
  CTextFeld * mpGewinnerUeberschrift = nullptr;
  CTextFeld * mpSpielerplatz = nullptr;
  CTextFeld * mpGewinnerText = nullptr;
  CKnopf * mpKnopfWeiterSpielen = nullptr; // medal page only
  CKnopf * mpKnopfZurueckZumMenue = nullptr;
  CKnopf * mpKnopfNaechstesSzenario = nullptr; // medal page only
  std::unique_ptr<TBehandler> mpVerbindungWeiterSpielen;
  std::unique_ptr<TBehandler> mpVerbindungZurueckZumMenue;
  std::unique_ptr<TBehandler> mpVerbindungNaechstesSzenario;
  std::string mErfuellungsGrad; // the grade recorded for this scenario; empty until recorded
  bool mSollNichtMehrAngezeigtWerden = false;
  CTextFeld * mpSpielerUeberschrift = nullptr;
  CTextFeld * mpUrlauberUeberschrift = nullptr;
  CTextFeld * mpBilanzUeberschrift = nullptr;
  CTextFeld * mpSpielerName[mcSpielerZeilen] = {};
  CTextFeld * mpSpielerBilanz[mcSpielerZeilen] = {};
  CTextFeld * mpSpielerUrlauber[mcSpielerZeilen] = {};
  CTextFeld * mpSpielerPunkte[mcSpielerZeilen] = {};
  CTextFeld * mpPunkteUeberschrift = nullptr;
  CTextFeld * mpMaxDauer = nullptr;
  CTextFeld * mpUrlauberZiel = nullptr;
  CTextFeld * mpBilanzZiel = nullptr;
};
