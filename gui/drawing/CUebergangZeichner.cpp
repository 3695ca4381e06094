/*
 * Draws the soft borders between ground kinds as overlays on the fields of lower rank. The full
 * lists hold node indices for the whole map, by ground kind and then by texture; the partial lists
 * are the part of them inside the visible map section, and these are what gets drawn. Map events
 * are filtered for changes that matter here, and malen rebuilds outdated full lists before
 * drawing. A ground with transition textures adds single edge triangles, while one with a
 * substitute texture covers whole fields.
 */
#include "gui/drawing/CUebergangZeichner.h"

#include "foundation/CHimmelsRichtung.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CUntergrundZeichner.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <array>

namespace
{
// Edge neighbour (compass direction) and the triangle of the field along the edge shared with it.
struct SUebergangsKante
{
  unsigned char richtung;
  std::uint32_t a, b, c;
};
// Index 0 is the centre of the field and 1 to 4 are its corners, so the four triangles form a fan
// around the centre. Keep 0 in first place: berechneTeilListen finds the field of a triangle
// through its first index.
constexpr std::array<SUebergangsKante, 4> gcUebergangsKanten{
  {{5, 0, 1, 2}, {3, 0, 2, 3}, {1, 0, 3, 4}, {7, 0, 4, 1}}};
// Every neighbour, in the order they are asked.
constexpr std::array<unsigned char, 8> gcUebergangsNachbarn{5, 6, 7, 0, 1, 2, 3, 4};
} // namespace

CUebergangZeichner::CUebergangZeichner()
{
  ladeTexturen();
  mpMapBehandler = std::make_unique<CEreignisBehandler1<CUebergangZeichner, const TMapVeraenderungen &>>(
    this, &CUebergangZeichner::wennMapVeraendert);
  if (existiertSimulation())
  {
    // The simulation receives a raw pointer to the handler, which this object owns; mAngemeldet
    // remembers that it has to be withdrawn.
    getSimulation().anmeldenAnEreignisAenderungFelder(mpMapBehandler.get());
    mAngemeldet = true;
  }
}

CUebergangZeichner::~CUebergangZeichner()
{
  // Sign off before the handler is destroyed, or the simulation would be left with a pointer to a
  // dead object. If the simulation is already gone there is nothing to sign off from.
  if (mAngemeldet && existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpMapBehandler.get());
  mpMapBehandler.reset();
  leereTeilListen();
  leereGesamtListen();
  for (auto & [t, texturen] : mUebergangsTexturen)
    for (IGrafikObjekt * textur : texturen)
      CUntergrundZeichner::gibBildZurueck(textur);
  for (auto & [t, textur] : mErsatzTexturen)
    CUntergrundZeichner::gibBildZurueck(textur);
}

void CUebergangZeichner::ladeTexturen()
{
  if (getGrafikEngine() == nullptr)
    return;
  for (unsigned int t = 0; t < mcUA_Anzahl; ++t)
  {
    for (const std::string & name :
         CUntergrundZeichner::sucheNummerierteBilder("%Untergrund%uebergang" + std::to_string(t) + "_"))
      if (IGrafikObjekt * bild = CUntergrundZeichner::ladeBild(name, 0))
        mUebergangsTexturen[t].push_back(bild);
    if (hatUebergangsTexturen(t))
      continue;
    // The substitute is the first numbered picture of the ground itself, looked for only when no
    // transition picture could be loaded.
    const std::vector<std::string> boden =
      CUntergrundZeichner::sucheNummerierteBilder("%Untergrund%untergrund" + std::to_string(t) + "_");
    if (boden.empty())
    {
      CLog::fehler("Uebergaenge: weder \"%Untergrund%uebergang" + std::to_string(t) + "_0\" noch \"untergrund" +
                   std::to_string(t) + "_0\" (.bmp/.png); Untergrund " + std::to_string(t) +
                   " und alle danach bleiben ohne Uebergang");
      // This leaves the whole function, not just this round: if ground 4 has neither kind of
      // picture, the grounds from 4 upwards get no overlay, while 0 to 3 keep theirs.
      return;
    }
    if (IGrafikObjekt * bild = CUntergrundZeichner::ladeBild(boden.front(), 0xFF000000u))
      mErsatzTexturen[t] = bild;
  }
}

void CUebergangZeichner::leereGesamtListen() { loescheKnotenIndizes(mGesamtListen); }

