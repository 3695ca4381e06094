#pragma once

#include "gui/windows/AUrlauberIkonenUnterMenue.h"
#include "simulation/guests/TAnsprueche.h"

#include <memory>

class CTextFeld;

// The satisfaction page of the guest window: how content the shown guest is and why. Name, overall
// satisfaction as smiley and percentage, the hotel rating, the five needs, four partial satisfactions
// (buildings visited, demands, setting, quality) and the two demand groups that matter most to the
// guest. The comfort stars and the guest button are the base's.
class PAVRIN_API CUrlauberZufriedenheitUnterMenue : public AUrlauberIkonenUnterMenue
{
public:
  // The four demand groups in the order of a guest's demand values.
  enum EAnspruchGruppe
  {
    AG_Fitness = 0,
    AG_Kultur = 1,
    AG_Szene = 2,
    AG_Familie = 3
  };

  explicit CUrlauberZufriedenheitUnterMenue(const CViewRechteck & rechteck);
  ~CUrlauberZufriedenheitUnterMenue() override;

  void aktualisiere() override;

  // The strongest group; ties go to family, then fitness, then scene, then culture.
  static EAnspruchGruppe anspruchHoch(const TAnsprueche<int> & ansprueche);
  // The group of the largest value strictly below the maximum (0 when none is), with the same order
  // of ties and culture as the last fallback.
  static EAnspruchGruppe anspruchMittel(const TAnsprueche<int> & ansprueche);

private:
  friend class CUrlauberFensterTestZugang;

  void wennUrlauberVeraendert(CUrlauber * urlauber);

  CTextFeld * mpTitel = nullptr; // child views
  CTextFeld * mpName = nullptr;
  CTextFeld * mpProzent = nullptr;
  IGrafikObjekt * mpAnspruchHochIkonen[4] = {};                     // owned, by EAnspruchGruppe
  IGrafikObjekt * mpAnspruchMittelIkonen[4] = {};                   // owned, by EAnspruchGruppe
  IGrafikObjekt * mpWeltIkon = nullptr;                             // owned
  IGrafikObjekt * mpQualitaetsIkon = nullptr;                       // owned
  IGrafikObjekt * mpHintergrund = nullptr;                          // the background view's
  CHintergrundGrafikDekorierer * mpZufriedenheitsAnzeige = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpHotelAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpHungerAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpSportAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpSpassAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpAbenteuerAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpErholungAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpHintergrundAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpGebaeudeAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpAnspruchAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpAnspruchHochAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpAnspruchMittelAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpWeltSymbolAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpWeltAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpQualitaetsAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpQualitaetsSymbolAnzeige = nullptr;
  std::unique_ptr<CEreignisBehandler1<CUrlauberZufriedenheitUnterMenue, CUrlauber *>> mpUrlauberBehandler;
};
