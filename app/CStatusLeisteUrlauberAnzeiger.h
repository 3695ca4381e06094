#pragma once

#include "app/AStatusLeisteAnzeiger.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>

class IGebaeude;

// The number of guests staying in the local player's hotels, in the status bar; it sums anew
// whenever the occupancy of some building changes.
class CStatusLeisteUrlauberAnzeiger : public AStatusLeisteAnzeiger, public ASimulationsKlientExtern
{
public:
  explicit CStatusLeisteUrlauberAnzeiger(const CRechteck & rechteck);
  ~CStatusLeisteUrlauberAnzeiger() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }
  // The sum the display shows.
  static int zaehleUrlauber();

private:
  void aktualisiere();
  void wennAuslastungVeraendert(const IGebaeude & gebaeude);

  std::unique_ptr<CEreignisBehandler1<CStatusLeisteUrlauberAnzeiger, const IGebaeude &>> mpAuslastungBehandler;
  CTextFeld * mpTextFeld = nullptr; // a child view
};
