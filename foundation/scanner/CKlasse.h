#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>

// One class declaration as the source scanner found it: the class name and its attributes, each with
// the type word that declared it, static attributes kept apart. Records are ordered and told apart by
// name alone.
class BRODMIN_API CKlasse
{
public:
  CKlasse() = default;
  explicit CKlasse(const std::string & name) : mName(name) {}
  virtual ~CKlasse() = default;

  const std::string & getName() const { return mName; }
  void setName(const std::string & name) { mName = name; }

  // A second declaration of the same name keeps the first type word.
  void fuegeNichtStatischesAttributHinzu(const std::string & attribut, const std::string & typ);
  void fuegeStatischesAttributHinzu(const std::string & attribut, const std::string & typ);

  // Empty when the class has no such attribute.
  std::string getKlasseVonNichtStatischemAttribut(const std::string & attribut) const;
  std::string getKlasseVonStatischemAttribut(const std::string & attribut) const;
  // The non-static answer, else the static one.
  std::string getKlasseVonAttribut(const std::string & attribut) const;

  std::set<std::string> getNichtStatischeAttribute() const;
  void enferneNichtStatischesAttribut(const std::string & attribut);
  void entferneStatischeAttribute();

  std::uint32_t getAnzahlAttribute() const;
  std::uint32_t getAnzahlNichtStatischerAttribute() const;
  std::uint32_t getAnzahlStatischerAttribute() const;

  bool operator<(const CKlasse & andere) const { return mName < andere.mName; }

  // The listing: name, static attributes, an empty line, non-static attributes; each attribute on a
  // line of its own as tab, type word, tab, name.
  friend BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CKlasse & klasse);

private:
  std::string mName; // as it stood in the source
  std::map<std::string, std::string> mNichtStatischeAttribute; // attribute name -> type word
  std::map<std::string, std::string> mStatischeAttribute; // attribute name -> type word
};
