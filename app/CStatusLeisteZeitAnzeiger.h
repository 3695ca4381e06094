#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "gui/framework/views/CTView.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>

class CRechteck;
class CTextFeld;

// The calendar on the toucan's branch: the weekday and the week since the game began
// ("Montag, 3. Woche"), rewritten once per simulated day.
class CStatusLeisteZeitAnzeiger : public CTView, public ASimulationsKlientExtern
{
public:
  explicit CStatusLeisteZeitAnzeiger(const CRechteck & rechteck);
  ~CStatusLeisteZeitAnzeiger() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }

private:
  void aktualisiere();

  CTextFeld * mpTextFeld = nullptr; // a child view
  std::unique_ptr<CEreignisBehandler0<CStatusLeisteZeitAnzeiger>> mpNeuerTagBehandler;
};
