#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "gui/framework/PavrinAPI.h"

#include <cstdint>
#include <string>

class CPavrinManager;
class IGrafik;
class IGrafikObjekt;

// Where a view draws: one picture of the graphics engine (a render target of its own, the back
// buffer, or another surface's picture) and the part of it that belongs to the view. Drawing calls in
// the view's coordinates become engine calls in picture pixels: the drawing origin is the top-left
// corner of the computed clip rectangle K moved by the scroll offset, and the engine cuts everything
// to the shifted clip rectangle V. A scaling other than (1, 1) draws every picture shrunk by it.
// Surfaces belong to the surface factory, are handled by pointer and never copied.
class PAVRIN_API CZeichenflaeche
{
public:
  CZeichenflaeche(CPavrinManager & manager, IGrafikObjekt & grafikObjekt, const CRechteck & klipp,
                  const CFloatVektor2D & skalierung);
  // Fires the destruction event after the kinds' own clean-up.
  virtual ~CZeichenflaeche();
  CZeichenflaeche(const CZeichenflaeche &) = delete;
  CZeichenflaeche & operator=(const CZeichenflaeche &) = delete;

  virtual void malen(const IGrafikObjekt & quelle, int x, int y, const CRechteck * quellRechteck, std::uint32_t farbe);
  // The surface's own scaling is not applied: the caller's is.
  virtual void malenSkaliert(const IGrafikObjekt & quelle, float x, float y, const CRechteck * quellRechteck,
                             float skalierungX, float skalierungY, std::uint32_t farbe);
  // The engine's text height, 0 when nothing was measured.
  virtual int textOut(std::wstring & text, const CIntvector2D & position, std::uint32_t farbe, std::uint32_t format,
                      std::uint32_t groesse);
  virtual bool istNullZeichenflaeche() const;
  virtual bool istBackbufferZeichenflaeche() const;
  virtual bool istSkalierendeZeichenflaeche() const;
  virtual bool istRealeZeichenflaeche() const;
  virtual bool istVirtuelleZeichenflaeche() const;
  // The scroll offset of the surface at the root of a chain of windows.
  virtual const CIntvector2D & getScrollVerschiebungDerRealenZeichenFlaeche() const;
  // Moves the view that owns the real surface at the root of the chain.
  virtual void setVerschiebungDerRealenZeichenFlaeche(const CIntvector2D & verschiebung);
  virtual void berechneKlippRechteck();
  virtual void berechneVerschobenesKlippRechteck();
  // Writes the clip rectangle in percent of the screen onto the picture (diagnostics).
  virtual void zeigeInfosZurRealenZeichenFlaeche();

  IGrafikObjekt & getGrafikObjekt() const { return *mpGrafikObjekt; }
  IGrafik * getGrafikEngine() const;
  CPavrinManager & getPavrinManager() const { return *mpPavrinManager; }
  int getBreite() const { return mZeichenflaechenKlipp.getBreite(); }
  int getHoehe() const { return mZeichenflaechenKlipp.getHoehe(); }
  const CRechteck & getZeichenflaechenKlipp() const { return mZeichenflaechenKlipp; }
  const CRechteck & getKlippRechteck() const { return mKlippRechteck; }
  const CRechteck & getVerschobenesKlippRechteck() const { return mVerschobenesKlippRechteck; }
  const CIntvector2D & getScrollVerschiebung() const { return mScrollVerschiebung; }
  CFloatVektor2D getSkalierung() const { return mSkalierung; }

  // Each change recomputes both clip rectangles and, except on the null surface, tells the windows
  // on this surface.
  void setZeichenflaechenKlipp(const CRechteck & klipp);
  void setZeichenflaechenKlippGroesse(const CIntvector2D & groesse);
  void setScrollVerschiebung(const CIntvector2D & verschiebung);
  // Clears the whole picture to 0, whatever the clip rectangle.
  void loesche();
  // Copies the picture onto the back buffer into the rectangle; only real surfaces have pixels of
  // their own to copy.
  void kopiereAufBackbuffer(CRechteck & ziel);
  void AnmeldenAnZerstoerung(CEreignisVerbindung0 * verbindung);
  void AbmeldenVonZerstoerung(CEreignisVerbindung0 * verbindung);

protected:
  friend class CVirtuelleZeichenflaeche;

  void setGrafikObjekt(IGrafikObjekt & grafikObjekt) { mpGrafikObjekt = &grafikObjekt; }
  void setKlippRechteck(const CRechteck & klipp) { mKlippRechteck = klipp; }
  void setVerschobenesKlippRechteck(const CRechteck & klipp) { mVerschobenesKlippRechteck = klipp; }
  void setZeichenflaechenKlippOhneNachricht(const CRechteck & klipp) { mZeichenflaechenKlipp = klipp; }
  void schreibeInfos(CZeichenflaeche & ziel, std::uint32_t farbe) const;
  CEreignis0 & getEreignisKlippAenderung() { return mEreignisKlippAenderung; }
  void aktualisiereKlipp();

private:
  CEreignis0 mEreignisZerstoerung;
  CPavrinManager * mpPavrinManager;
  CIntvector2D mScrollVerschiebung;
  IGrafikObjekt * mpGrafikObjekt; // not owned
  CRechteck mZeichenflaechenKlipp; // G: the given clip rectangle in picture pixels
  CRechteck mKlippRechteck; // K: its top-left corner is the drawing origin
  CRechteck mVerschobenesKlippRechteck; // V: what the engine clips to
  CFloatVektor2D mSkalierung; // (1, 1) draws unscaled
  CEreignis0 mEreignisKlippAenderung;
};
