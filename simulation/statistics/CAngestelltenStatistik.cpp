/*
 * Keeps one player's income, expenses and balances, by period and by week, and announces each
 * update through an event shared by all instances. Figures that come from buildings are counted
 * anew at each update, from the accounts of the buildings present plus the sums kept for those
 * demolished this week; staff expenses are instead booked one by one as they arise. Updates come
 * from the simulation clock and from changes of the followed account, and a new week moves the
 * figures into the history. Sums are added as unsigned numbers so that they wrap instead of
 * overflowing. The save text is purely positional, so writer and reader have to name the lists in
 * the same order.
 */
#include "simulation/statistics/CAngestelltenStatistik.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <limits>
#include <ostream>

namespace
{
// The period handed to the clock subscription; a change of the followed account brings an update
// between two of these as well.
constexpr std::uint32_t ckFinanzTakt = 20;

// "[ " items " ]"; false when the text ends or an item breaks off before the closing "]".
template <typename TLeser>
bool leseFinanzListe(std::istream & ein, TLeser liesEintrag)
{
  return leseKlammerListe(ein, liesEintrag, ']') == EListenEnde::Geschlossen;
}

// The sums wrap as the money of the game does (an expense is booked as its two's complement): any
// whole number the sums hold is sound.
constexpr int ckKleinsteSumme = std::numeric_limits<int>::min();
constexpr int ckGroessteSumme = std::numeric_limits<int>::max();

bool leseFinanzBedarf(std::istream & ein, TBeduerfnisse<int> & bedarf)
{
  return leseBeduerfnisWerte(ein, bedarf, ckKleinsteSumme, ckGroessteSumme,
                             "Finanzstatistik: eine Bilanz der Attraktionen");
}
} // namespace

// Gives each list its full length at once, because booking, recounting and the weekly shift index
// the lists without a range check. The followed account is not joined here but in folgeKonto.
CAngestelltenStatistik::CAngestelltenStatistik(const ISpieler * spieler)
  : mpSpieler(spieler), mEinnahmenHotels(mcBilanzZeitraumAnzahl, 0), mEinnahmenAttraktionen(mcBilanzZeitraumAnzahl, 0),
    mAusgabenUnterhalt(mcBilanzZeitraumAnzahl, 0), mAusgabenBaukosten(mcBilanzZeitraumAnzahl, 0),
    mAusgabenAnimation(mcBilanzZeitraumAnzahl, 0), mAusgabenMarketing(mcBilanzZeitraumAnzahl, 0),
    mAusgabenSabotage(mcBilanzZeitraumAnzahl, 0), mBilanzHotelsKomfort3(mcWochen, 0),
    mBilanzHotelsKomfort4(mcWochen, 0), mBilanzHotelsKomfort5(mcWochen, 0),
    mBilanzAttraktionenKomfort3(mcWochen, neuerBedarf()), mBilanzAttraktionenKomfort4(mcWochen, neuerBedarf()),
    mBilanzAttraktionenKomfort5(mcWochen, neuerBedarf())
{
  mpBehandlerAktualisierungsTakt = std::make_unique<CEreignisBehandler0<CAngestelltenStatistik>>(
    this, &CAngestelltenStatistik::wennFinanzTakt);
  mpBehandlerNeueWoche =
    std::make_unique<CEreignisBehandler0<CAngestelltenStatistik>>(this, &CAngestelltenStatistik::wennNeueWoche);
  // No phase is passed, so the subscription takes the default phase 0. After a load
  // richteTaktNachLadenAus may move it.
  anmeldenAnTaktUndWoche(mpBehandlerAktualisierungsTakt.get(), ckFinanzTakt, mpBehandlerNeueWoche.get());
  // The staff's spending event is joined by the staff, through bucheAusgabeAngestellter.
  mpBehandlerKontoVeraenderung = std::make_unique<CEreignisBehandler0<CAngestelltenStatistik>>(
    this, &CAngestelltenStatistik::wennAktualisierungsTakt);
  mpBehandlerGebaeudeRecycled = std::make_unique<CEreignisBehandler1<CAngestelltenStatistik, IGebaeude &>>(
    this, &CAngestelltenStatistik::wennGebaeudeWirdRecycled);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpBehandlerGebaeudeRecycled.get());
}

