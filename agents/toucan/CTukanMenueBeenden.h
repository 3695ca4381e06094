#pragma once

#include "agents/office/AAgentenUnterMenue.h"

class CHintergrundGrafikDekorierer;
class CTextFeld;
class IAgentenBefehl;
class IGrafikObjekt;

// The third page of the toucan menu, the way out of a running game: the end-game button and the
// back-to-the-main-menu button with an icon each. Both save "%Spielstaende%Last.sav" first, unless
// the game is a network game. There is no cancel button: another tab or closing the menu leaves the
// page.
class TESSMAR_API CTukanMenueBeenden : public AAgentenUnterMenue
{
public:
  explicit CTukanMenueBeenden(const CViewRechteck & rechteck);
  ~CTukanMenueBeenden() override;

  IAgentenBefehl * getBefehlSpielBeenden() const { return mpBefehlSpielBeenden; }
  IAgentenBefehl * getBefehlZurueckZumMenue() const { return mpBefehlZurueckZumMenue; }

private:
  CTextFeld * mpReiterUeberschrift = nullptr;           // child views
  IGrafikObjekt * mpReiterUeberschriftGrafik = nullptr; // owned, given back at the end
  CHintergrundGrafikDekorierer * mpReiterUeberschriftAnzeige = nullptr;
  IAgentenBefehl * mpBefehlSpielBeenden = nullptr; // given back to the factory at the end
  IAgentenBefehl * mpBefehlZurueckZumMenue = nullptr;
  IGrafikObjekt * mpEndeGrafik = nullptr; // owned, given back at the end
  IGrafikObjekt * mpHauptmenueGrafik = nullptr;
  CHintergrundGrafikDekorierer * mpEndeAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpHauptmenueAnzeige = nullptr;
};
