/*
 * Shows a running action from two sources: aktualisiere pulls description and picture from the
 * staff member, while a class-wide progress event pushes percentages in between. The cancel button
 * goes the other way and sends a simulation command. The page keeps the name of the shown picture
 * apart from the picture it loaded, because a building icon has a name but leaves the page owning
 * nothing. Displays only borrow pictures, so they are emptied before a picture is recycled.
 */
#include "gui/windows/AAngestelltenMenueIstBeschaeftigt.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlAngestellterBrichtAktionAb.h"
#include "simulation/staff/CAngestellter.h"

#include <string>

AAngestelltenMenueIstBeschaeftigt::AAngestelltenMenueIstBeschaeftigt(const CViewRechteck & rechteck,
                                                                     CAngestellter * angestellter)
  : AUnterMenue(rechteck), mpAngestellter(angestellter)
{
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Ingamemenue%angestellte/aktionbackdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrundAnzeige, "AUM_AktionBackdrop", mpHintergrundGrafik, this);
  // Reads the staff member at once, so the page cannot be built with a null one, although the
  // later methods check for it.
  erstelleTextAnzeigeObjekt(&mpBeschreibung, "AUM_AktionBeschreibung",
                            CUText(angestellter->getZustandsBeschreibung()).getText(), 16, 0xFFFFFFFFu, 5);
  // Stays empty until the first progress event for this member arrives.
  erstelleTextAnzeigeObjekt(&mpFortschritt, "AUM_Aktion_Prozent", L"", 2, 0xFFFFFFFFu, 1);
  // A starting picture only. Its name is not recorded in mAktionsBildName, so the first
  // aktualisiere with a picture name replaces it, and one without a name takes it off the display.
  erstelleGrafikObjekt(&mpAktionsIkonGrafik,
                       "%Ingamemenue%angestellte/animateur/knopf_beduerfnis_erhoehung_erholung.png");
  erstelleGrafikAnzeigeObjekt(&mpAktionsIkonAnzeige, "AUM_AktionIkon", mpAktionsIkonGrafik, this);

  mpAbbrechenKnopf = new CKnopf(CViewRechteck("AUM_AktionAbbrechen", getGroesse()),
                                "%Ingamemenue%allgemein/knopf_abbrechen.png",
                                "%Ingamemenue%allgemein/knopf_abbrechen_an.png", mcTC_NichtBelegt, true, false);
  mpAbbrechenVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenMenueIstBeschaeftigt, bool>>(
    this, &AAngestelltenMenueIstBeschaeftigt::aktionAbbrechen);
  mpAbbrechenKnopf->getEreignisAenderungSchaltZustand().anmelden(mpAbbrechenVerbindung.get());
  // The caption strip is the lowest tenth of the button: on one 50 pixels high it starts at 45 and
  // is 5 high.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpAbbrechenKnopf->getBreite(),
                                          mpAbbrechenKnopf->getHoehe());
  mpAbbrechenKnopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(mpAbbrechenKnopf);
  mpAbbrechenKnopf->setToolTip("AnBef_Abbrechen");

  // Signed on last, when the progress field its handler writes to exists.
  mpFortschrittsVerbindung =
    std::make_unique<CEreignisBehandler2<AAngestelltenMenueIstBeschaeftigt, CAngestellter *, int>>(
      this, &AAngestelltenMenueIstBeschaeftigt::wennDerFortschrittSichAendert);
  CAngestellter::anmeldenAnFortschrittBeimArbeitenAendernSich(mpFortschrittsVerbindung.get());
}

