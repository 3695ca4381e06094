#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <array>
#include <memory>

class CGebaeude;
class CHintergrundGrafikDekorierer;
class CSpinButton;
class CStatistikWertGebaeudeAuslastungEinzeln;
class CTextFeld;

// The first page of the building window for every building but the airport and the information
// office: the entrance price with its level, this and last week's utilisation and profit, the
// building type's demands on the four guest groups with the advertising running for each, the three
// needs the type serves most, and the animal quota of setting-bound buildings. Every value is read
// anew from the selected building at each refresh; the page keeps none.
//
// With the global flag "Editieren" a spinner sets the utilisation of every building of the game
// directly, for trying out the game's balance; in a network game that would split the peers, so
// the spinner then changes nothing.
//
// A hotel that no guest can reach (no path leads guests there from the office the bus sets them down
// at) says so in red in place of the heading of the demands.
class TESSMAR_API CGebaeudeInfoFensterUebersicht : public AGebaeudeInfoUnterFenster,
                                                    public ALokalerSpielerKlient,
                                                    public ASimulationsKlientExtern
{
public:
  explicit CGebaeudeInfoFensterUebersicht(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterUebersicht() override;

  void aktualisiere() override;

  // The picture of a group's demand: 0 "Niedrig" for 0 to 2, 1 "mittel" for 3 and 4, 2 "hoch" from 5
  // on; a demand from the type file beyond 6 (or below 0) stays within the three pictures.
  static int berechneAnspruchBildIndex(int anspruch);

  virtual void aktualisiereAnsprueche();
  virtual void aktualisiereWerbung();
  virtual void aktualisiereBeduerfnisse();
  virtual void aktualisiereEintrittsPreis();
  virtual void aktualisiereAuslastung();

private:
  friend class CGebaeudeFensterTestZugang;

  static constexpr int mcGruppen = 4; // guest groups in demand order: fitness, family, scene, culture

  void aktualisiereTierQuote();
  // A hotel that no guest can reach says so where the demands' heading stands.
  void aktualisiereErreichbarkeit();
  void aktualisiereGewinn();
  void anmeldenAnEreignisse();
  void abmeldenVonEreignissen();
  void wennAuslastungAktualisiert(const CStatistikWertGebaeudeAuslastungEinzeln * statistik);
  void wennGebaeudeKontoVeraendert(const IGebaeude & gebaeude, int betrag);
  void wennTierQuoteHatSichVeraendert(CGebaeude * gebaeude);
  void wennWerbungHatSichVeraendert(CGebaeude * gebaeude);
  void wennAuslastungsSpinButtonVeraendert(int wert);
  bool istSelektiert(CGebaeude * gebaeude) const;

  CTextFeld * mpEintrittsPreis = nullptr; // child views from here on
  CTextFeld * mpAuslastungDieseWoche = nullptr;
  CTextFeld * mpAuslastungLetzteWoche = nullptr;
  CTextFeld * mpGewinnDieseWoche = nullptr;
  CTextFeld * mpGewinnLetzteWoche = nullptr;
  CTextFeld * mpAuslastungBezeichner = nullptr;
  CTextFeld * mpGewinnBezeichner = nullptr;
  CTextFeld * mpAnspruecheBezeichner = nullptr;
  CTextFeld * mpTierQuote = nullptr;
  CTextFeld * mpUnerreichbar = nullptr; // shown in place of the demands' heading while cut off
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr;
  std::array<CHintergrundGrafikDekorierer *, mcGruppen> mpAnspruchAnzeige{}; // by demand index
  std::array<CHintergrundGrafikDekorierer *, mcGruppen> mpWerbungAnzeige{};  // by demand index
  std::array<CHintergrundGrafikDekorierer *, 3> mpBeduerfnisAnzeige{};      // ranks 1, 2, 3
  CHintergrundGrafikDekorierer * mpGeldIkon = nullptr;
  CHintergrundGrafikDekorierer * mpDieseWocheIkon = nullptr;
  CHintergrundGrafikDekorierer * mpLetzteWocheIkon = nullptr;
  IGrafikObjekt * mpGrafikWelt = nullptr; // owned pictures from here on
  CHintergrundGrafikDekorierer * mpWeltIkon = nullptr;
  IGrafikObjekt * mpGrafikTierwelt = nullptr;
  CHintergrundGrafikDekorierer * mpTierQuoteHintergrund = nullptr;
  IGrafikObjekt * mpGrafikHintergrund = nullptr;
  // By demand index, then 0 "Niedrig", 1 "mittel", 2 "hoch".
  std::array<std::array<IGrafikObjekt *, 3>, mcGruppen> mpGrafikAnspruch{};
  std::array<IGrafikObjekt *, mcGruppen> mpGrafikWerbung{}; // by demand index
  std::array<std::array<IGrafikObjekt *, 2>, 5> mpGrafikBeduerfnis{}; // by need: "_mittel", "_hoch"
  IGrafikObjekt * mpGrafikMuenzen = nullptr;
  IGrafikObjekt * mpGrafikDieseWoche = nullptr;
  IGrafikObjekt * mpGrafikLetzteWoche = nullptr;

  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, CGebaeude *>> mpBehandlerWerbung;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, CGebaeude *>> mpBehandlerTierQuote;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, const CStatistikWertGebaeudeAuslastungEinzeln *>>
    mpBehandlerAuslastung;
  CSpinButton * mpAuslastungsSpinButton = nullptr; // a child view; only with "Editieren"
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterUebersicht, int>> mpBehandlerSpinButton;
  std::unique_ptr<CEreignisBehandler2<CGebaeudeInfoFensterUebersicht, const IGebaeude &, int>> mpBehandlerUnterhalt;
  std::unique_ptr<CEreignisBehandler2<CGebaeudeInfoFensterUebersicht, const IGebaeude &, int>> mpBehandlerEintritt;
};
