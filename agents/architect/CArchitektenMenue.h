#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

class CArchitektenMenueGebaeudeAuslastung;
class CArchitektenMenueGebaeudeListe;
class CArchitektenMenueGebaeudeUebersicht;

// The architect's menu of a running game: three tabs over the building overview (shown when it
// opens), the utilisation page and the building list. It only shows; it sends no command. Built
// afresh at every opening and deleted at every change of the open menu; the pages keep themselves
// current while hidden.
class TESSMAR_API CArchitektenMenue : public AMenueMit3UnterMenues
{
public:
  CArchitektenMenue();
  ~CArchitektenMenue() override;

  CArchitektenMenueGebaeudeUebersicht * getSeiteUebersicht() const;
  CArchitektenMenueGebaeudeAuslastung * getSeiteAuslastung() const;
  CArchitektenMenueGebaeudeListe * getSeiteListe() const;
};
