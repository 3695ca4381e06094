#pragma once

// Small aids the map tests share: the ground, tree and road kinds by name, a walk that lists what an
// iterator visits, a map's text form, and the map editor's switch for one scope.

#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "foundation/KUntergrund.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"

#include <sstream>
#include <string>
#include <vector>

// The kinds are protected in their constants classes; the tests name them through this one class.
struct KTestArten : KUntergrund, KStrassen
{
  using KStrassen::mcSA_Fussweg;
  using KStrassen::mcSA_KartenStrasse;
  using KStrassen::mcSA_SpielerStrasse;
  using KUntergrund::mcBA_Baum;
  using KUntergrund::mcBA_Keine;
  using KUntergrund::mcBA_Palme;
  using KUntergrund::mcPreisAbholzen;
  using KUntergrund::mcPreisAenderungZuErde;
  using KUntergrund::mcPreisAenderungZuStrand;
  using KUntergrund::mcPreisPalme;
  using KUntergrund::mcUA_Erde;
  using KUntergrund::mcUA_Fels;
  using KUntergrund::mcUA_Gras;
  using KUntergrund::mcUA_Meer;
  using KUntergrund::mcUA_Strand;
  using KUntergrund::mcUA_TopStrand;
};

// Every position the iterator visits from its start, in order.
inline std::vector<CKoordinate> lauf(CMapIterator & it)
{
  std::vector<CKoordinate> besucht;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    besucht.push_back(it.getAbsolutePosition());
  return besucht;
}
inline std::vector<CKoordinate> lauf(CMapIterator && it) { return lauf(it); }

inline std::string mapText(const CMap & map)
{
  std::ostringstream aus;
  aus << map;
  return aus.str();
}

// The map editor's switch, off again at the end of the scope.
class CEditierModus
{
public:
  explicit CEditierModus(bool an = true)
  {
    if (an)
      CHelfer::schalteGlobalesFlagEin("Editieren");
  }
  ~CEditierModus() { CHelfer::schalteGlobalesFlagAus("Editieren"); }
  CEditierModus(const CEditierModus &) = delete;
  CEditierModus & operator=(const CEditierModus &) = delete;
};
