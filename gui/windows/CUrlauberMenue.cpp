/*
 * Fills the fixed upper area of the guest window and keeps it in step with mpUrlauber, the guest
 * on show. Two kinds of event lead to aktualisiere: a new selection in the game state, and a
 * change of account or needs reported by the guest class. It turns the guest's values into levels
 * and points the views at pictures loaded beforehand by erstelleFestenBereich. Those pictures must
 * outlive their use by the views, so the destructor signs off the handlers, removes the picture
 * views and gives the pictures back last.
 */
#include "gui/windows/CUrlauberMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/AUrlauberIkonenUnterMenue.h"
#include "gui/windows/CUrlauberUebersichtUnterMenue.h"
#include "gui/windows/CUrlauberUmfrageUnterMenue.h"
#include "gui/windows/CUrlauberZufriedenheitUnterMenue.h"
#include "simulation/guests/CUrlauber.h"

CUrlauberMenue::CUrlauberMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%urlauber/", "knopf_zusammenfassung", "knopf_zufriedenheit", "knopf_vergleich")
{
  const CViewRechteck seite = platziere("UnterMenue");
  mpUebersicht = new CUrlauberUebersichtUnterMenue(seite);
  setzeSeite(1, mpUebersicht);
  mpZufriedenheit = new CUrlauberZufriedenheitUnterMenue(seite);
  setzeSeite(2, mpZufriedenheit);
  mpUmfrage = new CUrlauberUmfrageUnterMenue(seite);
  setzeSeite(3, mpUmfrage);

  erstelleFestenBereich();

  mpUrlauberBehandler =
    std::make_unique<CEreignisBehandler1<CUrlauberMenue, CUrlauber *>>(this, &CUrlauberMenue::wennUrlauberVeraendert);
  // One handler serves both guest events. They are registered on the class, not on one guest, so
  // wennUrlauberVeraendert has to sort out the guest on show.
  CUrlauber::anmeldenAnVeraenderungKonto(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  // Registered after the pages did, so on a new selection the pages are refreshed first.
  mpSelektionsBehandler = std::make_unique<CEreignisBehandler1<CUrlauberMenue, CUrlauber *>>(
    this, &CUrlauberMenue::wennSelektierterUrlauberGeaendert);
  if (existiertSpielZustand())
  {
    mpUrlauber = getSpielZustand().getSelektierterUrlauber();
    getSpielZustand().anmeldenAnEreignisAenderungSelektierterUrlauber(mpSelektionsBehandler.get());
  }
}

void CUrlauberMenue::erstelleFestenBereich()
{
  erstelleGrafikObjekt(&mpStatischerHintergrund, "%Ingamemenue%urlauber/backdrop_statisch.png");
  erstelleGrafikAnzeigeObjekt(&mpStatischerHintergrundAnzeige, "UIF_StatischHintergrund", mpStatischerHintergrund,
                              this);

  // The index is the class minus 3: class 3 lands in slot 0 and class 5 in slot 2, which is also
  // the picture the view starts with.
  for (int klasse = 3; klasse <= 5; ++klasse)
    erstelleGrafikObjekt(&mKomfortIkonen[static_cast<std::size_t>(klasse - 3)],
                         "%Ingamemenue%allgemein/ikon_komfort" + std::to_string(klasse) + ".png");
  erstelleGrafikAnzeigeObjekt(&mpKomfortAnzeige, "UIF_Sterne", mKomfortIkonen[2], this);

  erstelleTextAnzeigeObjekt(&mpName, "UIF_Name", CUText("Name des Urlaubers").getText(), 0x21, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpZufriedenheitsText, "UIF_TextZufriedenheit", CUText("XXX%").getText(), 0x21, 0xFFFFFFFFu,
                            1);
  erstelleTextAnzeigeObjekt(&mpBeduerfnisseText, "UIF_BeduerfnisseText", CUText("Beduerfnisse").getText(), 0,
                            0xFFFFFFFFu, 1);

  // Starts with the empty picture for both button states; aktualisiere puts in the icon of the
  // guest's type once a guest is shown.
  mpUrlauberKnopf =
    new CKnopf(CViewRechteck("UIF_UrlauberKnopf", getGroesse()), mpLeereGrafik, mpLeereGrafik, mcTC_NichtBelegt, true);
  mpKnopfBehandler =
    std::make_unique<CEreignisBehandler1<CUrlauberMenue, bool>>(this, &CUrlauberMenue::wennUrlauberKnopf);
  mpUrlauberKnopf->getEreignisAenderungSchaltZustand().anmelden(mpKnopfBehandler.get());
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpUrlauberKnopf->getBreite(),
                                          mpUrlauberKnopf->getHoehe());
  mpUrlauberKnopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(mpUrlauberKnopf);

  // The picture sets have to be loaded before the views below are created, since those take their
  // first picture from stufe(0), the best level, until aktualisiere chooses another.
  mSmileys.lade("%Ingamemenue%urlauber/smile");
  mHungerIkonen.lade("%Ingamemenue%urlauber/ikon_hunger");
  mErholungIkonen.lade("%Ingamemenue%urlauber/ikon_erholung");
  mSpassIkonen.lade("%Ingamemenue%urlauber/ikon_spass");
  mSportIkonen.lade("%Ingamemenue%urlauber/ikon_sport");
  mAbenteuerIkonen.lade("%Ingamemenue%urlauber/ikon_abenteuer");

  erstelleGrafikAnzeigeObjekt(&mpZufriedenheitsAnzeige, "UIF_Zufriedenheit", mSmileys.stufe(0), this);
  erstelleGrafikAnzeigeObjekt(&mpHungerAnzeige, "UIF_Hunger", mHungerIkonen.stufe(0), this);
  erstelleGrafikAnzeigeObjekt(&mpSportAnzeige, "UIF_Sport", mSportIkonen.stufe(0), this);
  erstelleGrafikAnzeigeObjekt(&mpSpassAnzeige, "UIF_Spass", mSpassIkonen.stufe(0), this);
  erstelleGrafikAnzeigeObjekt(&mpAbenteuerAnzeige, "UIF_Abenteuer", mAbenteuerIkonen.stufe(0), this);
  erstelleGrafikAnzeigeObjekt(&mpErholungAnzeige, "UIF_Erholung", mErholungIkonen.stufe(0), this);

  mTypIkonen.lade();
}

