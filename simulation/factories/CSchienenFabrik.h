#pragma once

#include "foundation/CFloatVektor2D.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/factories/TAbstrakteFabrik.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

class CMapIterator;

// The factory of rails: its prototypes are the rail types, its products the rails. The path
// graphs ask it for the rails of new edges, choosing the rail type by a name prefix and the start
// point inside the field. While it exists the rest of the simulation reaches it through
// ASchienenFabrikKlient. It owns its rail types and its rails and deletes the rails first.
//
// Rail types come only from the rail configuration (the animation factory fills them): a name
// that is not loaded is answered with none and a log line, never with an empty track read from a
// type file of that name, on which no motion or moving object could stand.
class NORVELT_API CSchienenFabrik : public TAbstrakteFabrik<CSchienenTyp, CSchiene>, public ASchienenFabrikKlient
{
public:
  using TBasis = TAbstrakteFabrik<CSchienenTyp, CSchiene>;
  using TBasis::produziere;
  using TBasis::recycle;

  CSchienenFabrik();
  CSchienenFabrik(const CSchienenFabrik &) = delete;
  CSchienenFabrik & operator=(const CSchienenFabrik &) = delete;
  ~CSchienenFabrik() override;

  // Takes the rail type over and enters it in the rail-type registry under its name (an earlier
  // rail type of the name keeps the registry entry). Returns the rail type just added.
  CSchienenTyp & fuegePrototypHinzu(std::unique_ptr<CSchienenTyp> typ);
  CSchienenTyp * fuegePrototypHinzu(CSchienenTyp * typ);
  // The first rail type of that name, or null.
  CSchienenTyp * getPrototyp(const std::string & name) const;

  // A new rail of the type on the field; listeners of the creation event see it before its field.
  CSchiene & produziere(const CSchienenTyp & typ, const CMapIterator & feld);
  // The same by rail type name; null (logged) when no rail type has that name.
  CSchiene * produziere(const std::string & name, const CMapIterator & feld);
  // Announces the rail's end, takes it off the product list and deletes it.
  void recycle(CSchiene & schiene) { TBasis::recycle(&schiene); }
  std::size_t getAnzahlProdukte() const { return getProduktListe().size(); }

  // One rail type whose name begins with the prefix (case-sensitive) and whose start point equals
  // the point exactly, drawn from "CSchienenFabrik::getPrototypDerAnfaengtMit" among the
  // candidates in list order; null without drawing when there is none.
  const CSchienenTyp * getPrototypDerAnfaengtMit(const std::string & anfang, const CFloatVektor2D & punkt) const;

  // Deletes every rail (the recycle event first); the rail types stay.
  void reset() { loescheAlleProdukte(); }

  // Deletes every rail and every rail type, then reads a braced list of rail-type records. A list
  // that ends before its closing brace, or a record that breaks off, ends the reading with a log
  // line; the rail types read until then stay. False then.
  bool ladePrototypen(std::istream & ein, const std::string & quelle);
  // Where the rail types were read from (the file's path), empty before.
  const std::string & getQuelle() const { return mQuelle; }

private:
  std::string mQuelle;

  CSchienenTyp newPrototyp() override { return CSchienenTyp(); }
  CSchiene * newProdukt(const CSchienenTyp & typ) override { return new CSchiene(typ); }
};
