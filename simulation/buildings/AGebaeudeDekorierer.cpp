/*
 * Forms the common base of building add-ons, which wrap a building or another add-on and pass on
 * each question they do not answer themselves. Prototypes enter themselves in a registry by name,
 * and newGebaeudeDekorierer clones the one asked for. The clone must then be attached with
 * dekoriere, because the forwarding methods use the wrapped component without a check. Saving runs
 * from the innermost layer outwards, and the stream version of newGebaeudeDekorierer reads back
 * one add-on at a time.
 */
#include "simulation/buildings/AGebaeudeDekorierer.h"

#include "foundation/CLog.h"
#include "simulation/mobiles/IMobil.h"

#include <istream>
#include <ostream>

// Meant for prototypes: it enters this very object under the name, so the object has to stay alive
// as long as clones are wanted. The destructor takes the entry out again.
AGebaeudeDekorierer::AGebaeudeDekorierer(const std::string & addOnName)
{
  mRegistrierung().emplace(addOnName, this);
}

// A copy does not enter itself in the registry, so the name keeps leading to the prototype. It
// points to the same wrapped component as its source until dekoriere gives it another.
AGebaeudeDekorierer::AGebaeudeDekorierer(const AGebaeudeDekorierer & anderer)
  : IGebaeudeDekorierer(anderer), ASimulationsKlientIntern(anderer),
    mpDekorierteKomponente(anderer.mpDekorierteKomponente)
{
}

// Searches by address and not by name, because copies run through here too and must not remove the
// prototype's entry. The wrapped component is not deleted here.
AGebaeudeDekorierer::~AGebaeudeDekorierer()
{
  for (auto eintrag = mRegistrierung().begin(); eintrag != mRegistrierung().end(); ++eintrag)
    if (eintrag->second == this)
    {
      mRegistrierung().erase(eintrag);
      // The loop has to stop here, since erasing has made the iterator invalid.
      break;
    }
}

// The registry is created on first use, so a static prototype in another source file can enter
// itself whatever the order in which statics are initialised.
AGebaeudeDekorierer::TRegistrierung & AGebaeudeDekorierer::mRegistrierung()
{
  // Never destroyed: prototypes are statics of their classes and may leave it at program end.
  static TRegistrierung * registrierung = new TRegistrierung;
  return *registrierung;
}

bool AGebaeudeDekorierer::istRegistriert(const std::string & addOnName)
{
  return mRegistrierung().count(addOnName) > 0;
}

// An unknown name is logged and gives null. Callers who want to test a name without an entry in
// the log use istRegistriert.
IGebaeudeDekorierer * AGebaeudeDekorierer::newGebaeudeDekorierer(const std::string & addOnName)
{
  auto eintrag = mRegistrierung().find(addOnName);
  if (eintrag == mRegistrierung().end())
  {
    CLog::fehler("Das Gebaeude-AddOn \"" + addOnName + "\" gibt es nicht");
    return nullptr;
  }
  return eintrag->second->clone();
}

// Reads what speicher wrote for one layer: the name, then the add-on's own data. The wrapped
// component is not part of it, so the caller still has to call dekoriere on the result.
IGebaeudeDekorierer * AGebaeudeDekorierer::newGebaeudeDekorierer(std::istream & ein)
{
  std::string addOnName;
  // Extraction stops at white space, so a registered name must be a single word to be found again
  // after saving.
  if (!(ein >> addOnName))
  {
    CLog::fehler("Der Name eines Gebaeude-AddOns fehlt, die Eingabe ist zu Ende");
    return nullptr;
  }
  IGebaeudeDekorierer * dekorierer = newGebaeudeDekorierer(addOnName);
  if (dekorierer == nullptr)
  {
    // Without its class the add-on's data cannot be skipped; the fail bit stops further reads from
    // taking that data for something else. In the case above, the failed extraction has already
    // set it.
    ein.setstate(std::ios::failbit);
    return nullptr;
  }
  dekorierer->ladeDekorierer(ein);
  return dekorierer;
}

// Links both directions: this layer keeps the address of the component, which must therefore
// outlive its use here, and the component learns its new outer layer. With A around building G and
// then B around A, B's call passes through A's setKompositum, so that G ends up with B, the
// outermost layer.
void AGebaeudeDekorierer::dekoriere(IGebaeude & komponente)
{
  mpDekorierteKomponente = &komponente;
  komponente.setKompositum(*this);
}

