#pragma once

#include "agents/commands/AAgentenBefehlsFabrikKlient.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <list>
#include <string>

class CViewRechteck;
class IAgentenBefehl;
class IView;

// Makes the command buttons of the agent menus. Each production puts a new command's control into
// the given parent view (at the given pixel rectangle) and returns the command's handle; the factory
// keeps every command it made until the menu gives the handle back with recycleBefehl, or destroys
// what is left, newest first, when it ends. One factory exists while the office lives; it registers
// itself for AAgentenBefehlsFabrikKlient.
class TESSMAR_API CAgentenBefehlsFabrik : public ASimulationsKlientExtern,
                                          public ASpielZustandKlient
{
public:
  CAgentenBefehlsFabrik();
  CAgentenBefehlsFabrik(const CAgentenBefehlsFabrik &) = delete;
  CAgentenBefehlsFabrik & operator=(const CAgentenBefehlsFabrik &) = delete;
  ~CAgentenBefehlsFabrik() override;

  IAgentenBefehl * produziereBefehlEinstellen(IView * mutter, CViewRechteck & rechteck, std::string typName,
                                              std::string grafikName);
  IAgentenBefehl * produziereBefehlEntlassen(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlAnzahlAngestellteAnzeigen(IView * mutter, CViewRechteck & rechteck,
                                                             std::string typName);
  IAgentenBefehl * produziereBefehlSoundAnAus(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlMusikAnAus(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlLaden(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlSpielBeenden(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlZurueckZumMenue(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlSpeichern(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlSpielerWechseln(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlMapSpeichern(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlAssert(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlSchneller(IView * mutter, CViewRechteck & rechteck);
  IAgentenBefehl * produziereBefehlLangsamer(IView * mutter, CViewRechteck & rechteck);

  // Takes back a command this factory holds and destroys it. A handle it does not hold (given back
  // twice, or never made here) is left alone with a log line; null only clears empty entries.
  void recycleBefehl(IAgentenBefehl * befehl);

  int getAnzahlBefehle() const { return static_cast<int>(mBefehle.size()); }

private:
  IAgentenBefehl * merke(IAgentenBefehl * befehl);

  std::list<IAgentenBefehl *> mBefehle; // owned, in the order made (newest last)
};
