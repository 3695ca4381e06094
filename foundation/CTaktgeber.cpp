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
  // Periods travel as unsigned 32-bit numbers; a negative one arrives as a huge value and would
  // ask for billions of slots.
  if (periode >= 1 && periode <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
    return true;
  CLog::fehler("Takt: Periode " + std::to_string(static_cast<std::int32_t>(periode)) +
               " ist ungueltig, sie muss mindestens 1 sein");
  return false;
}

void CTaktgeber::resizeEreignisListe(std::uint32_t periode)
{
  entleereEreignisListe();
  if (!pruefePeriode(periode))
    return;
  mRing.reserve(periode);
  for (std::uint32_t i = 0; i < periode; ++i)
    mRing.push_back(std::make_unique<CEreignis0>());
  mAktuellerSchlitz = 0;
}

void CTaktgeber::entleereEreignisListe()
{
  mRing.clear();
  mAktuellerSchlitz = 0;
}

void CTaktgeber::schritt()
{
  mImSchritt = true;
  if (!mGestoppt && !mRing.empty())
  {
    mRing[mAktuellerSchlitz]->feuern();
    mAktuellerSchlitz = (mAktuellerSchlitz + 1) % mRing.size();
  }
  mImSchritt = false;
  AbmeldeListeAbarbeiten();
  AnmeldeListeAbarbeiten();
}

void CTaktgeber::AnmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t phase)
{
  if (mRing.empty())
  {
    CLog::fehler("Takt: Anmeldung an einem Taktgeber ohne Takte verworfen");
    return;
  }
  mRing[(mAktuellerSchlitz + phase % mRing.size()) % mRing.size()]->anmelden(verbindung);
}

void CTaktgeber::VerspaetetAnmeldenAnTakt(CEreignisVerbindung0 * verbindung)
{
  if (mRing.empty())
  {
    CLog::fehler("Takt: Anmeldung an einem Taktgeber ohne Takte verworfen");
    return;
  }
  mAnmeldungen.push_back(verbindung);
}

void CTaktgeber::AbmeldenVonTakt(CEreignisVerbindung0 * verbindung)
{
  for (auto & ereignis : mRing)
    ereignis->abmelden(verbindung);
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
  liste.swap(mAbmeldungen);
  for (CEreignisVerbindung0 * verbindung : liste)
    AbmeldenVonTakt(verbindung);
}

void CTaktgeber::AnmeldeListeAbarbeiten()
{
  std::vector<CEreignisVerbindung0 *> liste;
  liste.swap(mAnmeldungen);
  for (CEreignisVerbindung0 * verbindung : liste)
    mRing[mAktuellerSchlitz]->anmelden(verbindung);
}

bool CTaktgeber::istImSchritt() const { return mImSchritt; }
void CTaktgeber::stop() { mGestoppt = true; }
void CTaktgeber::start() { mGestoppt = false; }

bool CTaktgeber::istAngemeldet(CEreignisVerbindung0 * verbindung) const
{
  for (const auto & ereignis : mRing)
    if (ereignis->istAngemeldet(verbindung))
      return true;
  return false;
}

int CTaktgeber::getAnzahlAngemeldete() const { return static_cast<int>(mRing.size()); }

int CTaktgeber::getAnzahlVerbindungenZumTakt() const
{
  int anzahl = 0;
  for (const auto & ereignis : mRing)
    anzahl += ereignis->getAnzahl();
  return anzahl;
}
