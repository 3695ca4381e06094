#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "graphics/QuilbeckAPI.h"

// The common part of every picture: the users' count (1 when made), the cut-out, the whole
// picture's size and its file. Without a device it draws nothing and is never transparent; the
// window-less engine hands out these plain objects.
class QUILBECK_API CGrafikObjekt : public IGrafikObjekt
{
public:
  // Named "noch_kein_Name".
  CGrafikObjekt();
  explicit CGrafikObjekt(const CDateiName & name);
  // The copy starts with one user of its own.
  CGrafikObjekt(const CGrafikObjekt & vorlage);
  CGrafikObjekt & operator=(const CGrafikObjekt &) = delete;
  ~CGrafikObjekt() override;

  // Read access for anyone holding the concrete object; changing the count is the factory's.
  int getReferenzZaehler() override;

  const CRechteck & getAusschnitt() const override;
  const CRechteck & getOriginalAusschnitt() const override;
  CIntvector2D getGroesse() const override;
  int getBreite() const override;
  int getHoehe() const override;
  int getOriginalBreite() const override;
  int getOriginalHoehe() const override;
  void setOriginalBreite(int breite) override;
  void setOriginalHoehe(int hoehe) override;
  const CDateiName & getGrafikDateiName() const override;
  IGrafikObjekt & getGrafikObjekt() override;
  std::uint32_t getTransparentfarbe() const override;
  bool IstBackbuffer() const override;
  bool IstZeichenflaeche() const override;
  bool bistDuAnDieserStelleDurchsichtig(CIntvector2D punkt) override;
  CFloatVektor2D getTexturGroesse() const override;
  // Width and height of the picture stay.
  void setAusschnitt(const CRechteck & ausschnitt) override;
  void clear() override;
  void fuelle(const CRechteck & rechteck, std::uint32_t farbe) override;
  void restaurieren() override;
  void setTexturLoeschen(bool loeschen) override;
  bool hatGrafikAnDieserStelleDieFarbe(CIntvector2D punkt, std::uint32_t farbe) override;

  // The size of the whole picture; set by whoever makes a picture of a known size (a factory's
  // drawing surface, a loaded file).
  void setGroesse(int breite, int hoehe);

protected:
  void verminderReferenzZaehler() override;
  void erhoeheReferenzZaehler() override;

  // Whether the point lies on the picture (0 <= x < width, 0 <= y < height).
  bool liegtImBild(const CIntvector2D & punkt) const;

  int mReferenzZaehler = 1;
  CRechteck mAusschnitt;
  int mHoehe = 0;
  int mBreite = 0;
  CDateiName mGrafikDateiName;
  bool mIstBackbuffer = false;
  bool mIstZeichenflaeche = false;
};
