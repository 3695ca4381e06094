#pragma once

#include "foundation/CProzentWert.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberTyp.h"

#include <cstdint>
#include <list>
#include <string>

// Where guests enter the game at a building: on each tick of the path system, while nothing stands
// at the access node and the batch is not done, it may put one guest there, of the type named next
// in its queue or of a random type. The first source of the class-wide list is the one a landing
// aircraft fills with its passengers. The save holds the batch and the queue after the source's
// record, so that a loaded source puts out the rest of a batch; a source from an older save, which
// lacks them, waits for the next aircraft. The chances are not saved.
class NORVELT_API CUrlauberQuelle : public TMobilQuelle<CUrlauberTyp, CUrlauberFabrik>,
                                    public TEndpunktListe<CUrlauberQuelle>
{
public:
  // A source with a building is labelled "ZufaelligeQuelle" and takes the class's default
  // chances; one without produces nothing (both chances 0).
  explicit CUrlauberQuelle(IGebaeude * gebaeude);
  ~CUrlauberQuelle() override;

  void wennTakt() override;

  // A batch of arriving guests: the names join the end of the queue, the batch is the whole queue
  // and counting starts again.
  void nimmFuhreAuf(const std::list<std::string> & urlauberTypNamen);

  // The source record, then "<batch> { <name> ... } ".
  void schreibeQuelle(std::ostream & aus) const;
  // Reads that; batch and queue only where they stand, as older saves leave them out. False when
  // the record does not read, the batch is negative or the queue does not close.
  bool leseQuelle(std::istream & ein, bool mitGebaeude = true);

  std::int32_t getFuhre() const { return mFuhre; }
  const std::list<std::string> & getNaechsteUrlauberTypNamen() const { return mNaechsteUrlauberTypNamen; }
  const CProzentWert & getProduktionsWarscheinlichkeit() const { return mProduktionsWarscheinlichkeit; }
  const CProzentWert & getNeueFuhreWarscheinlichkeit() const { return mNeueFuhreWarscheinlichkeit; }
  void setProduktionsWarscheinlichkeit(const CProzentWert & wert) { mProduktionsWarscheinlichkeit = wert; }
  void setNeueFuhreWarscheinlichkeit(const CProzentWert & wert) { mNeueFuhreWarscheinlichkeit = wert; }

  // Sources made afterwards take the new value; existing ones keep theirs.
  static void setDefaultProduktionsWarscheinlichkeit(const CProzentWert & wert);
  static void setDefaultNeueFuhreWarscheinlichkeit(const CProzentWert & wert);
  // Back to 100 % and 0.1 %.
  static void resetDefaults();

private:
  static CProzentWert & defaultProduktionsWarscheinlichkeit();
  static CProzentWert & defaultNeueFuhreWarscheinlichkeit();
  void produziereUrlauber(CWegeKnoten & knoten);

  CProzentWert mProduktionsWarscheinlichkeit; // per tick while the batch is not done
  CProzentWert mNeueFuhreWarscheinlichkeit;   // per tick once done: a new batch of the capacity
  std::int32_t mFuhre = 0;                    // guests of the batch
  std::list<std::string> mNaechsteUrlauberTypNamen; // front first
};
