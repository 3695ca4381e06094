/*
 * Drives a computer player's builders through one shared phase counter, so the plan advances with
 * whichever builder is asked next. A decision runs the handler of the current phase, which
 * executes at most one order and moves the phase on when its work is done or blocked. Phases 0 to
 * 4 form a loop: border roads, footpaths, beach ground, buildings, a further information office. A
 * failure count carried around that loop decides when a further office is tried and when the loop
 * ends in phase 5. An order is executed only after its command has reported that it can be.
 */
#include "simulation/players/CComputerSpielerLogikBauarbeiter.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapUmkreisIterator.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>

// Offsets are relative to an office at (0, 0). Ring and tips are literal tables, the rays are
// computed. A tip names the two ring fields beside it as predecessors, so (1, -3) can be reached
// from (0, -2) or from (2, -2).
CFusswegMusterUmTI::CFusswegMusterUmTI()
  : mRing{{-1, -1}, {0, -2}, {2, -2}, {3, -1}, {-1, 1}, {0, 2}, {2, 2}, {3, 1}},
    mSpitzen{{{-2, 0}, {{-1, -1}, {-1, 1}}},
             {{1, -3}, {{0, -2}, {2, -2}}},
             {{1, 3}, {{0, 2}, {2, 2}}},
             {{4, 0}, {{3, -1}, {3, 1}}}}
{
  // A group joins one diagonal direction with four starts, two ring fields first and then two
  // tips. The order matters: the builder extends the first ray whose start is already paved, so a
  // ring start takes precedence over a tip.
  const struct
  {
    CKoordinate richtung;
    std::array<CKoordinate, 4> anfaenge;
  } gruppen[] = {
    {{1, -1}, {CKoordinate(2, -2), CKoordinate(3, -1), CKoordinate(4, 0), CKoordinate(1, -3)}},
    {{-1, -1}, {CKoordinate(0, -2), CKoordinate(-1, -1), CKoordinate(-2, 0), CKoordinate(1, -3)}},
    {{1, 1}, {CKoordinate(2, 2), CKoordinate(3, 1), CKoordinate(4, 0), CKoordinate(1, 3)}},
    {{-1, 1}, {CKoordinate(0, 2), CKoordinate(-1, 1), CKoordinate(-2, 0), CKoordinate(1, 3)}},
  };
  for (const auto & gruppe : gruppen)
  {
    std::list<TStrahl> strahlen;
    for (const CKoordinate & anfang : gruppe.anfaenge)
    {
      TStrahl strahl;
      // Index i - 1 makes the predecessor the field one step back along the ray. For start (4, 0)
      // and direction (1, -1) the targets run from (4, 0) to (11, -7), and the first is reached
      // from (3, 1), a ring field.
      for (int i = 0; i < mcStrahlLaenge; ++i)
        strahl.push_back({anfang + gruppe.richtung * i, {anfang + gruppe.richtung * (i - 1)}});
      strahlen.push_back(strahl);
    }
    mStrahlen.push_back(strahlen);
  }
}

// The list order of the beach offsets is the order in which the patches around an office are
// tried.
CComputerSpielerLogikBauarbeiter::CComputerSpielerLogikBauarbeiter(CComputerSpieler * computerSpieler)
  : AComputerSpielerLogik(computerSpieler), mStrandFlaechenVersatz{{-10, 6}, {0, 6}, {0, -6}, {-10, -6}}
{
}

CComputerSpielerLogikBauarbeiter::~CComputerSpielerLogikBauarbeiter() = default;

// Phases 0 to 2 end in a pause whether or not something was built. The handlers of phases 3 and 4
// set their own pause, and only when no order was executed.
void CComputerSpielerLogikBauarbeiter::entscheideDichFuerAngestellten(CAngestellter * angestellter)
{
  auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(angestellter);
  // The handlers use the player and the map without testing them again, so this guard must stay
  // ahead of the switch.
  if (bauarbeiter == nullptr || mpComputerSpieler == nullptr || !existiertSimulation() || getMap() == nullptr)
    return;
  switch (mPhase)
  {
  case 0:
    bearbeiteRandStrassen(*bauarbeiter);
    setzeAngestelltenPause(bauarbeiter);
    break;
  case 1:
    bearbeiteFusswege(*bauarbeiter);
    setzeAngestelltenPause(bauarbeiter);
    break;
  case 2:
    bearbeiteStrandUntergrund(*bauarbeiter);
    setzeAngestelltenPause(bauarbeiter);
    break;
  case 3:
    bearbeiteGebaeudeBau(*bauarbeiter);
    break;
  case 4:
    bearbeiteNeueFeriantenInformation(*bauarbeiter);
    break;
  // Phase 5 ends up here. Nothing in this branch changes the phase, so the builders stay idle
  // until setPhase moves them on.
  default:
    setzeLangeAngestelltenPause(bauarbeiter);
    break;
  }
}

