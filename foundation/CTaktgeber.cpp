/*
 * Calls registered connections periodically by walking a ring of numbered slots, kept as a map of
 * the occupied ones. A step fires the current slot, advances, and then works off the requests that
 * were put aside for its end. Direct registrations and removals change the map at once, even from
 * a handler, while the delayed ones wait in two lists. A flag marks the running step, so that no
 * slot is dropped under the event that is firing.
 */
#include "foundation/CTaktgeber.h"

#include "foundation/CLog.h"

#include <cstdint>
#include <limits>
#include <string>

CTaktgeber::CTaktgeber(std::uint32_t periode) : mPeriode(periode)
{
  resizeEreignisListe(periode);
}

CTaktgeber::~CTaktgeber() { entleereEreignisListe(); }

bool CTaktgeber::pruefePeriode(std::uint32_t periode)
{
  // Periods travel as unsigned 32-bit numbers; a negative one arrives as a huge value.
  if (periode >= 1 && periode <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
    return true;
  // Cast back to signed, so that 4294967291 is logged as the -5 that was passed in.
  CLog::fehler("Takt: Periode " + std::to_string(static_cast<std::int32_t>(periode)) +
               " ist ungueltig, sie muss mindestens 1 sein");
  return false;
}

void CTaktgeber::resizeEreignisListe(std::uint32_t periode)
{
  // Has to come first, since it sets the slot count to 0 as well.
  entleereEreignisListe();
  mSchlitze = pruefePeriode(periode) ? periode : 0;
}

void CTaktgeber::entleereEreignisListe()
{
  mRing.clear();
  mSchlitze = 0;
  mAktuellerSchlitz = 0;
}

CEreignis0 & CTaktgeber::schlitz(std::uint32_t nummer)
{
  std::unique_ptr<CEreignis0> & ereignis = mRing[nummer];
  if (!ereignis)
    ereignis = std::make_unique<CEreignis0>();
  return *ereignis;
}

void CTaktgeber::vergissLeereSchlitze()
{
  // schritt still holds an iterator to the firing slot; erasing that slot here would destroy the
  // event in the middle of its call.
  if (mImSchritt)
    return;
  std::erase_if(mRing, [](const auto & eintrag) { return eintrag.second->getAnzahl() == 0; });
}

void CTaktgeber::schritt()
{
  mImSchritt = true;
  if (!mGestoppt && mSchlitze > 0)
  {
    // The slot's node stays where it is while handlers register in other slots (a map's nodes do
    // not move), so the firing event is never touched after a handler made a new slot.
    if (auto eintrag = mRing.find(mAktuellerSchlitz); eintrag != mRing.end())
    {
      eintrag->second->feuern();
      // Checked only after firing, since a handler may have removed the last connection.
      if (eintrag->second->getAnzahl() == 0)
        mRing.erase(eintrag);
    }
    // Moves on over empty slots too, which keeps the period exact; with 5 slots, 4 is followed by
    // 0.
    mAktuellerSchlitz = (mAktuellerSchlitz + 1) % mSchlitze;
  }
  mImSchritt = false;
  // Both lists are worked off even while the wheel is stopped. The flag must be down by now, or
  // emptied slots would stay. Removals go first: AbmeldenVonTakt also strikes the connection from
  // the waiting registrations, so one with both requests pending ends up unregistered.
  AbmeldeListeAbarbeiten();
  AnmeldeListeAbarbeiten();
}

void CTaktgeber::AnmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t phase)
{
  if (mSchlitze == 0)
  {
    CLog::fehler("Takt: Anmeldung an einem Taktgeber ohne Takte verworfen");
    return;
  }
  // With 5 slots, slot 3 current and phase 9: 9 % 5 = 4, and (3 + 4) % 5 = slot 2. A phase equal
  // to the period acts like phase 0.
  schlitz(static_cast<std::uint32_t>((static_cast<std::uint64_t>(mAktuellerSchlitz) + phase % mSchlitze) % mSchlitze))
    .anmelden(verbindung);
}

void CTaktgeber::VerspaetetAnmeldenAnTakt(CEreignisVerbindung0 * verbindung)
{
  if (mSchlitze == 0)
  {
    CLog::fehler("Takt: Anmeldung an einem Taktgeber ohne Takte verworfen");
    return;
  }
  mAnmeldungen.push_back(verbindung);
}

void CTaktgeber::AbmeldenVonTakt(CEreignisVerbindung0 * verbindung)
{
  for (auto & [nummer, ereignis] : mRing)
    ereignis->abmelden(verbindung);
  vergissLeereSchlitze();
  // A late registration still waiting for the end of the step must not outlive its connection.
  std::erase(mAnmeldungen, verbindung);
}

void CTaktgeber::VerspaetetAbmeldenVonTakt(CEreignisVerbindung0 * verbindung)
{
  mAbmeldungen.push_back(verbindung);
}

void CTaktgeber::AbmeldeListeAbarbeiten()
{
  std::vector<CEreignisVerbindung0 *> liste;
  // The swap empties the member first, so a request arriving during the loop waits for the next
  // step.
  liste.swap(mAbmeldungen);
  for (CEreignisVerbindung0 * verbindung : liste)
    AbmeldenVonTakt(verbindung);
}

void CTaktgeber::AnmeldeListeAbarbeiten()
{
  std::vector<CEreignisVerbindung0 *> liste;
  liste.swap(mAnmeldungen);
  // The slot number has already advanced here, so the connection is called at the next step and
  // not a whole period later.
  for (CEreignisVerbindung0 * verbindung : liste)
    schlitz(mAktuellerSchlitz).anmelden(verbindung);
}

bool CTaktgeber::istImSchritt() const { return mImSchritt; }
void CTaktgeber::stop() { mGestoppt = true; }
void CTaktgeber::start() { mGestoppt = false; }

bool CTaktgeber::istAngemeldet(CEreignisVerbindung0 * verbindung) const
{
  for (const auto & [nummer, ereignis] : mRing)
    if (ereignis->istAngemeldet(verbindung))
      return true;
  return false;
}

int CTaktgeber::getAnzahlAngemeldete() const { return static_cast<int>(mSchlitze); }

// A connection registered in two slots counts twice.
int CTaktgeber::getAnzahlVerbindungenZumTakt() const
{
  int anzahl = 0;
  for (const auto & [nummer, ereignis] : mRing)
    anzahl += ereignis->getAnzahl();
  return anzahl;
}

std::size_t CTaktgeber::getAnzahlBelegteSchlitze() const { return mRing.size(); }
