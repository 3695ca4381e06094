#pragma once

#include "agents/TessmarAPI.h"

class CAgentenBefehlsFabrik;

// Access of the agent menus and their pages to the one agent command factory, which registers
// itself here while it lives (from the office's construction to its destruction).
class TESSMAR_API AAgentenBefehlsFabrikKlient
{
public:
  AAgentenBefehlsFabrikKlient(const AAgentenBefehlsFabrikKlient &) = default;
  AAgentenBefehlsFabrikKlient & operator=(const AAgentenBefehlsFabrikKlient &) { return *this; }
  virtual ~AAgentenBefehlsFabrikKlient() = default;

protected:
  AAgentenBefehlsFabrikKlient() = default;

  // Null while no factory exists.
  static CAgentenBefehlsFabrik * getAgentenBefehlsFabrik() { return mspAgentenBefehlsFabrik; }

private:
  friend class CAgentenBefehlsFabrik;
  static void setAgentenBefehlsFabrik(CAgentenBefehlsFabrik * fabrik) { mspAgentenBefehlsFabrik = fabrik; }

  static CAgentenBefehlsFabrik * mspAgentenBefehlsFabrik;
};
