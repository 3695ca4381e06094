/*
 * Clears an area for a builder by passing the work to one of two other orders. findeErstesGebaeude
 * picks the case: if a building is found, a demolition order for its field is made on the spot;
 * otherwise the road order gets the whole area. istAusfuehrbar and fuehreAus each search afresh,
 * so the choice follows the map at the time of the call, not the state when the order was given.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstFlaecheAb.h"

#include "foundation/CHelfer.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterReisstGebaeudeAb.h"
#include "simulation/commands/CSimulationsBefehlWegAbreissen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName
  CSimulationsBefehlBauarbeiterReisstFlaecheAb::mKlassenName("CSimulationsBefehlBauarbeiterReisstFlaecheAb");
const CSimulationsBefehlBauarbeiterReisstFlaecheAb
  CSimulationsBefehlBauarbeiterReisstFlaecheAb::mRegistriereDies(CSimulationsBefehlBauarbeiterReisstFlaecheAb::mKlassenName);

CSimulationsBefehlBauarbeiterReisstFlaecheAb::CSimulationsBefehlBauarbeiterReisstFlaecheAb() = default;

CSimulationsBefehlBauarbeiterReisstFlaecheAb::CSimulationsBefehlBauarbeiterReisstFlaecheAb(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterReisstFlaecheAb::CSimulationsBefehlBauarbeiterReisstFlaecheAb(CBauarbeiter & bauarbeiter,
                                                                                           CBauFlaeche & flaeche)
  : mpBauarbeiter(&bauarbeiter), mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{
  setHandelnderSpieler(bauarbeiter.getArbeitgeber());
}

CSimulationsBefehlBauarbeiterReisstFlaecheAb::CSimulationsBefehlBauarbeiterReisstFlaecheAb(
  const CSimulationsBefehlBauarbeiterReisstFlaecheAb & anderer)
  : TSimulationsBefehl(anderer), mpBauarbeiter(anderer.mpBauarbeiter),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr)
{}

CSimulationsBefehlBauarbeiterReisstFlaecheAb::~CSimulationsBefehlBauarbeiterReisstFlaecheAb() = default;

bool CSimulationsBefehlBauarbeiterReisstFlaecheAb::istAusfuehrbar() const
{
  // The area is tested before its map is asked for, and both before the search below, which
  // dereferences them untested.
  if (mpBauarbeiter == nullptr || !mpBauarbeiter->hatArbeitgeber() || !mpBauFlaeche || mpBauFlaeche->getMap() == nullptr)
    return false;
  // What the execution does, asked beforehand: the first building decides; without one, the roads go.
  CMap * map = mpBauFlaeche->getMap();
  // With a footpath on the first field and a building on the third, only the building's check
  // counts; the footpath cannot make a refused order valid.
  if (const std::optional<CKoordinate> gebaeude = findeErstesGebaeude())
    return CSimulationsBefehlBauarbeiterReisstGebaeudeAb(*mpBauarbeiter, CMapIterator(map, *gebaeude)).istAusfuehrbar();
  bool kartenStrasse = false;
  CBauFlaechenIterator feld = mpBauFlaeche->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const CKoordinate k = feld.getKoordinate();
    // The map test must come first, as getFeld is called only for coordinates on the map. Roads
    // inside a conflict area do not count as something to clear.
    if (!map->istFeldKoordinateTeilDerMap(k) || CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(k))
      continue;
    const CFeld & f = *map->getFeld(k);
    if (f.istVonStrassenArt(KStrassen::mcSA_Fussweg) || f.istVonStrassenArt(KStrassen::mcSA_SpielerStrasse))
      return true;
    // Only remembered, not returned: a later field may still hold a footpath or player road. The
    // flag just selects the reason given below.
    kartenStrasse = kartenStrasse || f.istVonStrassenArt(KStrassen::mcSA_KartenStrasse);
  }
  // The literals are split after \xDF because a hex escape takes in every hex digit that follows,
  // and the "e" of "en" is one.
  setLetzterFehlerAlsString(kartenStrasse ? "Hier gibt es nichts abzurei\xDF" "en: Die Stra\xDF" "en der Karte bleiben liegen"
                                          : "Hier gibt es nichts abzurei\xDF" "en");
  return false;
}

// Needs an area with a map; callers test both beforehand. Unlike the road search, it does not
// leave out conflict fields, so a building there is found too.
std::optional<CKoordinate> CSimulationsBefehlBauarbeiterReisstFlaecheAb::findeErstesGebaeude() const
{
  CMap * map = mpBauFlaeche->getMap();
  CBauFlaechenIterator feld = mpBauFlaeche->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const CKoordinate k = feld.getKoordinate();
    if (map->istFeldKoordinateTeilDerMap(k) && !map->getFeld(k)->hatKeinGebaeude())
      return k;
  }
  return std::nullopt;
}

void CSimulationsBefehlBauarbeiterReisstFlaecheAb::fuehreAus()
{
  if (mpBauarbeiter == nullptr || !mpBauFlaeche || mpBauFlaeche->getMap() == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter oder keine Flaeche");
    return;
  }
  const bool editor = CHelfer::istGlobalesFlagGesetzt("Editieren");
  // In the editor the right to act for the employer is not asked for, but a builder is still
  // required by the test above.
  if (!editor && !darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                                  "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  CMap * map = mpBauFlaeche->getMap();
  if (const std::optional<CKoordinate> k = findeErstesGebaeude())
  {
    CSimulationsBefehlBauarbeiterReisstGebaeudeAb abriss(*mpBauarbeiter, CMapIterator(map, *k));
    // The inner order's own fuehreAus repeats its check only for orders from text, and this one is
    // built here, so the check is made now. If it refuses, the run ends and the roads stay as
    // well.
    if (editor || abriss.istAusfuehrbar())
      abriss.fuehreAus();
  }
  else
    CSimulationsBefehlWegAbreissen(*mpBauFlaeche).fuehreAus();
}

void CSimulationsBefehlBauarbeiterReisstFlaecheAb::serialisiereNach(std::ostream & aus) const
{
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ';
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterReisstFlaecheAb::serialisiereVon(std::istream & ein)
{
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  if (!flaeche)
    return;
  CBauarbeiter * bauarbeiter = nullptr;
  if (!CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  // Taken over only when area and builder have both been read; a text that breaks off leaves the
  // order as it was.
  mpBauFlaeche = std::move(flaeche);
  mpBauarbeiter = bauarbeiter;
}
