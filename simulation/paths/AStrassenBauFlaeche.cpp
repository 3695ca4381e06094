/*
 * Decides whether a road or footpath fits on the fields of a walk and lays it there, joining each
 * laid field to its neighbours. Queries and building share one cursor, the area's field iterator,
 * and even the const walks move it; helpers such as wirdBeimBauenUebersprungen and
 * sindAndereStrassenArtenImWeg judge whatever field it stands on. Building goes from
 * StrasseBauenOhneSicherheitsabfrage to StrassenStueckErmitteln for each direction, which steps to
 * the neighbour, has versucheStrasseZuErgaenzen add the return piece there, and steps back. Each
 * change is recorded together with the field's state before it.
 */
#include "simulation/paths/AStrassenBauFlaeche.h"

#include "foundation/CHelfer.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CStrassenBauFlaechenIterator.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <memory>
#include <ostream>

namespace
{
// Half a turn on the ring of eight directions: 3 gives 7, and 5 gives 9 % 8 = 1.
CHimmelsRichtung gegenRichtungVon(const CHimmelsRichtung & richtung)
{
  return CHimmelsRichtung(static_cast<unsigned char>((richtung() + 4) % 8));
}

// The setting's kind, or -1 without a setting: an unknown setting name leaves the parameters
// without one, and no rule may then read it.
int getWeltTypOderKeiner()
{
  if (!ASimulationsParameterKlient::existiertSimulationsParameter())
    return -1;
  const IUrlaubsWelt * welt = ASimulationsParameterKlient::getUrlaubsWelt();
  return welt == nullptr ? -1 : static_cast<int>(welt->getTyp());
}
} // namespace

AStrassenBauFlaeche::AStrassenBauFlaeche(CMap * map, const CKoordinate & start, const CKoordinate & ende)
{
  setzeRoute(map, start, ende);
}

AStrassenBauFlaeche::AStrassenBauFlaeche(const ABauFlaeche & flaeche, const CKoordinate & start, const CKoordinate & ende)
{
  setzeRoute(flaeche.getMap(), start, ende);
}

AStrassenBauFlaeche::AStrassenBauFlaeche(const ABauFlaeche & flaeche) : ABauFlaeche(flaeche) {}

// The route is worked out afresh from the other area's two ends. Without a route there, the walk
// stays as the base copy left it.
AStrassenBauFlaeche::AStrassenBauFlaeche(const AStrassenBauFlaeche & andere) : ABauFlaeche(andere)
{
  if (const CStrassenBauFlaechenIterator * route = andere.getStrassenBauIterator())
    setzeRoute(andere.getMap(), route->getStartKoordinate(), route->getEndKoordinate());
}

AStrassenBauFlaeche::AStrassenBauFlaeche(std::istream & ein) : ABauFlaeche(ein)
{
  // Read into a local first, so that a failed read leaves the walk of the base part in place; only
  // a complete route is handed over.
  auto route = std::make_unique<CStrassenBauFlaechenIterator>(ein);
  if (ein)
    setFlaechenIterator(std::move(route));
}

AStrassenBauFlaeche::~AStrassenBauFlaeche() = default;

void AStrassenBauFlaeche::setzeRoute(CMap * map, const CKoordinate & start, const CKoordinate & ende)
{
  // The temporary area only supplies the iterator over the rectangle between the two fields; the
  // ends go in separately because the route answers for them later.
  const CBauFlaeche geometrie(map, start, ende);
  setFlaechenIterator(std::make_unique<CStrassenBauFlaechenIterator>(geometrie.getIterator(), start, ende));
}

const CStrassenBauFlaechenIterator * AStrassenBauFlaeche::getStrassenBauIterator() const
{
  return dynamic_cast<const CStrassenBauFlaechenIterator *>(&getFlaechenIterator());
}

CKoordinate AStrassenBauFlaeche::getStartKoordinate() const
{
  const CStrassenBauFlaechenIterator * route = getStrassenBauIterator();
  return route != nullptr ? route->getStartKoordinate() : getFeldKoordinate();
}

CKoordinate AStrassenBauFlaeche::getEndKoordinate() const
{
  const CStrassenBauFlaechenIterator * route = getStrassenBauIterator();
  return route != nullptr ? route->getEndKoordinate() : getFeldKoordinate();
}

bool AStrassenBauFlaeche::istStrassenArt(unsigned int strassenArt)
{
  return strassenArt == mcSA_SpielerStrasse || strassenArt == mcSA_KartenStrasse;
}

// Rewinds the shared cursor, so a call from inside another walk would restart that walk.
bool AStrassenBauFlaeche::istLeer() const
{
  CBauFlaechenIterator & it = getFlaechenIterator();
  it.Anfang();
  return it.istFertig();
}

bool AStrassenBauFlaeche::istEbenGenugFuerStrassen(unsigned int strassenArt) const
{
  if (strassenArt == mcSA_Fussweg && getWeltTypOderKeiner() == UW_TiefseeWelt)
    return istEben();
  return getFlaechenIterator().istEbenGenug();
}

bool AStrassenBauFlaeche::istStrasseBauenMoeglich(unsigned int strassenArt) const
{
  return warumKeineStrasse(strassenArt) == nullptr;
}

