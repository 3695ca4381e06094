/*
 * Ties the switches of a radio group to sub-screens. Each switch gets a handler holding a factory
 * function; when the switch goes on, the handler builds a sub-screen and waehleMenueAn puts it in
 * place of the shown one. Going back undoes this in steps: first the sub-screen closes and the
 * placeholder goes on, then a further call leaves the screen. erstelleWahlGruppe must run before
 * the group is used.
 */
#include "gui/startscreens/AUnterMenueWahlScreen.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"

AUnterMenueWahlScreen::AUnterMenueWahlScreen(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck) {}

AUnterMenueWahlScreen::~AUnterMenueWahlScreen()
{
  // No handler may choose a sub-screen while the group empties.
  for (auto & [schalter, behandler] : mSchalter)
    schalter->getEreignisAenderungSchaltZustand().abmelden(behandler.get());
  // In a single loop, later switches would still have live handlers while an earlier one leaves
  // the group.
  for (auto & [schalter, behandler] : mSchalter)
  {
    behandler.reset();
    mpRadioGruppe->entferneRadioSchalter(schalter);
    schalter = nullptr;
  }
}

void AUnterMenueWahlScreen::erstelleWahlGruppe(const std::string & ordner,
                                               std::initializer_list<SWahlSchalter> schalter)
{
  mpRadioGruppe = new CRadioGruppe(platziere("HM_RadioGruppe"), "grafik/leer.png", true);
  erstelleSchalter(ordner, {&mpSchalterDummy, "HM_DummyKnopf", nullptr, mcTC_NichtBelegt, nullptr, nullptr, nullptr});
  // The switch that is on while nothing is chosen is no button: a switch whose on picture is its normal
  // one shows its on state by a fill, which stood as a mark left of the first button.
  mpSchalterDummy->setSichtbar(false);
  for (const SWahlSchalter & s : schalter)
    erstelleSchalter(ordner, s);
  fuegeZu(mpRadioGruppe);
}

void AUnterMenueWahlScreen::erstelleSchalter(const std::string & ordner, const SWahlSchalter & s)
{
  // With the folder "%Startmenue%Einzelspieler/" and "knopf_Laden" this gives "knopf_Laden.png"
  // and "knopf_Laden_an.png" there; a null picture gives the blank one twice.
  const std::string aus = s.bild != nullptr ? ordner + s.bild + ".png" : std::string("grafik/leer.png");
  const std::string an = s.bild != nullptr ? ordner + s.bild + "_an.png" : std::string("grafik/leer.png");
  auto behandler = std::make_unique<CWahlBehandler>(*this, s.fabrik);
  auto * knopf = mpRadioGruppe->erstelleSchalter(
    CViewRechteck(getRechteck(s.schluessel), mpRadioGruppe->getGroesse()), aus, an, s.taste, behandler.get());
  *s.ziel = knopf;
  // The group received only a raw pointer, so mSchalter owns the handler until the destructor has
  // unregistered it.
  mSchalter.emplace_back(knopf, std::move(behandler));
  if (s.beschriftung != nullptr)
    knopf->fuegeSchattiertenTextZu(CUText(s.beschriftung).getText(), s.beschriftungsSchluessel);
}

void AUnterMenueWahlScreen::CWahlBehandler::aufrufen(bool an)
{
  // Switching off does nothing, and the placeholder has no factory, so returning to it builds
  // nothing.
  if (an && mFabrik != nullptr)
    mScreen.waehleMenueAn(mFabrik(CViewRechteck(mScreen.getRechteck("HM_Kampagne"), mScreen.getGroesse())));
}

std::vector<CRadioSchalter *> AUnterMenueWahlScreen::getWahlSchalter() const
{
  std::vector<CRadioSchalter *> schalter;
  for (const auto & [knopf, behandler] : mSchalter)
    if (knopf != mpSchalterDummy)
      schalter.push_back(knopf);
  return schalter;
}

void AUnterMenueWahlScreen::waehleMenueAn(AUnterMenue * menue)
{
  // The new sub-screen already exists here. mpUnterMenue still holds the removed one during the
  // hook, so an override must not use it.
  if (mpUnterMenue != nullptr)
  {
    entferne(mpUnterMenue);
    wennUnterMenueErsetzt();
  }
  fuegeZu(menue);
  mpUnterMenue = menue;
}

void AUnterMenueWahlScreen::entferneUnterMenue()
{
  if (mpUnterMenue != nullptr)
    entferne(mpUnterMenue);
  mpUnterMenue = nullptr;
}

void AUnterMenueWahlScreen::geheZurueck()
{
  if (mpUnterMenue == nullptr)
  {
    AHauptMenueScreens::geheZurueck();
    return;
  }
  entferneUnterMenue();
  wennUnterMenueErsetzt();
  // Without this the old switch would stay on with no sub-screen beside it.
  mpRadioGruppe->setAktiviertenSchalter(mpSchalterDummy);
}
