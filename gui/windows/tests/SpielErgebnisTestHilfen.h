#pragma once

// Test aids of the end-of-game screen and the tutorial panel: the classes they open their insides to,
// and a game of the shipped data (layout, dictionary) whose scenario a test chooses, with a user folder
// of its own, so the result lists are written into a throw-away folder.

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/windows/CSpielErgebnisAnzeiger.h"
#include "gui/windows/CTutorialIngameAnzeiger.h"
#include "gui/windows/tests/UrlauberFensterTestHilfen.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <memory>
#include <sstream>
#include <string>

class CSpielErgebnisTestZugang
{
public:
  static CKnopf * weiter(CSpielErgebnisAnzeiger & s) { return s.mpKnopfWeiterSpielen; }
  static CKnopf * naechstes(CSpielErgebnisAnzeiger & s) { return s.mpKnopfNaechstesSzenario; }
  static CKnopf * hauptmenue(CSpielErgebnisAnzeiger & s) { return s.mpKnopfZurueckZumMenue; }
  static CHintergrundGrafikDekorierer * pokal(CSpielErgebnisAnzeiger & s) { return s.mpGesamtPokal; }
  static CTextFeld * beschreibung(CSpielErgebnisAnzeiger & s) { return s.mpBeschreibung; }
  static CTextFeld * ueberschrift(CSpielErgebnisAnzeiger & s) { return s.mpUeberschrift; }
  static CTextFeld * titel(CSpielErgebnisAnzeiger & s) { return s.mpTitel; }
  static CTextFeld * bedingung(CSpielErgebnisAnzeiger & s, int zeile, int medaille)
  {
    return s.mpSiegbedingungText[zeile][medaille];
  }
  static CHintergrundGrafikDekorierer * box(CSpielErgebnisAnzeiger & s, int zeile, int medaille)
  {
    return s.mpCheckbox[zeile][medaille];
  }
  static std::string & grad(CSpielErgebnisAnzeiger & s) { return s.mErfuellungsGrad; }
  static void baueSeite(CSpielErgebnisAnzeiger & s) { s.erstelleScreenNachErfuellterSiegbedingung(); }
  static CTextFeld * name(CSpielErgebnisAnzeiger & s, int r) { return s.mpSpielerName[r]; }
  static CTextFeld * punkte(CSpielErgebnisAnzeiger & s, int r) { return s.mpSpielerPunkte[r]; }
  static CTextFeld * urlauber(CSpielErgebnisAnzeiger & s, int r) { return s.mpSpielerUrlauber[r]; }
  static CTextFeld * gewinner(CSpielErgebnisAnzeiger & s) { return s.mpGewinnerText; }
  static CTextFeld * platz(CSpielErgebnisAnzeiger & s) { return s.mpSpielerplatz; }
  static CTextFeld * maxDauer(CSpielErgebnisAnzeiger & s) { return s.mpMaxDauer; }
  static CTextFeld * urlauberZiel(CSpielErgebnisAnzeiger & s) { return s.mpUrlauberZiel; }
  static CTextFeld * bilanzZiel(CSpielErgebnisAnzeiger & s) { return s.mpBilanzZiel; }
  static IGrafikObjekt * hintergrund(CSpielErgebnisAnzeiger & s) { return s.mpHintergrundGrafik; }
  // The ranking page's two translucent panels: the table's and the winner's.
  static CHintergrundGrafikDekorierer * tafel(CSpielErgebnisAnzeiger & s) { return s.mpMultiOverlay; }
  static CHintergrundGrafikDekorierer * gewinnerTafel(CSpielErgebnisAnzeiger & s) { return s.mpMultiGewinnerOverlay; }
};

class CTutorialTestZugang
{
public:
  static CKnopf & vor(CTutorialIngameAnzeiger & t) { return *t.mpKnopfVor; }
  static CKnopf & zurueck(CTutorialIngameAnzeiger & t) { return *t.mpKnopfZurueck; }
  static CKnopf & wiederholen(CTutorialIngameAnzeiger & t) { return *t.mpKnopfWiederholen; }
  static CSchalter & sprache(CTutorialIngameAnzeiger & t) { return *t.mpSchalterSpracheAnAus; }
  static CSchalter & box(CTutorialIngameAnzeiger & t) { return *t.mpSiegCheckbox; }
  static CTextFeld & text(CTutorialIngameAnzeiger & t) { return *t.mpText; }
  static CTextFeld & bedingung(CTutorialIngameAnzeiger & t) { return *t.mpSiegBedingungText; }
  static CHintergrundGrafikDekorierer * bild(CTutorialIngameAnzeiger & t) { return t.mpBildAnzeige; }
  static std::size_t abschnitt(CTutorialIngameAnzeiger & t)
  {
    return static_cast<std::size_t>(t.mAktuell - t.mAbschnitte.begin());
  }
  static std::size_t anzahl(CTutorialIngameAnzeiger & t) { return t.mAbschnitte.size(); }
};

// The advisors' work as their money event books it: the account pays, the statistics record it.
inline void ergebnisBeraterArbeitet(ISpieler & spieler, std::uint32_t betrag)
{
  spieler.getKonto().Ausgeben(betrag);
  const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik())
    .bucheAusgabeAngestellter(&spieler, "Berater", betrag);
}

// A game of the shipped data playing the given scenario text, with the conditions' working copy made
// as the game makes it, and a user folder in a throw-away root for the result lists.
class CErgebnisSpiel : public CUrlauberFensterSpiel
{
public:
  explicit CErgebnisSpiel(const std::string & szenarioText)
  {
    // The throw-away root makes itself the working directory; the game reads the shipped data.
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    mKonfig = CDateiName(std::string("%ConfigDir%")).getName();
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", (wurzel.pfad() / "benutzer").string() + "/");
    std::istringstream ein(szenarioText);
    CSLSimulation::getSimulationsParameter().setSzenarioBeschreibung(new CSzenarioBeschreibung(ein));
    bedingungen = std::make_unique<CSpielEndeBedingungen>(
      *CSLSimulation::getSimulationsParameter().getSzenarioBeschreibung()->getSpielEndeBedingungen());
  }
  ~CErgebnisSpiel()
  {
    bedingungen.reset();
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", mKonfig);
  }
  std::string benutzer(const std::string & name) const { return wurzel.lies("benutzer/" + name); }
  CLokalerSpieler & lokal() { return ALokalerSpielerKlient::getLokalerSpieler(); }
  void tag()
  {
    CSLSimulation::pausiere(false);
    for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
      simulation().schritt();
  }

  CTestDatenWurzel wurzel;
  std::unique_ptr<CSpielEndeBedingungen> bedingungen;

private:
  std::string mKonfig;
};

// What the in-game surface does with the screen when the end conditions fire.
class CErgebnisZeigen : public CSpielEndeBedingungen::TVerbindungErfuellt
{
public:
  explicit CErgebnisZeigen(CSpielErgebnisAnzeiger & s) : mS(s)
  {
    CSpielEndeBedingungen::anmeldenAnSpielEndeBedingungenErfuellt(this);
  }
  ~CErgebnisZeigen() override { CSpielEndeBedingungen::abmeldenVonSpielEndeBedingungenErfuellt(this); }
  void aufrufen(const ISpieler *) override
  {
    ++mAufrufe;
    if (mS.getSollNichtMehrAngezeigtWerden())
      return;
    mS.setSichtbar(true);
    mS.aktualisiere();
  }
  int mAufrufe = 0;

private:
  CSpielErgebnisAnzeiger & mS;
};
