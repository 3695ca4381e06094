/*
 * Holds the pictures of one road graphic, ordered by kind and then by variant. Nothing is loaded
 * in the constructor, which only chooses the folder; the first question to a getter loads the
 * whole set by trying numbered file names until one is missing.
 */
#include "gui/drawing/CStrassenTexturSatz.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/gamestate/ASpielAnsichtsEngineKlient.h"
#include "simulation/paths/KStrassen.h"

CStrassenTexturSatz::CStrassenTexturSatz(unsigned int strassenGrafikArt) : mStrassenGrafikArt(strassenGrafikArt)
{
  switch (strassenGrafikArt)
  {
    case KStrassen::mcSG_NormaleStrasse:
      mOrdner = "%Strassen%normalestrasse";
      break;
    case KStrassen::mcSG_SchotterPiste:
      mOrdner = "%Strassen%schotterpiste";
      break;
    case KStrassen::mcSG_FussWeg:
      mOrdner = "%Strassen%fussweg";
      break;
    case KStrassen::mcSG_StrandSteg:
      mOrdner = "%Strassen%strandweg";
      break;
    // The folder stays empty, so the set loads nothing and answers with zero counts and null
    // textures.
    default:
      CLog::fehler("Strassentexturen: unbekannte Strassengrafikart " + std::to_string(strassenGrafikArt));
      break;
  }
}

void CStrassenTexturSatz::ladeBilder() const
{
  if (mGeladen)
    return;
  // Set before the checks, so loading is tried only once. The first question must therefore come
  // when the view engine and the graphics engine exist.
  mGeladen = true;
  if (mOrdner.empty() || !ASpielAnsichtsEngineKlient::existiertSpielAnsichtsEngine())
    return;
  IGrafik * grafik = getGrafikEngine();
  if (grafik == nullptr)
    return;
  auto name = [this](unsigned int art, unsigned int variante) {
    // Kind 3, variant 1 of the normal road is "%Strassen%normalestrasse3_1.png".
    return CDateiName(mOrdner + std::to_string(art) + "_" + std::to_string(variante) + ".png");
  };
  // Numbers must run without gaps from 0: with files 0_0, 0_1 and 2_0 the set has one kind with
  // two variants, and 2_0 is not found.
  for (unsigned int art = 0; name(art, 0).existiertDatei(); ++art)
  {
    mBilder.emplace_back();
    for (unsigned int variante = 0; variante < 1000 && name(art, variante).existiertDatei(); ++variante)
      mBilder.back().push_back(&grafik->produziereGrafikObjektAusDatei(name(art, variante), 0, false, nullptr));
  }
}

unsigned int CStrassenTexturSatz::getAnzahlArten() const
{
  ladeBilder();
  return static_cast<unsigned int>(mBilder.size());
}

unsigned int CStrassenTexturSatz::getAnzahlVarianten(unsigned int art) const
{
  ladeBilder();
  return art < mBilder.size() ? static_cast<unsigned int>(mBilder[art].size()) : 0;
}

IDirect3DTexture8 * CStrassenTexturSatz::getTextur(unsigned int art, unsigned int variante) const
{
  ladeBilder();
  // A kind or variant outside the set gives null rather than an error.
  if (art >= mBilder.size() || variante >= mBilder[art].size())
    return nullptr;
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(mBilder[art][variante]);
  return bild != nullptr ? bild->getTextur() : nullptr;
}
