#pragma once

#include "foundation/CDateiName.h"
#include "foundation/scanner/AStreamProvider.h"
#include "foundation/scanner/CKlasse.h"
#include "foundation/scanner/CKlassenParser.h"
#include "foundation/scanner/COperator.h"
#include "foundation/scanner/COperatorenParser.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <set>
#include <sstream>
#include <string>

// Source samples in a throw-away folder, read by the scanner as it reads real sources, and a short
// one-line form of its records for the tables of expected results.
class CScannerProbe
{
public:
  static constexpr const char * cOrdner = "quellen/";

  void schreibe(const std::string & datei, const std::string & inhalt) const
  {
    mWurzel.schreibe(cOrdner + datei, inhalt);
  }

  std::set<CKlasse> klassen(const std::string & maske = "*.h") const
  {
    AStreamProvider provider(CDateiName(cOrdner), maske);
    provider.kalkuliereDateiNamen();
    return CKlassenParser().parse(provider);
  }

  std::set<COperator> operatoren(const std::string & maske = "*.cpp") const
  {
    AStreamProvider provider(CDateiName(cOrdner), maske);
    provider.kalkuliereDateiNamen();
    return COperatorenParser().parse(provider);
  }

  const CTestDatenWurzel & wurzel() const { return mWurzel; }

  // "Name{line, line}" from a record's listing, its tabs read as blanks and its empty lines left out;
  // records joined by one blank.
  template <typename TDatensatz>
  static std::string kurz(const std::set<TDatensatz> & datensaetze)
  {
    std::string text;
    for (const TDatensatz & satz : datensaetze)
      text += (text.empty() ? "" : " ") + kurz(satz);
    return text;
  }

  template <typename TDatensatz>
  static std::string kurz(const TDatensatz & satz)
  {
    std::ostringstream liste;
    liste << satz;
    std::istringstream zeilen(liste.str().substr(1));
    std::string zeile;
    std::getline(zeilen, zeile);
    std::string text = zeile + "{";
    bool erste = true;
    while (std::getline(zeilen, zeile))
    {
      if (zeile.empty())
        continue;
      for (char & zeichen : zeile)
        if (zeichen == '\t')
          zeichen = ' ';
      text += (erste ? "" : ", ") + zeile.substr(1);
      erste = false;
    }
    return text + "}";
  }

private:
  CTestDatenWurzel mWurzel;
};
