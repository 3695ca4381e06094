#include "agents/office/CBuero.h"

#include "agents/commands/CAgentenBefehlsFabrik.h"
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
  mpAgentenBefehlsFabrik.reset();
}

void CBuero::wennAenderungOffenesMenue(TMenue, TMenue neu)
{
  zerstoereTukanMenue();
  zerstoereAngestelltenUebersicht();
  if (neu == MENUE_Tukan)
  {
    erstelleTukanMenue();
    mpTukanMenue->setSichtbar(true);
  }
  else if (neu == MENUE_AngestelltenUebersicht)
    erstelleAngestelltenUebersicht();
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