// Leaves the events before the members go, since the events were given raw pointers to handlers
// this object owns. The followed account must still exist at this point, because it is called to
// undo the connection.
CAngestelltenStatistik::~CAngestelltenStatistik()
{
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpBehandlerGebaeudeRecycled.get());
  if (mpKonto != nullptr)
    mpKonto->abmeldenVonEreignisKontoVeraenderung(mpBehandlerKontoVeraenderung.get());
  abmeldenVonTaktUndWoche();
}

// Follows one account at a time: the old one is left before the new one is joined, with the same
// handler. The account is kept as a pointer, so it has to outlive this object or be replaced by a
// further call first.
void CAngestelltenStatistik::folgeKonto(CGeld & konto)
{
  // Without this, a repeated call would needlessly leave and rejoin the same account.
  if (mpKonto == &konto)
    return;
  if (mpKonto != nullptr)
    mpKonto->abmeldenVonEreignisKontoVeraenderung(mpBehandlerKontoVeraenderung.get());
  mpKonto = &konto;
  mpKonto->anmeldenAnEreignisKontoVeraenderung(mpBehandlerKontoVeraenderung.get());
}

// One event for the statistics of all players; a listener tells them apart by the pointer it is
// passed.
CEreignis1<const CAngestelltenStatistik *> & CAngestelltenStatistik::aenderung()
{
  static CEreignis1<const CAngestelltenStatistik *> ereignis;
  return ereignis;
}

void CAngestelltenStatistik::anmeldenAnEreignisAenderung(CEreignisVerbindung1<const CAngestelltenStatistik *> * verbindung)
{
  aenderung().anmelden(verbindung);
}

void CAngestelltenStatistik::abmeldenVonEreignisAenderung(
  CEreignisVerbindung1<const CAngestelltenStatistik *> * verbindung)
{
  aenderung().abmelden(verbindung);
}

// Returns 0 for a period outside the list. The stored total holds finished weeks only, so the
// running week is added when the total is asked for: with 500 stored and 30 in the running week
// the answer is 530.
int CAngestelltenStatistik::getBilanzWert(const TPeriodenListe & liste, int zeitraum) const
{
  if (zeitraum < 0 || zeitraum >= static_cast<int>(liste.size()))
    return 0;
  const std::uint32_t wert = static_cast<std::uint32_t>(liste[static_cast<std::size_t>(zeitraum)]);
  if (zeitraum != mcBilanzZeitraumGesamt)
    return static_cast<int>(wert);
  return static_cast<int>(wert + static_cast<std::uint32_t>(liste[mcBilanzZeitraumAktuell]));
}

namespace
{
// Signed sums that wrap round instead of overflowing.
int finanzSummeUmlaufend(std::initializer_list<int> werte)
{
  // Unsigned addition wraps by definition, while a signed overflow would be undefined. The largest
  // int plus 1 thus becomes the smallest int.
  std::uint32_t summe = 0;
  for (int wert : werte)
    summe += static_cast<std::uint32_t>(wert);
  return static_cast<int>(summe);
}
} // namespace

int CAngestelltenStatistik::getEinnahmen(int zeitraum) const
{
  return finanzSummeUmlaufend({getEinnahmenHotels(zeitraum), getEinnahmenAttraktionen(zeitraum)});
}

int CAngestelltenStatistik::getAusgaben(int zeitraum) const
{
  return finanzSummeUmlaufend({getAusgabenUnterhalt(zeitraum), getAusgabenBaukosten(zeitraum),
                         getAusgabenAnimation(zeitraum), getAusgabenMarketing(zeitraum),
                         getAusgabenSabotage(zeitraum)});
}

// Adds rather than subtracts, because the expense lists are built by subtracting amounts from
// zero. Income of 300 and expenses of -120 give 180.
int CAngestelltenStatistik::getBilanzSumme(int zeitraum) const
{
  return finanzSummeUmlaufend({getEinnahmen(zeitraum), getAusgaben(zeitraum)});
}

