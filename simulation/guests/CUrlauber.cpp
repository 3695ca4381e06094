/*
 * Runs one holiday guest from creation to departure: he rates hotels and attractions, books,
 * travels, pays, grows more or less satisfied, and is written to and read from the save text. On
 * each arrival wennAngekommen hands control to the current state object, while the clock lowers
 * his need values and a new day charges his hotel. The guest holds plain pointers to buildings, so
 * they are cleared when the factory announces a removal and checked against the factory's list
 * before many uses. A place counted at a hotel or attraction has to be given back by the matching
 * leaving method. Apart from the single guest, several functions answer whether guests could walk
 * from an office to a building, a site or a planned path.
 */
#include "simulation/guests/CUrlauber.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/AGebaeudeFabrikKlient.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/AUrlauberFabrikKlient.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberReferenz.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "foundation/CFloatVektor2D.h"

#include <limits>
#include <algorithm>
#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
// The guests route on the guests' footpaths; a guest is made only while that graph exists.
IWegeGraph & urlauberWegeGraph() { return *CWegeGraph::getWegeGraphDurchZugangsArt(CUrlauberTyp::getZugangsArtStatic()); }

// The clock behind the guest's times, in simulation steps. Without a simulation it stands at 0, so
// a guest can be made or read outside a running game.
std::uint32_t urlauberJetzt()
{
  return ASimulationsKlientIntern::existiertSimulation() ? ASimulationsKlientIntern::getSimulation().getZeitInSchritten()
                                                          : 0;
}

// Compares the composites, so one layer of a building matches the whole. A null a matches nothing,
// which lets callers pass pointers that were never set.
bool istSelbesUrlauberGebaeude(IGebaeude * a, IGebaeude & b) { return a != nullptr && a->getKompositum() == b.getKompositum(); }

// "J" or "1" true, "N" or "0" false; any other character leaves the flag.
void leseUrlauberSchalter(std::istream & ein, bool & schalter)
{
  char zeichen = 0;
  // When nothing can be read the flag keeps its value and the failed stream tells the caller.
  if (!(ein >> zeichen))
    return;
  if (zeichen == 'J' || zeichen == '1')
    schalter = true;
  else if (zeichen == 'N' || zeichen == '0')
    schalter = false;
}

// Writes the values in index order between braces, for example "{ 50 20 } " for two values. How
// many digits survive the save is decided by the precision set on the stream.
std::ostream & schreibeUrlauberBeduerfnisse(std::ostream & aus, const TBeduerfnisse<float> & werte)
{
  aus << "{ ";
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    aus << static_cast<double>(werte.get(i)) << " ";
  return aus << "} ";
}

} // namespace

TRegistrierung<CUrlauber> & CUrlauber::alleUrlauber()
{
  // Built on first use, so the registry exists for whichever guest asks first, whatever the
  // start-up order of the program's other static objects.
  static TRegistrierung<CUrlauber> registrierung;
  return registrierung;
}

// Hands out the pointer itself by reference, so a caller can set or clear the factory through it.
// It starts as null.
IFabrik *& CUrlauber::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

// The events are shared by the guests, one per kind. A subscriber therefore hears of whichever
// guest sets one off and has to tell them apart by the pointer passed. The kind is used directly
// as an index and must lie below EAnzahlUrlauberEreignisse.
CEreignis1<CUrlauber *> & CUrlauber::ereignis(EUrlauberEreignis welches)
{
  static CEreignis1<CUrlauber *> ereignisse[EAnzahlUrlauberEreignisse];
  return ereignisse[welches];
}

