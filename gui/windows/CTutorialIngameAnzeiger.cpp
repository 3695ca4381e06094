/*
 * Drives the tutorial panel: it loads the scenario's sections, shows one of them and steps through
 * them with the forward and back buttons. The methods share mAktuell, an iterator into mAbschnitte
 * that equals end() when there is nothing to show and selects the text, picture, condition and
 * speech. A step stops the speech while mAktuell is still on the old section, moves it and calls
 * erneuereBeschreibungsAnzeiger to redraw the panel. Between steps a tick handler refreshes the
 * condition alone.
 */
#include "gui/windows/CTutorialIngameAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntProzentWert.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "sound/CTonEngine.h"
#include "sound/IMusikEngine.h"
#include "sound/ISoundEngine.h"

namespace
{
constexpr std::uint32_t kTutorialWeiss = 0xFFFFFFFFu;
const char * const kTutorialOrdner = "%Ingamemenue%tutorial/";

CRechteck tutorialUnterschriftFeld(const CTView & element)
{
  return ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), element.getBreite(), element.getHoehe());
}
} // namespace

CTutorialIngameAnzeiger::CTutorialIngameAnzeiger(const CViewRechteck & rechteck)
  : AUnterMenue(rechteck), mAktuell(mAbschnitte.end())
{
  // The controls must exist before the first erneuereBeschreibungsAnzeiger, which uses their
  // pointers without a null test.
  erstelleKnoepfe();
  erstelleTextAnzeigeObjekt(&mpText, "TutorialIngameAnzeiger_Text", L"", 16, kTutorialWeiss,
                            mcAnzahlZeilenTutorialAnzeigerBeschreibung);
  ladeTutorialBeschreibung(CDateiName(getSimulationsParameter().getSzenarioBeschreibung()->getTutorialDateiName()));
  // Loading inserts into the vector and can invalidate the end() taken in the initialiser list, so
  // the iterator is set anew. With no sections begin() equals end() and hatAbschnitt stays false.
  mAktuell = mAbschnitte.begin();
  erneuereBeschreibungsAnzeiger();
  mpTaktBehandler = std::make_unique<CEreignisBehandler0<CTutorialIngameAnzeiger>>(
    this, &CTutorialIngameAnzeiger::erneuereSieganzeiger);
  anmeldenAnTakt(mpTaktBehandler.get(), mcTaktPeriode, 0);
  mpSiegCheckbox->setDrueckenSoundName("BedingungErfuellt");
  setzeMusikLautstaerke(true);
  mMusikGedaempft = true;
}

CTutorialIngameAnzeiger::~CTutorialIngameAnzeiger()
{
  if (mMusikGedaempft)
    setzeMusikLautstaerke(false);
  entferneBild();
  // The events were given raw handler pointers. They are signed off here because the unique_ptr
  // members that own the handlers are destroyed right after this body.
  mpSchalterSpracheAnAus->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerSpracheAnAus.get());
  entferne(mpSchalterSpracheAnAus);
  mpSchalterSpracheAnAus = nullptr;
  mpSiegCheckbox->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerCheckbox.get());
  entferne(mpSiegCheckbox);
  mpSiegCheckbox = nullptr;
  mpKnopfZurueck->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerZurueck.get());
  mpKnopfVor->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerVor.get());
  mpKnopfWiederholen->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerWiederholen.get());
  abmeldenVonTakt(mpTaktBehandler.get(), mcTaktPeriode);
  mAbschnitte.clear();
}

const std::wstring & CTutorialIngameAnzeiger::getText() const { return mpText->getText(); }

void CTutorialIngameAnzeiger::setzeMusikLautstaerke(bool gedaempft)
{
  IMusikEngine * musik = CTonEngine::Musik();
  IMusikEngine * athmo = CTonEngine::Athmo();
  if (musik == nullptr || athmo == nullptr)
    return;
  // The half is taken from the stored setting, not from the engine's present volume, so repeated
  // calls do not halve it again. Integer division rounds down: 75 gives 37 while dampened and 75
  // again afterwards.
  const int gespeichert = CHelfer::getLautstaerkeMusik();
  const CIntProzentWert lautstaerke(gedaempft ? gespeichert / 2 : gespeichert);
  for (IMusikEngine * engine : {musik, athmo})
    if (engine->getMusikZustand())
      engine->setVolume(lautstaerke);
}

