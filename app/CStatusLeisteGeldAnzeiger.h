#pragma once

#include "app/AStatusLeisteAnzeiger.h"
#include "foundation/CEreignisBehandler0.h"
#include "simulation/core/ALokalerSpielerKlient.h"

#include <memory>

// The local player's balance in the status bar, white while it is 0 or more and red below; it
// follows every change of the local player's account.
class CStatusLeisteGeldAnzeiger : public ALokalerSpielerKlient, public AStatusLeisteAnzeiger
{
public:
  explicit CStatusLeisteGeldAnzeiger(const CRechteck & rechteck);
  ~CStatusLeisteGeldAnzeiger() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }

private:
  void aktualisiere();

  std::unique_ptr<CEreignisBehandler0<CStatusLeisteGeldAnzeiger>> mpKontoBehandler;
  CTextFeld * mpTextFeld = nullptr; // a child view
};
