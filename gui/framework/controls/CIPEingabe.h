#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/CTView.h"

#include <memory>
#include <string>
#include <vector>

class CRechteck;
class CTastaturEingabeFeld;

// Four framed digit fields side by side for an IPv4 address. Tab or Enter in a field moves the focus to
// the next one (not from the fourth back to the first); a field that gets the focus starts empty.
//
// getAlsString joins what was typed, as it stands. Anything that connects takes the address through
// getAlsAdresse, which refuses text that is not a numeric IPv4 address (four parts of 1 to 3 digits,
// each at most 255).
class PAVRIN_API CIPEingabe : public CTView
{
public:
  explicit CIPEingabe(CRechteck & rechteck);
  ~CIPEingabe() override;

  // The four typed texts joined by points; never the shown text with a cursor mark.
  std::string getAlsString();
  // False (and a log line) when the typed text is no numeric IPv4 address.
  bool getAlsAdresse(std::string & adresse);
  static bool istNumerischeIPv4Adresse(const std::string & text);

  const std::vector<CTastaturEingabeFeld *> & getEingabeFelder() const { return mEingabeFelder; }

private:
  void wennUnterEingabeVerliertDenFocus(CTView * feld);

  std::vector<CTastaturEingabeFeld *> mEingabeFelder; // left to right, each inside its frame
  std::vector<std::unique_ptr<CEreignisBehandler1<CIPEingabe, CTView *>>> mFokusVerbindungen;
};
