/*
 * Draws pictures and text through a Direct3D 8 device, one sprite and a store of fonts. A picture
 * drawing is clipped first, then binds its target through ZielGrafikFestlegen and last hands its
 * texture to the sprite, so drawings in a row onto one target stay in one open scene. mpZiel and
 * mSzeneOffen carry that state from call to call, and pictures call vergesseZiel before their
 * surface goes. The device comes before sprite, fonts and pictures and is released after them. If
 * a creation step fails, istBereit() stays false and no target can be bound.
 */
#include "graphics/CGrafik3D.h"

#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/CGrafikObjekt3DFabrik.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/ID3DXSprite.h"
#include "platform/d3d/IDirect3D8.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
constexpr int cTextFlaecheBreite = 500;
constexpr int cTextFlaecheHoehe = 20;
// Serves as the right and lower edge when text is measured, so that the layout rectangle itself
// does not limit the text.
constexpr std::int32_t cUnbegrenzt = 10000000;

// Takes the pointer by reference, so the caller's own member or map entry becomes null and a
// second call on it does nothing.
template <typename T>
void gibFrei(T *& objekt)
{
  if (objekt)
    objekt->Release();
  objekt = nullptr;
}
} // namespace

CGrafik3D::CGrafik3D(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus)
  : CGrafik(breite, hoehe, farbtiefe)
{
  // Pictures made from here on find the device through it.
  AGrafik3DKlient::setGrafik3D(this);
  if (erstelleGeraet(fenster, fenstermodus))
    stelleSchriftDXZurVerfuegung(12);
  // Without a device the factory still hands out pictures (without textures), so nothing that
  // produces pictures needs to ask first; the program stops on istBereit() anyway.
  mpGrafikObjektFabrik = std::make_unique<CGrafikObjekt3DFabrik>();
  // The destructor only nulls this pointer and does not release it; gibTextFlaeche may swap the
  // picture for a larger one.
  mpTextFlaeche = &produziereGrafikObjektARGB(cTextFlaecheBreite, cTextFlaecheHoehe, 0, false);
}

CGrafik3D::~CGrafik3D()
{
  // Closes an open scene while the sprite and the device still exist, since SzeneBeenden calls
  // both.
  ZielGrafikFestlegen(nullptr);
  // The pictures give their textures back to the device, so they go before it.
  mpGrafikObjektFabrik.reset();
  mpTextFlaeche = nullptr;
  gibFrei(mpSprite);
  gibFrei(mpBackBuffer);
  for (auto & [groesse, schrift] : mSchriften)
    gibFrei(schrift);
  mSchriften.clear();
  gibFrei(mpDevice);
  gibFrei(mpD3D);
  // The registration has to last until here: a picture's destructor reaches vergesseZiel through
  // it, and the factory's pictures end further up.
  AGrafik3DKlient::setGrafik3D(nullptr);
}

