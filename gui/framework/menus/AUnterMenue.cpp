/*
 * Builds the children of a menu from layout keys. The creating methods turn a key into a pixel
 * rectangle through platziere, make the view, hand it out through the caller's pointer and add it
 * to the view tree. A blank picture, loaded in the constructor, stands in wherever a picture view
 * is asked for without a picture. Escape is taken from the keyboard state only by a menu that says
 * it can go back.
 */
#include "gui/framework/menus/AUnterMenue.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

#include <utility>

AUnterMenue::AUnterMenue(const CViewRechteck & rechteck) : CTView(rechteck), mpLeereGrafik(nullptr)
{
  // Loaded before a subclass constructor runs, so subclasses can already create picture views
  // without a picture in theirs.
  erstelleGrafikObjekt(&mpLeereGrafik, "grafik/leer.png");
}

AUnterMenue::~AUnterMenue()
{
  // A menu can end after the manager; the engine is then out of reach and the picture is not
  // handed back here.
  if (mpLeereGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpLeereGrafik);
}

void AUnterMenue::aktualisiere() {}

void AUnterMenue::erstelleGrafikObjekt(IGrafikObjekt ** ziel, const std::string & dateiName)
{
  *ziel = &getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(dateiName), 0, true,
                                                                                 nullptr);
}

CViewRechteck AUnterMenue::platziere(const std::string & schluessel)
{
  // The layout holds percentages, so the result depends on this menu's size at the time of the
  // call: a width of 50 in a menu 400 pixels wide gives 200 pixels. A later change of size does
  // not move children already placed.
  return CViewRechteck(ProzentToPixel(getRechteck(schluessel), getBreite(), getHoehe()));
}

void AUnterMenue::erstelleGrafikAnzeigeObjekt(CHintergrundGrafikDekorierer ** ziel, const std::string & schluessel,
                                              IGrafikObjekt * bild, CTView * mutter)
{
  erstelleGrafikAnzeigeObjekt(ziel, platziere(schluessel), bild, mutter);
}

void AUnterMenue::erstelleGrafikAnzeigeObjekt(CHintergrundGrafikDekorierer ** ziel, const CViewRechteck & rechteck,
                                              IGrafikObjekt * bild, CTView * mutter)
{
  // The decorator is made from a reference and so needs some picture even when none is given. The
  // blank one serves for that and is taken out again right after; left in, the decorator would
  // give back a picture that the menu's destructor also gives back.
  IGrafikObjekt & gezeigt = bild != nullptr ? *bild : *mpLeereGrafik;
  *ziel = getGUIFabrik()->dekoriereHintergrund(gezeigt, new CTView(rechteck));
  if (bild == nullptr)
    (*ziel)->setHintergrundGrafik(nullptr); // the blank picture stays the menu's
  (mutter != nullptr ? mutter : this)->fuegeZu(*ziel);
}

void AUnterMenue::erstelleTextAnzeigeObjekt(CTextFeld ** ziel, const std::string & schluessel,
                                            const std::wstring & text, std::uint32_t format, std::uint32_t textFarbe,
                                            int zeilen)
{
  // Zero or fewer lines would divide by zero: one line is meant.
  if (zeilen < 1)
    zeilen = 1;
  auto * feld = new CTextFeld(platziere(schluessel), textFarbe, 0);
  *ziel = feld;
  feld->setTextFormat(format);
  const int h = feld->getHoehe();
  // A quarter of one line's share of the height is held back, then the rest is divided among the
  // lines. A field 40 high gets size 30 for one line (40 - 10); for two lines t is 5 and the size
  // 35 / 2 = 17, the fraction dropped.
  const int t = static_cast<int>(static_cast<double>(h) * (0.25 / zeilen));
  feld->setTextGroesse(static_cast<std::uint32_t>((h - t) / zeilen));
  feld->setText(text);
  fuegeZu(feld);
}

void AUnterMenue::erstelleBefehlEreignisAusloesen(CMenueBefehlEreignisAusloesen ** ziel, const std::string & schluessel,
                                                  int taste, const std::string & bildNormal,
                                                  const std::string & bildGedrueckt, CEreignis1<int> & ereignis,
                                                  const std::string & toolTip, int befehlsNummer,
                                                  std::wstring beschriftung, std::string beschriftungsSchluessel)
{
  *ziel = new CMenueBefehlEreignisAusloesen(platziere(schluessel), taste, ereignis, befehlsNummer, bildNormal,
                                            bildGedrueckt, toolTip, std::move(beschriftung),
                                            std::move(beschriftungsSchluessel));
  fuegeZu(*ziel);
}

CKnopf * AUnterMenue::erstelleBeschriftetenKnopf(const CViewRechteck & rechteck, const std::string & bild, int taste,
                                                 CEreignisVerbindung1<bool> * behandler,
                                                 const std::string & beschriftung, const std::string & schrift)
{
  auto * knopf = new CKnopf(rechteck, bild + ".png", bild + "_an.png", taste, true, false);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler);
  // The lowest tenth of the button, in the button's own pixels: on a button 100 by 50 it starts at
  // y 45 and is 5 high.
  CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
  knopf->fuegeTexteFeldZu(feld, L"");
  fuegeZu(knopf);
  knopf->fuegeSchattiertenTextZu(CUText(beschriftung).getText(), schrift);
  return knopf;
}

void AUnterMenue::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  // Asked only when this menu can go back, so that the key stays for the menu above it otherwise; once
  // taken it is latched and no menu above sees the same press.
  if (tastatur != nullptr && kannZurueck() && tastatur->wurdeTasteGeradeGedrueckt(mcTC_ESC, true))
    geheZurueck();
}
