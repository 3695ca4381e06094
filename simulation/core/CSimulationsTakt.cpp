/*
 * Runs one game tick in a fixed order: the path system's beat, then the end points by rank, then
 * the base class's own step. End points stay sorted in mEndpunkte until a new subscription marks
 * the order stale. Those subscribed while the pass runs wait in mNeueEndpunkte and first fire in
 * the next pass. The object makes itself the tick clients' manager on construction.
 */
#include "simulation/core/CSimulationsTakt.h"

#include "simulation/core/ASimulationsTaktKlient.h"

#include <algorithm>
#include <utility>

CSimulationsTakt::CSimulationsTakt() : mWegeSystemTakt(1) { ASimulationsTaktKlient::setTaktManager(this); }

CSimulationsTakt::~CSimulationsTakt()
{
  // Another instance may have taken the place since; its registration must survive this
  // destructor.
  if (ASimulationsTaktKlient::mspTaktManager == this)
    ASimulationsTaktKlient::setTaktManager(nullptr);
}

void CSimulationsTakt::schritt()
{
  if (istAngehalten())
    return;
  // The path system's handlers run inside the tick, before any wheel has stepped.
  beginneTakt();
  mWegeSystemTakt.schritt();
  feuereEndpunkte();
  ATakt::schritt();
  beendeTakt();
}

void CSimulationsTakt::anmeldenEndpunkt(CEreignisVerbindung0 * verbindung, std::function<TEndpunktRang()> rang)
{
  if (verbindung == nullptr)
    return;
  // The running number keeps subscription order among end points of equal rank.
  SEndpunkt endpunkt{verbindung, std::move(rang), mNaechsteNummer++};
  if (mFeuertEndpunkte)
    mNeueEndpunkte.push_back(std::move(endpunkt));
  else
  {
    mEndpunkte.push_back(std::move(endpunkt));
    mEndpunkteSortiert = false;
  }
}

void CSimulationsTakt::abmeldenEndpunkt(CEreignisVerbindung0 * verbindung)
{
  // A connection subscribed twice has two entries, and both go.
  const auto gleich = [verbindung](const SEndpunkt & e) { return e.mpVerbindung == verbindung; };
  // During the pass the entry stays in place, emptied, so the walk's positions hold.
  for (SEndpunkt & e : mEndpunkte)
    if (e.mpVerbindung == verbindung)
      e.mpVerbindung = nullptr;
  std::erase_if(mNeueEndpunkte, gleich);
  if (!mFeuertEndpunkte)
    std::erase_if(mEndpunkte, [](const SEndpunkt & e) { return e.mpVerbindung == nullptr; });
}

void CSimulationsTakt::feuereEndpunkte()
{
  if (!mEndpunkteSortiert)
  {
    // Ranks are asked for once per sort, so a rank that changes later counts only after the next
    // subscription. Ranks 2, 1, 1 with numbers 0, 1, 2 fire as 1, 2, 0.
    std::vector<std::pair<TEndpunktRang, std::size_t>> raenge;
    raenge.reserve(mEndpunkte.size());
    for (std::size_t i = 0; i < mEndpunkte.size(); ++i)
      raenge.emplace_back(mEndpunkte[i].mRang(), i);
    std::sort(raenge.begin(), raenge.end(), [this](const auto & a, const auto & b) {
      if (a.first != b.first)
        return a.first < b.first;
      return mEndpunkte[a.second].mNummer < mEndpunkte[b.second].mNummer;
    });
    std::vector<SEndpunkt> sortiert;
    sortiert.reserve(mEndpunkte.size());
    for (const auto & [rang, i] : raenge)
      sortiert.push_back(std::move(mEndpunkte[i]));
    // The entries were moved out one by one, so the old list holds only husks.
    mEndpunkte.swap(sortiert);
    mEndpunkteSortiert = true;
  }
  mFeuertEndpunkte = true;
  // By index: a handler may subscribe (kept aside) or unsubscribe (emptied in place) end points.
  for (std::size_t i = 0; i < mEndpunkte.size(); ++i)
    if (CEreignisVerbindung0 * verbindung = mEndpunkte[i].mpVerbindung)
      verbindung->aufrufen();
  mFeuertEndpunkte = false;
  // Removing emptied entries keeps the rest in order, so no new sort is needed.
  std::erase_if(mEndpunkte, [](const SEndpunkt & e) { return e.mpVerbindung == nullptr; });
  if (!mNeueEndpunkte.empty())
  {
    for (SEndpunkt & e : mNeueEndpunkte)
      mEndpunkte.push_back(std::move(e));
    mNeueEndpunkte.clear();
    mEndpunkteSortiert = false;
  }
}

void CSimulationsTakt::anmeldenAnWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  mWegeSystemTakt.AnmeldenAnTakt(verbindung, 0);
}

void CSimulationsTakt::anmeldenAnWegeSystemTaktVerspaetet(CEreignisVerbindung0 * verbindung)
{
  mWegeSystemTakt.VerspaetetAnmeldenAnTakt(verbindung);
}

void CSimulationsTakt::abmeldenVonWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  mWegeSystemTakt.AbmeldenVonTakt(verbindung);
}

int CSimulationsTakt::getAnzahlVerbindungenZuTakten()
{
  // Waiting end points count too.
  int anzahl = mWegeSystemTakt.getAnzahlVerbindungenZumTakt() + static_cast<int>(mEndpunkte.size() + mNeueEndpunkte.size());
  for (const auto & [periode, taktgeber] : getTaktgeberListe())
    anzahl += taktgeber->getAnzahlVerbindungenZumTakt();
  return anzahl;
}
