#pragma once

#include "agents/TessmarAPI.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"

#include <string>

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

  // The tab pictures, off and on.
  static const std::string msSchalterGrafikName1Aus;
  static const std::string msSchalterGrafikName1An;
  static const std::string msSchalterGrafikName2Aus;
  static const std::string msSchalterGrafikName2An;
  static const std::string msSchalterGrafikName3Aus;
  static const std::string msSchalterGrafikName3An;

  CArchitektenMenueGebaeudeUebersicht * getSeiteUebersicht() const;
  CArchitektenMenueGebaeudeAuslastung * getSeiteAuslastung() const;
  CArchitektenMenueGebaeudeListe * getSeiteListe() const;
};
