#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/mobiles/CMobilID.h"

#include <array>
#include <memory>
#include <optional>

class CHintergrundGrafikDekorierer;
class CLFZ;
class CTextFeld;
class CUrlauber;

// The first page of the building window for the airport: the flight days of the week (today red,
// days with flights white, days without black), the approaching and the last landed aircraft with
// their passengers, and how the guests who decided since the last landing spread over the players'
// hotels, with those who found none. It follows aircraft and guests all game long, also while hidden.
//
// Aircraft are remembered by their identity: an aircraft that left and was recycled is never read
// again, and a new one made in its place is told apart.
class TESSMAR_API CGebaeudeInfoFensterFlughafenUeberblick : public AGebaeudeInfoUnterFenster,
                                                             public ASimulationsKlientIntern,
                                                             public ASimulationsParameterKlient
{
public:
  explicit CGebaeudeInfoFensterFlughafenUeberblick(const CViewRechteck & rechteck);
  ~CGebaeudeInfoFensterFlughafenUeberblick() override;

  void aktualisiere() override;
  void setzeWochenTagsFarben();
  void wennFlugZeugGestartet(CLFZ * flugzeug);
  void wennUrlauberHatSichFuerEinHotelEntschieden(CUrlauber * urlauber);

private:
  friend class CGebaeudeFensterTestZugang;

  static constexpr int mcSpieler = 4;

  CTextFeld * mpUeberschrift = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr;
  IGrafikObjekt * mpGrafikHintergrund = nullptr; // owned
  CHintergrundGrafikDekorierer * mpStornoGrafik = nullptr;
  IGrafikObjekt * mpGrafikStorno = nullptr; // owned
  std::array<CHintergrundGrafikDekorierer *, mcSpieler> mpSpielerHintergrund{}; // null for missing players
  std::array<IGrafikObjekt *, mcSpieler> mpGrafikSpieler{};                     // owned where loaded
  CTextFeld * mpAnkommendesFlugzeugName = nullptr;
  CTextFeld * mpAnkommendesFlugzeugPassagiere = nullptr;
  CTextFeld * mpGelandetesFlugzeugName = nullptr;
  CTextFeld * mpGelandetesFlugzeugPassagiere = nullptr;
  std::array<CTextFeld *, 5> mpPassagierVerteilung{}; // player numbers 0 to 3, then guests without a hotel
  std::array<CTextFeld *, 7> mpWochenTag{};           // Monday to Sunday
  CTextFeld * mpVerteilungsUeberschrift = nullptr;
  CTextFeld * mpStornoUeberschrift = nullptr;
  CTextFeld * mpStornoGrund = nullptr;
  std::array<int, 5> mAnzahlUrlauber{}; // decisions since the last landing, as mpPassagierVerteilung
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenUeberblick, CLFZ *>> mpBehandlerFlugzeug;
  std::unique_ptr<CEreignisBehandler1<CGebaeudeInfoFensterFlughafenUeberblick, CUrlauber *>>
    mpBehandlerHotelEntschieden;
  std::optional<CMobilID> mLetztesAnkommendesFlugzeug; // none at first
  std::optional<CMobilID> mLetztesGelandetesFlugzeug;
};
