#include "simulation/statistics/AStatistik.h"

#include <cmath>
#include <istream>
#include <ostream>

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
