#include "gui/drawing/ASpielAnsichtsObjekt.h"

#include "foundation/CIntvector2D.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CAufstellerMitPositionen.h"
#include "gui/drawing/IAufsteller.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3DDevice8.h"

#include <cmath>

bool ASpielAnsichtsObjekt::msBeleuchtetGesetzt = false;
std::int32_t ASpielAnsichtsObjekt::msVerzoegerungsZaehler = 0;

ASpielAnsichtsObjekt::ASpielAnsichtsObjekt()
{
  if (auto * grafik = dynamic_cast<CGrafik3D *>(getGrafikEngine()))
    mpDevice = grafik->getDevice();
  mpAusschnittBehandler = std::make_unique<CEreignisBehandler1<ASpielAnsichtsObjekt, const CRechteck &>>(
    this, &ASpielAnsichtsObjekt::wennAenderungMapAusschnitt);
  getSpielZustand().anmeldenAnEreignisAenderungMapAusschnitt(mpAusschnittBehandler.get());
}

ASpielAnsichtsObjekt::~ASpielAnsichtsObjekt()
{
  getSpielZustand().abmeldenVonEreignisAenderungMapAusschnitt(mpAusschnittBehandler.get());
  mpAusschnittBehandler.reset();
  mMalListe.clear();
  mMalListeZwei.clear();
}

void ASpielAnsichtsObjekt::wennAenderungMapAusschnitt(const CRechteck &) { berechneMapAusschnittNeu(); }

void ASpielAnsichtsObjekt::setzeEinheitsWeltMatrix()
{
  if (mpDevice == nullptr)
    return;
  D3DXMATRIX einheit;
  D3DXMatrixIdentity(&einheit);
  mpDevice->SetTransform(D3DTS_WORLD, &einheit);
}

void ASpielAnsichtsObjekt::setzeWeltMatrixAufPosition(const CFloatVektor3D & p)
{
  if (mpDevice == nullptr)
    return;
  D3DXMATRIX verschiebung;
  D3DXMatrixTranslation(&verschiebung, p.getX(), p.getY(), p.getZ());
  mpDevice->SetTransform(D3DTS_WORLD, &verschiebung);
}

void ASpielAnsichtsObjekt::setzeWeltMatrixAufPositionUndWinkel(const CFloatVektor3D & p, float winkel)
{
  if (mpDevice == nullptr)
    return;
  D3DXMATRIX drehung;
  D3DXMATRIX verschiebung;
  D3DXMATRIX welt;
  D3DXMatrixRotationY(&drehung, winkel);
  D3DXMatrixTranslation(&verschiebung, p.getX(), p.getY(), p.getZ());
  D3DXMatrixMultiply(&welt, &drehung, &verschiebung);
  mpDevice->SetTransform(D3DTS_WORLD, &welt);
}

void ASpielAnsichtsObjekt::schalteFelderLichtEin()
{
  if (mpDevice == nullptr)
    return;
  const auto licht = [](float r, float g, float b, float x, float y, float z, float reichweite) {
    D3DLIGHT8 l;
    l.Type = D3DLIGHT_DIRECTIONAL;
    l.Diffuse = D3DCOLORVALUE{r, g, b, 0.0f};
    D3DXVECTOR3 richtung(x, y, z);
    D3DXVec3Normalize(&richtung, &richtung);
    l.Direction = richtung;
    l.Range = reichweite;
    return l;
  };
  const D3DLIGHT8 eins = licht(mcFelderLicht1R, mcFelderLicht1G, mcFelderLicht1B, mcFelderLicht1X, mcFelderLicht1Y,
                               mcFelderLicht1Z, mcFelderLicht1Range);
  const D3DLIGHT8 zwei = licht(mcFelderLicht2R, mcFelderLicht2G, mcFelderLicht2B, mcFelderLicht2X, mcFelderLicht2Y,
                               mcFelderLicht2Z, mcFelderLicht2Range);
  mpDevice->SetLight(0, &eins);
  mpDevice->LightEnable(0, true);
  mpDevice->SetLight(1, &zwei);
  mpDevice->LightEnable(1, true);
}

void ASpielAnsichtsObjekt::schalteFelderLichtAus()
{
  if (mpDevice == nullptr)
    return;
  mpDevice->LightEnable(0, false);
  mpDevice->LightEnable(1, false);
}

