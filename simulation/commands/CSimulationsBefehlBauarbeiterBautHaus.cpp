/*
 * Checks a building place and turns it into a construction site with a builder on his way. The
 * check goes from permission through demolition work, ground, catchment, road access and reach to
 * conflicts, and the first failure decides the reason. Executing repeats that check, then puts
 * locks on neighbouring footpaths, has the site produced, places it, charges the price and sends
 * the builder. An information office started by another player may also fire a shared static
 * event.
 */
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"

#include "foundation/CHelfer.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CBodenAnforderung.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <istream>
#include <ostream>
#include <vector>

const CKlassenName CSimulationsBefehlBauarbeiterBautHaus::mBefehlsName("CSimulationsBefehlBauarbeiterBautHaus");
const CSimulationsBefehlBauarbeiterBautHaus
  CSimulationsBefehlBauarbeiterBautHaus::mRegistriereDies(CSimulationsBefehlBauarbeiterBautHaus::mBefehlsName);

CSimulationsBefehlBauarbeiterBautHaus::CSimulationsBefehlBauarbeiterBautHaus(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlBauarbeiterBautHaus::CSimulationsBefehlBauarbeiterBautHaus(CBauarbeiter & bauarbeiter,
                                                                             const CKoordinate & feld,
                                                                             const CGebaeudeTyp & typ)
  : mpBauarbeiter(&bauarbeiter), mpKoordinate(std::make_unique<CKoordinate>(feld)), mpGebaeudeTyp(&typ)
{
  setHandelnderSpieler(bauarbeiter.getArbeitgeber());
}

// The anchor is copied into an object of its own, since a unique_ptr cannot be shared; builder and
// type are only pointed at, so both orders refer to the same ones.
CSimulationsBefehlBauarbeiterBautHaus::CSimulationsBefehlBauarbeiterBautHaus(
  const CSimulationsBefehlBauarbeiterBautHaus & anderer)
  : TSimulationsBefehl(anderer), ASimulationsParameterKlient(anderer), ALokalerSpielerKlient(anderer),
    ASchleusenVerwaltungKlient(anderer), KStrassen(anderer), mpBauarbeiter(anderer.mpBauarbeiter),
    mpKoordinate(anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr),
    mpGebaeudeTyp(anderer.mpGebaeudeTyp)
{}

CSimulationsBefehlBauarbeiterBautHaus::~CSimulationsBefehlBauarbeiterBautHaus() = default;

// The event is built on the first call, so a listener that signs on while other static objects are
// still being set up already finds it; later calls return the same one.
CEreignis1<CBaustelle &> & CSimulationsBefehlBauarbeiterBautHaus::msEreignisAngreifendeTIIstInBau()
{
  static CEreignis1<CBaustelle &> ereignis;
  return ereignis;
}

void CSimulationsBefehlBauarbeiterBautHaus::anmeldenAnEreignisAngreifendeTIIstInBau(
  TVerbindungAngreifendeTI * verbindung)
{
  msEreignisAngreifendeTIIstInBau().anmelden(verbindung);
}

void CSimulationsBefehlBauarbeiterBautHaus::abmeldenVonEreignisAngreifendeTIIstInBau(
  TVerbindungAngreifendeTI * verbindung)
{
  msEreignisAngreifendeTIIstInBau().abmelden(verbindung);
}

bool CSimulationsBefehlBauarbeiterBautHaus::istTiefseeWelt()
{
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  return welt != nullptr && welt->getTyp() == UW_TiefseeWelt;
}

bool CSimulationsBefehlBauarbeiterBautHaus::brauchtNationalpark(const CGebaeudeTyp & typ)
{
  // Both a type bound to its world and a safari world are needed. Without simulation parameters
  // the world is not asked for, and the type counts as one that needs no park.
  if (!typ.istWeltenSpezifisch() || !existiertSimulationsParameter())
    return false;
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  return welt != nullptr && welt->getTyp() == UW_SafariWelt;
}

bool CSimulationsBefehlBauarbeiterBautHaus::istAusfuehrbar()
{
  if (mpBauarbeiter == nullptr || !mpKoordinate || mpGebaeudeTyp == nullptr)
    return false;
  ISpieler * arbeitgeber = mpBauarbeiter->getArbeitgeber();
  CMap * map = CBefehlsHilfe::getSimulationsMap();
  if (arbeitgeber == nullptr || map == nullptr)
    return false;
  // Named before the refusals below so that they concern this builder; the refusals above name
  // nobody.
  nenneBetroffenen(mpBauarbeiter);
  if (!arbeitgeber->darfGebaeudeBauen(*mpGebaeudeTyp))
    return false;
  // A builder who holds a demolition site does not take a construction job until it is cleared:
  // the site would be laid and paid for with nobody to build it.
  if (mpBauarbeiter->hatAbrissstelle())
  {
    setLetzterFehlerAlsString(mcReisstAb);
    return false;
  }
  CBauFlaeche flaeche(map, *mpKoordinate, *mpGebaeudeTyp);
  if (!flaeche.istGebaeudeBauenMoeglich(*mpGebaeudeTyp))
  {
    // Ground, slope and height say what the place lacks and which tool makes it.
    const std::string boden = CBodenAnforderung::beschreibe(mFehlerMeldung, flaeche, *mpGebaeudeTyp);
    // An empty description means that no reason was found in the ground; the refusal then gets no
    // text here.
    if (!boden.empty())
      setLetzterFehlerAlsString(boden);
    return false;
  }
  // Editing lifts only the catchment test; road access, reach and conflicts are still tested.
  if (!CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    const bool nurImNationalpark = brauchtNationalpark(*mpGebaeudeTyp);
    CBauFlaechenIterator feld = flaeche.getIterator();
    for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    {
      // One field outside is enough: an area of 9 fields with 8 inside is refused. Types bound to
      // the park are measured against the park towers alone, others against the employer's
      // information offices alone.
      if (nurImNationalpark && !ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(feld.getKoordinate()))
      {
        setLetzterFehlerAlsString(mcNurImNationalpark);
        return false;
      }
      if (!nurImNationalpark && !arbeitgeber->istKoordinateImEinzugsgebietDerFeriantenInformationen(feld.getKoordinate()))
      {
        setLetzterFehlerAlsString("Nicht im Einzugsgebiet einer Ferianteninformation");
        return false;
      }
    }
  }
  if (!flaeche.istStrassenAnschlussDa(*mpGebaeudeTyp))
  {
    setLetzterFehlerAlsString(mpGebaeudeTyp->getWegAnschlussFehlermeldung());
    return false;
  }
  // A path beside the site that is not joined to the builder's network would leave him searching
  // for ever and the money spent: refused, and the player is told why.
  if (!mpBauarbeiter->kannBauFlaecheErreichen(flaeche))
  {
    // In the deep sea a tube that was dry a moment ago may be full: the player must learn it is the
    // water, which a lock on the open end lets drain, not a missing path.
    setLetzterFehlerAlsString(mpBauarbeiter->wirdVonFlutAbgeschnitten(flaeche) ? mcGeflutet : mcNichtErreichbar);
    return false;
  }
  if (CKonflikt::istSpielerAnKonfliktBeteiligt(arbeitgeber))
  {
    // Every field of the area is tested, whatever the type of building, and a field of any
    // conflict counts, even one the employer has no part in.
    CBauFlaechenIterator feld = flaeche.getIterator();
    for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
      if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(feld.getKoordinate()))
      {
        setLetzterFehlerAlsString("Liegt innerhalb eines Konfliktgebietes");
        return false;
      }
  }
  return true;
}