// An add-on has no ID of its own here; it answers with that of the building it wraps.
const CID & AGebaeudeDekorierer::getID() const { return mpDekorierteKomponente->getGebaeudeID(); }

// Not forwarded as a whole: the lookup goes through this object's own getZugangsKnoten, so an
// add-on that overrides it with further entrances is also asked on behalf of mobiles.
CWegeKnoten * AGebaeudeDekorierer::getZugangsKnotenFuerMobil(const IMobil & mobil) const
{
  return getZugangsKnoten(mobil.getZugangsArt());
}

// Compares the ID texts only, so a building and the add-ons around it count as equal, however many
// layers lie between them.
bool AGebaeudeDekorierer::operator==(const IGebaeude & anderes) const
{
  return getGebaeudeID().getText() == anderes.getGebaeudeID().getText();
}

// The wrapped layer writes first. For building G with add-ons A and B the stream holds G's data,
// then A's name and data, then B's, which is the order in which the layers must be wrapped again
// on loading. The closing blank separates the data from the next name.
void AGebaeudeDekorierer::speicher(std::ostream & aus) const
{
  mpDekorierteKomponente->speicher(aus);
  aus << getAddOnName() << ' ';
  speicherDekorierer(aus);
  aus << ' ';
}

// Everything else is the wrapped layer's answer.

bool AGebaeudeDekorierer::hatZugang(const std::string & zugangsName) const { return mpDekorierteKomponente->hatZugang(zugangsName); }

CWegeKnoten * AGebaeudeDekorierer::getZugangsKnoten(const std::string & zugangsName) const { return mpDekorierteKomponente->getZugangsKnoten(zugangsName); }

bool AGebaeudeDekorierer::istSabotiert() const { return mpDekorierteKomponente->istSabotiert(); }

const CID & AGebaeudeDekorierer::getGebaeudeID() const { return mpDekorierteKomponente->getGebaeudeID(); }

bool AGebaeudeDekorierer::getUntergrundWirdBenoetigt() const { return mpDekorierteKomponente->getUntergrundWirdBenoetigt(); }

bool AGebaeudeDekorierer::istBaubarAufUntergrund(unsigned int untergrund) const { return mpDekorierteKomponente->istBaubarAufUntergrund(untergrund); }

bool AGebaeudeDekorierer::istBaubarAufHoehenStufe(int hoehe) const { return mpDekorierteKomponente->istBaubarAufHoehenStufe(hoehe); }

int AGebaeudeDekorierer::getAuslastungsKategorie() { return mpDekorierteKomponente->getAuslastungsKategorie(); }

int AGebaeudeDekorierer::getAusdehnungSO() const { return mpDekorierteKomponente->getAusdehnungSO(); }

int AGebaeudeDekorierer::getAusdehnungNO() const { return mpDekorierteKomponente->getAusdehnungNO(); }

bool AGebaeudeDekorierer::istGebaeudeTyp(const CGebaeudeTyp & typ) const { return mpDekorierteKomponente->istGebaeudeTyp(typ); }

const CGebaeudeTyp & AGebaeudeDekorierer::getGebaeudeTyp() const { return mpDekorierteKomponente->getGebaeudeTyp(); }

const std::string & AGebaeudeDekorierer::getName() const { return mpDekorierteKomponente->getName(); }

// Figures such as capacity, building price and upkeep come through unchanged; an add-on that
// alters one has to override the method and can add its share to the wrapped layer's answer.
int AGebaeudeDekorierer::getKapazitaet() const { return mpDekorierteKomponente->getKapazitaet(); }

const CKoordinate & AGebaeudeDekorierer::getKoordinate() const { return mpDekorierteKomponente->getKoordinate(); }

bool AGebaeudeDekorierer::istNullGebaeude() const { return mpDekorierteKomponente->istNullGebaeude(); }

bool AGebaeudeDekorierer::istUnzerstoerbar() const { return mpDekorierteKomponente->istUnzerstoerbar(); }

bool AGebaeudeDekorierer::istBaustelle() const { return mpDekorierteKomponente->istBaustelle(); }

bool AGebaeudeDekorierer::istPlatziert() const { return mpDekorierteKomponente->istPlatziert(); }