int CAngestelltenStatistik::getWoche(const TPeriodenListe & liste, int woche)
{
  return woche >= 0 && woche < static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(woche)] : 0;
}

// A week outside the list yields a fresh record from neuerBedarf, the counterpart of the 0 in the
// overload for whole numbers. The record is returned by value, so callers cannot change the
// history through it.
CAngestelltenStatistik::TBedarf CAngestelltenStatistik::getWoche(const TBedarfsListe & liste, int woche)
{
  return woche >= 0 && woche < static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(woche)] : neuerBedarf();
}

// Joins the hotel balance and the balances of the five needs into one figure for a comfort class;
// the three functions below differ only in the lists they pass.
int CAngestelltenStatistik::getBilanzSummeKomfort(int hotels, const TBedarf & attraktionen)
{
  return finanzSummeUmlaufend({hotels, attraktionen.get(0), attraktionen.get(1), attraktionen.get(2), attraktionen.get(3),
                         attraktionen.get(4)});
}

int CAngestelltenStatistik::getBilanzKomfort3(int woche) const
{
  return getBilanzSummeKomfort(getBilanzHotelsKomfort3(woche), getBilanzAttraktionenKomfort3(woche));
}

int CAngestelltenStatistik::getBilanzKomfort4(int woche) const
{
  return getBilanzSummeKomfort(getBilanzHotelsKomfort4(woche), getBilanzAttraktionenKomfort4(woche));
}

int CAngestelltenStatistik::getBilanzKomfort5(int woche) const
{
  return getBilanzSummeKomfort(getBilanzHotelsKomfort5(woche), getBilanzAttraktionenKomfort5(woche));
}

// Books a staff expense into the running period of the list that belongs to the staff kind.
// Bookings for another employer, or for none, are ignored. No change is announced here; listeners
// hear of the new figure with the next update or at the new week.
void CAngestelltenStatistik::bucheAusgabeAngestellter(const ISpieler * arbeitgeber, const std::string & typNamen,
                                                      std::uint32_t betrag)
{
  if (arbeitgeber == nullptr || arbeitgeber != mpSpieler)
    return;
  TPeriodenListe * liste = nullptr;
  // The kind is matched by its exact name. A name that is none of these four leaves the pointer
  // null, and the amount is dropped below.
  if (typNamen == "Animateur")
    liste = &mAusgabenAnimation;
  else if (typNamen == "Bauarbeiter")
    liste = &mAusgabenBaukosten;
  else if (typNamen == "Berater")
    liste = &mAusgabenMarketing;
  else if (typNamen == "Spion")
    liste = &mAusgabenSabotage;
  if (liste == nullptr)
    return;
  // Subtracted in unsigned arithmetic, so an amount of 50 takes -30 to -80.
  int & woche = (*liste)[mcBilanzZeitraumAktuell];
  woche = static_cast<int>(static_cast<std::uint32_t>(woche) - betrag);
}

// Saves the figures of a building about to go, since later updates count only buildings still in
// the list and would lose what it earned and paid this week. It finds the layers through that same
// list, so the event has to come before they are removed from it.
void CAngestelltenStatistik::wennGebaeudeWirdRecycled(IGebaeude & gebaeude)
{
  if (mpSpieler == nullptr || mpSpieler->istDummySpieler())
    return;
  // Every core layer of the building that the weekly sums count, as they count them.
  for (const auto & [id, kern] : CGebaeude::getGebaeudeListe())
  {
    // One building can have several core layers, each with its own account; they are recognised by
    // the address of the composite they belong to.
    if (kern == nullptr || &kern->getKompositum() != &gebaeude || kern->getBesitzer() != mpSpieler)
      continue;
    const CGebaeudeTyp & typ = kern->getGebaeudeTyp();
    const CGeld & konto = kern->getGebaeudeKontoConst();
    if (typ.istHotel())
      mWocheAbgerissenEinnahmenHotels += konto.getEinnahmen();
    else if (typ.istAttraktion())
      mWocheAbgerissenEinnahmenAttraktionen += konto.getEinnahmen();
    // Expenses are taken for a layer of whatever type, as in the recount. The sum is kept as a
    // positive total and subtracted there.
    mWocheAbgerissenAusgabenUnterhalt += konto.getAusgaben();
  }
}

