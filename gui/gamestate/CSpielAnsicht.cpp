#include "gui/gamestate/CSpielAnsicht.h"

#include "foundation/CKoordinate.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/map/CBauFlaeche.h"

CSpielAnsicht::CSpielAnsicht(const CViewRechteck & rechteck, bool) : CTView(rechteck)
{
  ASpielAnsichtKlient::setSpielAnsicht(this);
  getSpielZustand().bestimmeMapAusschnitt();
  setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(this));
  mpCursor = std::make_unique<CSpielAnsichtsCursor>();
  if (CMap * map = existiertSimulation() ? getMapConst() : nullptr)
    mpCursor->setzeBauFlaeche(CBauFlaeche(map, CKoordinate(0, 0), 1, 1));
  mpEngine = std::make_unique<CSpielAnsichtsEngine>(getPavrinManager());
  WechselInInfoModus();
}

CSpielAnsicht::~CSpielAnsicht()
{
  mpEngine.reset();
  mpCursor.reset();
  ASpielAnsichtKlient::setSpielAnsicht(nullptr);
}

void CSpielAnsicht::WechselInInfoModus() { getSpielZustand().setSpielAnsichtsModus(SAM_Info, nullptr); }

void CSpielAnsicht::initialisiere()
{
  mpEngine->initialisiere();
  mpEngine->berechneGesamtListen();
}

void CSpielAnsicht::zeigeDich()
{
  if (mpEngine)
    mpEngine->malen();
}

void CSpielAnsicht::ZeichenflaecheWurdeNeuFestgelegt()
{
  if (mpEngine)
    mpEngine->setzeZeichenflaeche(getZeichenflaeche().getGrafikObjekt());
}
