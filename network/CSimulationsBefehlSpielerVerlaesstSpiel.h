/*
 * Declares the command by which a machine announces its own player's departure. Default
 * construction picks the local player, so a sender passes no argument, while reading replaces that
 * choice with the player named in the text. Listeners subscribe at class level and receive the
 * player once the command has been carried out and its sender accepted.
 */
#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"

class ISpieler;

// A lobby participant leaves. The report names the sending machine's own player; a receiver
// refuses one that names another player than the sender's.
class ZELTRUP_API CSimulationsBefehlSpielerVerlaesstSpiel : public ASimulationsBefehl, public ALokalerSpielerKlient
{
public:
  CSimulationsBefehlSpielerVerlaesstSpiel();
  // Leaves the player null and does not ask for the local player, which matters because
  // mRegistriereDies is built this way during static initialisation.
  explicit CSimulationsBefehlSpielerVerlaesstSpiel(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CSimulationsBefehlSpielerVerlaesstSpiel(const CSimulationsBefehlSpielerVerlaesstSpiel &) = default;
  CSimulationsBefehlSpielerVerlaesstSpiel & operator=(const CSimulationsBefehlSpielerVerlaesstSpiel &) = default;
  ~CSimulationsBefehlSpielerVerlaesstSpiel() override = default;

  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlSpielerVerlaesstSpiel(); }
  bool istAusfuehrbar() const { return true; }
  ISpieler * getSpieler() const { return mpSpieler; }

  static void anmeldenAnSpielerVerlaesstSpiel(CEreignisVerbindung1<ISpieler *> * verbindung);
  static void abmeldenVonSpielerVerlaesstSpiel(CEreignisVerbindung1<ISpieler *> * verbindung);

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielerVerlaesstSpiel mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  // Any participant may send this in the lobby, which is why fuehreAus compares the named player
  // with the sender.
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyJeder; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  static CEreignis1<ISpieler *> & ereignis();

  ISpieler * mpSpieler = nullptr; // not owned
};
