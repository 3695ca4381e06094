#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Hires one staff member of a kind ("Bauarbeiter", "Animateur", "Berater", "Spion") for the local
// player: the hire command goes through the command broker, so in a network game every peer hires.
// Whether the hiring succeeds is decided when the command runs. The button's pictures are the given
// stem (with its own path variable) + ".png" and + "_an.png"; it has no caption.
class TESSMAR_API CAgentenBefehlEinstellen : public AAgentenBefehl
{
public:
  CAgentenBefehlEinstellen(IView * mutterView, CViewRechteck & rechteck, std::string typName, std::string grafikName);
  ~CAgentenBefehlEinstellen() override;

  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlEinstellen, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
  std::string mTypName;       // staff kind
  std::string mGrafikName;    // picture name stem
};
