/*
 * Writes and reads the save block that holds the spies and, after them, the roads remembered under
 * wandering building sites. Reading replaces both: the old products and roads go first, then the
 * first character of each entry decides whether it is the closing brace, a road or a spy.
 */
#include "simulation/staff/CSpionFabrik.h"

#include "foundation/CLog.h"
#include "simulation/staff/CSpionJobs.h"

#include <istream>
#include <ostream>

CSpionFabrik::CSpionFabrik() : TMobilFabrik("SpionFabrik") {}

void CSpionFabrik::schreibeSpione(std::ostream & aus) const
{
  aus << "Spione " << '{' << '\n' << std::flush;
  for (const CSpion * spion : getProduktListe())
    aus << *spion << '\n' << std::flush;
  CSPJWanderBaustelleErrichten::speicherGemerkteStrassen(aus);
  aus << '}' << '\n' << std::flush;
}

void CSpionFabrik::leseSpione(std::istream & ein)
{
  std::string kennung;
  ein >> kennung;
  loescheAlleProdukte();
  CSPJWanderBaustelleErrichten::vergissAlleStrassen();
  char zeichen = 0;
  // Takes the opening brace, which the label read leaves behind at the blank.
  ein >> zeichen;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return;
    // Put back because the character belongs to the entry, and the road or spy reader needs it.
    ein.putback(zeichen);
    if (zeichen == '(')
    {
      if (!CSPJWanderBaustelleErrichten::ladeGemerkteStrasse(ein))
      {
        CLog::fehler("SpionFabrik: gemerkte Strasse unlesbar");
        return;
      }
      continue;
    }
    auto * spion = new CSpion(ein);
    if (!ein || !spion->hatMobilTyp())
    {
      CLog::fehler("SpionFabrik: Spion " + spion->getMobilID().getText() + " unlesbar oder ohne Typ; verworfen");
      delete spion;
      // A spy that merely lacks its type is dropped alone; a failed stream ends the loading.
      if (!ein)
        return;
      continue;
    }
    if (!spion->hatMobilFabrik() || &spion->getMobilFabrik() != static_cast<IMobilFabrik *>(this))
      spion->setMobilFabrik(*this);
    fuegeProduktHinzu(spion);
  }
  CLog::fehler("SpionFabrik: Block endet vor der schliessenden Klammer");
}

std::ostream & operator<<(std::ostream & aus, const CSpionFabrik & fabrik)
{
  fabrik.schreibeSpione(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpionFabrik & fabrik)
{
  fabrik.leseSpione(ein);
  return ein;
}
