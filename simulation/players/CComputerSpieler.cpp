/*
 * Runs a player that staffs itself: staff events note the step of each employee's next decision,
 * and a clock tick every 23 steps works through the due ones and then considers one hire. Events
 * and ticks meet in mAnstehendeEntscheidungen, a table from employee identity to step, where 0
 * means nothing is pending. Hires and dismissals go out as simulation commands, while the choice
 * of work goes to one logic object per kind. On loading, the text is read before those objects
 * exist, so its decisions and logic state are parked until setzeGeladeneEntscheidungen puts them
 * in place.
 */
#include "simulation/players/CComputerSpieler.h"

#include "simulation/commands/CBefehlsHilfe.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/CComputerSpielerLogikAnimateur.h"
#include "simulation/players/CComputerSpielerLogikBauarbeiter.h"
#include "simulation/players/CComputerSpielerLogikBerater.h"
#include "simulation/players/CComputerSpielerLogikSpion.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <vector>

namespace
{
// Seats take the phases 0, 2, 4 and so on, so seats 0 to 11 fill 0 to 22 without sharing one.
constexpr std::uint32_t ckComputerSpielerTaktPeriode = 23;
const char * const ckComputerSpielerArten[] = {"Animateur", "Bauarbeiter", "Berater", "Spion"};

// "[ key -> value ... ]"; stops at the end of input or a failed read.
template <class TWert>
void schreibeComputerSpielerTabelle(std::ostream & aus, const std::map<std::string, TWert> & tabelle)
{
  aus << "[ ";
  for (const auto & [art, wert] : tabelle)
    aus << art << " -> " << wert << ' ';
  aus << " ]";
}

// Reads token by token, so key, arrow and value need white space between them. True comes back
// only after the closing bracket; entries read before an error stay in the table.
template <class TWert>
bool leseComputerSpielerTabelle(std::istream & ein, std::map<std::string, TWert> & tabelle)
{
  char zeichen = 0;
  if (!(ein >> zeichen) || zeichen != '[')
  {
    ein.setstate(std::ios::failbit);
    return false;
  }
  while (ein >> zeichen)
  {
    if (zeichen == ']')
      return true;
    // This character already belongs to the kind, as the S in "Spion -> 40", so it goes back
    // before the whole word is read.
    ein.putback(zeichen);
    std::string art, pfeil;
    TWert wert{};
    if (!(ein >> art >> pfeil) || pfeil != "->")
    {
      ein.setstate(std::ios::failbit);
      return false;
    }
    // Pauses, counts of employees and steps of decisions: none below 0.
    if (!leseZahlImBereich(ein, wert, 0, std::numeric_limits<TWert>::max(), "Computerspieler: der Wert von " + art))
      return false;
    // emplace leaves a present key alone: of a repeated kind the first value counts, and only an
    // empty table takes over all read values.
    tabelle.emplace(art, wert);
  }
  return false;
}
} // namespace

std::list<CComputerSpieler *> & CComputerSpieler::liste()
{
  static std::list<CComputerSpieler *> computerSpieler;
  return computerSpieler;
}

CComputerSpieler::CComputerSpieler()
{
  // Clamped before the cast, because a setting of -1 would otherwise become a pause of 4294967295
  // steps.
  mPausenZeiten["Animateur"] = static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitAnimateur.get()));
  mPausenZeiten["Bauarbeiter"] = static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitBauarbeiter.get()));
  mPausenZeiten["Berater"] = static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitBerater.get()));
  mPausenZeiten["Spion"] = static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitSpion.get()));
  // Minimum and maximum start equal, so the week rules in sollEingestelltWerden add nobody until a
  // limit is changed.
  mAngestelltenMinimalZahl = {{"Animateur", 2}, {"Bauarbeiter", 1}, {"Berater", 2}, {"Spion", 1}};
  mAngestelltenMaximalZahl = mAngestelltenMinimalZahl;
  mMaximaleAnzahlAngestellteInsgesamt = 6;
  liste().push_back(this);
  verbinde(2 * static_cast<std::uint32_t>(std::max(0, getSpielerNummer())));
  setName("Computer");
}

