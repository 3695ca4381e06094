#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

class CAngestelltenUebersichtMenueAktionen;
class CAngestelltenUebersichtMenueEinstellen;
class CAngestelltenUebersichtMenueKonkurrenz;

// The staff overview of a running game: three tabs over the hire page (the one shown when it
// opens), the activity page and the competitors' page. The frame itself sends nothing and holds
// nothing beyond its pages, which keep themselves current through events while hidden. Built afresh
// at every opening and deleted at every change of the open menu.
class TESSMAR_API CAngestelltenUebersichtMenue : public AMenueMit3UnterMenues
{
public:
  CAngestelltenUebersichtMenue();
  ~CAngestelltenUebersichtMenue() override;

  CAngestelltenUebersichtMenueEinstellen * getSeiteEinstellen() const;
  CAngestelltenUebersichtMenueAktionen * getSeiteAktionen() const;
  CAngestelltenUebersichtMenueKonkurrenz * getSeiteKonkurrenz() const;
};
