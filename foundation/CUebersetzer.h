#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CDateiName.h"
#include "foundation/CText.h"
#include "foundation/CWText.h"

#include <string>

// The process-wide dictionary from narrow keys to wide texts, loaded once at start-up from two
// parallel lists: "<name>_code_auto.txt" (quoted keys) and "<name>_uni_auto.txt" (quoted texts, UTF-16LE).
class BRODMIN_API CUebersetzer
{
public:
  CUebersetzer() = default;
  CUebersetzer(const CUebersetzer &) = default;
  // The loading constructor: only the first one in a process reads anything.
  explicit CUebersetzer(const std::string & woerterbuchName);
  virtual ~CUebersetzer() = default;

  CWText uebersetze(const CText & schluessel) const;
  // Whether the dictionary has a text for the key (a lookup that is not reported as missing).
  static bool kennt(const CText & schluessel);
  const CDateiName & getWoerterbuchDateiName() const;

  // Number of entries, for the start-up report.
  static int getAnzahlEintraege();
  // Forgets the dictionary and the loaded state (tests).
  static void reset();

private:
  static void lade(const CDateiName & schluesselDatei, const CDateiName & textDatei);
};
