#pragma once

#include "foundation/CIntProzentWert.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>

class CGebaeudeFabrik;
class CKoordinate;
class CMap;
class CMapHoehenIterator;

// Fills a map without a scenario file: flat land one step above the sea, the edge sloping down to
// beach and sea, small patches of grass and earth, trees in a wave pattern. Repeatable: it draws
// only from the simulation random generator. The densities, rivers, profile and height are kept
// for the caller and do not change the result.
class NORVELT_API CZufallsmapGenerator : public KStrassen, public KUntergrund, public ASimulationsParameterKlient
{
public:
  CZufallsmapGenerator() = default;
  CZufallsmapGenerator(const CZufallsmapGenerator &) = default;
  CZufallsmapGenerator & operator=(const CZufallsmapGenerator &) = default;
  ~CZufallsmapGenerator() override = default;

  // The map to fill and the building factory; neither is owned.
  void setMap(CMap * map) { mpMap = map; }
  void setGebaeudeFabrik(CGebaeudeFabrik & fabrik) { mpGebaeudeFabrik = &fabrik; }
  void setGebaeudeDichte(int dichte) { mGebaeudeDichte = dichte; }
  void setStrassenDichte(int dichte) { mStrassenDichte = dichte; }
  void setAnzahlFluesse(int anzahl) { mAnzahlFluesse = anzahl; }
  void setProfilAuspraegung(CIntProzentWert auspraegung) { mProfilAuspraegung = auspraegung; }
  void setMaxHoehe(std::uint8_t hoehe) { mMaxHoehe = hoehe; }

  CGebaeudeFabrik * getGebaeudeFabrik() const { return mpGebaeudeFabrik; }
  const CIntProzentWert & getGebaeudeDichte() const { return mGebaeudeDichte; }
  const CIntProzentWert & getStrassenDichte() const { return mStrassenDichte; }
  int getAnzahlFluesse() const { return mAnzahlFluesse; }
  const CIntProzentWert & getProfilAuspraegung() const { return mProfilAuspraegung; }
  std::uint8_t getMaxHoehe() const { return mMaxHoehe; }

  // Heights, ground, then trees. Without a map it logs and does nothing.
  void generiereZufallsmap() const;

  // The set-up parameters' prepared map is always one this generator made, and its heights follow
  // from its size alone (the draws only place ground and trees). A save carries that map in its
  // header, where the game never looks at it again: a height changed there would be carried on
  // unseen. The index of the first corner in the order of the text form whose height or water level
  // the generator would not have made, or -1 when there is none.
  static int findeFremdeEcke(const CMap & map);

private:
  void HoehenstufenFestlegen(CMapHoehenIterator & iterator) const;
  void erstelleEinfacheEbeneDerHoeheEins() const;
  void UntergrundBestimmung() const;
  void UntergrundSommerWelt() const;
  // The ground of one patch around a field drawn at random.
  void setzeFlecken() const;
  void bestimmeGestruepp() const;
  // maximum * (sin(x / 2.5) * sin(y / 2.5) + 1), cut towards zero: 0 to twice the maximum.
  static CIntProzentWert bestimmeBaumDichte(const CIntProzentWert & maximum, const CKoordinate & feld);

  CMap * mpMap = nullptr;
  CGebaeudeFabrik * mpGebaeudeFabrik = nullptr;
  CIntProzentWert mGebaeudeDichte = 0;
  CIntProzentWert mStrassenDichte = 0;
  int mAnzahlFluesse = 0;
  CIntProzentWert mProfilAuspraegung = 100;
  std::uint8_t mMaxHoehe = 2;
};
