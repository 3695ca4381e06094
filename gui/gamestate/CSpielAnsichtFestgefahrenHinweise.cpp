// The game view's word about a builder of the local player who is stuck: he finds no way to his site.

#include "gui/gamestate/CSpielAnsicht.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <string>

void CSpielAnsicht::wennAngestellterAendertZustand(CAngestellter * angestellter)
{
  auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(angestellter);
  if (bauarbeiter == nullptr || !bauarbeiter->findetKeinenWegZurBaustelle() || !bauarbeiter->hatBaustelle() ||
      bauarbeiter->getArbeitgeberConst() == nullptr || !bauarbeiter->getArbeitgeberConst()->istLokalerSpieler() ||
      getMap() == nullptr)
    return;
  const CBaustelle & baustelle = bauarbeiter->getBaustelle();
  std::wstring text = CHelfer::string2wstring(getAnzeigeName(*bauarbeiter)) + L": ";
  for (const CText & teil : bauarbeiter->getAktionsTextSchluessel())
    text += CUText(teil.getText()).getText();
  CLog::info("Spielansicht: " + getAnzeigeName(*bauarbeiter) + " findet keinen Weg zur Baustelle bei " +
             std::to_string(baustelle.getBauFlaeche().getFeldKoordinate().getSpalte()) + "," +
             std::to_string(baustelle.getBauFlaeche().getFeldKoordinate().getZeile()));
  zeigeHinweisUeberFeld(text, baustelle.getBauFlaeche().getFeldKoordinate());
}

void CSpielAnsicht::zeigeHinweisUeberFeld(const std::wstring & text, const CKoordinate & feld)
{
  if (getMap() == nullptr)
    return;
  const CSpielZustand & zustand = getSpielZustand();
  const CFloatVektor2D ort = getMap()->Koordinate2PixelFloat(feld);
  const float zoom = zustand.getZoomfaktorSpielansicht();
  const CIntvector2D ansicht = zustand.getSpielansichtsPosition();
  const CIntvector2D ueber(static_cast<int>((ort.getX() - static_cast<float>(ansicht.getX())) / zoom),
                           static_cast<int>((ort.getY() - static_cast<float>(ansicht.getY())) / zoom));
  // A place off the screen still gets its word, in the middle, so that nothing is stuck unseen.
  if (ueber.getX() < 0 || ueber.getY() < 0 || ueber.getX() >= getBreite() || ueber.getY() >= getHoehe())
    zeigeHinweisInDerMitte(text, mcFarbeAblehnung);
  else
    zeigeHinweis(text, ueber, mcFarbeAblehnung);
}
