/*
 * Declares a command that holds one player and passes him to subscribers when it is carried out.
 * On the sending side the player comes in through the constructor; on the receiving side newObjekt
 * supplies a blank command and serialisiereVon fills it in. Subscriptions belong to the class, not
 * to an instance, so a listener needs no command object to register.
 */
#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"

class ISpieler;

// The host excludes a player from the lobby; only the host's machine may send it.
class ZELTRUP_API CSimulationsBefehlSpielerAusschliessen : public ASimulationsBefehl, public ALokalerSpielerKlient
{
public:
  CSimulationsBefehlSpielerAusschliessen() = default;
  explicit CSimulationsBefehlSpielerAusschliessen(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlSpielerAusschliessen(ISpieler * spieler) : mpSpieler(spieler) {}
  CSimulationsBefehlSpielerAusschliessen(const CSimulationsBefehlSpielerAusschliessen &) = default;
  CSimulationsBefehlSpielerAusschliessen & operator=(const CSimulationsBefehlSpielerAusschliessen &) = default;
  ~CSimulationsBefehlSpielerAusschliessen() override = default;

  void fuehreAus() override;
  // The new command's player stays null until serialisiereVon has run.
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlSpielerAusschliessen(); }
  bool istAusfuehrbar() const { return true; }
  ISpieler * getSpieler() const { return mpSpieler; }

  static void anmeldenAnAusschluss(CEreignisVerbindung1<ISpieler *> * verbindung);
  static void abmeldenVonAusschluss(CEreignisVerbindung1<ISpieler *> * verbindung);

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielerAusschliessen mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyVomHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  // Private, so outside code can subscribe through the static functions but cannot fire the event.
  static CEreignis1<ISpieler *> & ereignis();

  // Copies of the command share this pointer; the player must still exist when the command is
  // carried out.
  ISpieler * mpSpieler = nullptr; // not owned
};
