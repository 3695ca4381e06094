/*
 * Keeps the prototypes of mobiles and their text form. Constructors enter a type in a class-wide
 * list and the destructor takes it out, so getMobilTyp can resolve the look name by which a
 * pointer is written. Rail costs stand in a table by name, and each added cost gives the table a
 * new version number; rail types remember a cost under that number, which spares route searches
 * the lookup by name.
 */
#include "simulation/mobiles/CMobilTyp.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <istream>
#include <ostream>

CMobilTyp::CMobilTyp() { alleTypen().push_back(this); }

CMobilTyp::CMobilTyp(std::istream & ein) : CPrototyp()
{
  // operator<< writes the CPrototyp part in front, but operator>> for a CMobilTyp begins at the
  // look, so the base has to be read here first.
  ein >> static_cast<CPrototyp &>(*this);
  ein >> *this;
  alleTypen().push_back(this);
}

// mKostenVersion is left out of the initialisers, so the copy draws a number of its own although
// its table starts out equal.
CMobilTyp::CMobilTyp(const CMobilTyp & anderer)
  : CPrototyp(anderer), mSchienenTypKosten(anderer.mSchienenTypKosten), mGeschwindigkeit(anderer.mGeschwindigkeit),
    mIstFussgaenger(anderer.mIstFussgaenger), mIstKraftfahrzeug(anderer.mIstKraftfahrzeug),
    mIstLuftfahrzeug(anderer.mIstLuftfahrzeug), mAussehen(anderer.mAussehen), mName(anderer.mName)
{
  // The copy stands behind the original, so getMobilTyp goes on finding the original while that
  // lives.
  alleTypen().push_back(this);
}

CMobilTyp::~CMobilTyp() { alleTypen().remove(this); }

std::list<CMobilTyp *> & CMobilTyp::alleTypen()
{
  static std::list<CMobilTyp *> alle;
  return alle;
}

IFabrik *& CMobilTyp::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

float CMobilTyp::getKostenFuerSchienenTyp(const std::string & schienenTyp) const
{
  auto eintrag = mSchienenTypKosten.mKosten.find(schienenTyp);
  return eintrag == mSchienenTypKosten.mKosten.end() ? 0.0f : eintrag->second;
}

float CMobilTyp::getKostenFuerSchienenTyp(const CSchienenTyp & schienenTyp) const
{
  // The slot belongs to the rail type and may hold the cost of another table state; only an equal
  // version makes it usable. On a miss the cost is looked up by name and stored through the
  // reference, and the 0.0 of an unlisted name is remembered as well.
  CSchienenTyp::SKostenEintrag & eintrag = schienenTyp.getKostenEintrag(mKostenVersion);
  if (eintrag.mVersion != mKostenVersion)
    eintrag = {mKostenVersion, getKostenFuerSchienenTyp(schienenTyp.getName())};
  return eintrag.mKosten;
}

std::uint32_t CMobilTyp::neueKostenVersion()
{
  // One counter for all types, so two types do not draw the same number and take each other's
  // remembered costs.
  static std::uint32_t letzte = 0;
  return ++letzte;
}

void CMobilTyp::fuegeSchienenTypKostenHinzu(const std::string & schienenTyp, float kosten)
{
  mSchienenTypKosten.mKosten[schienenTyp] = kosten;
  // Without a new number, rail types would go on answering with the cost from before the change.
  mKostenVersion = neueKostenVersion();
}

CMobilTyp * CMobilTyp::getMobilTyp(const std::string & name)
{
  for (CMobilTyp * typ : alleTypen())
    if (typ->getAussehen().getName() == name)
      return typ;
  return nullptr;
}

const std::string & CMobilTyp::getZugangsArtStatic()
{
  static const std::string zugangsArt = "KfzZugang";
  return zugangsArt;
}

std::ostream & operator<<(std::ostream & aus, const CMobilTyp & typ)
{
  aus << static_cast<const CPrototyp &>(typ);
  aus << typ.getAussehen().getName() << ' ';
  speicher(aus, typ.istFussgaenger());
  speicher(aus, typ.istKraftfahrzeug());
  speicher(aus, typ.istLuftfahrzeug());
  aus << typ.getGeschwindigkeit() << ' ';
  aus << " { ";
  for (const auto & [name, kosten] : typ.getSchienenTypKosten())
    aus << "( " << name << " => " << kosten << " ) ";
  return aus << " } " << ' ';
}