void CUebergangZeichner::initialisiereGesamtListen()
{
  mGesamtListen.resize(mcUA_Anzahl);
  mGezaehlt.assign(mcUA_Anzahl, {});
  for (unsigned int t = 0; t < mcUA_Anzahl; ++t)
  {
    // One list per transition texture, since each is drawn with its own texture; a substitute
    // needs just one list.
    const std::size_t listen = hatUebergangsTexturen(t) ? mUebergangsTexturen.at(t).size() : 1u;
    mGesamtListen[t].resize(listen);
    mGezaehlt[t].assign(listen, 0u);
  }
  // The room every list needs on the map of now: fixed sizes would overflow on a large map.
  durchlaufeMap(true);
  // The counting walk and the filling walk run through the same code with the same conditions, so
  // the reserved room fits what is added later. A new condition must therefore apply to both
  // modes.
  for (unsigned int t = 0; t < mcUA_Anzahl; ++t)
    for (std::size_t j = 0; j < mGesamtListen[t].size(); ++j)
      mGesamtListen[t][j].reserviere(mGezaehlt[t][j]);
}

void CUebergangZeichner::berechneGesamtListen() { durchlaufeMap(false); }

void CUebergangZeichner::durchlaufeMap(bool nurZaehlen)
{
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  // Filling needs the lists sized by initialisiereGesamtListen; before that the walk does nothing.
  if (map == nullptr || netz == nullptr || mGesamtListen.size() != mcUA_Anzahl)
    return;
  CMapIterator feld = map->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const unsigned int u = feld.getUntergrund();
    const std::uint32_t c = netz->Koordinate2Index(feld.getKoordinate());
    // An unknown ground would index past the rank table, and a field without a node in the net has
    // nothing to draw on.
    if (u >= mcUA_Anzahl || c == CGrafikKnotenArrayFelder::mcKeinIndex)
      continue;
    for (unsigned int rang = 0; rang < mcUA_Anzahl; ++rang)
    {
      const unsigned int t = mcUAReihenfolge2Untergrund[rang];
      // Only a ground of higher rank spreads onto a field, so a border is drawn from one side.
      // With ranks 2 and 5 side by side, the field of rank 2 gets the overlay of rank 5 and the
      // other gets none. Sea never spreads.
      if (t == mcUA_Meer || mcUAUntergrund2Reihenfolge[u] >= mcUAUntergrund2Reihenfolge[t])
        continue;
      if (hatUebergangsTexturen(t))
        fuegeUebergangsDreieckeHinzu(c, feld, t, nurZaehlen);
      else if (mErsatzTexturen.count(t) != 0)
        fuegeFeldMitErsatzTexturHinzu(c, feld, t, nurZaehlen);
    }
  }
}

void CUebergangZeichner::fuegeFeldMitErsatzTexturHinzu(std::uint32_t c, const CMapIterator & feld, unsigned int t,
                                                      bool nurZaehlen)
{
  for (unsigned char richtung : gcUebergangsNachbarn)
  {
    // One matching neighbour is enough, corners included. The return after it keeps a field with
    // several such neighbours from being added more than once.
    if (feld.getElement(CHimmelsRichtung(richtung))->getUntergrund() != t)
      continue;
    // A whole field is four triangles of three indices, hence 12.
    if (nurZaehlen)
      mGezaehlt[t][0] += 12;
    else
      fuegeAnIndizesFuerEinFeld(mGesamtListen[t][0], c);
    return;
  }
}

void CUebergangZeichner::fuegeUebergangsDreieckeHinzu(std::uint32_t c, const CMapIterator & feld, unsigned int t,
                                                     bool nurZaehlen)
{
  // The variation of the field picks the texture and with it the list: variation 7 with 3 textures
  // gives list 1. The caller has made sure that there are textures, so the divisor is not zero.
  const std::size_t j = feld.getElement()->getUntergrundVariation() % mUebergangsTexturen.at(t).size();
  for (const SUebergangsKante & kante : gcUebergangsKanten)
  {
    // Each edge is judged by itself, so a field that touches ground t on two edges gets two
    // triangles, 6 indices.
    if (feld.getElement(CHimmelsRichtung(kante.richtung))->getUntergrund() != t)
      continue;
    if (nurZaehlen)
      mGezaehlt[t][j] += 3;
    else
      fuegeAnDreieckIndizes(mGesamtListen[t][j], c, kante.a, kante.b, kante.c);
  }
}

void CUebergangZeichner::leereTeilListen() { loescheKnotenIndizes(mTeilListen); }

void CUebergangZeichner::initialisiereTeilListen()
{
  mTeilListen.resize(mcUA_Anzahl);
  // The shape follows the full lists, so that t and j mean the same ground and texture in both.
  // Sea gets no list.
  for (unsigned int t = 0; t < mcUA_Anzahl; ++t)
    mTeilListen[t].resize(t == mcUA_Meer || t >= mGesamtListen.size() ? 0u : mGesamtListen[t].size());
}

