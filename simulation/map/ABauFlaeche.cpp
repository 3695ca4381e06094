/*
 * Answers questions about a rectangle of map fields and changes the land in it: buildings,
 * heights, ground and trees. The questions are walks of the area's own cursor with a test per
 * field, and the rules for changes give the reason for a refusal as text. Raising and lowering
 * take two calls: the check collects the corners to move and the fields they touch and sets a
 * flag, and the execution runs only with that flag and then clears it and both sets. Building,
 * ground and tree changes append to one list of field changes, which a height change empties and
 * uses for its own event.
 */
#include "simulation/map/ABauFlaeche.h"

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CLandWorte.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMapHoehenIterator.h"
#include "simulation/map/CMapUmkreisIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CHochgenommeneMobile.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>
#include <utility>

namespace
{
// While this flag is set, height, ground and tree changes ignore the player's reach, and rock and
// mcUA_TopStrand can be given another ground.
bool istEditierModus() { return istGlobalesFlagGesetzt("Editieren"); }

// Beach may only be laid this many rings from the sea in the beach setting.
constexpr int ckStrandAbstandZumMeer = 5;

// Fields and corners share one coordinate grid: a field's corners lie one step away along a single
// axis. Field (4, 4) has the corners (3, 4), (5, 4), (4, 5) and (4, 3), and field (5, 5) shares
// (4, 5) and (5, 4) with it. The set keeps such shared corners once.
void fuegeEckenDesFeldesHinzu(const CKoordinate & feld, ABauFlaeche::TKoordinatenMenge & ecken)
{
  ecken.insert(feld + CKoordinate(-1, 0));
  ecken.insert(feld + CKoordinate(1, 0));
  ecken.insert(feld + CKoordinate(0, 1));
  ecken.insert(feld + CKoordinate(0, -1));
}

void schreibeMenge(std::ostream & aus, const ABauFlaeche::TKoordinatenMenge & menge)
{
  aus << "{ ";
  for (const CKoordinate & koordinate : menge)
    aus << koordinate << ' ';
  aus << " }";
}

void leseMenge(std::istream & ein, ABauFlaeche::TKoordinatenMenge & menge)
{
  // The set is emptied first, so a read that breaks off leaves just the coordinates read before
  // the failure, with the stream in its failed state.
  menge.clear();
  char zeichen = 0;
  if (!(ein >> zeichen))
    return;
  while (ein >> zeichen && zeichen != '}')
  {
    // The character tested for the closing brace is the start of a coordinate and has to go back
    // before the coordinate is read.
    ein.putback(zeichen);
    CKoordinate koordinate;
    if (!(ein >> koordinate))
      return;
    menge.insert(koordinate);
  }
}
} // namespace

ABauFlaeche::ABauFlaeche() = default;

ABauFlaeche::ABauFlaeche(std::istream & ein) { ein >> *this; }

// The copy gets a cursor of its own, so walking or widening it leaves the source untouched. The
// source must have a cursor, since it is dereferenced here. A passed height check goes along with
// its sets and flag, but the mobiles picked up by the source stay with the source.
ABauFlaeche::ABauFlaeche(const ABauFlaeche & andere)
  : KStrassen(andere), KUntergrund(andere), ASimulationsParameterKlient(andere),
    mFlaechenIterator(std::make_unique<CBauFlaechenIterator>(*andere.mFlaechenIterator)),
    mZuHebendeEcken(andere.mZuHebendeEcken), mBetroffeneFelderHeben(andere.mBetroffeneFelderHeben),
    mHebenGeprueft(andere.mHebenGeprueft), mZuSenkendeEcken(andere.mZuSenkendeEcken),
    mBetroffeneFelderSenken(andere.mBetroffeneFelderSenken), mSenkenGeprueft(andere.mSenkenGeprueft),
    mpHoehenGrund(andere.mpHoehenGrund)
{
}

ABauFlaeche::~ABauFlaeche() = default;

void ABauFlaeche::nimmMobileHoch()
{
  // Without a path system (the map editor, a map on its own) no mobile stands anywhere.
  if (!AWegeSystemKlient::existiertWegeSystem())
    return;
  if (!mHochgenommeneMobile)
    mHochgenommeneMobile = std::make_unique<CHochgenommeneMobile>();
  // The walk runs on a copy, so the area's own cursor keeps its position.
  CBauFlaechenIterator it = *mFlaechenIterator;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    mHochgenommeneMobile->nimmMobileHoch(it.getKoordinate());
}