// The first rule that fails gives the reason, so a building on steep ground is reported as a
// building. The empty walk is tested first, since the later rules would have no field to judge.
const char * AStrassenBauFlaeche::warumKeineStrasse(unsigned int strassenArt) const
{
  if (istLeer())
    return "Der Weg ist versperrt";
  // The literal is split because a hex escape swallows every hex digit after it: the b and e of
  // the next word would otherwise become part of the character.
  if (!istTeilDerMap())
    return "Der Weg f\xFChrt \xFC" "ber den Kartenrand";
  if (!istOhneGebaeude())
    return "Ein Geb\xE4ude steht im Weg";
  if (!istEbenGenugFuerStrassen(strassenArt))
    return "Das Gel\xE4nde ist zu steil";
  if (!istOhneWasser())
    return "Wasser im Weg";
  // Only the player road is refused here; a map road or footpath over the same beach goes on to
  // the rock test.
  if (getWeltTypOderKeiner() == UW_StrandWelt && strassenArt == mcSA_SpielerStrasse &&
      (hatUntergrund(mcUA_Strand) || hatUntergrund(mcUA_TopStrand)))
    return "Keine Stra\xDF" "e auf dem Strand";
  if (hatUntergrund(mcUA_Fels))
    return "Fels im Weg";
  return nullptr;
}

// Stops at the first unfit field. An empty walk answers true, so a blocked route has to be caught
// by istLeer or warumKeineStrasse.
bool AStrassenBauFlaeche::kannStrasseVollstaendigGebautWerden(unsigned int strassenArt) const
{
  CBauFlaechenIterator & it = getFlaechenIterator();
  const ISpieler * spieler = getFlaechenSpieler();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    if (!it.istTeilDerMap() || sindAndereStrassenArtenImWeg(strassenArt))
      return false;
    if (spieler != nullptr && !spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(it.getKoordinate()))
      return false;
  }
  return true;
}

// Without a player, or with the flag "Editieren" set, no field counts as outside.
bool AStrassenBauFlaeche::istAusserhalbDesSpielerGebiets(const CKoordinate & feld) const
{
  const ISpieler * spieler = getFlaechenSpieler();
  return spieler != nullptr && !istGlobalesFlagGesetzt("Editieren") &&
         !spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(feld);
}

bool AStrassenBauFlaeche::wirdBeimBauenUebersprungen(unsigned int strassenArt) const
{
  const CBauFlaechenIterator & it = getFlaechenIterator();
  return !it.istTeilDerMap() || sindAndereStrassenArtenImWeg(strassenArt) ||
         istAusserhalbDesSpielerGebiets(it.getKoordinate());
}

int AStrassenBauFlaeche::getAnzahlNeuerStrassenFelder(unsigned int strassenArt) const
{
  CBauFlaechenIterator & it = getFlaechenIterator();
  int anzahl = 0;
  // The skip test comes first, so the field is looked at only when it lies on the map. With five
  // fields, one skipped and two carrying the kind already, the answer is 2.
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (!wirdBeimBauenUebersprungen(strassenArt) && !it.getFeld().istVonStrassenArt(strassenArt))
      ++anzahl;
  return anzahl;
}

std::vector<CKoordinate> AStrassenBauFlaeche::getFelderDerStrassenArt(unsigned int strassenArt) const
{
  std::vector<CKoordinate> felder;
  CBauFlaechenIterator & it = getFlaechenIterator();
  // The map test must lead, because the kind is read before the skip test. A field that already
  // has a player road is skipped when laying another, yet it belongs in the list through its own
  // kind.
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (it.istTeilDerMap() && (it.getFeld().istVonStrassenArt(strassenArt) || !wirdBeimBauenUebersprungen(strassenArt)))
      felder.push_back(it.getKoordinate());
  return felder;
}

void AStrassenBauFlaeche::StrasseBauenOhneSicherheitsabfrage(unsigned int strassenArt)
{
  CBauFlaechenIterator & it = getFlaechenIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    if (wirdBeimBauenUebersprungen(strassenArt))
      continue;
    unsigned int stueck = 0;
    // A ramp gets pieces only along its slope, on the axis 1-5 or 3-7; a field that is no ramp
    // tries all four directions.
    if (it.istRampeNOSW() || it.istRampeSWNO())
      stueck = StrassenStueckErmitteln(1, strassenArt) | StrassenStueckErmitteln(5, strassenArt);
    else if (it.istRampeNWSO() || it.istRampeSONW())
      stueck = StrassenStueckErmitteln(3, strassenArt) | StrassenStueckErmitteln(7, strassenArt);
    else
      for (unsigned char richtung : {1, 3, 5, 7})
        stueck |= StrassenStueckErmitteln(richtung, strassenArt);
    // Taken after the pieces are found and before the field changes. By then the cursor is back on
    // this field, and changed neighbours are already recorded. A field without any joining piece
    // still gets the kind.
    const CFeldErweitert vorher(it);
    it.getFeldNichtConst().addStrasse(strassenArt, stueck);
    getMapVeraenderungen().emplace_back(it, vorher);
  }
}

