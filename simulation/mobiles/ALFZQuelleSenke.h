#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <memory>

class CLFZFabrik;
class CWegeKnoten;
class IGebaeude;

// What aircraft sources and sinks share: their node on the air-route graph, their airport, the
// path system's aircraft factory and a handler on the path system's tick source.
class NORVELT_API ALFZQuelleSenke : public AWegeSystemKlient
{
public:
  ALFZQuelleSenke(const ALFZQuelleSenke &) = delete;
  ALFZQuelleSenke & operator=(const ALFZQuelleSenke &) = delete;
  ~ALFZQuelleSenke() override;

  IGebaeude * getGebaeude() const { return mpGebaeude; }
  CWegeKnoten * getKnoten() const { return mpKnoten; }
  // The node, else the airport's access node for cars; null when neither exists.
  CWegeKnoten * getStartKnoten() const;

protected:
  ALFZQuelleSenke(CWegeKnoten * knoten, IGebaeude * gebaeude);

  virtual void wennWegeSystemTakt() = 0;
  CLFZFabrik & getLFZFabrik() const { return *mpLFZFabrik; }

  IGebaeude * mpGebaeude; // not owned; null while a save block is read
  CWegeKnoten * mpKnoten; // not owned

private:
  void tick() { wennWegeSystemTakt(); }

  std::unique_ptr<CEreignisBehandler0<ALFZQuelleSenke>> mpWegeSystemTaktVerbindung;
  CLFZFabrik * mpLFZFabrik;
};
