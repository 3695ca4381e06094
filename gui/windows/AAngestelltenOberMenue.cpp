/*
 * Keeps the window of one staff member in step with what he does. A subclass hands its pages to
 * setzeSeiten, loads the portrait and calls erstelleFestenBereich, which builds the fixed area and
 * ends with a first aktualisiere. After that each state change of this member leads to
 * aktualisiere, which picks the icon and the page of tab 1, renews the heading and passes the
 * refresh on to the pages. For builders the interface clock also calls zeigeStandort, which
 * touches the heading alone. The destructor signs off the handlers before it takes down views and
 * pictures.
 */
#include "gui/windows/AAngestelltenOberMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

AAngestelltenOberMenue::AAngestelltenOberMenue(CAngestellter * angestellter)
  : AMenueMit3UnterMenues("%Ingamemenue%angestellte/", "knopf_angestellter", "knopf_angestellter_vertrag",
                          "knopf_angestellter_entlassen"),
    mpAngestellter(angestellter)
{
  // The event belongs to the class CAngestellter and not to one member, so
  // wennAngestellterZustandWechselt has to pick out its own.
  mpZustandsVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenOberMenue, CAngestellter *>>(
    this, &AAngestelltenOberMenue::wennAngestellterZustandWechselt);
  CAngestellter::anmeldenAnAenderungZustand(mpZustandsVerbindung.get());
}

AAngestelltenOberMenue::~AAngestelltenOberMenue()
{
  // Signed off first, so that no state change can reach aktualisiere while the views and pictures
  // below are being taken down.
  CAngestellter::abmeldenVonAenderungZustand(mpZustandsVerbindung.get());
  mpZustandsVerbindung.reset();
  // Set for builders only, and the clock may already be gone when the window is destroyed.
  if (mpStandortVerbindung && existiertTaktManager())
    abmeldenVonTakt(mpStandortVerbindung.get(), mcStandortTakt);
  mpStandortVerbindung.reset();
  // Every display lets go of its picture before it goes and before the picture is given back.
  CHintergrundGrafikDekorierer * anzeigen[] = {mpZustandsAnzeige, mpUeberschriftAnzeige, mpPortraetAnzeige};
  for (CHintergrundGrafikDekorierer * anzeige : anzeigen)
    if (anzeige != nullptr)
    {
      anzeige->setHintergrundGrafik(nullptr);
      entferne(anzeige);
    }
  if (mpZentrierenKnopf != nullptr)
  {
    // The handler is signed off while the button still exists and is freed only afterwards, so the
    // button's event never holds a dead handler.
    mpZentrierenKnopf->getEreignisAenderungSchaltZustand().abmelden(mpZentrierenVerbindung.get());
    entferne(mpZentrierenKnopf);
  }
  mpZentrierenVerbindung.reset();
  // Pictures go back through the manager's graphics engine, so this needs the manager to exist.
  // The portrait is given back here too, although the subclass loaded it.
  if (existiertPavrinManager())
  {
    IGrafik * grafik = getPavrinManager().getGrafikEngine();
    for (IGrafikObjekt * bild : {mpWartenGrafik, mpUnterwegsGrafik, mpAktionGrafik, mpUeberschriftGrafik, mpPortraetGrafik})
      if (bild != nullptr)
        grafik->recycleGrafikObjekt(bild);
  }
}

IGrafikObjekt * AAngestelltenOberMenue::getZustandsIkon() const
{
  // Null until erstelleFestenBereich has made the view.
  return mpZustandsAnzeige != nullptr ? mpZustandsAnzeige->getHintergrundGrafikZeiger() : nullptr;
}

CViewRechteck AAngestelltenOberMenue::seitenRechteck()
{
  // The layout holds percentages: a left edge of 10 in a window 400 pixels wide becomes pixel 40.
  return CViewRechteck(ProzentToPixel(getRechteck("UnterMenue"), getBreite(), getHoehe()));
}

