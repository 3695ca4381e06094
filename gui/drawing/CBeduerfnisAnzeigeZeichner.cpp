/*
 * Draws a need level above each guest with a small set of shared billboards. The event handler
 * stores the need mode; malen reads it in every frame, turns each guest's value for that need into
 * a level and draws the billboard of that level at the guest's place. Between two guests of the
 * same level only the position differs.
 */
#include "gui/drawing/CBeduerfnisAnzeigeZeichner.h"

#include "foundation/CIntvector2D.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <string>

CBeduerfnisAnzeigeZeichner::CBeduerfnisAnzeigeZeichner()
{
  mpModusBehandler = std::make_unique<CEreignisBehandler1<CBeduerfnisAnzeigeZeichner, TBeduerfnisTypen>>(
    this, &CBeduerfnisAnzeigeZeichner::setzeBeduerfnisModus);
  getSpielZustand().anmeldenAnEreignisAenderungBeduerfnisModus(mpModusBehandler.get());
  erstelleAnzeigen();
}

CBeduerfnisAnzeigeZeichner::~CBeduerfnisAnzeigeZeichner()
{
  // The handler is signed off before it is destroyed, or the game state would keep a pointer to
  // it. The state itself may be gone by now, hence the question.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungBeduerfnisModus(mpModusBehandler.get());
  mpModusBehandler.reset();
  // The billboards go before the pictures they were given are handed back to the engine.
  mAnzeigen.clear();
  if (IGrafik * grafik = getGrafikEngine())
    for (IGrafikObjekt * bild : mBilder)
      grafik->recycleGrafikObjekt(bild);
}

void CBeduerfnisAnzeigeZeichner::erstelleAnzeigen()
{
  IGrafik * grafik = getGrafikEngine();
  for (int i = 0; i < mcAnzahlBeduerfnisAnzeigen; ++i)
  {
    // Made even without a graphics engine, then with no picture, so that there is an entry for
    // each level.
    auto anzeige = std::make_unique<CAufstellerOhneBoden>();
    IGrafikObjekt * bild = nullptr;
    if (grafik != nullptr)
    {
      bild = &grafik->produziereGrafikObjektAusDatei("grafik/urlauber/beduerfnisse" + std::to_string(i) + ".png",
                                                     0x0FF00000u, false, nullptr);
      mBilder.push_back(bild);
    }
    anzeige->setGrafik(bild);
    anzeige->setReferenzPunkt(CFloatVektor2D(10.0f, 0.0f));
    // Comes last, because the layout is computed from the picture and the reference point set
    // above.
    anzeige->berechneKnoten(0.5f);
    mAnzeigen.push_back(std::move(anzeige));
  }
}

void CBeduerfnisAnzeigeZeichner::setzeBeduerfnisModus(TBeduerfnisTypen beduerfnis) { mBeduerfnisModus = beduerfnis; }

// Taking 1 off before dividing puts the full tens into the lower level: 37.9 becomes 37, then 36 /
// 10 = 3; 10 gives 0, 11 gives 1 and 100 gives 9.
int CBeduerfnisAnzeigeZeichner::getStufe(float wert)
{
  // The integer rule truncates toward zero; the clamp keeps values beyond 0 to 100 on the table.
  const int stufe = (static_cast<int>(wert) % 101 - 1) / mcAnzahlBeduerfnisAnzeigen;
  // A negative value ends at level 0: −50 gives −51 / 10 = −5 before the clamp.
  return std::clamp(stufe, 0, mcAnzahlBeduerfnisAnzeigen - 1);
}

void CBeduerfnisAnzeigeZeichner::malen()
{
  // The range check keeps a mode that names no need from reaching the lookup of the guest's
  // values.
  if (mBeduerfnisModus == BT_KeinBeduerfnis || mBeduerfnisModus < 0 || mBeduerfnisModus > BT_KeinBeduerfnis ||
      !AWegeSystemKlient::existiertWegeSystem())
    return;
  setzeRenderZustaendeAlphaTest();
  for (CUrlauber * urlauber : AWegeSystemKlient::getWegeSystem().getUrlauberFabrik().getProduktListe())
  {
    if (urlauber->istWartend())
      continue;
    zeichneAnzeige(*urlauber, getStufe(urlauber->getBeduerfnisWerte().get(mBeduerfnisModus)));
  }
}

void CBeduerfnisAnzeigeZeichner::zeichneAnzeige(CUrlauber & urlauber, int stufe)
{
  CFloatVektor3D position;
  if (!berechneAnzeigeUeberUrlauber(urlauber, position))
    return;
  // The clamp needs at least one billboard; the constructor has made them all before anything can
  // be drawn.
  const int index = std::clamp(stufe, 0, static_cast<int>(mAnzeigen.size()) - 1);
  zeichneAn(*mAnzeigen[static_cast<std::size_t>(index)], index, position);
}

void CBeduerfnisAnzeigeZeichner::zeichneAn(IAufsteller & anzeige, int, const CFloatVektor3D & position)
{
  setzeTexturUndMaleAn(anzeige, position);
}