// Rebuilds the running week's building figures from scratch, so it may run any number of times
// within a week without counting anything twice.
void CAngestelltenStatistik::aktualisiereEinnahmenUndAusgabenDerGebaeude()
{
  // A placeholder's figures stay as the player who left them: nobody plays there any more.
  if (mpSpieler != nullptr && mpSpieler->istDummySpieler())
    return;
  // Only the lists derived from buildings are cleared. Construction, entertainment, marketing and
  // sabotage are booked singly by bucheAusgabeAngestellter, and clearing them here would lose
  // those bookings.
  mEinnahmenHotels[mcBilanzZeitraumAktuell] = 0;
  mEinnahmenAttraktionen[mcBilanzZeitraumAktuell] = 0;
  mAusgabenUnterhalt[mcBilanzZeitraumAktuell] = 0;
  for (TPeriodenListe * liste : {&mBilanzHotelsKomfort3, &mBilanzHotelsKomfort4, &mBilanzHotelsKomfort5})
    (*liste)[0] = 0;
  for (TBedarfsListe * liste : {&mBilanzAttraktionenKomfort3, &mBilanzAttraktionenKomfort4, &mBilanzAttraktionenKomfort5})
    (*liste)[0] = neuerBedarf();
  // Without a player there is nothing to count, and the figures cleared above stay at zero.
  if (mpSpieler == nullptr)
    return;
  const auto addiere = [](int & ziel, std::uint32_t betrag) {
    ziel = static_cast<int>(static_cast<std::uint32_t>(ziel) + betrag);
  };
  const auto abziehen = [](int & ziel, std::uint32_t betrag) {
    ziel = static_cast<int>(static_cast<std::uint32_t>(ziel) - betrag);
  };
  // The sums of demolished buildings go in first, at every recount: with 300 from a demolished
  // hotel and 500 from one still standing, the hotel income shows 800.
  addiere(mEinnahmenHotels[mcBilanzZeitraumAktuell], mWocheAbgerissenEinnahmenHotels);
  addiere(mEinnahmenAttraktionen[mcBilanzZeitraumAktuell], mWocheAbgerissenEinnahmenAttraktionen);
  abziehen(mAusgabenUnterhalt[mcBilanzZeitraumAktuell], mWocheAbgerissenAusgabenUnterhalt);
  // Walked in the order of the buildings' identities, so the sums wrap the same way on every peer.
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
  {
    if (gebaeude == nullptr || gebaeude->getBesitzer() == nullptr || gebaeude->getBesitzer() != mpSpieler)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    const CGeld & konto = gebaeude->getGebaeudeKontoConst();
    // A negative balance turns into a large unsigned number, and the wrapping addition still gives
    // the right result: -40 added to 100 makes 60.
    const std::uint32_t saldo = static_cast<std::uint32_t>(konto.getSaldo());
    const int komfort = typ.getKomfortKlasse();
    if (typ.istHotel())
    {
      addiere(mEinnahmenHotels[mcBilanzZeitraumAktuell], konto.getEinnahmen());
      // The comfort class picks the balance list. A hotel of a class other than 3, 4 or 5 still
      // counts in the income but enters no comfort balance.
      TPeriodenListe * hotels = komfort == 3   ? &mBilanzHotelsKomfort3
                                : komfort == 4 ? &mBilanzHotelsKomfort4
                                : komfort == 5 ? &mBilanzHotelsKomfort5
                                               : nullptr;
      if (hotels != nullptr)
        addiere((*hotels)[0], saldo);
    }
    else if (typ.istAttraktion())
    {
      addiere(mEinnahmenAttraktionen[mcBilanzZeitraumAktuell], konto.getEinnahmen());
      // Maps the kind of attraction to the index of its need; the first test that holds decides,
      // so a type that passes two of them is counted once.
      const int beduerfnis = typ.istGaststaette()        ? 0
                             : typ.istSportstaette()     ? 1
                             : typ.istErholungsstaette() ? 2
                             : typ.istSpassstaette()     ? 3
                             : typ.istAbenteuerstaette() ? 4
                                                         : TBedarf::mcKeinBeduerfnis;
      TBedarfsListe * attraktionen = komfort == 3   ? &mBilanzAttraktionenKomfort3
                                     : komfort == 4 ? &mBilanzAttraktionenKomfort4
                                     : komfort == 5 ? &mBilanzAttraktionenKomfort5
                                                    : nullptr;
      // An attraction without a matching class or need has its income counted but enters no
      // balance. The check also keeps an index beyond the five needs away from get and set.
      if (attraktionen != nullptr && beduerfnis < TBedarf::mcAnzahl)
      {
        TBedarf & woche = (*attraktionen)[0];
        // The record is changed through get and set, so the value is copied out, added to and
        // written back.
        int wert = woche.get(beduerfnis);
        addiere(wert, saldo);
        woche.set(beduerfnis, wert);
      }
    }
    // Stands outside the branches on purpose of the sum: a building that is neither hotel nor
    // attraction also costs upkeep.
    abziehen(mAusgabenUnterhalt[mcBilanzZeitraumAktuell], konto.getAusgaben());
  }
}

