#pragma once

#include "gui/drawing/IAufsteller.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"

#include <vector>

// What every kind of billboard shares: reference point, picture or animation, frame choice, colour,
// one vertex array per frame, and the conversion of picture rows into scene heights and depths. A
// kind supplies its vertex count and how one frame's picture is cut into its strip.
//
// The pictures are taken as the graphics engine hands them out; drawing needs them to be pictures
// on the device (their texture), while the layouts need only their cut-outs and texture sizes.
class PAVRIN_API AAufsteller : public IAufsteller, public KSpielAnsichtEngine
{
public:
  AAufsteller() = default;
  AAufsteller(const AAufsteller &) = delete;
  ~AAufsteller() override;

  void malen(IDirect3DDevice8 * device) const override;
  IDirect3DTexture8 * getTextur() override;
  void setReferenzPunkt(const CFloatVektor2D & punkt) override;
  void setReferenzPunktGebaeude(int felder) override;
  void setGrafik(const IGrafikObjekt * grafik) override;
  void setAnimation(const CAnimation * animation) override;
  void setAnimationsPhase(int phase) override { mAnimationsPhase = phase; }
  void setFarbe(std::uint32_t argb) override;
  // Null before the first computation or for a phase outside the frames.
  SKnotenDaten * getArray() const override;
  const CAnimation * getAnimation() const override { return mpAnimation; }
  const IGrafikObjekt * getGrafik() const override;
  const CFloatVektor2D & getReferenzPunkt() const override { return mReferenzPunkt; }

  std::size_t getAnzahlArrays() const { return mKnotenArrays.size(); }

  // Whether the picture's cut-out must be halved to find it in its texture: at the two lower
  // detail levels, when a reduced picture was loaded in place of the full one and the cut-out is
  // still given in full-size pixels. A picture loaded at full size keeps its coordinates.
  static bool istTexturHalbiert(const IGrafikObjekt & bild);
  // Whether a whole picture (no cut-out of its own) was loaded from its reduced variant at the two
  // lower detail levels: its cut-out is then the variant's size, not the full picture's.
  static bool istGanzesBildHalbiert(const IGrafikObjekt & bild);

protected:
  AAufsteller(const AAufsteller & quelle, int anzahlKnoten);
  AAufsteller & operator=(const AAufsteller & quelle);

  static float berechneAufstellerHoehe(float zeilen) { return zeilen * mcPhantasieVerhaeltnis; }
  static float berechneAufstellerTiefe(float a, float b)
  {
    return a * mcVerhaeltnisFeldBreiteZuHoehe - b * mcVerhaeltnisFeldBreiteZuHoehe;
  }

  // The measures of one frame, already halved for reduced detail where the kinds want it so.
  struct SMasse
  {
    float rx, ry; // reference point
    float W, H;   // picture size
    float L, T, R, B; // cut-out in the texture; R and B inclusive; halved for reduced detail
    float Lvoll, Tvoll; // left and top before halving
    bool reduziert;   // pictures held at half size
  };
  // The shared frame of every kind's computation; schreibe writes one frame's positions and
  // texture coordinates into an array of getAnzahlKnotenProAufsteller() records.
  template <class F>
  void berechneRahmen(float zVersatz, F schreibe)
  {
    if (mKnotenBerechnet)
      return;
    mKnotenBerechnet = true;
    loescheArray();
    const int n = anzahlFrames();
    for (int i = 0; i < n; ++i)
    {
      const IGrafikObjekt * bild = frameGrafik(i);
      SKnotenDaten * array = new SKnotenDaten[static_cast<std::size_t>(getAnzahlKnotenProAufsteller())]();
      mKnotenArrays.push_back(array);
      if (bild == nullptr)
        continue;
      schreibe(array, masse(*bild));
      normalisiere(array, *bild, zVersatz);
    }
  }

  static void setze(SKnotenDaten & k, float x, float y, float z, float tu, float tv)
  {
    k.x = x;
    k.y = y;
    k.z = z;
    k.tu = tu;
    k.tv = tv;
  }

private:
  void loescheArray();
  int anzahlFrames() const;
  const IGrafikObjekt * frameGrafik(int frame) const;
  SMasse masse(const IGrafikObjekt & bild) const;
  void normalisiere(SKnotenDaten * array, const IGrafikObjekt & bild, float zVersatz) const;
  int aktuellerIndex() const;

  CFloatVektor2D mReferenzPunkt{0.0f, 0.0f};
  const IGrafikObjekt * mpGrafik = nullptr; // not owned
  const CAnimation * mpAnimation = nullptr; // not owned; supplies the pictures when set
  int mAnimationsPhase = -1;
  bool mKnotenBerechnet = false;
  std::vector<SKnotenDaten *> mKnotenArrays; // one owned array per frame
};
