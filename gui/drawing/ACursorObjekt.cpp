/*
 * Follows the game view's cursor through a change handler and draws cursor pictures at a field's
 * scene position. Drawing goes through zeigeWennErlaubt, which checks the hiding conditions, sets
 * the world matrix and then draws the picture; setzeTextur is a separate step for the derived
 * class.
 */
#include "gui/drawing/ACursorObjekt.h"

#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "gui/drawing/AKnotenRechteck.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/IKoordinateMitHoehe.h"

ACursorObjekt::ACursorObjekt()
{
  if (!existiertSpielAnsicht())
    return;
  // The current cursor is fetched at once, because the handler only learns of later changes.
  mpCursor = getSpielAnsicht().getCursor();
  mpCursorBehandler = std::make_unique<CEreignisBehandler1<ACursorObjekt, const CSpielAnsichtsCursor *>>(
    this, &ACursorObjekt::wennCursorGeaendert);
  getSpielAnsicht().anmeldenAnAenderungCursor(mpCursorBehandler.get());
}

ACursorObjekt::~ACursorObjekt()
{
  // The game view was given a raw pointer, so the handler must be signed off before it is
  // destroyed. The view may already be gone by now, hence the second test.
  if (mpCursorBehandler && existiertSpielAnsicht())
    getSpielAnsicht().abmeldenVonAenderungCursor(mpCursorBehandler.get());
  mpCursorBehandler.reset();
}

CFloatVektor3D ACursorObjekt::berechnePosition(const IKoordinateMitHoehe & position)
{
  const CKoordinate k = position.getKoordinate();
  const float c = mcCursorZeichenHoehe;
  // Example: column 4, row 2 and height 0 give (300, 150 + c · V, c), with V the camera ratio.
  return CFloatVektor3D(static_cast<float>(k.getSpalte()) * 75.0f,
                        static_cast<float>(k.getZeile()) * 75.0f + c * mcVerhaeltnisKameraVerschiebungZuHoehe,
                        position.getHoehe() * mcRealeHoehenStufe + c);
}

void ACursorObjekt::setzeWeltTransformation(const IKoordinateMitHoehe & position) const
{
  if (mpDevice == nullptr)
    return;
  const CFloatVektor3D p = berechnePosition(position);
  D3DXMATRIX verschiebung;
  D3DXMatrixTranslation(&verschiebung, p.getX(), p.getY(), p.getZ());
  mpDevice->SetTransform(D3DTS_WORLD, &verschiebung);
}

void ACursorObjekt::setzeTextur(AKnotenRechteck & bild) const
{
  if (mpDevice != nullptr)
    mpDevice->SetTexture(0, bild.getTextur());
}

bool ACursorObjekt::zeigeWennErlaubt(const AKnotenRechteck & bild, const IKoordinateMitHoehe & position) const
{
  if (istGlobalesFlagGesetzt("CursorAusblenden") || (mpCursor != nullptr && mpCursor->istVerdeckt()))
    return false;
  // The world matrix is not put back afterwards, so whatever is drawn next must set its own.
  setzeWeltTransformation(position);
  bild.malen(mpDevice);
  return true;
}
