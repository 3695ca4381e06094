/*
 * Ties the root of the view tree to the screen. The constructor takes the engine's resolution as
 * the rectangle, installs the back buffer strategy, makes the surface and then the pointer, which
 * is built on that surface. In zeigeDich the order counts: marks must have risen before the
 * sub-views are drawn, and the pointer must come after the copying or it would be painted over.
 */
#include "gui/framework/views/AHauptView.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/surfaces/CBackbufferZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CMausZeiger.h"
#include "gui/framework/views/CPavrinManager.h"

// Static, because the constructor calls it before the base class exists. Without a module or an
// engine the rectangle is empty.
CRechteck AHauptView::bildschirm()
{
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  return grafik ? CRechteck(0, 0, grafik->getAufloesungX(), grafik->getAufloesungY()) : CRechteck(0, 0, 0, 0);
}

AHauptView::AHauptView() : CTView(CViewRechteck(bildschirm()))
{
  setZeichenflaechenStrategie(CBackbufferZeichenflaechenStrategie(this));
  // A root view has no parent to draw into, so the null surface takes the parent's place.
  erstelleEigeneZeichenflaeche(getZeichenflaechenFabrik().getNullZeichenflaeche());
  erstelleMausZeiger();
}

AHauptView::~AHauptView()
{
  delete mpMausZeiger;
  // The pointer does not release its picture; the view that loaded it gives it back.
  if (mpMausZeigerGrafik != nullptr && existiertPavrinManager())
    getGrafikEngine()->recycleGrafikObjekt(mpMausZeigerGrafik);
}

void AHauptView::erstelleMausZeiger()
{
  IGrafik & grafik = *getGrafikEngine();
  mpMausZeigerGrafik =
    &grafik.produziereGrafikObjektAusDatei(CDateiName(std::string("grafik/mauszeiger.png")), 0xFF000000u, false, nullptr);
  // Both sides from the screen width, so the pointer keeps its shape on every screen format.
  const int breite = grafik.getAufloesungX();
  // At a width of 1600 this gives 80 by 100 pixels.
  const CIntvector2D groesse(ProzentToPixel(5.0f, breite), ProzentToPixel(6.25f, breite));
  const CRechteck & bild = mpMausZeigerGrafik->getAusschnitt();
  // Measured on the picture itself, not on the target size, because the pointer is drawn unscaled.
  const CIntvector2D hotSpot(ProzentToPixel(12.0f, bild.getBreite()), ProzentToPixel(10.0f, bild.getHoehe()));
  mpMausZeiger = new CMausZeiger(*mpMausZeigerGrafik, groesse, hotSpot);
  mpMausZeiger->erstelleEigeneZeichenflaeche(getZeichenflaeche());
}

void AHauptView::zeigeDich()
{
  setzeSollGezeigtWerdenWennEineUnterviewOhneZeichenflaecheGezeigtWerdenSoll(this);
  zeigeUnterViews();
  kopiereZeichenflaecheAufBackbuffer(CIntvector2D(0, 0));
  if (mZeigeMausZeiger)
    mpMausZeiger->zeigeDich();
  zeigeDichFolgeAktivitaeten();
}

void AHauptView::setzeSollGezeigtWerdenWennEineUnterviewOhneZeichenflaecheGezeigtWerdenSoll(IView * view)
{
  if (!view->istSichtbar())
    return;
  for (IUnterView * unter : view->getUnterViewListe())
  {
    // The child's subtree is finished before its own flag is read, so a mark from two levels down
    // gets here in the same pass.
    setzeSollGezeigtWerdenWennEineUnterviewOhneZeichenflaecheGezeigtWerdenSoll(unter);
    if (!unter->hatRealeZeichenflaeche() && unter->getSollGezeigtWerden())
    {
      view->setSollGezeigtWerden(true);
      return;
    }
  }
}

void AHauptView::verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus)
{
  // Not the relative position, which the walk through the sub-views has rewritten by now.
  mpMausZeiger->setPosition(maus->getMausPosition());
}

CAnwendungsParameter AHauptView::getErgebnis() const { return CAnwendungsParameter(); }

void AHauptView::zeigeDichFolgeAktivitaeten() {}