// Counts player roads and map roads, but not footpaths. A coordinate without a field yields false,
// so callers may pass ring coordinates that lie off the map.
bool CComputerSpielerLogikBauarbeiter::hatStrasse(const CKoordinate & feld)
{
  const CFeld * zelle = getMap()->getFeldConst(feld);
  return zelle != nullptr && zelle->getStrasseConst().istVonStrassenArt(mcSA_SpielerStrasse | mcSA_KartenStrasse);
}

// Independent of hatStrasse: one field can carry a footpath and a road, which is the case
// istVorgaengerBegehbar has to examine.
bool CComputerSpielerLogikBauarbeiter::hatFussweg(const CKoordinate & feld)
{
  const CFeld * zelle = getMap()->getFeldConst(feld);
  return zelle != nullptr && zelle->getStrasseConst().istVonStrassenArt(mcSA_Fussweg);
}

// Collects office by office, so a field on the border of two offices appears once for each of
// them. Without a player, simulation or map the result is empty.
std::vector<CKoordinate> CComputerSpielerLogikBauarbeiter::getRandFelder() const
{
  std::vector<CKoordinate> rand;
  if (mpComputerSpieler == nullptr || !existiertSimulation() || getMap() == nullptr)
    return rand;
  for (const IGebaeude * buero : mpComputerSpieler->getFeriantenInformationenListe())
  {
    const CKoordinate mitte = buero->getKoordinate();
    // The ring search goes 2 beyond the catchment value; the border test then picks the fields
    // that count.
    CMapUmkreisIterator ring(getMap(), mitte, mpComputerSpieler->getFeriantenInformationsEinzugsGebiet() + 2);
    for (ring.Anfang(); !ring.istFertig(); ring.Weiter())
      if (ring.istTeilDerMap() &&
          mpComputerSpieler->istKoordinateAmRandDesEinzugsgebietDieserFeriantenInformation(ring.getKoordinate(), mitte))
        rand.push_back(ring.getKoordinate());
  }
  // Where catchment areas overlap, the border of one office can lie inside another's area. Such
  // fields are no outer border and are dropped.
  std::erase_if(rand, [this](const CKoordinate & feld) {
    return mpComputerSpieler->istKoordinateImInnerenDesEinzugsgebietEinerFeriantenInformation(feld);
  });
  return rand;
}

std::vector<CKoordinate>
CComputerSpielerLogikBauarbeiter::getRandFelderMitStrasse(const std::vector<CKoordinate> & randFelder) const
{
  std::vector<CKoordinate> mitStrasse;
  for (const CKoordinate & feld : randFelder)
    if (hatStrasse(feld))
      mitStrasse.push_back(feld);
  return mitStrasse;
}

// Five border fields with a road are enough to go on to the footpaths. Below that, a successful
// road keeps phase 0 for the next turn and clears the failure count, while a failure is counted
// and still moves on, so an unreachable border cannot hold up the plan.
void CComputerSpielerLogikBauarbeiter::bearbeiteRandStrassen(CBauarbeiter & bauarbeiter)
{
  const std::vector<CKoordinate> rand = getRandFelder();
  const std::vector<CKoordinate> strassen = getRandFelderMitStrasse(rand);
  if (strassen.size() >= 5)
  {
    mPhase = 1;
    return;
  }
  if (baueStrasseZumRand(bauarbeiter, rand, strassen))
    mAnzahlFehlschlaege = 0;
  else
  {
    mPhase = 1;
    ++mAnzahlFehlschlaege;
  }
}

