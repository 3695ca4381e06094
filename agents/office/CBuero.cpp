#include "agents/office/CBuero.h"

#include "agents/architect/CArchitektenMenue.h"
#include "agents/buildings/CGebaeudeMenue.h"
#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/manager/CManagerMenue.h"
#include "agents/staff/CAngestelltenUebersichtMenue.h"
#include "agents/toucan/CTukanMenue.h"
#include "foundation/CDateiName.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/IView.h"
#include "gui/gamestate/CSpielZustand.h"

CBuero::CBuero(IView & mutter) : mpMutterView(&mutter)
{
  mpAgentenBefehlsFabrik = std::make_unique<CAgentenBefehlsFabrik>();
  mpOffenesMenueBehandler = std::make_unique<CEreignisBehandler2<CBuero, TMenue, TMenue>>(
    this, &CBuero::wennAenderungOffenesMenue);
  getSpielZustand().anmeldenAnEreignisAenderungOffenesMenue(mpOffenesMenueBehandler.get());
}

CBuero::~CBuero()
{
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungOffenesMenue(mpOffenesMenueBehandler.get());
  mpOffenesMenueBehandler.reset();
  zerstoereTukanMenue();
  zerstoereAngestelltenUebersicht();
  zerstoereAgentenMenue(mpArchitektenDekorierer);
  zerstoereAgentenMenue(mpManagerDekorierer);
  zerstoereAgentenMenue(mpGebaeudeMenueDekorierer);
  mpAgentenBefehlsFabrik.reset();
}

void CBuero::wennAenderungOffenesMenue(TMenue, TMenue neu)
{
  zerstoereTukanMenue();
  zerstoereAngestelltenUebersicht();
  zerstoereAgentenMenue(mpArchitektenDekorierer);
  mpArchitektenMenue = nullptr;
  zerstoereAgentenMenue(mpManagerDekorierer);
  mpManagerMenue = nullptr;
  if (mpGebaeudeMenue != nullptr)
    mpGebaeudeMenue->setSichtbar(neu == MENUE_GebaeudeInfo);
  if (neu == MENUE_Tukan)
  {
    erstelleTukanMenue();
    mpTukanMenue->setSichtbar(true);
  }
  else if (neu == MENUE_AngestelltenUebersicht)
    erstelleAngestelltenUebersicht();
  else if (neu == MENUE_Architekt)
  {
    mpArchitektenMenue = new CArchitektenMenue();
    mpArchitektenDekorierer = zeigeAgentenMenue(mpArchitektenMenue);
  }
  else if (neu == MENUE_Manager)
  {
    mpManagerMenue = new CManagerMenue();
    mpManagerDekorierer = zeigeAgentenMenue(mpManagerMenue);
  }
}

CHintergrundGrafikDekorierer * CBuero::zeigeAgentenMenue(CTView * menue)
{
  IGrafikObjekt & bild = getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName("%Ingamemenue%blenden/hintergrund1x3.png"), 0, true, nullptr);
  CHintergrundGrafikDekorierer * dekorierer =
    getPavrinManager().getGUIFabrik()->dekoriereHintergrund(bild, menue);
  CSollImmerGezeigtWerdenStrategie immer(dekorierer);
  dekorierer->setSollGezeigtWerdenStrategie(immer);
  mpMutterView->fuegeZu(dekorierer);
  return dekorierer;
}

void CBuero::zerstoereAgentenMenue(CHintergrundGrafikDekorierer *& dekorierer)
{
  if (dekorierer == nullptr)
    return;
  mpMutterView->entferne(dekorierer);
  dekorierer = nullptr;
}

void CBuero::erstelleGebaeudeInfoFenster()
{
  if (mpGebaeudeMenue != nullptr)
    return;
  mpGebaeudeMenue = new CGebaeudeMenue();
  mpGebaeudeMenueDekorierer = zeigeAgentenMenue(mpGebaeudeMenue);
  mpGebaeudeMenue->setSichtbar(getSpielZustand().getOffenesMenue() == MENUE_GebaeudeInfo);
}

void CBuero::erstelleTukanMenue()
{
  mpTukanMenue = new CTukanMenue();
  IGrafikObjekt & bild = getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName("%Ingamemenue%blenden/hintergrund1x3.png"), 0, true, nullptr);
  mpTukanMenueDekorierer = getPavrinManager().getGUIFabrik()->dekoriereHintergrund(bild, mpTukanMenue);
  CSollImmerGezeigtWerdenStrategie immer(mpTukanMenueDekorierer);
  mpTukanMenueDekorierer->setSollGezeigtWerdenStrategie(immer);
  mpTukanMenue->setSichtbar(false);
  mpMutterView->fuegeZu(mpTukanMenueDekorierer);
}

void CBuero::zerstoereTukanMenue()
{
  if (mpTukanMenueDekorierer == nullptr)
    return;
  mpMutterView->entferne(mpTukanMenueDekorierer);
  mpTukanMenueDekorierer = nullptr;
  mpTukanMenue = nullptr;
}

void CBuero::erstelleAngestelltenUebersicht()
{
  mpAngestelltenUebersichtMenue = new CAngestelltenUebersichtMenue();
  IGrafikObjekt & bild = getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName("%Ingamemenue%blenden/hintergrund1x3.png"), 0, true, nullptr);
  mpAngestelltenUebersichtDekorierer =
    getPavrinManager().getGUIFabrik()->dekoriereHintergrund(bild, mpAngestelltenUebersichtMenue);
  CSollImmerGezeigtWerdenStrategie immer(mpAngestelltenUebersichtDekorierer);
  mpAngestelltenUebersichtDekorierer->setSollGezeigtWerdenStrategie(immer);
  mpMutterView->fuegeZu(mpAngestelltenUebersichtDekorierer);
}

void CBuero::zerstoereAngestelltenUebersicht()
{
  if (mpAngestelltenUebersichtDekorierer == nullptr)
    return;
  mpMutterView->entferne(mpAngestelltenUebersichtDekorierer);
  mpAngestelltenUebersichtDekorierer = nullptr;
  mpAngestelltenUebersichtMenue = nullptr;
}
