/*
 * Creates the command buttons and owns them until they are given back. Every production builds its
 * command with new and passes it through merke, which enters it in mBefehle; recycleBefehl is the
 * one place that takes it out and deletes it, and the destructor goes through it too. The list
 * alone therefore decides whether a pointer may be deleted, and a command made without merke would
 * be refused by recycleBefehl. Between constructor and destructor the factory can be reached
 * through AAgentenBefehlsFabrikKlient, unless a later one has taken that place.
 */
#include "agents/commands/CAgentenBefehlsFabrik.h"

#include "agents/commands/CAgentenBefehlAnzahlAngestellteAnzeigen.h"
#include "agents/commands/CAgentenBefehlAssert.h"
#include "agents/commands/CAgentenBefehlEinstellen.h"
#include "agents/commands/CAgentenBefehlEntlassen.h"
#include "agents/commands/CAgentenBefehlLaden.h"
#include "agents/commands/CAgentenBefehlLangsamer.h"
#include "agents/commands/CAgentenBefehlMapSpeichern.h"
#include "agents/commands/CAgentenBefehlMusikAnAus.h"
#include "agents/commands/CAgentenBefehlSchneller.h"
#include "agents/commands/CAgentenBefehlSoundAnAus.h"
#include "agents/commands/CAgentenBefehlSpeichern.h"
#include "agents/commands/CAgentenBefehlSpielBeenden.h"
#include "agents/commands/CAgentenBefehlSpielerWechseln.h"
#include "agents/commands/CAgentenBefehlZurueckZumMenue.h"
#include "foundation/CLog.h"

#include <algorithm>
#include <utility>

CAgentenBefehlsFabrik::CAgentenBefehlsFabrik() { AAgentenBefehlsFabrikKlient::setAgentenBefehlsFabrik(this); }

CAgentenBefehlsFabrik::~CAgentenBefehlsFabrik()
{
  // Each call takes at least the last entry out, even a null one, so the loop ends. The
  // registration is cleared only afterwards, so the factory can still be found while the commands'
  // destructors run.
  while (!mBefehle.empty())
    recycleBefehl(mBefehle.back());
  // If another factory has registered itself in the meantime, its entry must survive the end of
  // this one.
  if (AAgentenBefehlsFabrikKlient::mspAgentenBefehlsFabrik == this)
    AAgentenBefehlsFabrikKlient::setAgentenBefehlsFabrik(nullptr);
}

// Returns its argument, so a production can enter a command and hand it out in one expression.
IAgentenBefehl * CAgentenBefehlsFabrik::merke(IAgentenBefehl * befehl)
{
  mBefehle.push_back(befehl);
  return befehl;
}

void CAgentenBefehlsFabrik::recycleBefehl(IAgentenBefehl * befehl)
{
  const auto vorher = mBefehle.size();
  // Compares addresses only, so a handle that was deleted earlier can be looked up. The entry goes
  // before the delete, so the list holds no dead pointer; befehl is a copy and stays usable when
  // the caller passed mBefehle.back().
  mBefehle.remove(befehl);
  if (befehl == nullptr)
    return;
  // An unchanged size, say 2 before and 2 after, means that no entry matched; deleting would then
  // destroy a command twice or take it from its real owner.
  if (mBefehle.size() == vorher)
  {
    CLog::fehler("Agentenbefehl: ein Befehl, den die Fabrik nicht haelt, wurde zurueckgegeben");
    return;
  }
  delete befehl;
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlEinstellen(IView * mutter, CViewRechteck & rechteck,
                                                                   std::string typName, std::string grafikName)
{
  // Both strings arrive by value, so moving them on leaves the caller's own untouched.
  return merke(new CAgentenBefehlEinstellen(mutter, rechteck, std::move(typName), std::move(grafikName)));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlEntlassen(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlEntlassen(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlAnzahlAngestellteAnzeigen(IView * mutter,
                                                                                  CViewRechteck & rechteck,
                                                                                  std::string typName)
{
  return merke(new CAgentenBefehlAnzahlAngestellteAnzeigen(mutter, rechteck, std::move(typName)));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlSoundAnAus(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlSoundAnAus(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlMusikAnAus(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlMusikAnAus(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlLaden(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlLaden(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlSpielBeenden(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlSpielBeenden(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlZurueckZumMenue(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlZurueckZumMenue(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlSpeichern(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlSpeichern(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlSpielerWechseln(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlSpielerWechseln(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlMapSpeichern(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlMapSpeichern(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlAssert(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlAssert(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlSchneller(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlSchneller(mutter, rechteck));
}

IAgentenBefehl * CAgentenBefehlsFabrik::produziereBefehlLangsamer(IView * mutter, CViewRechteck & rechteck)
{
  return merke(new CAgentenBefehlLangsamer(mutter, rechteck));
}