void ABauFlaeche::setzeMobileAb()
{
  // Without an earlier pick-up, as on a map with no path system, there is no collection and the
  // call does nothing.
  if (mHochgenommeneMobile)
    mHochgenommeneMobile->setzeMobileAb();
}

// Stops at the first field that fails the test; an area without fields gives true. The test is
// handed the area's own cursor, so it must not call another method that walks this same area: that
// walk would put the cursor back to the start and the outer one would begin again.
bool ABauFlaeche::fuerAlleFelder(const TFeldTest & test) const
{
  // The walk leaves the cursor at the start, wherever it stopped: the cursor is written with the
  // area (a construction site in every save and check sum), and a question one machine's screen
  // asks about a site must not change what that machine writes.
  CBauFlaechenIterator & it = *mFlaechenIterator;
  bool alle = true;
  for (it.Anfang(); alle && !it.istFertig(); it.Weiter())
    alle = test(it);
  it.Anfang();
  return alle;
}

bool ABauFlaeche::fuerEinFeld(const TFeldTest & test) const
{
  // Some field passes exactly when not every field fails, so the walk stops at the first hit. An
  // area without fields gives false.
  return !fuerAlleFelder([&test](const CBauFlaechenIterator & it) { return !test(it); });
}

int ABauFlaeche::zaehleFelder(const TFeldTest & test) const
{
  int anzahl = 0;
  // The step returns true whatever the test says, because a count needs the whole walk.
  fuerAlleFelder([&](const CBauFlaechenIterator & it) {
    anzahl += test(it) ? 1 : 0;
    return true;
  });
  return anzahl;
}

int ABauFlaeche::getMaxHoehe() const
{
  int hoehe = 0;
  fuerAlleFelder([&hoehe](const CBauFlaechenIterator & it) {
    hoehe = std::max(hoehe, it.getMaxHoehe());
    return true;
  });
  return hoehe;
}

int ABauFlaeche::getMinHoehe() const
{
  // The start value lies above the height range of 0 to 255, so the first field replaces it. An
  // area without fields gives 1000 here and 0 as its maximum.
  int hoehe = 1000;
  fuerAlleFelder([&hoehe](const CBauFlaechenIterator & it) {
    hoehe = std::min(hoehe, it.getMinHoehe());
    return true;
  });
  return hoehe;
}

void ABauFlaeche::RundherumErweitern(int n)
{
  // A ring of n fields makes both sides 2n longer, and the start moves back 2n along the first
  // axis so that the old fields stay in the middle. With n = 1, an area of 2 by 3 at (10, 10)
  // becomes 4 by 5 at (8, 10). The old cursor is destroyed, so no reference to it may be kept
  // across this call.
  const CKoordinate anfang = getFeldKoordinate() + CKoordinate(-2 * n, 0);
  mFlaechenIterator = std::make_unique<CBauFlaechenIterator>(getMap(), anfang, getAusdehnungNO() + 2 * n,
                                                             getAusdehnungSO() + 2 * n);
}

bool ABauFlaeche::istTeilDerMap() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) { return it.istTeilDerMap(); });
}

bool ABauFlaeche::istOhneGebaeude() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) { return it.getFeld().hatKeinGebaeude(); });
}

bool ABauFlaeche::istOhneStrasse() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) { return !it.getFeld().hatStrasse(); });
}

bool ABauFlaeche::istUnbebaut() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) {
    return it.getFeld().hatKeinGebaeude() && !it.getFeld().hatStrasse();
  });
}

bool ABauFlaeche::istOhneStrasseEsSeiDennImKonfliktgebiet() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) {
    return !it.getFeld().hatStrasse() || CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(it.getKoordinate());
  });
}

bool ABauFlaeche::istOhneWasser() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) { return !it.hatWasser(); });
}

bool ABauFlaeche::istEben() const
{
  return fuerAlleFelder([](const CBauFlaechenIterator & it) { return it.getMaxHoehe() == it.getMinHoehe(); });
}

// Map membership comes first, so the fields are asked about buildings, roads, water and slope only
// when the whole area lies on the map.
bool ABauFlaeche::istBebaubar() const { return istTeilDerMap() && istUnbebaut() && istOhneWasser() && istEben(); }

bool ABauFlaeche::istOhneGebaeudeUmFeldErweitert() const
{
  // Widening replaces the cursor, so it is done on a copy and this area keeps its size.
  ABauFlaeche erweitert(*this);
  erweitert.RundherumErweitern(1);
  return erweitert.istOhneGebaeude();
}

bool ABauFlaeche::hatUntergrund(unsigned int untergrund) const
{
  return fuerEinFeld([untergrund](const CBauFlaechenIterator & it) { return it.getUntergrund() == untergrund; });
}

