/*
 * Keeps the staff types: builds them from a stream, from a plain moving-object type or as copies,
 * and reads and writes them as text. Each constructor enters the new object in one class-wide list
 * and the destructor takes it out again. A saved reference is just a name, looked up in that list
 * when read, so a type must exist before a reference to it is read.
 */
#include "simulation/staff/CAngestellterTyp.h"

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"

#include <istream>
#include <ostream>

CAngestellterTyp::CAngestellterTyp()
{
  setName("unnitialisierter AngestelltenTyp");
  richteEin();
}

CAngestellterTyp::CAngestellterTyp(std::istream & ein) : CMobilTyp(ein)
{
  setName("unnitialisierter AngestelltenTyp");
  fuegeSchienenTypKostenHinzu("GebaeudeVerbindungUrlauber", -1.0f);
  // A record that fails to read leaves the placeholder name and effectiveness 0, and the type is
  // still registered.
  if (ein)
    ein >> *this;
  alleTypen().push_back(this);
}

CAngestellterTyp::CAngestellterTyp(const CMobilTyp & typ) : CMobilTyp(typ)
{
  setName("Angestellter");
  richteEin();
}

CAngestellterTyp::CAngestellterTyp(const CAngestellterTyp & anderer)
  : CMobilTyp(anderer), mEffektivitaet(anderer.mEffektivitaet), mKfzAussehen(anderer.mKfzAussehen)
{
  alleTypen().push_back(this);
}

CAngestellterTyp::~CAngestellterTyp() { alleTypen().remove(this); }

void CAngestellterTyp::richteEin()
{
  // Staff never take the guests' connections into buildings.
  fuegeSchienenTypKostenHinzu("GebaeudeVerbindungUrlauber", -1.0f);
  alleTypen().push_back(this);
}

std::list<CAngestellterTyp *> & CAngestellterTyp::alleTypen()
{
  // Built on first use, inside a type's constructor, so it is ready for static types and outlives
  // them.
  static std::list<CAngestellterTyp *> alle;
  return alle;
}

IFabrik *& CAngestellterTyp::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

const std::string & CAngestellterTyp::getZugangsArtStatic()
{
  static const std::string zugangsArt = "AngestelltenZugang";
  return zugangsArt;
}

CAngestellterTyp * CAngestellterTyp::getAngestelltenTyp(const std::string & name)
{
  for (CAngestellterTyp * typ : alleTypen())
    if (typ->getName() == name)
      return typ;
  return nullptr;
}

std::istream & operator>>(std::istream & ein, CAngestellterTyp & typ)
{
  // Read into locals first: typ changes only once all three values are valid.
  std::string name;
  int effektivitaet = 0;
  CAussehen kfzAussehen;
  if (!(ein >> name))
  {
    CLog::fehler("Angestelltentyp ist unvollstaendig");
    return ein;
  }
  // How much a member of staff does in one go: a multiple of a step's work, never none.
  if (!leseZahlImBereich(ein, effektivitaet, 1, 100, "Angestelltentyp " + name.substr(0, 40) + ": die Effektivitaet"))
    return ein;
  if (!(ein >> kfzAussehen))
  {
    CLog::fehler("Angestelltentyp " + name + " ist unvollstaendig");
    return ein;
  }
  typ.setName(name);
  typ.mEffektivitaet = effektivitaet;
  typ.mKfzAussehen = kfzAussehen;
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CAngestellterTyp & typ)
{
  // The stream constructor reads this form back; operator>> above takes only the last three
  // values.
  aus << static_cast<const CMobilTyp &>(typ);
  return aus << typ.getName() << ' ' << typ.getEffektivitaet() << ' ' << typ.getKfzAussehen().getName() << ' ';
}

std::ostream & operator<<(std::ostream & aus, const CAngestellterTyp * const & typ)
{
  // "#0" stands for null: unless a type bears that name, the lookup on reading finds nothing and
  // gives null again.
  return aus << (typ != nullptr ? typ->getName() : std::string("#0")) << ' ';
}

std::istream & operator>>(std::istream & ein, const CAngestellterTyp *& typ)
{
  typ = nullptr;
  std::string name;
  if (ein >> name)
    typ = CAngestellterTyp::getAngestelltenTyp(name);
  return ein;
}
