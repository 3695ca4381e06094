#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ASimulationsBefehl.h"

#include <cstdint>
#include <map>
#include <string>

// The host's word on every participant's name. Names are one player's within a session: the host
// keeps his own and gives a participant whose wish is taken already a name of his own ("Otto (2)").
// Every machine names the players so, itself included, in the lobby and in the game; what a
// participant wished for is only the host's starting point.
class ZELTRUP_API CSimulationsBefehlSpielerNamen : public ASimulationsBefehl
{
public:
  using TNamen = std::map<std::uint32_t, std::string>; // by the participant's session id

  CSimulationsBefehlSpielerNamen() = default;
  explicit CSimulationsBefehlSpielerNamen(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlSpielerNamen(TNamen namen) : mNamen(std::move(namen)) {}

  // Every machine takes the names over for the participants it knows, and keeps them for those it
  // meets later.
  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlSpielerNamen(); }
  const TNamen & getNamen() const { return mNamen; }

  // A wish as a name the session carries: no control characters, quotes or angle brackets (they
  // would break the texts the name travels in), at most mcLaengsterName characters, "Spieler" for
  // an empty one.
  static std::string alsSitzungsName(const std::string & wunsch);
  // The first of `wunsch`, "wunsch (2)", "wunsch (3)" ... that none of `vergeben` holds.
  static std::string eindeutigerName(const std::string & wunsch, const TNamen & vergeben);

  static constexpr std::size_t mcLaengsterName = 32;
  static constexpr std::size_t mcMaxTeilnehmer = 16;
  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielerNamen mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyVomHost; }

private:
  // The count, then each id and name as a text in double quotes.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  TNamen mNamen;
};