bool ABauFlaeche::istInMapAusschnitt(const CRechteck & ausschnitt) const
{
  return fuerEinFeld([&ausschnitt](const CBauFlaechenIterator & it) {
    return ausschnitt.istIntvector2DInRechteck(CIntvector2D(it.getAbsoluteSpalte(), it.getAbsoluteZeile()));
  });
}

bool ABauFlaeche::istKoordinateTeilDerBauflaeche(const CKoordinate & koordinate) const
{
  return fuerEinFeld([&koordinate](const CBauFlaechenIterator & it) { return it.getKoordinate() == koordinate; });
}

bool ABauFlaeche::schneidetBauflaeche(const ABauFlaeche & andere) const
{
  // A copy of the other cursor: the other area may be this very one, whose cursor makes the outer walk.
  CBauFlaechenIterator anderer = andere.getIterator();
  return fuerEinFeld([&anderer](const CBauFlaechenIterator & it) {
    for (anderer.Anfang(); !anderer.istFertig(); anderer.Weiter())
      if (anderer.getKoordinate() == it.getKoordinate())
        return true;
    return false;
  });
}

bool ABauFlaeche::istKomplettInEinflussgebiet() const
{
  // Without a player there is no reach, and the answer is no. istAusserhalbDesEinflussgebiets
  // takes the same case the other way and lets the land pass.
  if (mSpieler == nullptr)
    return false;
  return fuerAlleFelder([this](const CBauFlaechenIterator & it) {
    return mSpieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(it.getKoordinate());
  });
}

bool ABauFlaeche::istKomplettOhneStrassenArt(unsigned int strassenArt) const
{
  return fuerAlleFelder([strassenArt](const CBauFlaechenIterator & it) {
    return !it.getFeld().istVonStrassenArt(strassenArt);
  });
}

int ABauFlaeche::getAnzahlFelderMitUntergrund(unsigned char untergrund) const
{
  return zaehleFelder([untergrund](const CBauFlaechenIterator & it) { return it.getUntergrund() == untergrund; });
}

int ABauFlaeche::getAnzahlFelderOhneStrassenArt(unsigned char strassenArt) const
{
  return zaehleFelder([strassenArt](const CBauFlaechenIterator & it) {
    return !it.getFeld().istVonStrassenArt(strassenArt);
  });
}

// --- Building placement ---

bool ABauFlaeche::istGebaeudeBauenMoeglich(const CGebaeudeTyp & typ) const
{
  // Stores the reason as the last command error and gives false, so a check can refuse in one
  // expression. The first check that fails decides the message; when all pass, the stored error is
  // left as it was.
  auto ablehnen = [](const char * grund) {
    ASimulationsBefehl::setLetzterFehlerAlsString(grund);
    return false;
  };
  if (!istTeilDerMap())
    return ablehnen("Ausserhalb der Karte");
  if (!istOhneGebaeude())
    return ablehnen("Gebaeude im Weg");
  if (!istEben())
    return ablehnen("Nicht eben genug");
  // A Ferianteninformation may be placed over a road where the field belongs to a conflict; for
  // other types a road on the area refuses the building.
  const bool wegFrei = typ.istFeriantenInformation() ? istOhneStrasseEsSeiDennImKonfliktgebiet() : istOhneStrasse();
  if (!wegFrei)
    return ablehnen("Strasse oder Fussweg ist im Weg");
  const char * grund = nullptr;
  // The walk ends at the first unsuitable field, and on that field the ground answers before the
  // height step. The left height can stand for the whole field because istEben has already passed.
  fuerAlleFelder([&](const CBauFlaechenIterator & it) {
    if (!typ.istBaubarAufUntergrund(it.getUntergrund()))
      grund = "Falscher Untergrund";
    else if (!typ.istBaubarAufHoehenStufe(it.getHoeheLinks()))
      grund = "Falsche Hoehenstufe";
    return grund == nullptr;
  });
  return grund == nullptr || ablehnen(grund);
}

void ABauFlaeche::GebaeudeBauenOhneSicherheitsabfrage(IGebaeude & gebaeude)
{
  // Nothing is tested here, so istGebaeudeBauenMoeglich has to be asked beforehand. The parts are
  // numbered in walk order from 0, so four fields get 0, 1, 2 and 3; for the null building the
  // number stays 0 throughout.
  gebaeude.setKoordinaten(getFeldKoordinate());
  int teil = 0;
  fuerAlleFelder([&](const CBauFlaechenIterator & it) {
    // The state before has to be taken ahead of setGebaeude, since the change entry pairs the
    // changed field with it.
    const CFeldErweitert vorher(it);
    it.getFeldNichtConst().setGebaeude(gebaeude, static_cast<std::uint8_t>(teil));
    mMapVeraenderungen.emplace_back(it, vorher);
    if (!gebaeude.istNullGebaeude())
      ++teil;
    return true;
  });
}

