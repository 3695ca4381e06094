#pragma once

#include "gui/framework/PavrinAPI.h"

#include <cstddef>
#include <map>
#include <string>

class CUrlauberTyp;
class IGrafikObjekt;

// One icon per guest type known when it was loaded, "%Ingamemenue%urlauber/ikon_" + type name + ".png".
// A type name is pasted into a file name, so only plain names (letters, digits, '_') are used: any
// other type stays without an icon and shows the empty picture, with one line in the log.
class PAVRIN_API CUrlauberTypIkonen
{
public:
  CUrlauberTypIkonen() = default;
  CUrlauberTypIkonen(const CUrlauberTypIkonen &) = delete;
  CUrlauberTypIkonen & operator=(const CUrlauberTypIkonen &) = delete;
  ~CUrlauberTypIkonen() = default;

  // The icon file of a type name; empty for a name that is not plain.
  static std::string ikonDatei(const std::string & typName);

  // The guest types of the running simulation's guest factory, in its list order; none without one.
  void lade();
  void gibZurueck();
  // Null for a type without an icon or loaded later.
  IGrafikObjekt * finde(const CUrlauberTyp & typ) const;
  std::size_t anzahl() const { return mIkonen.size(); }

private:
  std::map<const CUrlauberTyp *, IGrafikObjekt *> mIkonen; // pictures owned, types not
};
