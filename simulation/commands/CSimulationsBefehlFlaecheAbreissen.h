#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>

class CMapIterator;

// Clears an area at once, without a builder and without payment: every building but construction
// sites goes (through the single demolition), and every road piece but map roads. It names no
// player and asks nobody's leave, so it is a building block: the earthquake runs it directly on every
// machine (each draws the same field from the simulation's random stream, so nothing needs to travel),
// and sent or rebuilt from text it runs only in the map editor.
class NORVELT_API CSimulationsBefehlFlaecheAbreissen : public TSimulationsBefehl<CSimulationsBefehlFlaecheAbreissen>,
                                                       public KStrassen
{
public:
  CSimulationsBefehlFlaecheAbreissen() = default;
  explicit CSimulationsBefehlFlaecheAbreissen(const CKlassenName & name);
  // A copy of the area.
  explicit CSimulationsBefehlFlaecheAbreissen(CBauFlaeche & flaeche);
  CSimulationsBefehlFlaecheAbreissen(const CSimulationsBefehlFlaecheAbreissen & anderer);
  CSimulationsBefehlFlaecheAbreissen & operator=(const CSimulationsBefehlFlaecheAbreissen &) = delete;
  ~CSimulationsBefehlFlaecheAbreissen() override;

  // Outside the map editor refused with a log line: no player's tool sends it.
  void schickeAb() override;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }
  const CBauFlaeche * getBauFlaeche() const { return mpBauFlaeche.get(); }

  static const CKlassenName mBefehlsName;
  static const CSimulationsBefehlFlaecheAbreissen mRegistriereDies;

private:
  // The area and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  // Removes the field's roads and the pieces of its four neighbours that point at it, all kinds but
  // the kept one, and announces the changed fields.
  void abreissenStrasse(const CMapIterator & feld, unsigned int erhalteneArt);

  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
