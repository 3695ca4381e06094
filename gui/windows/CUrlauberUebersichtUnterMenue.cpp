/*
 * Builds the views of the page once with placeholder contents and fills them from the shown guest
 * in aktualisiere(). Guest events drive the refresh: changes of needs, satisfaction, hotel, target
 * or holiday days redo the whole page, while setting off and arriving only swap the caption over
 * the target. The two building buttons run the other way, from a click through zentriereAuf() to
 * the game state. The handlers are registered in the constructor with events that outlive the
 * page, so the destructor has to unregister them before it frees them.
 */
#include "gui/windows/CUrlauberUebersichtUnterMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/players/ISpieler.h"

CUrlauberUebersichtUnterMenue::CUrlauberUebersichtUnterMenue(const CViewRechteck & rechteck)
  : AUrlauberIkonenUnterMenue(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrund, "%Ingamemenue%urlauber/urlauberuebersicht.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrundAnzeige, "UIF_Hintergrund", mpHintergrund, this);

  erstelleTextAnzeigeObjekt(&mpTitel, "UIF_TextUeberschrift", CUText("Urlauberuebersicht").getText(), 0x21, 0xFFFFFFFFu,
                            1);
  erstelleTextAnzeigeObjekt(&mpHotelText, "UIF_TextHotel", CUText("Mein Hotel").getText(), 0x21, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpZielText, "UIF_TextZiel", CUText("Unterwegs zu").getText(), 0x21, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpUrlaubskasseText, "UIF_Urlaubskasse", CUText("Urlaubskasse").getText(), 0, 0xFFFFFFFFu,
                            1);
  // Placeholder only; aktualisiere() replaces it with the result of tagesText() once a guest is
  // shown.
  erstelleTextAnzeigeObjekt(&mpTageText, "UIF_UrlaubsDauer", L"xx.Tag", 0x21, 0xFFFFFFFFu, 1);

  // One picture serves both building backgrounds. The owner's colour is set on each view and not
  // on the picture, so hotel and target can show different owners at the same time.
  erstelleGrafikObjekt(&mpGebaeudeHintergrund, "%Ingamemenue%urlauber/gebaeudehintergrund.png");
  erstelleGrafikAnzeigeObjekt(&mpHotelHintergrund, "UIF_HotelKnopf", mpGebaeudeHintergrund, this);
  erstelleGrafikAnzeigeObjekt(&mpZielHintergrund, "UIF_ZielKnopf", mpGebaeudeHintergrund, this);

  mpHotelKnopf =
    erstelleGebaeudeKnopf("UIF_HotelKnopf", mpHotelKnopfBehandler, &CUrlauberUebersichtUnterMenue::wennHotelKnopf);
  mpZielKnopf =
    erstelleGebaeudeKnopf("UIF_ZielKnopf", mpZielKnopfBehandler, &CUrlauberUebersichtUnterMenue::wennZielKnopf);

  erstelleGrafikObjekt(&mpMuenzen, "%Grafiken%interface/ingamescreens/allgemein/ikon_muenzen.png");
  erstelleGrafikAnzeigeObjekt(&mpMuenzAnzeige, "UIF_GeldSymbol", mpMuenzen, this);
  erstelleTextAnzeigeObjekt(&mpGeldText, "UIF_Geld", L"X.XXX \u20AC", 0, 0xFFFFFFFFu, 1);

  // One handler object serves five events because they all lead to the same full refresh. The
  // registrations are class-wide and not tied to one guest, which is why each handler method first
  // compares the reported guest with the shown one.
  mpUrlauberBehandler =
    std::make_unique<TUrlauberBehandler>(this, &CUrlauberUebersichtUnterMenue::wennUrlauberVeraendert);
  CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungZufriedenheit(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungHotel(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungAktuellesZielGebaeude(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungUrlaubsTage(mpUrlauberBehandler.get());
  mpUnterwegsBehandler =
    std::make_unique<TUrlauberBehandler>(this, &CUrlauberUebersichtUnterMenue::wennUrlauberUnterwegs);
  CUrlauber::anmeldenAnFaengtAnUnterwegsZuSein(mpUnterwegsBehandler.get());
  mpImGebaeudeBehandler =
    std::make_unique<TUrlauberBehandler>(this, &CUrlauberUebersichtUnterMenue::wennUrlauberImGebaeude);
  CUrlauber::anmeldenAnFaengtAnInEinemGebaeudeZuSein(mpImGebaeudeBehandler.get());
}

// Creates one building button, connects it to the given method and adds it to the page. The
// handler goes into the caller's member, since the page has to keep it alive for as long as the
// button's event knows it.
CKnopf * CUrlauberUebersichtUnterMenue::erstelleGebaeudeKnopf(const std::string & schluessel,
                                                              std::unique_ptr<TKnopfBehandler> & behandler,
                                                              void (CUrlauberUebersichtUnterMenue::*methode)(bool))
{
  // Both switch states start with the empty picture; zeigeGebaeude() sets the real one later.
  auto * knopf =
    new CKnopf(CViewRechteck(schluessel, getGroesse()), mpLeereGrafik, mpLeereGrafik, mcTC_NichtBelegt, true);
  behandler = std::make_unique<TKnopfBehandler>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  // The caption area is given in percent of the button and turned into pixels with the button's
  // own size, so the button must exist before this step.
  CRechteck unterschrift =
    ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
  knopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(knopf);
  return knopf;
}

// Takes things down in dependency order: event registrations, then handlers, then views, and the
// pictures last. A picture recycled while a view still pointed to it would leave that view with a
// dangling pointer.
CUrlauberUebersichtUnterMenue::~CUrlauberUebersichtUnterMenue()
{
  CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungZufriedenheit(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungHotel(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungAktuellesZielGebaeude(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungUrlaubsTage(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonFaengtAnInEinemGebaeudeZuSein(mpImGebaeudeBehandler.get());
  CUrlauber::abmeldenVonFaengtAnUnterwegsZuSein(mpUnterwegsBehandler.get());
  mpUrlauberBehandler.reset();
  mpImGebaeudeBehandler.reset();
  mpUnterwegsBehandler.reset();

  mpMuenzAnzeige->setHintergrundGrafik(nullptr);
  entferne(mpMuenzAnzeige);
  // The button's event holds a plain pointer to the handler, so the handler is unregistered before
  // it is freed, and both happen while the button is still part of the page.
  mpHotelKnopf->getEreignisAenderungSchaltZustand().abmelden(mpHotelKnopfBehandler.get());
  mpHotelKnopfBehandler.reset();
  entferne(mpHotelKnopf);
  mpZielKnopf->getEreignisAenderungSchaltZustand().abmelden(mpZielKnopfBehandler.get());
  mpZielKnopfBehandler.reset();
  entferne(mpZielKnopf);
  // Two of these views share mpGebaeudeHintergrund, so both must have let go before it is
  // recycled, once, further down.
  for (CHintergrundGrafikDekorierer * anzeige : {mpHintergrundAnzeige, mpHotelHintergrund, mpZielHintergrund})
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  // The graphics engine is reached only through the manager. When the manager is already gone, the
  // pictures cannot be handed back here and the destructor ends early.
  if (!existiertPavrinManager())
    return;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  grafik->recycleGrafikObjekt(mpMuenzen);
  grafik->recycleGrafikObjekt(mpHintergrund);
  grafik->recycleGrafikObjekt(mpGebaeudeHintergrund);
}

std::wstring CUrlauberUebersichtUnterMenue::tagesText(std::uint32_t aufenthaltInSchritten)
{
  // Unsigned integer division drops the started day: a stay of two and a half days' worth of steps
  // gives 2, and anything shorter than one day gives 0.
  const auto tage = aufenthaltInSchritten / static_cast<std::uint32_t>(mcSchritteProTag);
  return Int2WString(static_cast<int>(tage)) + L"." + CUText("Tag").getText();
}

bool CUrlauberUebersichtUnterMenue::reistAllein()
{
  // The number of figures comes from the drawer and not from the guest. Without a drawer or a
  // guest the answer is false, which selects the plural captions.
  CMobilZeichner * zeichner = getMobilZeichner();
  if (zeichner == nullptr || getUrlauber() == nullptr)
    return false;
  return zeichner->getMotionDaten(getUrlauber()).getMotions().size() == 1;
}

std::wstring CUrlauberUebersichtUnterMenue::zielText()
{
  // Reads the guest without a null check, so callers must have made sure that one is shown.
  // Travelling is tested first, as that caption is the same for one person and for a group.
  if (getUrlauber()->istUnterwegs())
    return CUText("Unterwegs zu").getText();
  return reistAllein() ? CUText("Bin gerade hier").getText() : CUText("Sind gerade hier").getText();
}

void CUrlauberUebersichtUnterMenue::aktualisiere()
{
  // The base refreshes its own part first, even when no guest is shown. The page's own fields then
  // keep their last contents because of the early return below.
  AUrlauberIkonenUnterMenue::aktualisiere();
  CUrlauber * urlauber = getUrlauber();
  if (urlauber == nullptr)
    return;
  mpTageText->setText(tagesText(urlauber->getBisherigeAufenthaltsZeit()));
  mpGeldText->setText(Int2Geld(urlauber->getKontostand()));
  mpHotelText->setText(reistAllein() ? CUText("Mein Hotel").getText() : CUText("Unser Hotel").getText());
  mpZielText->setText(zielText());
  zeigeGebaeude(urlauber->getAktuellesZielGebaeude(), mpZielKnopf, mpZielHintergrund);
  zeigeGebaeude(urlauber->getHotel(), mpHotelKnopf, mpHotelHintergrund);
}

void CUrlauberUebersichtUnterMenue::zeigeGebaeude(const IGebaeude * gebaeude, CKnopf * knopf,
                                                  CHintergrundGrafikDekorierer * hintergrund)
{
  // A missing building and a building type without a picture end the same way, with the empty
  // picture on the button.
  IGrafikObjekt * bild = gebaeude != nullptr ? getGrundGrafik(gebaeude->getGebaeudeTyp()) : nullptr;
  if (bild == nullptr)
    bild = mpLeereGrafik;
  // The same picture is used for the on and off states, so pressing the button does not change
  // what it shows.
  knopf->setGrafikObjektAn(bild);
  knopf->setGrafikObjektAus(bild);
  ISpieler * besitzer = gebaeude != nullptr ? gebaeude->getBesitzer() : nullptr;
  // Without an owner there is no colour to apply, so the background is blanked. This covers a
  // missing building as well as one that belongs to nobody, whose picture still stays on the
  // button.
  if (besitzer == nullptr)
  {
    hintergrund->setHintergrundGrafik(mpLeereGrafik);
    return;
  }
  hintergrund->setEinfaerbung(besitzer->getFarbe());
  hintergrund->setHintergrundGrafik(mpGebaeudeHintergrund);
}

void CUrlauberUebersichtUnterMenue::wennUrlauberVeraendert(CUrlauber * urlauber)
{
  // The event reports changes of any guest, so others are filtered out by comparing pointers. The
  // null test keeps a null report from matching a page that shows no guest.
  if (urlauber != nullptr && urlauber == getUrlauber())
    aktualisiere();
}

void CUrlauberUebersichtUnterMenue::wennUrlauberUnterwegs(CUrlauber * urlauber)
{
  // Takes the state from the event itself and sets the caption directly, without asking
  // istUnterwegs() and without a full refresh.
  if (urlauber != nullptr && urlauber == getUrlauber())
    mpZielText->setText(CUText("Unterwegs zu").getText());
}

void CUrlauberUebersichtUnterMenue::wennUrlauberImGebaeude(CUrlauber * urlauber)
{
  // Counterpart to the handler for setting off: arrival is taken as given, and only the choice
  // between singular and plural is worked out.
  if (urlauber != nullptr && urlauber == getUrlauber())
    mpZielText->setText(reistAllein() ? CUText("Bin gerade hier").getText() : CUText("Sind gerade hier").getText());
}

void CUrlauberUebersichtUnterMenue::zentriereAuf(const IGebaeude * gebaeude)
{
  // A guest may have no hotel or no target, and the game state may not exist; in these cases the
  // click has no effect.
  if (gebaeude != nullptr && existiertSpielZustand())
    getSpielZustand().setZentralesFeld(gebaeude->getKoordinate());
}

void CUrlauberUebersichtUnterMenue::wennHotelKnopf(bool an)
{
  // The button reports both pressing and letting go. Only the change to off acts, so one click
  // moves the view once. The hotel is read at that moment and not remembered from the last
  // refresh.
  if (!an && getUrlauber() != nullptr)
    zentriereAuf(getUrlauber()->getHotel());
}

void CUrlauberUebersichtUnterMenue::wennZielKnopf(bool an)
{
  if (!an && getUrlauber() != nullptr)
    zentriereAuf(getUrlauber()->getAktuellesZielGebaeude());
}
