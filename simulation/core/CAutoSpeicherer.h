#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/AAutoSpeichererKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>

// Saves the running game into "Autosave.sav" of the save folder at the start of game days, as
// often as the configuration's auto-save value asks: 0 never, 1 every day, 2 every week (on its
// first day), 3 every other week (first day of the even weeks). Never in a multiplayer game, nor
// when the flag "SpeichernDisablen" is set or the game has no scenario (a network game's day goes
// to the log instead: CTagesbilanzProtokoll). One per program; it listens to the game calendar,
// which announces days only while a game steps.
class NORVELT_API CAutoSpeicherer : public AAutoSpeichererKlient, public ASimulationsParameterKlient
{
public:
  static constexpr const char * mcDateiName = "Autosave.sav";

  CAutoSpeicherer();
  CAutoSpeicherer(const CAutoSpeicherer &) = delete;
  CAutoSpeicherer & operator=(const CAutoSpeicherer &) = delete;
  ~CAutoSpeicherer() override;

  // The interval in force: 0 where saving is forced off, else the configured value.
  int getIntervall() const;
  // Stores and writes the configuration only when the value differs from the one in force.
  void setIntervall(int intervall);

private:
  void wennNeuerTag();

  std::unique_ptr<CEreignisBehandler0<CAutoSpeicherer>> mpTagBehandler;
};
