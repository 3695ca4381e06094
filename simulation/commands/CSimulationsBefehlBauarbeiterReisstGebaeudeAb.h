#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

class CBauarbeiter;
class CMapIterator;
class IGebaeude;

// A builder's order to demolish the building standing on a field. The check names its reason
// (ASimulationsBefehl::pruefe): it asks for a building of the builder's employer that no other builder demolishes or builds, and keeps
// every player at least one information office and every building inside some office's catchment.
// In the map editor the building goes at once, without builder; airports and national-park towers
// are never given to a builder.
class NORVELT_API CSimulationsBefehlBauarbeiterReisstGebaeudeAb
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterReisstGebaeudeAb>
{
public:
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb();
  explicit CSimulationsBefehlBauarbeiterReisstGebaeudeAb(const CKlassenName & name);
  // Acts for the builder's employer.
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb(CBauarbeiter & bauarbeiter, const CMapIterator & feld);
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb(const CSimulationsBefehlBauarbeiterReisstGebaeudeAb & anderer);
  CSimulationsBefehlBauarbeiterReisstGebaeudeAb & operator=(const CSimulationsBefehlBauarbeiterReisstGebaeudeAb &) = delete;
  ~CSimulationsBefehlBauarbeiterReisstGebaeudeAb() override;

  bool istAusfuehrbar();
  // Runs without its check in the editor; a text from elsewhere is checked again before it runs.
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterReisstGebaeudeAb mRegistriereDies;

private:
  // The field as a coordinate, then the builder.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  // The building on the field; null off the map or on a field without building.
  IGebaeude * getGebaeude() const;
  // Refuses for the reason (German, Windows-1252).
  bool lehneAb(const char * grund);

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  std::unique_ptr<CMapIterator> mpMapIterator;
};