// The clock's own entry. Only here is the step remembered, because an account change can fall in
// any step, and a step taken from one would put the clock subscription in the wrong place after a
// load.
void CAngestelltenStatistik::wennFinanzTakt()
{
  merkeTaktSchritt();
  wennAktualisierungsTakt();
}

// Serves the clock, through wennFinanzTakt, and the account's change event directly, so the sample
// count rises with both. The event fires last, so that listeners read the recounted figures.
void CAngestelltenStatistik::wennAktualisierungsTakt()
{
  aktualisiereEinnahmenUndAusgabenDerGebaeude();
  incBisherigeTakteDieserWoche();
  aenderung().feuern(this);
}

// Closes a period. With 70 in the running week, 40 in the last and 200 in the total, the list then
// holds 0, 70 and 270. The total as getBilanzWert reports it is 270 before and after, since it
// adds the running week itself.
void CAngestelltenStatistik::setzeBilanzEineWocheWeiter(TPeriodenListe & liste)
{
  // The running week has to be copied and added to the total before it is cleared below.
  liste[mcBilanzZeitraumLetzteWoche] = liste[mcBilanzZeitraumAktuell];
  liste[mcBilanzZeitraumGesamt] = static_cast<int>(static_cast<std::uint32_t>(liste[mcBilanzZeitraumGesamt]) +
                                                   static_cast<std::uint32_t>(liste[mcBilanzZeitraumAktuell]));
  liste[mcBilanzZeitraumAktuell] = 0;
}

void CAngestelltenStatistik::setzeWochenSummenEineWocheWeiter(TPeriodenListe & liste)
{
  // Runs from the oldest week down, so each value is read before it is overwritten: 5, 4, 3, 2
  // becomes 0, 5, 4, 3. In the other direction the newest value would fill the whole list.
  for (int woche = mcWochen - 1; woche >= 1; --woche)
    liste[static_cast<std::size_t>(woche)] = liste[static_cast<std::size_t>(woche - 1)];
  liste[0] = 0;
}

void CAngestelltenStatistik::setzeWochenSummenEineWocheWeiter(TBedarfsListe & liste)
{
  for (int woche = mcWochen - 1; woche >= 1; --woche)
    liste[static_cast<std::size_t>(woche)] = liste[static_cast<std::size_t>(woche - 1)];
  liste[0] = neuerBedarf();
}