// --- Raising, lowering, levelling ---

bool ABauFlaeche::bereiteHoehenAenderungVor(int richtung, TKoordinatenMenge & ecken, TKoordinatenMenge & felder,
                                           bool & geprueft)
{
  // What an earlier check in this direction left is dropped first, and the flag turns true only at
  // the very end. A refused check therefore cannot be followed by an execution that uses old
  // corners.
  ecken.clear();
  felder.clear();
  geprueft = false;
  CMap * map = getMap();

  mpHoehenGrund = nullptr;
  TKoordinatenMenge arbeit;
  fuerAlleFelder([&arbeit](const CBauFlaechenIterator & it) {
    fuegeEckenDesFeldesHinzu(it.getKoordinate(), arbeit);
    return true;
  });
  // Kept before the spread begins, so that a refusal can tell the area's own corners from those of
  // the slope around it.
  const TKoordinatenMenge eigeneEcken = arbeit;

  // The threshold walks away from the area's extreme height one step per pass: a corner moves when
  // it lies beyond the threshold, and drags its edge neighbours into the next pass. Heights lie
  // between 0 and 255, so the walk ends at the latest when the threshold leaves that range.
  int schwelle = richtung > 0 ? getMinHoehe() + 1 : getMaxHoehe() - 1;
  auto bewegtSich = [richtung, &schwelle](int hoehe) { return richtung > 0 ? hoehe < schwelle : hoehe > schwelle; };
  TKoordinatenMenge bleiben;
  while (!arbeit.empty())
  {
    TKoordinatenMenge naechste;
    for (const CKoordinate & ecke : arbeit)
    {
      // The threshold only gets stricter from pass to pass, so a corner that once stayed cannot
      // move later and need not be read again. A moved corner may come up again, but the set holds
      // it once and it moves once.
      if (bleiben.count(ecke) > 0)
        continue;
      if (bewegtSich(map->getHoehe(ecke)))
      {
        ecken.insert(ecke);
        // Corners joined by a field edge differ by one in both coordinates. Steps along a single
        // axis would lead from a corner to the fields around it, as in the loop that fills the set
        // of fields.
        for (const CKoordinate & schritt : {CKoordinate(-1, -1), CKoordinate(1, 1), CKoordinate(-1, 1), CKoordinate(1, -1)})
          naechste.insert(ecke + schritt);
      }
      else
        bleiben.insert(ecke);
    }
    schwelle -= richtung;
    arbeit = std::move(naechste);
  }

  // Nothing to move would be a change that changes nothing.
  if (ecken.empty())
  {
    mpHoehenGrund = "Hier bewegt sich kein Land";
    return false;
  }
  // A corner touches up to four fields, and all of them change shape when it moves. At the edge of
  // the map those outside it are left out.
  for (const CKoordinate & ecke : ecken)
    for (const CKoordinate & schritt : {CKoordinate(-1, 0), CKoordinate(1, 0), CKoordinate(0, 1), CKoordinate(0, -1)})
      if (map->istFeldKoordinateTeilDerMap(ecke + schritt))
        felder.insert(ecke + schritt);
  mpHoehenGrund = findeHoehenGrund(richtung, ecken, felder, eigeneEcken);
  geprueft = mpHoehenGrund == nullptr;
  return geprueft;
}

const char * ABauFlaeche::findeHoehenGrund(int richtung, const TKoordinatenMenge & ecken,
                                           const TKoordinatenMenge & felder,
                                           const TKoordinatenMenge & eigeneEcken) const
{
  static constexpr const char * ausserhalb = "Das Land liegt au\xDF" "erhalb des Einzugsgebiets Ihrer Ferianteninformationen";
  // Land beyond the player's reach is no land of his to shape, whatever it would meet.
  for (const CKoordinate & feld : felder)
    if (istKoordinateTeilDerBauflaeche(feld) && istAusserhalbDesEinflussgebiets(feld))
      return ausserhalb;
  // The area's own fields and corners first: what stands where the player clicked is his answer,
  // before what the slope meets. On each part what stands on a field (a building, a path, rock, a
  // conflict) answers before the height its corners would reach: land under a building one step
  // above the sea stays for the building, whatever the sea would say.
  for (const bool eigen : {true, false})
  {
    if (const char * grund = findeFeldGrund(richtung, felder, eigen))
      return grund;
    if (const char * grund = findeEckenGrund(richtung, ecken, eigeneEcken, eigen))
      return grund;
  }
  return nullptr;
}

