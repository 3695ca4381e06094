#pragma once

#include "app/AStatusLeisteAnzeiger.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/ASpielEndeBedingungenKlient.h"

#include <memory>
#include <string>

class ISpieler;

// The highest medal the local player has reached, in the status bar: "Auf dem Weg" before Bronze,
// then "Bronze", "Silber", "Gold". A medal counts only when the local player himself met its
// conditions, not when some other player did. It looks again whenever the end conditions report.
class CStatusLeisteSiegAnzeiger : public ALokalerSpielerKlient,
                                  public ASpielEndeBedingungenKlient,
                                  public AStatusLeisteAnzeiger
{
public:
  explicit CStatusLeisteSiegAnzeiger(const CRechteck & rechteck);
  ~CStatusLeisteSiegAnzeiger() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }
  // The dictionary key of the level the display shows.
  static std::string getSiegStufe();

private:
  void aktualisiere();
  void wennSpielEndeBedingungenErfuellt(const ISpieler * spieler);
  static bool hatLokalerSpielerErreicht(const std::string & kategorie);

  std::unique_ptr<CEreignisBehandler1<CStatusLeisteSiegAnzeiger, const ISpieler *>> mpErfuelltBehandler;
  CTextFeld * mpTextFeld = nullptr; // a child view
};
