/*
 * Shows a campaign one chapter at a time and lets the player page through it. The constructor
 * reads the campaign, picks the chapter to open, builds the page with its two arrows, and lets
 * aktualisiereKapitel fill them. Each arrow handler moves the campaign's current chapter and calls
 * aktualisiereKapitel again, so the position is kept in the campaign object alone and the widgets
 * follow it.
 */
#include "gui/startscreens/AKampagnenGrundMenue.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "simulation/core/CKampagne.h"
#include "simulation/core/CKapitel.h"

AKampagnenGrundMenue::AKampagnenGrundMenue(const CViewRechteck & rechteck, const std::string & dateiName,
                                           bool ersteKapitel)
  : AHauptMenueScreens(rechteck)
{
  // The campaign comes first, as the chapter search and the first aktualisiereKapitel both
  // dereference it. With ersteKapitel set, the chapter that is current after reading stays.
  leseKampagne(dateiName);
  if (!ersteKapitel)
    sucheStartKapitel();

  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%szenarien/kampagne_kapitel_background.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpHintergrundGrafik, nullptr);

  // The page has to exist before the arrows, because erstelleBlaetterKnopf adds them to it and not
  // to this screen.
  mpKapitelAnzeiger = new CKapitelAnzeiger(platziere("HM_Hintergrund_Kampagne"));
  fuegeZu(mpKapitelAnzeiger);

  mpKnopfKapitelVor = erstelleBlaetterKnopf("HM_Kampagne_KapitelVor", "vor", mpBehandlerKapitelVor,
                                            &AKampagnenGrundMenue::wennKnopfKapitelVor);
  mpKnopfKapitelZurueck = erstelleBlaetterKnopf("HM_Kampagne_KapitelZurueck", "zurueck", mpBehandlerKapitelZurueck,
                                                &AKampagnenGrundMenue::wennKnopfKapitelZurueck);
  aktualisiereKapitel();
}

AKampagnenGrundMenue::~AKampagnenGrundMenue()
{
  // The arrows are children of the page, so their handlers are unregistered before the page is
  // removed further down.
  mpKnopfKapitelVor->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerKapitelVor.get());
  mpKnopfKapitelZurueck->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerKapitelZurueck.get());
  // The view lets go of the picture before the picture is handed back to the graphics engine.
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
  // The page shows chapters of the campaign: it goes before the campaign does.
  entferne(mpKapitelAnzeiger);
  mpKapitelAnzeiger = nullptr;
}

// Prefers a copy in the configuration folder to the file in the scenario folder:
// "%Szenarien%a.txt" becomes "%ConfigDir%a.txt" if that file exists. A name without the prefix, or
// without such a copy, is returned unchanged.
std::string AKampagnenGrundMenue::getGelesenerDateiName(const std::string & dateiName)
{
  static const std::string ordner = "%Szenarien%";
  if (dateiName.compare(0, ordner.size(), ordner) != 0)
    return dateiName;
  const std::string kopie = "%ConfigDir%" + dateiName.substr(ordner.size());
  return CDateiName(kopie).existiertDatei() ? kopie : dateiName;
}

// Leaves mpKampagne set in either case: a file that does not open yields a default-made campaign,
// so later code tests the number of chapters and not the pointer.
void AKampagnenGrundMenue::leseKampagne(const std::string & dateiName)
{
  const std::string gelesen = getGelesenerDateiName(dateiName);
  const CDateiName name(gelesen);
  CDatei datei(name);
  if (!datei.is_open())
  {
    CLog::fehler("Kapitelauswahl: " + CDatei::zustandsText(name.getName()));
    mpKampagne = std::make_unique<CKampagne>();
  }
  else
  {
    const CLeseQuelle quelle(CDatei::anzeigeName(name.getName()), "Kampagne");
    mpKampagne = std::make_unique<CKampagne>(datei);
    if (datei)
      pruefeDateiEnde(datei, "Kampagne");
  }
  // Chapters without entries go before anything is counted or shown, so chapter numbers, the start
  // search and the arrows deal only with those that remain.
  const std::uint32_t leer = mpKampagne->entferneLeereKapitel();
  if (leer > 0)
    CLog::warnung("Kapitelauswahl: " + std::to_string(leer) + " Kapitel ohne Eintraege in " + gelesen +
                  " uebergangen");
  if (mpKampagne->getAnzahlKapitel() == 0)
    CLog::fehler("Kapitelauswahl: " + gelesen + " enthaelt kein Kapitel mit Eintraegen");
  else
    CLog::info("Kapitelauswahl: " + gelesen + " mit " + std::to_string(mpKampagne->getAnzahlKapitel()) + " Kapiteln");
}

