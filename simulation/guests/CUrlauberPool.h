#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/guests/AUrlauberFabrikKlient.h"
#include "simulation/guests/CPoolUrlauber.h"

#include <iosfwd>
#include <list>
#include <memory>

class CUrlauber;
class CUrlauberMixtur;
class IGebaeude;

// The guests waiting to travel to the resort, each a guest type name. The simulation builds one
// pool per game from the scenario's current mixture (or, without a scenario, two of every guest type
// of the factory). Landing aircraft take guests out at random; guests come back after their stay
// depending on how satisfied they were, sometimes bringing another along, and at once when they
// found no hotel. The pool grows every week by the mixture's growth and by 20 guests of a new
// hotel's comfort class. The save game holds it (after its older blocks), so that a loaded game
// flies in the guests the saved one would have.
class NORVELT_API CUrlauberPool : public AUrlauberFabrikKlient, public ASimulationsParameterKlient
{
public:
  CUrlauberPool();
  explicit CUrlauberPool(const CUrlauberMixtur & mixtur);
  explicit CUrlauberPool(std::istream & ein);
  CUrlauberPool(const CUrlauberPool & anderer);
  CUrlauberPool & operator=(const CUrlauberPool & anderer);
  ~CUrlauberPool() override;

  // A guest taken out at random; the caller takes at most getAnzahlUrlauber guests. From an empty
  // pool: a guest without a type name, logged.
  CPoolUrlauber popZufaelligenUrlauber();
  int getAnzahlUrlauber() const { return static_cast<int>(mPoolUrlauber.size()); }
  const std::list<std::unique_ptr<CPoolUrlauber>> & getPoolUrlauber() const { return mPoolUrlauber; }
  // Appends the mixture's number of guests of every meta type, in meta type name order.
  void erweitereUrlauberPool(const CUrlauberMixtur & mixtur);
  void lasseUrlauberNachUrlaubZurueckkehren(const CUrlauber * urlauber);
  void lasseUrlauberVorUrlaubZurueckkehren(const CUrlauber * urlauber);
  // A new hotel adds its hotel mixture; other buildings change nothing.
  void beachteNeuesGebaeude(IGebaeude & gebaeude);
  // Replaces the waiting guests by those of the text form; false, and the pool as it was, when the
  // list does not close or a name does not read.
  bool ersetzeDurchText(std::istream & ein);

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberPool & pool);

  void abonniere();
  void wennNeuesGebaeude(IGebaeude & gebaeude) { beachteNeuesGebaeude(gebaeude); }
  void fuegeHinzu(const std::string & typName) { mPoolUrlauber.push_back(std::make_unique<CPoolUrlauber>(typName)); }
  // Appends one guest related to the given one: a type of its meta type, of the scenario's
  // mixture, or of the factory. Nothing (logged) when none of them can name a type.
  void mutiereUrlauber(const CUrlauber * urlauber);

  std::list<std::unique_ptr<CPoolUrlauber>> mPoolUrlauber; // in order of insertion
  std::unique_ptr<CEreignisBehandler1<CUrlauberPool, IGebaeude &>> mpNeuesGebaeudeBehandler;
};

// "{ A  B  }": each name with its blank and one more; the reader stops at the closing brace, at the
// end of the input or at a failed read.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberPool & pool);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberPool & pool);