// Stops at the first failure and leaves whatever was already made to the destructor. The device
// can therefore exist although false is returned, which is why istBereit() asks for device, back
// buffer and sprite together.
bool CGrafik3D::erstelleGeraet(HWND fenster, bool fenstermodus)
{
  mpD3D = Direct3DCreate8(D3D_SDK_VERSION);
  if (!mpD3D)
  {
    meldeFehler("Direct3D ist nicht verfuegbar");
    return false;
  }
  D3DDISPLAYMODE modus;
  if (FAILED(mpD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &modus)))
  {
    meldeFehler("Der Anzeigemodus laesst sich nicht lesen");
    return false;
  }
  const bool dreifach = CHelfer::istGlobalesFlagGesetzt("TripleBuffering");
  D3DPRESENT_PARAMETERS parameter;
  parameter.Windowed = fenstermodus;
  // In a window both sizes are 0, which tells Direct3D to take the client area of the window; full
  // screen needs the wanted resolution spelled out.
  parameter.BackBufferWidth = fenstermodus ? 0 : static_cast<std::uint32_t>(mAufloesungX);
  parameter.BackBufferHeight = fenstermodus ? 0 : static_cast<std::uint32_t>(mAufloesungY);
  // A windowed back buffer has to match the format of the desktop, so the current display mode is
  // read first.
  parameter.BackBufferFormat = modus.Format;
  parameter.BackBufferCount = dreifach ? 2 : 0;
  parameter.MultiSampleType = D3DMULTISAMPLE_NONE;
  parameter.SwapEffect = D3DSWAPEFFECT_FLIP;
  parameter.hDeviceWindow = fenster;
  parameter.EnableAutoDepthStencil = true;
  parameter.AutoDepthStencilFormat = D3DFMT_D16;
  parameter.Flags = 0;
  parameter.FullScreen_RefreshRateInHz = D3DPRESENT_RATE_DEFAULT;
  parameter.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
  mAnzeigeFormat = modus.Format;
  if (FAILED(mpD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, fenster, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                 &parameter, &mpDevice)))
  {
    mpDevice = nullptr;
    meldeFehler("Das Grafikgeraet laesst sich nicht erstellen");
    return false;
  }
  // Blends by source alpha: result = source * alpha + target * (1 - alpha). A pixel with alpha 0
  // leaves the target as it is, one with alpha 255 replaces it.
  mpDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  mpDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  mpDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  mpDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  // The index has to stay below the number of back buffers requested above: 1 goes with two
  // buffers, 0 with the single one.
  if (FAILED(mpDevice->GetBackBuffer(dreifach ? 1 : 0, D3DBACKBUFFER_TYPE_MONO, &mpBackBuffer)))
  {
    mpBackBuffer = nullptr;
    meldeFehler("Der Hintergrundpuffer des Grafikgeraets fehlt");
    return false;
  }
  if (FAILED(D3DXCreateSprite(mpDevice, &mpSprite)))
  {
    mpSprite = nullptr;
    meldeFehler("Das Sprite-Objekt laesst sich nicht erstellen");
    return false;
  }
  return true;
}

void CGrafik3D::meldeFehler(const std::string & text) { CLog::fehler("Grafik: " + text); }

bool CGrafik3D::istBereit() const { return mpDevice && mpBackBuffer && mpSprite; }

IDirect3DDevice8 * CGrafik3D::getDevice() const { return mpDevice; }

IDirect3DSurface8 * CGrafik3D::getBackBufferSurface() { return mpBackBuffer; }

// Closing comes before binding, because the old scene and its sprite batch have to end while their
// own surface is still the render target. mpZiel is null from then until the new scene is open, so
// after a failure the next call with the same picture tries again instead of taking the shortcut
// for an unchanged target.
bool CGrafik3D::ZielGrafikFestlegen(CGrafikObjekt3D * ziel)
{
  if (ziel == mpZiel)
    return ziel != nullptr;
  if (mpZiel)
    SzeneBeenden();
  mpZiel = nullptr;
  if (!ziel || !istBereit())
    return false;
  IDirect3DSurface8 * flaeche = ziel->getSurface();
  // A picture without a render-target surface (a missing texture, a file picture) takes no drawing.
  if (!flaeche || FAILED(mpDevice->SetRenderTarget(flaeche, nullptr)))
  {
    CLog::fehler("Grafik: " + ziel->getGrafikDateiName().getName() + " kann nicht bemalt werden");
    return false;
  }
  SzeneAnfangen();
  mpZiel = ziel;
  return true;
}

// Called by a picture before its surface goes. Comparing addresses is enough, and a picture that
// is not the current target leaves the open scene untouched.
void CGrafik3D::vergesseZiel(const CGrafikObjekt3D * objekt)
{
  if (objekt && objekt == mpZiel)
    ZielGrafikFestlegen(nullptr);
}

void CGrafik3D::SzeneAnfangen()
{
  // The sprite may only begin inside a scene, so SzeneBeenden undoes the two in the opposite
  // order.
  mpDevice->BeginScene();
  mpSprite->Begin();
  mSzeneOffen = true;
  ++mAnzahlSzenen;
}

void CGrafik3D::SzeneBeenden()
{
  // Makes a second call harmless; End and EndScene must each match one earlier begin.
  if (!mSzeneOffen)
    return;
  mpSprite->End();
  mpDevice->EndScene();
  mSzeneOffen = false;
}