bool AGebaeudeDekorierer::istStillgelegt() const { return mpDekorierteKomponente->istStillgelegt(); }

void AGebaeudeDekorierer::loescheWerbung(AWerbung * werbung) { mpDekorierteKomponente->loescheWerbung(werbung); }
bool AGebaeudeDekorierer::istBeworben() { return mpDekorierteKomponente->istBeworben(); }
TAnsprueche<int> AGebaeudeDekorierer::getAnspruecheMitWerbung() { return mpDekorierteKomponente->getAnspruecheMitWerbung(); }
TAnsprueche<int> AGebaeudeDekorierer::getWerbeEffekt() { return mpDekorierteKomponente->getWerbeEffekt(); }

// The call runs down through the layers, so a caller holding the outermost add-on reaches the
// plain building without knowing how many there are.
CGebaeude * AGebaeudeDekorierer::getGrundGebaeude() { return mpDekorierteKomponente->getGrundGebaeude(); }

IGebaeude * AGebaeudeDekorierer::getNaechsteTI(IGebaeude * auszulassen) { return mpDekorierteKomponente->getNaechsteTI(auszulassen); }

IGebaeude * AGebaeudeDekorierer::getNaechsteTI() { return mpDekorierteKomponente->getNaechsteTI(); }

// The accounts are handed on by reference, so a booking made through an add-on changes the wrapped
// layer's account and not a copy.
CGeld & AGebaeudeDekorierer::getGebaeudeKonto() { return mpDekorierteKomponente->getGebaeudeKonto(); }

CGeld & AGebaeudeDekorierer::getGebaeudeKontoLetzteWoche() { return mpDekorierteKomponente->getGebaeudeKontoLetzteWoche(); }

CGeld & AGebaeudeDekorierer::getGebaeudeKontoSeitEroeffnung() { return mpDekorierteKomponente->getGebaeudeKontoSeitEroeffnung(); }

float AGebaeudeDekorierer::getTierQuote() const { return mpDekorierteKomponente->getTierQuote(); }

float AGebaeudeDekorierer::getBeeinflussungsFaktorDurchTierQuote() const { return mpDekorierteKomponente->getBeeinflussungsFaktorDurchTierQuote(); }

float AGebaeudeDekorierer::getStrandGebaeudeZufriedenheitsQuote() { return mpDekorierteKomponente->getStrandGebaeudeZufriedenheitsQuote(); }

int AGebaeudeDekorierer::getEintrittsPreis() const { return mpDekorierteKomponente->getEintrittsPreis(); }

TPreisniveau AGebaeudeDekorierer::getPreisNiveau() { return mpDekorierteKomponente->getPreisNiveau(); }

int AGebaeudeDekorierer::getBauPreis() const { return mpDekorierteKomponente->getBauPreis(); }

void AGebaeudeDekorierer::erhoehePreisNiveau() { mpDekorierteKomponente->erhoehePreisNiveau(); }

void AGebaeudeDekorierer::senkePreisNiveau() { mpDekorierteKomponente->senkePreisNiveau(); }

// Payment is left wholly to the wrapped layer, which gets the payer's money by reference;
// `urlauber` is passed on unchecked.
void AGebaeudeDekorierer::bezahle(CGeld & geldDesZahlers, CUrlauber * urlauber) { mpDekorierteKomponente->bezahle(geldDesZahlers, urlauber); }

bool AGebaeudeDekorierer::hatTierWelt() const { return mpDekorierteKomponente->hatTierWelt(); }

TBeraterJobs AGebaeudeDekorierer::getBeraterJob() { return mpDekorierteKomponente->getBeraterJob(); }

TSpionJobs AGebaeudeDekorierer::getSpionJob() { return mpDekorierteKomponente->getSpionJob(); }

void AGebaeudeDekorierer::setBeraterJob(TBeraterJobs job) { mpDekorierteKomponente->setBeraterJob(job); }

void AGebaeudeDekorierer::setSpionJob(TSpionJobs job) { mpDekorierteKomponente->setSpionJob(job); }

ISpieler * AGebaeudeDekorierer::getBesitzer() const { return mpDekorierteKomponente->getBesitzer(); }

bool AGebaeudeDekorierer::hatBesitzer() const { return mpDekorierteKomponente->hatBesitzer(); }

