/*
 * Lays a road along a route at once and charges the builder's employer for it. Price, check and
 * building all rest on the same route object, which counts the fields the road would be new on for
 * the player set in it. That player is therefore set when an order is made from a route, after
 * reading, and again before execution. Executing tests the right to act, repeats the check,
 * charges, builds, and then reports the changed fields.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/paths/CStrassenBauFlaechenIterator.h"

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/map/CMap.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlBauarbeiterBautWeg::mKlassenName("CSimulationsBefehlBauarbeiterBautWeg");
const CSimulationsBefehlBauarbeiterBautWeg
  CSimulationsBefehlBauarbeiterBautWeg::mRegistriereDies(CSimulationsBefehlBauarbeiterBautWeg::mKlassenName);

CSimulationsBefehlBauarbeiterBautWeg::CSimulationsBefehlBauarbeiterBautWeg(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterBautWeg::CSimulationsBefehlBauarbeiterBautWeg(CStrassenBauFlaeche & route,
                                                                           unsigned char strassenArt,
                                                                           CBauarbeiter * bauarbeiter)
  : mpBauarbeiter(bauarbeiter), mStrassenArt(strassenArt),
    mpStrassenBauFlaeche(std::make_unique<CStrassenBauFlaeche>(route))
{
  setzeSpielerDerRoute();
}

CSimulationsBefehlBauarbeiterBautWeg::CSimulationsBefehlBauarbeiterBautWeg(const CIntvector2D & start,
                                                                           const CKoordinate & ende,
                                                                           unsigned char strassenArt,
                                                                           CBauarbeiter * bauarbeiter)
  : mpBauarbeiter(bauarbeiter), mStrassenArt(strassenArt),
    mpStrassenBauFlaeche(
      std::make_unique<CStrassenBauFlaeche>(CBefehlsHilfe::getSimulationsMap(), CKoordinate(start), ende))
{
  setzeSpielerDerRoute();
}

// The copy gets a route object of its own, while the builder is shared; an order without a route
// stays without one.
CSimulationsBefehlBauarbeiterBautWeg::CSimulationsBefehlBauarbeiterBautWeg(
  const CSimulationsBefehlBauarbeiterBautWeg & anderer)
  : TSimulationsBefehl(anderer), KStrassen(anderer), mpBauarbeiter(anderer.mpBauarbeiter),
    mStrassenArt(anderer.mStrassenArt),
    mpStrassenBauFlaeche(
      anderer.mpStrassenBauFlaeche ? std::make_unique<CStrassenBauFlaeche>(*anderer.mpStrassenBauFlaeche) : nullptr)
{}

CSimulationsBefehlBauarbeiterBautWeg::~CSimulationsBefehlBauarbeiterBautWeg() = default;

// The route's player decides whose catchment the road must stay in: always the builder's employer,
// never what a text said.
void CSimulationsBefehlBauarbeiterBautWeg::setzeSpielerDerRoute()
{
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (mpStrassenBauFlaeche)
    mpStrassenBauFlaeche->setSpieler(arbeitgeber);
  // An order read from text keeps the acting player it came with. With the employer put in his
  // place, the later test of whether he may act for the employer would compare the employer with
  // himself.
  if (!istAusText())
    setHandelnderSpieler(arbeitgeber);
}

int CSimulationsBefehlBauarbeiterBautWeg::getPreisProFeld(unsigned char strassenArt) const
{
  // Every kind but the footpath costs the road price, the map road included.
  return strassenArt == mcSA_Fussweg ? mcPreisFussweg : mcPreisStrasse;
}

// Only the fields the road is laid on are paid for: building skips fields outside the employer's
// catchment and fields another kind blocks, and every machine counts them alike before building.
int CSimulationsBefehlBauarbeiterBautWeg::getPreis() const
{
  // On a route of 10 fields where 4 carry the kind and 1 is blocked, 5 are paid for. The route
  // must exist; istAusfuehrbar and fuehreAus test that before they ask.
  return mpStrassenBauFlaeche->getAnzahlNeuerStrassenFelder(mStrassenArt) * getPreisProFeld(mStrassenArt);
}

std::vector<CKoordinate> CSimulationsBefehlBauarbeiterBautWeg::getRoutenFelder() const
{
  const CStrassenBauFlaechenIterator * route =
    mpStrassenBauFlaeche ? mpStrassenBauFlaeche->getStrassenBauIterator() : nullptr;
  return route != nullptr ? route->getRoute() : std::vector<CKoordinate>();
}

std::vector<CKoordinate> CSimulationsBefehlBauarbeiterBautWeg::getWegFelder() const
{
  return mpStrassenBauFlaeche ? mpStrassenBauFlaeche->getFelderDerStrassenArt(mStrassenArt) : std::vector<CKoordinate>();
}

bool CSimulationsBefehlBauarbeiterBautWeg::legtKeinNeuesFeld() const
{
  // Tells a blocked route from a finished one: 0 new fields with 3 lacking the kind gives true, 0
  // new with 0 lacking gives false, as the road is there already.
  return mpStrassenBauFlaeche->getAnzahlNeuerStrassenFelder(mStrassenArt) == 0
         && mpStrassenBauFlaeche->getAnzahlFelderOhneStrassenArt(mStrassenArt) > 0;
}

bool CSimulationsBefehlBauarbeiterBautWeg::istAusfuehrbar()
{
  setLetzterFehlerAlsString("");
  ISpieler * arbeitgeber = CBefehlsHilfe::getArbeitgeber(mpBauarbeiter);
  if (arbeitgeber == nullptr || !mpStrassenBauFlaeche)
    return false;
  bool ergebnis = true;
  if (!arbeitgeber->hatGenugGeld(getPreis()))
  {
    setLetzterFehlerAlsString("Nicht genug Geld");
    ergebnis = false;
  }
  // Runs even when the money is short and empties the text, so "Nicht genug Geld" is left only
  // when money is the sole obstacle.
  if (!mpStrassenBauFlaeche->istStrasseBauenMoeglich(mStrassenArt) || legtKeinNeuesFeld())
  {
    setLetzterFehlerAlsString("");
    ergebnis = false;
  }
  return ergebnis;
}

const char * CSimulationsBefehlBauarbeiterBautWeg::warumNichtBaubar() const
{
  if (!mpStrassenBauFlaeche)
    return "Kein Weg";
  // The route's own reason comes first; the fields are counted only when the route names no
  // obstacle.
  if (const char * grund = mpStrassenBauFlaeche->warumKeineStrasse(mStrassenArt))
    return grund;
  return legtKeinNeuesFeld() ? "Kein freies Feld im eigenen Gebiet" : nullptr;
}

void CSimulationsBefehlBauarbeiterBautWeg::fuehreAus()
{
  if (mpBauarbeiter == nullptr || !mpStrassenBauFlaeche)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter oder kein Weg");
    return;
  }
  if (!darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                       "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  // Must come before the check and the price, since both count fields by the catchment of the
  // route's player.
  setzeSpielerDerRoute();
  if (!pruefeErneut([this] { return istAusfuehrbar(); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(),
                         legtKeinNeuesFeld() ? "kein Feld des Weges liegt frei im Gebiet des Spielers"
                                             : "der Weg ist nicht mehr baubar oder nicht mehr bezahlbar");
    return;
  }
  // Charged before building: afterwards the fields carry the kind, so the count of new ones would
  // be 0 and the price with it.
  CBefehlsHilfe::bezahle(*mpBauarbeiter, getPreis());
  mpStrassenBauFlaeche->StrasseBauenOhneSicherheitsabfrage(mStrassenArt);
  CBefehlsHilfe::meldeStrassenGebaut(mpStrassenBauFlaeche->getMap(), mpStrassenBauFlaeche->getMapVeraenderungen());
  // Emptied after the report so that a second run of the same order would not announce these
  // fields again.
  mpStrassenBauFlaeche->clearMapVeraenderungen();
}

void CSimulationsBefehlBauarbeiterBautWeg::serialisiereNach(std::ostream & aus) const
{
  if (mpStrassenBauFlaeche)
    aus << *mpStrassenBauFlaeche;
  aus << ' ' << static_cast<char>(mStrassenArt) << ' ';
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
}

void CSimulationsBefehlBauarbeiterBautWeg::serialisiereVon(std::istream & ein)
{
  auto route = std::make_unique<CStrassenBauFlaeche>(ein);
  if (!ein)
    return;
  CBefehlsHilfe::leseArt(ein, mStrassenArt, CBefehlsHilfe::istStrassenArt, "Strassenart");
  CBauarbeiter * bauarbeiter = nullptr;
  if (!CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  mpStrassenBauFlaeche = std::move(route);
  mpBauarbeiter = bauarbeiter;
  // Needs the builder just taken over, because the route's player is found through him.
  setzeSpielerDerRoute();
}
