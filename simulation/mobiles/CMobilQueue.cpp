/*
 * Schedules arrivals for a path system. The event for an object set on an edge leads to
 * wennMobilGesetzt, which turns length and speed into an entry number and files the object; the
 * tick leads to schritt, which takes the front entry and calls wennAngekommen on its objects.
 * mVorkommen has to change together with mMobilSchlange, because istMobilEnthalten and entferne
 * rely on its counts. The queues also stand in a class-wide list, through which vergissMobil
 * reaches them.
 */
#include "simulation/mobiles/CMobilQueue.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

void CMobilQueue::CMobilQueueEintrag::entferne(const CMobil & mobil)
{
  mAnkuenfte.remove_if([&mobil](const CMobil * m) { return m == &mobil; });
}

bool CMobilQueue::CMobilQueueEintrag::istEnthalten(const CMobil & mobil) const
{
  return std::find(mAnkuenfte.begin(), mAnkuenfte.end(), &mobil) != mAnkuenfte.end();
}

CMobilQueue::CMobilQueue(IWegeSystem & wegeSystem)
  : mpWegeSystem(&wegeSystem), mpSchrittVerbindung(std::make_unique<CEreignisBehandler0<CMobilQueue>>(this, &CMobilQueue::schritt)),
    mpGesetztVerbindung(
      std::make_unique<CEreignisBehandler2<CMobilQueue, CMobil &, CWegeKante &>>(this, &CMobilQueue::wennMobilGesetzt))
{
  // From here on the path system holds a pointer to the handler this queue owns, so the destructor
  // has to withdraw it before the handler is freed.
  mpWegeSystem->anmeldenAnEreignisMobilGesetzt(mpGesetztVerbindung.get());
  alleQueues().push_back(this);
}

CMobilQueue::~CMobilQueue()
{
  alleQueues().remove(this);
  // The tick is left only while a tick manager exists; the queue may outlive it.
  if (mTaktAngemeldet && existiertTaktManager())
    abmeldenVonWegeSystemTakt(mpSchrittVerbindung.get());
  mpWegeSystem->abmeldenVonEreignisMobilGesetzt(mpGesetztVerbindung.get());
}

std::list<CMobilQueue *> & CMobilQueue::alleQueues()
{
  static std::list<CMobilQueue *> alle;
  return alle;
}

void CMobilQueue::vergissMobil(const CMobil & mobil)
{
  for (CMobilQueue * queue : alleQueues())
    queue->entferne(mobil);
}

void CMobilQueue::setzteTakt()
{
  if (mTaktAngemeldet)
    return;
  anmeldenAnWegeSystemTakt(mpSchrittVerbindung.get());
  // Without a tick manager the flag stays false, so a later call tries again; with one, a second
  // call cannot subscribe twice.
  mTaktAngemeldet = existiertTaktManager();
}

void CMobilQueue::schritt()
{
  if (mMobilSchlange.empty())
    return;
  const CMobilQueueEintrag eintrag = mMobilSchlange.front();
  // Taken off before any arrival runs: the former entry 1 is now entry 0, so an object that files
  // itself with n = 0 during wennAngekommen arrives at the next step and not in this one.
  mMobilSchlange.pop_front();
  // Counted down before the first arrival. Done afterwards, it would take away the count of an
  // object that has just filed itself again.
  for (const CMobil * mobil : eintrag.getAnkuenfte())
    if (mobil != nullptr)
      zaehleAb(mobil);

  // Each arrival may file, remove or destroy other objects of this entry. The copy keeps the
  // step's order; the identity taken now tells afterwards whether an object still lives, so an
  // object recycled by an earlier arrival of the same step is never called.
  std::vector<std::pair<CMobil *, std::string>> ankuenfte;
  ankuenfte.reserve(eintrag.getAnkuenfte().size());
  for (CMobil * mobil : eintrag.getAnkuenfte())
    if (mobil != nullptr)
      ankuenfte.emplace_back(mobil, mobil->getMobilID().getText());
  for (const auto & [mobil, id] : ankuenfte)
  {
    if (CMobil::getMobil(id) != mobil)
      continue;
    if (mobil->istAusgesetzt())
      mobil->setIstAusgesetzt(false);
    mobil->wennAngekommen();
  }
}

int CMobilQueue::berechneEintrag(int laenge, int geschwindigkeit)
{
  const int v = std::max(1, geschwindigkeit);
  // Length 100 at speed 30 gives 3 - 2 = 1, and the remainder of 10 adds one: entry 2. Length 90
  // has no remainder and gives entry 1. Length 20 gives 0 - 2 + 1 = -1, which is raised to 0, the
  // next step.
  int n = laenge / v - 2;
  if (laenge % v > 0)
    ++n;
  return std::max(0, n);
}

void CMobilQueue::wennMobilGesetzt(CMobil & mobil, CWegeKante & kante)
{
  // An earlier filing goes first, so an object set on a new edge before it arrived waits for the
  // new edge alone.
  entferne(mobil);
  const int geschwindigkeit = mobil.getEffektiveGeschwindigkeit();
  if (geschwindigkeit < 1)
    CLog::fehler("MobilQueue: Mobil " + mobil.getMobilID().getText() + " hat die Geschwindigkeit " +
                 Int2String(geschwindigkeit) + "; es faehrt mit 1");
  fuegeZu(mobil, berechneEintrag(kante.getLaenge(), geschwindigkeit));
}