int AGebaeudeDekorierer::getAuslastung() const { return mpDekorierteKomponente->getAuslastung(); }

// The four reputation queries are forwarded separately and not derived from one another. An add-on
// that overrides only getRuf leaves the rounded and advertised values as the wrapped layer
// computes them, so related methods must be overridden together.
float AGebaeudeDekorierer::getRuf() const { return mpDekorierteKomponente->getRuf(); }

float AGebaeudeDekorierer::getRufMitWerbung() { return mpDekorierteKomponente->getRufMitWerbung(); }

int AGebaeudeDekorierer::getRufAlsInt() const { return mpDekorierteKomponente->getRufAlsInt(); }

int AGebaeudeDekorierer::getRufMitWerbungAlsInt() { return mpDekorierteKomponente->getRufMitWerbungAlsInt(); }

const CStatistikWertGebaeudeBesucher * AGebaeudeDekorierer::getBesucherStatistik() const { return mpDekorierteKomponente->getBesucherStatistik(); }
const CStatistikWertGebaeudeAuslastungEinzeln * AGebaeudeDekorierer::getAuslastungsStatistik() const
{
  return mpDekorierteKomponente->getAuslastungsStatistik();
}

void AGebaeudeDekorierer::setVerschrecktVon(ISpieler * spieler) { mpDekorierteKomponente->setVerschrecktVon(spieler); }

void AGebaeudeDekorierer::entferneVerschrecktSein() { mpDekorierteKomponente->entferneVerschrecktSein(); }

bool AGebaeudeDekorierer::istVerschrecktVon(ISpieler * spieler) const { return mpDekorierteKomponente->istVerschrecktVon(spieler); }

bool AGebaeudeDekorierer::istVerschreckt() const { return mpDekorierteKomponente->istVerschreckt(); }

int AGebaeudeDekorierer::getAktuellenUnterhaltProTag() { return mpDekorierteKomponente->getAktuellenUnterhaltProTag(); }

int AGebaeudeDekorierer::getKonfliktAufschlagProTag() { return mpDekorierteKomponente->getKonfliktAufschlagProTag(); }

// The setters keep nothing in this layer. The value goes to the same component that the matching
// getter asks, so the two cannot drift apart.
void AGebaeudeDekorierer::setKoordinaten(const CKoordinate & koordinate) { mpDekorierteKomponente->setKoordinaten(koordinate); }

void AGebaeudeDekorierer::setBesitzer(ISpieler & besitzer) { mpDekorierteKomponente->setBesitzer(besitzer); }

void AGebaeudeDekorierer::setAuslastung(int auslastung) { mpDekorierteKomponente->setAuslastung(auslastung); }

void AGebaeudeDekorierer::setRuf(float ruf) { mpDekorierteKomponente->setRuf(ruf); }

// Closing down and reopening act on the wrapped component, not on the single add-on through which
// they are called.
void AGebaeudeDekorierer::Stillegen() { mpDekorierteKomponente->Stillegen(); }

void AGebaeudeDekorierer::StillegenAufheben() { mpDekorierteKomponente->StillegenAufheben(); }

bool AGebaeudeDekorierer::kannAbgerissenWerden() const { return mpDekorierteKomponente->kannAbgerissenWerden(); }

void AGebaeudeDekorierer::setAusspionierenderSpieler(ISpieler * spieler) { mpDekorierteKomponente->setAusspionierenderSpieler(spieler); }

void AGebaeudeDekorierer::entferneAusspionierendeSpieler() { mpDekorierteKomponente->entferneAusspionierendeSpieler(); }

bool AGebaeudeDekorierer::istAusspioniert() const { return mpDekorierteKomponente->istAusspioniert(); }

bool AGebaeudeDekorierer::istEinsehbarFuer(ISpieler * spieler) const { return mpDekorierteKomponente->istEinsehbarFuer(spieler); }

// Passes the outer layer inwards instead of storing it; this is what lets dekoriere on a new outer
// add-on reach the innermost component.
void AGebaeudeDekorierer::setKompositum(IGebaeude & kompositum) { mpDekorierteKomponente->setKompositum(kompositum); }

// Asks inwards as well, so the answer is the layer last handed down by setKompositum and not
// necessarily this object.
IGebaeude & AGebaeudeDekorierer::getKompositum() { return mpDekorierteKomponente->getKompositum(); }
