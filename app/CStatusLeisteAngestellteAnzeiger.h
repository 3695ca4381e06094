#pragma once

#include "app/AStatusLeisteAnzeiger.h"
#include "foundation/CEreignisBehandler2.h"
#include "simulation/core/ALokalerSpielerKlient.h"

#include <array>
#include <memory>

class CAngestelltenPool;

// The size of the local player's whole staff in the status bar ("6 Angestellte"); it follows the
// count events of all four staff kinds.
class CStatusLeisteAngestellteAnzeiger : public ALokalerSpielerKlient, public AStatusLeisteAnzeiger
{
public:
  explicit CStatusLeisteAngestellteAnzeiger(const CRechteck & rechteck);
  ~CStatusLeisteAngestellteAnzeiger() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }

private:
  using TBehandler = CEreignisBehandler2<CStatusLeisteAngestellteAnzeiger, const CAngestelltenPool *, const int>;

  void aktualisiere();
  void wennAngestelltenAnzahlVeraendert(const CAngestelltenPool * pool, const int anzahl);

  // Builders, entertainers, advisors, spies.
  std::array<std::unique_ptr<TBehandler>, 4> mpAnzahlBehandler;
  CTextFeld * mpTextFeld = nullptr; // a child view
};
