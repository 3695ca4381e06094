/*
 * Builds the page of one scenario from its description and starts the game from it. The
 * constructor loads the pictures, makes the views over them and connects two buttons, whose
 * handlers call back into this object. The start button passes a copy of the scenario to
 * CSpielStarter and remembers success in mGestartet; the back button only hides the page. The
 * destructor takes this down in order: views, pictures, button handlers.
 */
#include "gui/startscreens/CSzenarienAnzeiger.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CSpielStarter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <cstdint>
#include <utility>

// The scenario is kept as a plain pointer and read again when the game is started, so it must not
// be null and must outlive the page.
CSzenarienAnzeiger::CSzenarienAnzeiger(const CViewRechteck & rechteck, CSzenarioBeschreibung * szenario,
                                       std::string grad)
  : AUnterMenue(rechteck), mpSzenarioBeschreibung(szenario)
{
  erstelleGrafikObjekt(&mpFensterGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  // The picture has to be loaded before this call, because the view is made from the pointer the
  // line above filled in.
  erstelleGrafikAnzeigeObjekt(&mpFensterHintergrund, "HM_Hintergrund_Kampagne_Szenario", mpFensterGrafik, nullptr);

  erstelleTextAnzeigeObjekt(&mpTextName, "HM_Text_SzenarioName", CUText(mpSzenarioBeschreibung->getName()).getText(),
                            1, 0xFF000000u, 1);
  erstelleTextAnzeigeObjekt(&mpTextAufgabenUeberschrift, "HM_Text_SzenarioBeschreibung_Siegbedingungen_Ueberschrift",
                            CUText("Aufgaben:").getText(), 1, 0xFF000000u, 1);
  erstelleTextAnzeigeObjekt(&mpTextAufgaben, "HM_Text_SzenarioBeschreibung_Siegbedingungen",
                            CUText(mpSzenarioBeschreibung->getAufgabenText()).getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenAufgabenbeschreibung);
  erstelleTextAnzeigeObjekt(&mpTextTrophaeen, "HM_Text_SzenarioTrophaeenText", CUText("Trophaeen:").getText(), 0,
                            0xFF000000u, 1);
  erstelleTextAnzeigeObjekt(&mpTextMedaillen, "HM_Text_SzenarioTrophaeen", getMedaillenText(*mpSzenarioBeschreibung),
                            0x10, 0xFF000000u, mcAnzahlMedaillenZeilen);
  erstelleTextAnzeigeObjekt(&mpTextBeschreibung, "HM_Text_SzenarioBeschreibung",
                            CUText(mpSzenarioBeschreibung->getBeschreibung()).getText(), 0x10, 0xFF000000u,
                            mcAnzahlZeilenLevelbeschreibung);

  // Without a picture name mpSzenarioGrafik stays null; the view below is then made without a
  // picture and the destructor skips the pointer.
  if (!mpSzenarioBeschreibung->getMapBildDateiName().getName().empty())
    erstelleGrafikObjekt(&mpSzenarioGrafik, mpSzenarioBeschreibung->getMapBildDateiName().getName());
  // The grade comes from a campaign file: only the known grades name a picture.
  mPokalBildDatei = CSpielStarter::getPokalBildName("%Startmenue%szenarien/szenario_pokal_", grad);
  // The name is kept even when the file does not exist; only the picture pointer stays null then.
  if (!mPokalBildDatei.empty() && CDateiName(mPokalBildDatei).existiertDatei())
    erstelleGrafikObjekt(&mpPokalGrafik, mPokalBildDatei);
  erstelleGrafikAnzeigeObjekt(&mpPokalBild, "HM_SzenarioPokalBild", mpPokalGrafik, nullptr);
  erstelleGrafikAnzeigeObjekt(&mpSzenarioBild, "HM_SzenarioBild", mpSzenarioGrafik, nullptr);

  erstelleKnopf(&mpKnopfStarten, mpBehandlerStarten, "HM_Kampagne_SzenarioStarten", mcTC_FreiesSpielScreen_Starten,
                &CSzenarienAnzeiger::wennKnopfSzenarioStarten, "Starten", "HM_Kampagne_SzenarioStartenText");
  erstelleKnopf(&mpKnopfZurueck, mpBehandlerZurueck, "HM_Kampagne_AusSzenarioZurueck", mcTC_FreiesSpielScreen_Zurueck,
                &CSzenarienAnzeiger::wennKnopfVomSzenarioZurueck, "Zurueck", "HM_Kampagne_AusSzenarioZurueckText");
}

// Builds the text medal by medal from the end conditions. Two goals "A" and "B" for gold become
// "Gold: A; B", while "A." and "B" become "Gold: A. B", each led by the medal's own text from
// CUText.
std::wstring CSzenarienAnzeiger::getMedaillenText(const CSzenarioBeschreibung & szenario)
{
  CSpielEndeBedingungen * bedingungen = szenario.getSpielEndeBedingungen();
  std::wstring text;
  if (bedingungen == nullptr)
    return text;
  for (const char * medaille : {"Gold", "Silber", "Bronze"})
  {
    CSiegBedingungen * satz = bedingungen->getSiegBedingungen(medaille);
    // A medal without conditions gets no line at all, so its bare name never shows; with silver
    // empty, bronze follows directly below gold.
    if (satz == nullptr || satz->getAnzahlSiegBedingungen() == 0)
      continue;
    std::wstring zeile = CUText(medaille).getText() + L": ";
    // The goals are sentences of their own: a blank between them, a semicolon only after one
    // that does not end in a full stop.
    for (std::uint32_t n = 0; n < satz->getAnzahlSiegBedingungen(); ++n)
      if (ASiegBedingung * bedingung = satz->getNtSiegBedingung(static_cast<int>(n)))
      {
        // The line already ends in ": " before the first goal, so back() never meets an empty
        // string.
        if (n > 0)
          zeile += zeile.back() == L'.' ? L" " : L"; ";
        zeile += bedingung->getSiegBedingungBeschreibung();
      }
    // The line break goes in front of every line but the first, which leaves none at the end to
    // use up a row of the text field.
    text += (text.empty() ? L"" : L"\n") + zeile;
  }
  return text;
}

void CSzenarienAnzeiger::erstelleKnopf(CKnopf ** ziel, std::unique_ptr<TBehandler> & behandler,
                                       const char * schluessel, int taste, void (CSzenarienAnzeiger::*methode)(bool),
                                       const char * beschriftung, const char * beschriftungsSchluessel)
{
  // The handler must exist before the button, which gets only the raw pointer; the unique_ptr
  // member passed in as behandler keeps the ownership.
  behandler = std::make_unique<TBehandler>(this, methode);
  *ziel = erstelleBeschriftetenKnopf(CViewRechteck(getRechteck(schluessel), getGroesse()), mcOrangerKnopf, taste,
                                     behandler.get(), beschriftung, beschriftungsSchluessel);
}

CSzenarienAnzeiger::~CSzenarienAnzeiger()
{
  // Each view lets go of its picture and is removed before the pictures are recycled below, so no
  // view is left pointing at a returned picture.
  for (CHintergrundGrafikDekorierer ** view : {&mpPokalBild, &mpSzenarioBild, &mpFensterHintergrund})
    if (*view != nullptr)
    {
      (*view)->setHintergrundGrafik(nullptr);
      entferne(*view);
      *view = nullptr;
    }
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpPokalGrafik, mpFensterGrafik, mpSzenarioGrafik})
      if (bild != nullptr)
        getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
  // The handlers are members and die only after this body, so they are signed off here while they
  // still exist; otherwise a button that outlives them could call a freed handler.
  mpKnopfZurueck->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerZurueck.get());
  mpKnopfStarten->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerStarten.get());
}

