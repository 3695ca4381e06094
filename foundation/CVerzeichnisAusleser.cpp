#include "foundation/CVerzeichnisAusleser.h"

#include "foundation/CDatei.h"
#include "foundation/Textumwandlung.h"
#include "platform/windows/Verzeichnissuche.h"

void CVerzeichnisAusleser::berechneDateiNamenListe()
{
  mDateiNamenListe.clear();
  const std::string & verzeichnis = mVerzeichnis.getName();
  // The folder may be spelled in another case than on disk; the listed names keep the folder as given.
  const std::string muster = CDatei::betriebssystemPfad(verzeichnis) + dateiNameNachSystem(mMaske);
  WIN32_FIND_DATAA daten;
  HANDLE suche = FindFirstFileA(muster.c_str(), &daten);
  if (suche == INVALID_HANDLE_VALUE)
    return;
  do
    mDateiNamenListe.emplace_back(verzeichnis + dateiNameVonSystem(daten.cFileName));
  while (FindNextFileA(suche, &daten));
  FindClose(suche);
}