// laden has to run before verbinde, which creates the logics and registers for events. Phase 0 is
// provisional until richteTaktNachLadenAus or verbindeTaktNachSitz registers the player again.
CComputerSpieler::CComputerSpieler(std::istream & ein)
{
  liste().push_back(this);
  laden(ein);
  verbinde(0);
}

// Registration hands out raw pointers to handlers this object owns, so each must be unregistered
// before it is freed. mbAmTakt records whether a clock took the handler, which later
// re-registration and the destructor rely on.
void CComputerSpieler::verbinde(std::uint32_t taktPhase)
{
  mpTaktBehandler = std::make_unique<CEreignisBehandler0<CComputerSpieler>>(this, &CComputerSpieler::wennTakt);
  // Without a clock (a player made outside a game) there is nothing to decide on.
  if (existiertTaktManager())
  {
    anmeldenAnTakt(mpTaktBehandler.get(), ckComputerSpielerTaktPeriode, taktPhase);
    mbAmTakt = true;
  }
  mpWartenBehandler = std::make_unique<CEreignisBehandler1<CComputerSpieler, CAngestellter *>>(
    this, &CComputerSpieler::wennAngestellterAnfaengtZuWarten);
  CAngestellter::anmeldenAnAngestellterFaengtAnZuWarten(mpWartenBehandler.get());
  mpArbeitgeberBehandler = std::make_unique<CEreignisBehandler2<CComputerSpieler, CAngestellter *, ISpieler *>>(
    this, &CComputerSpieler::wennAngestellterArbeitgeberWechselt);
  CAngestellter::anmeldenAnArbeitgeberWechselt(mpArbeitgeberBehandler.get());
  mpLogikBauarbeiter = std::make_unique<CComputerSpielerLogikBauarbeiter>(this);
  mpLogikAnimateur = std::make_unique<CComputerSpielerLogikAnimateur>(this);
  mpLogikBerater = std::make_unique<CComputerSpielerLogikBerater>(this);
  mpLogikSpion = std::make_unique<CComputerSpielerLogikSpion>(this);
}

// The old registration is removed first, otherwise the handler would be registered twice. Seat 3
// gets phase 6; a negative player number counts as seat 0.
void CComputerSpieler::verbindeTaktNachSitz()
{
  if (!mpTaktBehandler || !existiertTaktManager())
    return;
  if (mbAmTakt)
    abmeldenVonTakt(mpTaktBehandler.get(), ckComputerSpielerTaktPeriode);
  anmeldenAnTakt(mpTaktBehandler.get(), ckComputerSpielerTaktPeriode,
                 2 * static_cast<std::uint32_t>(std::max(0, getSpielerNummer())));
  mbAmTakt = true;
}

// The game may be well under way here, so the phase is derived from an absolute step. Seat 3 has
// phase 6 and aims at step 7, which the period of 23 continues with 30, 53 and so on.
void CComputerSpieler::richteTaktNachLadenAus()
{
  if (!mpTaktBehandler || !existiertTaktManager())
    return;
  if (mbAmTakt)
    abmeldenVonTakt(mpTaktBehandler.get(), ckComputerSpielerTaktPeriode);
  // Made before the first step at the phase of its seat, it was first called in step 1 + phase.
  const std::uint32_t phase = 2 * static_cast<std::uint32_t>(std::max(0, getSpielerNummer()));
  anmeldenAnTakt(mpTaktBehandler.get(), ckComputerSpielerTaktPeriode,
                 getPhaseFuerSchritt(1 + phase, ckComputerSpielerTaktPeriode));
  mbAmTakt = true;
}

bool CComputerSpieler::leseLogik(std::istream & ein)
{
  std::string wort;
  // Filled locally and moved over only when the whole section was read, so a broken one leaves
  // mGeladeneLogik empty.
  SGeladeneLogik logik;
  // The plan has the phases 0 to 5.
  if (!(ein >> wort) || wort != "Logik" ||
      !leseZahlImBereich(ein, logik.phase, 0, 5, "Computerspieler: die Phase des Bauplans") ||
      !leseZahlImBereich(ein, logik.fehlschlaege, 0, std::numeric_limits<int>::max(),
                         "Computerspieler: die Fehlschlaege des Bauplans") ||
      leseKlammerListeAn(ein, logik.suchFelder) != EListenEnde::Geschlossen)
  {
    ein.setstate(std::ios::failbit);
    return false;
  }
  mGeladeneLogik = std::move(logik);
  return true;
}