// Gives null for a null pointer and for pictures of another class. Passed on to
// ZielGrafikFestlegen, that null closes the open scene and yields false, so the drawing is
// dropped.
CGrafikObjekt3D * CGrafik3D::castGrafikObjekt3D(IGrafikObjekt * objekt)
{
  return dynamic_cast<CGrafikObjekt3D *>(objekt);
}

const CGrafikObjekt3D * CGrafik3D::castGrafikObjekt3D(const IGrafikObjekt * objekt)
{
  return dynamic_cast<const CGrafikObjekt3D *>(objekt);
}

void CGrafik3D::gefuelltesRechteck(const CRechteck & r, std::uint32_t farbe)
{
  if (!mpDevice)
    return;
  D3DRECT rechteck;
  rechteck.x1 = r.getPositionX();
  rechteck.y1 = r.getPositionY();
  // The right and lower edges are exclusive: x = 10 with width 30 gives x2 = 40 and fills columns
  // 10 to 39. Clear overwrites the pixels without blending, alpha included.
  rechteck.x2 = r.getPositionX() + r.getBreite();
  rechteck.y2 = r.getPositionY() + r.getHoehe();
  mpDevice->Clear(1, &rechteck, D3DCLEAR_TARGET, farbe, 1.0f, 0);
}

void CGrafik3D::kopiereGrafikAufBackbuffer(const IGrafikObjekt & quelle, const CRechteck & ziel)
{
  // The early return also comes before the divisions by the target's width and height further
  // down.
  IGrafikObjekt * rueck = mpGrafikObjektFabrik->getBackbufferGrafikObjekt();
  if (!rueck || ziel.degeneriert())
    return;
  const CRechteck klipp(0, 0, rueck->getBreite(), rueck->getHoehe());
  if (ziel.getGroesse() == quelle.getGroesse())
  {
    malen(*rueck, quelle, ziel.getPositionX(), ziel.getPositionY(), &quelle.getAusschnitt(), &klipp, 0xFFFFFFFFu);
    return;
  }
  const CRechteck ganz(0, 0, quelle.getBreite(), quelle.getHoehe());
  // The factors count source pixels per target pixel: a picture 200 wide shown 100 wide gives 2.0,
  // which malenSkaliert turns into a sprite scale of 0.5.
  malenSkaliert(*rueck, quelle, static_cast<float>(ziel.getPositionX()), static_cast<float>(ziel.getPositionY()), &ganz,
                &klipp, static_cast<float>(quelle.getBreite()) / static_cast<float>(ziel.getBreite()),
                static_cast<float>(quelle.getHoehe()) / static_cast<float>(ziel.getHoehe()), 0xFFFFFFFFu);
}

// Clipping and the texture check come before the target is bound. A drawing that shows nothing, or
// whose source has no texture, therefore neither closes the running scene nor opens another. The
// clipped position and quellRECT belong together and both go to the sprite.
void CGrafik3D::malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck * ausschnitt,
                      const CRechteck * klipp, std::uint32_t farbe)
{
  const CRechteck ganzeQuelle(0, 0, quelle.getBreite(), quelle.getHoehe());
  const CRechteck ganzesZiel(0, 0, ziel.getBreite(), ziel.getHoehe());
  RECT quellRECT;
  if (!klippEs(x, y, ausschnitt ? ausschnitt : &ganzeQuelle, klipp ? klipp : &ganzesZiel, quellRECT))
    return;
  const CGrafikObjekt3D * bild = castGrafikObjekt3D(&quelle);
  if (!bild || !bild->getTextur() || !ZielGrafikFestlegen(castGrafikObjekt3D(&ziel)))
    return;
  const D3DXVECTOR2 verschiebung(static_cast<float>(x), static_cast<float>(y));
  mpSprite->Draw(bild->getTextur(), &quellRECT, nullptr, nullptr, 0.0f, &verschiebung, farbe);
}