// Tries to connect one border field to the road network, preferring fields far from border fields
// that already have a road. This spreads the connections along the border instead of bunching
// them.
bool CComputerSpielerLogikBauarbeiter::baueStrasseZumRand(CBauarbeiter & bauarbeiter,
                                                          const std::vector<CKoordinate> & randFelder,
                                                          const std::vector<CKoordinate> & strassenFelder)
{
  CMap * map = getMap();
  std::multimap<float, CKoordinate> kandidaten;
  for (const CKoordinate & feld : randFelder)
  {
    if (!CBauFlaeche(map, feld + CKoordinate(-4, 0), 4, 4).istBebaubar())
      continue;
    // With no road on the border yet, this start value remains for every candidate. They then all
    // tie, and the reverse walk below begins with the last one inserted.
    float abstand = 100000.0f;
    const CFloatVektor2D hier(feld.getSpalte(), feld.getZeile());
    for (const CKoordinate & strasse : strassenFelder)
      abstand = std::min(abstand, hier.AbstandQAD(CFloatVektor2D(strasse.getSpalte(), strasse.getZeile())));
    kandidaten.emplace(abstand, feld);
  }
  // Farthest first; among equal distances the one found last.
  for (auto eintrag = kandidaten.rbegin(); eintrag != kandidaten.rend(); ++eintrag)
  {
    // The walk goes from far to near, so once one candidate is at 9 or less the remaining ones are
    // too, and the search can stop instead of skipping.
    if (eintrag->first <= 9.0f)
      return false;
    const CKoordinate ziel = eintrag->second;
    CMapUmkreisIterator ring(map, ziel, 20);
    bool gefunden = false;
    CKoordinate anfang;
    // The road starts at the first field in ring order that already has a road and lies in the
    // player's catchment areas. Without one within radius 20, the next candidate gets its turn.
    for (ring.Anfang(); !ring.istFertig(); ring.Weiter())
      if (hatStrasse(ring.getKoordinate()) &&
          mpComputerSpieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(ring.getKoordinate()))
      {
        anfang = ring.getKoordinate();
        gefunden = true;
        break;
      }
    if (!gefunden)
      continue;
    CStrassenBauFlaeche route(map, anfang, ziel);
    route.setSpieler(mpComputerSpieler);
    // A route that leaves the player's area of influence or touches a footpath is given up for
    // this candidate; no detour is tried.
    if (!route.istKomplettInEinflussgebiet() || !route.istKomplettOhneStrassenArt(mcSA_Fussweg))
      continue;
    CSimulationsBefehlBauarbeiterBautWeg befehl(route, static_cast<unsigned char>(mcSA_SpielerStrasse), &bauarbeiter);
    if (befehl.istAusfuehrbar())
    {
      befehl.fuehreAus();
      return true;
    }
  }
  return false;
}

// Tells whether a footpath may leave von towards nach despite other roads on von. It fails if one
// of those roads has a piece on the diagonal of the step: (1, -1) is checked against
// mcSS_LinksUnten_RechtsOben. Steps other than the four single diagonals fail as well.
bool CComputerSpielerLogikBauarbeiter::bestehtKreuzungsTest(const CKoordinate & von, const CKoordinate & nach)
{
  const CKoordinate schritt = nach - von;
  // The field is dereferenced directly, so von must lie on the map. istVorgaengerBegehbar ensures
  // this by asking hatFussweg first.
  const unsigned int andere =
    getMap()->getFeldConst(von)->getStrasseConst().getAlleStueckeVonAnderenArten(mcSA_Fussweg);
  if (schritt == CKoordinate(1, 1) || schritt == CKoordinate(-1, -1))
    return (andere & mcSS_LinksOben_RechtsUnten) == 0;
  if (schritt == CKoordinate(-1, 1) || schritt == CKoordinate(1, -1))
    return (andere & mcSS_LinksUnten_RechtsOben) == 0;
  return false;
}

// One usable predecessor is enough. It needs a footpath, and if it also carries a road, the step
// from it to the target must pass the crossing test. An empty predecessor list gives false.
bool CComputerSpielerLogikBauarbeiter::istVorgaengerBegehbar(const CKoordinate & buero,
                                                             const CFusswegMusterFeld & feld) const
{
  const CKoordinate ziel = buero + feld.mZiel;
  for (const CKoordinate & versatz : feld.mVorgaenger)
  {
    const CKoordinate von = buero + versatz;
    if (hatFussweg(von) && (!hatStrasse(von) || bestehtKreuzungsTest(von, ziel)))
      return true;
  }
  return false;
}

