#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CDateiName.h"
#include "foundation/IIterator.h"

#include <istream>
#include <list>
#include <memory>
#include <set>
#include <string>

class CDatei;

// Hands the source scanner one source file after another: the files of one folder that match a mask,
// minus the excluded ones, each as an open stream. The scanner is a developer tool; the game never
// uses it.
//
// A listed file that cannot be opened (a folder whose name matches the mask, a file without read
// permission) is reported in the log and passed over, so a pass always reaches its end.
class BRODMIN_API AStreamProvider : public IIterator
{
public:
  // The folder's text must end with the path separator: file names are formed by appending to it.
  AStreamProvider(const CDateiName & verzeichnis, const std::string & maske);
  ~AStreamProvider() override;
  AStreamProvider(const AStreamProvider &) = delete;
  AStreamProvider & operator=(const AStreamProvider &) = delete;

  // Leaves out the folder's text followed by dateiName, matched exactly as the folder listing forms it.
  void exkludiereDatei(const std::string & dateiName);
  bool istExkludiert(const CDateiName & name) const;

  // Take effect with the next kalkuliereDateiNamen.
  void setVerzeichnis(const CDateiName & verzeichnis) { mVerzeichnis = verzeichnis; }
  void setMaske(const std::string & maske) { mMaske = maske; }

  // Lists the folder anew; call it before Anfang.
  void kalkuliereDateiNamen();

  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override;

  // Only valid while istFertig is false.
  std::istream & getElement();
  // Empty once the pass is finished.
  const CDateiName & getAktuellerDateiName() const;
  const std::list<CDateiName> & getDateiNamen() const { return mDateiNamen; }

private:
  // Closes the previous file and opens the one at the position, passing over those that cannot be read.
  void oeffneAktuelleDatei();

  CDateiName mVerzeichnis;
  std::string mMaske; // for the folder listing, e.g. "*.h"
  std::set<std::string> mExklusionen; // full names: folder text followed by the file name
  std::unique_ptr<CDatei> mAktuellerStream; // null before the first file and after the last one
  std::list<CDateiName> mDateiNamen;
  std::list<CDateiName>::const_iterator mPosition;
  CDateiName mLeererDateiName; // answered by getAktuellerDateiName once the pass is finished
};
