/*
 * Runs the drawing of the game view: an ordered list of drawers paints into one target surface
 * through a shared camera. The constructor takes the device and follows the view position,
 * initialisiere builds the shared helpers and the drawer list, and setzeZeichenflaeche supplies
 * the target, its size and a depth buffer. After these steps malen can produce a frame from the
 * stored position, the zoom and the texture size. Drawers reach the helpers through the static
 * engine pointer of ASpielAnsichtsEngineKlient, which is set only while an engine exists.
 */
#include "gui/gamestate/CSpielAnsichtsEngine.h"

#include "foundation/CHelfer.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/ASpielAnsichtsObjekt.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/drawing/IGrafikKnotenZeichner.h"
#include "gui/drawing/SKnotenDaten.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/IUrlaubsWelt.h"

// Null before the engine is constructed and again after its destruction. The getters below pass
// that null on, so callers have to check their result.
CSpielAnsichtsEngine * ASpielAnsichtsEngineKlient::mspEngine = nullptr;

IGrafik * ASpielAnsichtsEngineKlient::getGrafikEngine() { return mspEngine ? mspEngine->getGrafikEngine() : nullptr; }

CGrafikKnotenArrayFelder * ASpielAnsichtsEngineKlient::getGrafikKnotenArrayFelder()
{
  return mspEngine ? mspEngine->getGrafikKnotenArrayFelder() : nullptr;
}

CMotionHoehenNachfuehrer * ASpielAnsichtsEngineKlient::getMotionHoehenNachfuehrer()
{
  return mspEngine ? mspEngine->getMotionHoehenNachfuehrer() : nullptr;
}

CUrlauberVersatzVerwaltung * ASpielAnsichtsEngineKlient::getUrlauberVersatzVerwaltung()
{
  return mspEngine ? mspEngine->getUrlauberVersatzVerwaltung() : nullptr;
}

CMobilZeichner * ASpielAnsichtsEngineKlient::getMobilZeichner() { return mspEngine ? mspEngine->getMobilZeichner() : nullptr; }

CSpielAnsichtsEngine::CSpielAnsichtsEngine(CPavrinManager & manager)
  : mpGrafikEngine(manager.getGrafikEngine()), mpPavrinManager(&manager)
{
  // Without a 3D graphics engine the device is not set here; malen and the creation of the depth
  // buffer test it for null.
  if (auto * grafik3D = dynamic_cast<CGrafik3D *>(mpGrafikEngine))
    mpDevice = grafik3D->getDevice();
  // The event reports only later changes, so the current position is fetched once by hand before
  // subscribing.
  wennSpielAnsichtsPositionGeaendert(getSpielZustand().getSpielansichtsPosition());
  ASpielAnsichtsEngineKlient::mspEngine = this;
  mFarben["blau"] = 0xFF2FBDD4;
  mFarben["schwarz"] = 0xFF000000;
  mpPositionsBehandler = std::make_unique<CEreignisBehandler1<CSpielAnsichtsEngine, const CIntvector2D &>>(
    this, &CSpielAnsichtsEngine::wennSpielAnsichtsPositionGeaendert);
  getSpielZustand().anmeldenAnEreignisAenderungSpielAnsichtsPosition(mpPositionsBehandler.get());
}

CSpielAnsichtsEngine::~CSpielAnsichtsEngine()
{
  // Unsubscribe while the handler still exists; the event would otherwise keep a pointer to a
  // deleted object.
  getSpielZustand().abmeldenVonEreignisAenderungSpielAnsichtsPosition(mpPositionsBehandler.get());
  mpPositionsBehandler.reset();
  // Drawers go first, in paint order, while the helpers and the static engine pointer are still
  // there for their destructors to use.
  while (!mZeichnerListe.empty())
    mZeichnerListe.pop_front();
  mpMobilZeichner.reset();
  mpUrlauberVersatzVerwaltung.reset();
  mpMotionHoehenNachfuehrer.reset();
  mpStrassenTexturVerwaltung.reset();
  mpGrafikKnotenArrayFelder.reset();
  if (mpTiefenPuffer != nullptr)
    mpTiefenPuffer->Release();
  mpTiefenPuffer = nullptr;
  mFarben.clear();
  // A drawer or window that outlives the engine must not reach it any more.
  if (ASpielAnsichtsEngineKlient::mspEngine == this)
    ASpielAnsichtsEngineKlient::mspEngine = nullptr;
}