CUrlauberMenue::~CUrlauberMenue()
{
  // The game state may already be gone when the window ends, and then there is nothing to sign off
  // from. Otherwise the handler must be signed off before reset() destroys it.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungSelektierterUrlauber(mpSelektionsBehandler.get());
  mpSelektionsBehandler.reset();
  CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungKonto(mpUrlauberBehandler.get());
  mpUrlauberBehandler.reset();

  // Every view lets go of its picture before it goes and before the picture is given back.
  mpStatischerHintergrundAnzeige->setHintergrundGrafik(nullptr);
  entferne(mpStatischerHintergrundAnzeige);
  mpZufriedenheitsAnzeige->setHintergrundGrafik(nullptr);
  entferne(mpZufriedenheitsAnzeige);
  mpUrlauberKnopf->getEreignisAenderungSchaltZustand().abmelden(mpKnopfBehandler.get());
  mpKnopfBehandler.reset();
  entferne(mpUrlauberKnopf);
  mpKomfortAnzeige->setHintergrundGrafik(nullptr);
  entferne(mpKomfortAnzeige);
  CHintergrundGrafikDekorierer * beduerfnisse[] = {mpHungerAnzeige, mpSportAnzeige, mpSpassAnzeige, mpAbenteuerAnzeige,
                                                   mpErholungAnzeige};
  for (CHintergrundGrafikDekorierer * anzeige : beduerfnisse)
    anzeige->setHintergrundGrafik(nullptr);
  for (CHintergrundGrafikDekorierer * anzeige : beduerfnisse)
    entferne(anzeige);
  // Clears the base class's pointers to the three pages before the pages are removed, so the base
  // is not left pointing at them.
  mpUnterMenue1 = mpUnterMenue2 = mpUnterMenue3 = nullptr;
  entferne(mpUebersicht);
  entferne(mpZufriedenheit);
  entferne(mpUmfrage);

  // The background and comfort pictures need the manager to reach the graphics engine, so this
  // test guards them. The sets further down make the same test themselves and can be called either
  // way.
  if (existiertPavrinManager())
  {
    IGrafik * grafik = getPavrinManager().getGrafikEngine();
    grafik->recycleGrafikObjekt(mpStatischerHintergrund);
    for (IGrafikObjekt * ikon : mKomfortIkonen)
      grafik->recycleGrafikObjekt(ikon);
  }
  mSmileys.gibZurueck();
  mHungerIkonen.gibZurueck();
  mErholungIkonen.gibZurueck();
  mSpassIkonen.gibZurueck();
  mSportIkonen.gibZurueck();
  mAbenteuerIkonen.gibZurueck();
  mTypIkonen.gibZurueck();
}

