/*
 * Couples an aircraft source or sink to the path system's tick from construction to destruction,
 * and finds its start node.
 */
#include "simulation/mobiles/ALFZQuelleSenke.h"

#include "simulation/buildings/IGebaeude.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CKFZTyp.h"
#include "simulation/paths/IWegeSystem.h"

// The path system must already exist, because the address of its factory is taken here and kept.
ALFZQuelleSenke::ALFZQuelleSenke(CWegeKnoten * knoten, IGebaeude * gebaeude)
  : mpGebaeude(gebaeude), mpKnoten(knoten),
    mpWegeSystemTaktVerbindung(std::make_unique<CEreignisBehandler0<ALFZQuelleSenke>>(this, &ALFZQuelleSenke::tick)),
    mpLFZFabrik(&getWegeSystem().getLFZFabrik())
{
  anmeldenAnWegeSystemTakt(mpWegeSystemTaktVerbindung.get());
}

// Deregisters in the body, while the handler still exists; members are destroyed only afterwards.
ALFZQuelleSenke::~ALFZQuelleSenke() { abmeldenVonWegeSystemTakt(mpWegeSystemTaktVerbindung.get()); }

CWegeKnoten * ALFZQuelleSenke::getStartKnoten() const
{
  if (mpKnoten != nullptr)
    return mpKnoten;
  return mpGebaeude != nullptr ? mpGebaeude->getZugangsKnoten(CKFZTyp::getZugangsArtStatic()) : nullptr;
}