void AAngestelltenOberMenue::setzeSeiten(AUnterMenue * befehle, AUnterMenue * beschaeftigt, AUnterMenue * statistik,
                                         AUnterMenue * entlassen)
{
  // The command page is used without a check and must not be null. mpUnterMenue1 is whatever tab 1
  // stands for now and may change in aktualisiere, while mpBefehlsMenue keeps the way back to the
  // commands.
  mpBefehlsMenue = befehle;
  mpUnterMenue1 = befehle;
  fuegeZu(befehle);
  befehle->setSichtbar(true);
  mpIstBeschaeftigtMenue = beschaeftigt;
  mpUnterMenue2 = statistik;
  mpUnterMenue3 = entlassen;
  for (AUnterMenue * seite : {beschaeftigt, statistik, entlassen})
    if (seite != nullptr)
    {
      fuegeZu(seite);
      seite->setSichtbar(false);
    }
}

void AAngestelltenOberMenue::erstelleFestenBereich()
{
  // Each picture is made before the view that shows it, because the view takes the pointer as its
  // start value.
  erstelleGrafikObjekt(&mpUeberschriftGrafik, "%Ingamemenue%allgemein/statisch_ueberschrift.png");
  erstelleGrafikAnzeigeObjekt(&mpUeberschriftAnzeige, "AUM_StatischBackdrop", mpUeberschriftGrafik, this);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "AUM_StatischUeberschrift", getUeberschriftText(), 1, 0xFFFFFFFFu, 1);
  // Only a builder's heading names his field, which can change without a change of state, so only
  // he needs the clock.
  if (dynamic_cast<const CBauarbeiter *>(mpAngestellter) != nullptr && existiertTaktManager())
  {
    mpStandortVerbindung =
      std::make_unique<CEreignisBehandler0<AAngestelltenOberMenue>>(this, &AAngestelltenOberMenue::zeigeStandort);
    anmeldenAnTakt(mpStandortVerbindung.get(), mcStandortTakt, 0);
  }
  erstelleGrafikAnzeigeObjekt(&mpPortraetAnzeige, "AUM_StatischPortraet", mpPortraetGrafik, this);
  erstelleGrafikObjekt(&mpWartenGrafik, "%Ingamemenue%allgemein/ikon_warten.png");
  erstelleGrafikObjekt(&mpUnterwegsGrafik, "%Ingamemenue%allgemein/ikon_unterwegs.png");
  erstelleGrafikObjekt(&mpAktionGrafik, "%Ingamemenue%allgemein/ikon_aktionen.png");
  // The waiting icon is just the start value; aktualisiere at the end puts in the right one.
  erstelleGrafikAnzeigeObjekt(&mpZustandsAnzeige, "AUM_StatischAktion", mpWartenGrafik, this);

  mpZentrierenKnopf = new CKnopf(CViewRechteck("AUM_StatischZentrieren", getGroesse()),
                                 "%Ingamemenue%allgemein/knopf_zentrieren.png",
                                 "%Ingamemenue%allgemein/knopf_zentrieren_an.png", mcTC_NichtBelegt, true, false);
  mpZentrierenVerbindung =
    std::make_unique<CEreignisBehandler1<AAngestelltenOberMenue, bool>>(this, &AAngestelltenOberMenue::wennZentrieren);
  mpZentrierenKnopf->getEreignisAenderungSchaltZustand().anmelden(mpZentrierenVerbindung.get());
  // A strip over the lowest tenth of the button: at a height of 60 pixels it starts at 54 and is 6
  // high.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f),
                                          mpZentrierenKnopf->getBreite(), mpZentrierenKnopf->getHoehe());
  mpZentrierenKnopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(mpZentrierenKnopf);
  mpZentrierenKnopf->setToolTip("AnBef_Zentrieren");

  // The member may already be acting or travelling when his window opens, and no event would
  // report that again.
  aktualisiere();
}

