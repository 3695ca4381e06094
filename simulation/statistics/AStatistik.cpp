#include "simulation/statistics/AStatistik.h"

#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"

#include <cmath>
#include <istream>
#include <ostream>

void AStatistik::anmeldenAnTaktUndWoche(CEreignisVerbindung0 * takt, std::uint32_t periode,
                                        CEreignisVerbindung0 * neueWoche, std::uint32_t phase)
{
  if (existiertTaktManager())
  {
    mpTaktVerbindung = takt;
    mTaktPeriode = periode;
    anmeldenAnTakt(takt, periode, phase);
  }
  // A player is made before its game starts; it joins the game calendar, which outlives every game.
  mpKalender = existiertSimulation() ? &getSimulation().getZeit() : &CSimulation::getSpielZeit();
  mpWochenVerbindung = neueWoche;
  mpKalender->anmeldenAnEreignisAnfangDerWoche(neueWoche);
}

void AStatistik::abmeldenVonTaktUndWoche()
{
  // The game calendar outlives every game, so players deleted after the simulation still reach it.
  const bool kalenderLebt = mpKalender == &CSimulation::getSpielZeit() ||
                            (existiertSimulation() && &getSimulation().getZeit() == mpKalender);
  if (mpKalender != nullptr && kalenderLebt)
    mpKalender->abmeldenVonEreignisAnfangDerWoche(mpWochenVerbindung);
  mpKalender = nullptr;
  mpWochenVerbindung = nullptr;
  if (mpTaktVerbindung != nullptr && existiertTaktManager())
    abmeldenVonTakt(mpTaktVerbindung, mTaktPeriode);
  mpTaktVerbindung = nullptr;
}

bool AStatistik::bildeNeuenDurchschnitt(float & durchschnitt, int neuerWert) const
{
  const int vorher = static_cast<int>(std::trunc(durchschnitt));
  const float n = static_cast<float>(mBisherigeTakteDieserWoche);
  durchschnitt = static_cast<float>((n * durchschnitt + static_cast<float>(neuerWert)) / (n + 1.0));
  return static_cast<int>(std::trunc(durchschnitt)) != vorher;
}

void AStatistik::schreibeIntListe(std::ostream & aus, const std::vector<int> & liste)
{
  aus << "[ ";
  for (int wert : liste)
    aus << wert << ' ';
  aus << " ]";
}

std::istream & AStatistik::leseIntListe(std::istream & ein, std::vector<int> & liste)
{
  liste.clear();
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  while (ein >> zeichen)
  {
    if (zeichen == ']')
      return ein;
    ein.putback(zeichen);
    int wert = 0;
    if (!(ein >> wert))
      return ein;
    liste.push_back(wert);
  }
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const AStatistik & statistik)
{
  return aus << statistik.mBisherigeTakteDieserWoche << ' ';
}

std::istream & operator>>(std::istream & ein, AStatistik & statistik)
{
  std::int32_t anzahl = 0;
  if (ein >> anzahl)
    statistik.mBisherigeTakteDieserWoche = anzahl;
  return ein;
}