void CGrafik3D::malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y,
                              const CRechteck * ausschnitt, const CRechteck * klipp, float skalierungX,
                              float skalierungY, std::uint32_t farbe)
{
  const CRechteck ganzeQuelle(0, 0, quelle.getBreite(), quelle.getHoehe());
  const CRechteck ganzesZiel(0, 0, ziel.getBreite(), ziel.getHoehe());
  RECT quellRECT;
  if (!klippEsSkaliert(x, y, ausschnitt ? ausschnitt : &ganzeQuelle, klipp ? klipp : &ganzesZiel, skalierungX,
                       skalierungY, quellRECT))
    return;
  const CGrafikObjekt3D * bild = castGrafikObjekt3D(&quelle);
  if (!bild || !bild->getTextur() || !ZielGrafikFestlegen(castGrafikObjekt3D(&ziel)))
    return;
  // The sprite wants target pixels per source pixel, the reciprocal of the parameters: 4.0 becomes
  // 0.25. Neither factor may be 0.
  const D3DXVECTOR2 skalierung(1.0f / skalierungX, 1.0f / skalierungY);
  const D3DXVECTOR2 verschiebung(x, y);
  mpSprite->Draw(bild->getTextur(), &quellRECT, &skalierung, nullptr, 0.0f, &verschiebung, farbe);
}

// Measures the text, clips its box and then either writes straight onto the target or goes through
// the scratch picture. The result is the text height from DrawTextW, also when clipping leaves
// nothing to draw or the target cannot be bound; it is 0 without a font or when the text starts
// beyond the right or lower clip edge.
int CGrafik3D::textOut(IGrafikObjekt & ziel, std::wstring text, const CIntvector2D & position, std::uint32_t farbe,
                       const CRechteck * klipp, std::uint32_t format, std::uint32_t groesse)
{
  ID3DXFont * schrift = stelleSchriftDXZurVerfuegung(static_cast<int>(groesse));
  if (!schrift)
    return 0;
  const CRechteck ganzesZiel(0, 0, ziel.getBreite(), ziel.getHoehe());
  if (!klipp)
    klipp = &ganzesZiel;
  if (position.getX() > klipp->getRechts() + 1 || position.getY() > klipp->getUnten() + 1)
    return 0;

  // DT_CALCRECT draws nothing; it pulls the right and lower edges of r in to fit the text, so r
  // then holds the text's box at the wanted position.
  RECT r{position.getX(), position.getY(), cUnbegrenzt, cUnbegrenzt};
  int ergebnis = schrift->DrawTextW(text.c_str(), -1, &r, DT_CALCRECT, farbe);
  int x = position.getX();
  int y = position.getY();
  const CRechteck textKasten(r);
  RECT textRECT;
  if (!klippEs(x, y, &textKasten, klipp, textRECT))
    return ergebnis;

  // An unchanged y means that clipping took no rows off the top, so the font can write directly
  // onto the target.
  if (y == r.top)
  {
    if (!ZielGrafikFestlegen(castGrafikObjekt3D(&ziel)))
      return ergebnis;
    RECT innen{klipp->getPositionX(), klipp->getPositionY(), klipp->getRechts(), klipp->getUnten()};
    schrift->Begin();
    ergebnis = schrift->DrawTextW(text.c_str(), -1, &innen, format, farbe);
    schrift->End();
    return ergebnis;
  }

  // The text starts above the clip rectangle: it is written whole into the scratch and only its
  // visible rows are copied.
  const int breite = r.right - r.left;
  const int hoehe = r.bottom - r.top;
  IGrafikObjekt * flaeche = gibTextFlaeche(breite, hoehe);
  if (!flaeche)
    return ergebnis;
  // Filling does two jobs: it wipes the previous text to transparent black, and it makes the
  // scratch the render target for the font.
  flaeche->fuelle(flaeche->getAusschnitt(), 0);
  // If the scratch could not be bound, the text would land on another target or on none.
  if (mpZiel != castGrafikObjekt3D(flaeche))
    return ergebnis;
  RECT innen{0, 0, breite, hoehe};
  schrift->Begin();
  ergebnis = schrift->DrawTextW(text.c_str(), -1, &innen, format, farbe);
  schrift->End();
  const CRechteck ausschnitt(0, 0, breite, hoehe);
  const CRechteck sichtbar(textRECT);
  // malen binds the real target again, which closes the scene on the scratch before its texture is
  // read.
  malen(ziel, *flaeche, r.left, r.top, &ausschnitt, &sichtbar, 0xFFFFFFFFu);
  return ergebnis;
}

