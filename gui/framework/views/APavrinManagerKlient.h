#pragma once

#include "gui/framework/PavrinAPI.h"

#include <list>

class CAnimation;
class CGebaeudeTyp;
class CGebaeudeTypAnimation;
class CPavrinManager;
class IGrafikObjekt;

// Access to the user-interface module object for every view, factory and strategy of the library.
// The module object stores itself here while it lives; the getter does not test the pointer, so a
// caller that may run without a module asks existiertPavrinManager first.
class PAVRIN_API APavrinManagerKlient
{
public:
  APavrinManagerKlient() = default;
  APavrinManagerKlient(const APavrinManagerKlient &) = default;
  APavrinManagerKlient & operator=(const APavrinManagerKlient &) = default;
  virtual ~APavrinManagerKlient() = default;

  static bool existiertPavrinManager() { return mpPavrinManager != nullptr; }

protected:
  static CPavrinManager & getPavrinManager() { return *mpPavrinManager; }

  // The building type's graphics as the module's building graphics collection holds them. A type
  // without a record (or a module without a collection) gives an empty list and null pictures.
  const std::list<CGebaeudeTypAnimation *> & getAnimationen(const CGebaeudeTyp & typ) const;
  CAnimation * getSpezialAnimation(const CGebaeudeTyp & typ) const;
  IGrafikObjekt * getGrundGrafik(const CGebaeudeTyp & typ) const;
  IGrafikObjekt * getIkonGrafik(const CGebaeudeTyp & typ) const;

private:
  friend class CPavrinManager;
  friend class CAllgemeineViewStrategie;

  static void setPavrinManager(CPavrinManager * manager) { mpPavrinManager = manager; }

  static CPavrinManager * mpPavrinManager;
};
