#pragma once

#include "foundation/KUntergrund.h"
#include "gui/framework/views/CTView.h"
#include "simulation/map/KLogischeHoehe.h"

#include <cstdint>
#include <vector>

class CMap;
class IGrafikObjekt;

// A small top-down picture of a map for the start screens: one pixel-sized picture of its ground
// kind per field, darker the higher the field, shifted by a frame offset; without a map a placeholder
// picture centred on black. It keeps nothing of the map it drew. Heights and ground kinds outside
// their ranges (a damaged map) are drawn as the nearest valid one.
class PAVRIN_API CStartScreenKartenVorschauFenster : public CTView, public KUntergrund, public KLogischeHoehe
{
public:
  explicit CStartScreenKartenVorschauFenster(const CViewRechteck & rechteck);
  ~CStartScreenKartenVorschauFenster() override;

  void setRahmenverschiebung(int verschiebung) { mRahmenverschiebung = verschiebung; }
  // Draws the map (may be null) into the view's surface.
  void zeigeKarte(CMap * map);

  // The colour a field of that height is drawn with.
  static std::uint32_t getFarbeFuerHoehe(int hoehe);
  IGrafikObjekt * getUntergrundGrafik(unsigned int untergrund) const;
  IGrafikObjekt * getKeineKarteGrafik() const { return mpKeineKarteGrafik; }

private:
  std::vector<IGrafikObjekt *> mUntergrundGrafiken; // owned, one per ground kind
  int mRahmenverschiebung = 0;                      // pixels added to both coordinates of a field
  IGrafikObjekt * mpKeineKarteGrafik = nullptr;     // owned
};