void CSzenarienAnzeiger::wennKnopfSzenarioStarten(bool an)
{
  // Only the switch going off counts, and only until a start has succeeded. After a failed start
  // mGestartet is still false, so the button can be tried again.
  if (an || mGestartet)
    return;
  const CSzenarioBeschreibung & szenario = *mpSzenarioBeschreibung;
  auto erstelleAlle = [&szenario]() {
    ASpieler::erstelle<CLokalerSpieler>();
    // Seat 0 is the local player made above, so counting begins at 1. A scenario for 3 players
    // gets 2 opponents, one for 6 is held to 3 by the seat limit, and one for 1 gets none.
    for (int sitz = 1; sitz < szenario.getMaximaleSpielerAnzahl() && sitz < CSpielStarter::mcMaximaleSitze; ++sitz)
      CSpielStarter::erstelleComputerGegner(szenario, false);
  };
  // The starter receives a copy, so the chapter keeps its own description for this page and for
  // another try. The lambda refers to the chapter's object, not to the copy that is moved away.
  mGestartet = CSpielStarter::starte(std::make_unique<CSzenarioBeschreibung>(szenario), szenario.getUrlaubsWelt(),
                                     erstelleAlle);
  // A file every game needs is missing: the page says which, in place of the description.
  if (!mGestartet && !CSpielStarter::getLetzterStartFehler().empty())
    mpTextBeschreibung->setText(CSpielStarter::getLetzterStartFehler());
}

// Reached from the button and also from geheZurueck, which passes false to act like a release.
void CSzenarienAnzeiger::wennKnopfVomSzenarioZurueck(bool an)
{
  if (an)
    return;
  // Clears the direct-start text, so that a chooser built later does not open a scenario by
  // itself.
  CPavrinManager::setStarteZumSzenarioDurch("Nein");
  setSichtbar(false);
}
