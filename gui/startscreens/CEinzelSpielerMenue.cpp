#include "gui/startscreens/CEinzelSpielerMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/CFreiesSpielMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/CKampagneMenue.h"
#include "gui/startscreens/CSpielLadenMenue.h"
#include "gui/startscreens/CTutorialMenue.h"

#include <string>

CEinzelSpielerMenue::CEinzelSpielerMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  mpRadioGruppe = new CRadioGruppe(platziere("HM_RadioGruppe"), "grafik/leer.png", true);
  struct SSchalter
  {
    CRadioSchalter ** ziel;
    std::unique_ptr<TBehandler> * behandler;
    void (CEinzelSpielerMenue::*methode)(bool);
    const char * schluessel;
    const char * bild; // null: the blank picture
    int taste;
    const char * beschriftung;
    const char * beschriftungsSchluessel;
  };
  const SSchalter schalter[] = {
    {&mpSchalterDummy, &mpBehandlerDummy, &CEinzelSpielerMenue::DummyAnwaehlen, "HM_DummyKnopf", nullptr,
     mcTC_NichtBelegt, nullptr, nullptr},
    {&mpSchalterTutorial, &mpBehandlerTutorial, &CEinzelSpielerMenue::TutorialAnwaehlen,
     "HM_EinzelSpielerKnopfTutorial", "knopf_Tutorial", mcTC_NichtBelegt, "Tutorial",
     "HM_EinzelSpielerKnopfTutorialText"},
    {&mpSchalterKampagne, &mpBehandlerKampagne, &CEinzelSpielerMenue::KampagneAnwaehlen,
     "HM_EinzelSpielerKnopfKampagne", "knopf_Kampagne", mcTC_NichtBelegt, "Kampagne",
     "HM_EinzelSpielerKnopfKampagneText"},
    {&mpSchalterFreiesSpiel, &mpBehandlerFreiesSpiel, &CEinzelSpielerMenue::FreiesSpielAnwaehlen,
     "HM_EinzelSpielerKnopfFreiesSpiel", "knopf_FreiesSpiel", mcTC_StartScreen_FreiesSpiel, "Freies Spiel",
     "HM_EinzelSpielerKnopfFreiesSpielText"},
    {&mpSchalterSpielLaden, &mpBehandlerSpielLaden, &CEinzelSpielerMenue::SpielLadenAnwaehlen,
     "HM_EinzelSpielerKnopfSpielLaden", "knopf_Laden", mcTC_NichtBelegt, "Spiel laden",
     "HM_EinzelSpielerKnopfSpielLadenText"},
  };
  const std::string ordner = "%Startmenue%Einzelspieler/";
  for (const SSchalter & s : schalter)
  {
    const std::string aus = s.bild != nullptr ? ordner + s.bild + ".png" : std::string("grafik/leer.png");
    const std::string an = s.bild != nullptr ? ordner + s.bild + "_an.png" : std::string("grafik/leer.png");
    auto * knopf = new CRadioSchalter(mpRadioGruppe, CViewRechteck(getRechteck(s.schluessel), mpRadioGruppe->getGroesse()),
                                      aus, an, s.taste, false);
    *s.ziel = knopf;
    *s.behandler = std::make_unique<TBehandler>(this, s.methode);
    knopf->getEreignisAenderungSchaltZustand().anmelden(s.behandler->get());
    CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
    knopf->fuegeTexteFeldZu(feld, L"");
    mpRadioGruppe->fuegeRadioSchalterZu(knopf);
    if (s.beschriftung != nullptr)
      knopf->fuegeSchattiertenTextZu(CUText(s.beschriftung).getText(), s.beschriftungsSchluessel);
  }
  fuegeZu(mpRadioGruppe);
  erstelleBefehlEreignisAusloesen(&mpKnopfZurueck, "HM_EinzelSpielerKnopfZurueck", mcTC_NichtBelegt,
                                  "%Startmenue%Einzelspieler/knopf_Zurueck.png",
                                  "%Startmenue%Einzelspieler/knopf_Zurueck_an.png", mEreignisMenueWechsel,
                                  "HM_EinzelSpielerKnopfZurueck", CHauptMenueHinterGurndUndSteuerung::mcHauptMenue,
                                  CUText("Zurueck").getText(), "HM_EinzelSpielerKnopfZurueckText");

  // After a tutorial or campaign game, or for a first start straight into the tutorial, the chooser
  // opens by itself: the switch's own handler shows it.
  const std::string direkt = CPavrinManager::getStarteZumSzenarioDurch();
  if (CHelfer::istGlobalesFlagGesetzt("ErsteTutorialSofortStarten") || direkt == "Tutorial")
    mpRadioGruppe->setAktiviertenSchalter(mpSchalterTutorial);
  if (direkt == "Kampagne")
    mpRadioGruppe->setAktiviertenSchalter(mpSchalterKampagne);
}

CEinzelSpielerMenue::~CEinzelSpielerMenue()
{
  const std::pair<CRadioSchalter **, std::unique_ptr<TBehandler> *> paare[] = {
    {&mpSchalterDummy, &mpBehandlerDummy},
    {&mpSchalterTutorial, &mpBehandlerTutorial},
    {&mpSchalterKampagne, &mpBehandlerKampagne},
    {&mpSchalterFreiesSpiel, &mpBehandlerFreiesSpiel},
    {&mpSchalterSpielLaden, &mpBehandlerSpielLaden},
  };
  for (const auto & [schalter, behandler] : paare)
  {
    (*schalter)->getEreignisAenderungSchaltZustand().abmelden(behandler->get());
    mpRadioGruppe->entferneRadioSchalter(*schalter);
    *schalter = nullptr;
  }
}

CViewRechteck CEinzelSpielerMenue::getWahlRechteck()
{
  return CViewRechteck(getRechteck("HM_Kampagne"), getGroesse());
}

void CEinzelSpielerMenue::TutorialAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CTutorialMenue(getWahlRechteck()));
}

void CEinzelSpielerMenue::KampagneAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CKampagneMenue(getWahlRechteck()));
}

void CEinzelSpielerMenue::SpielLadenAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CSpielLadenMenue(getWahlRechteck()));
}

void CEinzelSpielerMenue::FreiesSpielAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CFreiesSpielMenue(getWahlRechteck()));
}

void CEinzelSpielerMenue::waehleMenueAn(AUnterMenue * menue)
{
  if (mpUnterMenue != nullptr)
    entferne(mpUnterMenue);
  fuegeZu(menue);
  mpUnterMenue = menue;
}
