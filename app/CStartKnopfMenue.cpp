/*
 * Offers two buttons and a message line, and acts on the buttons through one shared event. Each
 * button fires mBefehl with its own number, and the handler made in the constructor passes that
 * number to wennBefehl, which either counts and answers in the line or asks the program to end.
 */
#include "app/CStartKnopfMenue.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CLog.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"

// The area is given in percent of the screen: on 1000 by 800 pixels it starts at 300, 576 and is
// 400 wide and 216 high.
CStartKnopfMenue::CStartKnopfMenue(const CIntvector2D & bildschirm)
  : AUnterMenue(CViewRechteck(CFloatRechteck(30.0f, 72.0f, 40.0f, 27.0f), bildschirm)),
    mpBehandler(std::make_unique<CEreignisBehandler1<CStartKnopfMenue, int>>(this, &CStartKnopfMenue::wennBefehl))
{
  // The start picture beneath is drawn in every frame, so the buttons are too.
  setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(this));
  mBefehl.anmelden(mpBehandler.get());
  CMenueBefehlEreignisAusloesen * knopf = nullptr;
  // knopf only receives the result: the second call overwrites it and nothing reads it.
  erstelleBefehlEreignisAusloesen(&knopf, "SV_KnopfEinzelspieler", mcTC_StartScreen_FreiesSpiel,
                                  "%Startmenue%Hauptmenue/knopf_einzelspieler.png",
                                  "%Startmenue%Hauptmenue/knopf_einzelspieler_an.png", mBefehl,
                                  "SV_KnopfEinzelspieler", mcEinzelspieler, L"", "");
  erstelleBefehlEreignisAusloesen(&knopf, "SV_KnopfBeenden", mcTC_StartScreen_Beenden,
                                  "%Startmenue%Hauptmenue/knopf_beenden.png",
                                  "%Startmenue%Hauptmenue/knopf_beenden_an.png", mBefehl, "SV_KnopfBeenden",
                                  mcBeenden, L"", "");
  erstelleTextAnzeigeObjekt(&mpMeldung, "SV_Meldung", L"", 0x25, 0xFFFFFFFFu, 1);
}

// mpBehandler is declared after mBefehl and therefore destroyed before it, so it is signed off
// while both exist.
CStartKnopfMenue::~CStartKnopfMenue() { mBefehl.abmelden(mpBehandler.get()); }

void CStartKnopfMenue::wennBefehl(int nummer)
{
  switch (nummer)
  {
  case mcEinzelspieler:
    ++mAnzahlEinzelspieler;
    // The count makes a repeated click visible, as the text would otherwise stay the same.
    mpMeldung->setText(L"Einzelspieler gew\u00e4hlt (" + std::to_wstring(mAnzahlEinzelspieler) +
                       L"): die Startbildschirme folgen");
    mpMeldung->setSollGezeigtWerden(true);
    CLog::info("Startansicht: Einzelspieler gewaehlt");
    break;
  case mcBeenden:
    CLog::info("Startansicht: Beenden gewaehlt");
    CPavrinManager::setSpielZuende(true);
    break;
  default:
    break;
  }
}