// Needs the logics made and the staff loaded. It replaces the whole table, including pauses
// entered by staff events during loading; without a saved table those stay. The loaded values are
// kept, so a second call during play would bring old decisions back.
void CComputerSpieler::setzeGeladeneEntscheidungen()
{
  if (mGeladeneEntscheidungen)
    mAnstehendeEntscheidungen = *mGeladeneEntscheidungen;
  if (!mGeladeneLogik)
    return;
  if (auto * bauarbeiter = dynamic_cast<CComputerSpielerLogikBauarbeiter *>(mpLogikBauarbeiter.get()))
    bauarbeiter->setPhase(mGeladeneLogik->phase, mGeladeneLogik->fehlschlaege);
  auto * animateur = dynamic_cast<CComputerSpielerLogikAnimateur *>(mpLogikAnimateur.get());
  if (animateur != nullptr && !animateur->setFusswegSuchFelder(mGeladeneLogik->suchFelder))
    CLog::fehler("Computerspieler \"" + getNamen() + "\": die Suchfelder der Animateure passen nicht; sie bleiben");
}

// The logics go first because they were built with a pointer to this player. Each handler is then
// unregistered before it is freed, so no event can reach a dead object.
CComputerSpieler::~CComputerSpieler()
{
  mpLogikBauarbeiter.reset();
  mpLogikAnimateur.reset();
  mpLogikBerater.reset();
  mpLogikSpion.reset();
  CAngestellter::abmeldenVonArbeitgeberWechselt(mpArbeitgeberBehandler.get());
  mpArbeitgeberBehandler.reset();
  CAngestellter::abmeldenVonAngestellterFaengtAnZuWarten(mpWartenBehandler.get());
  mpWartenBehandler.reset();
  if (mbAmTakt && existiertTaktManager())
    abmeldenVonTakt(mpTaktBehandler.get(), ckComputerSpielerTaktPeriode);
  mpTaktBehandler.reset();
  liste().remove(this);
}

// Ownership moves to ASpieler, so the caller must not delete the returned pointer. The private
// constructor rules out std::make_unique.
CComputerSpieler * CComputerSpieler::erstelleEinen()
{
  return ASpieler::uebernimm(std::unique_ptr<CComputerSpieler>(new CComputerSpieler()));
}

CComputerSpieler * CComputerSpieler::erstelleEinenMitID(const CSpielerID & id)
{
  auto * spieler = erstelleEinen();
  spieler->setObjektID(id);
  return spieler;
}

void CComputerSpieler::loescheEinen()
{
  if (!liste().empty())
    ASpieler::loescheSpieler(liste().back());
}

void CComputerSpieler::loescheAlle()
{
  // Each deletion takes its player out of liste through the destructor, which would invalidate the
  // iterator of a loop over liste itself.
  const std::list<CComputerSpieler *> kopie = liste();
  for (CComputerSpieler * spieler : kopie)
    ASpieler::loescheSpieler(spieler);
  liste().clear();
}

void CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(
  const CSzenarioBeschreibung & szenario)
{
  if (liste().empty())
  {
    CLog::fehler("Computerspieler: Szenariogrenzen ohne Computerspieler verlangt");
    return;
  }
  CComputerSpieler & spieler = *liste().back();
  const struct
  {
    const char * art;
    int minimum;
    int maximum;
  } grenzen[] = {
    {"Bauarbeiter", szenario.getAnzahlBauarbeiterMin(), szenario.getAnzahlBauarbeiterMax()},
    {"Animateur", szenario.getAnzahlAnimateureMin(), szenario.getAnzahlAnimateureMax()},
    {"Berater", szenario.getAnzahlBeraterMin(), szenario.getAnzahlBeraterMax()},
    {"Spion", szenario.getAnzahlSpioneMin(), szenario.getAnzahlSpioneMax()},
  };
  for (const auto & grenze : grenzen)
  {
    if (grenze.minimum == -1)
      continue;
    // Minimum first, maximum second, so the maximum wins a conflict: 4 and 2 first give 4 and 4,
    // then 2 and 2.
    spieler.setAngestelltenMinimalZahl(grenze.art, grenze.minimum);
    // A maximum left unset keeps the one the minimum gave; as -1 it would drag the minimum along.
    if (grenze.maximum != -1)
      spieler.setAngestelltenMaximalZahl(grenze.art, grenze.maximum);
  }
  if (szenario.getAnzahlAngestellteMax() != -1)
    spieler.setMaximaleAnzahlAngestellteInsgesamt(szenario.getAnzahlAngestellteMax());
}

void CComputerSpieler::setAngestelltenMinimalZahl(const std::string & art, int anzahl)
{
  mAngestelltenMinimalZahl[art] = anzahl;
  mAngestelltenMaximalZahl[art] = std::max(wert(mAngestelltenMaximalZahl, art), anzahl);
}

void CComputerSpieler::setAngestelltenMaximalZahl(const std::string & art, int anzahl)
{
  mAngestelltenMaximalZahl[art] = anzahl;
  mAngestelltenMinimalZahl[art] = std::min(wert(mAngestelltenMinimalZahl, art), anzahl);
}

void CComputerSpieler::setMaximaleAnzahlAngestellteInsgesamt(int anzahl)
{
  mMaximaleAnzahlAngestellteInsgesamt = anzahl;
  for (const char * art : {"Bauarbeiter", "Animateur", "Berater", "Spion"})
  {
    // The maximum is lowered first because the minimum is measured against the new value. A limit
    // of 1 turns the starting values 2, 1, 2, 1 into 1 for each kind.
    mAngestelltenMaximalZahl[art] = std::min(wert(mAngestelltenMaximalZahl, art), anzahl);
    mAngestelltenMinimalZahl[art] = std::min(wert(mAngestelltenMinimalZahl, art), mAngestelltenMaximalZahl[art]);
  }
}

std::uint32_t CComputerSpieler::getPausenZeit(const std::string & art) const { return wert(mPausenZeiten, art); }

std::string CComputerSpieler::getArtName(CAngestellter & angestellter)
{
  if (angestellter.istBauarbeiter())
    return "Bauarbeiter";
  if (angestellter.istSpion())
    return "Spion";
  if (angestellter.istBerater())
    return "Berater";
  if (angestellter.istAnimateur())
    return "Animateur";
  return angestellter.getTypNamen();
}

std::uint32_t CComputerSpieler::getAnstehendeEntscheidung(const CAngestellter & angestellter) const
{
  return wert(mAnstehendeEntscheidungen, angestellter.getAngestelltenID().getText());
}

// Overwrites an earlier entry. In step 100 a pause of 40 with factor 2 gives step 180. A negative
// factor would wrap in the unsigned conversion.
void CComputerSpieler::setzePause(CAngestellter & angestellter, int vielfaches)
{
  if (!existiertSimulation())
    return;
  const std::uint32_t pause = getPausenZeit(getArtName(angestellter)) * static_cast<std::uint32_t>(vielfaches);
  mAnstehendeEntscheidungen[angestellter.getAngestelltenID().getText()] = getZeitInSchritten() + pause;
}

// The event is registered on the class, not on one employee, so it can report other players' staff
// too; the employer check keeps those out.
void CComputerSpieler::wennAngestellterAnfaengtZuWarten(CAngestellter * angestellter)
{
  if (angestellter != nullptr && angestellter->getArbeitgeber() == this)
    setzePause(*angestellter, 1);
}

void CComputerSpieler::wennAngestellterArbeitgeberWechselt(CAngestellter * angestellter, ISpieler *)
{
  if (angestellter != nullptr && angestellter->getArbeitgeber() == this)
    setzePause(*angestellter, 1);
}

