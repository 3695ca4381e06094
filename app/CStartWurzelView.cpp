/*
 * Covers the whole screen as the root view, draws one frame on request and keeps a mouse pointer
 * on top of it. Mouse input only stores the position, which the next call of zeichneBild uses;
 * Escape sets the program's end flag.
 */
#include "app/CStartWurzelView.h"

#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/surfaces/CBackbufferZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CPavrinManager.h"

namespace
{
constexpr int cZeigerGroesse = 12;
}

// Until the first mouse input the pointer stands in the middle: at (640, 360) on a screen of 1280
// by 720.
CStartWurzelView::CStartWurzelView(const CIntvector2D & bildschirm)
  : CTView(CViewRechteck(CRechteck(CIntvector2D(0, 0), bildschirm), bildschirm)),
    mZeiger(getGrafikEngine()->produziereGrafikObjektARGB(cZeigerGroesse, cZeigerGroesse, 0, false)),
    mZeigerPosition(bildschirm.getX() / 2, bildschirm.getY() / 2)
{
  mZeiger.fuelle(CRechteck(0, 0, cZeigerGroesse, cZeigerGroesse), 0xFF000000u);
  // The white square of 10 pixels leaves a black edge one pixel wide, which keeps the pointer
  // visible on light ground.
  mZeiger.fuelle(CRechteck(1, 1, cZeigerGroesse - 2, cZeigerGroesse - 2), 0xFFFFFFFFu);
  setZeichenflaechenStrategie(CBackbufferZeichenflaechenStrategie(this));
  erstelleEigeneZeichenflaeche(getZeichenflaechenFabrik().getNullZeichenflaeche());
}

CStartWurzelView::~CStartWurzelView() { getGrafikEngine()->recycleGrafikObjekt(&mZeiger); }

void CStartWurzelView::zeichneBild()
{
  zeigeUnterViews();
  kopiereZeichenflaecheAufBackbuffer(CIntvector2D(0, 0));
  // Drawn after the copy to the back buffer, otherwise the views would cover it.
  malen(mZeiger, mZeigerPosition.getX(), mZeigerPosition.getY(), 0xFFFFFFFFu);
}

void CStartWurzelView::verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus)
{
  mZeigerPosition = maus->getMausPosition();
}

void CStartWurzelView::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ESC, true))
    CPavrinManager::setSpielZuende(true);
}
