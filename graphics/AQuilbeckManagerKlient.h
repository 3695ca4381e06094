#pragma once

#include "graphics/QuilbeckAPI.h"

class CGrafik3D;
class CQuilbeckManager;
class IGrafik;

// Base of every class that reaches the graphics engine: the one manager and its drawing engine,
// without holding a pointer. Before a manager exists and after it ended there is none.
class QUILBECK_API AQuilbeckManagerKlient
{
public:
  virtual ~AQuilbeckManagerKlient();
  AQuilbeckManagerKlient(const AQuilbeckManagerKlient &) {}
  AQuilbeckManagerKlient & operator=(const AQuilbeckManagerKlient &) { return *this; }

protected:
  AQuilbeckManagerKlient() = default;

  static CQuilbeckManager * getQuilbeckManager();
  static bool existiertQuilbeckManager();
  // Null while no manager exists.
  static IGrafik * getGrafikEngine();
  // Null while no manager exists or its engine is the window-less one.
  static CGrafik3D * getGrafikEngine3D();

private:
  friend class CQuilbeckManager;

  static void setQuilbeckManager(CQuilbeckManager * manager);

  static CQuilbeckManager * mpQuilbeckManager;
};