IGrafikObjekt * CGrafik3D::gibTextFlaeche(int breite, int hoehe)
{
  if (mpTextFlaeche && breite <= mpTextFlaeche->getBreite() && hoehe <= mpTextFlaeche->getHoehe())
    return mpTextFlaeche;
  // Text larger than the scratch would be cut off: the scratch grows to hold it, up to the largest
  // texture the device takes.
  const int groesste = mpDevice ? static_cast<int>(mpDevice->getGroessteTexturKante()) : cTextFlaecheBreite;
  // Neither side shrinks: with a 500 x 20 scratch, a text of 700 x 15 asks for 700 x 20, provided
  // the device takes edges of 700. Keeping the larger side saves new surfaces when wide and tall
  // texts alternate.
  const int neueBreite = std::min(std::max(breite, mpTextFlaeche ? mpTextFlaeche->getBreite() : 0), groesste);
  const int neueHoehe = std::min(std::max(hoehe, mpTextFlaeche ? mpTextFlaeche->getHoehe() : 0), groesste);
  IGrafikObjekt * neu = &produziereGrafikObjektARGB(neueBreite, neueHoehe, 0, false);
  // The old scratch goes back only after the new one exists; pointers to it from earlier calls
  // must not be used any more.
  if (mpTextFlaeche)
    recycleGrafikObjekt(mpTextFlaeche);
  mpTextFlaeche = neu;
  return mpTextFlaeche;
}

// The box starts at 0,0, so right and bottom are the width and height directly. Without a font the
// rectangle is all zeros.
RECT CGrafik3D::getTextAusmasse(std::wstring text, std::uint32_t groesse)
{
  RECT r{0, 0, cUnbegrenzt, cUnbegrenzt};
  ID3DXFont * schrift = stelleSchriftDXZurVerfuegung(static_cast<int>(groesse));
  if (!schrift)
    return RECT{};
  schrift->DrawTextW(text.c_str(), -1, &r, DT_CALCRECT, 0);
  return r;
}

void CGrafik3D::refresh()
{
  if (mpDevice)
    mpDevice->Present(nullptr, nullptr, nullptr, nullptr);
}

// The map keeps the fonts until the destructor releases them, so callers must not release what
// they get. A size that failed once is not tried again; a missing device is not recorded as a
// failure of the size.
ID3DXFont * CGrafik3D::stelleSchriftDXZurVerfuegung(int groesse)
{
  const auto schluessel = static_cast<std::uint32_t>(groesse);
  auto stelle = mSchriften.find(schluessel);
  if (stelle != mSchriften.end())
    return stelle->second;
  if (!mpDevice || mFehlendeSchriften.count(schluessel))
    return nullptr;
  const LOGFONTA beschreibung = erstelleLogFont(groesse, CHelfer::getFont());
  ID3DXFont * schrift = nullptr;
  if (FAILED(D3DXCreateFontIndirect(mpDevice, &beschreibung, &schrift)) || !schrift)
  {
    // Reported once per size; the text of that size stays unwritten.
    mFehlendeSchriften.insert(schluessel);
    CLog::fehler("Grafik: Schrift \"" + CHelfer::getFont() + "\" der Groesse " + std::to_string(groesse) +
                 " laesst sich nicht erstellen; Texte dieser Groesse bleiben leer");
    return nullptr;
  }
  mSchriften[schluessel] = schrift;
  return schrift;
}

LOGFONTA CGrafik3D::erstelleLogFont(int groesse, const std::string & name)
{
  // Width, escapement, orientation, weight, the style flags, character set, precisions, quality and
  // pitch all stay 0: the face's defaults.
  LOGFONTA beschreibung;
  beschreibung.lfHeight = groesse;
  // The field holds 31 characters and the closing 0.
  const std::size_t laenge = std::min(name.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  std::memcpy(beschreibung.lfFaceName, name.data(), laenge);
  beschreibung.lfFaceName[laenge] = '\0';
  return beschreibung;
}
