#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <cstddef>
#include <iosfwd>
#include <list>
#include <memory>
#include <set>
#include <string>

class ASimulationsParameter;
class CSpielerListe;
class CSzenarioBeschreibung;

// The host's players by identity, in seat order: a receiver rebuilds its list of all players in
// that order, making the players it does not know. The host names its computer players itself
// ("#4 Computer"): the seats of a lobby can have swapped colours, so a seat's number says nothing
// about the place its player takes in the list.
class ZELTRUP_API CSpielerListenSynchronisation : public ALokalerSpielerKlient, public ASimulationsParameterKlient
{
public:
  explicit CSpielerListenSynchronisation(const CSpielerListe & liste);
  explicit CSpielerListenSynchronisation(std::istream & ein);
  CSpielerListenSynchronisation(const CSpielerListenSynchronisation &) = default;
  CSpielerListenSynchronisation & operator=(const CSpielerListenSynchronisation &) = default;
  ~CSpielerListenSynchronisation() override = default;

  // Players named by no identity drop out of the list; nobody is deleted. An unknown identity the
  // host named as a computer player gets a computer player, with the scenario's staff limits when
  // given; any other unknown one a placeholder.
  void synchronisiere(CSpielerListe & ziel, const CSzenarioBeschreibung * szenario = nullptr) const;
  const std::list<std::string> & getSpielerIDs() const { return mSpielerIDs; }
  bool istComputerSpieler(const std::string & id) const { return mComputerIDs.count(id) != 0; }

  // One identity per seat: a longer list, or one naming a player twice, fails the stream.
  static constexpr std::size_t mcMaxSpieler = 4;

private:
  friend ZELTRUP_API std::ostream & operator<<(std::ostream & aus, const CSpielerListenSynchronisation & liste);
  friend ZELTRUP_API std::istream & operator>>(std::istream & ein, CSpielerListenSynchronisation & liste);

  std::list<std::string> mSpielerIDs;
  std::set<std::string> mComputerIDs; // those of mSpielerIDs the host runs as computer players
};

ZELTRUP_API std::ostream & operator<<(std::ostream & aus, const CSpielerListenSynchronisation & liste);
ZELTRUP_API std::istream & operator>>(std::istream & ein, CSpielerListenSynchronisation & liste);

// Starts a game on every machine: the set-up and, in a network game, the host's players by
// identity. Carried out, it rebuilds the list of players and has the broker create the game.
class ZELTRUP_API CSimulationsBefehlInitialisierung : public ASimulationsBefehl
{
public:
  CSimulationsBefehlInitialisierung();
  explicit CSimulationsBefehlInitialisierung(const CKlassenName & name);
  CSimulationsBefehlInitialisierung(ASimulationsParameter & parameter, const CSpielerListe * spieler);
  CSimulationsBefehlInitialisierung(const CSimulationsBefehlInitialisierung &) = delete;
  CSimulationsBefehlInitialisierung & operator=(const CSimulationsBefehlInitialisierung &) = delete;
  ~CSimulationsBefehlInitialisierung() override;

  // A network game never starts from a saved game: such a command that came as text is refused.
  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlInitialisierung(); }
  bool istAusfuehrbar() const { return true; }

  ASimulationsParameter * getSimulationsParameter() const { return mpSimulationsParameter.get(); }
  const CSpielerListenSynchronisation * getSpielerListenSynchronisation() const { return mpSpielerListenSynchronisation.get(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlInitialisierung mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyVomHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<ASimulationsParameter> mpSimulationsParameter;
  std::unique_ptr<CSpielerListenSynchronisation> mpSpielerListenSynchronisation;
};

// One participant has created its game; the host's broker counts these reports.
class ZELTRUP_API CSimulationsBefehlInitialisierungBeendet : public ASimulationsBefehl
{
public:
  CSimulationsBefehlInitialisierungBeendet() = default;
  explicit CSimulationsBefehlInitialisierungBeendet(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlInitialisierungBeendet(int) {}
  CSimulationsBefehlInitialisierungBeendet(const CSimulationsBefehlInitialisierungBeendet &) = default;
  CSimulationsBefehlInitialisierungBeendet & operator=(const CSimulationsBefehlInitialisierungBeendet &) = default;
  ~CSimulationsBefehlInitialisierungBeendet() override = default;

  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlInitialisierungBeendet(); }
  bool istAusfuehrbar() const { return true; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlInitialisierungBeendet mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSitzungJeder; }

private:
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
};
