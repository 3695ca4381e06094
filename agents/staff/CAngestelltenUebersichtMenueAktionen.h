#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/KStatistik.h"

#include <memory>
#include <string>

class ASpieler;
class AStatistikView;
class CHintergrundGrafikDekorierer;
class CRadioGruppe;
class CRadioSchalter;
class CStatistikWertAnimateure;
class CStatistikWertBauarbeiter;
class CStatistikWertBerater;
class CStatistikWertSpione;
class CTextFeld;
class IGrafikObjekt;

// Tab 2 of the staff overview: five switches choose all staff or one kind; the page then shows that
// choice's weekly chart and the shares of the local player's employees of that choice that are
// waiting, on the way and at work right now. All staff weighs each kind by its head count. The shares
// are written at every choice and whenever a statistic of the chosen kinds reports a change (any
// player's: the events are class-wide, the page reads the local player's). It sends no command.
class TESSMAR_API CAngestelltenUebersichtMenueAktionen : public AAgentenUnterMenue, public KStatistik
{
public:
  static constexpr int mcAnzahlSchalter = 5; // all staff, builders, entertainers, advisors, spies

  explicit CAngestelltenUebersichtMenueAktionen(const CViewRechteck & rechteck);
  ~CAngestelltenUebersichtMenueAktionen() override;

  CRadioSchalter * getSchalter(int i) const { return mpSchalter[i]; }
  // 0 waiting, 1 on the way, 2 at work.
  CTextFeld * getAnteilText(int i) const { return mpAnteilTexte[i]; }
  // "Alle", "Bauarbeiter", "Animateure", "Berater" or "Spione"; empty before the first choice.
  const std::string & getAuswahlName() const { return mAuswahlName; }
  // The chart of the current choice (inside the statistics display), null without one.
  AStatistikView * getStatistikView() const { return mpStatistikView; }
  CHintergrundGrafikDekorierer * getStatistikAnzeige() const { return mpStatistikAnzeige; }

  // The share in the category (waiting, on the way, at work) of all the player's employees, each
  // kind weighed by its present head count; 0 without staff.
  static int getAnteilAllerAngestellten(const ASpieler & spieler, int kategorie);

private:
  using TSchalterBehandler = CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, bool>;

  void erstelleRadioGruppe();
  void initialisiere();
  void loescheAlteUebersicht();
  void waehle(bool an, int auswahl);
  void aktualisiereAnteile();

  void wennAlleAngestelltenSchalterWurdeVeraendert(bool an) { waehle(an, 0); }
  void wennBauarbeiterSchalterWurdeVeraendert(bool an) { waehle(an, 1); }
  void wennAnimateurSchalterWurdeVeraendert(bool an) { waehle(an, 2); }
  void wennBeraterSchalterWurdeVeraendert(bool an) { waehle(an, 3); }
  void wennSpionSchalterWurdeVeraendert(bool an) { waehle(an, 4); }
  void wennStatistikBauarbeiterGeaendert(const CStatistikWertBauarbeiter *) { aktualisiereAnteile(); }
  void wennStatistikAnimateureGeaendert(const CStatistikWertAnimateure *) { aktualisiereAnteile(); }
  void wennStatistikBeraterGeaendert(const CStatistikWertBerater *) { aktualisiereAnteile(); }
  void wennStatistikSpioneGeaendert(const CStatistikWertSpione *) { aktualisiereAnteile(); }

  CRadioGruppe * mpRadioGruppe = nullptr; // a child of the page
  CRadioSchalter * mpSchalter[mcAnzahlSchalter] = {}; // members of the group
  std::unique_ptr<TSchalterBehandler> mpSchalterBehandler[mcAnzahlSchalter];
  CTextFeld * mpUeberschrift = nullptr;
  IGrafikObjekt * mpBilder[4] = {}; // owned: heading frame, waiting, on the way, at work
  CHintergrundGrafikDekorierer * mpBildAnzeigen[4] = {};
  CTextFeld * mpAnteilTexte[3] = {};
  CHintergrundGrafikDekorierer * mpStatistikAnzeige = nullptr; // a child of the page while there is a choice
  AStatistikView * mpStatistikView = nullptr;                  // inside the display
  std::string mAuswahlName;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertBauarbeiter *>>
    mpBehandlerBauarbeiter;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertAnimateure *>>
    mpBehandlerAnimateure;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertBerater *>>
    mpBehandlerBerater;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenUebersichtMenueAktionen, const CStatistikWertSpione *>>
    mpBehandlerSpione;
};
