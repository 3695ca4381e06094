#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>

class CKnopf;
class CText;
class CViewRechteck;
class IView;

// Saves the running game on this machine only, at once, as "%Spielstaende%" + the scenario's name +
// "-" + the local date and time + ".sav". Greyed out while the flag "SpeichernDisablen" is set and
// in a network game.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlSpeichern : public AAgentenBefehl,
                                            public ASpielZustandKlient,
                                            public ASimulationsParameterKlient
{
public:
  CAgentenBefehlSpeichern(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlSpeichern() override;

  static constexpr std::size_t mcMaximaleNamensLaenge = 64; // characters of the scenario part
  // The name part of a save: the scenario's name with every character other than a letter, a digit,
  // '_' and '-' replaced by '_', cut to the maximal length; "Unknown" without a name.
  static std::string getNamensTeil(const CText * szenarioName);
  // "day-month-year_hour-minutes-seconds"; minutes and seconds with two digits.
  static std::string getDatumsTeil(const std::tm & zeit);
  // The whole file name, "%Spielstaende%" + name part + "-" + date part + ".sav".
  static std::string getDateiName(const CText * szenarioName, const std::tm & zeit);
  CKnopf * getKnopf() const { return mpKnopf; }
  // Saves the running game under a new name as the button does, and tells the player how it went:
  // the save key reaches the game from its view too, with no menu open.
  static void speichereSpiel();

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlSpeichern, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};