// Derives both pictures from one base name: "vor" gives vor.png and vor_an.png in the tutorial
// folder. The handler goes into the caller's member because the event receives a raw pointer, so
// the object has to live until the destructor signs it off.
CKnopf * CTutorialIngameAnzeiger::erstelleKnopf(const char * schluessel, const char * bild,
                                                std::unique_ptr<TBehandler> & behandler,
                                                void (CTutorialIngameAnzeiger::*methode)(bool))
{
  const std::string pfad = std::string(kTutorialOrdner) + bild;
  auto * knopf = new CKnopf(CViewRechteck(getRechteck(schluessel), getGroesse()), pfad + ".png", pfad + "_an.png",
                            mcTC_NichtBelegt, true, false);
  behandler = std::make_unique<TBehandler>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck feld = tutorialUnterschriftFeld(*knopf);
  knopf->fuegeTexteFeldZu(feld, L"");
  fuegeZu(knopf);
  return knopf;
}

CSchalter * CTutorialIngameAnzeiger::erstelleSchalter(const char * schluessel, const char * bild, const char * bildAn,
                                                      std::unique_ptr<TBehandler> & behandler,
                                                      void (CTutorialIngameAnzeiger::*methode)(bool))
{
  CViewRechteck rechteck(getRechteck(schluessel), getGroesse());
  auto * schalter = new CSchalter(rechteck, std::string(kTutorialOrdner) + bild,
                                  std::string(kTutorialOrdner) + bildAn, mcTC_NichtBelegt, false);
  behandler = std::make_unique<TBehandler>(this, methode);
  schalter->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck feld = tutorialUnterschriftFeld(*schalter);
  schalter->fuegeZu(new CKnopfUnterschrift(feld, 0xFF000000u, 0, L""));
  fuegeZu(schalter);
  return schalter;
}

void CTutorialIngameAnzeiger::erstelleKnoepfe()
{
  mpKnopfVor = erstelleKnopf("TutorialIngameAnzeiger_Vor", "vor", mpBehandlerVor,
                             &CTutorialIngameAnzeiger::wennKnopfTutorialAbschnittVor);
  mpKnopfZurueck = erstelleKnopf("TutorialIngameAnzeiger_Zurueck", "zurueck", mpBehandlerZurueck,
                                 &CTutorialIngameAnzeiger::wennKnopfTutorialAbschnittZurueck);
  mpKnopfWiederholen = erstelleKnopf("TutorialIngameAnzeiger_Wiederholen", "knopf_nochmal", mpBehandlerWiederholen,
                                     &CTutorialIngameAnzeiger::wennKnopfSpracheWiederholen);
  mpSchalterSpracheAnAus =
    erstelleSchalter("TutorialIngameAnzeiger_Sprache", "knopf_spracheanaus.png", "knopf_spracheanaus_an.png",
                     mpBehandlerSpracheAnAus, &CTutorialIngameAnzeiger::wennSchalterSpracheAnAus);
  mpSiegCheckbox = erstelleSchalter("TutorialIngameAnzeiger_Siegbedingung_Check", "checkbox_frei.png",
                                    "checkbox_gruen.png", mpBehandlerCheckbox,
                                    &CTutorialIngameAnzeiger::wennSchalterWurdeAngewaehlt);
  mpSiegCheckbox->setWillDieEingabeHaben(false);
  erstelleTextAnzeigeObjekt(&mpSiegBedingungText, "TutorialIngameAnzeiger_Siegbedingung_Bedingung", L"", 0,
                            kTutorialWeiss, 1);
  erstelleTextAnzeigeObjekt(&mpSiegErfuellungText, "TutorialIngameAnzeiger_Siegbedingung_Erfuellung", L"", 0,
                            kTutorialWeiss, 1);
}

void CTutorialIngameAnzeiger::ladeTutorialBeschreibung(CDateiName datei)
{
  TAbschnitte gelesen = CTutorialAbschnitt::ladeTutorialBeschreibung(datei);
  mAbschnitte.insert(mAbschnitte.end(), gelesen.begin(), gelesen.end());
}

void CTutorialIngameAnzeiger::entferneBild()
{
  if (mpBildAnzeige != nullptr)
  {
    // The view lets go of the picture before it is removed, and the picture is recycled last, so
    // the view never refers to one already handed back.
    mpBildAnzeige->setHintergrundGrafik(nullptr);
    entferne(mpBildAnzeige);
    mpBildAnzeige = nullptr;
  }
  if (mpBild != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpBild);
  mpBild = nullptr;
}

void CTutorialIngameAnzeiger::erneuereBeschreibungsAnzeiger()
{
  // Comes first because the two members hold one picture at a time; creating the next over them
  // would lose the pointer needed to hand back the old one.
  entferneBild();
  if (!hatAbschnitt())
  {
    // No tutorial to show: forward is the only way on, and it closes the panel.
    mpText->setText(L"");
    mpKnopfZurueck->setSichtbar(false);
    mpKnopfWiederholen->setSichtbar(false);
    mpSchalterSpracheAnAus->setSichtbar(false);
    erneuereSieganzeiger();
    return;
  }
  if (!mAktuell->mBild.getName().empty())
  {
    erstelleGrafikObjekt(&mpBild, mAktuell->mBild.getName());
    erstelleGrafikAnzeigeObjekt(&mpBildAnzeige, "TutorialIngameAnzeiger_Bild", mpBild, nullptr);
  }
  mpText->setText(CUText(mAktuell->mTextSchluessel).getText());
  versucheSoundZuSpielen();
  erneuereSieganzeiger();
}