void CComputerSpieler::wennTakt() { entscheideDichRegelmaessig(); }

void CComputerSpieler::entscheideDichRegelmaessig()
{
  if (!existiertSimulation())
    return;
  // Stays alive to the end of the method and so covers the commands of both steps; an unnamed
  // temporary would end on this line.
  const CBefehlsHilfe::CEntscheidenderComputer entscheidend(*this);
  entscheideDichFuerWartendeAngestellte();
  entscheideDichFuerEinstellungen();
}

void CComputerSpieler::entscheideDichFuerWartendeAngestellte()
{
  const CAngestelltenPool * pool = getAngestelltenPool();
  if (pool == nullptr)
    return;
  // By identity: a decision may dismiss the employee at hand or change the pool's list.
  std::vector<CID> ids;
  for (const CAngestellter * angestellter : pool->getAlleAngestellten())
    ids.push_back(angestellter->getAngestelltenID());
  const std::uint32_t jetzt = getZeitInSchritten();
  for (const CID & id : ids)
  {
    const auto eintrag = mAnstehendeEntscheidungen.find(id.getText());
    // A step between two ticks counts at the next one: an entry for step 180 is passed over in
    // step 162 and handled in 185.
    if (eintrag == mAnstehendeEntscheidungen.end() || eintrag->second == 0 || eintrag->second > jetzt)
      continue;
    // Cleared before the decision, because the logic may enter a new pause for this employee,
    // which a later reset would wipe out.
    eintrag->second = 0;
    CAngestellter * angestellter = CAngestellter::getAngestellter(id);
    if (angestellter != nullptr)
      entscheideDichFuerWartendenAngestellten(*angestellter);
  }
  std::erase_if(mAnstehendeEntscheidungen, [](const auto & paar) { return paar.second == 0; });
}

AComputerSpielerLogik * CComputerSpieler::getLogik(const std::string & art) const
{
  if (art == "Bauarbeiter")
    return mpLogikBauarbeiter.get();
  if (art == "Animateur")
    return mpLogikAnimateur.get();
  if (art == "Berater")
    return mpLogikBerater.get();
  if (art == "Spion")
    return mpLogikSpion.get();
  return nullptr;
}

void CComputerSpieler::entscheideDichFuerWartendenAngestellten(CAngestellter & angestellter)
{
  const std::string art = getArtName(angestellter);
  // The caller has checked the pool. With a maximum of 2 and three employees, the first one due is
  // dismissed; once it is gone, the others are within the limit.
  if (getAngestelltenPool()->getAnzahl(art) > wert(mAngestelltenMaximalZahl, art))
  {
    CSimulationsBefehlAngestelltenEntlassen(this, &angestellter).fuehreAus();
    return;
  }
  if (AComputerSpielerLogik * logik = getLogik(art))
    logik->entscheideDichFuerAngestellten(&angestellter);
}

// The minimum is filled in any week; between minimum and maximum the week decides. With limits 1
// and 3, a second builder comes only in week 0, a second advisor from week 2, a second entertainer
// from week 1 and a second spy never.
bool CComputerSpieler::sollEingestelltWerden(const std::string & art, std::uint32_t woche) const
{
  const int anzahl = getAngestelltenPoolConst()->getAnzahl(art);
  const int minimum = wert(mAngestelltenMinimalZahl, art);
  const int maximum = wert(mAngestelltenMaximalZahl, art);
  if (anzahl < minimum)
    return true;
  if (anzahl >= maximum)
    return false;
  if (art == "Bauarbeiter")
    return woche == 0;
  if (art == "Berater")
    return woche >= 2;
  if (art == "Animateur")
    return woche >= 1;
  return false;
}

void CComputerSpieler::entscheideDichFuerEinstellungen()
{
  // The calendar counts the first week as week 1; the rules count whole weeks since the start.
  const std::uint32_t zaehler = getSimulation().getZeit().getWocheSeitBeginnAlsInt();
  const std::uint32_t woche = zaehler > 0 ? zaehler - 1 : 0;
  // The order is the priority, and the first kind that qualifies ends the round. With no staff and
  // the starting limits, successful hires bring one builder, two advisors, two entertainers and
  // one spy over six ticks. A kind still short is asked for again next tick, ahead of those behind
  // it.
  for (const char * art : {"Bauarbeiter", "Berater", "Animateur", "Spion"})
    if (sollEingestelltWerden(art, woche))
    {
      CSimulationsBefehlAngestelltenEinstellen(this, art).fuehreAus();
      return;
    }
}

