/*
 * Wraps a complete lobby state in a command and delivers it to subscribers when carried out. The
 * sender passes the state to the constructor; a receiver starts from newObjekt, reads the state
 * from the stream and then fires it. The command does not interpret the data, so applying it is
 * left to the subscribers.
 */
#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKlassenName.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ASimulationsBefehl.h"

// Carries the host lobby's state to the client lobbies; only the host's machine may send it.
class ZELTRUP_API CSimulationsBefehlStartScreenSynchronisation : public ASimulationsBefehl
{
public:
  using TVerbindung = CEreignisVerbindung1<CMultiPlayerSynchronisationsDatenTyp>;

  CSimulationsBefehlStartScreenSynchronisation() = default;
  explicit CSimulationsBefehlStartScreenSynchronisation(const CKlassenName & name) : ASimulationsBefehl(name) {}
  // Takes the state by value and moves it in, so a caller that passes a temporary avoids an extra
  // copy.
  explicit CSimulationsBefehlStartScreenSynchronisation(CMultiPlayerSynchronisationsDatenTyp daten) : mDaten(std::move(daten)) {}
  CSimulationsBefehlStartScreenSynchronisation(const CSimulationsBefehlStartScreenSynchronisation &) = default;
  CSimulationsBefehlStartScreenSynchronisation & operator=(const CSimulationsBefehlStartScreenSynchronisation &) = default;
  ~CSimulationsBefehlStartScreenSynchronisation() override = default;

  // Hands on whatever mDaten holds; on a receiver, serialisiereVon has to run first, or
  // subscribers get a default-constructed state.
  void fuehreAus() override { ereignis().feuern(mDaten); }
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlStartScreenSynchronisation(); }
  bool istAusfuehrbar() const { return true; }
  const CMultiPlayerSynchronisationsDatenTyp & getDaten() const { return mDaten; }

  // Registers for the whole class, so one connection hears every synchronisation command carried
  // out on this machine.
  static void anmeldenAnSychnronisation(TVerbindung * verbindung) { ereignis().anmelden(verbindung); }
  static void abmeldenVonSychnronisation(TVerbindung * verbindung) { ereignis().abmelden(verbindung); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlStartScreenSynchronisation mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyVomHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  static CEreignis1<CMultiPlayerSynchronisationsDatenTyp> & ereignis();

  // Held by value, so the command stays valid when the lobby it was taken from changes.
  CMultiPlayerSynchronisationsDatenTyp mDaten;
};