// The order of the result is the paint order. A deep-sea world with ocean at height zero gets 18
// entries: ground and transition, two for surf and water, three from Konflikt to Gestruepp, five
// from TiefseeGruppeEins to Gebaeude, and the six markers. Any other world without that ocean and
// with ordinary footpaths gets 16.
std::vector<ESpielAnsichtsZeichner> CSpielAnsichtsEngine::getZeichnerFolge(const IUrlaubsWelt & welt)
{
  using E = ESpielAnsichtsZeichner;
  const bool tiefsee = welt.getTyp() == UW_TiefseeWelt;
  std::vector<E> folge{E::Untergrund, E::Uebergang};
  if (welt.istOzeanAufHoeheNull())
  {
    folge.push_back(E::Brandung);
    folge.push_back(E::Wasser);
  }
  if (!tiefsee)
  {
    if (welt.sindFusswegeAufStrandAnders())
    {
      folge.push_back(E::FusswegNachUntergrund);
      folge.push_back(E::FusswegNachUntergrundZwei);
    }
    else
      folge.push_back(E::Fussweg);
    folge.push_back(E::SpielerStrasse);
    folge.push_back(E::KartenStrasse);
  }
  folge.push_back(E::Konflikt);
  folge.push_back(E::SpielMenueModusHorcher);
  folge.push_back(E::Gestruepp);
  // Buildings are painted before the animation objects here, but in the deep sea they come after
  // them, behind TiefseeGruppeZwei and the signs.
  if (!tiefsee)
    folge.push_back(E::Gebaeude);
  else
    folge.push_back(E::TiefseeGruppeEins);
  folge.push_back(E::AnimationsObjekte);
  if (tiefsee)
  {
    folge.push_back(E::TiefseeGruppeZwei);
    folge.push_back(E::Schilder);
    folge.push_back(E::Gebaeude);
  }
  // The mark of a site no builder can reach lies over everything on its fields, beneath the markers.
  for (E art : {E::BeduerfnisAnzeige, E::Gedankenblasen, E::BaustellenOhneWeg, E::SelektierterAngestellter, E::Selektor,
                E::CursorWaehler})
    folge.push_back(art);
  return folge;
}

// Call once after construction: drawers are appended, so a second call would list them twice. The
// helpers are created before the drawers, which may ask for them as soon as they exist.
void CSpielAnsichtsEngine::initialisiere()
{
  mpGrafikKnotenArrayFelder = std::make_unique<CGrafikKnotenArrayFelder>();
  mpGrafikKnotenArrayFelder->berechneKnoten();
  mpStrassenTexturVerwaltung = std::make_unique<CStrassenTexturVerwaltung>();
  mpMotionHoehenNachfuehrer =
    std::make_unique<CMotionHoehenNachfuehrer>(mpPavrinManager->getNorveltManager().getAnimationsFabrik());
  mpUrlauberVersatzVerwaltung = std::make_unique<CUrlauberVersatzVerwaltung>();
  mpMobilZeichner = std::make_unique<CMobilZeichner>();
  // With no simulation or world the drawer list stays empty, and malen then only clears the
  // target.
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  if (welt == nullptr)
    return;
  // The factory may return null for a kind; that entry is skipped, so malen can call each drawer
  // without a check.
  for (ESpielAnsichtsZeichner art : getZeichnerFolge(*welt))
    if (std::unique_ptr<IGrafikKnotenZeichner> zeichner = CSpielAnsichtsZeichnerFabrik::erzeuge(art))
      mZeichnerListe.push_back(std::move(zeichner));
}

void CSpielAnsichtsEngine::berechneGesamtListen()
{
  for (const auto & zeichner : mZeichnerListe)
    zeichner->berechneNeu();
}

// Has to run again whenever the target changes, because the depth buffer and the camera both
// depend on its size. The old buffer is released before the new one is requested.
void CSpielAnsichtsEngine::setzeZeichenflaeche(IGrafikObjekt & ziel)
{
  if (mpTiefenPuffer != nullptr)
  {
    mpTiefenPuffer->Release();
    mpTiefenPuffer = nullptr;
  }
  auto * ziel3D = dynamic_cast<CGrafikObjekt3D *>(&ziel);
  mpZielSurface = ziel3D != nullptr ? ziel3D->getSurface() : nullptr;
  mTexturGroesse = ziel.getTexturGroesse();
  // The size test prevents a division by zero. With a resolution of 1024 x 768 and a texture of
  // 512 x 384 both factors become 2, so the smaller texture still covers the same part of the map.
  if (istGlobalesFlagGesetzt("GEFORCE6") && mTexturGroesse.getX() > 0.0f && mTexturGroesse.getY() > 0.0f)
  {
    mSkalierungX = static_cast<float>(mpGrafikEngine->getAufloesungX()) / mTexturGroesse.getX();
    mSkalierungY = static_cast<float>(mpGrafikEngine->getAufloesungY()) / mTexturGroesse.getY();
  }
  else
  {
    mSkalierungX = 1.0f;
    mSkalierungY = 1.0f;
  }
  if (mpDevice != nullptr)
    mpDevice->CreateDepthStencilSurface(static_cast<std::uint32_t>(mTexturGroesse.getX()),
                                        static_cast<std::uint32_t>(mTexturGroesse.getY()), D3DFMT_D16,
                                        D3DMULTISAMPLE_NONE, &mpTiefenPuffer);
}

