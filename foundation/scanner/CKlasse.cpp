/*
 * Keeps a class's attributes in two maps, one for static and one for non-static ones, and answers
 * queries by attribute name. The parser fills a record; the comparison with the output operators
 * then removes entries from a copy until only the missing attributes are left. Since the maps are
 * sorted, listings come in order of attribute name, not of declaration.
 */
#include "foundation/scanner/CKlasse.h"

void CKlasse::fuegeNichtStatischesAttributHinzu(const std::string & attribut, const std::string & typ)
{
  mNichtStatischeAttribute.emplace(attribut, typ);
}

void CKlasse::fuegeStatischesAttributHinzu(const std::string & attribut, const std::string & typ)
{
  mStatischeAttribute.emplace(attribut, typ);
}

std::string CKlasse::getKlasseVonNichtStatischemAttribut(const std::string & attribut) const
{
  const auto eintrag = mNichtStatischeAttribute.find(attribut);
  return eintrag == mNichtStatischeAttribute.end() ? std::string() : eintrag->second;
}

std::string CKlasse::getKlasseVonStatischemAttribut(const std::string & attribut) const
{
  const auto eintrag = mStatischeAttribute.find(attribut);
  return eintrag == mStatischeAttribute.end() ? std::string() : eintrag->second;
}

std::string CKlasse::getKlasseVonAttribut(const std::string & attribut) const
{
  // The empty string is the sign for "not found", so the static map is asked only when the
  // non-static one has no type word to give.
  const std::string typ = getKlasseVonNichtStatischemAttribut(attribut);
  return typ.empty() ? getKlasseVonStatischemAttribut(attribut) : typ;
}

std::set<std::string> CKlasse::getNichtStatischeAttribute() const
{
  // The names are copied, so a caller may remove attributes from the record while it loops over
  // the result.
  std::set<std::string> namen;
  for (const auto & [name, typ] : mNichtStatischeAttribute)
    namen.insert(name);
  return namen;
}

void CKlasse::enferneNichtStatischesAttribut(const std::string & attribut) { mNichtStatischeAttribute.erase(attribut); }

void CKlasse::entferneStatischeAttribute() { mStatischeAttribute.clear(); }

std::uint32_t CKlasse::getAnzahlAttribute() const
{
  // A name held in both maps counts twice.
  return getAnzahlNichtStatischerAttribute() + getAnzahlStatischerAttribute();
}

std::uint32_t CKlasse::getAnzahlNichtStatischerAttribute() const
{
  return static_cast<std::uint32_t>(mNichtStatischeAttribute.size());
}

std::uint32_t CKlasse::getAnzahlStatischerAttribute() const
{
  return static_cast<std::uint32_t>(mStatischeAttribute.size());
}

std::ostream & operator<<(std::ostream & aus, const CKlasse & klasse)
{
  aus << '\n' << klasse.mName << '\n';
  for (const auto & [name, typ] : klasse.mStatischeAttribute)
    aus << '\t' << "static " << typ << '\t' << name << '\n';
  // Written even when one of the groups is empty, so the two stay distinguishable.
  aus << '\n';
  for (const auto & [name, typ] : klasse.mNichtStatischeAttribute)
    aus << '\t' << typ << '\t' << name << '\n';
  return aus;
}
