#pragma once

#include "gui/drawing/AStrassenStueckWaehler.h"
#include "gui/drawing/AStrassenZeichner.h"

#include <memory>

// Paints the roads or footpaths of one road kind onto the terrain, with the texture set that the
// setting gives that kind on ground 0. Its piece of a field also depends on the other kinds in the
// field (crossings, stubs), so any change of the field's road record concerns it.
class PAVRIN_API CStrassenZeichner : public AStrassenZeichner
{
public:
  // strassenArt: mcSA_SpielerStrasse, mcSA_KartenStrasse or mcSA_Fussweg.
  explicit CStrassenZeichner(unsigned int strassenArt);
  ~CStrassenZeichner() override;

  bool istFeldZuZeichnen(const CFeld * feld) const override;
  CStrassenTexturSatz * getTexturen() const override { return mpTexturen; }
  unsigned int getArt(const CFeld * feld) const override;
  bool hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const override;

  unsigned int getStrassenArt() const { return mStrassenArt; }

protected:
  // For the ground-dependent footpath drawers: the set of the road kind on that ground.
  CStrassenZeichner(unsigned int strassenArt, unsigned int untergrund);

private:
  unsigned int mStrassenArt;
  CStrassenTexturSatz * mpTexturen = nullptr; // the registry's, not owned; null without registry
  std::unique_ptr<AStrassenStueckWaehler> mpWaehler;
};