// Shifts the figures as the last update left them; the buildings are not counted again here. A
// placeholder's figures are shifted too, although its recount is suspended.
void CAngestelltenStatistik::wennNeueWoche()
{
  resetBisherigeTakteDieserWoche();
  // These sums are added at every recount, so keeping them would count last week's demolished
  // buildings in the new week as well.
  mWocheAbgerissenEinnahmenHotels = mWocheAbgerissenEinnahmenAttraktionen = mWocheAbgerissenAusgabenUnterhalt = 0;
  for (TPeriodenListe * liste : {&mEinnahmenHotels, &mEinnahmenAttraktionen, &mAusgabenUnterhalt, &mAusgabenBaukosten,
                                 &mAusgabenAnimation, &mAusgabenMarketing, &mAusgabenSabotage})
    setzeBilanzEineWocheWeiter(*liste);
  for (TPeriodenListe * liste : {&mBilanzHotelsKomfort3, &mBilanzHotelsKomfort4, &mBilanzHotelsKomfort5})
    setzeWochenSummenEineWocheWeiter(*liste);
  for (TBedarfsListe * liste : {&mBilanzAttraktionenKomfort3, &mBilanzAttraktionenKomfort4, &mBilanzAttraktionenKomfort5})
    setzeWochenSummenEineWocheWeiter(*liste);
  aenderung().feuern(this);
}

std::ostream & operator<<(std::ostream & aus, const CAngestelltenStatistik & s)
{
  // The text carries no names for the lists, so this order is the format: seven lists by period,
  // then three by week. The reader assigns them by position.
  for (const auto * liste :
       {&s.mEinnahmenHotels, &s.mEinnahmenAttraktionen, &s.mAusgabenUnterhalt, &s.mAusgabenBaukosten,
        &s.mAusgabenAnimation, &s.mAusgabenMarketing, &s.mAusgabenSabotage, &s.mBilanzHotelsKomfort3,
        &s.mBilanzHotelsKomfort4, &s.mBilanzHotelsKomfort5})
  {
    AStatistik::schreibeIntListe(aus, *liste);
    aus << ' ';
  }
  for (const auto * liste : {&s.mBilanzAttraktionenKomfort3, &s.mBilanzAttraktionenKomfort4, &s.mBilanzAttraktionenKomfort5})
  {
    // Each need list is written as "[ ", one "{ a b c d e } " per week, and " ] ".
    aus << "[ ";
    for (const CAngestelltenStatistik::TBedarf & bedarf : *liste)
    {
      aus << "{ ";
      for (int beduerfnis = 0; beduerfnis < CAngestelltenStatistik::TBedarf::mcAnzahl; ++beduerfnis)
        aus << bedarf.get(beduerfnis) << ' ';
      aus << "} ";
    }
    aus << " ] ";
  }
  // Not part of the older text: when the next sample falls.
  s.schreibeStichproben(aus);
  // Only in a week in which a building went: the week's figures are counted anew from the
  // buildings there are, and a loaded game would lose what the gone ones earned and paid.
  if (s.mWocheAbgerissenEinnahmenHotels != 0 || s.mWocheAbgerissenEinnahmenAttraktionen != 0 ||
      s.mWocheAbgerissenAusgabenUnterhalt != 0)
    aus << "Abgerissen " << s.mWocheAbgerissenEinnahmenHotels << ' ' << s.mWocheAbgerissenEinnahmenAttraktionen << ' '
        << s.mWocheAbgerissenAusgabenUnterhalt << ' ';
  return aus;
}

