#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler2.h"

#include <memory>
#include <string>

class CAngestelltenPool;
class CTextFeld;
class CViewRechteck;
class IView;

// Shows how many staff of one kind the local player employs and how many places are free in all,
// as "3 (frei:3)" (the middle text translated from " (frei:"). It follows the count events of the
// local player's pool and stops following them when the local player goes away; the text then
// keeps its last value. The text field leaves the parent view with the display.
class TESSMAR_API CAgentenBefehlAnzahlAngestellteAnzeigen : public AAgentenBefehl
{
public:
  CAgentenBefehlAnzahlAngestellteAnzeigen(IView * mutterView, CViewRechteck & rechteck, std::string typName);
  ~CAgentenBefehlAnzahlAngestellteAnzeigen() override;

  CTextFeld * getTextFeld() const { return mpTextFeld; }
  // The shown text for a count of the kind in a pool (null: no free places).
  static std::wstring getAnzeigeText(int anzahl, const CAngestelltenPool * pool);

private:
  void erstelleTextFeld(CViewRechteck & rechteck);
  void wennAnzahlVeraendert(const CAngestelltenPool * pool, const int anzahl);
  void anmeldenAnEreignisse();
  void abmeldenVonEreignissen();

  CTextFeld * mpTextFeld = nullptr; // a child of the parent view
  std::string mTypName;             // staff kind
  std::unique_ptr<CEreignisBehandler2<CAgentenBefehlAnzahlAngestellteAnzeigen, const CAngestelltenPool *, const int>>
    mpBehandlerAnzahl;
  std::unique_ptr<CEreignisBehandler0<CAgentenBefehlAnzahlAngestellteAnzeigen>> mpBehandlerSpielerZerstoert;
};