// Tests the whole axis through the field, not just one side: for direction 3, another kind's piece
// at 3 or 7 disturbs, while one at 1 or 5 does not.
bool AStrassenBauFlaeche::stoerenStueckeAndererStrassenArten(const CHimmelsRichtung & richtung,
                                                             const CHimmelsRichtung & gegenRichtung,
                                                             unsigned int strassenArt) const
{
  const unsigned int andere = getFlaechenIterator().getFeld().getStrasseConst().getAlleStueckeVonAnderenArten(strassenArt);
  return (andere & (richtung.getBitWert4() | gegenRichtung.getBitWert4())) != 0;
}

bool AStrassenBauFlaeche::sindAndereStrassenArtenImWeg(unsigned int strassenArt) const
{
  const CFeld & feld = getFlaechenIterator().getFeld();
  // For a road, a field with either road kind is in the way, even one of the same kind; footpaths
  // go straight to the test of the pieces.
  if (istStrassenArt(strassenArt) && feld.istVonStrassenArt(mcSA_SpielerStrasse | mcSA_KartenStrasse))
    return true;
  switch (feld.getStrasseConst().getAlleStueckeVonAnderenArten(strassenArt))
  {
  case mcSS_KeineVerbindung:
  case mcSS_LU:
  case mcSS_RU:
  case mcSS_RO:
  case mcSS_LURO:
  case mcSS_LO:
  case mcSS_LORU:
    return false;
  default:
    return true;
  }
}

// Returns the bit of the piece towards the neighbour, or 0. For direction 3 the neighbour first
// gets its piece at 7, and only if that works does this field get its own at 3. Since a later
// field of the walk finds the earlier one already laid, it closes the joint for both.
unsigned int AStrassenBauFlaeche::StrassenStueckErmitteln(const CHimmelsRichtung & richtung, unsigned int strassenArt)
{
  const CHimmelsRichtung gegen = gegenRichtungVon(richtung);
  if (stoerenStueckeAndererStrassenArten(richtung, gegen, strassenArt))
    return 0;
  CBauFlaechenIterator & it = getFlaechenIterator();
  it.Bewegung(richtung);
  unsigned int ergebnis = 0;
  // The border field stands for every position off the map and must never carry a piece.
  if (it.istTeilDerMap())
  {
    const CFeld & nachbar = it.getFeld();
    // Player and map roads join each other; the neighbour's new piece is of the neighbour's own
    // kind.
    if (istStrassenArt(strassenArt))
    {
      if (nachbar.istVonStrassenArt(mcSA_SpielerStrasse) && versucheStrasseZuErgaenzen(mcSA_SpielerStrasse, gegen))
        ergebnis = richtung.getBitWert4();
      if (nachbar.istVonStrassenArt(mcSA_KartenStrasse) && versucheStrasseZuErgaenzen(mcSA_KartenStrasse, gegen))
        ergebnis = richtung.getBitWert4();
    }
    else if (nachbar.istVonStrassenArt(strassenArt) && versucheStrasseZuErgaenzen(strassenArt, gegen))
      ergebnis = richtung.getBitWert4();
    // A building needs no piece in return, so its field stays unchanged. A footpath may join any
    // building, a road only one with the access "KfzZugang".
    if (istGlobalesFlagGesetzt("FussgaengerLaufenInDieHaeuser") && !nachbar.hatKeinGebaeude() &&
        (!istStrassenArt(strassenArt) || nachbar.getGebaeude().hatZugang("KfzZugang")))
      ergebnis = richtung.getBitWert4();
  }
  // The caller goes on to change the field under the cursor, so every path that stepped away must
  // come back here.
  it.Bewegung(gegen);
  return ergebnis;
}

// Works on the neighbour, where the cursor stands during the call. It refuses, changing nothing,
// when another kind has a piece on the same axis; a crossing one at right angles is accepted.
bool AStrassenBauFlaeche::versucheStrasseZuErgaenzen(unsigned int strassenArt, const CHimmelsRichtung & richtung)
{
  CBauFlaechenIterator & it = getFlaechenIterator();
  const CStrasse & strasse = it.getFeld().getStrasseConst();
  const unsigned int achse = richtung.getBitWert4() | gegenRichtungVon(richtung).getBitWert4();
  if (strasse.istVonAndererStrassenArt(strassenArt) && (strasse.getAlleStueckeVonAnderenArten(strassenArt) & achse) != 0)
    return false;
  const CFeldErweitert vorher(it);
  it.getFeldNichtConst().addStrasse(strassenArt, richtung.getBitWert4());
  getMapVeraenderungen().emplace_back(it, vorher);
  return true;
}

std::ostream & operator<<(std::ostream & aus, const AStrassenBauFlaeche & flaeche)
{
  aus << static_cast<const ABauFlaeche &>(flaeche);
  if (const CStrassenBauFlaechenIterator * route = flaeche.getStrassenBauIterator())
    aus << *route;
  else
    aus << CStrassenBauFlaechenIterator(flaeche.getIterator(), flaeche.getFeldKoordinate(), flaeche.getFeldKoordinate());
  return aus << ' ';
}
