#pragma once

#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/IAngestelltenBefehl.h"
#include "gui/framework/views/KTasten.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/KAngestellte.h"

class CAngestellter;

// The common base of the commands of the staff windows: each works for one staff member, which it
// refers to and never owns. The control bases built on it add the command's action.
class PAVRIN_API AAngestelltenBefehl : public IAngestelltenBefehl,
                                       public ALokalerSpielerKlient,
                                       public KTasten,
                                       public ASimulationsKlientExtern,
                                       public ASpielZustandKlient,
                                       public KAngestellte
{
public:
  explicit AAngestelltenBefehl(CAngestellter * angestellter) : mpAngestellter(angestellter) {}
  ~AAngestelltenBefehl() override = default;
  AAngestelltenBefehl(const AAngestelltenBefehl &) = delete;
  AAngestelltenBefehl & operator=(const AAngestelltenBefehl &) = delete;

  CAngestellter * getAngestellter() const { return mpAngestellter; }

protected:
  CAngestellter * mpAngestellter; // not owned
};
