/*
 * Sorts the map's fields into up to three index lists over the terrain mesh and draws each
 * non-empty list with its own picture. A field goes into at most one list. The lists depend on the
 * map and on the corner of the cursor's build area: a field change arrives through the
 * subscription, a moved corner is noticed in malen, and both empty the lists before computing them
 * again.
 */
#include "gui/drawing/CAbdunkelungsZeichner.h"

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSpielerListe.h"

#include <algorithm>

namespace
{
// The cast yields null for a null picture as well as for one that is not a CGrafikObjekt3D; malen
// then sets no texture.
IDirect3DTexture8 * abTexturVon(const IGrafikObjekt * bild)
{
  const auto * bild3D = dynamic_cast<const CGrafikObjekt3D *>(bild);
  return bild3D != nullptr ? bild3D->getTextur() : nullptr;
}
} // namespace

CAbdunkelungsZeichner::CAbdunkelungsZeichner(const CGebaeudeTyp * typ)
{
  // The corner is read before the lists are computed, since in information-office mode they depend
  // on it.
  mCursorEcke = leseCursorEcke();
  mFeriantenInformation = typ != nullptr && typ->istFeriantenInformation();
  if (mFeriantenInformation)
  {
    // Outside this mode both lists stay null, and the loops over the lists as well as malen test
    // for that.
    mpIndizesFeriantInfo = std::make_unique<SKnotenIndizes>();
    mpIndizesKonflikt = std::make_unique<SKnotenIndizes>();
  }
  mWeltenSpezifisch = typ != nullptr && typ->istWeltenSpezifisch();
  if (IGrafik * grafik = getGrafikEngine())
  {
    mpGrafikAbdunkelung = &grafik->produziereGrafikObjektAusDatei("grafik/cursor/abdunkelung.png", 0xFF000000, false, nullptr);
    mpGrafikFeriantInfo =
      &grafik->produziereGrafikObjektAusDatei("grafik/cursor/abdunkelungferiantinfo.png", 0xFF000000, false, nullptr);
    mpGrafikKonflikt =
      &grafik->produziereGrafikObjektAusDatei("grafik/cursor/abdunkelungkonflikt.png", 0xFF000000, false, nullptr);
  }
  // Must exist before berechneIndizes, which dereferences it without a test.
  mpIndizesAbdunkelung = std::make_unique<SKnotenIndizes>();
  berechneIndizes();
}

CAbdunkelungsZeichner::~CAbdunkelungsZeichner()
{
  loescheIndizes();
  if (IGrafik * grafik = getGrafikEngine())
    for (IGrafikObjekt * bild : {mpGrafikAbdunkelung, mpGrafikFeriantInfo, mpGrafikKonflikt})
      if (bild != nullptr)
        grafik->recycleGrafikObjekt(bild);
}

// Without a cursor or build area the last corner is returned, so malen sees no move and keeps its
// lists.
CKoordinate CAbdunkelungsZeichner::leseCursorEcke() const
{
  const CBauFlaeche * flaeche = getCursor() != nullptr ? getCursor()->getBauFlaeche() : nullptr;
  return flaeche != nullptr ? flaeche->getIterator().getKoordinateEckeW() : mCursorEcke;
}

void CAbdunkelungsZeichner::wennMapVeraendert(const ISimulationExtern::TMapVeraenderungen &)
{
  loescheIndizes();
  berechneIndizes();
}

void CAbdunkelungsZeichner::loescheIndizes()
{
  for (SKnotenIndizes * liste : {mpIndizesAbdunkelung.get(), mpIndizesFeriantInfo.get(), mpIndizesKonflikt.get()})
    if (liste != nullptr)
      liste->gibFrei();
}

// Both catchment tests are negated: a field is dark when it lies outside. In the safari a
// setting-specific building is measured by the towers alone; the information offices are then not
// asked.
bool CAbdunkelungsZeichner::istAbgedunkelt(const CKoordinate & k) const
{
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  if (mWeltenSpezifisch && welt != nullptr && welt->getTyp() == UW_SafariWelt)
    return !ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(k);
  return !getLokalerSpieler().istKoordinateImEinzugsgebietDerFeriantenInformationen(k);
}