// Only y is multiplied by the field ratio; berechneKamera adds its half height in the same scaled
// unit.
void CSpielAnsichtsEngine::wennSpielAnsichtsPositionGeaendert(const CIntvector2D & position)
{
  mSpielAnsichtsPosition = CFloatVektor2D(static_cast<float>(position.getX()),
                                          static_cast<float>(position.getY()) * mcVerhaeltnisFeldBreiteZuHoehe);
}

// An unknown name yields 0 and is added to the table with that value.
std::uint32_t CSpielAnsichtsEngine::getFarbe(const std::string & name) { return mFarben[name]; }

void CSpielAnsichtsEngine::berechneKamera(D3DXMATRIX & sicht, D3DXMATRIX & projektion) const
{
  const float z = getSpielZustand().getZoomfaktorSpielansicht();
  const float w = mTexturGroesse.getX();
  const float h = mTexturGroesse.getY();
  // The stored position is the upper left corner, the camera aims at the middle. At position 0,
  // width 800, scale 1 and zoom 2 the target x is 800, half of the 1600 units the projection
  // spans.
  const D3DXVECTOR3 ziel(mSpielAnsichtsPosition.getX() + 0.5f * w * mSkalierungX * z,
                         mSpielAnsichtsPosition.getY() + 0.5f * h * mSkalierungY * z * mcVerhaeltnisFeldBreiteZuHoehe,
                         0.0f);
  // Offset and height both grow with the zoom, so the viewing angle stays the same at every zoom
  // level.
  const D3DXVECTOR3 auge(ziel.x, ziel.y + mcVerhaeltnisKameraVerschiebungZuHoehe * mcKameraHoehe * z,
                         mcKameraHoehe * z);
  // Negative y is up, so map rows with a larger y appear lower on the screen.
  const D3DXVECTOR3 oben(0.0f, -1.0f, 0.0f);
  D3DXMatrixLookAtLH(&sicht, &auge, &ziel, &oben);
  // The far plane grows with the zoom as the eye moves away; the near plane stays at 1.
  D3DXMatrixOrthoLH(&projektion, w * z * mSkalierungX, h * z * mSkalierungY, 1.0f, z * mcKameraReichweite);
}

void CSpielAnsichtsEngine::malen()
{
  ASpielAnsichtsObjekt::setVerzoegerungsZaehler(0);
  // Height changes are applied before any drawer runs, so the whole frame is painted with the same
  // heights.
  if (mpGrafikKnotenArrayFelder)
    mpGrafikKnotenArrayFelder->fuehreDurchHoehenVeraenderungen();
  if (auto * grafik3D = dynamic_cast<CGrafik3D *>(mpGrafikEngine))
    grafik3D->ZielGrafikFestlegen(nullptr);
  if (mpDevice == nullptr)
    return;
  mpDevice->SetRenderTarget(mpZielSurface, mpTiefenPuffer);
  mpDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  mpDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  mpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
  // Where the alpha test is enabled, pixels with alpha 0 or 1 are dropped and those from 2 upwards
  // pass.
  mpDevice->SetRenderState(D3DRS_ALPHAREF, 2);
  mpDevice->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
  mpDevice->SetRenderState(D3DRS_STENCILENABLE, 1);
  mpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  mpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  D3DXMATRIX sicht;
  D3DXMATRIX projektion;
  berechneKamera(sicht, projektion);
  mpDevice->SetTransform(D3DTS_VIEW, &sicht);
  mpDevice->SetTransform(D3DTS_PROJECTION, &projektion);
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  const std::uint32_t farbe = welt != nullptr ? getFarbe(welt->getHintergrundFarbe()) : 0u;
  // Must follow SetRenderTarget, since it clears whatever surfaces are bound. Depth 1.0 is the
  // farthest value, so the first drawer is not hidden by the previous frame.
  mpDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, farbe, 1.0f, 0);
  // Each drawer gets its own scene and the vertex format set afresh, so a format left by its
  // predecessor does not carry over. Depth is not cleared in between, so later drawers can still
  // be hidden by earlier ones.
  for (const auto & zeichner : mZeichnerListe)
  {
    mpDevice->BeginScene();
    mpDevice->SetVertexShader(gcKnotenFormat);
    zeichner->malen();
    mpDevice->EndScene();
  }
}
