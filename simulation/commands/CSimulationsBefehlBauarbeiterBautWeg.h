#pragma once

#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>
#include <vector>

class CBauarbeiter;

// The player's paid order to a builder to lay a player road, map road or footpath along a dragged
// route. The builder does not walk: the road is there when the command runs, and his employer pays
// per field that gets the kind: one that does not carry it yet and that building does not skip.
//
// The check runs again at execution on every machine (the route may have been blocked or the money
// spent since sending), and a failing repeat lays nothing and charges nothing. The route is
// recomputed from its ends when read; its player is the builder's employer, whom the command must
// act for.
class NORVELT_API CSimulationsBefehlBauarbeiterBautWeg
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterBautWeg>,
    public KStrassen
{
public:
  CSimulationsBefehlBauarbeiterBautWeg() = default;
  explicit CSimulationsBefehlBauarbeiterBautWeg(const CKlassenName & name);
  // A copy of the route, whose player becomes the builder's employer.
  CSimulationsBefehlBauarbeiterBautWeg(CStrassenBauFlaeche & route, unsigned char strassenArt,
                                       CBauarbeiter * bauarbeiter);
  // The route from start to end on the simulation's map.
  CSimulationsBefehlBauarbeiterBautWeg(const CIntvector2D & start, const CKoordinate & ende, unsigned char strassenArt,
                                       CBauarbeiter * bauarbeiter);
  CSimulationsBefehlBauarbeiterBautWeg(const CSimulationsBefehlBauarbeiterBautWeg & anderer);
  CSimulationsBefehlBauarbeiterBautWeg & operator=(const CSimulationsBefehlBauarbeiterBautWeg &) = delete;
  ~CSimulationsBefehlBauarbeiterBautWeg() override;

  // Both tests run: money ("Nicht genug Geld"), then the route, whose failure empties the text again.
  // A route that would lay the kind on no field although some lack it (all of them outside the
  // employer's catchment or blocked by another kind) fails the route test. A builder without
  // employer is refused without a text.
  bool istAusfuehrbar();
  // Why the route may not be laid, in the player's words (Windows-1252); null when the route may be
  // laid (money aside: istAusfuehrbar names that).
  const char * warumNichtBaubar() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // What the route costs: the fields it will lay (those that lack this kind of road and that the
  // building does not skip), each at the kind's price.
  int getPreis() const;
  // The fields of the route from start to end; empty for a route no variant can take.
  std::vector<CKoordinate> getRoutenFelder() const;
  // The route's fields that carry the road once it is built: what it can join others by. A field of
  // another kind in its way (a car road's under a footpath) is passed over and joins nothing.
  std::vector<CKoordinate> getWegFelder() const;

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterBautWeg mRegistriereDies;

private:
  // Route, kind byte, builder, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  int getPreisProFeld(unsigned char strassenArt) const;
  bool legtKeinNeuesFeld() const;
  void setzeSpielerDerRoute();

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  unsigned char mStrassenArt = 0;
  std::unique_ptr<CStrassenBauFlaeche> mpStrassenBauFlaeche;
};
