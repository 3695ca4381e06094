#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler0.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/KGebaeude.h"

#include <array>
#include <memory>

class CHintergrundGrafikDekorierer;
class CTextFeld;

// The first page of the building window for an information office: what the guests of each of up to
// four players spent in the buildings of the office's catchment area, with the sum, and the office's
// upkeep: this week's expenses, the upkeep per day and, while its area conflicts with another
// player's office, the surcharge per day with the conflict picture. It refreshes itself on every 20th
// tick of the GUI clock, shown or not; while no information office is selected it writes nothing.
// Player names are shown as the players typed them, never looked up in the dictionary.
class TESSMAR_API CGebaeudeInfoFensterTIWettkampf : public AGebaeudeInfoUnterFenster, public KGebaeude
{
public:
  explicit CGebaeudeInfoFensterTIWettkampf(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterTIWettkampf() override;

  void aktualisiere() override;

private:
  friend class CGebaeudeFensterTestZugang;

  static constexpr std::uint32_t mcTaktPeriode = 20;

  void aktualisiereUnterhalt();

  CTextFeld * mpUnterhaltUeberschrift = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr;
  IGrafikObjekt * mpGrafikHintergrund = nullptr; // owned
  CHintergrundGrafikDekorierer * mpAufschlagAnzeige = nullptr;
  IGrafikObjekt * mpGrafikKonflikt = nullptr; // owned
  CTextFeld * mpEinnahmenUeberschrift = nullptr;
  std::array<CTextFeld *, 4> mpSpielerText{};   // players 1 to 4
  CTextFeld * mpSummeText = nullptr;
  std::array<CTextFeld *, 4> mpSpielerBetrag{}; // players 1 to 4
  CTextFeld * mpSummeBetrag = nullptr;
  CTextFeld * mpUnterhaltWoche = nullptr;
  CTextFeld * mpUnterhaltProTag = nullptr;
  CTextFeld * mpUnterhaltWocheBetrag = nullptr;
  CTextFeld * mpUnterhaltProTagBetrag = nullptr;
  CTextFeld * mpAufschlagBetrag = nullptr;
  std::unique_ptr<CEreignisBehandler0<CGebaeudeInfoFensterTIWettkampf>> mpBehandlerTakt;
};
