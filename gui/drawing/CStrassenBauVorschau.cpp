/*
 * Previews a planned road in two steps. The base class lays the road on the private map copy and
 * reports the changed fields, which are noted with their piece, ground and colour; afterwards each
 * noted field is drawn as a small fan of copied terrain nodes. The two ways of display share both
 * steps and differ only in texture, colours and depth test.
 */
#include "gui/drawing/CStrassenBauVorschau.h"

#include "foundation/CHelfer.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CStrassenTexturSatz.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/SKnotenDaten.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"

#include <array>

CStrassenBauVorschau::CStrassenBauVorschau(unsigned int strassenArt, EDarstellung darstellung)
  : AWegeVorschau(strassenArt), mpWaehler(std::make_unique<AStrassenStueckWaehler>(strassenArt)),
    mDarstellung(darstellung)
{
}

CStrassenBauVorschau::~CStrassenBauVorschau() = default;

std::vector<CStrassenBauVorschau::SFeld> CStrassenBauVorschau::berechneFelder()
{
  std::vector<SFeld> felder;
  // The callback runs while the planned road lies on the private copy. The piece must be worked
  // out and stored here, because after the walk the copy shows the real map again.
  zeigeGeaenderteFelder(false, [&](const CMapIterator & privat, std::uint32_t farbe) {
    const CFeld & feld = privat.getFeld();
    felder.push_back(SFeld{privat.getKoordinate(), mpWaehler->berechneStueck(feld), feld.getUntergrund(), farbe});
  });
  return felder;
}

void CStrassenBauVorschau::malen()
{
  const bool markierung = mDarstellung == EDarstellung::Markierung;
  // The flag hides only the marks; the road display ignores it.
  if (markierung && istGlobalesFlagGesetzt("CursorAusblenden"))
    return;
  const std::vector<SFeld> felder = berechneFelder();
  if (felder.empty() || mpDevice == nullptr)
    return;
  setzeRenderZustaende();
  setzeEinheitsWeltMatrix();
  if (markierung)
  {
    // The mark's own colour, whatever texture is set, and in front of everything drawn.
    mpDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    mpDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    // Alpha also comes from the nodes, so the 0x70 and 0x90 of the mark colours leave this stage
    // as 112 and 144 of 255.
    mpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    mpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    mpDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  }
  for (const SFeld & feld : felder)
    malenFeld(feld);
  if (markierung)
  {
    // The device keeps its states from one drawer to the next, so without this later drawing would
    // go on without a depth test.
    mpDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    setzeRenderZustaende();
  }
}

void CStrassenBauVorschau::malenFeld(const SFeld & feld) const
{
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  const CStrassenTexturVerwaltung * verwaltung = getCursorWaehler();
  if (netz == nullptr || verwaltung == nullptr || netz->getArray() == nullptr)
    return;
  const std::uint32_t b = netz->Koordinate2Index(feld.mKoordinate);
  // A field uses the five nodes b to b + 4, and the last must exist: with 100 nodes, 95 is the
  // highest b accepted.
  if (b == CGrafikKnotenArrayFelder::mcKeinIndex || b + 4 >= netz->getAnzahlKnoten())
    return;
  const bool markierung = mDarstellung == EDarstellung::Markierung;
  const CStrassenTexturSatz * satz =
    markierung ? nullptr : verwaltung->getStrassenTextur(getStrassenArt(), feld.mUntergrund);
  // Marks have no texture set, and a ground without one is drawn with the tint alone. The first
  // variant is used for each piece.
  mpDevice->SetTexture(0, satz != nullptr ? satz->getTextur(feld.mStueck, 0) : nullptr);
  // As a mark, any colour other than the one for possible counts as impossible.
  const std::uint32_t farbe = !markierung                    ? feld.mFarbe
                              : feld.mFarbe == mcFarbeMoeglich ? mcFarbeMarkeMoeglich
                                                               : mcFarbeMarkeUnmoeglich;
  // The field's centre and its four corners, closing on the first corner, a little above the ground.
  std::array<SKnotenDaten, 6> knoten{};
  // Six nodes make four triangles around the centre b: (b+1, b+2), (b+2, b+3), (b+3, b+4) and
  // (b+4, b+1).
  const std::array<std::uint32_t, 6> reihe{b, b + 1, b + 2, b + 3, b + 4, b + 1};
  for (std::size_t i = 0; i < knoten.size(); ++i)
  {
    // Works on copies, so the tint and the lift never reach the shared terrain mesh.
    knoten[i] = netz->getArray()[reihe[i]];
    knoten[i].farbe = farbe;
    knoten[i].z += 0.5f;
  }
  mpDevice->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 4, knoten.data(), sizeof(SKnotenDaten));
}
