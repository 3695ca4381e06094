/*
 * Keeps one static pointer to the factory, shared by all derived classes; client objects hold no
 * state of their own, so copying them changes nothing.
 */
#pragma once

#include "gui/framework/PavrinAPI.h"

class CAngestelltenBefehlsFabrik;

// The staff command factory of the staff windows, which registers itself here while it lives.
class PAVRIN_API AAngestelltenBefehlsFabrikKlient
{
public:
  AAngestelltenBefehlsFabrikKlient() = default;
  AAngestelltenBefehlsFabrikKlient(const AAngestelltenBefehlsFabrikKlient &) = default;
  AAngestelltenBefehlsFabrikKlient & operator=(const AAngestelltenBefehlsFabrikKlient &) = default;
  virtual ~AAngestelltenBefehlsFabrikKlient() = default;

  // Hands out the pointer as last set, null included; the factory stays the property of others.
  static CAngestelltenBefehlsFabrik * getAngestelltenBefehlsFabrik() { return mpAngestelltenBefehlsFabrik; }
  static void setAngestelltenBefehlsFabrik(CAngestelltenBefehlsFabrik * fabrik)
  {
    mpAngestelltenBefehlsFabrik = fabrik;
  }

private:
  static CAngestelltenBefehlsFabrik * mpAngestelltenBefehlsFabrik;
};
