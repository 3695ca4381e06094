/*
 * Shows a centred picture with a framed title line beneath it, and ends the program on Escape. The
 * static erstelle is the way in: it creates the view, wraps it in a background decorator and
 * returns the decorator, which the caller adds in the view's place. The constructor places the
 * title from the picture's height, and zeigeDich must place the picture by the same sum.
 */
#include "app/CStartbild.h"

#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "platform/windows/WindowsTypen.h"

#include <utility>

CTView * CStartbild::erstelle(CGUIFabrik & gui, const CIntvector2D & bildschirm, std::wstring titel)
{
  auto * startbild = new CStartbild(bildschirm, std::move(titel));
  CHintergrundGrafikDekorierer * hintergrund = gui.dekoriereHintergrund("%Grafiken%startbild_hintergrund.jpg", startbild);
  // Nothing else paints the screen yet: the whole picture is drawn in every frame.
  hintergrund->setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(hintergrund));
  return hintergrund;
}

CStartbild::CStartbild(const CIntvector2D & bildschirm, std::wstring titel)
  : CTView(CViewRechteck(CRechteck(CIntvector2D(0, 0), bildschirm), bildschirm)),
    mBild(getGrafikEngine()->produziereGrafikObjektAusDatei(std::string("%Grafiken%startbild.png"), 0, false, nullptr))
{
  // The picture's top edge as in zeigeDich, then its height and a gap of 16. With a screen 1080
  // high and a picture of 400 the top is 316 and the title starts at 732. The offset of 24 has to
  // change in both places together.
  const int oben = (bildschirm.getY() - mBild.getHoehe()) / 2 - 24 + mBild.getHoehe() + 16;
  const int breite = bildschirm.getX() / 2;
  auto * zeile = new CTextFeld(CRechteck((bildschirm.getX() - breite) / 2, oben, breite, 40), 0xFFFFFFFFu, 0);
  zeile->setText(titel);
  zeile->setTextGroesse(28);
  zeile->setTextFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  auto * rahmen = new CRahmenDekorierer(*zeile);
  rahmen->fuegeZu(zeile);
  rahmen->setRahmenStaerke(3);
  rahmen->setAlphawert(0xFFFFFFFFu);
  fuegeZu(rahmen);
}

// The picture is held by reference, so nothing gives it back to the engine unless this does.
CStartbild::~CStartbild() { getGrafikEngine()->recycleGrafikObjekt(&mBild); }

void CStartbild::zeigeDich()
{
  const int x = (getBreite() - mBild.getBreite()) / 2;
  // Moved up by 24 pixels from the exact middle.
  const int y = (getHoehe() - mBild.getHoehe()) / 2 - 24;
  malen(mBild, x, y, 0xFFFFFFFFu);
}

void CStartbild::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ESC, true))
    CPavrinManager::setSpielZuende(true);
}