// Paves a single field, since the area starts and ends on the same coordinate. A false result
// leaves the map unchanged and lets the caller try another field.
bool CComputerSpielerLogikBauarbeiter::baueFussweg(CBauarbeiter & bauarbeiter, const CKoordinate & feld)
{
  CStrassenBauFlaeche flaeche(getMap(), feld, feld);
  CSimulationsBefehlBauarbeiterBautWeg befehl(flaeche, static_cast<unsigned char>(mcSA_Fussweg), &bauarbeiter);
  if (!befehl.istAusfuehrbar() || !flaeche.kannStrasseVollstaendigGebautWerden(mcSA_Fussweg))
    return false;
  befehl.fuehreAus();
  return true;
}

// Lays at most one field per turn and stays in phase 1 while any office still accepts one. Offices
// earlier in the list are therefore served first.
void CComputerSpielerLogikBauarbeiter::bearbeiteFusswege(CBauarbeiter & bauarbeiter)
{
  for (const IGebaeude * buero : mpComputerSpieler->getFeriantenInformationenListe())
    if (bearbeiteFusswegeAnBuero(bauarbeiter, buero->getKoordinate()))
      return;
  // Without simulation parameters the setting is unknown, and the beach phase is skipped just as
  // in a setting without a beach.
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  mPhase = welt != nullptr && welt->istStrandWelt() ? 2 : 3;
}

// Works from the inside out: ring, then tips, then rays. Each call starts again from the ring, so
// a field that was blocked earlier is retried before the paths grow further. Returns true after
// one paved field.
bool CComputerSpielerLogikBauarbeiter::bearbeiteFusswegeAnBuero(CBauarbeiter & bauarbeiter, const CKoordinate & buero)
{
  for (const CKoordinate & versatz : mWegeMuster.mRing)
    if (!hatFussweg(buero + versatz) && baueFussweg(bauarbeiter, buero + versatz))
      return true;
  for (const CFusswegMusterFeld & spitze : mWegeMuster.mSpitzen)
    if (!hatFussweg(buero + spitze.mZiel) && istVorgaengerBegehbar(buero, spitze) &&
        baueFussweg(bauarbeiter, buero + spitze.mZiel))
      return true;
  for (const auto & gruppe : mWegeMuster.mStrahlen)
  {
    // A ray counts as under way when its first field has a footpath. As two starts per group are
    // ring fields, paving the ring already begins a ray. For an office at (10, 10), paving (12, 8)
    // begins the first ray, whose next field is (13, 7).
    const auto begonnen = std::find_if(gruppe.begin(), gruppe.end(), [&buero](const auto & strahl) {
      return hatFussweg(buero + strahl.front().mZiel);
    });
    if (begonnen != gruppe.end())
    {
      // Only the first ray under way grows; the group's others wait even when it is complete.
      for (const CFusswegMusterFeld & feld : *begonnen)
        if (!hatFussweg(buero + feld.mZiel) && istVorgaengerBegehbar(buero, feld) &&
            baueFussweg(bauarbeiter, buero + feld.mZiel))
          return true;
      continue;
    }
    // Reached only when none of the group's starts is paved; the first start that can be reached
    // and built opens the group.
    for (const auto & strahl : gruppe)
      if (istVorgaengerBegehbar(buero, strahl.front()) && baueFussweg(bauarbeiter, buero + strahl.front().mZiel))
        return true;
  }
  return false;
}

// Changes at most one patch across all offices per visit, then goes on to the buildings whatever
// the outcome. Further patches have to wait until the loop comes round to phase 2 again.
void CComputerSpielerLogikBauarbeiter::bearbeiteStrandUntergrund(CBauarbeiter & bauarbeiter)
{
  bool geaendert = false;
  for (const IGebaeude * buero : mpComputerSpieler->getFeriantenInformationenListe())
  {
    for (const CKoordinate & versatz : mStrandFlaechenVersatz)
    {
      CBauFlaeche flaeche(getMap(), buero->getKoordinate() + versatz, 8, 8);
      // The price condition below is strict: a patch priced at exactly 8000 is passed over, even
      // if the order could be executed.
      CSimulationsBefehlBauarbeiterAendertUntergrund befehl(flaeche, static_cast<unsigned char>(mcUA_Strand),
                                                            &bauarbeiter);
      // Only what he can pay: an order refused for its price would be given again at every turn.
      if (befehl.getPreis() > 8000 && befehl.istAusfuehrbar())
      {
        befehl.fuehreAus();
        mAnzahlFehlschlaege = 0;
        geaendert = true;
        break;
      }
    }
    if (geaendert)
      break;
  }
  mPhase = 3;
}