int CUrlauberMenue::berechneIndex(float wert) { return berechneUrlauberStufe(wert); }

void CUrlauberMenue::aktualisiere()
{
  if (mpUrlauber == nullptr)
    return;
  mpName->setText(CUText(mpUrlauber->getName()).getText());
  // If there is no picture for the comfort class, the view keeps the one it has, because the null
  // pointer is not passed on.
  if (IGrafikObjekt * ikon = komfortIkon(mKomfortIkonen, mpUrlauber->getKomfortKlasse()))
    mpKomfortAnzeige->setHintergrundGrafik(ikon);
  // The need values are read by index: 0 hunger, 1 sport, 2 recovery, 3 fun, 4 adventure. The
  // calls below do not follow that order, so check the number when changing one. A hunger value of
  // 45 gives level 3 and so the picture ikon_hunger4.png.
  const TBeduerfnisse<float> & werte = mpUrlauber->getBeduerfnisWerte();
  mpHungerAnzeige->setHintergrundGrafik(mHungerIkonen.stufe(berechneIndex(werte.get(0))));
  mpErholungAnzeige->setHintergrundGrafik(mErholungIkonen.stufe(berechneIndex(werte.get(2))));
  mpSportAnzeige->setHintergrundGrafik(mSportIkonen.stufe(berechneIndex(werte.get(1))));
  mpSpassAnzeige->setHintergrundGrafik(mSpassIkonen.stufe(berechneIndex(werte.get(3))));
  mpAbenteuerAnzeige->setHintergrundGrafik(mAbenteuerIkonen.stufe(berechneIndex(werte.get(4))));
  const int zufriedenheit = mpUrlauber->getZufriedenheit();
  mpZufriedenheitsText->setText(Int2WString(zufriedenheit) + L"%");
  IGrafikObjekt * typIkon = mTypIkonen.finde(mpUrlauber->getUrlauberTyp());
  // A type without an icon gets the empty picture; otherwise the button would go on showing the
  // icon of the guest before.
  if (typIkon == nullptr)
    typIkon = mpLeereGrafik;
  mpUrlauberKnopf->setGrafikObjektAn(typIkon);
  mpUrlauberKnopf->setGrafikObjektAus(typIkon);
  // Uses the same thresholds as the needs: a satisfaction of 90 gives level 0 and smile1.png, 89
  // gives level 1 and smile2.png.
  mpZufriedenheitsAnzeige->setHintergrundGrafik(mSmileys.stufe(berechneIndex(static_cast<float>(zufriedenheit))));
}

void CUrlauberMenue::wennSelektierterUrlauberGeaendert(CUrlauber * urlauber)
{
  // Null is stored too, so after the selection is cleared, guest events and the guest button find
  // no guest and do nothing.
  mpUrlauber = urlauber;
  if (mpUrlauber != nullptr)
    aktualisiere();
}

void CUrlauberMenue::wennUrlauberVeraendert(CUrlauber * urlauber)
{
  // Changes of other guests arrive here as well; without the comparison each of them would redraw
  // the area for nothing.
  if (urlauber != nullptr && urlauber == mpUrlauber)
    aktualisiere();
}

// Acts on release, when an is false. The tests run from left to right, so the null test must stay
// ahead of the call on mpUrlauber.
void CUrlauberMenue::wennUrlauberKnopf(bool an)
{
  // A guest that stands nowhere yet (just made, not yet placed) has no field to centre on.
  if (an || mpUrlauber == nullptr || !mpUrlauber->hatAufenthaltsort() || !existiertSpielZustand())
    return;
  getSpielZustand().setZentralesFeld(mpUrlauber->getFeldKoordinate());
}
