/*
 * Places rows in a grid and keeps one of them selected. Adding a row computes its cell from the
 * running row count, wraps it in a frame and registers the box's single shared handler on it. A
 * click travels from the row's request event to that handler, which switches the selection and
 * then fires the box's own change event.
 */
#include "gui/framework/controls/CListBox.h"

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"

CListBox::CListBox(const CIntvector2D & position, int breite, int hoehe, const CIntvector2D & raster)
  : CTView(CViewRechteck(CRechteck(position.getX(), position.getY(), breite, 0))), mRaster(raster)
{
  // A raster without columns or lines would divide by zero: it counts as one.
  const int spalten = raster.getX() > 0 ? raster.getX() : 1;
  const int zeilen = raster.getY() > 0 ? raster.getY() : 1;
  mRaster = CIntvector2D(spalten, zeilen);
  // Kept as float: a width of 200 in 3 columns gives 66.67, which getGroesseDerElemente rounds to
  // 67 while rows are placed every 66 pixels.
  mElementGroesse = CFloatVektor2D(static_cast<float>(breite) / static_cast<float>(spalten),
                                   static_cast<float>(hoehe) / static_cast<float>(zeilen));
  mpVerbindung = std::make_unique<CEreignisBehandler1<CListBox, CListBoxZeile &>>(
    this, &CListBox::wennListBoxZeileSelektiertWerdenMoechte);
}

CListBox::~CListBox()
{
  // The rows are dereferenced here, so they must still exist; afterwards none points to the
  // handler this box is about to destroy.
  for (CListBoxZeile * zeile : mZeilen)
    zeile->getListBoxZeileMoechteSelektiertWerden().abmelden(mpVerbindung.get());
  mZeilen.clear();
}

CIntvector2D CListBox::getGroesseDerElemente() const
{
  return CIntvector2D(static_cast<int>(mElementGroesse.getX() + 0.5f), static_cast<int>(mElementGroesse.getY() + 0.5f));
}

void CListBox::fuegeZeileHinzu(CListBoxZeile * zeile)
{
  if (zeile == nullptr)
    return;
  const int spalten = mRaster.getX();
  const int breite = static_cast<int>(mElementGroesse.getX());
  const int hoehe = static_cast<int>(mElementGroesse.getY());
  zeile->setPositionXOhneNachricht(breite * (mAnzahlZeilen % spalten));
  zeile->setPositionYOhneNachricht(hoehe * (mAnzahlZeilen / spalten));
  auto * rahmen = new CRahmenDekorierer(*zeile);
  rahmen->setAlphawert(0xff00ff00u);
  fuegeZu(rahmen);
  rahmen->fuegeZu(zeile);
  zeile->getListBoxZeileMoechteSelektiertWerden().anmelden(mpVerbindung.get());
  // True only for the first row of a line, with 3 columns at index 0, 3, 6 and so on.
  if (mAnzahlZeilen % spalten == 0)
    setHoehe(getHoehe() + hoehe);
  // The clip size has to follow the new height, or it would still be that of the shorter box.
  getZeichenflaeche().setZeichenflaechenKlippGroesse(getGroesse());
  setSollGezeigtWerden(true);
  mZeilen.push_back(zeile);
  ++mAnzahlZeilen;
}

void CListBox::wennListBoxZeileSelektiertWerdenMoechte(CListBoxZeile & zeile)
{
  // Clicking the selected row again deselects and reselects it, and the change event fires once
  // more.
  if (mpGewaehlteZeile != nullptr)
    mpGewaehlteZeile->wennNichtMehrSelektiert();
  zeile.wennSelektiert();
  // Stored before firing, so handlers get the new row from getGewaehlteZeile.
  mpGewaehlteZeile = &zeile;
  mAenderung.feuern(zeile);
}

CListBoxZeile::CListBoxZeile(CListBox &, CRechteck & rechteck) : CTView(CViewRechteck(rechteck)) {}

CListBoxZeile::~CListBoxZeile() = default;

void CListBoxZeile::verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus)
{
  if (maus->wurdeLinkeMausTasteGedrueckt())
    mMoechteSelektiertWerden.feuern(*this);
}