// Returns one entry per building or site, so a type owned twice appears twice. The counts made
// from these lists depend on that.
std::vector<const CGebaeudeTyp *> CComputerSpielerLogikBauarbeiter::getEigeneTypen(bool baustellen) const
{
  std::vector<const CGebaeudeTyp *> typen;
  if (!baustellen)
  {
    for (const CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
      if (gebaeude != nullptr && gebaeude->getBesitzer() == mpComputerSpieler)
        typen.push_back(&gebaeude->getGebaeudeTyp());
    return typen;
  }
  // The owner is read from the site's building, so sites without a building or a type are left
  // out.
  for (const CBaustelle * baustelle : CBaustelle::getBaustellenListe())
    if (baustelle != nullptr && baustelle->getGebaeudeTyp() != nullptr && baustelle->getGebaeude() != nullptr &&
        baustelle->getGebaeude()->getBesitzer() == mpComputerSpieler)
      typen.push_back(baustelle->getGebaeudeTyp());
  return typen;
}

int CComputerSpielerLogikBauarbeiter::getAnzahlEigenerHotels() const
{
  int anzahl = 0;
  for (bool baustellen : {false, true})
    for (const CGebaeudeTyp * typ : getEigeneTypen(baustellen))
      if (typ->istHotel())
        ++anzahl;
  return anzahl;
}

// True without any hotel, otherwise when guests exceed the limit's percentage of capacity.
bool CComputerSpielerLogikBauarbeiter::istHotelNoetig() const
{
  int anzahl = 0;
  int kapazitaet = 0;
  int auslastung = 0;
  for (const CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
    if (gebaeude != nullptr && gebaeude->getBesitzer() == mpComputerSpieler && gebaeude->getGebaeudeTyp().istHotel())
    {
      ++anzahl;
      kapazitaet += gebaeude->getGebaeudeTyp().getKapazitaet();
      auslastung += gebaeude->getAuslastung();
    }
  // Sites add capacity but no guests, so a hotel under construction lowers the pressure to start
  // another. With 60 guests, 100 finished beds and 100 being built, 6000 is compared with 200
  // times the limit, not 100 times.
  for (const CGebaeudeTyp * typ : getEigeneTypen(true))
    if (typ->istHotel())
    {
      ++anzahl;
      kapazitaet += typ->getKapazitaet();
    }
  // In 64 bits: the threshold is the file's, whatever its size.
  return anzahl == 0 ||
         static_cast<std::int64_t>(auslastung) * 100 > static_cast<std::int64_t>(mcHotelAuslastungsGrenze) * kapazitaet;
}

namespace
{
// Without the types the player owns already (built first, then under construction); a draw from
// the caller's stream picks one of the rest.
const CGebaeudeTyp * zieheComputerSpielerTyp(std::list<const CGebaeudeTyp *> kandidaten,
                                             const std::vector<const CGebaeudeTyp *> & gebaut,
                                             const std::vector<const CGebaeudeTyp *> & baustellen,
                                             const char * strom)
{
  // Removal compares pointers and works on the parameter's own copy, so the caller's list keeps
  // its entries.
  for (const auto * liste : {&gebaut, &baustellen})
    for (const CGebaeudeTyp * typ : *liste)
      kandidaten.remove(typ);
  // Returning before the draw leaves the random stream untouched when there is nothing to choose,
  // and avoids a remainder by zero.
  if (kandidaten.empty())
    return nullptr;
  const auto zufall = static_cast<unsigned int>(getNaechsterZufallSimu(strom));
  auto position = kandidaten.begin();
  std::advance(position, static_cast<long>(zufall % kandidaten.size()));
  return *position;
}
} // namespace

const CGebaeudeTyp * CComputerSpielerLogikBauarbeiter::getZufaelligenHotelTyp() const
{
  // The comfort class cycles with the number of own hotels, sites included: 0 hotels give class 3,
  // 1 gives 4, 2 gives 5, and 3 gives 3 again.
  const int klasse = getAnzahlEigenerHotels() % 3 + 3;
  std::list<const CGebaeudeTyp *> kandidaten;
  for (const CGebaeudeTyp * typ : getGebaeudeFabrik().getPrototypListe())
    if (typ->istHotel() && typ->getKomfortKlasse() == klasse)
      kandidaten.push_back(typ);
  return zieheComputerSpielerTyp(kandidaten, getEigeneTypen(false), getEigeneTypen(true),
                                 "CComputerSpielerLogikBauarbeiter::getZufaelligenHotelTyp");
}

const CGebaeudeTyp * CComputerSpielerLogikBauarbeiter::getZufaelligenAttraktionenTyp(TBeduerfnisTypen beduerfnis) const
{
  // waehleAttraktion passes BT_KeinBeduerfnis when it finds no need to serve; this turns it into
  // null.
  if (beduerfnis < BT_Hunger || beduerfnis >= BT_KeinBeduerfnis)
    return nullptr;
  // One step behind the hotel cycle, so attractions follow the class drawn for the latest hotel: 1
  // hotel gives class 3, 2 give 4, 3 give 5. Without hotels the result is class 5.
  const int klasse = (getAnzahlEigenerHotels() + 2) % 3 + 3;
  std::list<const CGebaeudeTyp *> kandidaten;
  for (const CGebaeudeTyp * typ : getGebaeudeFabrik().getPrototypListe())
    if (typ->istAttraktion() && typ->getBeduerfnis() == beduerfnis && typ->getKomfortKlasse() == klasse)
      kandidaten.push_back(typ);
  const auto dieserArt = [beduerfnis](std::vector<const CGebaeudeTyp *> typen) {
    std::erase_if(typen, [beduerfnis](const CGebaeudeTyp * typ) {
      return !typ->istAttraktion() || typ->getBeduerfnis() != beduerfnis;
    });
    return typen;
  };
  return zieheComputerSpielerTyp(kandidaten, dieserArt(getEigeneTypen(false)), dieserArt(getEigeneTypen(true)),
                                 "CComputerSpielerLogikBauarbeiter::getZufaelligenAttraktionenTyp");
}

const CGebaeudeTyp * CComputerSpielerLogikBauarbeiter::waehleAttraktion() const
{
  std::array<int, 5> anzahl{};
  int kapazitaet = 0;
  for (bool baustellen : {false, true})
    for (const CGebaeudeTyp * typ : getEigeneTypen(baustellen))
      if (typ->istAttraktion())
      {
        const int beduerfnis = typ->getBeduerfnis();
        if (beduerfnis >= 0 && beduerfnis < 5)
          ++anzahl[static_cast<std::size_t>(beduerfnis)];
        kapazitaet += typ->getKapazitaet();
      }
  const CUrlauberStatistik & statistik = mpComputerSpieler->getUrlauberStatistik();
  // Equality does not stop building: no attractions and no guests compare 0 with 0 and pass on to
  // the choice.
  if (kapazitaet > statistik.getAktuellEingecheckteUrlauber())
    return nullptr;
  const int wenigste = *std::min_element(anzahl.begin(), anzahl.end());
  const auto werte = statistik.getAktuelleBeduerfnisWerte();
  int gewaehlt = BT_KeinBeduerfnis;
  int grenze = 100;
  // Among the needs with the fewest attractions the lowest value wins, and the lower index on a
  // tie. Counts 1, 0, 0, 2, 1 with values 10, 60, 40, 5, 20 leave indices 1 and 2, and 2 is
  // chosen. Values of 100 or more are never chosen.
  for (int i = 0; i < 5; ++i)
    if (anzahl[static_cast<std::size_t>(i)] == wenigste && werte.get(i) < grenze)
    {
      gewaehlt = i;
      grenze = werte.get(i);
    }
  return getZufaelligenAttraktionenTyp(static_cast<TBeduerfnisTypen>(gewaehlt));
}

// Needs mpGebaeudeTyp to be set. On success mpBauFlaeche holds the first executable site; on
// failure it is empty.
bool CComputerSpielerLogikBauarbeiter::sucheBauplatz(CBauarbeiter & bauarbeiter)
{
  mpBauFlaeche.reset();
  const int breite = mpGebaeudeTyp->getAusdehnungNO();
  for (const IGebaeude * buero : mpComputerSpieler->getFeriantenInformationenListe())
  {
    // Moves the search centre back by an even amount that grows with the building's width: width 1
    // gives 0, width 4 gives -2, width 5 gives -4.
    const CKoordinate mitte = buero->getKoordinate() + CKoordinate(-2 * ((breite - 1) / 2), 0);
    CMapUmkreisIterator ring(getMap(), mitte, mcStrahlLaenge + 3);
    for (ring.Anfang(); !ring.istFertig(); ring.Weiter())
    {
      CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, ring.getKoordinate(), *mpGebaeudeTyp);
      if (befehl.istAusfuehrbar())
      {
        mpBauFlaeche = std::make_unique<CBauFlaeche>(getMap(), ring.getKoordinate(), *mpGebaeudeTyp);
        return true;
      }
    }
  }
  return false;
}

// A successful order leaves phase 3 in place, so the next turn chooses again from the changed
// stock. Having nothing to build is not a failure, but finding no site is. Type and site are both
// cleared by the time the method returns.
void CComputerSpielerLogikBauarbeiter::bearbeiteGebaeudeBau(CBauarbeiter & bauarbeiter)
{
  mpGebaeudeTyp = istHotelNoetig() ? getZufaelligenHotelTyp() : waehleAttraktion();
  if (mpGebaeudeTyp == nullptr)
  {
    mPhase = 4;
    setzeLangeAngestelltenPause(&bauarbeiter);
    return;
  }
  if (!sucheBauplatz(bauarbeiter))
  {
    ++mAnzahlFehlschlaege;
    mPhase = 4;
    mpGebaeudeTyp = nullptr;
    setzeAngestelltenPause(&bauarbeiter);
    return;
  }
  // The command used in the search is gone by now, so an equal one is created from the stored site
  // and asked again.
  CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, mpBauFlaeche->getIterator().getKoordinateEckeW(),
                                               *mpGebaeudeTyp);
  if (befehl.istAusfuehrbar())
    befehl.fuehreAus();
  else
    setzeAngestelltenPause(&bauarbeiter);
  mpGebaeudeTyp = nullptr;
  mpBauFlaeche.reset();
}

