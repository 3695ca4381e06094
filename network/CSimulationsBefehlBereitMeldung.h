/*
 * Lets lobby code send a ready report as a command and hear the reports of others through static
 * subscriptions, so that a listener never needs the message object itself.
 */
#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "foundation/CEreignis2.h"
#include "foundation/CEreignisVerbindung2.h"

class ISpieler;

// A lobby participant reports ready or not ready. The report always names the sending machine's
// own player; a receiver refuses one that names another player than the sender's.
class ZELTRUP_API CSimulationsBefehlBereitMeldung : public ASimulationsBefehl, public ALokalerSpielerKlient
{
public:
  CSimulationsBefehlBereitMeldung();
  // Used for mRegistriereDies: it keeps the member defaults, false and null, and does not ask for
  // a local player as the other two constructors do.
  explicit CSimulationsBefehlBereitMeldung(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlBereitMeldung(bool bereit);
  // A copy points to the same player, and neither object owns him.
  CSimulationsBefehlBereitMeldung(const CSimulationsBefehlBereitMeldung &) = default;
  CSimulationsBefehlBereitMeldung & operator=(const CSimulationsBefehlBereitMeldung &) = default;
  ~CSimulationsBefehlBereitMeldung() override = default;

  void fuehreAus() override;
  // The new object starts as "not ready" from the local player; serialisiereVon then reads the
  // sent values.
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlBereitMeldung(); }
  bool istAusfuehrbar() const { return true; }
  bool istBereit() const { return mBereit; }
  const ISpieler * getSpieler() const { return mpSpieler; }

  static void anmeldenAnBereit(CEreignisVerbindung2<bool, const ISpieler *> * verbindung);
  static void abmeldenVonBereit(CEreignisVerbindung2<bool, const ISpieler *> * verbindung);

  static const CKlassenName mKlassenName;
  // Its definition must follow that of mKlassenName in the same source file, because static
  // objects there are initialised in order and this one takes the name.
  static const CSimulationsBefehlBereitMeldung mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcLobbyJeder; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;
  static CEreignis2<bool, const ISpieler *> & ereignis();

  bool mBereit = false;
  const ISpieler * mpSpieler = nullptr; // not owned
};
