#pragma once

#include "agents/TessmarAPI.h"
#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler0.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CHintergrundGrafikDekorierer;
class CTextFeld;
class IGrafikObjekt;

// Tab 1 of the architect's menu: how many information offices, hotels, attractions and other
// buildings the local player owns, hotels and attractions split by comfort class 3, 4, 5 and the
// attractions by the need they serve. It recounts from the building factory every 20th tick of the
// GUI clock, shown or hidden, and keeps nothing between two counts but its texts.
class TESSMAR_API CArchitektenMenueGebaeudeUebersicht : public AAgentenUnterMenue, public KStatistik
{
public:
  static constexpr int mcTaktPeriode = 20;

  explicit CArchitektenMenueGebaeudeUebersicht(const CViewRechteck & rechteck);
  ~CArchitektenMenueGebaeudeUebersicht() override;

  void aktualisiere() override;

  // 0 information offices, 1 hotels, 2 attractions, 3 other buildings (sites, airport, ...).
  CTextFeld * getSummenText(int i) const { return mpSummen[i]; }
  // Comfort class 3 to 5.
  CTextFeld * getHotelText(int komfort) const { return mpHotels[komfort - 3]; }
  // Need 0 to 4, comfort class 3 to 5.
  CTextFeld * getBeduerfnisText(int beduerfnis, int komfort) const { return mpBeduerfnisse[beduerfnis][komfort - 3]; }

private:
  static constexpr int mcAnzahlBilder = 13;

  CTextFeld * mpUeberschrift = nullptr;
  CTextFeld * mpSummen[4] = {};
  CTextFeld * mpHotels[3] = {};
  CTextFeld * mpBeduerfnisse[5][3] = {}; // by need index, then comfort class
  IGrafikObjekt * mpBilder[mcAnzahlBilder] = {};                    // owned
  CHintergrundGrafikDekorierer * mpBildAnzeigen[mcAnzahlBilder] = {}; // children of the page
  std::unique_ptr<CEreignisBehandler0<CArchitektenMenueGebaeudeUebersicht>> mpTaktBehandler;
};