void CSimulationsBefehlBauarbeiterBautHaus::fuehreAus()
{
  if (mpBauarbeiter == nullptr || !mpKoordinate || mpGebaeudeTyp == nullptr)
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Bauarbeiter, Feld oder Gebaeudetyp");
    return;
  }
  if (!darfHandelnFuer(mpBauarbeiter->getArbeitgeberConst(),
                       "Bauarbeiter " + mpBauarbeiter->getBauarbeiterID().getText()))
    return;
  // An order dropped here would leave the player waiting for a site that never appears: it is
  // reported with its reason (a type whose required building the player lacks has none of its own).
  SAblehnung warum;
  if (!pruefeErneut([this, &warum] { return pruefe([this] { return istAusfuehrbar(); }, warum); }))
  {
    CBefehlsHilfe::melde(getBefehlsName(),
                         warum.grund.empty() ? "der Bau ist hier nicht moeglich oder noch nicht erlaubt" : warum.grund);
    return;
  }
  // The check just passed proves that employer and map are there, so neither is tested again. The
  // area is built anew because the one in the check was local to it.
  ISpieler & arbeitgeber = *mpBauarbeiter->getArbeitgeber();
  CMap * map = CBefehlsHilfe::getSimulationsMap();
  CBauFlaeche flaeche(map, *mpKoordinate, *mpGebaeudeTyp);
  // Tested before anything is produced: a site made and then left unplaced would stay on the list
  // with its access pieces and owner.
  if (!flaeche.istOhneStrasse())
  {
    CBefehlsHilfe::melde(getBefehlsName(), "auf der Flaeche liegt ein Weg");
    return;
  }
  erstelleSchleusenUmDasGebaeudeHerum(flaeche);
  CBaustelle & baustelle = getGebaeudeFabrik().produziereBaustelle(*mpGebaeudeTyp, *mpKoordinate, arbeitgeber);
  IGebaeude & platzhalter = *baustelle.getGebaeude();
  platzhalter.setBesitzer(arbeitgeber);
  // Places without asking again, which relies on the check and the path test above. The
  // placeholder has its owner before it goes on the map.
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(platzhalter);
  CBefehlsHilfe::bezahle(*mpBauarbeiter, mpGebaeudeTyp->getBauPreis());
  // Fires only when there is a local player and he is not the employer; his existence is tested
  // before he is fetched.
  if (mpGebaeudeTyp->istFeriantenInformation() && !arbeitgeber.istLokalerSpieler() && existiertLokalerSpieler() &&
      getLokalerSpieler().loestTIGebietsKonfliktAus(*mpKoordinate))
    msEreignisAngreifendeTIIstInBau().feuern(baustelle);
  // Placing has collected the changed fields; they are announced together once the site stands,
  // and the builder is sent last, when there is a site to go to.
  map->ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  mpBauarbeiter->geheZuBaustelle(baustelle);
}

