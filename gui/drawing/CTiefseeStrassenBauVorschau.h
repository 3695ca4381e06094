#pragma once

#include "foundation/CFloatVektor3D.h"
#include "foundation/CKoordinate.h"
#include "gui/drawing/AStrassenStueckWaehler.h"
#include "gui/drawing/AWegeVorschau.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CMapIterator;
class IAufsteller;

// The road-building preview of the deep sea, where footpaths and roads stand as upright pictures:
// every field whose road record the dragged road would change shows, row by row on screen, the
// walkway tube of its piece (rear part, then front part) for a footpath, or the single road picture
// for a road, tinted white when the road can be built and red when it cannot.
class PAVRIN_API CTiefseeStrassenBauVorschau : public AWegeVorschau
{
public:
  // The billboards: rear and front parts of the straight tubes along either diagonal and of any
  // other piece (footpaths), and the road picture (roads).
  enum EAufsteller
  {
    mcHintenLURO,
    mcHintenLORU,
    mcHintenAndere,
    mcVorneLURO,
    mcVorneLORU,
    mcVorneAndere,
    mcStrasse,
    mcAnzahlAufsteller
  };
  // One field the preview shows.
  struct SFeld
  {
    CKoordinate mKoordinate;
    EAufsteller mHinten = mcStrasse; // the road picture, or the footpath's rear part (its front part follows)
    CFloatVektor3D mPosition;
    std::uint32_t mFarbe = 0;
  };

  // strassenArt: mcSA_SpielerStrasse, mcSA_KartenStrasse or mcSA_Fussweg.
  explicit CTiefseeStrassenBauVorschau(unsigned int strassenArt);
  ~CTiefseeStrassenBauVorschau() override;

  void berechneNeu() override {}
  void malen() override;

  // The fields of one frame, row by row; afterwards the private copy is the real map again.
  std::vector<SFeld> berechneFelder();
  // Null for a billboard the road kind does not use.
  const IAufsteller * getAufsteller(EAufsteller aufsteller) const;
  // Scene position of a field's billboards: over its west corner, at its highest corner.
  static CFloatVektor3D berechneFeldPosition(const CMapIterator & it);
  // The rear billboard of a footpath piece.
  static EAufsteller waehleHinten(unsigned int stueck);

private:
  void erzeugeAufsteller();

  std::unique_ptr<AStrassenStueckWaehler> mpWaehler;
  std::array<std::unique_ptr<IAufsteller>, mcAnzahlAufsteller> mpAufsteller;
  std::uint32_t mFarbe = 0; // given to the billboards last
};
