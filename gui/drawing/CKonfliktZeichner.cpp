/*
 * Gathers the mesh indices of all conflict fields into one list and draws that list over the
 * terrain with a single texture. The conflict events only set a flag; the next malen call sees it,
 * rebuilds the list and clears it, so several events between two frames cost one rebuild. Without
 * a game, a map or a terrain mesh no index is added, and malen returns before it touches the
 * device.
 */
#include "gui/drawing/CKonfliktZeichner.h"

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

CKonfliktZeichner::CKonfliktZeichner() : mpIndizes(std::make_unique<SKnotenIndizes>())
{
  // Without a graphics engine mpBild stays null, which malen and the destructor both allow for.
  if (IGrafik * grafik = getGrafikEngine())
    mpBild = &grafik->produziereGrafikObjektAusDatei("%Untergrund%abdunkelungkonflikt.png", 0xFF000000, false, nullptr);
  berechneIndizes();
  mpNeuBehandler = std::make_unique<CEreignisBehandler1<CKonfliktZeichner, CKonflikt *>>(
    this, &CKonfliktZeichner::wennKonfliktGeaendert);
  mpEndeBehandler = std::make_unique<CEreignisBehandler1<CKonfliktZeichner, CKonflikt *>>(
    this, &CKonfliktZeichner::wennKonfliktGeaendert);
  CKonflikt::anmeldenAnEreignisNeuerKonflikt(mpNeuBehandler.get());
  CKonflikt::anmeldenAnEreignisKonfliktBeendet(mpEndeBehandler.get());
}

CKonfliktZeichner::~CKonfliktZeichner()
{
  // Both handlers are signed off before they are destroyed, since CKonflikt was given their bare
  // addresses.
  CKonflikt::abmeldenVonEreignisKonfliktBeendet(mpEndeBehandler.get());
  CKonflikt::abmeldenVonEreignisNeuerKonflikt(mpNeuBehandler.get());
  mpEndeBehandler.reset();
  mpNeuBehandler.reset();
  loescheIndizes();
  if (IGrafik * grafik = getGrafikEngine(); grafik != nullptr && mpBild != nullptr)
    grafik->recycleGrafikObjekt(mpBild);
}

// Which conflict changed does not matter, because the list is rebuilt for the whole map.
void CKonfliktZeichner::wennKonfliktGeaendert(CKonflikt *) { mVeraltet = true; }

void CKonfliktZeichner::loescheIndizes() { mpIndizes->gibFrei(); }

void CKonfliktZeichner::berechneIndizes()
{
  CMap * map = existiertSimulation() ? getSimulation().getMapConst() : nullptr;
  if (map == nullptr)
    return;
  // Sized for the case that every field lies in a conflict: a map of 100 fields reserves 1200
  // indices.
  mpIndizes->reserviere(12u * map->getAnzahlFelder());
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(it.getKoordinate()))
      fuegeAnIndizesFuerEinFeld(it.getKoordinate(), *mpIndizes);
}

void CKonfliktZeichner::fuegeAnIndizesFuerEinFeld(const CKoordinate & k, SKnotenIndizes & liste) const
{
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  if (netz == nullptr)
    return;
  // The mesh names a missing field with an index of its own, so the map's first field (index 0)
  // is darkened like any other.
  const std::uint32_t b = netz->Koordinate2Index(k);
  if (b != CGrafikKnotenArrayFelder::mcKeinIndex)
    AGrafikKnotenZeichnerArrayFelder::fuegeAnIndizesFuerEinFeld(liste, b);
}

void CKonfliktZeichner::malen()
{
  // The rebuild has to come before the test for an empty list; otherwise a list once empty would
  // return early each frame and never take up a new conflict.
  if (mVeraltet)
  {
    loescheIndizes();
    berechneIndizes();
    mVeraltet = false;
  }
  if (mpIndizes->mAnzahl == 0 || mpDevice == nullptr)
    return;
  setzeEinheitsWeltMatrix();
  setzeRenderZustaendeBeleuchtet();
  // The cast gives null both for a missing picture and for one of another type; the texture is
  // then set to null.
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(mpBild);
  mpDevice->SetTexture(0, bild != nullptr ? bild->getTextur() : nullptr);
  malenKnotenIndizesFelder(*mpIndizes);
}

void CKonfliktZeichner::malenKnotenIndizesFelder(const SKnotenIndizes & liste) const
{
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  // One draw call for the whole list.
  if (mpDevice != nullptr && netz != nullptr && liste.mAnzahl > 0)
    netz->malen(*mpDevice, liste, liste.mAnzahl);
}