std::wstring AAngestelltenOberMenue::getUeberschriftText() const
{
  // A builder is named, so that the player knows whose window it is and whose refusals he reads, and
  // where he stands, since the place decides which sites he can walk to.
  const auto * bauarbeiter = dynamic_cast<const CBauarbeiter *>(mpAngestellter);
  // Every other kind shows the name of its type alone.
  if (bauarbeiter == nullptr)
    return CUText(mpAngestellter->getTypNamen()).getText();
  std::wstring text = CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(*bauarbeiter));
  // On his way the field he stands on is only where the last stretch ends, ahead of where he is
  // drawn, and stood still from the order until his first step: the heading follows his state as
  // the icon beside it does.
  if (bauarbeiter->getStatistik().getAktuellenWert(mcKategorieAngestellterUnterwegs) == 100)
    text += L" \u00B7 unterwegs";
  else if (bauarbeiter->hatAufenthaltsort())
  {
    // Column first, then row. A builder who neither travels nor has a place gets no addition to
    // his name.
    const CKoordinate feld = bauarbeiter->getFeldKoordinate();
    text += L" \u00B7 Feld " + std::to_wstring(feld.getSpalte()) + L"," + std::to_wstring(feld.getZeile());
  }
  return text;
}

void AAngestelltenOberMenue::zeigeStandort()
{
  // A state change can arrive before erstelleFestenBereich has made the heading.
  if (mpUeberschrift == nullptr)
    return;
  const std::wstring text = getUeberschriftText();
  // The clock calls this again and again, mostly with the same text, so the view is touched only
  // when the text differs.
  if (text != mpUeberschrift->getText())
    mpUeberschrift->setText(text);
}

void AAngestelltenOberMenue::aktualisiere()
{
  const AStatistikWertEinzelnerAngestellter & statistik = mpAngestellter->getStatistik();
  // Must be read before mpUnterMenue1 is changed below: it tells whether tab 1 is the open one.
  const bool seiteWarSichtbar = mpUnterMenue1 != nullptr && mpUnterMenue1->istSichtbar();
  IGrafikObjekt * ikon = mpWartenGrafik;
  AUnterMenue * seite = mpBefehlsMenue;
  // A value of 100 counts as yes. Acting is asked first and so wins over travelling if both hold.
  if (statistik.getAktuellenWert(mcKategorieAngestellterAktiv) == 100)
    ikon = mpAktionGrafik;
  else if (statistik.getAktuellenWert(mcKategorieAngestellterUnterwegs) == 100)
    ikon = mpUnterwegsGrafik;
  // Until a kind has its busy page, the command page stays on tab 1.
  if (ikon != mpWartenGrafik && mpIstBeschaeftigtMenue != nullptr)
    seite = mpIstBeschaeftigtMenue;
  if (mpZustandsAnzeige != nullptr)
    mpZustandsAnzeige->setHintergrundGrafik(ikon);
  // The pointer moves even while another tab is open, so that tab 1 stands for the right page
  // later.
  mpUnterMenue1 = seite;
  // Pages are swapped on screen only if tab 1 is open; otherwise the new page would appear over
  // the one the player is reading. Example: a member sets off while his commands are shown, so
  // seite is the busy page, andere the command page, and the two trade visibility.
  if (seiteWarSichtbar)
  {
    seite->setSichtbar(true);
    AUnterMenue * andere = seite == mpBefehlsMenue ? mpIstBeschaeftigtMenue : mpBefehlsMenue;
    if (andere != nullptr)
      andere->setSichtbar(false);
  }
  zeigeStandort();
  // Hidden pages are refreshed too, so they are current when they are shown. The cast also drops
  // the null entries of a kind that lacks a page.
  for (IUnterView * s : {mpUnterMenue1, static_cast<IUnterView *>(mpBefehlsMenue),
                         static_cast<IUnterView *>(mpIstBeschaeftigtMenue), mpUnterMenue2, mpUnterMenue3})
    if (auto * unterMenue = dynamic_cast<AUnterMenue *>(s))
      unterMenue->aktualisiere();
}

void AAngestelltenOberMenue::wennAngestellterZustandWechselt(CAngestellter * angestellter)
{
  // Changes of other members arrive here as well and are dropped. The two are compared with their
  // operator==, not by address.
  if (angestellter != nullptr && *angestellter == *mpAngestellter)
    aktualisiere();
}

void AAngestelltenOberMenue::wennZentrieren(bool)
{
  // Each change of the button, down and up, centres once; a member not yet placed has no field.
  if (!mpAngestellter->hatAufenthaltsort() || !existiertSpielZustand())
    return;
  getSpielZustand().setZentralesFeld(mpAngestellter->getFeldKoordinate());
}
