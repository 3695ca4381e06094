#pragma once

#include "foundation/AIdentifizierbar.h"
#include "foundation/BrodminAPI.h"

#include <string>

// Base of what the object factories make from prototypes. The type id is the prototype's string,
// referred to, not copied: the prototype outlives its products.
class BRODMIN_API CProdukt : public AIdentifizierbar
{
public:
  CProdukt();
  explicit CProdukt(const std::string & typID) : mpProduktTypID(&typID) {}
  CProdukt(const CProdukt &) = default;
  CProdukt & operator=(const CProdukt &) = default;
  ~CProdukt() override = default;

  virtual const std::string & getProduktTypID() const { return *mpProduktTypID; }
  virtual void setProduktTypID(const std::string & typID) { mpProduktTypID = &typID; }

  static const std::string & getNichtDefiniertTypID();

private:
  const std::string * mpProduktTypID;
};