AAngestelltenMenueIstBeschaeftigt::~AAngestelltenMenueIstBeschaeftigt()
{
  // The event belongs to the class and outlives the page, so the handler must be signed off before
  // it is freed.
  CAngestellter::abmeldenVonFortschrittBeimArbeitenAendernSich(mpFortschrittsVerbindung.get());
  mpFortschrittsVerbindung.reset();
  // The displays let go of their pictures before they go: the page gives back its own, and a
  // building icon is the module's.
  for (CHintergrundGrafikDekorierer * anzeige : {mpHintergrundAnzeige, mpAktionsIkonAnzeige})
    if (anzeige != nullptr)
    {
      anzeige->setHintergrundGrafik(nullptr);
      entferne(anzeige);
    }
  // Recycling goes through the manager's graphics engine, so it is possible only while the manager
  // exists. A building icon never stands in these two pointers.
  if (existiertPavrinManager())
    for (IGrafikObjekt * bild : {mpHintergrundGrafik, mpAktionsIkonGrafik})
      if (bild != nullptr)
        getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
  if (mpAbbrechenKnopf != nullptr)
  {
    // Done while the button still exists, because the event is a part of it.
    mpAbbrechenKnopf->getEreignisAenderungSchaltZustand().abmelden(mpAbbrechenVerbindung.get());
    entferne(mpAbbrechenKnopf);
  }
  mpAbbrechenVerbindung.reset();
}

void AAngestelltenMenueIstBeschaeftigt::aktualisiere()
{
  if (mpAngestellter == nullptr)
    return;
  mpBeschreibung->setText(mpAngestellter->getAktionsText());
  const std::string & name = mpAngestellter->getAktionsBildDateiName();
  // State changes come more often than new pictures; comparing names avoids recycling and loading
  // the same one again.
  if (name != mAktionsBildName)
    zeigeAktionsBild(name);
  // Needed for a member who has had no picture name yet: both names are then empty,
  // zeigeAktionsBild is not called, and the starting picture from the constructor would stay
  // visible. The picture itself remains owned until the next change or the destructor.
  if (mAktionsBildName.empty())
    mpAktionsIkonAnzeige->setHintergrundGrafik(nullptr);
  // Also after a building icon: the last percentage of a finished job must not stand.
  if (!mpAngestellter->istArbeitend())
    mpFortschritt->setText(L"");
}

void AAngestelltenMenueIstBeschaeftigt::zeigeAktionsBild(const std::string & name)
{
  // The display lets go before the picture is recycled, or it would keep pointing to it.
  mpAktionsIkonAnzeige->setHintergrundGrafik(nullptr);
  if (mpAktionsIkonGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpAktionsIkonGrafik);
  mpAktionsIkonGrafik = nullptr;
  // Recorded before the early returns, so that an empty name and a building icon also count as
  // shown. Going from a menu picture to a building type recycles the picture and leaves the own
  // pointer null; going on to an empty name then has nothing to recycle.
  mAktionsBildName = name;
  if (name.empty())
    return;
  // Building types are tried first; a name that matches none of them is taken as the file name of
  // a picture.
  if (existiertSimulation())
    for (const CGebaeudeTyp * typ : getGebaeudeFabrikConst().getPrototypListe())
      if (typ != nullptr && typ->getName() == name)
      {
        mpAktionsIkonAnzeige->setHintergrundGrafik(existiertPavrinManager() ? getIkonGrafik(*typ) : nullptr);
        return;
      }
  erstelleGrafikObjekt(&mpAktionsIkonGrafik, name);
  mpAktionsIkonAnzeige->setHintergrundGrafik(mpAktionsIkonGrafik);
}

void AAngestelltenMenueIstBeschaeftigt::aktionAbbrechen(bool zustand)
{
  // On release only: a click is one request to break off, and each request sent travels to every
  // machine of a network game.
  if (zustand || mpAngestellter == nullptr)
    return;
  CSimulationsBefehlAngestellterBrichtAktionAb befehl(*mpAngestellter);
  befehl.schickeAb();
}

void AAngestelltenMenueIstBeschaeftigt::wennDerFortschrittSichAendert(CAngestellter * angestellter, int prozent)
{
  // Progress of other staff members arrives here too and must not overwrite this page's text.
  if (angestellter == mpAngestellter)
    mpFortschritt->setText(std::to_wstring(prozent) + L"%");
}
