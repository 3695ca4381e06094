#pragma once

#include "foundation/CRechteck.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/QuilbeckAPI.h"

#include <string>

// A picture loaded from a file. With a low detail level a reduced variant ("_low", "_lowest") is
// loaded where one exists; the picture then remembers the size of the full-detail picture, so that
// it can be shown at that size. Those sizes are kept across runs in the full-size cache.
//
// A file that cannot be loaded gives a placeholder picture that shows as such (of the size the
// cache knows for the file, else 64 by 64) and a log line.
class QUILBECK_API CDateiGrafikObjekt3D : public CGrafikObjekt3D
{
public:
  CDateiGrafikObjekt3D(std::string name, std::uint32_t farbe, bool maske);
  CDateiGrafikObjekt3D(const CDateiGrafikObjekt3D & vorlage);
  // Writes the full-size cache when it has new entries.
  ~CDateiGrafikObjekt3D() override;

  const CRechteck & getOriginalAusschnitt() const override;
  int getOriginalBreite() const override;
  int getOriginalHoehe() const override;
  void setOriginalBreite(int breite) override;
  void setOriginalHoehe(int hoehe) override;
  // Sets the cut-out in full-detail coordinates as well.
  void setAusschnitt(const CRechteck & ausschnitt) override;
  // Loads the picture's own file again, at the current size.
  void erstelleTextur() override;

  // The name of the file that was loaded (the own one or a variant).
  const std::string & getGeladeneDatei() const { return mGeladeneDatei; }
  // Whether the placeholder stands in for a file that could not be loaded.
  bool istPlatzhalter() const { return mPlatzhalter; }

  // Edge of the placeholder when the size of the missing picture is not known.
  static constexpr int mcPlatzhalterKante = 64;

private:
  // Loads the file into a texture at the requested size (-1: the file's own); on success `breite`
  // and `hoehe` receive the file's picture size.
  IDirect3DTexture8 * ladeTextur(const std::string & datei, int wunschBreite, int wunschHoehe, int & breite,
                                 int & hoehe) const;
  // A texture that shows plainly that a picture is missing.
  IDirect3DTexture8 * erstellePlatzhalter(int breite, int hoehe) const;
  std::string waehleDatei() const;

  int mOriginalHoehe = 0;
  int mOriginalBreite = 0;
  CRechteck mOriginalAusschnitt;
  std::string mGeladeneDatei;
  bool mPlatzhalter = false;
};