namespace
{
// One "( name => cost )" of the cost table; false when it cannot be read.
// -1 forbids the rail type; a cost is summed over a whole route.
bool leseMobilTypKostenEintrag(std::istream & ein, std::string & name, float & kosten, const std::string & was)
{
  // The parts are read as words, so the blanks count: "( Weg => 2 )" is accepted, while "(Weg => 2
  // )" yields "(Weg" as the first word and is refused.
  std::string klammer, pfeil, zu;
  return static_cast<bool>(ein >> klammer >> name >> pfeil) && klammer == "(" && pfeil == "=>" &&
         leseZahlImBereich(ein, kosten, -1.0f, 1e6f, was + name) && ein >> zu && zu == ")";
}
} // namespace

std::istream & operator>>(std::istream & ein, CMobilTyp & typ)
{
  // Read into locals first, so a read that fails up to and including the speed leaves typ
  // unchanged.
  CAussehen aussehen;
  bool fussgaenger = false, kraftfahrzeug = false, luftfahrzeug = false;
  int geschwindigkeit = 0;
  if (!(ein >> aussehen))
    return ein;
  lade(ein, fussgaenger);
  lade(ein, kraftfahrzeug);
  lade(ein, luftfahrzeug);
  // Pixels a step: a mobile must not jump over a field.
  if (!leseZahlImBereich(ein, geschwindigkeit, 0, 64, "Mobiltyp " + aussehen.getName() + ": die Geschwindigkeit"))
    return ein;
  typ.mAussehen = aussehen;
  typ.mIstFussgaenger = fussgaenger;
  typ.mIstKraftfahrzeug = kraftfahrzeug;
  typ.mIstLuftfahrzeug = luftfahrzeug;

  char zeichen = 0;
  ein >> zeichen; // the opening brace
  bool geschlossen = false;
  bool eintragUnlesbar = false;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
    {
      geschlossen = true;
      break;
    }
    // This is the entry's opening parenthesis, which leseMobilTypKostenEintrag reads itself.
    ein.putback(zeichen);
    std::string name;
    float kosten = 0.0f;
    if (!leseMobilTypKostenEintrag(ein, name, kosten, "Mobiltyp " + aussehen.getName() + ": die Kosten von "))
    {
      CLog::fehler("Mobiltyp " + aussehen.getName() + ": Kosteneintrag unlesbar");
      // A wrong bracket or arrow leaves the stream good, so the failure has to be set by hand.
      ein.setstate(std::ios::failbit);
      eintragUnlesbar = true;
      break;
    }
    // Costs go into the type one by one; those before an unreadable entry stay.
    typ.fuegeSchienenTypKostenHinzu(name, kosten);
  }
  typ.setName(aussehen.getName());
  if (!geschlossen && !eintragUnlesbar)
    CLog::fehler("Mobiltyp " + aussehen.getName() + ": Kostentabelle ohne schliessende Klammer");
  // A speed of 0 lies within the range 0 to 64 and is refused only here, after the cost table. By
  // then look, flags, name and costs have been taken over.
  if (geschwindigkeit < 1)
  {
    CLog::fehler("Mobiltyp " + aussehen.getName() + ": Geschwindigkeit " + Int2String(geschwindigkeit) +
                 " abgelehnt, sie muss mindestens 1 sein");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  typ.mGeschwindigkeit = geschwindigkeit;
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CMobilTyp * const & typ)
{
  // typ must not be null: it is dereferenced, and there is no text form for a missing type.
  return aus << typ->getAussehen().getName() << ' ';
}

std::istream & operator>>(std::istream & ein, const CMobilTyp *& typ)
{
  // Null until a type is found, so a failed read does not keep the old pointer.
  typ = nullptr;
  std::string name;
  if (ein >> name)
    typ = CMobilTyp::getMobilTyp(name);
  if (ein && typ == nullptr && CSpielstandPruefung::istAktiv())
    CSpielstandPruefung::fehler(ein, "den Mobiltyp \"" + name + "\" gibt es nicht");
  return ein;
}
