#pragma once

#include "foundation/KUntergrund.h"
#include "gui/drawing/CStrassenZeichner.h"

// The two footpath drawers of a setting whose footpaths look different on the beach: the first draws
// the footpath fields on sand and top sand with the boardwalk set, the second all other footpath
// fields with the set of grass. A field changing its ground moves from one to the other, so a change
// of ground concerns both.
class PAVRIN_API CStrassenZeichnerNachUntergrund : public CStrassenZeichner, public KUntergrund
{
public:
  explicit CStrassenZeichnerNachUntergrund(unsigned int strassenArt);
  ~CStrassenZeichnerNachUntergrund() override = default;

  bool istFeldZuZeichnen(const CFeld * feld) const override;
  bool hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const override;

  static bool istStrand(const CFeld & feld);
};

class PAVRIN_API CStrassenZeichnerNachUntergrundZwei : public CStrassenZeichner, public KUntergrund
{
public:
  explicit CStrassenZeichnerNachUntergrundZwei(unsigned int strassenArt);
  ~CStrassenZeichnerNachUntergrundZwei() override = default;

  bool istFeldZuZeichnen(const CFeld * feld) const override;
  bool hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const override;
};
