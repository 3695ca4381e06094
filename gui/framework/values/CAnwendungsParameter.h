#pragma once

#include "foundation/CDateiName.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

class CMap;
class CRelief;

// What a screen hands back to the application when it ends: a plain value that owns its relief
// settings and, optionally, a private copy of a map. Every copy owns copies of both.
class PAVRIN_API CAnwendungsParameter
{
public:
  CAnwendungsParameter();
  CAnwendungsParameter(const CAnwendungsParameter & anderer);
  virtual ~CAnwendungsParameter();
  virtual const CAnwendungsParameter & operator=(const CAnwendungsParameter & anderer);

  virtual const CRelief & getRelief() const;
  // Holds a copy of the map (none for null); the caller keeps its own.
  void setMap(CMap * map);
  const CMap * getMap() const { return mpMap; }
  const std::string & getName() const { return mName; }
  const std::string & getAdresse() const { return mAdresse; }

private:
  CDateiName mDateiName;
  std::string mErsterText;
  bool mSchalter = false;
  std::string mZweiterText;
  int mZahl = 0;
  CRelief * mpRelief; // owned, never null
  CMap * mpMap = nullptr; // owned
  std::string mName = "Namenlos";
  std::string mAdresse = "0.0.0.0";
};
