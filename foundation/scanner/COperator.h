#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>

// What one stream output operator writes, as the source scanner read it: the class it is written for,
// the attributes it reads ("m" names behind "." or "->") and the methods it calls on an object.
// Records are ordered and told apart by class name alone.
class BRODMIN_API COperator
{
public:
  COperator() = default;
  virtual ~COperator() = default;

  const std::string & getFuerKlasse() const { return mFuerKlasse; }
  void setFuerKlasse(const std::string & klasse) { mFuerKlasse = klasse; }

  const std::set<std::string> & getAttribute() const { return mAttribute; }
  void setAttribute(std::set<std::string> attribute) { mAttribute = std::move(attribute); }
  const std::set<std::string> & getSpeicherMethoden() const { return mSpeicherMethoden; }
  void setSpeicherMethoden(std::set<std::string> methoden) { mSpeicherMethoden = std::move(methoden); }

  std::uint32_t getAnzahlAttribute() const { return static_cast<std::uint32_t>(mAttribute.size()); }
  std::uint32_t getAnzahlSpeicherMethoden() const { return static_cast<std::uint32_t>(mSpeicherMethoden.size()); }
  bool istAttributEnthalten(const std::string & attribut) const { return mAttribute.count(attribut) > 0; }

  bool operator<(const COperator & anderer) const { return mFuerKlasse < anderer.mFuerKlasse; }

  // The listing: class name, then attributes and methods each on a tabbed line, then an empty line.
  friend BRODMIN_API std::ostream & operator<<(std::ostream & aus, const COperator & op);

private:
  std::string mFuerKlasse; // the word naming the class, as it stood in the source
  std::set<std::string> mAttribute;
  std::set<std::string> mSpeicherMethoden; // calls as written, without the object
};