void CUebergangZeichner::berechneTeilListen()
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (netz == nullptr)
    return;
  const CRechteck & ausschnitt = getMapAusschnitt();
  for (unsigned int t = 0; t < mTeilListen.size(); ++t)
    for (std::size_t j = 0; j < mTeilListen[t].size(); ++j)
    {
      const SKnotenIndizes & gesamt = mGesamtListen[t][j];
      SKnotenIndizes & teil = mTeilListen[t][j];
      // Room for the whole map's list: a wide view shows every overlay in it.
      teil.reserviere(gesamt.mAnzahl);
      // Whole triangles are copied or left out, decided by the field they belong to. The indices
      // taken from the full list already include the node offset of their field, so they are added
      // with offset 0.
      for (std::uint32_t i = 0; i + 3 <= gesamt.mAnzahl; i += 3)
      {
        // Every triangle starts with its field's centre.
        const CKoordinate k = netz->Index2Koordinate(gesamt.mpIndizes[i]);
        if (ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
          fuegeAnDreieckIndizes(teil, 0, gesamt.mpIndizes[i], gesamt.mpIndizes[i + 1], gesamt.mpIndizes[i + 2]);
      }
    }
}

bool CUebergangZeichner::pruefeVeraenderung(const CMapVeraenderung & veraenderung) const
{
  // Ground decides which overlays exist, and the variation decides which texture they use; other
  // changes of a field leave the lists as they are.
  if (veraenderung.mFeldVorher.getUntergrund() != veraenderung.mIterator.getUntergrund())
    return true;
  return veraenderung.mFeldVorher.getUntergrundVariation() !=
         veraenderung.mIterator.getElement()->getUntergrundVariation();
}

void CUebergangZeichner::wennMapVeraendert(const TMapVeraenderungen & veraenderungen)
{
  vermerkeVeraenderungen(
    veraenderungen, [this](const CMapVeraenderung & veraenderung) { return pruefeVeraenderung(veraenderung); },
    mGesamtListenVeraltet, mTeilListenVeraltet);
}

void CUebergangZeichner::berechneGesamtListenNeu()
{
  // The order is fixed: sizing also counts and reserves, and filling relies on that room. The flag
  // is cleared last, when the lists match the map.
  leereGesamtListen();
  initialisiereGesamtListen();
  berechneGesamtListen();
  mGesamtListenVeraltet = false;
}

void CUebergangZeichner::berechneTeilListenNeu()
{
  leereTeilListen();
  // Sizes and contents both come from the full lists, so these must be up to date first.
  initialisiereTeilListen();
  berechneTeilListen();
  mTeilListenVeraltet = false;
}

void CUebergangZeichner::malen()
{
  if (mGesamtListenVeraltet)
  {
    berechneGesamtListenNeu();
    if (mTeilListenVeraltet)
      berechneTeilListenNeu();
  }
  if (mpDevice == nullptr)
    return;
  schalteFelderLichtEin();
  setzeEinheitsWeltMatrix();
  // Ranks are drawn in ascending order, so where a field borders on several higher grounds, the
  // overlay of the highest comes last and lies on top.
  for (unsigned int rang = 0; rang < mcUA_Anzahl; ++rang)
    malenUntergrund(mcUAReihenfolge2Untergrund[rang]);
}

void CUebergangZeichner::malenUntergrund(unsigned int t)
{
  if (t == mcUA_Meer || t >= mTeilListen.size())
    return;
  if (hatUebergangsTexturen(t))
    malenMitUebergangsTexturen(t);
  else
    malenMitErsatzTextur(t);
}

void CUebergangZeichner::malenMitErsatzTextur(unsigned int t)
{
  setzeRenderZustaendeBeleuchtetTransparent();
  const auto it = mErsatzTexturen.find(t);
  // A picture that is not a CGrafikObjekt3D has no texture to set; the cast then gives null and
  // the ground is skipped.
  const auto * textur = it != mErsatzTexturen.end() ? dynamic_cast<const CGrafikObjekt3D *>(it->second) : nullptr;
  if (mTeilListen[t].empty() || mTeilListen[t][0].mAnzahl == 0 || textur == nullptr)
    return;
  mpDevice->SetTexture(0, textur->getTextur());
  malenKnotenIndizes(mTeilListen[t][0]);
}

void CUebergangZeichner::malenMitUebergangsTexturen(unsigned int t)
{
  setzeRenderZustaendeBeleuchtet();
  const std::vector<IGrafikObjekt *> & texturen = mUebergangsTexturen.at(t);
  // j counts lists and textures together, so the loop ends with the shorter of the two.
  for (std::size_t j = 0; j < mTeilListen[t].size() && j < texturen.size(); ++j)
  {
    const auto * textur = dynamic_cast<const CGrafikObjekt3D *>(texturen[j]);
    if (mTeilListen[t][j].mAnzahl == 0 || textur == nullptr)
      continue;
    mpDevice->SetTexture(0, textur->getTextur());
    malenKnotenIndizes(mTeilListen[t][j]);
  }
}