// Reads all lists into local ones first, so a broken or short list fails the stream and leaves the
// stored lists as they were. The sums of demolished buildings are the exception: they are cleared
// at the start whatever follows.
std::istream & operator>>(std::istream & ein, CAngestelltenStatistik & s)
{
  // The buildings that went before the load (the factory empties itself for it) are not this game's.
  s.mWocheAbgerissenEinnahmenHotels = s.mWocheAbgerissenEinnahmenAttraktionen = s.mWocheAbgerissenAusgabenUnterhalt = 0;
  using TPeriodenListe = CAngestelltenStatistik::TPeriodenListe;
  using TBedarfsListe = CAngestelltenStatistik::TBedarfsListe;
  // Ten lists of whole numbers, seven by period and three by week, then the three need lists.
  std::vector<TPeriodenListe> werte(10);
  std::vector<TBedarfsListe> bedarfe(3);
  for (std::size_t i = 0; i < werte.size(); ++i)
  {
    TPeriodenListe & liste = werte[i];
    const bool gelesen = leseFinanzListe(ein, [&]() {
      int wert = 0;
      if (!leseZahlImBereich(ein, wert, ckKleinsteSumme, ckGroessteSumme, "Finanzstatistik: eine Summe"))
        return false;
      liste.push_back(wert);
      return true;
    });
    // The first seven lists are indexed by period, the rest by week. A list of the wrong length is
    // refused, because later updates index it unchecked.
    const std::size_t soll = i < 7 ? CAngestelltenStatistik::mcBilanzZeitraumAnzahl : CAngestelltenStatistik::mcWochen;
    if (!gelesen || liste.size() != soll)
    {
      CLog::fehler("Finanzstatistik: Liste " + std::to_string(i + 1) + " ist unvollstaendig oder hat " +
                   std::to_string(liste.size()) + " statt " + std::to_string(soll) + " Eintraege");
      ein.setstate(std::ios::failbit);
      return ein;
    }
  }
  for (TBedarfsListe & liste : bedarfe)
  {
    const bool gelesen = leseFinanzListe(ein, [&]() {
      CAngestelltenStatistik::TBedarf bedarf = CAngestelltenStatistik::neuerBedarf();
      if (!leseFinanzBedarf(ein, bedarf))
        return false;
      liste.push_back(bedarf);
      return true;
    });
    if (!gelesen || liste.size() != CAngestelltenStatistik::mcWochen)
    {
      CLog::fehler("Finanzstatistik: eine Bilanz der Attraktionen ist unvollstaendig oder hat " +
                   std::to_string(liste.size()) + " statt 4 Wochen");
      ein.setstate(std::ios::failbit);
      return ein;
    }
  }
  // Has to name the lists in the order in which the writer puts them out.
  TPeriodenListe * ziele[] = {&s.mEinnahmenHotels,      &s.mEinnahmenAttraktionen, &s.mAusgabenUnterhalt,
                              &s.mAusgabenBaukosten,    &s.mAusgabenAnimation,     &s.mAusgabenMarketing,
                              &s.mAusgabenSabotage,     &s.mBilanzHotelsKomfort3,  &s.mBilanzHotelsKomfort4,
                              &s.mBilanzHotelsKomfort5};
  for (std::size_t i = 0; i < werte.size(); ++i)
    *ziele[i] = std::move(werte[i]);
  s.mBilanzAttraktionenKomfort3 = std::move(bedarfe[0]);
  s.mBilanzAttraktionenKomfort4 = std::move(bedarfe[1]);
  s.mBilanzAttraktionenKomfort5 = std::move(bedarfe[2]);
  // The clock subscription is moved only if the stream is still good after the optional sample
  // text.
  if (s.leseStichprobenWoVorhanden(ein))
    s.richteTaktNachLadenAus();
  // The part about demolished buildings is optional and is recognised by its first letter; any
  // other character is left unread for whoever reads on. Text that follows a statistic must
  // therefore not begin with "A", or it would be taken for this part and fail the stream.
  if (!ein || schaueNaechstesZeichen(ein) != 'A')
    return ein;
  std::string wort;
  // Collected here first, so that a failure in the second or third number leaves all three sums at
  // zero rather than partly filled. The lists read above have already been taken over by then.
  std::uint32_t abgerissen[3] = {};
  if (!(ein >> wort) || wort != "Abgerissen")
  {
    CLog::fehler("Finanzstatistik: \"Abgerissen\" erwartet, \"" + wort + "\" gelesen");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  for (std::uint32_t & summe : abgerissen)
    if (!leseZahlImBereich(ein, summe, 0u, std::numeric_limits<std::uint32_t>::max(),
                           "Finanzstatistik: eine Summe der abgerissenen Gebaeude"))
      return ein;
  s.mWocheAbgerissenEinnahmenHotels = abgerissen[0];
  s.mWocheAbgerissenEinnahmenAttraktionen = abgerissen[1];
  s.mWocheAbgerissenAusgabenUnterhalt = abgerissen[2];
  return ein;
}
