/*
 * Refills a run of integers without letting an allocation failure escape, and maps need indexes to
 * fixed names.
 */
#include "agents/buildings/CBeduerfnisWerte.h"

#include "foundation/CLog.h"

#include <new>

void CWerteFeld::reserviereUndFuelle(int anzahl, int wert)
{
  // Swapping with a temporary releases the old memory before the new request, which clear() would
  // not do.
  std::vector<int>().swap(mWerte);
  if (anzahl <= 0)
    return;
  try
  {
    mWerte.assign(static_cast<std::size_t>(anzahl), wert);
  }
  catch (const std::bad_alloc &)
  {
    std::vector<int>().swap(mWerte);
    CLog::fehler("Wertefeld: kein Speicher fuer " + std::to_string(anzahl) + " Werte, das Feld bleibt leer");
  }
}

std::string CBeduerfnisWerte::getBeduerfnisName(int beduerfnis)
{
  static const char * const namen[mcAnzahl] = {"Hunger", "Sport", "Erholung", "Spass", "Abenteuer"};
  return beduerfnis >= 0 && beduerfnis < mcAnzahl ? namen[beduerfnis] : "";
}