void CAbdunkelungsZeichner::berechneIndizes()
{
  // Counts attempts too: it rises even when the method returns below for want of a map or local
  // player.
  ++mAnzahlBerechnungen;
  CMap * map = existiertSimulation() ? getSimulation().getMapConst() : nullptr;
  if (map == nullptr || !existiertLokalerSpieler())
    return;
  // A field takes four triangles of three indices, so 100 fields need 1200. As a field enters only
  // one list, this is enough for each list even if it receives the whole map.
  const std::uint32_t platz = 12 * map->getAnzahlFelder();
  for (SKnotenIndizes * liste : {mpIndizesAbdunkelung.get(), mpIndizesFeriantInfo.get(), mpIndizesKonflikt.get()})
    if (liste != nullptr)
      liste->reserviere(platz);
  const CLokalerSpieler & lokal = getLokalerSpieler();
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    // Without the office preview a field is either darkened or left out, and the cursor plays no
    // part.
    if (!mFeriantenInformation)
    {
      if (istAbgedunkelt(k))
        fuegeAnIndizesFuerEinFeld(k, *mpIndizesAbdunkelung);
      continue;
    }
    // Fields the player's offices already cover gain nothing from a new one and enter no list, so
    // they stay as they are.
    if (lokal.istKoordinateImEinzugsgebietDerFeriantenInformationen(k))
      continue;
    // Outside the catchment of an office at the cursor the field would remain uncovered, so it is
    // darkened.
    if (!lokal.istKoordinateImEinzugsgebietDieserFeriantenInformation(k, mCursorEcke))
    {
      fuegeAnIndizesFuerEinFeld(k, *mpIndizesAbdunkelung);
      continue;
    }
    bool konflikt = false;
    // What remains would be newly covered. One other player whose offices cover the field is
    // enough for the conflict list, so the search stops there.
    for (const ISpieler * spieler : ASpieler::getSpielerListe())
      if (spieler != nullptr && !spieler->istLokalerSpieler() &&
          spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(k))
      {
        konflikt = true;
        break;
      }
    fuegeAnIndizesFuerEinFeld(k, konflikt ? *mpIndizesKonflikt : *mpIndizesFeriantInfo);
  }
}

void CAbdunkelungsZeichner::fuegeAnIndizesFuerEinFeld(const CKoordinate & k, SKnotenIndizes & liste) const
{
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  if (netz == nullptr)
    return;
  // The mesh names a missing field with an index of its own, so the map's first field (index 0)
  // is darkened like any other.
  const std::uint32_t i = netz->Koordinate2Index(k);
  // Room for all 12 indices is checked up front, so no incomplete fan gets into the list.
  if (i == CGrafikKnotenArrayFelder::mcKeinIndex || !liste.hatPlatzFuer(12))
    return;
  // The field's centre is at i and its corners at i + 1 to i + 4. For i = 10 the triangles are
  // 10-11-12, 10-12-13, 10-13-14 and 10-14-11; the modulo leads the last one back to the first
  // corner.
  for (std::uint32_t ecke = 1; ecke <= 4; ++ecke)
  {
    liste.fuegeHinzu(i);
    liste.fuegeHinzu(i + ecke);
    liste.fuegeHinzu(i + ecke % 4 + 1);
  }
}

void CAbdunkelungsZeichner::malen()
{
  const CKoordinate ecke = leseCursorEcke();
  // The corner is compared at each drawing, but the costly walk over the map runs only when it has
  // moved.
  if (ecke != mCursorEcke)
  {
    mCursorEcke = ecke;
    loescheIndizes();
    berechneIndizes();
  }
  const bool a = mpIndizesAbdunkelung && mpIndizesAbdunkelung->mAnzahl > 0;
  const bool b = mpIndizesFeriantInfo && mpIndizesFeriantInfo->mAnzahl > 0;
  const bool c = mpIndizesKonflikt && mpIndizesKonflikt->mAnzahl > 0;
  // With nothing to draw, the world matrix and render states are left untouched.
  if (!a && !b && !c)
    return;
  setzeEinheitsWeltMatrix();
  setzeRenderZustaendeBeleuchtet();
  const std::pair<bool, std::pair<const SKnotenIndizes *, const IGrafikObjekt *>> listen[] = {
    {a, {mpIndizesAbdunkelung.get(), mpGrafikAbdunkelung}},
    {b, {mpIndizesFeriantInfo.get(), mpGrafikFeriantInfo}},
    {c, {mpIndizesKonflikt.get(), mpGrafikKonflikt}}};
  for (const auto & [zeichnen, liste] : listen)
  {
    if (!zeichnen)
      continue;
    if (mpDevice != nullptr)
      mpDevice->SetTexture(0, abTexturVon(liste.second));
    malenKnotenIndizesFelder(*liste.first);
  }
}

// Without a device or a terrain mesh nothing is drawn; the lists themselves stay valid.
void CAbdunkelungsZeichner::malenKnotenIndizesFelder(const SKnotenIndizes & liste) const
{
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  // One draw call for the whole list.
  if (mpDevice != nullptr && netz != nullptr)
    netz->malen(*mpDevice, liste, liste.mAnzahl);
}
