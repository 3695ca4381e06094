#pragma once

#include "foundation/ISchnittstelle.h"
#include "graphics/QuilbeckAPI.h"

#include <cstdint>

class CDateiName;
class CFloatVektor2D;
class CIntvector2D;
class CRechteck;

// A picture: loaded from a file (possibly a cut-out of it), an empty drawing surface, or the back
// buffer. The cut-out is the part of the texture that stands for the picture and what drawing uses
// as source rectangle; width and height are the whole picture's. The factory that made a picture
// counts its users and alone ends it.
class QUILBECK_API IGrafikObjekt : public ISchnittstelle
{
public:
  IGrafikObjekt() = default;
  IGrafikObjekt(const IGrafikObjekt &) = default;
  IGrafikObjekt & operator=(const IGrafikObjekt &) = default;
  ~IGrafikObjekt() override {}

protected:
  friend class CGrafikObjektFabrik;

  virtual int getReferenzZaehler() = 0;
  virtual void verminderReferenzZaehler() = 0;
  virtual void erhoeheReferenzZaehler() = 0;

public:
  virtual const CRechteck & getAusschnitt() const = 0;
  // The cut-out in coordinates of the full-detail picture (a reduced variant may be shown).
  virtual const CRechteck & getOriginalAusschnitt() const = 0;
  virtual CIntvector2D getGroesse() const = 0;
  virtual int getBreite() const = 0;
  virtual int getHoehe() const = 0;
  virtual int getOriginalBreite() const = 0;
  virtual int getOriginalHoehe() const = 0;
  virtual void setOriginalBreite(int breite) = 0;
  virtual void setOriginalHoehe(int hoehe) = 0;
  virtual const CDateiName & getGrafikDateiName() const = 0;
  virtual IGrafikObjekt & getGrafikObjekt() = 0;
  // The transparent colour (ARGB), 0 for none.
  virtual std::uint32_t getTransparentfarbe() const = 0;
  virtual bool IstBackbuffer() const = 0;
  virtual bool IstZeichenflaeche() const = 0;
  // Hit test against the transparency mask: false when the picture has none.
  virtual bool bistDuAnDieserStelleDurchsichtig(CIntvector2D punkt) = 0;
  virtual CFloatVektor2D getTexturGroesse() const = 0;
  virtual void setAusschnitt(const CRechteck & ausschnitt) = 0;
  // Clears the whole picture to transparent black.
  virtual void clear() = 0;
  // Fills the rectangle with the colour.
  virtual void fuelle(const CRechteck & rechteck, std::uint32_t farbe) = 0;
  // Creates the texture anew (after the device lost it).
  virtual void restaurieren() = 0;
  // Whether ending this object releases its texture.
  virtual void setTexturLoeschen(bool loeschen) = 0;
  // Whether the alpha byte of the pixel (pixel AND 0xFF000000) equals `farbe`.
  virtual bool hatGrafikAnDieserStelleDieFarbe(CIntvector2D punkt, std::uint32_t farbe) = 0;
};
