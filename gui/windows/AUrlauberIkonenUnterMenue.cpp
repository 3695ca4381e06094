/*
 * Loads the pictures that the guest pages share, builds the two optional views on request and
 * gives everything back at the end. A page calls the erstelle methods while it is built;
 * aktualisiere then reads the guest held by the base class and changes the pictures of those views
 * that exist. The button's change event leads to wennUrlauberKnopf, which moves the game view.
 */
#include "gui/windows/AUrlauberIkonenUnterMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/guests/CUrlauber.h"

AUrlauberIkonenUnterMenue::AUrlauberIkonenUnterMenue(const CViewRechteck & rechteck) : AUrlauberUnterMenue(rechteck)
{
  // Class 3 goes to slot 0 and class 5 to slot 2; komfortIkon relies on the same shift by 3.
  for (int klasse = 3; klasse <= 5; ++klasse)
    erstelleGrafikObjekt(&mKomfortIkonen[static_cast<std::size_t>(klasse - 3)],
                         "%Ingamemenue%allgemein/ikon_komfort" + std::to_string(klasse) + ".png");
  mSmileys.lade("%Ingamemenue%urlauber/smile");
  mHotelIkonen.lade("%Ingamemenue%urlauber/ikon_hotel");
  mHungerIkonen.lade("%Ingamemenue%urlauber/ikon_hunger");
  mErholungIkonen.lade("%Ingamemenue%urlauber/ikon_erholung");
  mSpassIkonen.lade("%Ingamemenue%urlauber/ikon_spass");
  mSportIkonen.lade("%Ingamemenue%urlauber/ikon_sport");
  mAbenteuerIkonen.lade("%Ingamemenue%urlauber/ikon_abenteuer");
  mTypIkonen.lade();
}

AUrlauberIkonenUnterMenue::~AUrlauberIkonenUnterMenue()
{
  // The button exists only if the page asked for it. Its handler is signed off before it is freed
  // and before the button goes.
  if (mpUrlauberKnopf != nullptr)
  {
    mpUrlauberKnopf->getEreignisAenderungSchaltZustand().abmelden(mpKnopfBehandler.get());
    mpKnopfBehandler.reset();
    entferne(mpUrlauberKnopf);
  }
  if (mpKomfortAnzeige != nullptr)
  {
    // The view lets go of its icon before the icons are recycled below.
    mpKomfortAnzeige->setHintergrundGrafik(nullptr);
    entferne(mpKomfortAnzeige);
  }
  if (existiertPavrinManager())
    for (IGrafikObjekt *& ikon : mKomfortIkonen)
      if (ikon != nullptr)
        getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(ikon);
  mSmileys.gibZurueck();
  mHotelIkonen.gibZurueck();
  mHungerIkonen.gibZurueck();
  mErholungIkonen.gibZurueck();
  mSpassIkonen.gibZurueck();
  mSportIkonen.gibZurueck();
  mAbenteuerIkonen.gibZurueck();
  mTypIkonen.gibZurueck();
}

void AUrlauberIkonenUnterMenue::erstelleKomfortAnzeige(const std::string & schluessel)
{
  // A further call changes nothing and its key is ignored. Slot 2 is the icon of class 5.
  if (mpKomfortAnzeige == nullptr)
    erstelleGrafikAnzeigeObjekt(&mpKomfortAnzeige, schluessel, mKomfortIkonen[2], this);
}

void AUrlauberIkonenUnterMenue::erstelleUrlauberKnopf(const std::string & schluessel)
{
  if (mpUrlauberKnopf != nullptr)
    return;
  const CViewRechteck rechteck(schluessel, getGroesse());
  // Both faces start out empty, since the guest's type is first looked up in aktualisiere.
  mpUrlauberKnopf = new CKnopf(rechteck, mpLeereGrafik, mpLeereGrafik, mcTC_NichtBelegt, true);
  mpKnopfBehandler = std::make_unique<CEreignisBehandler1<AUrlauberIkonenUnterMenue, bool>>(
    this, &AUrlauberIkonenUnterMenue::wennUrlauberKnopf);
  mpUrlauberKnopf->getEreignisAenderungSchaltZustand().anmelden(mpKnopfBehandler.get());
  // The lowest tenth of the button: at a height of 40 pixels the strip starts at 36 and is 4 high.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), mpUrlauberKnopf->getBreite(),
                                          mpUrlauberKnopf->getHoehe());
  mpUrlauberKnopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(mpUrlauberKnopf);
}

void AUrlauberIkonenUnterMenue::aktualisiere()
{
  CUrlauber * urlauber = getUrlauber();
  if (urlauber == nullptr)
    return;
  // Class 4 takes slot 1; a class outside 3 to 5 yields null and leaves the icon shown before.
  if (mpKomfortAnzeige != nullptr)
    if (IGrafikObjekt * ikon = komfortIkon(mKomfortIkonen, urlauber->getKomfortKlasse()))
      mpKomfortAnzeige->setHintergrundGrafik(ikon);
  if (mpUrlauberKnopf != nullptr)
  {
    IGrafikObjekt * ikon = mTypIkonen.finde(urlauber->getUrlauberTyp());
    // A type without an icon gets the empty picture, so the previous guest's icon does not stay.
    if (ikon == nullptr)
      ikon = mpLeereGrafik;
    // Both switch states get the same picture, so pressing does not change it.
    mpUrlauberKnopf->setGrafikObjektAn(ikon);
    mpUrlauberKnopf->setGrafikObjektAus(ikon);
  }
}

void AUrlauberIkonenUnterMenue::wennUrlauberKnopf(bool an)
{
  // A guest that stands nowhere yet (just made, not yet placed) has no field to centre on.
  if (an || getUrlauber() == nullptr || !getUrlauber()->hatAufenthaltsort() || !existiertSpielZustand())
    return;
  getSpielZustand().setZentralesFeld(getUrlauber()->getFeldKoordinate());
}
