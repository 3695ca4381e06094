/*
 * Joins a building's footpath entrance and its road entrance by two edges of opposite direction.
 * Placement runs through the wrapped layers first, then looks up both entrances and has the edges
 * built on rails from the rail factory. The edges belong to the add-on and go with it, together
 * with their rails, while the entrances are only referred to. Saving and loading handle the same
 * four references in the same order, and loading also notes the two entrances with the save game's
 * references.
 */
#include "simulation/buildings/AGebaeudeVerbindungsDekorierer.h"

#include "foundation/CLog.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKnoten.h"

#include <istream>
#include <ostream>

AGebaeudeVerbindungsDekorierer::AGebaeudeVerbindungsDekorierer(const std::string & addOnName)
  : AGebaeudeDekorierer(addOnName)
{
}

// The references to entrances and edges are deliberately not copied: two add-ons holding the same
// edges would both delete them.
AGebaeudeVerbindungsDekorierer::AGebaeudeVerbindungsDekorierer(const AGebaeudeVerbindungsDekorierer & anderer)
  : AGebaeudeDekorierer(anderer)
{
}

AGebaeudeVerbindungsDekorierer::~AGebaeudeVerbindungsDekorierer()
{
  loescheVerbindung(mVerbindungZurFahrbahn);
  loescheVerbindung(mVerbindungZumFussweg);
}

void AGebaeudeVerbindungsDekorierer::loescheVerbindung(CWegeKanteVerbindungReferenz & verbindung)
{
  // Fetched before the reference is cleared, since afterwards the edge could no longer be reached
  // through it.
  CWegeKanteVerbindung * kante = verbindung.get();
  verbindung = nullptr;
  if (kante == nullptr)
    return;
  // A game's teardown has unbound this reference already, and the path system frees the edge.
  // Like a graph edge that goes: the people on it go back to their factories, and its rail, which
  // nothing else runs on, goes back to the rail factory.
  kante->recycleAlleMobile();
  if (CSchiene * schiene = kante->getSchiene())
  {
    kante->entferneSchiene();
    if (ASchienenFabrikKlient::existiertSchienenFabrik())
      ASchienenFabrikKlient::getSchienenFabrik().recycle(*schiene);
  }
  delete kante;
}

void AGebaeudeVerbindungsDekorierer::setKoordinaten(const CKoordinate & koordinate)
{
  // The entrances come from layers further inside, so looking them up before this call would find
  // none on the first placement.
  AGebaeudeDekorierer::setKoordinaten(koordinate);
  // One known entrance is enough to skip the joining. A second pair of edges would overwrite the
  // references to the first pair, which nothing would then delete.
  if (!existiertWegeSystem() || !existiertSimulation() || !mFussgaengerKnoten.istLeer() || !mKfzKnoten.istLeer())
    return;
  mFussgaengerKnoten = getZugangsKnoten(getFussgaengerWegeGraph().getZugangsArt());
  mKfzKnoten = getZugangsKnoten(getKfzWegeGraph().getZugangsArt());
  erstelleVerbindungen();
}

void AGebaeudeVerbindungsDekorierer::erstelleVerbindungen()
{
  CWegeKnoten * fussweg = mFussgaengerKnoten.get();
  CWegeKnoten * fahrbahn = mKfzKnoten.get();
  if (fussweg == nullptr || fahrbahn == nullptr)
  {
    CLog::warnung("Der Umsteigepunkt \"" + getAddOnName() + "\" findet die Zugaenge des Gebaeudes " +
                  getGebaeudeID().getText() + " nicht und bleibt unverbunden");
    return;
  }
  // Both rails are produced for this one field, that of the footpath entrance, even the rail of
  // the edge that starts at the road.
  const CMapIterator feld(getMap(), fussweg->getFeldKoordinate());
  CSchienenFabrik & fabrik = ASchienenFabrikKlient::getSchienenFabrik();
  CSchiene * zurFahrbahn = fabrik.produziere(getKfzVerbindungsTyp(), feld);
  CSchiene * zumFussweg = fabrik.produziere(getFussgaengerVerbindungsTyp(), feld);
  // Both edges or none: if only one rail could be made, it goes back to the factory, so the
  // building never gets a connection in one direction only.
  if (zurFahrbahn == nullptr || zumFussweg == nullptr)
  {
    // The rail factory has logged the missing type; an edge without a rail could not be walked.
    if (zurFahrbahn != nullptr)
      fabrik.recycle(*zurFahrbahn);
    if (zumFussweg != nullptr)
      fabrik.recycle(*zumFussweg);
    return;
  }
  // The same two nodes in opposite order give the two directions. From here on the destructor is
  // responsible for both edges.
  mVerbindungZurFahrbahn = new CWegeKanteVerbindung(*fussweg, *fahrbahn, *zurFahrbahn);
  mVerbindungZumFussweg = new CWegeKanteVerbindung(*fahrbahn, *fussweg, *zumFussweg);
}

void AGebaeudeVerbindungsDekorierer::speicherDekorierer(std::ostream & aus) const
{
  // The order is part of the save format; ladeDekorierer reads the references back in exactly this
  // sequence.
  mVerbindungZurFahrbahn.schreibe(aus);
  mVerbindungZumFussweg.schreibe(aus);
  mFussgaengerKnoten.schreibe(aus);
  mKfzKnoten.schreibe(aus);
}

void AGebaeudeVerbindungsDekorierer::ladeDekorierer(std::istream & ein)
{
  mVerbindungZurFahrbahn.lese(ein);
  mVerbindungZumFussweg.lese(ein);
  // Taken before the reference is read, because reading moves the stream on; the same holds for
  // the road entrance below.
  const std::int64_t fussweg = CSpielstandVerweise::stelle(ein);
  mFussgaengerKnoten.lese(ein);
  const std::int64_t fahrbahn = CSpielstandVerweise::stelle(ein);
  mKfzKnoten.lese(ein);
  if (!ein || !existiertWegeSystem())
    return;
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::GebaeudeVerbindungFusswegKnoten, mFussgaengerKnoten.getID(),
                             fussweg, getFussgaengerWegeGraph().getZugangsArt());
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::GebaeudeVerbindungFahrbahnKnoten, mKfzKnoten.getID(), fahrbahn,
                             getKfzWegeGraph().getZugangsArt());
}
