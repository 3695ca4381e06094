#pragma once

#include "foundation/AIdentifizierbar.h"
#include "foundation/BrodminAPI.h"

#include <iosfwd>
#include <string>

// Base of the simulation's prototypes, the types read from data files.
class BRODMIN_API CPrototyp : public AIdentifizierbar
{
public:
  CPrototyp();
  explicit CPrototyp(const std::string & typID);
  // A copy is a new prototype: it gets an identity of its own.
  CPrototyp(const CPrototyp & anderer);
  explicit CPrototyp(std::istream & ein);
  CPrototyp & operator=(const CPrototyp & anderer) = default;
  ~CPrototyp() override = default;

  const std::string & getPrototypTypID() const { return mPrototypTypID; }

  static const std::string & getNichtDefiniertTypID();

protected:
  void setPrototypTypID(const std::string & typID) { mPrototypTypID = typID; }

private:
  std::string mPrototypTypID;
};

// Derived prototypes write and read their own data; the base carries none.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CPrototyp & prototyp);
BRODMIN_API std::istream & operator>>(std::istream & ein, CPrototyp & prototyp);