CMobilQueue::CMobilQueueEintrag & CMobilQueue::getMobilEintrag(int n)
{
  // With n = 2 an empty queue gets entries 0, 1 and 2. A std::list does not move its elements, so
  // the returned reference holds until that entry is removed.
  while (static_cast<int>(mMobilSchlange.size()) <= n)
    mMobilSchlange.emplace_back();
  auto eintrag = mMobilSchlange.begin();
  std::advance(eintrag, std::max(0, n));
  return *eintrag;
}

void CMobilQueue::fuegeZu(CMobil & mobil, int n)
{
  // Raised to 0 here already, because getMobilEintrag makes no entry for a negative n in an empty
  // queue.
  getMobilEintrag(std::max(0, n)).fuegeZu(mobil);
  ++mVorkommen[&mobil];
}

void CMobilQueue::zaehleAb(const CMobil * mobil)
{
  // The last place removes the key itself, since istMobilEnthalten asks only whether the key is
  // there.
  auto vorkommen = mVorkommen.find(mobil);
  if (vorkommen != mVorkommen.end() && --vorkommen->second <= 0)
    mVorkommen.erase(vorkommen);
}

void CMobilQueue::entferne(const CMobil & mobil)
{
  // An object without a count stands in no entry, which spares the walk through the whole queue.
  auto vorkommen = mVorkommen.find(&mobil);
  if (vorkommen == mVorkommen.end())
    return;
  mVorkommen.erase(vorkommen);
  for (CMobilQueueEintrag & eintrag : mMobilSchlange)
    eintrag.entferne(mobil);
  stutze();
}

bool CMobilQueue::istMobilEnthalten(const CMobil & mobil) const { return mVorkommen.contains(&mobil); }

int CMobilQueue::woIstMobilEnthalten(const CMobil & mobil) const
{
  // The length is also the position of the last entry: in a queue of 3, the result 3 can mean the
  // third entry or not filed. Only istMobilEnthalten tells the two apart.
  if (!istMobilEnthalten(mobil))
    return getLaenge();
  int position = 1;
  for (const CMobilQueueEintrag & eintrag : mMobilSchlange)
  {
    if (eintrag.istEnthalten(mobil))
      return position;
    ++position;
  }
  return getLaenge();
}

void CMobilQueue::stutze()
{
  // Only the end is trimmed. An empty entry further forward stands for a step without arrivals,
  // and removing it would bring everything behind it forward by one step.
  while (mMobilSchlange.size() > 1 && mMobilSchlange.back().getAnzahlMobile() == 0)
    mMobilSchlange.pop_back();
}

CKFZFabrik & CMobilQueue::getKFZFabrik() { return mpWegeSystem->getKFZFabrik(); }

CUrlauberFabrik & CMobilQueue::getUrlauberFabrik() { return mpWegeSystem->getUrlauberFabrik(); }

std::ostream & operator<<(std::ostream & aus, const CMobilQueue::CMobilQueueEintrag & eintrag)
{
  schreibeMobilListe(aus, eintrag.getAnkuenfte());
  return aus;
}

std::istream & operator>>(std::istream & ein, CMobilQueue::CMobilQueueEintrag & eintrag)
{
  leseMobilListe(ein, eintrag.getAnkuenfte());
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CMobilQueue & queue)
{
  aus << "MobilQueue: " << "{ ";
  int index = 0;
  for (const CMobilQueue::CMobilQueueEintrag & eintrag : queue.getMobilSchlange())
    aus << "MobilQueueEintrag( " << index++ << " : " << eintrag << ")" << '\n';
  return aus << " }";
}

std::istream & operator>>(std::istream & ein, CMobilQueue & queue)
{
  queue.clear();
  std::string wort;
  char zeichen = 0;
  if (!(ein >> wort >> zeichen))
    return ein;
  bool geschlossen = false;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
    {
      geschlossen = true;
      break;
    }
    // The character is the first letter of the entry's heading, so it goes back before the heading
    // is read as a word.
    ein.putback(zeichen);
    int index = 0;
    char trenner = 0;
    CMobilQueue::CMobilQueueEintrag eintrag;
    if (!(ein >> wort) ||
        !leseZahlImBereich(ein, index, 0, std::numeric_limits<std::int32_t>::max(), "MobilQueueEintrag: die Stelle") ||
        !(ein >> trenner))
      break;
    // In a save the entries stand in their order, each numbered by its place: a line standing twice
    // or missing would shift every arrival after it by a step.
    const bool spielstand = CSpielstandPruefung::istAktiv();
    if (spielstand && index != static_cast<int>(queue.mMobilSchlange.size()))
    {
      CSpielstandPruefung::fehler(ein, "MobilQueueEintrag " + std::to_string(index) + " steht an Stelle " +
                                         std::to_string(queue.mMobilSchlange.size()));
      break;
    }
    ein >> eintrag;
    if (!(ein >> trenner))
      break;
    // Appended only once the mark after the entry has been read, so an entry cut off by the end of
    // the input is left out.
    queue.mMobilSchlange.push_back(eintrag);
    // The game queues a mobile once, for its next arrival: twice, it would arrive twice.
    for (const CMobil * mobil : eintrag.getAnkuenfte())
      if (mobil != nullptr && ++queue.mVorkommen[mobil] > 1 && spielstand)
      {
        CSpielstandPruefung::fehler(ein, "Mobil " + mobil->getMobilID().getText() + " steht zweimal in der MobilQueue");
        return ein;
      }
  }
  // The entries read up to the break stay in the queue.
  if (!geschlossen)
    CLog::fehler("MobilQueue: Block endet vor der schliessenden Klammer");
  return ein;
}
