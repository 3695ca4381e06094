#pragma once

#include "foundation/BrodminAPI.h"

#include <string>

// The key under which command and network-message classes register themselves.
class BRODMIN_API CKlassenName
{
public:
  CKlassenName() = default;
  CKlassenName(const std::string & name) : mName(name) {}
  CKlassenName(const CKlassenName &) = default;
  CKlassenName & operator=(const CKlassenName &) = default;
  virtual ~CKlassenName() = default;

  // Registries need to order and show the names.
  const std::string & getName() const { return mName; }
  bool operator<(const CKlassenName & anderer) const { return mName < anderer.mName; }
  bool operator==(const CKlassenName & anderer) const { return mName == anderer.mName; }

private:
  std::string mName;
};
