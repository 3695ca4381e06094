#pragma once

#include "app/AStatusLeisteAnzeiger.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>

class IGebaeude;

// The number of the local player's finished hotels and attractions in the status bar. It counts
// anew whenever a building composite is made or a building changes hands; construction sites,
// demolition sites, buildings not yet placed and every other kind of building do not count.
class CStatusLeisteGebaeudeAnzeiger : public AStatusLeisteAnzeiger, public ASimulationsKlientExtern
{
public:
  explicit CStatusLeisteGebaeudeAnzeiger(const CRechteck & rechteck);
  ~CStatusLeisteGebaeudeAnzeiger() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }
  // The count the display shows.
  static int zaehleGebaeude();

private:
  void aktualisiere();
  void wennKompositumErstelltOderZerstoert(IGebaeude & gebaeude);
  void wennBesitzerVeraendert(const IGebaeude & gebaeude);

  CTextFeld * mpTextFeld = nullptr; // a child view
  std::unique_ptr<CEreignisBehandler1<CStatusLeisteGebaeudeAnzeiger, IGebaeude &>> mpKompositumBehandler;
  std::unique_ptr<CEreignisBehandler1<CStatusLeisteGebaeudeAnzeiger, const IGebaeude &>> mpBesitzerBehandler;
};