const char * ABauFlaeche::findeEckenGrund(int richtung, const TKoordinatenMenge & ecken,
                                           const TKoordinatenMenge & eigeneEcken, bool eigen) const
{
  CMapHoehenIterator eckenIterator(getMap());
  for (const CKoordinate & ecke : ecken)
  {
    // Each call looks at one part only, the area's own corners or those of the slope, because the
    // wording differs and the caller asks for the own part first.
    if ((eigeneEcken.count(ecke) > 0) != eigen)
      continue;
    eckenIterator.setPosition(ecke);
    if (richtung > 0 ? eckenIterator.istHebbar() : eckenIterator.istSenkbar())
      continue;
    // Only the sea lies at the bottom step: raising stops at it, lowering one step above it.
    if (richtung < 0)
      return eigen ? "Tiefer l\xE4sst sich das Land nicht senken: Es l\xE4ge im Meer"
                   : "Der Hang reichte bis ans Meer: Tiefer l\xE4sst sich das Land dort nicht senken";
    if (eckenIterator.getHoehe() > 0)
      return "H\xF6her l\xE4sst sich das Land nicht heben";
    return eigen ? "Aus dem Meer l\xE4sst sich kein Land heben"
                 : "Der Hang reichte bis ins Meer: Aus dem Meer l\xE4sst sich kein Land heben";
  }
  return nullptr;
}

const char * ABauFlaeche::findeFeldGrund(int richtung, const TKoordinatenMenge & felder, bool eigen) const
{
  for (const CKoordinate & feld : felder)
  {
    if (istKoordinateTeilDerBauflaeche(feld) != eigen)
      continue;
    if (istAusserhalbDesEinflussgebiets(feld))
      return eigen ? "Das Land liegt au\xDF" "erhalb des Einzugsgebiets Ihrer Ferianteninformationen"
                   : "Der Hang reichte \xFC" "ber das Einzugsgebiet Ihrer Ferianteninformationen hinaus";
    // Conflict land refuses a height change only when the area has a player and the editing mode
    // is off. Ground and tree changes are refused there without these two conditions.
    if (mSpieler != nullptr && !istEditierModus() && CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(feld))
      return eigen ? "Das Land liegt in einem Konfliktgebiet" : "Der Hang reichte in ein Konfliktgebiet";
    const CMapIterator feldIterator(getMap(), feld);
    if (richtung > 0 ? feldIterator.istHebbar() : feldIterator.istSenkbar())
      continue;
    // The field test's own order: a building, a road, then rock.
    const CFeld & f = feldIterator.getFeld();
    if (!f.hatKeinGebaeude())
      return eigen ? "Unter einem Geb\xE4ude l\xE4sst sich das Land nicht heben oder senken"
                   : "Der Hang reichte bis unter ein Geb\xE4ude: Dort bleibt das Land, wie es ist";
    if (f.hatStrasse())
      return eigen ? "Unter einem Weg oder einer Stra\xDF" "e l\xE4sst sich das Land nicht heben oder senken"
                   : "Der Hang reichte bis unter einen Weg: Dort bleibt das Land, wie es ist";
    return eigen ? "Fels l\xE4sst sich nicht heben oder senken"
                 : "Der Hang reichte bis in den Fels: Fels l\xE4sst sich nicht heben oder senken";
  }
  return nullptr;
}

