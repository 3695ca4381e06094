#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ASimulationsBefehl.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The entries of the lock-step that concern the session rather than the game: they travel inside the
// cycle lists (or, for the waiting notice, beside them), only between machines of the same build,
// and are read by the brokers, never carried out as game commands. A build that does not know one
// drops it by its class name, as any unknown command.

// In the host's cycle list: a participant left the session (his own leaving, his connection lost,
// or taken out by the host for stalling or for a game that went its own way). Every machine takes
// his player out of the game when it carries out the list, so all do it at the same step.
class ZELTRUP_API CSimulationsBefehlZyklusAbschied : public ASimulationsBefehl
{
public:
  CSimulationsBefehlZyklusAbschied() = default;
  explicit CSimulationsBefehlZyklusAbschied(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CSimulationsBefehlZyklusAbschied(std::uint32_t dpnid, std::uint32_t sitzungsGrund, std::uint16_t abschied, int zyklus)
    : mDPNID(dpnid), mSitzungsGrund(sitzungsGrund), mAbschied(abschied), mZyklus(zyklus)
  {
  }

  void fuehreAus() override {}
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlZyklusAbschied(); }
  std::uint32_t getDPNID() const { return mDPNID; }
  std::uint32_t getSitzungsGrund() const { return mSitzungsGrund; }
  std::uint16_t getAbschied() const { return mAbschied; }
  int getZyklus() const { return mZyklus; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlZyklusAbschied mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcHostEintrag; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::uint32_t mDPNID = 0;
  std::uint32_t mSitzungsGrund = 0; // the session's reason (DPNDESTROYPLAYERREASON_...)
  std::uint16_t mAbschied = 0;      // ABefehlsVermittlerNetzwerk::EAbschied
  int mZyklus = 0;                  // the cycle in which the host decided it
};

// In a participant's cycle message and in the host's list: the check sum of the whole game right
// after the commands of cycle `zyklus` ran at step `schritt`, and the sum of each of its save blocks.
// Every machine computes it at the same point; the host compares the peers' sums with its own, each
// peer the host's with its own, and where they differ the blocks name the first one that does.
// Text: "zyklus schritt summe", then " { name summe ... }" for the blocks; an entry without that
// list is read as one without blocks.
class ZELTRUP_API CSimulationsBefehlZyklusPruefsumme : public ASimulationsBefehl
{
public:
  using TBloecke = std::vector<std::pair<std::string, std::uint64_t>>;

  CSimulationsBefehlZyklusPruefsumme() = default;
  explicit CSimulationsBefehlZyklusPruefsumme(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CSimulationsBefehlZyklusPruefsumme(int zyklus, std::uint32_t schritt, std::uint64_t summe, TBloecke bloecke = {})
    : mZyklus(zyklus), mSchritt(schritt), mSumme(summe), mBloecke(std::move(bloecke))
  {
  }

  void fuehreAus() override {}
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlZyklusPruefsumme(); }
  int getZyklus() const { return mZyklus; }
  std::uint32_t getSchritt() const { return mSchritt; }
  std::uint64_t getSumme() const { return mSumme; }
  const TBloecke & getBloecke() const { return mBloecke; }
  // The first block of `unsere` whose sum `ihre` does not hold alike (a block missing there counts
  // as differing); empty when none differs or either side names no blocks.
  static std::string ersterAbweichenderBlock(const TBloecke & unsere, const TBloecke & ihre);

  // More blocks than a game's text has; a longer list fails the stream.
  static constexpr std::size_t mcMaxBloecke = 64;

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlZyklusPruefsumme mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcZyklusEintrag; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  int mZyklus = 0;
  std::uint32_t mSchritt = 0;
  std::uint64_t mSumme = 0;
  TBloecke mBloecke;
};

// From the host to the peers while the game waits for somebody: whom it waits for and for how many
// seconds, so that every screen names him and counts the time.
class ZELTRUP_API CSimulationsBefehlWarteAuf : public ASimulationsBefehl
{
public:
  CSimulationsBefehlWarteAuf() = default;
  explicit CSimulationsBefehlWarteAuf(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CSimulationsBefehlWarteAuf(std::uint32_t sekunden, std::vector<std::uint32_t> wartetAuf)
    : mSekunden(sekunden), mWartetAuf(std::move(wartetAuf))
  {
  }

  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlWarteAuf(); }
  std::uint32_t getSekunden() const { return mSekunden; }
  const std::vector<std::uint32_t> & getWartetAuf() const { return mWartetAuf; }

  // The session has at most this many participants.
  static constexpr std::size_t mcMaxTeilnehmer = 16;
  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlWarteAuf mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSitzungVomHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::uint32_t mSekunden = 0;
  std::vector<std::uint32_t> mWartetAuf;
};

// Once a second from every machine of a running game, paused or not: it lives. The host hears it
// from the peers, the peers from the host; only one who sends nothing at all past the deadline is
// taken for stalled, not one whose player paused his game.
class ZELTRUP_API CSimulationsBefehlLebenszeichen : public ASimulationsBefehl
{
public:
  CSimulationsBefehlLebenszeichen() = default;
  explicit CSimulationsBefehlLebenszeichen(const CKlassenName & name) : ASimulationsBefehl(name) {}

  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlLebenszeichen(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlLebenszeichen mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSitzungJeder; }

private:
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
};
