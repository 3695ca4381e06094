#pragma once

#include "gui/windows/AUrlauberUnterMenue.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class CTextFeld;

// The survey page of the guest window: under a heading, four short texts in which the shown guest
// judges its stay (the buildings it visited, how well its demands are met, the setting, the quality).
// Each text is the translation of a key made of the aspect's prefix, the guest type's name, "_" and
// the rating level of the matching partial satisfaction, so every guest type speaks in its own words
// at five levels. In the development setting the setting text is left alone.
class PAVRIN_API CUrlauberUmfrageUnterMenue : public AUrlauberUnterMenue, public ASimulationsParameterKlient
{
public:
  explicit CUrlauberUmfrageUnterMenue(const CViewRechteck & rechteck);
  ~CUrlauberUmfrageUnterMenue() override;

  void aktualisiere() override;

  // The dictionary key: prefix, type name, "_" and the level digit of the value.
  static std::string umfrageSchluessel(const std::string & praefix, const std::string & typName, float wert);
  // The prefix of the setting text for a setting kind; null for a kind without one.
  static const char * weltPraefix(int weltTyp);

private:
  friend class CUrlauberFensterTestZugang;

  void wennUrlauberVeraendert(CUrlauber * urlauber);

  CTextFeld * mpUeberschrift = nullptr; // child views
  CTextFeld * mpGebaeudeText = nullptr;
  CTextFeld * mpAnspruchText = nullptr;
  CTextFeld * mpWeltText = nullptr;
  CTextFeld * mpQualitaetsText = nullptr;
  std::unique_ptr<CEreignisBehandler1<CUrlauberUmfrageUnterMenue, CUrlauber *>> mpUrlauberBehandler;
};
