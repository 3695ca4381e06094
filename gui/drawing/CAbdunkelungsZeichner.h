#pragma once

#include "foundation/CKoordinate.h"
#include "gui/drawing/ACursorObjekt.h"
#include "gui/drawing/CFelderAenderungsAbo.h"
#include "gui/drawing/SKnotenIndizes.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/ISimulationExtern.h"

#include <memory>

class CGebaeudeTyp;
class IGrafikObjekt;

// While a building is placed, darkens every field the local player may not build on: the fields
// outside the catchment of the player's information offices (for setting-specific buildings in the
// safari, outside that of the national-park towers). When the building is itself an information
// office it also previews the catchment an office at the cursor would add: added fields with a
// picture of their own, added fields that another player's office already covers with the conflict
// picture. The lists cover the whole map; they are rebuilt after field changes and whenever the west
// corner of the cursor's build area moves.
class PAVRIN_API CAbdunkelungsZeichner : public ACursorObjekt,
                                         public ALokalerSpielerKlient,
                                         public ASimulationsParameterKlient
{
public:
  // typ may be null (no building chosen).
  explicit CAbdunkelungsZeichner(const CGebaeudeTyp * typ);
  ~CAbdunkelungsZeichner() override;

  void berechneNeu() override {}
  void malen() override;
  void wennMapVeraendert(const ISimulationExtern::TMapVeraenderungen & veraenderungen);

  // Null when the list does not exist in this mode.
  const SKnotenIndizes * getIndizesAbdunkelung() const { return mpIndizesAbdunkelung.get(); }
  const SKnotenIndizes * getIndizesFeriantInfo() const { return mpIndizesFeriantInfo.get(); }
  const SKnotenIndizes * getIndizesKonflikt() const { return mpIndizesKonflikt.get(); }
  const CKoordinate & getCursorEcke() const { return mCursorEcke; }
  bool istFeriantenInformation() const { return mFeriantenInformation; }
  // Rebuilds of the lists since construction (the first at construction).
  int getAnzahlBerechnungen() const { return mAnzahlBerechnungen; }

private:
  void loescheIndizes();
  void berechneIndizes();
  void fuegeAnIndizesFuerEinFeld(const CKoordinate & k, SKnotenIndizes & liste) const;
  void malenKnotenIndizesFelder(const SKnotenIndizes & liste) const;
  CKoordinate leseCursorEcke() const;
  bool istAbgedunkelt(const CKoordinate & k) const;

  IGrafikObjekt * mpGrafikAbdunkelung = nullptr; // the graphics engine's, handed back at the end
  IGrafikObjekt * mpGrafikFeriantInfo = nullptr;
  IGrafikObjekt * mpGrafikKonflikt = nullptr;
  std::unique_ptr<SKnotenIndizes> mpIndizesAbdunkelung;
  std::unique_ptr<SKnotenIndizes> mpIndizesFeriantInfo; // information-office mode only
  std::unique_ptr<SKnotenIndizes> mpIndizesKonflikt;    // information-office mode only
  CKoordinate mCursorEcke{0, 0}; // west corner of the build area at the last computation
  bool mFeriantenInformation = false;
  bool mWeltenSpezifisch = false;
  int mAnzahlBerechnungen = 0;
  CFelderAenderungsAbo<CAbdunkelungsZeichner> mMapAbo{this, &CAbdunkelungsZeichner::wennMapVeraendert};
};