// Moves forward past each chapter whose scenarios are all freigespielt and stops at the first that
// is not, or at the last. If the last one is complete too, it rewinds to the first. With three
// chapters, starting from number 0: 0 and 1 complete opens 2, all three complete opens 0.
void AKampagnenGrundMenue::sucheStartKapitel()
{
  CKampagne & k = *mpKampagne;
  if (k.getAnzahlKapitel() == 0)
    return;
  if (!k.AktuellesKapitelIstLetzteKapitel())
    while (k.getAktuellesKapitel().sindAlleSzenarienFreigespielt() && !k.AktuellesKapitelIstLetzteKapitel())
      k.schalteZumNaechstenKapitel();
  if (k.getAktuellesKapitel().sindAlleSzenarienFreigespielt() && k.AktuellesKapitelIstLetzteKapitel())
    while (!k.AktuellesKapitelIstErstesKapitel())
      k.schalteZumVorherigenKapitel();
}

CKnopf * AKampagnenGrundMenue::erstelleBlaetterKnopf(const char * schluessel, const char * bild,
                                                     std::unique_ptr<TBehandler> & behandler,
                                                     void (AKampagnenGrundMenue::*methode)(bool))
{
  const std::string ordner = "%Startmenue%szenarien/";
  auto * knopf = new CKnopf(CViewRechteck(getRechteck(schluessel), getGroesse()), ordner + bild + ".png",
                            ordner + bild + "_an.png", mcTC_NichtBelegt, true, false);
  // The handler goes into the caller's member, passed by reference, because the destructor must
  // unregister this same object.
  behandler = std::make_unique<TBehandler>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
  knopf->fuegeTexteFeldZu(feld, L"");
  mpKapitelAnzeiger->fuegeZu(knopf);
  return knopf;
}

void AKampagnenGrundMenue::erstelleUeberschrift(const char * schluessel)
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Text_Kampagen", CUText(schluessel).getText(), 1, 0xFFFFFFFFu, 1);
}

void AKampagnenGrundMenue::aktualisiereKapitel()
{
  CKampagne & k = *mpKampagne;
  // Without a chapter there is no current one to ask for, so the page shows its empty state and
  // both arrows are hidden.
  if (k.getAnzahlKapitel() == 0)
  {
    mpKapitelAnzeiger->zeigeKeinKapitel();
    mpKnopfKapitelVor->setSichtbar(false);
    mpKnopfKapitelZurueck->setSichtbar(false);
    return;
  }
  mpKapitelAnzeiger->aktualisiere(&k.getAktuellesKapitel());
  // Chapter numbers start at 0: of three chapters, number 2 hides the forward arrow since 2 + 1
  // equals 3, and number 0 hides the back arrow.
  mpKnopfKapitelVor->setSichtbar(k.getAktuelleKapitelNummer() + 1 != k.getAnzahlKapitel());
  // The lock depends on the chapter being shown, not on the next one: the forward arrow greys
  // while any scenario here is not anwaehlbar. On the last chapter the arrow is hidden, so no hint
  // appears there.
  const bool gesperrt = !k.getAktuellesKapitel().sindAlleSzenarienAnwaehlbar();
  mpKnopfKapitelVor->setAusgegraut(gesperrt);
  mpKnopfKapitelZurueck->setSichtbar(k.getAktuelleKapitelNummer() != 0);
  // A greyed arrow alone says nothing: the page says what opens the next chapter.
  mpKapitelAnzeiger->setSperrHinweis(gesperrt && mpKnopfKapitelVor->istSichtbar() ? CUText("KapitelGesperrt").getText()
                                                                                   : std::wstring());
}

void AKampagnenGrundMenue::wennKnopfKapitelVor(bool zustand)
{
  // The event reports both changes of the button's state. Only the change to false turns the page;
  // acting on both would move two chapters for one press and release.
  if (zustand)
    return;
  mpKampagne->schalteZumNaechstenKapitel();
  aktualisiereKapitel();
}

void AKampagnenGrundMenue::wennKnopfKapitelZurueck(bool zustand)
{
  if (zustand)
    return;
  // Stepping back relies on aktualisiereKapitel having hidden this arrow on chapter 0; the call
  // after it brings page and arrows in line with the new position.
  mpKampagne->schalteZumVorherigenKapitel();
  aktualisiereKapitel();
}
