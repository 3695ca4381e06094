#include "gui/startscreens/CFreiesSpielMenue.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CFreisesSpielSzenarioAnzeiger.h"
#include "simulation/core/CKampagne.h"
#include "simulation/core/CKapitel.h"
#include "simulation/core/CSzenarioBeschreibung.h"

CFreiesSpielMenue::CFreiesSpielMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  {
    CDatei datei(CDateiName(std::string("%Szenarien%Freiesspiel.dat")));
    mpKampagne = std::make_unique<CKampagne>(datei);
  }
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%szenarien/kampagne_kapitel_background.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpHintergrundGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Text_Kampagen", CUText("Freies Spiel").getText(), 1, 0xFFFFFFFFu, 1);

  if (mpKampagne->getAnzahlKapitel() == 0)
  {
    CLog::fehler("Freies Spiel: die Liste der freien Spiele ist leer oder nicht lesbar");
    return;
  }
  CKapitel & kapitel = mpKampagne->getAktuellesKapitel();
  for (int n = 0; n < static_cast<int>(kapitel.getAnzahlSzenarien()); ++n)
  {
    if (!kapitel.istFreiesSpiel(n))
      continue;
    mpSzenario = std::make_unique<CSzenarioBeschreibung>(kapitel.getSzenarioBeschreibung(n));
    mpAnzeiger = new CFreisesSpielSzenarioAnzeiger(
      CViewRechteck(ProzentToPixel(getRechteck("HM_Hintergrund_Kampagne"), getBreite(), getHoehe())), mpSzenario.get(),
      kapitel.getWieGutIstSzenarioErfuellt(n));
    fuegeZu(mpAnzeiger);
    CLog::info("Freies Spiel: " + mpSzenario->getName().getText() + " auf " + mpSzenario->getMapDateiName().getName());
    return;
  }
  CLog::fehler("Freies Spiel: das erste Kapitel nennt kein freies Spiel");
}

CFreiesSpielMenue::~CFreiesSpielMenue()
{
  // The panel refers to the scenario: it goes first.
  if (mpAnzeiger != nullptr)
    entferne(mpAnzeiger);
  mpAnzeiger = nullptr;
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
}
