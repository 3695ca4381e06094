#pragma once

#include "gui/framework/PavrinAPI.h"

class CGUIFabrik;

// Access to the one GUI factory, which registers itself here for its lifetime.
class PAVRIN_API AGUIFabrikKlient
{
public:
  AGUIFabrikKlient() = default;
  AGUIFabrikKlient(const AGUIFabrikKlient &) = default;
  AGUIFabrikKlient & operator=(const AGUIFabrikKlient &) = default;
  virtual ~AGUIFabrikKlient() = default;

protected:
  static CGUIFabrik & getGUIFabrik() { return *mspGUIFabrik; }
  static bool existiertGUIFabrik() { return mspGUIFabrik != nullptr; }

private:
  friend class CGUIFabrik;

  static void setGUIFabrik(CGUIFabrik * fabrik) { mspGUIFabrik = fabrik; }

  static CGUIFabrik * mspGUIFabrik;
};