bool ABauFlaeche::fuehreHoehenAenderungAus(int richtung, TKoordinatenMenge & ecken, TKoordinatenMenge & felder,
                                          bool & geprueft)
{
  // The passed check is used up by the execution, so a second call without a new check changes
  // nothing and returns false.
  if (!geprueft)
    return false;
  CMap * map = getMap();
  // The states of all fields are taken before the first corner moves. One corner belongs to
  // several fields, so taking them during the movement would record fields that are already half
  // changed.
  std::map<CKoordinate, CFeldErweitert> vorher;
  for (const CKoordinate & feld : felder)
    vorher.emplace(feld, CFeldErweitert(CMapIterator(map, feld)));

  bool veraendert = false;
  CMapHoehenIterator eckenIterator(map);
  for (const CKoordinate & ecke : ecken)
  {
    eckenIterator.setPosition(ecke);
    const int alt = eckenIterator.getHoehe();
    // The check has already gathered the neighbours that must follow, so each corner is moved
    // alone and without a further test.
    if (richtung > 0)
      eckenIterator.hebeOhneUmgebungOhneTest();
    else
      eckenIterator.senkOhneUmgebungOhneTest();
    veraendert = veraendert || eckenIterator.getHoehe() != alt;
  }

  // Entries left by building, ground or tree changes are dropped, so that the event below reports
  // the fields of this height change alone.
  mMapVeraenderungen.clear();
  if (veraendert)
  {
    // This runs after the last corner has moved, so the ground of each field is judged at its
    // final heights.
    for (const CKoordinate & feld : felder)
    {
      CMapIterator it(map, feld);
      if (richtung > 0)
        it.ueberpruefeAufMeerWirdZuAnderemUntergrund();
      else
      {
        it.ueberpruefeAufUntergrundWirdZuMeer();
        it.ueberpruefeAufUntergrundWirdZuAnderemUntergrund();
      }
      mMapVeraenderungen.emplace_back(it, vorher.at(feld));
    }
    // Both events need the corners and changes as collected, so the lists are emptied only after
    // them. When no height really changed, neither event is sent.
    map->ausloesenEreignisAenderungHoehen(ecken);
    map->ausloesenEreignisAenderungFelder(mMapVeraenderungen);
  }
  mMapVeraenderungen.clear();
  geprueft = false;
  ecken.clear();
  felder.clear();
  return veraendert;
}

// The execution does not repeat this test, so the land must stay unchanged between this call and
// heben.
bool ABauFlaeche::istHebbar()
{
  return bereiteHoehenAenderungVor(1, mZuHebendeEcken, mBetroffeneFelderHeben, mHebenGeprueft);
}

bool ABauFlaeche::istSenkbar()
{
  return bereiteHoehenAenderungVor(-1, mZuSenkendeEcken, mBetroffeneFelderSenken, mSenkenGeprueft);
}

bool ABauFlaeche::heben() { return fuehreHoehenAenderungAus(1, mZuHebendeEcken, mBetroffeneFelderHeben, mHebenGeprueft); }

bool ABauFlaeche::senken()
{
  return fuehreHoehenAenderungAus(-1, mZuSenkendeEcken, mBetroffeneFelderSenken, mSenkenGeprueft);
}

bool ABauFlaeche::einebnen()
{
  if (getAnzahlFelder() <= 0)
    return true;
  auto istFlach = [this] { return getMaxHoehe() == getMinHoehe(); };
  const int unterschied = getMaxHoehe() - getMinHoehe();
  // Each round takes the highest corners down one step and the lowest up one step. Heights from 2
  // to 5 become 3 to 4 in the first round, and the second lowers the rest to 3. The starting
  // difference is enough rounds even if only one direction works. If both are refused, the loop
  // runs out, the result is false, and the steps already made stay.
  for (int i = 0; i < unterschied && !istFlach(); ++i)
  {
    // Each step is tested afresh: the last one changed the land the next one rests on.
    if (istSenkbar())
      senken();
    // On level land every corner counts as the lowest, so without this exit the whole area would
    // be raised one step too far.
    if (istFlach())
      break;
    if (istHebbar())
      heben();
  }
  return istFlach();
}

// --- Ground and trees ---

bool ABauFlaeche::istAusserhalbDesEinflussgebiets(const CKoordinate & feld) const
{
  return !istEditierModus() && mSpieler != nullptr && !mSpieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(feld);
}

bool ABauFlaeche::istMeerInDerNaehe(const CKoordinate & feld) const
{
  CMapUmkreisIterator umkreis(getMap(), feld, ckStrandAbstandZumMeer);
  for (umkreis.Anfang(); !umkreis.istFertig(); umkreis.Weiter())
    if (umkreis.getUntergrund() == mcUA_Meer)
      return true;
  return false;
}

bool ABauFlaeche::istUntergrundAenderungErlaubt(const CBauFlaechenIterator * iterator, unsigned int untergrund) const
{
  // Permission is the absence of a reason, so the yes or no and the text shown to the player come
  // from the same rules. The tree test works the same way.
  return getUntergrundAenderungsGrund(iterator, untergrund) == nullptr;
}