// Tries a further office only from the seventh failure on, near border fields that already have a
// road. Success clears the count and restarts the loop without a pause.
void CComputerSpielerLogikBauarbeiter::bearbeiteNeueFeriantenInformation(CBauarbeiter & bauarbeiter)
{
  if (mAnzahlFehlschlaege > 6)
  {
    bool gebaut = false;
    for (const CKoordinate & feld : getRandFelderMitStrasse(getRandFelder()))
      if (baueFeriantenInformation(bauarbeiter, feld, 3))
      {
        gebaut = true;
        break;
      }
    if (gebaut)
      mAnzahlFehlschlaege = 0;
    else
    {
      setzeAngestelltenPause(&bauarbeiter);
      ++mAnzahlFehlschlaege;
    }
  }
  else
    setzeAngestelltenPause(&bauarbeiter);
  // Below 20 failures the loop starts over. A failed attempt at a count of 19 makes it 20 and ends
  // the plan in phase 5.
  mPhase = mAnzahlFehlschlaege < 20 ? 0 : 5;
}

// Takes the first field in ring order that passes both tests; the conflict preview is computed
// only for fields where the order is executable.
bool CComputerSpielerLogikBauarbeiter::baueFeriantenInformation(CBauarbeiter & bauarbeiter, const CKoordinate & feld,
                                                                 int radius)
{
  const CGebaeudeTyp & typ = getGebaeudeFabrik().getPrototyp("FeriantenInformation");
  CMapUmkreisIterator ring(getMap(), feld, radius);
  for (ring.Anfang(); !ring.istFertig(); ring.Weiter())
  {
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, ring.getKoordinate(), typ);
    // An office in another player's reach costs both of them a surcharge on every shared field each
    // day, far more than the few fields it adds are worth to a computer player: it founds none there.
    if (befehl.istAusfuehrbar() && CKonflikt::getVorschau(*mpComputerSpieler, ring.getKoordinate()).anzahl == 0)
    {
      befehl.fuehreAus();
      return true;
    }
  }
  return false;
}
