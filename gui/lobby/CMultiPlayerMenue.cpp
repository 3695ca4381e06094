#include "gui/lobby/CMultiPlayerMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CSpielErstellenMenue.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"

#include <string>
#include <utility>

CChatFenster * CMultiPlayerMenue::mpChatFenster = nullptr;

CMultiPlayerMenue::CMultiPlayerMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  mpRadioGruppe = new CRadioGruppe(platziere("HM_RadioGruppe"), "grafik/leer.png", true);
  struct SSchalter
  {
    CRadioSchalter ** ziel;
    std::unique_ptr<TBehandler> * behandler;
    void (CMultiPlayerMenue::*methode)(bool);
    const char * schluessel;
    const char * bild; // null: the blank picture
    const char * beschriftung;
    const char * beschriftungsSchluessel;
  };
  const SSchalter schalter[] = {
    {&mpSchalterDummy, &mpBehandlerDummy, &CMultiPlayerMenue::DummyAnwaehlen, "HM_DummyKnopf", nullptr, nullptr,
     nullptr},
    {&mpSchalterSpielerName, &mpBehandlerSpielerName, &CMultiPlayerMenue::SpielerNameAnwaehlen,
     "HM_MultiPlayerKnopfSpielerName", "knopf_SpielerName", "SpielerName", "HM_MultiPlayerKnopfSpielerNameText"},
    {&mpSchalterServerListe, &mpBehandlerServerListe, &CMultiPlayerMenue::ServerListeAnwaehlen,
     "HM_MultiPlayerKnopfServerListe", "knopf_ServerListe", "ServerListe", "HM_MultiPlayerKnopfServerListeText"},
    {&mpSchalterIPAdresse, &mpBehandlerIPAdresse, &CMultiPlayerMenue::IPAdresseAnwaehlen,
     "HM_MultiPlayerKnopfIPAdresse", "knopf_IPAdresse", "IPAdresse", "HM_MultiPlayerKnopfIPAdresseText"},
    {&mpSchalterSpielErstellen, &mpBehandlerSpielErstellen, &CMultiPlayerMenue::SpielErstellenAnwaehlen,
     "HM_MultiPlayerKnopfSpielErstellen", "knopf_SpielErstellen", "Spiel Erstellen",
     "HM_MultiPlayerKnopfSpielErstellenText"},
  };
  const std::string ordner = "%Startmenue%MultiPlayer/";
  for (const SSchalter & s : schalter)
  {
    const std::string aus = s.bild != nullptr ? ordner + s.bild + ".png" : std::string("grafik/leer.png");
    const std::string an = s.bild != nullptr ? ordner + s.bild + "_an.png" : std::string("grafik/leer.png");
    auto * knopf = new CRadioSchalter(mpRadioGruppe, CViewRechteck(getRechteck(s.schluessel), mpRadioGruppe->getGroesse()),
                                      aus, an, mcTC_NichtBelegt, false);
    *s.ziel = knopf;
    *s.behandler = std::make_unique<TBehandler>(this, s.methode);
    knopf->getEreignisAenderungSchaltZustand().anmelden(s.behandler->get());
    CRechteck feld = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
    knopf->fuegeTexteFeldZu(feld, L"");
    mpRadioGruppe->fuegeRadioSchalterZu(knopf);
    if (s.beschriftung != nullptr)
      knopf->fuegeSchattiertenTextZu(CUText(s.beschriftung).getText(), s.beschriftungsSchluessel);
  }
  // The name used is the saved one: its screen cannot be chosen here.
  mpSchalterSpielerName->setSichtbar(false);
  fuegeZu(mpRadioGruppe);
  erstelleBefehlEreignisAusloesen(&mpKnopfZurueck, "HM_EinzelSpielerKnopfZurueck", mcTC_NichtBelegt,
                                  ordner + "knopf_Zurueck.png", ordner + "knopf_Zurueck_an.png", mEreignisMenueWechsel,
                                  "HM_MultiPlayerKnopfZurueck", CHauptMenueHinterGurndUndSteuerung::mcHauptMenue,
                                  CUText("Zurueck").getText(), "HM_EinzelSpielerKnopfZurueckText");

  auto * chat = new CChatFenster(platziere("HM_MultiPlayerChatFenster"));
  mpChatFenster = chat;
  fuegeZu(chat);
  chat->setSichtbar(false);
}

CMultiPlayerMenue::~CMultiPlayerMenue()
{
  const std::pair<CRadioSchalter **, std::unique_ptr<TBehandler> *> paare[] = {
    {&mpSchalterDummy, &mpBehandlerDummy},
    {&mpSchalterSpielerName, &mpBehandlerSpielerName},
    {&mpSchalterServerListe, &mpBehandlerServerListe},
    {&mpSchalterIPAdresse, &mpBehandlerIPAdresse},
    {&mpSchalterSpielErstellen, &mpBehandlerSpielErstellen},
  };
  for (const auto & [schalter, behandler] : paare)
  {
    (*schalter)->getEreignisAenderungSchaltZustand().abmelden(behandler->get());
    behandler->reset();
    mpRadioGruppe->entferneRadioSchalter(*schalter);
    *schalter = nullptr;
  }
  // The sub-screen may hold a lobby that hides the panel as it goes: it goes first.
  if (mpUnterMenue != nullptr)
    entferne(mpUnterMenue);
  mpUnterMenue = nullptr;
  CChatFenster * chat = mpChatFenster;
  mpChatFenster = nullptr;
  if (chat != nullptr)
    entferne(chat);
}

void CMultiPlayerMenue::setSichbarkeitDesChatFensters(bool sichtbar)
{
  if (mpChatFenster != nullptr)
    mpChatFenster->setSichtbar(sichtbar);
}

CViewRechteck CMultiPlayerMenue::getWahlRechteck() { return CViewRechteck(getRechteck("HM_Kampagne"), getGroesse()); }

void CMultiPlayerMenue::SpielerNameAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CSpielerNameMenue(getWahlRechteck()));
}

void CMultiPlayerMenue::ServerListeAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CServerListeMenue(getWahlRechteck()));
}

void CMultiPlayerMenue::IPAdresseAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CIPAdresseMenue(getWahlRechteck()));
}

void CMultiPlayerMenue::SpielErstellenAnwaehlen(bool an)
{
  if (an)
    waehleMenueAn(new CSpielErstellenMenue(getWahlRechteck()));
}

void CMultiPlayerMenue::waehleMenueAn(AUnterMenue * menue)
{
  if (mpUnterMenue != nullptr)
  {
    entferne(mpUnterMenue);
    setSichbarkeitDesChatFensters(false);
  }
  fuegeZu(menue);
  mpUnterMenue = menue;
}