const char * ABauFlaeche::getUntergrundAenderungsGrund(const CBauFlaechenIterator * iterator, unsigned int untergrund) const
{
  const CFeld & feld = iterator->getFeld();
  const bool editieren = istEditierModus();
  if (!iterator->istTeilDerMap())
    return "Hier ist kein Land der Karte";
  if (feld.getUntergrund() == mcUA_Meer)
    return "Hier ist Meer: Auf dem Meer l\xE4sst sich kein Boden aufsch\xFCtten";
  if (!feld.hatKeinGebaeude())
    return "Unter einem Geb\xE4ude l\xE4sst sich der Boden nicht \xE4ndern";
  if (!editieren && feld.getUntergrund() == mcUA_TopStrand)
    return CLandWorte::getWorte().nichtMehrAenderbar;
  if (!editieren && feld.getUntergrund() == mcUA_Fels)
    return CLandWorte::getWorte().felsUnveraenderlich;
  if (istAusserhalbDesEinflussgebiets(iterator->getKoordinate()))
    return "Das Land liegt au\xDF" "erhalb des Einzugsgebiets Ihrer Ferianteninformationen";
  if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(iterator->getKoordinate()))
    return "Das Land liegt in einem Konfliktgebiet";
  // The nearness rule stands last because it searches the surroundings. It holds only for beach
  // ground in the beach setting; without simulation parameters or a holiday world it is skipped,
  // and the world is asked for only once the parameters exist.
  if (untergrund == mcUA_Strand && existiertSimulationsParameter() && getUrlaubsWelt() != nullptr &&
      getUrlaubsWelt()->getTyp() == UW_StrandWelt && !istMeerInDerNaehe(iterator->getKoordinate()))
    return "Sand l\xE4sst sich nur nahe am Meer aufsch\xFCtten";
  return nullptr;
}

bool ABauFlaeche::istBaumArtAenderungErlaubt(const CBauFlaechenIterator * iterator) const
{
  return getBaumArtAenderungsGrund(iterator) == nullptr;
}

const char * ABauFlaeche::getBaumArtAenderungsGrund(const CBauFlaechenIterator * iterator) const
{
  // A road refuses a tree, though it does not refuse a change of ground. The editing mode lifts
  // only the reach here.
  const CFeld & feld = iterator->getFeld();
  if (!iterator->istTeilDerMap())
    return "Hier ist kein Land der Karte";
  if (iterator->hatWasser())
    return CLandWorte::getWorte().keinePflanzeImWasser;
  if (feld.hatStrasse())
    return CLandWorte::getWorte().keinePflanzeAufWeg;
  if (!feld.hatKeinGebaeude())
    return CLandWorte::getWorte().keinePflanzeAufGebaeude;
  if (istAusserhalbDesEinflussgebiets(iterator->getKoordinate()))
    return "Das Land liegt au\xDF" "erhalb des Einzugsgebiets Ihrer Ferianteninformationen";
  if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(iterator->getKoordinate()))
    return "Das Land liegt in einem Konfliktgebiet";
  return nullptr;
}

// Gives a reason only when no field at all allows the change, and then the reason of the first
// field. Fields answering A, B and null give null, while A, B and A give A. A partly suitable area
// thus counts as allowed, and the change passes over the unsuitable fields. An area without fields
// gives null.
const char * ABauFlaeche::getGrundFuerKeinFeld(const std::function<const char *(const CBauFlaechenIterator &)> & grund) const
{
  const char * erster = nullptr;
  bool keinFeld = true;
  fuerAlleFelder([&](const CBauFlaechenIterator & it) {
    const char * dieser = grund(it);
    if (erster == nullptr)
      erster = dieser;
    keinFeld = dieser != nullptr;
    return keinFeld;
  });
  return keinFeld ? erster : nullptr;
}

const char * ABauFlaeche::warumKeineUntergrundAenderung(unsigned char untergrund) const
{
  if (const char * grund = getGrundFuerKeinFeld(
        [this, untergrund](const CBauFlaechenIterator & it) { return getUntergrundAenderungsGrund(&it, untergrund); }))
    return grund;
  // Where every field has the kind already, the order would only pick another of its nearly equal
  // pictures: to the player nothing changes. The map editor keeps that choice of picture.
  if (istEditierModus() || getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(untergrund) > 0)
    return nullptr;
  // The kind serves as an index into the table of texts, so its range is tested first. A kind
  // without a text of its own gets the general sentence.
  if (untergrund < mcUA_Anzahl)
    if (const char * schonSo = CLandWorte::getWorte().schonSo[untergrund])
      return schonSo;
  return "Der Boden ist hier schon so: Es \xE4ndert sich nichts";
}

const char * ABauFlaeche::warumKeineBaumArtAenderung(unsigned char baumArt) const
{
  if (const char * grund = getGrundFuerKeinFeld([this](const CBauFlaechenIterator & it) { return getBaumArtAenderungsGrund(&it); }))
    return grund;
  // Clearing where no tree stands changes nothing the player could see.
  if (baumArt == mcBA_Keine && getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(baumArt) == 0)
    return CLandWorte::getWorte().keinePflanzeZumEntfernen;
  return nullptr;
}

