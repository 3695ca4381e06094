// The game view's word about what of the local player's is stuck on the map: a builder who finds no
// way to his site, a hotel that no guest can reach or that keeps none.

#include "gui/gamestate/CSpielAnsicht.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <list>
#include <set>
#include <string>
#include <utility>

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
  // The cause as the order's refusal at the pointer names it, for a site that lost its way after
  // the order: a tube flooded since, or a link that is missing.
  // The whole refusal is what the dictionary knows: its part after the builder is taken once it reads
  // as the player's words, so that both say the same.
  std::string ursache;
  if (!bauarbeiter->kannBauFlaecheErreichen(baustelle.getBauFlaeche()))
  {
    const std::wstring grund = CUText(bauarbeiter->wirdVonFlutAbgeschnitten(baustelle.getBauFlaeche())
                                        ? CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet
                                        : CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar)
                                 .getText();
    const std::size_t stelle = grund.find(L": ");
    const std::wstring teil = stelle == std::wstring::npos ? grund : grund.substr(stelle + 2);
    ursache = CHelfer::wstring2string(teil);
    text += L" \u2013 " + teil;
  }
  CLog::info("Spielansicht: " + getAnzeigeName(*bauarbeiter) + " findet keinen Weg zur Baustelle bei " +
             std::to_string(baustelle.getBauFlaeche().getFeldKoordinate().getSpalte()) + "," +
             std::to_string(baustelle.getBauFlaeche().getFeldKoordinate().getZeile()) +
             (ursache.empty() ? std::string() : ": " + ursache));
  zeigeHinweisUeberFeld(text, baustelle.getBauFlaeche().getFeldKoordinate());
}

bool CSpielAnsicht::getSchirmOrtVonFeld(const CKoordinate & feld, CIntvector2D & ueber) const
{
  if (getMap() == nullptr)
    return false;
  const CSpielZustand & zustand = getSpielZustand();
  const CFloatVektor2D ort = getMap()->Koordinate2PixelFloat(feld);
  const float zoom = zustand.getZoomfaktorSpielansicht();
  const CIntvector2D ansicht = zustand.getSpielansichtsPosition();
  ueber = CIntvector2D(static_cast<int>((ort.getX() - static_cast<float>(ansicht.getX())) / zoom),
                       static_cast<int>((ort.getY() - static_cast<float>(ansicht.getY())) / zoom));
  return ueber.getX() >= 0 && ueber.getY() >= 0 && ueber.getX() < getBreite() && ueber.getY() < getHoehe();
}

void CSpielAnsicht::zeigeHinweisUeberFeld(const std::wstring & text, const CKoordinate & feld)
{
  if (getMap() == nullptr)
    return;
  // A place off the screen still gets its word, in the middle, so that nothing is stuck unseen.
  CIntvector2D ueber;
  if (!getSchirmOrtVonFeld(feld, ueber))
    zeigeHinweisInDerMitte(text, mcFarbeAblehnung);
  else
    zeigeHinweis(text, ueber, mcFarbeAblehnung);
}

void CSpielAnsicht::pruefeGaesteErreichbarkeit()
{
  if (!existiertLokalerSpieler() || getMap() == nullptr)
    return;
  const std::list<IGebaeude *> & gebaeudeListe = static_cast<ISpieler &>(getLokalerSpieler()).getGebaeudeDesSpielers();
  // A site that becomes its building keeps the place but not the identity, so the identities say
  // when the buildings changed; the generation says when a way came, went or flooded.
  std::uint64_t gebaeudeStand = gebaeudeListe.size();
  for (const IGebaeude * gebaeude : gebaeudeListe)
    if (gebaeude != nullptr)
      gebaeudeStand = gebaeudeStand * 1000003u + gebaeude->getGebaeudeID().getWert();
  const std::pair<std::uint64_t, std::uint64_t> stand{CUrlauber::getStandDerGaesteWege(), gebaeudeStand};
  if (stand == mErreichbarkeitGeprueft)
    return;
  mErreichbarkeitGeprueft = stand;
  std::set<std::uint32_t> gesehen, unerreichbar, ohneGaeste;
  for (IGebaeude * gebaeude : gebaeudeListe)
  {
    // The list holds a building of several fields once per field: the simulation is asked once for
    // the building, and it gets one word.
    if (gebaeude == nullptr)
      continue;
    const std::uint32_t id = gebaeude->getGebaeudeID().getWert();
    if (!gesehen.insert(id).second)
      continue;
    // A hotel guests reach but leave at once, or an attraction no hotel's guest can walk to.
    if (const char * abreise = CUrlauber::warumOhneGaeste(*gebaeude))
    {
      ohneGaeste.insert(id);
      if (mOhneGaesteGemeldet.count(id) == 0)
      {
        const CKoordinate & feld = gebaeude->getKoordinate();
        CLog::info("Spielansicht: " + gebaeude->getGebaeudeTyp().getName() + " bei " + std::to_string(feld.getSpalte()) +
                   "," + std::to_string(feld.getZeile()) + ": " + abreise);
        zeigeHinweisUeberFeld(CUText(gebaeude->getGebaeudeTyp().getName()).getText() + L": " + CUText(abreise).getText(),
                              feld);
      }
      continue;
    }
    if (!CUrlauber::istFuerKeinenGastErreichbar(*gebaeude))
      continue;
    // Once for as long as it stays cut off: the building's window says it for as long as it lasts.
    unerreichbar.insert(id);
    if (mUnerreichbarGemeldet.count(id) != 0)
      continue;
    std::string name = gebaeude->getGebaeudeTyp().getName();
    if (const CBaustelle * baustelle = CBaustelle::getBaustelle(gebaeude->getKoordinate());
        gebaeude->istBaustelle() && baustelle != nullptr && baustelle->getGebaeudeTyp() != nullptr)
      name = baustelle->getGebaeudeTyp()->getName();
    const CKoordinate & feld = gebaeude->getKoordinate();
    // The cause as the place's preview named it: a flooded tube, a path not joined, no path.
    const ISpieler & spieler = getLokalerSpieler();
    const char * grund = CUrlauber::warumBauplatzUnerreichbar(&spieler, CBauFlaeche(getMap(), *gebaeude), nullptr);
    CLog::info("Spielansicht: " + name + " bei " + std::to_string(feld.getSpalte()) + "," +
               std::to_string(feld.getZeile()) + " ist fuer keinen Gast erreichbar" +
               (grund != nullptr ? std::string(": ") + grund : std::string()));
    zeigeHinweisUeberFeld(CUText(name).getText() + L": " +
                            (grund != nullptr ? L"Kein Gast kann es erreichen. " + CUText(grund).getText()
                                              : CUText(CUrlauber::mcHotelUnerreichbar).getText()),
                          feld);
  }
  mUnerreichbarGemeldet = std::move(unerreichbar);
  mOhneGaesteGemeldet = std::move(ohneGaeste);
}
