#pragma once

// Test support for the path graph, the route search and the moving objects: a rail factory with
// the footpath rail types of a field (straight paths between the midpoints of the field's four
// borders through its centre, turn-arounds and wait loops), a mobile kind with a scripted cost
// table, a factory that recycles it, and a builder that lays footpath rails on fields the way the
// footpath planner turns a road record into rails. The benchmark in tools/ builds its graphs
// with the same builder.

#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/ZufallSimu.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/mobiles/CMobilTyp.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenID.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/mobiles/IMobilFabrik.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteID.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeKnotenID.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wegetest
{
// The midpoints of a field's borders, as offsets from its flat origin (the diamond spans 150 by 88).
inline CFloatVektor2D randMitte(const std::string & rand)
{
  if (rand == "LU")
    return {37.5f, 66.0f};
  if (rand == "RU")
    return {112.5f, 66.0f};
  if (rand == "RO")
    return {112.5f, 22.0f};
  return {37.5f, 22.0f}; // LO
}

inline const CFloatVektor2D & feldMitte()
{
  static const CFloatVektor2D mitte(75.0f, 44.0f);
  return mitte;
}

// A track from a to b in steps of about one pixel.
inline void legeStrecke(CSchienenTyp & typ, const CFloatVektor2D & a, const CFloatVektor2D & b, bool mitEnde)
{
  const CFloatVektor2D d = b - a;
  const int schritte = std::max(1, static_cast<int>(std::sqrt(d.BetragQAD())));
  for (int i = 0; i < schritte + (mitEnde ? 1 : 0); ++i)
    typ.fuegePositionHinzu(CPositionUndRichtung(a + d * (static_cast<float>(i) / static_cast<float>(schritte)), CGrad(0)));
}

inline std::unique_ptr<CSchienenTyp> neuerSchienenTyp(const std::string & name, const std::vector<CFloatVektor2D> & punkte)
{
  auto typ = std::make_unique<CSchienenTyp>();
  typ->setName(name);
  typ->setBewegungsTyp("Gehen");
  for (std::size_t i = 0; i + 1 < punkte.size(); ++i)
    legeStrecke(*typ, punkte[i], punkte[i + 1], i + 2 == punkte.size());
  return typ;
}

// The footpath rail types that the road-type list names ("Weg_LU_RU", "FWende_LO", ...), and one
// wait loop per border midpoint for each network prefix.
inline void fuelleFusswegTypen(CSchienenFabrik & fabrik)
{
  const char * raender[] = {"LU", "RU", "RO", "LO"};
  for (const char * a : raender)
  {
    for (const char * b : raender)
      if (std::string(a) != b)
        fabrik.fuegePrototypHinzu(
          neuerSchienenTyp(std::string("Weg_") + a + "_" + b, {randMitte(a), feldMitte(), randMitte(b)}));
    fabrik.fuegePrototypHinzu(neuerSchienenTyp(std::string("FWende_") + a, {randMitte(a), feldMitte(), randMitte(a)}));
    for (const char * warten : {"FWarten_", "KFZWarten_", "FliegenWarten_", "FBaustelle_"})
    {
      const CFloatVektor2D daneben = randMitte(a) + CFloatVektor2D(0.0f, -6.0f);
      fabrik.fuegePrototypHinzu(neuerSchienenTyp(std::string(warten) + a, {randMitte(a), daneben, randMitte(a)}));
    }
  }
}

// Lays the footpath rails of one field's road record into the graph: for every rail type of the
// record, a node at its start and end point (shared with the neighbour fields) and an edge.
inline int legeFusswegFeld(CWegeGraph & graph, CSchienenFabrik & fabrik, CMap * map, const CKoordinate & feld,
                           const CStrasse & strasse)
{
  int kanten = 0;
  const CFloatVektor2D ursprung(feld.getAlsAbsolutePixelKoordinateFlach());
  const CMapIterator iterator(map, feld);
  for (const std::string & name : strasse.getSchienenTypNamenListe(4))
  {
    const CSchienenTyp * typ = fabrik.getPrototyp(name);
    if (typ == nullptr || typ->getLaenge() == 0)
      continue;
    CWegeKnoten & quelle = graph.erstelleKnoten(ursprung + typ->getAnfangsPunkt());
    CWegeKnoten & ziel = graph.erstelleKnoten(ursprung + typ->getEndPunkt());
    graph.erstelleKante(quelle, ziel, fabrik.produziere(*typ, iterator));
    ++kanten;
  }
  return kanten;
}

// The footpath mask of a field whose neighbours across the borders LU, RU, RO, LO are walkable.
template <class FBegehbar>
unsigned int fusswegMaske(const CKoordinate & feld, FBegehbar begehbar)
{
  unsigned int maske = 0;
  if (begehbar(feld + CKoordinate(-1, 1)))
    maske |= 0x1;
  if (begehbar(feld + CKoordinate(1, 1)))
    maske |= 0x2;
  if (begehbar(feld + CKoordinate(1, -1)))
    maske |= 0x4;
  if (begehbar(feld + CKoordinate(-1, -1)))
    maske |= 0x8;
  return maske;
}

// A footpath on every walkable field of a columns-by-rows area, each joined to its walkable
// neighbours; returns the number of fields that got a footpath.
template <class FBegehbar>
int legeFusswegNetz(CWegeGraph & graph, CSchienenFabrik & fabrik, CMap * map, int spalten, int zeilen,
                    FBegehbar begehbar)
{
  int felder = 0;
  for (int y = 0; y < zeilen; ++y)
    for (int x = y % 2; x < spalten; x += 2)
    {
      const CKoordinate feld(x, y);
      if (!begehbar(feld))
        continue;
      const unsigned int maske = fusswegMaske(feld, begehbar);
      if (maske == 0)
        continue;
      CStrasse strasse;
      strasse.addStrasse(4, maske);
      legeFusswegFeld(graph, fabrik, map, feld, strasse);
      ++felder;
    }
  return felder;
}

// A mobile kind whose costs come from a table the test fills.
class CTestMobilTyp : public CMobilTyp
{
public:
  explicit CTestMobilTyp(const std::string & aussehen = "Testgast") { setAussehen(CAussehen(aussehen)); }
  void setKosten(const std::string & schienenTyp, float kosten) { fuegeSchienenTypKostenHinzu(schienenTyp, kosten); }
};

class CTestMobil : public CMobil
{
public:
  CTestMobil(const CMobilTyp & typ, IWegeGraph & graph, bool imun = false) : CMobil(typ, graph), mImun(imun) {}
  void teleportiereBewegendesMobilInSicherheit() override {}

protected:
  void aendereZustandZuWarten() override {}

private:
  bool istMobilImunGegenFluten() const override { return mImun; }
  bool mImun;
};

class CTestMobilFabrik : public IMobilFabrik
{
public:
  CMobil * getMobil(const CID &) override { return nullptr; }
  int getAnzahlPrototypen() override { return 0; }
  CMobilTyp * getZufaelligenPrototyp() override { return nullptr; }
  void recycle(CMobil & mobil) override
  {
    ++mRecycelt;
    delete &mobil;
  }
  bool istProdukt(CMobil *) override { return true; }
  const std::string & getFabrikName() const override { return mName; }
  int mRecycelt = 0;

private:
  std::string mName = "TestFabrik";
};

// Fresh counters and random streams for every test.
inline void setzeZaehlerZurueck()
{
  CWegeKnotenID::reset();
  CWegeKanteID::reset();
  CSchienenID::reset();
  CMobilID::reset();
  setzeZufallSimuAufAnfang();
}
} // namespace wegetest
