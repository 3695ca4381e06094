#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"

#include <iosfwd>
#include <memory>

class CKoordinate;
class CMapIterator;
class IGebaeude;

// Takes one building off the map at once, without a builder and without payment: the null building
// goes onto its fields and the building back to the factory. Airports and national-park towers are
// announced but stay; a field without building is refused. A building block of the area demolitions:
// it names no player whose building it may take, so sent through a broker or rebuilt from text it
// runs only in the map editor.
class NORVELT_API CSimulationsBefehlGebaeudeAbreissen : public TSimulationsBefehl<CSimulationsBefehlGebaeudeAbreissen>
{
public:
  using TVerbindung = CEreignisVerbindung1<const IGebaeude &>;

  CSimulationsBefehlGebaeudeAbreissen() = default;
  explicit CSimulationsBefehlGebaeudeAbreissen(const CKlassenName & name);
  // The area the building covers on the simulation map.
  explicit CSimulationsBefehlGebaeudeAbreissen(const IGebaeude & gebaeude);
  // The area of the building standing on the iterator's field.
  explicit CSimulationsBefehlGebaeudeAbreissen(const CMapIterator & feld);
  // The area of the building on that field of the simulation map.
  explicit CSimulationsBefehlGebaeudeAbreissen(const CKoordinate & feld);
  CSimulationsBefehlGebaeudeAbreissen(const CSimulationsBefehlGebaeudeAbreissen & anderer);
  CSimulationsBefehlGebaeudeAbreissen & operator=(const CSimulationsBefehlGebaeudeAbreissen &) = delete;
  ~CSimulationsBefehlGebaeudeAbreissen() override;

  // Refused, with a log line, outside the map editor.
  void schickeAb() override;
  void fuehreAus() override;
  // Removes the building; the fields it changed stay recorded for the caller to announce.
  void fuehreAusOhneMapVeraenderungenAusloesen();
  const CMap::TVeraenderungsListe & getMapVeraenderungen() const;
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  // Told of every building just before a demolition takes it (also of those that stay).
  static void anmeldenAnEreignisGebaeudeWirdAbgerissen(TVerbindung * verbindung);
  static void abmeldenVonEreignisGebaeudeWirdAbgerissen(TVerbindung * verbindung);

  static const CKlassenName mBefehlsName;
  static const CSimulationsBefehlGebaeudeAbreissen mRegistriereDies;

private:
  // The area and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  static CEreignis1<const IGebaeude &> & ereignisGebaeudeWirdAbgerissen();
  // The building on the area's first field; null when the area lies off the map.
  IGebaeude * getAbzureissendesGebaeude() const;

  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