// The shared walk for ground and trees. Refused fields are passed over; a field that already has
// the kind gets its next variation, which is recorded as a change but not counted. With ten
// fields, two refused and three already of the kind, the result is 5 and the list grows by 8.
int ABauFlaeche::aendereFelder(const TFeldTest & erlaubt, const std::function<bool(const CMapIterator &)> & hatArt,
                               const std::function<void(CMapIterator &)> & setzeArt,
                               const std::function<void(CMapIterator &)> & naechsteVariation)
{
  int geaendert = 0;
  CBauFlaechenIterator & it = *mFlaechenIterator;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    if (!erlaubt(it))
      continue;
    const CFeldErweitert vorher(it);
    if (hatArt(it))
      naechsteVariation(it);
    else
    {
      setzeArt(it);
      ++geaendert;
    }
    mMapVeraenderungen.emplace_back(it, vorher);
  }
  return geaendert;
}

int ABauFlaeche::setUntergrund(unsigned char untergrund)
{
  return aendereFelder([this, untergrund](const CBauFlaechenIterator & it) { return istUntergrundAenderungErlaubt(&it, untergrund); },
                       [untergrund](const CMapIterator & it) { return it.getUntergrund() == untergrund; },
                       [untergrund](CMapIterator & it) { it.setUntergrund(untergrund); },
                       [](CMapIterator & it) { it.incUntergrundVariation(); });
}

int ABauFlaeche::setBaumArt(unsigned char baumArt)
{
  return aendereFelder([this](const CBauFlaechenIterator & it) { return istBaumArtAenderungErlaubt(&it); },
                       [baumArt](const CMapIterator & it) { return it.getBaumArt() == baumArt; },
                       [baumArt](CMapIterator & it) { it.setBaumArt(baumArt); },
                       [](CMapIterator & it) { it.incBaumVariation(); });
}

int ABauFlaeche::getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(unsigned char untergrund) const
{
  // Permission and kind are tested as in setUntergrund, so refused fields and those that would
  // only get another picture are not counted as costing anything.
  return zaehleFelder([this, untergrund](const CBauFlaechenIterator & it) {
    return istUntergrundAenderungErlaubt(&it, untergrund) && it.getUntergrund() != untergrund;
  });
}

int ABauFlaeche::getAnzahlFelderAufDenenDieBaumArtAenderungWasKostet(unsigned char baumArt) const
{
  return zaehleFelder([this, baumArt](const CBauFlaechenIterator & it) {
    return istBaumArtAenderungErlaubt(&it) && it.getBaumArt() != baumArt;
  });
}

// --- Text form ---

std::ostream & operator<<(std::ostream & aus, const ABauFlaeche & flaeche)
{
  // The order here is the format, and the reading operator has to follow it piece by piece. A
  // passed height check is written with its flag and sets, so it can still be carried out after
  // reading; the reason for a refusal and the list of changes are not written.
  aus << *flaeche.mFlaechenIterator << ' ';
  speicher(aus, flaeche.mHebenGeprueft);
  schreibeMenge(aus, flaeche.mZuHebendeEcken);
  schreibeMenge(aus, flaeche.mBetroffeneFelderHeben);
  speicher(aus, flaeche.mSenkenGeprueft);
  schreibeMenge(aus, flaeche.mZuSenkendeEcken);
  schreibeMenge(aus, flaeche.mBetroffeneFelderSenken);
  const ISpieler * spieler = flaeche.mSpieler;
  return aus << spieler;
}

std::istream & operator>>(std::istream & ein, ABauFlaeche & flaeche)
{
  // An area that has no cursor yet, as when it is built straight from a stream, gets one made from
  // the text; an existing cursor is read over in place.
  if (!flaeche.mFlaechenIterator)
    flaeche.mFlaechenIterator = std::make_unique<CBauFlaechenIterator>(ein);
  else
    ein >> *flaeche.mFlaechenIterator;
  lade(ein, flaeche.mHebenGeprueft);
  leseMenge(ein, flaeche.mZuHebendeEcken);
  leseMenge(ein, flaeche.mBetroffeneFelderHeben);
  lade(ein, flaeche.mSenkenGeprueft);
  leseMenge(ein, flaeche.mZuSenkendeEcken);
  leseMenge(ein, flaeche.mBetroffeneFelderSenken);
  const ISpieler * spieler = nullptr;
  ein >> spieler;
  // The player is read as a pointer to const, while the member is not const, so the const is taken
  // off here.
  flaeche.mSpieler = const_cast<ISpieler *>(spieler);
  return ein;
}