// laden reads the parts in exactly this order, so both have to change together. It recognises the
// decisions and the logic section by their first character, '[' or 'L'.
void CComputerSpieler::speichern(std::ostream & aus) const
{
  aus << "ComputerSpieler (";
  ASpieler::speichern(aus);
  schreibeComputerSpielerTabelle(aus, mPausenZeiten);
  aus << ' ';
  schreibeComputerSpielerTabelle(aus, mAngestelltenMinimalZahl);
  aus << ' ';
  schreibeComputerSpielerTabelle(aus, mAngestelltenMaximalZahl);
  aus << ' ' << mMaximaleAnzahlAngestellteInsgesamt << ' ';
  // Not in older saves: the step at which each waiting employee's next job is decided.
  schreibeComputerSpielerTabelle(aus, mAnstehendeEntscheidungen);
  const auto * bauarbeiter = dynamic_cast<const CComputerSpielerLogikBauarbeiter *>(mpLogikBauarbeiter.get());
  const auto * animateur = dynamic_cast<const CComputerSpielerLogikAnimateur *>(mpLogikAnimateur.get());
  if (bauarbeiter != nullptr && animateur != nullptr)
  {
    aus << " Logik " << bauarbeiter->getPhase() << ' ' << bauarbeiter->getAnzahlFehlschlaege() << " { ";
    for (const CKoordinate & feld : animateur->getFusswegSuchFelder())
      aus << feld << ' ';
    aus << '}';
  }
  aus << " )\n";
}

void CComputerSpieler::laden(std::istream & ein)
{
  char klammer = 0;
  if (ein >> klammer)
  {
    ASpieler::laden(ein);
    // The chain stops at the first part that fails, so nothing is read from a wrong position. An
    // optional part whose first character is absent counts as done and leaves its parked value
    // empty.
    if (ein && leseComputerSpielerTabelle(ein, mPausenZeiten) && leseComputerSpielerTabelle(ein, mAngestelltenMinimalZahl) &&
        leseComputerSpielerTabelle(ein, mAngestelltenMaximalZahl) && 
        leseZahlImBereich(ein, mMaximaleAnzahlAngestellteInsgesamt, 0, std::numeric_limits<int>::max(),
                          "Computerspieler: die Hoechstzahl der Angestellten") &&
        (schaueNaechstesZeichen(ein) != '[' || leseComputerSpielerTabelle(ein, mGeladeneEntscheidungen.emplace())) &&
        (schaueNaechstesZeichen(ein) != 'L' || leseLogik(ein)))
      ein >> klammer;
  }
  if (!ein)
    CLog::fehler("Computerspieler \"" + getNamen() + "\": Spielstand unvollstaendig gelesen");
  // Runs after a failed read too, so that all four kinds have pauses and limits.
  ergaenzeFehlendeWerte();
}

void CComputerSpieler::ergaenzeFehlendeWerte()
{
  const std::uint32_t pausen[] = {
    static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitAnimateur.get())),
    static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitBauarbeiter.get())),
    static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitBerater.get())),
    static_cast<std::uint32_t>(std::max(0, mcAngestelltenPauseZeitSpion.get()))};
  const int standard[] = {2, 1, 2, 1};
  for (int i = 0; i < 4; ++i)
  {
    const std::string art = ckComputerSpielerArten[i];
    mPausenZeiten.emplace(art, pausen[i]);
    mAngestelltenMinimalZahl.emplace(art, standard[i]);
    // The minimum must be in place first: a read minimum of 4 without a maximum gives max(2, 4) =
    // 4 for "Animateur".
    mAngestelltenMaximalZahl.emplace(art, std::max(standard[i], mAngestelltenMinimalZahl[art]));
  }
}
