#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>

// Puts a lock on a footpath field: sent by the game view's lock tool, run directly by the building
// construction. Free, and it names no player. The check (a footpath on the field, no lock there yet)
// runs again at execution, so a lock never lands on a field that changed since sending. Sent by a
// player (rebuilt from text, or handed to a broker that names who acts), it goes only on a footpath in
// the catchment area of that player's information offices: a player locks its own paths, never a
// rival's. The construction order's locks around its own building and the editor's need no such leave.
class NORVELT_API CSimulationsBefehlSchleuseBauen : public TSimulationsBefehl<CSimulationsBefehlSchleuseBauen>,
                                                    public ASchleusenVerwaltungKlient,
                                                    public KStrassen
{
public:
  CSimulationsBefehlSchleuseBauen() = default;
  explicit CSimulationsBefehlSchleuseBauen(const CKlassenName & name);
  explicit CSimulationsBefehlSchleuseBauen(const CKoordinate & feld) : mSchleusenKoordinate(feld) {}
  CSimulationsBefehlSchleuseBauen(const CSimulationsBefehlSchleuseBauen &) = default;
  CSimulationsBefehlSchleuseBauen & operator=(const CSimulationsBefehlSchleuseBauen &) = default;
  ~CSimulationsBefehlSchleuseBauen() override = default;

  // Gives warumNichtBaubar's reason (ASimulationsBefehl::pruefe).
  bool istAusfuehrbar();
  // Why the lock cannot go on its field, for the player (Windows-1252); null when it can.
  const char * warumNichtBaubar() const;
  // Whether the footpath ends on the field, where a lock closes the tube's open end. Elsewhere a lock
  // is allowed, and parts the tube, yet the water still comes in at the open end.
  bool stehtAmRoehrenEnde() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSchleuseBauen mRegistriereDies;

private:
  // Whether the player the command acts for may put a lock on the field; a refusal is logged.
  bool darfHandelnderSpielerHierBauen() const;

  // The field's coordinate and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CKoordinate mSchleusenKoordinate{0, 0};
};
