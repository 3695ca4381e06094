#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CDateiName.h"

#include <list>
#include <string>

// Lists the entries of a folder that match a mask ("*.sav"), as resolved file names.
class BRODMIN_API CVerzeichnisAusleser
{
public:
  CVerzeichnisAusleser() = default;

  void setVerzeichnis(CDateiName verzeichnis) { mVerzeichnis = verzeichnis; }
  void setMaske(std::string maske) { mMaske = std::move(maske); }
  void berechneDateiNamenListe();
  const std::list<CDateiName> & getDateiNamenListe() const { return mDateiNamenListe; }

private:
  std::list<CDateiName> mDateiNamenListe;
  CDateiName mVerzeichnis;
  std::string mMaske;
};