void CTutorialIngameAnzeiger::erneuereSieganzeiger()
{
  ASiegBedingung * bedingung = nullptr;
  // Runs on the tick as well as after a step, so an empty tutorial must be caught before the
  // iterator is dereferenced. No section, no conditions object and no first condition all end in
  // the cleared display below.
  if (hatAbschnitt() && mAktuell->mpSiegBedingungen != nullptr)
    bedingung = mAktuell->mpSiegBedingungen->getNtSiegBedingung(0);
  if (bedingung == nullptr)
  {
    mpSiegBedingungText->setText(L"");
    mpSiegErfuellungText->setText(L"");
    mpSiegCheckbox->setSichtbar(false);
    return;
  }
  mpSiegBedingungText->setText(bedingung->getSiegBedingungBeschreibung());
  mpSiegBedingungText->setSollGezeigtWerden(true);
  mpSiegErfuellungText->setText(bedingung->getSiegBedingungErfuellung());
  mpSiegErfuellungText->setSollGezeigtWerden(true);
  mpSiegCheckbox->setSichtbar(true);
  // Without a local player the && skips getLokalerSpieler and the box is off. The state is
  // computed afresh, so the box also goes off when a condition is no longer met.
  mpSiegCheckbox->setSchaltZustand(existiertLokalerSpieler() && bedingung->istErfuellt(&getLokalerSpieler()));
}

void CTutorialIngameAnzeiger::versucheSoundZuSpielen()
{
  if (!hatAbschnitt())
    return;
  const std::string & sprache = mAktuell->mSprache.getText();
  // The test is negated because the switch being on means silence. The controls are shown before
  // the sound engine is looked at, so they appear even when that engine is missing or turned off.
  if (!sprache.empty() && !mpSchalterSpracheAnAus->getSchaltZustand())
  {
    mpSchalterSpracheAnAus->setSichtbar(true);
    mpKnopfWiederholen->setSichtbar(true);
    ISoundEngine * sound = CTonEngine::Sound();
    if (sound != nullptr && sound->getSoundZustand())
      sound->playSound(sprache);
  }
  else if (sprache.empty())
  {
    mpSchalterSpracheAnAus->setSichtbar(false);
    mpKnopfWiederholen->setSichtbar(false);
  }
}

// Finds the sound by the speech name of the current section, so it has to run before mAktuell
// moves; afterwards it would name the new section's speech and leave the old one playing.
void CTutorialIngameAnzeiger::brecheSoundAb()
{
  if (!hatAbschnitt())
    return;
  std::string sprache = mAktuell->mSprache.getText();
  ISoundEngine * sound = CTonEngine::Sound();
  if (!sprache.empty() && !mpSchalterSpracheAnAus->getSchaltZustand() && sound != nullptr)
    sound->stopSound(sprache);
}

void CTutorialIngameAnzeiger::wennKnopfTutorialAbschnittVor(bool zustand)
{
  // The handler runs for press (true) and release (false): speech stops at the press already,
  // while the step waits for the release.
  brecheSoundAb();
  if (zustand)
    return;
  if (hatAbschnitt())
    ++mAktuell;
  if (!hatAbschnitt())
  {
    // With three sections and the third on show, the step reaches end(), the panel is hidden and
    // the iterator returns to the third, so it can be dereferenced again. An empty vector has no
    // element to return to, hence the test.
    setSichtbar(false);
    if (!mAbschnitte.empty())
      --mAktuell;
  }
  erneuereBeschreibungsAnzeiger();
}

void CTutorialIngameAnzeiger::wennKnopfTutorialAbschnittZurueck(bool zustand)
{
  brecheSoundAb();
  // On the first section the speech is cut off but nothing moves, since begin() must not be
  // decremented.
  if (zustand || !hatAbschnitt() || mAktuell == mAbschnitte.begin())
    return;
  --mAktuell;
  erneuereBeschreibungsAnzeiger();
}

void CTutorialIngameAnzeiger::wennKnopfSpracheWiederholen(bool zustand)
{
  if (zustand)
    return;
  brecheSoundAb();
  versucheSoundZuSpielen();
}

// The switch acts through its state, which the speech operations read when they run.
void CTutorialIngameAnzeiger::wennSchalterSpracheAnAus(bool) {}

// Empty because the box merely displays what erneuereSieganzeiger computes; the handler exists
// since erstelleSchalter registers one for each switch it builds.
void CTutorialIngameAnzeiger::wennSchalterWurdeAngewaehlt(bool) {}
