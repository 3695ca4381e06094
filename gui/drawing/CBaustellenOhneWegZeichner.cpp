/*
 * Asks the local player's builders in every frame which sites they cannot reach and draws one
 * picture over the fields of those sites, using the terrain mesh's own vertices. The sites are
 * compared by their identity texts with those of the frame before, and the index list is rebuilt
 * only when they differ or the mesh is new.
 */
#include "gui/drawing/CBaustellenOhneWegZeichner.h"

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"

#include <algorithm>

CBaustellenOhneWegZeichner::CBaustellenOhneWegZeichner() : mpIndizes(std::make_unique<SKnotenIndizes>())
{
  if (IGrafik * grafik = getGrafikEngine())
    mpBild = &grafik->produziereGrafikObjektAusDatei("grafik/cursor/baustelleohneweg.png", 0xFF000000, false, nullptr);
}

CBaustellenOhneWegZeichner::~CBaustellenOhneWegZeichner()
{
  mpIndizes->gibFrei();
  // The engine is asked for again, since it may be gone before this drawer; the picture is handed
  // back only if both exist.
  if (IGrafik * grafik = getGrafikEngine(); grafik != nullptr && mpBild != nullptr)
    grafik->recycleGrafikObjekt(mpBild);
}

std::vector<const CBaustelle *> CBaustellenOhneWegZeichner::findeBaustellenOhneWeg()
{
  std::vector<const CBaustelle *> baustellen;
  if (!existiertLokalerSpieler())
    return baustellen;
  const CAngestelltenPool * pool = getLokalerSpieler().getAngestelltenPoolConst();
  if (pool == nullptr)
    return baustellen;
  // hatBaustelle is asked before getBaustelle, which hands out a reference, so a builder without a
  // site is passed over.
  for (const CBauarbeiter * bauarbeiter : pool->getBauarbeiter())
    if (bauarbeiter != nullptr && bauarbeiter->findetKeinenWegZurBaustelle() && bauarbeiter->hatBaustelle() &&
        bauarbeiter->getBaustelle().istVollstaendig())
      baustellen.push_back(&bauarbeiter->getBaustelle());
  // The site list's order, whatever order the builders were hired in, and each site once.
  const std::list<CBaustelle *> & liste = CBaustelle::getBaustellenListe();
  const auto rang = [&liste](const CBaustelle * b) { return std::distance(liste.begin(), std::find(liste.begin(), liste.end(), b)); };
  // The same site has the same rank and so ends up side by side, as std::unique needs: two
  // builders at A and one at B give A, A, B, and A, B remains.
  std::sort(baustellen.begin(), baustellen.end(), [&rang](const CBaustelle * a, const CBaustelle * b) { return rang(a) < rang(b); });
  baustellen.erase(std::unique(baustellen.begin(), baustellen.end()), baustellen.end());
  return baustellen;
}

void CBaustellenOhneWegZeichner::berechneIndizes(const std::vector<const CBaustelle *> & baustellen)
{
  // The old list goes first, so that without a mesh or without sites nothing is left to draw.
  mpIndizes->gibFrei();
  const CGrafikKnotenArrayFelder * netz = getGrafikKnotenArrayFelder();
  if (netz == nullptr || baustellen.empty())
    return;
  std::uint32_t felder = 0;
  for (const CBaustelle * baustelle : baustellen)
  {
    CBauFlaechenIterator it = baustelle->getBauFlaeche().getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      ++felder;
  }
  // Twelve indices, four triangles, for each field: 6 fields need 72. Fields the mesh does not
  // know are counted too, so the room can be larger than what is filled in.
  mpIndizes->reserviere(12u * felder);
  for (const CBaustelle * baustelle : baustellen)
  {
    CBauFlaechenIterator it = baustelle->getBauFlaeche().getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (const std::uint32_t b = netz->Koordinate2Index(it.getKoordinate()); b != CGrafikKnotenArrayFelder::mcKeinIndex)
        fuegeAnIndizesFuerEinFeld(*mpIndizes, b);
  }
}

void CBaustellenOhneWegZeichner::malen()
{
  const std::vector<const CBaustelle *> baustellen = findeBaustellenOhneWeg();
  std::vector<std::string> markiert;
  for (const CBaustelle * baustelle : baustellen)
    markiert.push_back(baustelle->getObjektID().getText());
  // Texts are kept rather than pointers, so a site torn down since the last frame is compared
  // without being touched.
  if (mVeraltet || markiert != mMarkiert)
  {
    berechneIndizes(baustellen);
    mMarkiert = std::move(markiert);
    mVeraltet = false;
  }
  // Asked only after the rebuild, so the marked sites and their indices are current even without a
  // device.
  if (mpIndizes->mAnzahl == 0 || mpDevice == nullptr)
    return;
  // Along the camera's line of sight the fields keep their place on screen and come to lie in front
  // of the site's picture in the depth test.
  setzeWeltMatrixAufPosition(
    CFloatVektor3D(0.0f, mcZurKamera * KSpielAnsichtEngine::mcVerhaeltnisKameraVerschiebungZuHoehe, mcZurKamera));
  setzeRenderZustaendeBeleuchtet();
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(mpBild);
  mpDevice->SetTexture(0, bild != nullptr ? bild->getTextur() : nullptr);
  malenKnotenIndizes(*mpIndizes);
  // Takes the shift toward the camera back, so that it does not move what is drawn next.
  setzeEinheitsWeltMatrix();
}
