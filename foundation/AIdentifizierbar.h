#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CID.h"

// Base of identifiable objects; by default numbered from one class-wide counter.
class BRODMIN_API AIdentifizierbar
{
public:
  AIdentifizierbar();
  AIdentifizierbar(const AIdentifizierbar &) = default;
  AIdentifizierbar & operator=(const AIdentifizierbar &) = default;
  virtual ~AIdentifizierbar() = default;

  void setID(const CID & id) { mID = id; }
  const CID & getID() const { return mID; }

private:
  static CIDTopper & getTopID();

  CID mID;
};