// The pairs from here on work on the shared event list, so one subscription also covers guests
// that are made later.
void CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(TVerbindung * v) { ereignis(EVeraenderungBeduerfnisWerte).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(TVerbindung * v) { ereignis(EVeraenderungBeduerfnisWerte).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungZufriedenheit(TVerbindung * v) { ereignis(EVeraenderungZufriedenheit).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungZufriedenheit(TVerbindung * v) { ereignis(EVeraenderungZufriedenheit).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungKonto(TVerbindung * v) { ereignis(EVeraenderungKonto).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungKonto(TVerbindung * v) { ereignis(EVeraenderungKonto).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungUrlaubsTage(TVerbindung * v) { ereignis(EVeraenderungUrlaubsTage).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungUrlaubsTage(TVerbindung * v) { ereignis(EVeraenderungUrlaubsTage).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungHotel(TVerbindung * v) { ereignis(EVeraenderungHotel).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungHotel(TVerbindung * v) { ereignis(EVeraenderungHotel).abmelden(v); }
void CUrlauber::anmeldenAnVeraenderungAktuellesZielGebaeude(TVerbindung * v) { ereignis(EVeraenderungAktuellesZielGebaeude).anmelden(v); }
void CUrlauber::abmeldenVonVeraenderungAktuellesZielGebaeude(TVerbindung * v) { ereignis(EVeraenderungAktuellesZielGebaeude).abmelden(v); }
void CUrlauber::anmeldenAnFaengtAnInEinemGebaeudeZuSein(TVerbindung * v) { ereignis(EFaengtAnInEinemGebaeudeZuSein).anmelden(v); }
void CUrlauber::abmeldenVonFaengtAnInEinemGebaeudeZuSein(TVerbindung * v) { ereignis(EFaengtAnInEinemGebaeudeZuSein).abmelden(v); }
void CUrlauber::anmeldenAnFaengtAnUnterwegsZuSein(TVerbindung * v) { ereignis(EFaengtAnUnterwegsZuSein).anmelden(v); }
void CUrlauber::abmeldenVonFaengtAnUnterwegsZuSein(TVerbindung * v) { ereignis(EFaengtAnUnterwegsZuSein).abmelden(v); }
void CUrlauber::anmeldenAnChecktAus(TVerbindung * v) { ereignis(EChecktAus).anmelden(v); }
void CUrlauber::abmeldenVonChecktAus(TVerbindung * v) { ereignis(EChecktAus).abmelden(v); }
void CUrlauber::anmeldenAnZerstoerung(TVerbindung * v) { ereignis(EZerstoerung).anmelden(v); }
void CUrlauber::abmeldenVonZerstoerung(TVerbindung * v) { ereignis(EZerstoerung).abmelden(v); }
void CUrlauber::anmeldenAnFuerEinHotelEntschieden(TVerbindung * v) { ereignis(EFuerEinHotelEntschieden).anmelden(v); }
void CUrlauber::abmeldenVonFuerEinHotelEntschieden(TVerbindung * v) { ereignis(EFuerEinHotelEntschieden).abmelden(v); }

// Makes a new guest, who begins by looking for a hotel. His demands and needs are the type's basic
// values shifted by random draws, his need values start in the middle at 50, and his arrival is
// the present step.
CUrlauber::CUrlauber(const CUrlauberTyp & typ)
  : CMobil(typ, urlauberWegeGraph()), mName(typ.getName()), mBeduerfnisse(0.0f, 100.0f),
    mBeduerfnisWerte(0.0f, 100.0f), mpUrlauberTyp(&typ), mAnkunftsZeit(urlauberJetzt()),
    mBeduerfnisGewichtungen(0.0f, 100.0f), mpZustand(&UZHotelSuchen::getInstanz())
{
  registriere();
  sucheFlughafen();
  // The order fixes the random streams.
  initialisiereAnsprueche();
  // The weights are worked out from the demands drawn just before, and the need weights from the
  // needs in the same way, so each pair has to keep its order.
  initialisiereAnspruchGewichtungen();
  initialisiereBeduerfnisse();
  initialisiereBeduerfnisGewichtungen();
  // The account takes unsigned sums, so a negative start sum is booked as spending. It is widened
  // to 64 bits before the sign is turned, because the smallest 32-bit number has no positive
  // partner in 32 bits: -2147483648 becomes 2147483648, which an unsigned 32-bit number can hold.
  if (typ.getStartGeld() >= 0)
    mKonto.Einnehmen(static_cast<std::uint32_t>(typ.getStartGeld()));
  else
    mKonto.Ausgeben(static_cast<std::uint32_t>(-static_cast<std::int64_t>(typ.getStartGeld())));
  initialisiereAktualisierungsTakt();
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    mBeduerfnisWerte.set(i, 50.0f);
  abonniereEreignisse();
}

// Rebuilds a guest from the save text. CMobil reads its own part first, as operator<< writes it
// first, and operator>> below then reads the rest from the same place in the stream.
CUrlauber::CUrlauber(std::istream & ein)
  : CMobil(ein), mBeduerfnisse(0.0f, 100.0f), mBeduerfnisWerte(0.0f, 100.0f), mAnkunftsZeit(urlauberJetzt()),
    mBeduerfnisGewichtungen(0.0f, 100.0f), mpZustand(&UZHotelSuchen::getInstanz())
{
  // The middle value stands in case the stream ends or fails before the need values have been
  // read.
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    mBeduerfnisWerte.set(i, 50.0f);
  if (ein)
    ein >> *this;
  // The clock goes on calling him in the steps it called him in before the save: the last update
  // was one period before the next one.
  const auto periode = static_cast<std::uint32_t>(mcAktualisierungsFrequenz);
  // A last update of 0 means that he was never updated, and he gets phase 0. Otherwise the phase
  // is taken from the step in which the next call is due: with a period of 100 and a last update
  // in step 250 that is step 350.
  initialisiereAktualisierungsTakt(mLetzteBeduerfnisAktualisierung == 0
                                     ? 0u
                                     : getPhaseFuerSchritt(mLetzteBeduerfnisAktualisierung + periode, periode));
  // Methods such as getTypNamen and getKomfortKlasse use the type without asking for null, so a
  // type that could not be read is replaced by the null type.
  if (mpUrlauberTyp == nullptr)
    mpUrlauberTyp = &CUrlauberTyp::getNullUrlauberTyp();
  abonniereEreignisse();
  // Entered only after reading, because the identity that serves as the key comes from the text.
  // Entered earlier, he would stand in the registry under a different one.
  registriere();
}

// Each handler is signed off before it is freed, since the event lists were given plain pointers
// to it and would otherwise call into freed memory.
CUrlauber::~CUrlauber()
{
  // The simulation may be gone before its guests. Then there is no list left to sign off from, and
  // the handler is simply freed.
  if (mpNeuerTagBehandler && ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().abmeldenVonEreignisNeuerTag(mpNeuerTagBehandler.get());
  mpNeuerTagBehandler.reset();
  if (mpGebaeudeRecycledBehandler)
    CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpGebaeudeRecycledBehandler.get());
  mpGebaeudeRecycledBehandler.reset();
  // The period has to be the same one used when signing on in initialisiereAktualisierungsTakt.
  if (mpAktualisierungsTaktBehandler)
    ASimulationsTaktKlient::abmeldenVonTakt(mpAktualisierungsTaktBehandler.get(),
                                            static_cast<std::uint32_t>(mcAktualisierungsFrequenz));
  mpAktualisierungsTaktBehandler.reset();
  // Fired before the entry is taken out, so a subscriber that looks up the identity still finds it
  // in the registry.
  loeseAus(EZerstoerung);
  // A guest read twice under one identity was never entered; it must not take the other's entry
  // and references along.
  if (alleUrlauber().finde(mUrlauberID.getText()) == this)
  {
    alleUrlauber().deregistriere(mUrlauberID.getText(), this);
    CUrlauberReferenz::loeseReferenzen(mUrlauberID.getText(), this);
  }
}

// Enters the guest under his identity and ties references that were waiting for it to him. If the
// identity is taken the first guest keeps it; the second lives on, but getUrlauber does not find
// him.
void CUrlauber::registriere()
{
  if (alleUrlauber().registriere(mUrlauberID.getText(), this))
    CUrlauberReferenz::bindeOffeneReferenzen(mUrlauberID.getText(), this);
  else
    CLog::fehler("Urlauber " + mUrlauberID.getText() + " gibt es schon; der zweite bleibt ohne Eintrag");
}

// Signs him on with the clock for one call per period. The phase shifts the calls within the
// period, which lets a loaded guest keep the rhythm he had before the save.
void CUrlauber::initialisiereAktualisierungsTakt(std::uint32_t phase)
{
  mpAktualisierungsTaktBehandler =
    std::make_unique<CEreignisBehandler0<CUrlauber>>(this, &CUrlauber::wennAktualisierungsTakt);
  ASimulationsTaktKlient::anmeldenAnTakt(mpAktualisierungsTaktBehandler.get(),
                                         static_cast<std::uint32_t>(mcAktualisierungsFrequenz), phase);
}

void CUrlauber::abonniereEreignisse()
{
  // The handlers are members because the lists they are entered in receive plain pointers: they
  // have to live until the destructor signs them off.
  mpGebaeudeRecycledBehandler =
    std::make_unique<CEreignisBehandler1<CUrlauber, IGebaeude &>>(this, &CUrlauber::wennGebaeudeZerstoertWird);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpGebaeudeRecycledBehandler.get());
  mpNeuerTagBehandler = std::make_unique<CEreignisBehandler0<CUrlauber>>(this, &CUrlauber::wennNeuerTag);
  if (ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().anmeldenAnEreignisNeuerTag(mpNeuerTagBehandler.get());
}

// Stores the composite of the airport. If there is no factory or no airport in its list,
// mpFlughafen stays as it was.
void CUrlauber::sucheFlughafen()
{
  if (!AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return;
  // The last airport of the list wins.
  for (CGebaeude * gebaeude : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
    if (gebaeude != nullptr && gebaeude->getGebaeudeTyp().istFlughafen())
      mpFlughafen = &gebaeude->getKompositum();
}

CUrlauber * CUrlauber::getUrlauber(const CUrlauberID & id) { return alleUrlauber().finde(id.getText()); }

CUrlauber * CUrlauber::getObjekt(const std::string & idText) { return alleUrlauber().finde(idText); }

const std::string & CUrlauber::getTypNamen() const { return mpUrlauberTyp->getName(); }

int CUrlauber::getKomfortKlasse() const { return mpUrlauberTyp->getKomfortKlasse(); }

// Covers the same classes 3 to 5 as the table in ermittleKriteriumKomfort; any other class gives
// an empty text.
std::string CUrlauber::getKomfortKlasseAlsString() const
{
  switch (getKomfortKlasse())
  {
  case 3:
    return "Pauschalurlauber";
  case 4:
    return "Komforturlauber";
  case 5:
    return "Luxusurlauber";
  default:
    return std::string();
  }
}

const CAussehen & CUrlauber::getKfzAussehen() const { return mpUrlauberTyp->getKfzAussehen(); }

std::string CUrlauber::getAngeklicktWerdenSoundName() const { return mpUrlauberTyp->getName(); }

// The length of the stay so far in steps: arrival in step 300 and the present step 1000 give 700.
// The subtraction is unsigned, so the arrival must not lie after the present step.
std::uint32_t CUrlauber::getBisherigeAufenthaltsZeit() const { return urlauberJetzt() - mAnkunftsZeit; }

// Compares contents and not identity: two different guests with the same name, type name and
// balance count as equal. Whether it is the same guest is told by the pointer or the identity.
bool CUrlauber::operator==(const CUrlauber & anderer) const
{
  return mName == anderer.mName && getTypNamen() == anderer.getTypNamen() && getKontostand() == anderer.getKontostand();
}

// Each state is one shared object, so comparing addresses tells which state he is in. The place is
// given back only from the state inside the attraction, because the other states have not taken
// one there.
void CUrlauber::aendereZustandZuWarten()
{
  // Carried out of an attraction (into safety): his place there is free again.
  if (mpZustand == &UZInDerAttraktion::getInstanz())
    verlasseAttraktion();
  aendereZustand(&UZWartenAufFlieger::getInstanz());
}

// Expired bans are removed first, so that the state's step chooses with an up-to-date black list.
// A guest reported as just produced skips the step on this arrival, but advisers and entertainers
// may already influence him. The base class comes last and finds whatever target the step has set.
void CUrlauber::wennAngekommen()
{
  aktualisiereSchwarzeListe();
  if (!istGeradeProduziertWorden())
    entscheideDich();
  guckeObEinflussDurchBerater();
  guckeObEinflussDurchAnimation();
  CMobil::wennAngekommen();
}

// What a guest does next is left to his state object, which gets the guest himself to act on.
// Without a state nothing happens.
void CUrlauber::entscheideDich()
{
  if (mpZustand != nullptr)
    mpZustand->schritt(*this);
}


// The second value of an entry is the step in which the ban ends, and that step is already free: a
// ban until 500 is gone in step 500.
void CUrlauber::aktualisiereSchwarzeListe()
{
  const std::uint32_t jetzt = urlauberJetzt();
  std::erase_if(mSchwarzeListe, [jetzt](const auto & eintrag) { return eintrag.second <= jetzt; });
}

// The end of the ban is not looked at here. An entry counts for as long as it stands in the map,
// so it is aktualisiereSchwarzeListe that ends a ban.
bool CUrlauber::istAufSchwarzerListe(IGebaeude & gebaeude) { return mSchwarzeListe.count(&gebaeude.getKompositum()) != 0; }

// emplace leaves an existing entry alone, so a second ban during a running one does not lengthen
// it: banned until 500 and banned again in step 450, the building stays banned until 500.
void CUrlauber::setzeAufSchwarzeListe(IGebaeude & gebaeude)
{
  mSchwarzeListe.emplace(&gebaeude.getKompositum(), urlauberJetzt() + mcUrlauberSchwarzeListeVerweilZeit);
}

void CUrlauber::wennAktualisierungsTakt() { aktualisiereBeduerfnisWerte(); }

// Paying for the hotel is tied to the check-in, so a guest who has reserved but is still
// travelling is not charged.
void CUrlauber::wennNeuerTag()
{
  if (mEingecheckt && mpHotel != nullptr)
    bezahle(*mpHotel);
}

// Hotel reservation, check-in and check-out.

void CUrlauber::reserviereDeinHotel()
{
  // The place counts from the reservation on, not from the arrival, so ermittleKriteriumBelegung
  // sees it while he is still on his way. If the hotel has gone in the meantime, a duration of 0
  // ends the holiday in this step, and the next choice of a target then points to the airport.
  if (existiertHotel())
    mpHotel->setAuslastung(mpHotel->getAuslastung() + 1);
  else
    setzeUrlaubsDauer(0);
  loeseAus(EVeraenderungHotel);
}

void CUrlauber::checkeInDeinHotelEin()
{
  // The length of the holiday is drawn only now, so the journey does not shorten it. The occupancy
  // is not raised again, because reserviereDeinHotel has already counted him.
  if (existiertHotel())
  {
    setzeUrlaubsDauer();
    mEingecheckt = true;
  }
  else
    setzeUrlaubsDauer(0);
}

// Gives the guest back to the pool at most once, either as one who never got his holiday or as one
// who has had it. Several ways out of the game lead here, and without the flag he would be counted
// for each of them.
void CUrlauber::kehreInDenPoolZurueck(bool vorDemUrlaub)
{
  if (mImPoolZurueck)
    return;
  // Set before the pool is called and also without a simulation. The save text does not hold the
  // flag; operator>> works it out again from the guest's state.
  mImPoolZurueck = true;
  if (!ASimulationsKlientIntern::existiertSimulation())
    return;
  if (CUrlauberPool * pool = ASimulationsKlientIntern::getSimulation().getUrlauberPool())
  {
    if (vorDemUrlaub)
      pool->lasseUrlauberVorUrlaubZurueckkehren(this);
    else
      pool->lasseUrlauberNachUrlaubZurueckkehren(this);
  }
}

// Ends the booking and settles what depends on it. A second call finds no hotel and a set pool
// flag: it changes no occupancy or reputation and does not reach the pool again, but it sets the
// duration to 0 and fires the event once more.
void CUrlauber::checkeAusDeinemHotelAus()
{
  kehreInDenPoolZurueck(false);
  if (existiertHotel())
  {
    // Gives back the place taken in reserviereDeinHotel. If he goes before his time is up, the
    // hotel also loses a tenth of its reputation: 80 becomes 72.
    mpHotel->setAuslastung(mpHotel->getAuslastung() - 1);
    // Leaving before the time is up costs the hotel reputation.
    if (!istUrlaubsZeitAbgelaufen())
      mpHotel->setRuf(mpHotel->getRuf() * 0.9f);
  }
  else
    setzeUrlaubsDauer(0);
  mEingecheckt = false;
  // Fired while mpHotel is still set, so a subscriber can still ask which hotel he is leaving.
  loeseAus(EChecktAus);
  mpHotel = nullptr;
}

// Looks through the whole product list, so the cost grows with the number of buildings. It knows
// composites only: the address of a single layer is not found, which is why the building members
// store getKompositum().
bool CUrlauber::existiertGebaeude(const IGebaeude * gebaeude)
{
  if (gebaeude == nullptr || !AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return false;
  for (CGebaeude * kern : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
    // By address: the building asked about may be one being torn down, whose layers must not be read.
    if (kern != nullptr && &kern->getKompositum() == gebaeude)
      return true;
  return false;
}

// More than a question: if the hotel has left the list or is just being torn down, the pointer is
// cleared here. Code that runs after a false answer can rely on mpHotel being null.
bool CUrlauber::existiertHotel()
{
  if (mpHotel == nullptr)
    return false;
  if (!existiertGebaeude(mpHotel) || istVerschwindend(mpHotel))
    mpHotel = nullptr;
  return mpHotel != nullptr;
}

// Works like existiertHotel, but on the current target. It clears a pointer that no longer leads
// to a standing building.
bool CUrlauber::existiertAktuellesZielGebaeude()
{
  if (mpAktuellesZielGebaeude == nullptr)
    return false;
  if (!existiertGebaeude(mpAktuellesZielGebaeude) || istVerschwindend(mpAktuellesZielGebaeude))
    mpAktuellesZielGebaeude = nullptr;
  return mpAktuellesZielGebaeude != nullptr;
}

bool CUrlauber::hatBesitzer() const { return getBesitzer() != nullptr; }

// A guest belongs to the owner of his hotel, so he has no owner before the booking or after the
// check-out.
ISpieler * CUrlauber::getBesitzer() const { return mpHotel != nullptr ? mpHotel->getBesitzer() : nullptr; }

void CUrlauber::wennGebaeudeZerstoertWird(IGebaeude & gebaeude)
{
  // The building is still in the factory's list while this runs: every choice made here must pass
  // it over.
  mpVerschwindendesGebaeude = &gebaeude.getKompositum();
  // A later building at the same address must not count as black-listed.
  mSchwarzeListe.erase(mpVerschwindendesGebaeude);
  // The three pointers are tested one after another because one building may stand behind several
  // of them, for example when his hotel is also where he is walking to.
  if (istSelbesUrlauberGebaeude(mpFlughafen, gebaeude))
    mpFlughafen = nullptr;
  if (istSelbesUrlauberGebaeude(mpHotel, gebaeude))
    mpHotel = nullptr;
  // The hotel has been cleared by now. If the lost target was the hotel itself, the new choice
  // finds none and points him to the airport.
  if (istSelbesUrlauberGebaeude(mpAktuellesZielGebaeude, gebaeude))
  {
    mpAktuellesZielGebaeude = nullptr;
    // The target in CMobil has to go together with the pointer. A guest who is already leaving the
    // area gets no new one, since a fresh choice could lead him back to an attraction.
    deleteZiel();
    if (!mVerlaesstDasUrlaubsgebiet)
      entscheideDichFuerEinNeuesZielUndGeheDortHin();
  }
  // The mark holds only during this call. Left standing, it would make a later building at the
  // same address be passed over.
  mpVerschwindendesGebaeude = nullptr;
}

// Compares addresses, so the argument has to be a composite, like the mark itself. Without a mark
// no building counts as vanishing.
bool CUrlauber::istVerschwindend(const IGebaeude * gebaeude) const
{
  return gebaeude != nullptr && mpVerschwindendesGebaeude != nullptr && gebaeude == mpVerschwindendesGebaeude;
}

// Hotel choice.

template <class TFunktion>
void CUrlauber::fuerAlleGebaeude(TFunktion funktion)
{
  if (!AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return;
  // Passes on composites, so the ratings deal with whole buildings. The building being torn down
  // is left out here once for both the hotel and the attraction choice.
  for (CGebaeude * kern : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
  {
    if (kern == nullptr)
      continue;
    IGebaeude & gebaeude = kern->getKompositum();
    if (!istVerschwindend(&gebaeude))
      funktion(gebaeude);
  }
}

// Rates how far a building's level falls short of the guest's. A guest who demands level 4 gives
// 100 to levels 4 and above, 50 to level 3, 0 to level 2 and -1 to level 1, where -1 rules the
// building out.
float CUrlauber::ermittleKriteriumEinzelnenAnspruch(int urlauberStufe, int gebaeudeStufe) const
{
  if (gebaeudeStufe >= urlauberStufe)
    return 100.0f;
  if (gebaeudeStufe == urlauberStufe - 1)
    return 50.0f;
  if (gebaeudeStufe == urlauberStufe - 2)
    return 0.0f;
  return -1.0f;
}

// The weighted mean of the single ratings with the advertising added to each. With weights 3 and
// 1, ratings 100 and 50 and advertising of 10 on the first, it is (3 * 110 + 50) / 4 = 95.
// Advertising can carry the mean past 100.
float CUrlauber::ermittleKriteriumAnsprueche(IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
    return -1.0f;
  const TAnsprueche<int> & typStufen = gebaeude->getGebaeudeTyp().getAnsprueche();
  const TAnsprueche<int> mitWerbung = gebaeude->getAnspruecheMitWerbung();
  float summe = 0.0f;
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    // Whether a building is out of the question depends on what it is, not on its advertising.
    const float k = ermittleKriteriumEinzelnenAnspruch(mAnsprueche.get(i), typStufen.get(i));
    // A rating of 0 is poor but allowed, so the test lies just below 0 and catches only the -1.
    if (k < -0.0001f)
      return -1.0f;
    summe += mAnspruchGewichtungen.get(i) * (k + static_cast<float>(mitWerbung.get(i)));
  }
  return mAnspruchGewichtungsSumme > 0.0f ? summe / mAnspruchGewichtungsSumme : 0.0f;
}

// Works on fractions, but the middle rating needs a gap of exactly one level: a need of 3 gets 100
// from an offer of 3, 50 from an offer of 2, and 0 from an offer of 1.5.
float CUrlauber::ermittleKriteriumEinzelnesBeduerfnis(float beduerfnis, float befriedigung) const
{
  if (beduerfnis <= befriedigung)
    return 100.0f;
  if (beduerfnis == befriedigung + 1.0f)
    return 50.0f;
  return 0.0f;
}

// The weighted mean over the needs. Unlike a demand, an unmet need does not rule a hotel out; it
// only adds nothing to the sum.
float CUrlauber::ermittleKriteriumBeduerfnisseHotel(IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
    return -1.0f;
  const TBeduerfnisse<float> & befriedigung = gebaeude->getGebaeudeTyp().getBefriedigung();
  float summe = 0.0f;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    summe += ermittleKriteriumEinzelnesBeduerfnis(mBeduerfnisse.get(i), befriedigung.get(i)) *
             mBeduerfnisGewichtungen.get(i);
  return mBeduerfnisGewichtungsSumme > 0.0f ? summe / mBeduerfnisGewichtungsSumme : 0.0f;
}

// A yes or no and not a scale: a nearly full building rates the same 100 as an empty one. The -1
// for a full one falls below the limit that both the hotel and the attraction rating set.
float CUrlauber::ermittleKriteriumBelegung(IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
    return -1.0f;
  // The type's capacity, not the building's: a doubled capacity does not make a hotel less full.
  return gebaeude->getAuslastung() == gebaeude->getGebaeudeTyp().getKapazitaet() ? -1.0f : 100.0f;
}

float CUrlauber::ermittleKriteriumRuf(IGebaeude * gebaeude)
{
  return gebaeude != nullptr ? gebaeude->getRufMitWerbung() : -1.0f;
}

// Gives the square of the distance, which spares the root as long as distances are only compared.
// A caller has to square its limits too, as ermittleKriteriumErreichbarkeit does.
float CUrlauber::bestimmeVogelFlugEntfernungQAD(IGebaeude * gebaeude)
{
  // A guest not yet standing on the paths has no field: every building counts as near.
  if (gebaeude == nullptr || !hatAufenthaltsort())
    return 0.0f;
  const CKoordinate hier = getAufenthaltsort().getFeldKoordinate();
  const CFloatVektor2D von{CIntvector2D(hier)};
  // To the building's middle, not its anchor corner: the corner lies on one side, so the same
  // building turned round the airport would stand nearer at one seat than at another. A building
  // covers anchor + i (+1,+1) + j (+1,-1) for i below its extent south-east, j below north-east.
  const CKoordinate anker = gebaeude->getKoordinate();
  // An extent of n fields has its middle (n - 1) / 2 steps from the anchor. With the anchor at
  // column 10, row 20 and an extent of 3 south-east by 1 north-east, so is 2 and no is 0, and the
  // middle lies at column 11, row 21. The limit at 0 keeps an extent of 0 from pushing it
  // backwards.
  const float so = static_cast<float>(std::max(gebaeude->getAusdehnungSO() - 1, 0));
  const float no = static_cast<float>(std::max(gebaeude->getAusdehnungNO() - 1, 0));
  const CFloatVektor2D mitte(static_cast<float>(anker.getSpalte()) + (so + no) / 2.0f,
                             static_cast<float>(anker.getZeile()) + (so - no) / 2.0f);
  return von.AbstandQAD(mitte);
}

// Full marks within the near limit, none beyond the far one, and a straight fall between them.
// With limits of 10 and 50, a distance of 20 gives 100 - 10 / 40 * 100 = 75.
float CUrlauber::ermittleKriteriumErreichbarkeit(IGebaeude * gebaeude)
{
  const float d2 = bestimmeVogelFlugEntfernungQAD(gebaeude);
  const float optimal = mcEnfernungHotelOptimal, schlecht = mcEnfernungHotelSchlecht;
  if (d2 < optimal * optimal)
    return 100.0f;
  // The second half of the test also keeps the division below from a zero or negative span when
  // the far limit is not larger than the near one.
  if (d2 > schlecht * schlecht || schlecht <= optimal)
    return 0.0f;
  return 100.0f - (std::sqrt(d2) - optimal) / (schlecht - optimal) * 100.0f;
}

// Rates a hotel as the weighted mean of six criteria, or -1 as soon as one of them stays below its
// limit.
float CUrlauber::ermittleHotelBewertung(IGebaeude * gebaeude)
{
  struct SKriterium
  {
    // Held as a function so that a criterion is worked out only when those before it have passed.
    // The order of the table therefore decides how much work a ruled-out hotel costs.
    std::function<float()> wert;
    float schwelle;
    float gewicht;
  };
  // The comfort limit of 25 shuts out the 20 from the comfort table, so a guest of class 4 does
  // not book a hotel of class 3, although he may visit an attraction of class 3. The other limits
  // need to catch only negative ratings.
  const SKriterium kriterien[] = {
    {[&] { return ermittleKriteriumKomfort(gebaeude); }, 25.0f, mcKriteriumKomfortGewichtungHotel},
    {[&] { return ermittleKriteriumAnsprueche(gebaeude); }, 0.0f, mcKriteriumAnspruecheGewichtungHotel},
    {[&] { return ermittleKriteriumBeduerfnisseHotel(gebaeude); }, 0.0f, mcKriteriumBeduerfnisseGewichtungHotel},
    {[&] { return ermittleKriteriumBelegung(gebaeude); }, 10.0f, mcKriteriumBelegungGewichtungHotel},
    {[&] { return ermittleKriteriumRuf(gebaeude); }, 0.0f, mcKriteriumRufGewichtungHotel},
    {[&] { return ermittleKriteriumErreichbarkeit(gebaeude); }, 0.0f, mcKriteriumErreichbarkeitGewichtungHotel},
  };
  float summe = 0.0f;
  for (const SKriterium & kriterium : kriterien)
  {
    const float wert = kriterium.wert();
    if (wert < kriterium.schwelle)
      return -1.0f;
    summe += wert * kriterium.gewicht;
  }
  // All weights 0 in the constants file: every hotel rates 0, and a rating of 0 is never chosen.
  return mcGewichtungHotelSumme > 0.0f ? summe / mcGewichtungHotelSumme : 0.0f;
}

// Chooses a hotel and puts it into mpHotel, but takes no place there: that is the job of
// reserviereDeinHotel. The return value tells the caller whether a hotel was found.
int CUrlauber::entscheideDichFuerEinHotel()
{
  std::vector<TFavorit> kandidaten;
  fuerAlleGebaeude([&](IGebaeude & gebaeude) {
    if (!gebaeude.getGebaeudeTyp().istHotel() || gebaeude.istStillgelegt() || gebaeude.istVerschreckt())
      return;
    // A rating of 0 is never chosen.
    const float bewertung = ermittleHotelBewertung(&gebaeude);
    if (bewertung > 0.0f)
      kandidaten.emplace_back(&gebaeude, bewertung);
  });
  // The better a hotel, the likelier he books it: the chance grows with the rating's fourth power,
  // so a hotel rated a tenth better draws half as many guests again. Not the best alone: a new
  // hotel has no reputation yet, and the first of equal hotels to get a guest would keep every later
  // one; nor the order of the list, which would favour one seat among equals.
  const std::size_t gewaehlt = waehleGewichtetVerlost(
    kandidaten, "CUrlauber::entscheideDichFuerEinHotel",
    [&](const TFavorit & kandidat) {
      // Keeps banned hotels, and those he could not walk to, from being drawn, whatever their
      // rating.
      return !istAufSchwarzerListe(*kandidat.first) && kannHotelErreichen(*kandidat.first);
    },
    [](const TFavorit & kandidat) {
      const float quadrat = kandidat.second * kandidat.second;
      return quadrat * quadrat;
    });
  // An index past the end means that no candidate could be drawn, either because the list was
  // empty or because none passed the test above.
  IGebaeude * wahl = gewaehlt < kandidaten.size() ? kandidaten[gewaehlt].first : nullptr;
  const float bewertung = wahl != nullptr ? kandidaten[gewaehlt].second : 0.0f;
  if (wahl != nullptr)
    mpHotel = wahl;
  // Fired with or without a hotel. After a successful choice mpHotel is already set, so a
  // subscriber can read it.
  loeseAus(EFuerEinHotelEntschieden);
  if (wahl != nullptr)
  {
    // Needs mpHotel, because the starting satisfaction is measured on the chosen hotel.
    initialisiereZufriedenheiten(bewertung);
    return mcUFW_Erfolgreich;
  }
  // Passing true returns him as a guest whose holiday never began.
  kehreInDenPoolZurueck(true);
  return mcUFW_KeinHotelGefunden;
}

// Judges from the place where the walk will begin: the office while he is still looking for a
// hotel, otherwise the field he stands on. If the office gives no answer, the field is used as
// well.
bool CUrlauber::kannHotelErreichen(IGebaeude & hotel)
{
  // From the airport the bus takes him to the hotel's office; without a bus he is put down there.
  if (mpZustand == &UZHotelSuchen::getInstanz())
    if (const std::optional<bool> vomBuero = kannHotelVomBueroErreichen(hotel))
      return *vomBuero;
  // A guest on no path yet has no way to judge, as he is near to everything.
  if (!hatAufenthaltsort())
    return true;
  // A hotel without an access node for the guests' kind of way has no entrance to walk to and
  // counts as out of reach.
  const CWegeKnoten * zugang = hotel.getZugangsKnoten(getZugangsArt());
  return zugang != nullptr && kannGebaeudeErreichen(getAufenthaltsort(), *zugang);
}

// An empty result means that there is no office, or no way out of it, to judge from, and the
// caller then judges differently. False is a real answer: the office is there, but no path leads
// to the hotel.
std::optional<bool> CUrlauber::kannHotelVomBueroErreichen(IGebaeude & hotel)
{
  IGebaeude * ti = getTIFuer(&hotel);
  const CWegeKnoten * amBuero = ti != nullptr ? ti->getZugangsKnoten(getZugangsArt()) : nullptr;
  if (amBuero == nullptr)
    return std::nullopt;
  const CWegeKnoten * zugang = hotel.getZugangsKnoten(getZugangsArt());
  return zugang != nullptr && kannGebaeudeErreichen(*amBuero, *zugang);
}

// Prefers the owner's nearest office. If he has none, or it is the one to be left out, the first
// other open office in the factory's list is taken, whoever owns it. The one to be left out has to
// be given as a composite, since addresses are compared. Null means that no office is open.
IGebaeude * CUrlauber::getBueroFuer(const ISpieler * besitzer, const CKoordinate & feld, const IGebaeude * auszulassen)
{
  if (besitzer != nullptr)
    if (IGebaeude * ti = CGebaeude::getNaechsteTI(*besitzer, feld, nullptr))
      if (&ti->getKompositum() != auszulassen)
        return &ti->getKompositum();
  if (!AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return nullptr;
  for (CGebaeude * kern : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
  {
    IGebaeude * gebaeude = kern != nullptr ? &kern->getKompositum() : nullptr;
    if (gebaeude != nullptr && gebaeude != auszulassen && gebaeude->getGebaeudeTyp().istFeriantenInformation() &&
        !gebaeude->istStillgelegt())
      return gebaeude;
  }
  return nullptr;
}

// Fetches the network of ways that guests can reach from this office. Null means that nothing can
// be said, for lack of a way system, a simulation or the guests' graph. Callers must not take it
// for "unreachable", and those below turn it into an empty result or a null.
const CGaesteErreichbarkeit::SNetz * CUrlauber::getGaesteNetz(const IGebaeude & buero)
{
  if (!existiertWegeSystem() || !ASimulationsKlientIntern::existiertSimulation() ||
      CWegeGraph::getWegeGraphDurchZugangsArt(CUrlauberTyp::getZugangsArtStatic()) == nullptr)
    return nullptr;
  IWegeSystem & wege = getWegeSystem();
  // The rule is the guests' own: the first type's table (every type has the same ways), or a plain
  // guest's where no type is loaded.
  static const CUrlauberTyp schlichterGast;
  const CUrlauberFabrik * fabrik = AUrlauberFabrikKlient::getUrlauberFabrik();
  const CUrlauberTyp * erster =
    fabrik != nullptr && !fabrik->getPrototypListe().empty() ? fabrik->getPrototypListe().front() : nullptr;
  const CUrlauberTyp & gast = erster != nullptr ? *erster : schlichterGast;
  return ASimulationsKlientIntern::getSimulation().getGaesteErreichbarkeit().getNetz(
    buero, urlauberWegeGraph(), wege.getGenerationDerUrlauberWege(), gast);
}

// A number that stands for the present state of the guests' ways, or 0 without a way system.
// getGaesteNetz passes the same number on when it asks for a network.
std::uint64_t CUrlauber::getStandDerGaesteWege()
{
  return existiertWegeSystem() ? getWegeSystem().getGenerationDerUrlauberWege() : 0;
}

// Three answers: true or false when the office's network is known, and empty when there is no
// office or no network to measure against.
std::optional<bool> CUrlauber::istBauplatzFuerGaesteErreichbar(const ISpieler * besitzer, const CBauFlaeche & flaeche)
{
  const IGebaeude * buero = getBueroFuer(besitzer, flaeche.getFeldKoordinate(), nullptr);
  const CGaesteErreichbarkeit::SNetz * netz = buero != nullptr ? getGaesteNetz(*buero) : nullptr;
  if (netz == nullptr)
    return std::nullopt;
  return CGaesteErreichbarkeit::istFlaecheAmNetz(*netz, urlauberWegeGraph(), flaeche.getMap(), flaeche);
}

// Gives the reason why guests could not reach the plot. Null covers two cases, a plot that is
// joined to the network and one about which nothing can be said.
const char * CUrlauber::warumBauplatzUnerreichbar(const ISpieler * besitzer, const CBauFlaeche & flaeche,
                                                  CKoordinate * naechstes)
{
  const IGebaeude * buero = getBueroFuer(besitzer, flaeche.getFeldKoordinate(), nullptr);
  const CGaesteErreichbarkeit::SNetz * netz = buero != nullptr ? getGaesteNetz(*buero) : nullptr;
  if (netz == nullptr || flaeche.getMap() == nullptr)
    return nullptr;
  // naechstes is written only when there is a reason to report. If no nearby field of the network
  // is found either, it gets column and row -1000 as a mark for "none".
  const char * grund = CGaesteErreichbarkeit::getGrundOhneAnschluss(*netz, urlauberWegeGraph(), flaeche.getMap(), flaeche);
  if (grund != nullptr && naechstes != nullptr &&
      !CGaesteErreichbarkeit::findeNaechstesFeld(*netz, urlauberWegeGraph(), *flaeche.getMap(),
                                                 flaeche.getFeldKoordinate(), *naechstes))
    *naechstes = CKoordinate(-1000, -1000);
  return grund;
}

// Tells whether a planned path would touch the guests' network with at least one of its fields.
// Here each open office of the player counts, not only the nearest one, because a path may be
// joined to any of them.
std::optional<bool> CUrlauber::istWegAmGaesteNetz(const ISpieler & spieler, const std::vector<CKoordinate> & route,
                                                  CKoordinate * naechstes)
{
  CMap * map = ASimulationsKlientIntern::getMap();
  if (map == nullptr || route.empty())
    return std::nullopt;
  std::vector<const CGaesteErreichbarkeit::SNetz *> netze;
  // A path laid beside an office, edge to edge, becomes one of its ways out.
  std::set<CKoordinate> amBuero;
  for (IGebaeude * buero : spieler.getFeriantenInformationenListe())
    if (buero != nullptr && !buero->istStillgelegt())
      if (const CGaesteErreichbarkeit::SNetz * netz = getGaesteNetz(buero->getKompositum()))
      {
        netze.push_back(netz);
        // Gathers the fields around the whole office, so that a route can be recognised there even
        // where no way exists yet.
        CBauFlaecheNachbarIterator nachbar(map, CBauFlaeche(map, buero->getKompositum()));
        for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
          amBuero.insert(nachbar.getKoordinate());
      }
  if (netze.empty())
    return std::nullopt;
  IWegeGraph & graph = urlauberWegeGraph();
  for (const CKoordinate & feld : route)
  {
    // One field is enough for the whole route, so the search ends at the first that touches. The
    // cheap look into the set comes before the questions to the networks.
    if (amBuero.count(feld) != 0)
      return true;
    for (const CGaesteErreichbarkeit::SNetz * netz : netze)
      if (CGaesteErreichbarkeit::istFeldImNetz(*netz, graph, feld) ||
          CGaesteErreichbarkeit::istFlaecheAmNetz(*netz, graph, map, CBauFlaeche(map, feld, 1, 1)))
        return true;
  }
  if (naechstes != nullptr)
  {
    // Until the first hit naechstes holds nothing to compare with, so this flag lets the first
    // candidate in unseen. After that the one fewer steps from the end of the route wins: of two
    // fields 7 and 4 steps away the second is kept. Without a hit naechstes stays untouched.
    bool gefunden = false;
    CKoordinate kandidat;
    for (const CGaesteErreichbarkeit::SNetz * netz : netze)
      if (CGaesteErreichbarkeit::findeNaechstesFeld(*netz, graph, *map, route.back(), kandidat) &&
          (!gefunden || CGaesteErreichbarkeit::getSchritte(kandidat, route.back()) <
                          CGaesteErreichbarkeit::getSchritte(*naechstes, route.back())))
      {
        *naechstes = kandidat;
        gefunden = true;
      }
  }
  return false;
}

// Answers for guests in general and not for one of them. Empty means that it cannot be judged,
// which istFuerKeinenGastErreichbar keeps apart from a plain no.
std::optional<bool> CUrlauber::istFuerGaesteErreichbar(IGebaeude & gebaeude)
{
  // From the airport the bus takes every guest to the building's office, and he walks from there.
  const IGebaeude * buero = getBueroFuer(gebaeude.getBesitzer(), gebaeude.getKoordinate(), nullptr);
  const CGaesteErreichbarkeit::SNetz * netz = buero != nullptr ? getGaesteNetz(*buero) : nullptr;
  if (netz == nullptr)
    return std::nullopt;
  // Compares with a composite, so the building has to be passed as one for its own office to be
  // recognised.
  if (&gebaeude == buero)
    return true;
  // A site has no way in yet: the ways it will be joined to lie on the fields beside it.
  if (gebaeude.istBaustelle())
    return CGaesteErreichbarkeit::istFlaecheAmNetz(*netz, urlauberWegeGraph(), ASimulationsKlientIntern::getMap(),
                                                   CBauFlaeche(ASimulationsKlientIntern::getMap(), gebaeude));
  const CWegeKnoten * zugang = gebaeude.getZugangsKnoten(CUrlauberTyp::getZugangsArtStatic());
  if (zugang == nullptr)
    return std::nullopt;
  // The entrance may be known to the network as an access or as a node of the ways themselves, and
  // either is enough.
  return netz->mZugaenge.count(zugang) != 0 || netz->mKnoten.count(zugang) != 0;
}

// Says yes only when a hotel or attraction is surely cut off. Null buildings, other kinds of
// building and an unknown network all give no.
bool CUrlauber::istFuerKeinenGastErreichbar(IGebaeude & gebaeude)
{
  if (gebaeude.istNullGebaeude())
    return false;
  IGebaeude & ganzes = gebaeude.getKompositum();
  if (!istZielDerGaeste(ganzes))
    return false;
  const std::optional<bool> erreichbar = istFuerGaesteErreichbar(ganzes);
  return erreichbar.has_value() && !*erreichbar;
}

// For a site the type that is being built decides, because the site's own type says nothing about
// the later hotel or attraction.
bool CUrlauber::istZielDerGaeste(const IGebaeude & gebaeude)
{
  const CGebaeudeTyp * typ = &gebaeude.getGebaeudeTyp();
  if (gebaeude.istBaustelle())
  {
    const CBaustelle * baustelle = CBaustelle::getBaustelle(gebaeude.getKoordinate());
    typ = baustelle != nullptr ? baustelle->getGebaeudeTyp() : nullptr;
  }
  return typ != nullptr && (typ->istHotel() || typ->istAttraktion());
}

// Gives the reason why a hotel or attraction that can be reached still gets no guests: its
// counterpart is missing from the same network. Null means that no such reason was found, also
// where the question does not apply.
const char * CUrlauber::warumOhneGaeste(IGebaeude & gebaeude)
{
  if (gebaeude.istNullGebaeude() || !AGebaeudeFabrikKlient::existiertGebaeudeFabrik())
    return nullptr;
  IGebaeude & ganzes = gebaeude.getKompositum();
  const CGebaeudeTyp & typ = ganzes.getGebaeudeTyp();
  if (ganzes.istBaustelle() || !(typ.istHotel() || typ.istAttraktion()) || ganzes.istStillgelegt())
    return nullptr;
  // A hotel needs an attraction beside the walk, an attraction a hotel.
  const bool hotel = typ.istHotel();
  // Turns the search round with the kind of building, so one loop serves both: for a hotel it
  // looks for attractions, for an attraction it looks for hotels.
  const auto gesucht = [hotel](const CGebaeudeTyp & anderer) { return hotel ? anderer.istAttraktion() : anderer.istHotel(); };
  const IGebaeude * buero = getBueroFuer(ganzes.getBesitzer(), ganzes.getKoordinate(), nullptr);
  const CGaesteErreichbarkeit::SNetz * netz = buero != nullptr ? getGaesteNetz(*buero) : nullptr;
  const std::string & art = CUrlauberTyp::getZugangsArtStatic();
  // Uses the network without testing it for null. The condition below therefore has to test netz
  // first and rely on the evaluation stopping there.
  auto imNetz = [netz](const CWegeKnoten * knoten) {
    return knoten != nullptr && (netz->mZugaenge.count(knoten) != 0 || netz->mKnoten.count(knoten) != 0);
  };
  // A building that is itself off the network has a different trouble, which
  // istFuerKeinenGastErreichbar reports, so no reason is given here.
  if (netz == nullptr || !imNetz(ganzes.getZugangsKnoten(art)))
    return nullptr;
  CMap * map = ASimulationsKlientIntern::getMap();
  for (CGebaeude * kern : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
  {
    if (kern == nullptr)
      continue;
    IGebaeude & anderes = kern->getKompositum();
    if (anderes.istStillgelegt() || !istZielDerGaeste(anderes))
      continue;
    // A site beside the walk is the player's answer already: it opens when built.
    if (anderes.istBaustelle())
    {
      // A site is looked up by its field to learn what it will become. It has no entrance yet, so
      // its whole area is tested against the network instead of an access node.
      const CBaustelle * baustelle = CBaustelle::getBaustelle(anderes.getKoordinate());
      if (baustelle != nullptr && baustelle->getGebaeudeTyp() != nullptr && gesucht(*baustelle->getGebaeudeTyp()) &&
          CGaesteErreichbarkeit::istFlaecheAmNetz(*netz, urlauberWegeGraph(), map, CBauFlaeche(map, anderes)))
        return nullptr;
      continue;
    }
    if (gesucht(anderes.getGebaeudeTyp()) && imNetz(anderes.getZugangsKnoten(art)))
      return nullptr;
  }
  return hotel ? mcKeineAttraktion : mcKeinHotel;
}

// Drops the booking without ending the holiday: the hotel is banned for a while and its place
// given back, but the guest does not return to the pool and the hotel's reputation does not
// suffer. The ban has to be set while mpHotel still points to the hotel.
void CUrlauber::gibDeineBuchungAuf()
{
  if (existiertHotel())
  {
    setzeAufSchwarzeListe(*mpHotel);
    mpHotel->setAuslastung(mpHotel->getAuslastung() - 1);
  }
  mEingecheckt = false;
  loeseAus(EChecktAus);
  mpHotel = nullptr;
}

// Gives the place back quietly, without a ban, a return to the pool or an event. Subscribers to
// the check-out hear nothing of it.
void CUrlauber::gibBettFrei()
{
  if (existiertHotel())
    mpHotel->setAuslastung(mpHotel->getAuslastung() - 1);
  mEingecheckt = false;
  mpHotel = nullptr;
}

// Attraction choice.

float CUrlauber::ermittleKriteriumBeduerfnisseAttraktion(IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
    return 0.0f;
  // The visit is tried out on a copy, so the gain already respects the upper limit: a value of 95
  // that would rise by 10 counts as a gain of only 5, and a satisfied guest is drawn less.
  TBeduerfnisse<float> nachher = mBeduerfnisWerte;
  befriedigeBeduerfnisWerte(nachher, gebaeude->getGebaeudeTyp().getBefriedigung());
  float gewinn = 0.0f;
  float kleinster = 1000.0f;
  std::vector<int> schwaechste;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    gewinn += nachher.get(i) - mBeduerfnisWerte.get(i);
    const float wert = mBeduerfnisWerte.get(i);
    if (wert < kleinster)
    {
      kleinster = wert;
      // Needs that share the lowest value are all collected, and each of them is counted twice
      // below.
      schwaechste.assign(1, i);
    }
    else if (wert == kleinster)
      schwaechste.push_back(i);
  }
  // What serves the weakest need counts twice.
  for (int i : schwaechste)
    gewinn += nachher.get(i) - mBeduerfnisWerte.get(i);
  // With values of 20 and 60 and an offer that lifts both by 10, the gain is 20, plus 10 again for
  // the weaker one, and 30 / 1.2 gives 25. A total of 120 or more reaches the full 100.
  return std::clamp(gewinn / 1.2f, 0.0f, 100.0f);
}

// Rates an attraction, or gives -1 if it is out of the question. The distance is left out because
// it is added later for the short list alone. The sum is not divided by the weights, so the result
// compares attractions with each other but not with a hotel's rating.
float CUrlauber::ermittleAttraktionBewertungOhneErreichbarkeit(IGebaeude * gebaeude)
{
  if (gebaeude == nullptr)
    return -1.0f;
  const float komfort = ermittleKriteriumKomfort(gebaeude);
  if (komfort < 0.0f)
    return -1.0f;
  const float ansprueche = ermittleKriteriumAnsprueche(gebaeude);
  if (ansprueche < 0.0f)
    return -1.0f;
  const float beduerfnisse = ermittleKriteriumBeduerfnisseAttraktion(gebaeude);
  const float belegung = ermittleKriteriumBelegung(gebaeude);
  if (belegung < 0.0f)
    return -1.0f;
  const float ruf = ermittleKriteriumRuf(gebaeude);
  if (ruf < 0.0f)
    return -1.0f;
  float bewertung = komfort * mcKriteriumKomfortGewichtungAttraktion + ansprueche * mcKriteriumAnspruecheGewichtungAttraktion +
                    beduerfnisse * mcKriteriumBeduerfnisseGewichtungAttraktion +
                    belegung * mcKriteriumBelegungGewichtungAttraktion + ruf * mcKriteriumRufGewichtungAttraktion;
  // Buildings of this kind gain more the less of it he has had: the factor is 1.15 at a
  // satisfaction of 0 and falls to 1.05 at 100.
  if (gebaeude->getGebaeudeTyp().istWeltenSpezifisch())
    bewertung *= (100.0f - getWeltenZufriedenheit()) * 0.001f + 1.05f;
  // The price acts on the finished rating as a factor; any level other than low or high leaves it
  // unchanged.
  const TPreisniveau preis = gebaeude->getPreisNiveau();
  if (preis == PN_Niedrig)
    bewertung *= mcBewertungsFaktorPreisNiedrig;
  else if (preis == PN_Hoch)
    bewertung *= mcBewertungsFaktorPreisHoch;
  return bewertung;
}

// Rates the present target as -1, so that he does not choose the same attraction twice in a row.
// With no target set nothing is excluded.
float CUrlauber::ermittleAttraktionBewertungOhneErreichbarkeitUndSchliesseDasAktuelleGebaeudeAus(IGebaeude * gebaeude)
{
  if (gebaeude != nullptr && mpAktuellesZielGebaeude != nullptr && *gebaeude == *mpAktuellesZielGebaeude)
    return -1.0f;
  return ermittleAttraktionBewertungOhneErreichbarkeit(gebaeude);
}

// Keeps what reaches the fifth-best rating, in the order of the list. Ties at that limit can leave
// more than five: from 90, 80, 70, 60, 50, 50, 40 six remain. Cutting to exactly five would let
// the order of the list decide between equals.
CUrlauber::TFavoriten CUrlauber::kuerzeAufFuenfFavoriten(const TFavoriten & liste)
{
  if (liste.size() <= 5)
    return liste;
  std::vector<float> bewertungen;
  for (const TFavorit & favorit : liste)
    bewertungen.push_back(favorit.second);
  std::sort(bewertungen.begin(), bewertungen.end(), std::greater<float>());
  const float schwelle = bewertungen[4];
  TFavoriten favoriten;
  for (const TFavorit & favorit : liste)
    if (favorit.second >= schwelle)
      favoriten.push_back(favorit);
  return favoriten;
}

// Narrows the choice in stages: rate, cut to the favourites, add the distance, then draw among the
// nearly best. Null means that no attraction is suitable, or that the favourites are banned.
IGebaeude * CUrlauber::entscheideDichFuerEineAttraktion()
{
  TFavoriten kandidaten;
  fuerAlleGebaeude([&](IGebaeude & gebaeude) {
    if (!gebaeude.getGebaeudeTyp().istAttraktion() || gebaeude.istStillgelegt())
      return;
    const float bewertung = ermittleAttraktionBewertungOhneErreichbarkeitUndSchliesseDasAktuelleGebaeudeAus(&gebaeude);
    // A rating of 0 is accepted here, whereas the hotel choice demands more than 0.
    if (bewertung >= 0.0f)
      kandidaten.emplace_back(&gebaeude, bewertung);
  });
  TFavoriten favoriten = kuerzeAufFuenfFavoriten(kandidaten);
  for (TFavorit & favorit : favoriten)
    favorit.second += ermittleKriteriumErreichbarkeit(favorit.first) * mcKriteriumErreichbarkeitGewichtungAttraktion;
  // The best is sought among the favourites that are not banned. A banned leader would otherwise
  // raise the bar and could leave the others without a lot.
  float bester = 0.0f;
  for (const TFavorit & favorit : favoriten)
    if (!istAufSchwarzerListe(*favorit.first))
      bester = std::max(bester, favorit.second);
  // Each favourite gets lots by how close it comes to the best. With a best of 100, a rating of 99
  // or more gets four lots, 96 to below 99 two, 93 to below 96 one, and anything lower none.
  std::vector<IGebaeude *> lose;
  for (const TFavorit & favorit : favoriten)
  {
    if (istAufSchwarzerListe(*favorit.first))
      continue;
    if (favorit.second >= 0.93f * bester)
      lose.push_back(favorit.first);
    if (favorit.second >= 0.96f * bester)
      lose.push_back(favorit.first);
    if (favorit.second >= 0.99f * bester)
      lose.insert(lose.end(), 2, favorit.first);
  }
  if (lose.empty())
    return nullptr;
  // Made unsigned so that the remainder is a valid index even if the draw were negative.
  const auto zufall = static_cast<unsigned int>(getNaechsterZufallSimu("CUrlauber::entscheideDichFuerEineAttraktion"));
  return &lose[zufall % lose.size()]->getKompositum();
}

// Returns the building he will head for. He changes over only if the other one is strictly better,
// so equal ratings do not make him turn round. A change also sets the target and the state; if the
// present target is gone, null comes back.
IGebaeude * CUrlauber::entscheideDichZwischenAktuellemUndVergleichsGebaeude(IGebaeude * vergleich)
{
  if (!existiertAktuellesZielGebaeude())
    return mpAktuellesZielGebaeude;
  if (vergleich == nullptr || !existiertGebaeude(vergleich) ||
      ermittleAttraktionBewertungOhneErreichbarkeit(vergleich) <=
        ermittleAttraktionBewertungOhneErreichbarkeit(mpAktuellesZielGebaeude))
    return mpAktuellesZielGebaeude;
  geheZuAttraktion(vergleich);
  return vergleich;
}

void CUrlauber::entscheideDichAufDemWegZurAttraktionFuerEineNeueAttraktion()
{
  if (mpAktuellesZielGebaeude == nullptr || !mpAktuellesZielGebaeude->getGebaeudeTyp().istAttraktion())
    return;
  // Cleared before the choice, so the old target is not excluded as the present one. It may be
  // chosen again unless it stands on the black list.
  mpAktuellesZielGebaeude = nullptr;
  if (IGebaeude * attraktion = entscheideDichFuerEineAttraktion())
  {
    geheZuAttraktion(attraktion);
    return;
  }
  // With no attraction left the holiday is broken off: he checks out, heads for an office and from
  // now on counts as being on his way to the airport.
  checkeAusDeinemHotelAus();
  geheZurTI();
  aendereZustand(&UZAufDemWegZumFlughafen::getInstanz());
}

// Only bans the building; it stays his target until a new choice replaces it.
void CUrlauber::nehmeAktuellesZielInSchwarzeListeAuf()
{
  if (mpAktuellesZielGebaeude != nullptr)
    setzeAufSchwarzeListe(*mpAktuellesZielGebaeude);
}

// Movement, stays and bus trips.

void CUrlauber::setzeZielGebaeude(IGebaeude & gebaeude)
{
  // Sets the target for each of the trips made on foot. Storing the composite matters because
  // existiertAktuellesZielGebaeude looks for that address in the list.
  mpAktuellesZielGebaeude = &gebaeude.getKompositum();
  if (existiertAktuellesZielGebaeude())
  {
    // Reached only if the building still stands. For one that is gone the check has set the
    // pointer to null and no target is passed to CMobil, while the flag and the events below
    // follow in either case.
    setZiel(*mpAktuellesZielGebaeude);
    // Else the states would black-list the new target for the old one's missing way, before a way to
    // it was ever looked for.
    vergissDenNichtGefundenenWeg();
  }
  mUnterwegs = true;
  loeseAus(EVeraenderungAktuellesZielGebaeude);
  loeseAus(EFaengtAnUnterwegsZuSein);
}

void CUrlauber::geheZuGebaeude(IGebaeude * gebaeude)
{
  if (gebaeude != nullptr)
    setzeZielGebaeude(*gebaeude);
}

// With null the old target stays and only the state changes.
void CUrlauber::geheZuAttraktion(IGebaeude * gebaeude)
{
  geheZuGebaeude(gebaeude);
  aendereZustand(&UZAufDemWegZurAttraktion::getInstanz());
}

void CUrlauber::geheZuDeinemHotel()
{
  if (existiertHotel())
  {
    setzeZielGebaeude(*mpHotel);
    // The next wish for the hotel is counted from setting out, not from arriving, so a long way
    // back eats into the time left for attractions.
    setzeZeitpunktAnDemDerUrlauberInSeinHotelWill();
  }
  else
    setzeUrlaubsDauer(0);
}

// The office that belongs to his hotel's owner. Once mpHotel is cleared, as after a check-out, any
// open office will do.
IGebaeude * CUrlauber::getTI() { return getTIFuer(existiertHotel() ? mpHotel : nullptr); }

// Without a hotel the coordinate is a mere filler, because getBueroFuer uses the field only
// together with an owner. An office that is just being torn down is left out.
IGebaeude * CUrlauber::getTIFuer(IGebaeude * hotel)
{
  return getBueroFuer(hotel != nullptr ? hotel->getBesitzer() : nullptr,
                      hotel != nullptr ? hotel->getKoordinate() : CKoordinate(), mpVerschwindendesGebaeude);
}

void CUrlauber::geheZurTI()
{
  if (IGebaeude * ti = getTI())
  {
    setzeZielGebaeude(*ti);
    return;
  }
  // Without an office the guest counts as arrived there and finds no bus: he leaves at once.
  mpAktuellesZielGebaeude = nullptr;
  deleteZiel();
}

void CUrlauber::setzeZeitpunktAnDemDerUrlauberInSeinHotelWill()
{
  mZeitpunktInsHotel = urlauberJetzt() + static_cast<std::uint32_t>(mcSchritteNachDenenDerUrlauberWiederInsHotelWill);
}

bool CUrlauber::istZeitpunktErreichtAnDemDerUrlauberInSeinHotelWill() const { return mZeitpunktInsHotel <= urlauberJetzt(); }

// Marks the arrival: the end of the stay comes from the building's type, and the guest no longer
// counts as under way. Its counterpart is setzeZielGebaeude, which switches the flag on again.
void CUrlauber::setzeAufenthaltszeitImGebaeude()
{
  if (existiertAktuellesZielGebaeude())
    mAufenthaltsEndeImGebaeude = urlauberJetzt() + mpAktuellesZielGebaeude->getGebaeudeTyp().getAufenthaltszeit();
  mUnterwegs = false;
  loeseAus(EFaengtAnInEinemGebaeudeZuSein);
}

bool CUrlauber::istAufenthaltsZeitImGebaeudeAbgelaufen() const { return mAufenthaltsEndeImGebaeude <= urlauberJetzt(); }

void CUrlauber::halteDichImGebaeudeAuf()
{
  setzeAufenthaltszeitImGebaeude();
  // Without a target there is nothing to stay in: the stay is over at once.
  if (mpAktuellesZielGebaeude == nullptr)
    return;
  // The pause passed on here and the end time set above come from the same figure and have to stay
  // in step.
  setzeAus(mpAktuellesZielGebaeude->getGebaeudeTyp().getAufenthaltszeit());
  // A night in his own hotel moves its reputation by a hundredth towards his satisfaction: a
  // reputation of 50 and a satisfaction of 80 give (80 + 99 * 50) / 100 = 50.3.
  if (mEingecheckt && mpHotel != nullptr && *mpAktuellesZielGebaeude == *mpHotel)
    mpHotel->setRuf((static_cast<float>(getZufriedenheit()) + 99.0f * mpHotel->getRuf()) / 100.0f);
}

// Decides without moving him. The airport comes first when the hotel is gone, shut or the time is
// up, then the hotel when he is due there, then an attraction, and the airport again if none is
// suitable. Null means that he should leave but no airport stands.
IGebaeude * CUrlauber::entscheideDichFuerEinNeuesZiel()
{
  IGebaeude * flughafen = CMobil::existiertFlughafen() ? &CMobil::getFlughafen() : nullptr;
  if (istVerschwindend(flughafen))
    flughafen = nullptr;
  // The question whether the hotel still exists has to come first, because the last part of the
  // condition reads from it.
  if (!existiertGebaeude(mpHotel) || istVerschwindend(mpHotel) || istUrlaubsZeitAbgelaufen() || mpHotel->istStillgelegt())
    return flughafen;
  if (istZeitpunktErreichtAnDemDerUrlauberInSeinHotelWill())
    return mpHotel;
  IGebaeude * attraktion = entscheideDichFuerEineAttraktion();
  return attraktion != nullptr ? attraktion : flughafen;
}

void CUrlauber::entscheideDichFuerEinNeuesZielUndGeheDortHin()
{
  IGebaeude * ziel = entscheideDichFuerEinNeuesZiel();
  // No airport in the game counts as the airport: the guest leaves the way he can.
  const CGebaeudeTyp * typ = ziel != nullptr ? &ziel->getGebaeudeTyp() : nullptr;
  // The hotel branch is closed to a guest who is already on his way there. If the choice falls on
  // the hotel again, the last branch takes him: he checks out and leaves.
  if (typ != nullptr && typ->istAttraktion())
    geheZuAttraktion(ziel);
  else if (typ != nullptr && typ->istHotel() && mpZustand != &UZAufDemWegZumHotel::getInstanz())
  {
    geheZuDeinemHotel();
    aendereZustand(&UZAufDemWegZumHotel::getInstanz());
  }
  else if (typ == nullptr || typ->istHotel() || typ->istFlughafen())
  {
    // Checking out clears mpHotel, so the office sought next is no longer tied to the hotel's
    // owner.
    checkeAusDeinemHotelAus();
    geheZurTI();
    aendereZustand(&UZAufDemWegZumFlughafen::getInstanz());
  }
}

// Gets him a bus between two buildings and puts him in. False means that an end is missing or no
// bus could be had; he is then unchanged and the caller has to find another way.
bool CUrlauber::steigeInBus(IGebaeude * start, IGebaeude * ziel)
{
  if (start == nullptr || ziel == nullptr || !AWegeSystemKlient::existiertWegeSystem())
    return false;
  CBus * bus = AWegeSystemKlient::getWegeSystem().getKFZFabrik().produziereBus(start, ziel);
  if (bus == nullptr)
    return false;
  mpBus = bus;
  bus->steigEin(this);
  return true;
}

bool CUrlauber::steigeInBusVonFlughafenZuTI()
{
  return steigeInBus(CMobil::existiertFlughafen() ? &CMobil::getFlughafen() : nullptr, getTI());
}

bool CUrlauber::steigeInBusZumFlughafen()
{
  return steigeInBus(getTI(), CMobil::existiertFlughafen() ? &CMobil::getFlughafen() : nullptr);
}

// Without a bus the answer is no, so a guest who never boarded does not count as having arrived.
bool CUrlauber::istBusAngekommen() const { return mpBus != nullptr && mpBus->wartetAmZiel(); }

// If the bus does not let him out, mpBus is kept and the call can be repeated later. It is cleared
// only after he has really got off.
bool CUrlauber::steigeAusBusAus()
{
  if (mpBus == nullptr || !mpBus->steigAus(this))
    return false;
  mpBus = nullptr;
  return true;
}

// Starts the final departure. The flag makes a repeated call skip the check-out, and it also keeps
// wennGebaeudeZerstoertWird from giving him a new target. It is part of the save text, so a
// leaving guest stays one after loading.
void CUrlauber::verlasseDasUrlaubsgebiet()
{
  if (!mVerlaesstDasUrlaubsgebiet && mpHotel != nullptr)
    checkeAusDeinemHotelAus();
  if (CMobil::existiertFlughafen())
  {
    mpAktuellesZielGebaeude = &CMobil::getFlughafen();
    setZiel(*mpAktuellesZielGebaeude);
  }
  setRecycleWillig(true);
  mVerlaesstDasUrlaubsgebiet = true;
}

void CUrlauber::verlasseDasUrlaubsgebietSofort()
{
  teleportiereZumFlughafen();
  verlasseDasUrlaubsgebiet();
  aendereZustandZuWarten();
}

// These questions are answered by the state object, so a new state has to define what it counts
// as. Without a state each answer is no.
bool CUrlauber::istImBus() const { return mpZustand != nullptr && mpZustand->istImBus(); }
bool CUrlauber::istInEinemGebaeude() const { return mpZustand != nullptr && mpZustand->istInEinemGebaeude(); }
bool CUrlauber::istAufDemWegZuEinerAttraktion() const
{
  return mpZustand != nullptr && mpZustand->istAufDemWegZuEinerAttraktion();
}
bool CUrlauber::istMitDemBusAufDemWegZumEinchecken() const
{
  return mpZustand != nullptr && mpZustand->istMitDemBusAufDemWegZumEinchecken();
}
bool CUrlauber::istAufDemWegZumFlughafen() const { return mpZustand != nullptr && mpZustand->istAufDemWegZumFlughafen(); }
bool CUrlauber::istAufDemFlughafenUndWartetAufFlieger() const
{
  return mpZustand != nullptr && mpZustand->istAufDemFlughafenUndWartetAufFlieger();
}

// Demands, needs and their weights.

bool CUrlauber::ziehe(const char * strom, int prozent)
{
  // The percentage becomes "one in n" by whole-number division: 25 hits one time in 4, and 30 one
  // time in 3. Values outside 1 to 100 give a divisor of 1 and hit each time, which is why
  // initialisiereAnsprueche asks for 0 beforehand. One number is drawn per call, whatever the
  // percentage.
  const int zufall = getNaechsterZufallSimu(strom);
  const int teiler = prozent > 0 && prozent <= 100 ? 100 / prozent : 1;
  return zufall % teiler == 0;
}

// Each demand may go up and down by one, and if both draws hit they cancel out. A chance of 0
// skips the draw altogether, so changing it from or to 0 also shifts the random numbers that
// follow.
void CUrlauber::initialisiereAnsprueche()
{
  mAnsprueche = mpUrlauberTyp->getGrundAnsprueche();
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    int wert = mAnsprueche.get(i);
    if (mcAnspruchErhoehungsWahrscheinlichkeit != 0 &&
        ziehe("CUrlauber::initialisiereAnsprueche", mcAnspruchErhoehungsWahrscheinlichkeit))
      ++wert;
    if (mcAnspruchErniedrigungsWahrscheinlichkeit != 0 &&
        ziehe("CUrlauber::initialisiereAnsprueche", mcAnspruchErniedrigungsWahrscheinlichkeit))
      --wert;
    mAnsprueche.set(i, std::clamp(wert, 0, 5));
  }
}

void CUrlauber::initialisiereAnspruchGewichtungen()
{
  // Begins with four demands of weight 1 each and is then raised with each weight, so it has to
  // match the number of demands. It is the divisor in ermittleKriteriumAnsprueche.
  mAnspruchGewichtungsSumme = 4.0f;
  int groesster = mAnsprueche.get(0);
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    mAnspruchGewichtungen.set(i, 1.0f);
    groesster = std::max(groesster, mAnsprueche.get(i));
  }
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (mAnsprueche.get(i) == groesster)
    {
      mAnspruchGewichtungen.set(i, 3.0f);
      mAnspruchGewichtungsSumme += 2.0f;
    }
  // A sum of 6 means that exactly one demand is the highest; only then does the second-highest get
  // extra weight. Demands of 5, 3, 3, 1 give weights 3, 2, 2, 1 and a sum of 8, while 5, 5, 3, 1
  // give 3, 3, 1, 1 and stop here.
  if (mAnspruchGewichtungsSumme != 6.0f)
    return;
  int zweiter = -1;
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (mAnsprueche.get(i) != groesster)
      zweiter = std::max(zweiter, mAnsprueche.get(i));
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (mAnsprueche.get(i) == zweiter)
    {
      mAnspruchGewichtungen.set(i, 2.0f);
      mAnspruchGewichtungsSumme += 1.0f;
    }
}

void CUrlauber::initialisiereBeduerfnisse()
{
  mBeduerfnisse = mpUrlauberTyp->getGrundBeduerfnisse();
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    float wert = mBeduerfnisse.get(i);
    if (ziehe("CUrlauber::initialisiereBeduerfnisse", mcBeduerfnisErhoehungsWahrscheinlichkeit))
      wert += 1.0f;
    if (ziehe("CUrlauber::initialisiereBeduerfnisse", mcBeduerfnisErniedrigungsWahrscheinlichkeit))
      wert -= 1.0f;
    // Kept to 0 to 5, although the container allows up to 100: the need is a level compared with a
    // building's offer, not a value that fills up and runs down like mBeduerfnisWerte.
    mBeduerfnisse.set(i, std::clamp(wert, 0.0f, 5.0f));
  }
}

// The strongest need counts double, and so does each one equal to it: needs of 3, 5, 5, 1, 2 give
// weights 1, 2, 2, 1, 1 and a sum of 7. Comparing floats for equality works because the largest is
// a copy of one of them.
void CUrlauber::initialisiereBeduerfnisGewichtungen()
{
  float groesster = 0.0f;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    groesster = std::max(groesster, mBeduerfnisse.get(i));
  mBeduerfnisGewichtungsSumme = 0.0f;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    const float gewicht = mBeduerfnisse.get(i) == groesster ? 2.0f : 1.0f;
    mBeduerfnisGewichtungen.set(i, gewicht);
    mBeduerfnisGewichtungsSumme += gewicht;
  }
}

// The setters below end here, so a change from outside is held within the limits the container
// carries and is reported once. The limits are 0 and 100, as given in the constructors.
void CUrlauber::begrenzeBeduerfnisWerteUndLoeseEreignisAus()
{
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
  {
    float wert = mBeduerfnisWerte.get(i);
    wert = std::max(wert, mBeduerfnisWerte.getUntereGrenze());
    wert = std::min(wert, mBeduerfnisWerte.getObereGrenze());
    mBeduerfnisWerte.set(i, wert);
  }
  loeseAus(EVeraenderungBeduerfnisWerte);
}

void CUrlauber::setzeBeduerfnisWerte(const TBeduerfnisse<float> & werte)
{
  mBeduerfnisWerte = werte;
  begrenzeBeduerfnisWerteUndLoeseEreignisAus();
}

void CUrlauber::setzeBeduerfnis(int beduerfnis, float wert)
{
  mBeduerfnisWerte.set(beduerfnis, wert);
  begrenzeBeduerfnisWerteUndLoeseEreignisAus();
}

// The index ties each name to its place in the need tables and in the save text. Changing the
// order would swap the needs of saved guests.
void CUrlauber::setzeBeduerfnisHunger(float wert) { setzeBeduerfnis(0, wert); }
void CUrlauber::setzeBeduerfnisSport(float wert) { setzeBeduerfnis(1, wert); }
void CUrlauber::setzeBeduerfnisErholung(float wert) { setzeBeduerfnis(2, wert); }
void CUrlauber::setzeBeduerfnisSpass(float wert) { setzeBeduerfnis(3, wert); }
void CUrlauber::setzeBeduerfnisAbenteuer(float wert) { setzeBeduerfnis(4, wert); }

// These add a change to the present value and leave the limits to the setter: 95 plus 10 ends at
// 100, and 5 minus 10 at 0.
void CUrlauber::beeinflussteHungerBeduerfnisWert(float d) { setzeBeduerfnisHunger(mBeduerfnisWerte.get(0) + d); }
void CUrlauber::beeinflussteSportBeduerfnisWert(float d) { setzeBeduerfnisSport(mBeduerfnisWerte.get(1) + d); }
void CUrlauber::beeinflussteErholungBeduerfnisWert(float d) { setzeBeduerfnisErholung(mBeduerfnisWerte.get(2) + d); }
void CUrlauber::beeinflussteSpassBeduerfnisWert(float d) { setzeBeduerfnisSpass(mBeduerfnisWerte.get(3) + d); }
void CUrlauber::beeinflussteAbenteuerBeduerfnisWert(float d) { setzeBeduerfnisAbenteuer(mBeduerfnisWerte.get(4) + d); }

// Adds up on a copy and sets the result in one go, so subscribers hear of one change and do not
// see a half-updated set.
void CUrlauber::BeduerfnisseWerdenBeeinflusst(const TBeduerfnisse<float> & aenderung)
{
  TBeduerfnisse<float> summe = mBeduerfnisWerte;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    summe.set(i, mBeduerfnisWerte.get(i) + aenderung.get(i));
  setzeBeduerfnisWerte(summe);
}

void CUrlauber::guckeObEinflussDurchBerater()
{
  // Goes through a copy of the list, so the loop stays valid even if an adviser's turn changes the
  // factory's own list.
  if (CBeraterFabrik * fabrik = CBerater::getBeraterFabrik())
    for (CBerater * berater : std::vector<CBerater *>(fabrik->getProduktListe().begin(), fabrik->getProduktListe().end()))
      berater->beeinflusseUrlauberWennDuWillst(this);
}

void CUrlauber::guckeObEinflussDurchAnimation()
{
  // Where the guest stands does not change while the entertainers look at him.
  std::optional<CKoordinate> feld;
  if (CAnimateurFabrik * fabrik = CAnimateur::getAnimateurFabrik())
    for (CAnimateur * animateur : fabrik->getProduktListe())
      animateur->beeinflusseUrlauberWennDuWillst(this, feld);
}

// Each level of the offer lifts a value by 10, up to 100: 85 with level 2 becomes 100. It works on
// the set it is given, so the rating can try a visit on a copy with the same rule that the real
// visit uses.
void CUrlauber::befriedigeBeduerfnisWerte(TBeduerfnisse<float> & werte, const TBeduerfnisse<float> & befriedigung)
{
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    werte.set(i, std::min(werte.get(i) + 10.0f * befriedigung.get(i), 100.0f));
}

void CUrlauber::befriedigeBeduerfnisWerte()
{
  if (mpAktuellesZielGebaeude != nullptr && mpAktuellesZielGebaeude->getGebaeudeTyp().istAttraktion())
    befriedigeBeduerfnisWerte(mBeduerfnisWerte, mpAktuellesZielGebaeude->getGebaeudeTyp().getBefriedigung());
  loeseAus(EVeraenderungBeduerfnisWerte);
}

// Lowers the need values by the time since the last update, so the result depends on the elapsed
// steps and not on how often it is called. The first call, marked by a last update of 0, only
// notes the time.
void CUrlauber::aktualisiereBeduerfnisWerte()
{
  const std::uint32_t jetzt = urlauberJetzt();
  if (mLetzteBeduerfnisAktualisierung != 0)
  {
    const std::uint32_t dt = jetzt - mLetzteBeduerfnisAktualisierung;
    if (dt != 0)
      for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
      {
        // The stronger a need, the faster its value falls: after 100 steps, with a need of 3 and a
        // factor of 0.01, it is 3 points lower. The floor at 0 is kept here because this way does
        // not pass through the limiting setter.
        const float wert = mBeduerfnisWerte.get(i) -
                           static_cast<float>(dt) * mBeduerfnisse.get(i) * mcBeduerfnisWertFaktor;
        mBeduerfnisWerte.set(i, wert <= 0.0f ? 0.0f : wert);
      }
  }
  mLetzteBeduerfnisAktualisierung = jetzt;
  loeseAus(EVeraenderungBeduerfnisWerte);
}

void CUrlauber::setzeUrlaubsDauer()
{
  // One draw decides between the two lengths of holiday, an even number giving the first.
  const int zufall = getNaechsterZufallSimu("CUrlauber::setzeUrlaubsDauer");
  setzeUrlaubsDauer(zufall % 2 == 0 ? mcUrlaubsDauer1 : mcUrlaubsDauer2);
}

// Counts from the present step. A duration of 0 is used in many places as the way to end a
// holiday: istUrlaubsZeitAbgelaufen is then true at once.
void CUrlauber::setzeUrlaubsDauer(int schritte)
{
  mUrlaubsEnde = urlauberJetzt() + static_cast<std::uint32_t>(schritte);
  loeseAus(EVeraenderungUrlaubsTage);
}

bool CUrlauber::istUrlaubsZeitAbgelaufen() const { return urlauberJetzt() >= mUrlaubsEnde; }

std::uint32_t CUrlauber::getVerbleibendeUrlaubsZeit() const
{
  const std::uint32_t jetzt = urlauberJetzt();
  // Answers 0 once the time is up, because the unsigned subtraction would otherwise wrap round to
  // a huge number.
  return jetzt >= mUrlaubsEnde ? 0 : mUrlaubsEnde - jetzt;
}

// Satisfaction.

float CUrlauber::ermittleKriteriumKomfort(const IGebaeude * gebaeude) const
{
  if (gebaeude == nullptr)
    return -1.0f;
  const int g = getKomfortKlasse(), b = gebaeude->getGebaeudeTyp().getKomfortKlasse();
  // Rows are the guest's class and columns the building's, each from 3 to 5. A guest of class 3
  // gives 50 to a building of class 4 and -1 to one of class 5; a guest of class 4 gives 20 to
  // class 3. Better than his class is thus preferred to worse, and two classes apart is ruled out.
  static const float tabelle[3][3] = {{100.0f, 50.0f, -1.0f}, {20.0f, 100.0f, 50.0f}, {-1.0f, 20.0f, 100.0f}};
  if (g < 3 || g > 5 || b < 3 || b > 5)
    return -1.0f;
  return tabelle[g - 3][b - 3];
}

float CUrlauber::ermittleAnspruchZufriedenheit(IGebaeude * gebaeude) const
{
  if (gebaeude == nullptr)
    return 0.0f;
  const TAnsprueche<int> & angebot = gebaeude->getGebaeudeTyp().getAnsprueche();
  float summe = 0.0f;
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
  {
    if (angebot.get(i) >= mAnsprueche.get(i))
      summe += 50.0f;
    else if (angebot.get(i) + 1 == mAnsprueche.get(i))
      summe += 25.0f;
  }
  // A met demand brings 50 and one missed by a single level 25. The first 100 points do not count:
  // four met demands give 200 - 100 = 100, two met and two just missed give 50, and two met with
  // two far off give 0.
  return std::clamp(summe - 100.0f, 0.0f, 100.0f);
}

// Sets the starting values from the chosen hotel without mixing in older ones. Later visits are
// averaged in by aktualisiereZufriedenheiten.
void CUrlauber::initialisiereZufriedenheiten(float hotelBewertung)
{
  mHotelZufriedenheit = hotelBewertung;
  mAnspruchZufriedenheit = ermittleAnspruchZufriedenheit(mpHotel);
  mQualitaetsZufriedenheit = ermittleKriteriumKomfort(mpHotel);
  loeseAus(EVeraenderungZufriedenheit);
}

void CUrlauber::aktualisiereZufriedenheiten()
{
  IGebaeude * ziel = mpAktuellesZielGebaeude;
  if (ziel == nullptr)
    return;
  // The old value weighs twice as much as the new visit: 90 before and 60 now give (60 + 180) / 3
  // = 80. One bad visit therefore hurts, but does not undo the good ones.
  mAnspruchZufriedenheit = (ermittleAnspruchZufriedenheit(ziel) + 2.0f * mAnspruchZufriedenheit) / 3.0f;
  // This satisfaction is added up and not averaged, and is held at 100.
  if (ziel->getGebaeudeTyp().istWeltenSpezifisch())
    mWeltenZufriedenheit = std::min(mWeltenZufriedenheit + ziel->getStrandGebaeudeZufriedenheitsQuote(), 100.0f);
  // The price level changes how the quality is felt, through one factor for level 0 and another
  // for level 2; level 1 leaves it as it is.
  float qualitaet = ermittleKriteriumKomfort(ziel);
  if (ziel->getPreisNiveau() == 0)
    qualitaet *= mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig;
  else if (ziel->getPreisNiveau() == 2)
    qualitaet *= mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch;
  mQualitaetsZufriedenheit = (2.0f * mQualitaetsZufriedenheit + qualitaet) / 3.0f;
  loeseAus(EVeraenderungZufriedenheit);
}

float CUrlauber::getGebaeudeZufriedenheit() const
{
  float summe = mHotelZufriedenheit;
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    summe += mBeduerfnisWerte.get(i);
  // The divisor stands for the hotel's rating and five needs. With a hotel rated 80 and five
  // values of 50 the result is 330 / 6 = 55.
  return summe / 6.0f;
}

// The weighted mean of the four satisfactions, cut to a whole number: 79.9 becomes 79. The weights
// must not add up to 0, as their sum is the divisor.
int CUrlauber::getZufriedenheit() const
{
  const float gewichte = mcGewichtGebaeudeZufriedenheit + mcGewichtAnspruchZufriedenheit +
                         mcGewichtWeltenZufriedenheit + mcGewichtQualitaetsZufriedenheit;
  const float summe = getGebaeudeZufriedenheit() * mcGewichtGebaeudeZufriedenheit +
                      mAnspruchZufriedenheit * mcGewichtAnspruchZufriedenheit +
                      mWeltenZufriedenheit * mcGewichtWeltenZufriedenheit +
                      mQualitaetsZufriedenheit * mcGewichtQualitaetsZufriedenheit;
  return static_cast<int>(summe / gewichte);
}

// Paying.

void CUrlauber::bezahle(IGebaeude & gebaeude)
{
  // The building does the booking on his account. If that takes him below zero his holiday ends at
  // once; a balance of exactly 0 still lets him go on.
  gebaeude.bezahle(mKonto, this);
  loeseAus(EVeraenderungKonto);
  if (getKontostand() < 0)
    setzeUrlaubsDauer(0);
}

void CUrlauber::bezahleAttraktion()
{
  if (mpAktuellesZielGebaeude != nullptr)
    bezahle(*mpAktuellesZielGebaeude);
}

// Taking a place here has to be answered by verlasseAttraktion later, or the attraction stays
// fuller than it is. Paying may end his holiday, but he still makes this visit.
void CUrlauber::betreteAttraktion()
{
  if (mpAktuellesZielGebaeude == nullptr)
    return;
  bezahleAttraktion();
  mpAktuellesZielGebaeude->setAuslastung(mpAktuellesZielGebaeude->getAuslastung() + 1);
  aktualisiereZufriedenheiten();
}

void CUrlauber::verlasseAttraktion()
{
  if (mpAktuellesZielGebaeude == nullptr)
    return;
  mpAktuellesZielGebaeude->setAuslastung(mpAktuellesZielGebaeude->getAuslastung() - 1);
  // The reputation follows the guests slowly: his satisfaction counts for one part in a hundred,
  // as in his hotel. It is taken as it stands on leaving.
  mpAktuellesZielGebaeude->setRuf(
    (static_cast<float>(getZufriedenheit()) + mpAktuellesZielGebaeude->getRuf() * 99.0f) / 100.0f);
}

// Save text.

namespace
{
// Guests ride no bus yet: the reference is always the empty one, and any other is logged and read
// as none.
void schreibeUrlauberBus(std::ostream & aus, const CBus * bus)
{
  if (bus == nullptr)
    aus << " #0 ";
  else
    aus << " " << bus->getBusID().getText() << " ";
}

// The buses are read before the guests, and a bus that goes sets its riders down first: a save's
// guest names a bus that is there. Elsewhere one that is not is logged and read as none, and the
// guest then leaves his bus state by its fallback.
void leseUrlauberBus(std::istream & ein, CBus *& bus) { ein >> bus; }

// Reads a reference to a building; if that fails, the pointer keeps its value. The constness is
// taken off because the guest later changes occupancy and reputation through these pointers. The
// kind says which role the building has for him.
std::istream & leseUrlauberGebaeude(std::istream & ein, IGebaeude *& gebaeude,
                                    CSpielstandVerweise::EArt art = CSpielstandVerweise::EArt::Gebaeude)
{
  const IGebaeude * gelesen = nullptr;
  if (CSpielstandVerweise::lese(ein, art, gelesen))
    gebaeude = const_cast<IGebaeude *>(gelesen);
  return ein;
}
} // namespace

std::ostream & operator<<(std::ostream & aus, const CUrlauber & u)
{
  // The base part comes first, as the loading constructor passes the stream to CMobil before
  // reading anything else. The order of the fields here is the format, so a change has to be made
  // in operator>> too.
  aus << static_cast<const CMobil &>(u);
  aus << u.mName << " " << u.mUrlauberID.getText() << " " << u.mpUrlauberTyp << " "
      << static_cast<const IGebaeude *>(u.mpLeeresGebaeude) << " " << u.mKonto << " " << u.mAnsprueche << " ";
  schreibeUrlauberBeduerfnisse(aus, u.mBeduerfnisse);
  schreibeUrlauberBeduerfnisse(aus, u.mBeduerfnisWerte);
  aus << u.mAnspruchGewichtungen << " " << static_cast<double>(u.mAnspruchGewichtungsSumme) << " "
      << static_cast<double>(u.mBeduerfnisGewichtungsSumme) << " ";
  schreibeUrlauberBeduerfnisse(aus, u.mBeduerfnisGewichtungen);
  aus << static_cast<double>(u.mHotelZufriedenheit) << " " << static_cast<double>(u.mAnspruchZufriedenheit) << " "
      << static_cast<double>(u.mWeltenZufriedenheit) << " " << static_cast<double>(u.mQualitaetsZufriedenheit) << " "
      << static_cast<const IGebaeude *>(u.mpHotel) << " " << static_cast<const IGebaeude *>(u.mpFlughafen) << " "
      << static_cast<const IGebaeude *>(u.mpAktuellesZielGebaeude) << " ";
  schreibeUrlauberBus(aus, u.mpBus);
  aus << " "
      << u.mAufenthaltsEndeImGebaeude << " " << u.mZeitpunktInsHotel << " " << u.mUrlaubsEnde << " "
      << u.mLetzteBeduerfnisAktualisierung << " " << u.mAnkunftsZeit << " " << (u.mEingecheckt ? "J " : "N ")
      << (u.mUnterwegs ? "J " : "N ") << (u.mVerlaesstDasUrlaubsgebiet ? "1" : "0") << " " << u.mpZustand << " ";
  // Not in older saves: the black list, by building identity so that every machine writes it alike.
  std::vector<std::pair<const IGebaeude *, std::uint32_t>> schwarz(u.mSchwarzeListe.begin(), u.mSchwarzeListe.end());
  std::sort(schwarz.begin(), schwarz.end(),
            [](const auto & a, const auto & b) { return a.first->getGebaeudeID() < b.first->getGebaeudeID(); });
  // The braces are written even for an empty list. The loader looks for the opening one to tell
  // whether the text has a black list at all.
  aus << "{ ";
  for (const auto & [gebaeude, bis] : schwarz)
    aus << gebaeude << ' ' << bis << ' ';
  aus << "} ";
  return aus;
}


// Reads the fields in the order operator<< writes them and returns at a failed check. What was
// read up to then stays in the guest, and the loading constructor sees to it that he still has a
// type and a state.
std::istream & operator>>(std::istream & ein, CUrlauber & u)
{
  std::string name;
  if (!(ein >> name))
    return ein;
  u.mName = name;
  const CUrlauberID id(ein);
  if (!ein)
    return ein;
  u.mUrlauberID = id;
  const CUrlauberTyp * typ = nullptr;
  if (!(ein >> typ))
    return ein;
  u.mpUrlauberTyp = typ;
  leseUrlauberGebaeude(ein, u.mpLeeresGebaeude);
  ein >> u.mKonto;
  // The levels a guest compares buildings with, and the sums his ratings divide by. The need values
  // themselves have no upper bound where they change by the day (a negative fall per day lets them
  // rise past 100): any finite value the game wrote is read back.
  const std::string wer = "Urlauber " + u.mUrlauberID.getText() + ": ";
  if (!ein || !leseAnspruchsWerte(ein, u.mAnsprueche, 0, 5, wer + "ein Anspruch") ||
      !leseBeduerfnisWerte(ein, u.mBeduerfnisse, 0.0f, 100.0f, wer + "ein Beduerfnis") ||
      !leseBeduerfnisWerte(ein, u.mBeduerfnisWerte, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
                           wer + "ein Beduerfniswert") ||
      !leseAnspruchsWerte(ein, u.mAnspruchGewichtungen, 0.0f, 1e6f, wer + "ein Gewicht") ||
      !leseZahlImBereich(ein, u.mAnspruchGewichtungsSumme, 0.0f, 1e6f, wer + "die Summe der Gewichte") ||
      !leseZahlImBereich(ein, u.mBeduerfnisGewichtungsSumme, 0.0f, 1e6f, wer + "die Summe der Gewichte") ||
      !leseBeduerfnisWerte(ein, u.mBeduerfnisGewichtungen, 0.0f, 1e6f, wer + "ein Gewicht"))
    return ein;
  // Satisfactions are ratings that may pass 100 (a hotel rated above its class): held finite and
  // within what the ratings' arithmetic keeps; the times are steps of the game clock.
  for (float * zufriedenheit : {&u.mHotelZufriedenheit, &u.mAnspruchZufriedenheit, &u.mWeltenZufriedenheit,
                                &u.mQualitaetsZufriedenheit})
    if (!ein || !leseZahlImBereich(ein, *zufriedenheit, -1e6f, 1e6f, wer + "eine Zufriedenheit"))
      return ein;
  // The hotel and the airport are read under kinds of their own, unlike the target, which uses the
  // general one.
  leseUrlauberGebaeude(ein, u.mpHotel, CSpielstandVerweise::EArt::UrlauberHotel);
  leseUrlauberGebaeude(ein, u.mpFlughafen, CSpielstandVerweise::EArt::UrlauberFlughafen);
  leseUrlauberGebaeude(ein, u.mpAktuellesZielGebaeude);
  leseUrlauberBus(ein, u.mpBus);
  for (std::uint32_t * zeit : {&u.mAufenthaltsEndeImGebaeude, &u.mZeitpunktInsHotel, &u.mUrlaubsEnde,
                               &u.mLetzteBeduerfnisAktualisierung, &u.mAnkunftsZeit})
    if (!ein || !leseZahlImBereich(ein, *zeit, 0u, std::numeric_limits<std::uint32_t>::max(), wer + "ein Zeitpunkt"))
      return ein;
  leseUrlauberSchalter(ein, u.mEingecheckt);
  leseUrlauberSchalter(ein, u.mUnterwegs);
  int verlaesst = 0;
  if (ein && leseZahlImBereich(ein, verlaesst, 0, 1, wer + "der Abschied"))
    u.mVerlaesstDasUrlaubsgebiet = verlaesst != 0;
  AUrlauberZustand * zustand = nullptr;
  if (ein >> zustand)
  {
    // A guest without a known state would choose and book a hotel again: he waits for his flight.
    if (zustand == nullptr)
      CLog::fehler("Urlauber " + u.mUrlauberID.getText() + ": unbekannter Zustand; er wartet auf seinen Flieger");
    u.mpZustand = zustand != nullptr ? zustand : &UZWartenAufFlieger::getInstanz();
  }
  // The pool flag is not in the save text. A guest who is leaving or already waiting for his
  // flight was returned before the save, so without this he would be returned a second time at the
  // next check-out.
  u.mImPoolZurueck = u.mVerlaesstDasUrlaubsgebiet || u.mpZustand->istAufDemWegZumFlughafen() ||
                     u.mpZustand == &UZImBusZumFlughafen::getInstanz() || u.mpZustand->istAufDemFlughafenUndWartetAufFlieger();
  // Only looks at the next character without taking it. Older saves end the guest before the list,
  // and what follows then belongs to the next reader.
  if (!ein || schaueNaechstesZeichen(ein) != '{')
    return ein;
  std::map<IGebaeude *, std::uint32_t> schwarz;
  const EListenEnde ende = leseKlammerListe(ein, [&]() {
    IGebaeude * gebaeude = nullptr;
    std::uint32_t bis = 0;
    if (!leseUrlauberGebaeude(ein, gebaeude) ||
        !leseZahlImBereich(ein, bis, 0u, std::numeric_limits<std::uint32_t>::max(), wer + "ein Ende der Sperre"))
      return false;
    // A ban on a building that no longer exists is dropped, since there is nothing left to avoid.
    if (gebaeude != nullptr)
      schwarz.emplace(&gebaeude->getKompositum(), bis);
    return true;
  });
  // A list without its proper end fails the stream, because the place where the next object begins
  // is then unknown. The guest's own list is replaced only after a complete read.
  if (ende != EListenEnde::Geschlossen)
  {
    CLog::fehler("Urlauber " + u.mUrlauberID.getText() + ": die schwarze Liste ist unlesbar");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  u.mSchwarzeListe = std::move(schwarz);
  return ein;
}

// Writes the reference and not the guest himself; "#0" stands for none.
std::ostream & operator<<(std::ostream & aus, const CUrlauber * urlauber)
{
  return aus << (urlauber != nullptr ? urlauber->getObjektID() : std::string("#0")) << " ";
}

// Looks the guest up by his identity, so he has to be in the registry by now to be found. If the
// identity cannot be read, the pointer is left alone.
std::istream & operator>>(std::istream & ein, CUrlauber *& urlauber)
{
  const CUrlauberID id(ein);
  if (ein)
    urlauber = CUrlauber::getUrlauber(id);
  return ein;
}
