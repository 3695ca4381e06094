#pragma once

#include "gui/framework/surfaces/CZeichenflaeche.h"

// The screen's back buffer as a surface: the root view and the mouse pointer draw here directly.
// There is one per surface factory; it does not own the back buffer.
class PAVRIN_API CBackbufferZeichenflaeche : public CZeichenflaeche
{
public:
  CBackbufferZeichenflaeche(CPavrinManager & manager, IGrafikObjekt & backbuffer);

  bool istBackbufferZeichenflaeche() const override;
};
