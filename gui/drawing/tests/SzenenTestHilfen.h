#pragma once

// Test aids of the scene drawing: a picture with the cut-out, full-size cut-out and texture size a
// test gives it (held reduced if the test asks), and the detail level put back after a test.

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "graphics/CGrafikObjekt.h"

class CSzTestBild : public CGrafikObjekt
{
public:
  // A picture of that size cut from (links, oben) of a texture of the given size.
  CSzTestBild(int breite, int hoehe, int links = 0, int oben = 0, float texturBreite = 256.0f,
              float texturHoehe = 256.0f)
    : mAusschnittTest(links, oben, breite, hoehe), mOriginal(0, 0, breite, hoehe),
      mTextur(texturBreite, texturHoehe)
  {
  }
  // Held as a reduced picture of half the size, as the lower detail levels load where one exists.
  CSzTestBild & verkleinert()
  {
    mVerkleinert = true;
    return *this;
  }
  // A whole picture held reduced: its cut-out is the reduced picture, of half the size.
  CSzTestBild & ganzVerkleinert()
  {
    mVerkleinert = true;
    mAusschnittTest = CRechteck(0, 0, mOriginal.getBreite() / 2, mOriginal.getHoehe() / 2);
    return *this;
  }
  int getBreite() const override { return mVerkleinert ? mOriginal.getBreite() / 2 : mOriginal.getBreite(); }
  int getHoehe() const override { return mVerkleinert ? mOriginal.getHoehe() / 2 : mOriginal.getHoehe(); }
  int getOriginalBreite() const override { return mOriginal.getBreite(); }
  const CRechteck & getAusschnitt() const override { return mAusschnittTest; }
  const CRechteck & getOriginalAusschnitt() const override { return mOriginal; }
  int getOriginalHoehe() const override { return mOriginal.getHoehe(); }
  CFloatVektor2D getTexturGroesse() const override { return mTextur; }
  void clear() override {}
  void fuelle(const CRechteck &, std::uint32_t) override {}
  void restaurieren() override {}
  bool bistDuAnDieserStelleDurchsichtig(CIntvector2D) override { return false; }
  bool hatGrafikAnDieserStelleDieFarbe(CIntvector2D, std::uint32_t) override { return false; }

private:
  CRechteck mAusschnittTest;
  CRechteck mOriginal;
  CFloatVektor2D mTextur;
  bool mVerkleinert = false;
};

// Sets the detail level for one test and puts the old one back.
class CSzDetailStufe
{
public:
  explicit CSzDetailStufe(int stufe) : mAlt(CHelfer::mDetailStufe) { CHelfer::mDetailStufe = stufe; }
  ~CSzDetailStufe() { CHelfer::mDetailStufe = mAlt; }
  CSzDetailStufe(const CSzDetailStufe &) = delete;
  CSzDetailStufe & operator=(const CSzDetailStufe &) = delete;

private:
  int mAlt;
};
