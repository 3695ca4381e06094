#pragma once

#include "gui/windows/AAngestelltenMenue.h"

// The dismiss page of a staff member's window (its third tab): a heading, a few lines on what a
// dismissal means, and the one button that dismisses the member and closes the window.
class PAVRIN_API AAngestelltenMenueEntlassen : public AAngestelltenMenue
{
public:
  ~AAngestelltenMenueEntlassen() override;

  CAngestelltenBefehlsSammlung * getSeitenSammlung() const { return mpSeitenSammlung; }
  CTextFeld * getBeschreibung() const { return mpBeschreibung; }
  CTextFeld * getEntlassenUeberschrift() const { return mpEntlassenUeberschrift; }

protected:
  AAngestelltenMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter);

private:
  CAngestelltenBefehlsSammlung * mpSeitenSammlung = nullptr; // through the staff command factory; null without it
  CTextFeld * mpBeschreibung = nullptr;                      // child views
  CTextFeld * mpEntlassenUeberschrift = nullptr;
};
