#pragma once

// A footpath with a bend laid on a map as the path command lays it, and what its rails add to the
// footpath graphs: the tests of the planners and of the path system check the graphs against it.

#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <set>
#include <string>
#include <vector>

namespace wegetest
{
struct CGelegterFussweg
{
  CMap::TVeraenderungsListe mVeraenderungen; // empty when no place fits
  std::set<CKoordinate> mFelder;
  std::set<CFloatVektor2D> mEnden; // shared where two rails meet
  int mSchienen = 0;
  std::vector<std::string> mUnbekannteTypen; // rail names the factory does not know
};

// At the first dry, flat place where the path from there to there + `ende` fits, tested and laid as
// the path command does, and announced. A field may be recorded more than once (laid, then joined to
// the next piece): its rails are counted once.
inline CGelegterFussweg legeFusswegMitKnick(CMap & map, const CSchienenFabrik & fabrik, const CKoordinate & ende)
{
  CGelegterFussweg weg;
  CMapIterator it(&map);
  for (it.Anfang(); !it.istFertig() && weg.mVeraenderungen.empty(); it.Weiter())
  {
    CStrassenBauFlaeche flaeche(&map, it.getKoordinate(), it.getKoordinate() + ende);
    if (!flaeche.istStrasseBauenMoeglich(KStrassen::mcSA_Fussweg) ||
        !flaeche.kannStrasseVollstaendigGebautWerden(KStrassen::mcSA_Fussweg))
      continue;
    flaeche.StrasseBauenOhneSicherheitsabfrage(4);
    weg.mVeraenderungen = flaeche.getMapVeraenderungen();
    map.ausloesenEreignisAenderungFelder(weg.mVeraenderungen);
  }
  for (const CMapVeraenderung & veraenderung : weg.mVeraenderungen)
    if (weg.mFelder.insert(veraenderung.mIterator.getKoordinate()).second)
      for (const std::string & name : veraenderung.mIterator.getFeld().getStrasseConst().getSchienenTypNamenListe(4))
      {
        const CSchienenTyp * typ = fabrik.getPrototyp(name);
        if (typ == nullptr)
        {
          weg.mUnbekannteTypen.push_back(name);
          continue;
        }
        const CFloatVektor2D ursprung = veraenderung.mIterator.getAbsolutePixelPosition();
        weg.mEnden.insert(typ->getAnfangsPunkt() + ursprung);
        weg.mEnden.insert(typ->getEndPunkt() + ursprung);
        ++weg.mSchienen;
      }
  return weg;
}
} // namespace wegetest