void ASpielAnsichtsObjekt::setzeStufenZustaende(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> stufe0)
{
  for (const auto & [zustand, wert] : stufe0)
    mpDevice->SetTextureStageState(0, static_cast<D3DTEXTURESTAGESTATETYPE>(zustand), wert);
  mpDevice->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  mpDevice->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void ASpielAnsichtsObjekt::setzeRenderZustaendeBeleuchtet()
{
  if (msBeleuchtetGesetzt || mpDevice == nullptr)
    return;
  msBeleuchtetGesetzt = true;
  mpDevice->SetRenderState(D3DRS_LIGHTING, 1);
  mpDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
  setzeStufenZustaende({{D3DTSS_COLORARG1, D3DTA_TEXTURE},
                        {D3DTSS_COLOROP, D3DTOP_MODULATE},
                        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                        {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}});
}

void ASpielAnsichtsObjekt::setzeRenderZustaendeAlphaTest()
{
  msBeleuchtetGesetzt = false;
  if (mpDevice == nullptr)
    return;
  mpDevice->SetRenderState(D3DRS_LIGHTING, 0);
  mpDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
  setzeStufenZustaende({{D3DTSS_COLORARG1, D3DTA_TEXTURE},
                        {D3DTSS_COLOROP, D3DTOP_SELECTARG1},
                        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                        {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}});
}

void ASpielAnsichtsObjekt::setzeRenderZustaendeBeleuchtetTransparent()
{
  msBeleuchtetGesetzt = false;
  if (mpDevice == nullptr)
    return;
  mpDevice->SetRenderState(D3DRS_LIGHTING, 1);
  mpDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
  setzeStufenZustaende({{D3DTSS_COLORARG1, D3DTA_TEXTURE},
                        {D3DTSS_COLOROP, D3DTOP_MODULATE},
                        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                        {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                        {D3DTSS_ALPHAOP, D3DTOP_MODULATE}});
}

void ASpielAnsichtsObjekt::setzeRenderZustaende()
{
  msBeleuchtetGesetzt = false;
  if (mpDevice == nullptr)
    return;
  mpDevice->SetRenderState(D3DRS_LIGHTING, 0);
  mpDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
  setzeStufenZustaende({{D3DTSS_COLORARG1, D3DTA_TEXTURE},
                        {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                        {D3DTSS_COLOROP, D3DTOP_MODULATE},
                        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                        {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                        {D3DTSS_ALPHAOP, D3DTOP_MODULATE}});
}

void ASpielAnsichtsObjekt::setzeRenderZustaendeFarbigAlphaTest()
{
  msBeleuchtetGesetzt = false;
  if (mpDevice == nullptr)
    return;
  mpDevice->SetRenderState(D3DRS_LIGHTING, 0);
  mpDevice->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
  setzeStufenZustaende({{D3DTSS_COLORARG1, D3DTA_TEXTURE},
                        {D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                        {D3DTSS_COLOROP, D3DTOP_MODULATE},
                        {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                        {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}});
}

const CRechteck & ASpielAnsichtsObjekt::getMapAusschnitt() const { return getSpielZustand().getMapAusschnitt(); }

CRechteck ASpielAnsichtsObjekt::getMapAusschnittVerkleinert(const CIntvector2D & um) const
{
  CRechteck r = getMapAusschnitt();
  r.setBreite(r.getBreite() - um.getX());
  r.setHoehe(r.getHoehe() - um.getY());
  return r;
}

IDirect3DTexture8 * ASpielAnsichtsObjekt::texturVon(const IAufsteller & aufsteller)
{
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(aufsteller.getGrafik());
  return bild != nullptr ? bild->getTextur() : nullptr;
}

void ASpielAnsichtsObjekt::setzeTexturVon(const IAufsteller & aufsteller)
{
  if (mpDevice != nullptr)
    mpDevice->SetTexture(0, texturVon(aufsteller));
}

void ASpielAnsichtsObjekt::malenAn(const IAufsteller & aufsteller, const CFloatVektor3D & p)
{
  setzeWeltMatrixAufPosition(p);
  aufsteller.malen(mpDevice);
}

void ASpielAnsichtsObjekt::malenAnMitWinkel(const IAufsteller & aufsteller, const CFloatVektor3D & p, float winkel)
{
  setzeWeltMatrixAufPositionUndWinkel(p, winkel);
  aufsteller.malen(mpDevice);
}

void ASpielAnsichtsObjekt::setzeTexturUndMaleAn(const IAufsteller & aufsteller, const CFloatVektor3D & p)
{
  setzeTexturVon(aufsteller);
  malenAn(aufsteller, p);
}

void ASpielAnsichtsObjekt::setzeTexturUndMaleAnMitWinkel(const IAufsteller & aufsteller, const CFloatVektor3D & p,
                                                         float winkel)
{
  setzeTexturVon(aufsteller);
  malenAnMitWinkel(aufsteller, p, winkel);
}

void ASpielAnsichtsObjekt::malenAnPositionen(const CAufstellerMitPositionen & aufsteller)
{
  setzeTexturVon(aufsteller);
  for (const CMapPosition & position : aufsteller.getSichtbarePositionen())
    malenAn(aufsteller, position.getAbsolutePosition());
}

void ASpielAnsichtsObjekt::merkeZumMalen(IAufsteller * aufsteller, const CFloatVektor3D & p)
{
  mMalListe[texturVon(*aufsteller)].emplace_back(aufsteller, p);
}

void ASpielAnsichtsObjekt::malenListe(TMalListe & liste)
{
  // The map's order is that of the texture pointers: each texture is set once per frame.
  for (auto & [textur, eintraege] : liste)
  {
    if (mpDevice != nullptr)
      mpDevice->SetTexture(0, textur);
    for (const auto & [aufsteller, position] : eintraege)
      malenAn(*aufsteller, position);
  }
  liste.clear();
}

void ASpielAnsichtsObjekt::malenGemerkte() { malenListe(mMalListe); }

void ASpielAnsichtsObjekt::malenGemerkteZwei() { malenListe(mMalListeZwei); }

void ASpielAnsichtsObjekt::merkeNeuberechnung(bool imSichtbarenAusschnitt)
{
  if (!mNeuberechnungAusstehend)
  {
    mNeuberechnungAusstehend = true;
    mVerzoegerung = ++msVerzoegerungsZaehler;
  }
  if (imSichtbarenAusschnitt)
    mVerzoegerung = -1;
}

bool ASpielAnsichtsObjekt::istNeuberechnungFaellig()
{
  if (!mNeuberechnungAusstehend)
    return false;
  if (mVerzoegerung >= 0)
  {
    --mVerzoegerung;
    return false;
  }
  mNeuberechnungAusstehend = false;
  return true;
}
