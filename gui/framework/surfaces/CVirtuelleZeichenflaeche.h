#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"

#include <memory>

// A window onto another surface (its foreign surface): it draws straight into the foreign surface's
// picture, with its drawing origin at the window's top-left corner inside the foreign surface's
// visible area and clipped to that area. It follows every clip change of the foreign surface, so
// chains of windows are recomputed up to their root.
//
// When the foreign surface dies, the window falls back to the null surface it was given: it keeps no
// pointer to the dead surface and draws nothing until its view gets a new surface.
class PAVRIN_API CVirtuelleZeichenflaeche : public CZeichenflaeche
{
public:
  // `rechteck` is in the coordinates of the foreign surface's drawing origin.
  CVirtuelleZeichenflaeche(CZeichenflaeche & fremd, CRechteck rechteck, CFloatVektor2D skalierung,
                           CZeichenflaeche & nullZeichenflaeche);
  ~CVirtuelleZeichenflaeche() override;

  bool istVirtuelleZeichenflaeche() const override;
  const CIntvector2D & getScrollVerschiebungDerRealenZeichenFlaeche() const override;
  void setVerschiebungDerRealenZeichenFlaeche(const CIntvector2D & verschiebung) override;
  // K: the window cut to the foreign surface's K.
  void berechneKlippRechteck() override;
  // V: the window moved by the scroll offset, cut to the foreign surface's V.
  void berechneVerschobenesKlippRechteck() override;
  void zeigeInfosZurRealenZeichenFlaeche() override;

  void abmeldenVonKlippAenderung();
  void abmeldenVonZerstoerung();
  void wennFremdZeichenflaecheZerstoertWird();

  CZeichenflaeche & getFremdZeichenflaeche() const { return *mpFremdZeichenflaeche; }

private:
  void wennKlippAenderungAufFremdZeichenflaeche();

  CZeichenflaeche * mpFremdZeichenflaeche; // not owned
  CZeichenflaeche * mpNullZeichenflaeche; // the factory's, which outlives every window
  std::unique_ptr<CEreignisBehandler0<CVirtuelleZeichenflaeche>> mpKlippAenderungVerbindung;
  std::unique_ptr<CEreignisBehandler0<CVirtuelleZeichenflaeche>> mpZerstoerungVerbindung;
};
