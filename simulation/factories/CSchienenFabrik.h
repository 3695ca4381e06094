#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CFloatVektor2D.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASchienenFabrikKlient.h"

#include <list>
#include <memory>
#include <string>

class CMapIterator;
class CSchiene;
class CSchienenTyp;

// The factory of rails: its prototypes are the rail types, its products the rails. The path
// graphs ask it for the rails of new edges, choosing the rail type by a name prefix and the start
// point inside the field. While it exists the rest of the simulation reaches it through
// ASchienenFabrikKlient. It owns its rail types and its rails and deletes the rails first.
class NORVELT_API CSchienenFabrik : public ASchienenFabrikKlient
{
public:
  CSchienenFabrik();
  CSchienenFabrik(const CSchienenFabrik &) = delete;
  CSchienenFabrik & operator=(const CSchienenFabrik &) = delete;
  virtual ~CSchienenFabrik();

  // Takes the rail type over, registered under its name.
  CSchienenTyp & fuegePrototypHinzu(std::unique_ptr<CSchienenTyp> typ);
  // The first rail type of the list with that name, or null.
  CSchienenTyp * getPrototyp(const std::string & name) const;
  const std::list<std::unique_ptr<CSchienenTyp>> & getPrototypListe() const { return mPrototypen; }

  // A new rail of the type on the field; listeners of the creation event see it before its field.
  CSchiene & produziere(const CSchienenTyp & typ, const CMapIterator & feld);
  // The same by rail type name; null when no rail type has that name.
  CSchiene * produziere(const std::string & name, const CMapIterator & feld);
  // Announces the rail's end, takes it off the product list and deletes it.
  void recycle(CSchiene & schiene);
  std::size_t getAnzahlProdukte() const { return mProdukte.size(); }

  // One rail type whose name begins with the prefix (case-sensitive) and whose start point equals
  // the point exactly, drawn from "CSchienenFabrik::getPrototypDerAnfaengtMit" among the
  // candidates in list order; null without drawing when there is none.
  const CSchienenTyp * getPrototypDerAnfaengtMit(const std::string & anfang, const CFloatVektor2D & punkt) const;

  // Deletes every rail (the recycle event first); the rail types stay.
  void reset();

  CEreignis1<CSchiene &> mEreignisProduktWurdeErstellt;
  CEreignis1<CSchiene &> mEreignisProduktWirdRecycled;

private:
  std::list<std::unique_ptr<CSchienenTyp>> mPrototypen;
  std::list<CSchiene *> mProdukte; // owned, in the order they were made
};
