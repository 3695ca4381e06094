/*
 * Keeps the registry that turns a strategy name from a type record into a strategy object.
 * Constructing a strategy enters it under its name if that name is still free, and destroying it
 * removes the entry only if the entry is its own. Both the constructor and the look-up first make
 * sure that the game's own strategies exist, so these hold their names before an outside object
 * can claim one. The registry only points at strategies; the game's own belong to a separate list,
 * from which the registry can be refilled after it was emptied.
 */
#include "simulation/buildings/AGebaeudeTypStrategie.h"

#include "simulation/buildings/CGebaeudeTypStrategieFusswegAnschluss.h"
#include "simulation/buildings/CGebaeudeTypStrategieFusswegOderStrassenAnschluss.h"
#include "simulation/buildings/CGebaeudeTypStrategieIstNichtWeltenSpezifisch.h"
#include "simulation/buildings/CGebaeudeTypStrategieIstWeltenSpezifisch.h"
#include "simulation/buildings/CGebaeudeTypStrategieStrassenAnschluss.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypAbenteuer.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypErholung.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFeriantenInfo.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFlughafen.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHunger.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypKeiner.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypNationalParkTurm.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypSpass.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypSport.h"
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundNormal.h"
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundStrand.h"
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundWasser.h"

#include <memory>
#include <vector>

const std::string AGebaeudeTypStrategie::msNullFehlermeldung;

namespace
{
// The game's strategies live as long as the program; they are never deleted, so that a type read
// late at program end still finds them.
std::vector<std::unique_ptr<AGebaeudeTypStrategie>> * gpSpielStrategien = nullptr;
} // namespace

AGebaeudeTypStrategie::AGebaeudeTypStrategie(const std::string & typ, const std::string & name) : mTyp(typ), mName(name)
{
  registrierMich();
}

AGebaeudeTypStrategie::~AGebaeudeTypStrategie()
{
  auto eintrag = mGebaeudeTypStrategien().find(mName);
  // A clone bears the same name as the registered strategy without being in the registry. Without
  // the comparison with this object, deleting such a clone would remove the entry of the strategy
  // that still lives.
  if (eintrag != mGebaeudeTypStrategien().end() && eintrag->second == this)
    mGebaeudeTypStrategien().erase(eintrag);
}

const std::string & AGebaeudeTypStrategie::getMoeglicheFehlerMeldung() const { return msNullFehlermeldung; }

void AGebaeudeTypStrategie::registrierMich()
{
  // Has to come before the check of the name. If a type's own strategy is the first one
  // constructed, the game's instances are made inside this call, and the check below then finds
  // the name taken and leaves the new object unregistered.
  legeSpielStrategienAn();
  if (!istRegistriert(mName))
    mGebaeudeTypStrategien().emplace(mName, this);
}

// Looks only at what is entered and makes nothing itself, so a caller that relies on the game's
// strategies has to create them first.
bool AGebaeudeTypStrategie::istRegistriert(const std::string & name)
{
  return mGebaeudeTypStrategien().count(name) > 0;
}

const AGebaeudeTypStrategie * AGebaeudeTypStrategie::getGebaeudeTypStrategie(const std::string & name)
{
  // A name can be looked up before any strategy was constructed; without this call the registry
  // would still be empty then.
  legeSpielStrategienAn();
  auto eintrag = mGebaeudeTypStrategien().find(name);
  return eintrag == mGebaeudeTypStrategien().end() ? nullptr : eintrag->second;
}

void AGebaeudeTypStrategie::loescheRegistrierung()
{
  // Drops the entries, not the objects. A strategy that loses its entry here finds none of its own
  // in its destructor and leaves the registry alone.
  mGebaeudeTypStrategien().clear();
  // If the strategies do not exist yet, this call makes and enters them, and the loop below
  // changes nothing because emplace keeps an existing entry. If they do exist, it returns at once
  // and the loop enters them again.
  legeSpielStrategienAn();
  for (const auto & strategie : *gpSpielStrategien)
    mGebaeudeTypStrategien().emplace(strategie->getName(), strategie.get());
}

AGebaeudeTypStrategie::TRegistrierung & AGebaeudeTypStrategie::mGebaeudeTypStrategien()
{
  // Never destroyed: strategies of types that are statics themselves (the null type) leave it at
  // program end.
  static TRegistrierung * registrierung = new TRegistrierung;
  return *registrierung;
}

void AGebaeudeTypStrategie::legeSpielStrategienAn()
{
  // Each constructor below comes back here; the list exists by then, so it returns at once.
  if (gpSpielStrategien != nullptr)
    return;
  gpSpielStrategien = new std::vector<std::unique_ptr<AGebaeudeTypStrategie>>;
  auto & liste = *gpSpielStrategien;
  // Each object enters its own address in the registry while it is constructed. The list may move
  // its pointers as it grows, but the strategies stay where they are, so those addresses remain
  // valid. A strategy missing from this list cannot be found by name until some object of its
  // class is constructed.
  liste.push_back(std::make_unique<CGebaeudeTypStrategieFusswegAnschluss>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieFusswegOderStrassenAnschluss>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieStrassenAnschluss>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieUntergrundNormal>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieUntergrundStrand>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieUntergrundWasser>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypHotel>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypHunger>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypSport>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypErholung>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypSpass>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypAbenteuer>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypFlughafen>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypFeriantenInfo>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypNationalParkTurm>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieTypKeiner>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieIstWeltenSpezifisch>());
  liste.push_back(std::make_unique<CGebaeudeTypStrategieIstNichtWeltenSpezifisch>());
}