void CSimulationsBefehlBauarbeiterBautHaus::erstelleSchleusenUmDasGebaeudeHerum(CBauFlaeche & flaeche)
{
  CMap * map = flaeche.getMap();
  std::vector<CKoordinate> kandidaten;
  CBauFlaecheNachbarIterator nachbar(map, flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
  {
    const CKoordinate k = nachbar.getKoordinate();
    // An area at the map's edge has neighbours beyond it, so the coordinate is tested before its
    // field is fetched.
    if (map->istFeldKoordinateTeilDerMap(k) && map->getFeld(k)->istVonStrassenArt(mcSA_Fussweg))
      kandidaten.push_back(k);
  }
  if (istTiefseeWelt())
  {
    if (existiertSchleusenVerwaltung())
      for (const CKoordinate & k : kandidaten)
        if (getSchleusenVerwaltung().hatSchleuse(k))
          return;
    // Stops before the draw: a remainder by zero is undefined, and no random number is used up
    // when there is no footpath.
    if (kandidaten.empty())
      return;
    const auto zufall = static_cast<unsigned int>(
      getNaechsterZufallSimu("CSimulationsBefehlBauarbeiterBautHaus::erstelleSchleusenUmDasGebaeudeHerum"));
    // With 3 candidates a draw of 7 gives 7 % 3 = 1, the second one; the unsigned draw keeps the
    // index from going negative. If the chosen field is refused, no other is tried.
    CSimulationsBefehlSchleuseBauen schleuse(kandidaten[zufall % kandidaten.size()]);
    if (schleuse.istAusfuehrbar())
      schleuse.fuehreAus();
    return;
  }
  // Each candidate is checked after the locks before it were built, and one refusal does not stop
  // the rest.
  for (const CKoordinate & k : kandidaten)
  {
    CSimulationsBefehlSchleuseBauen schleuse(k);
    if (schleuse.istAusfuehrbar())
      schleuse.fuehreAus();
  }
}

void CSimulationsBefehlBauarbeiterBautHaus::serialisiereNach(std::ostream & aus) const
{
  if (mpGebaeudeTyp != nullptr)
    aus << CText(mpGebaeudeTyp->getName());
  aus << ' ';
  const CBauarbeiter * bauarbeiter = mpBauarbeiter;
  aus << bauarbeiter << ' ';
  if (mpKoordinate)
    aus << *mpKoordinate;
  aus << ' ';
}

void CSimulationsBefehlBauarbeiterBautHaus::serialisiereVon(std::istream & ein)
{
  // Reads in the order of writing: type, builder, anchor. The members are set only after all three
  // were read, so a broken text leaves them as they were; an order that was empty stays empty, and
  // fuehreAus reports and drops it.
  const CGebaeudeTyp * typ = CGebaeudePlatzierung::leseTyp(ein);
  if (typ == nullptr)
    return;
  CBauarbeiter * bauarbeiter = nullptr;
  if (!CBefehlsHilfe::leseBauarbeiter(ein, bauarbeiter, getBefehlsName()))
    return;
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  mpGebaeudeTyp = typ;
  mpBauarbeiter = bauarbeiter;
  mpKoordinate = std::make_unique<CKoordinate>(feld);
}
