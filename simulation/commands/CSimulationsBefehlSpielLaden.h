#pragma once

#include "foundation/CDateiName.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

// Replaces the running game by a save. The file is read into a fresh simulation first; only when it
// reads to its end does it replace the running one, which otherwise goes on. Built and run directly
// by the office menu; its text carries no file name, and a command rebuilt from text is never
// carried out.
class NORVELT_API CSimulationsBefehlSpielLaden : public TSimulationsBefehl<CSimulationsBefehlSpielLaden>
{
public:
  CSimulationsBefehlSpielLaden() = default;
  explicit CSimulationsBefehlSpielLaden(const CKlassenName & name);
  // "%Spielstaende%" followed by a plain name ending in ".sav"; any other name is refused when the
  // command runs.
  explicit CSimulationsBefehlSpielLaden(const CDateiName & datei);
  CSimulationsBefehlSpielLaden(const CSimulationsBefehlSpielLaden & anderer);
  CSimulationsBefehlSpielLaden & operator=(const CSimulationsBefehlSpielLaden & anderer);
  ~CSimulationsBefehlSpielLaden() override;

  bool istAusfuehrbar() const { return true; }
  void fuehreAus() override;
  // Whether the last fuehreAus got through.
  bool istGelungen() const { return mbGelungen; }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  const CDateiName * getDateiName() const { return mpDateiName.get(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielLaden mRegistriereDies;

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CDateiName> mpDateiName;
  bool mbGelungen = false;
};
