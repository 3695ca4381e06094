/*
 * Builds guest types, reads and writes their text form, and turns the name of a walking look into
 * a type held by the guest factory. A pointer to a type is written as that name alone, so reading
 * it back searches the factory's prototype list, which must be filled by then. While a save is
 * being checked, an unknown name fails the stream instead of falling back to another type.
 */
#include "simulation/guests/CUrlauberTyp.h"

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/guests/AUrlauberFabrikKlient.h"
#include "simulation/guests/CUrlauberFabrik.h"

#include <algorithm>
#include <istream>
#include <ostream>

CUrlauberTyp::CUrlauberTyp()
{
  setzeVorgaben();
  setName("generische Gruppe");
  fuegeSchienenTypKostenHinzu("GebaeudeVerbindungAngestellter", -1.0f);
}

CUrlauberTyp::CUrlauberTyp(std::istream & ein)
{
  // The read below sets the guest fields only once all of them have been read, so a type built
  // from a broken stream keeps these defaults.
  setzeVorgaben();
  ein >> *this;
}

void CUrlauberTyp::setzeVorgaben()
{
  mGrundBeduerfnisse = TBeduerfnisse<float>(0.0f, 100.0f);
  // The constructor above sets only the bounds and leaves the five values at 0.
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    mGrundBeduerfnisse.set(i, 50.0f);
  mStartGeld = 100;
  mKomfortKlasse = 1;
}

const std::string & CUrlauberTyp::getZugangsArtStatic()
{
  static const std::string zugangsArt = "UrlauberZugang";
  return zugangsArt;
}

const CUrlauberTyp & CUrlauberTyp::getNullUrlauberTyp()
{
  static const CUrlauberTyp nullTyp;
  return nullTyp;
}

const CUrlauberTyp & CUrlauberTyp::getUrlauberTypMitAussehen(const CAussehen & aussehen)
{
  CUrlauberFabrik * fabrik = AUrlauberFabrikKlient::getUrlauberFabrik();
  if (fabrik == nullptr || fabrik->getPrototypListe().empty())
  {
    CLog::fehler("Urlaubertyp mit Aussehen " + aussehen.getName() + " verlangt, aber es gibt keine Urlaubertypen");
    return getNullUrlauberTyp();
  }
  for (const CUrlauberTyp * typ : fabrik->getPrototypListe())
    if (typ->getAussehen().getName() == aussehen.getName())
      return *typ;
  // An unknown look ends here; back() needs the check for an empty list above.
  return *fabrik->getPrototypListe().back();
}

bool CUrlauberTyp::gibtEsUrlauberTypMitAussehen(const std::string & aussehen)
{
  const CUrlauberFabrik * fabrik = AUrlauberFabrikKlient::getUrlauberFabrik();
  if (fabrik == nullptr)
    return false;
  const auto & typen = fabrik->getPrototypListe();
  return std::any_of(typen.begin(), typen.end(),
                     [&](const CUrlauberTyp * typ) { return typ->getAussehen().getName() == aussehen; });
}

std::istream & operator>>(std::istream & ein, CUrlauberTyp & typ)
{
  // The base part goes straight into typ, so a later failure leaves it as read beside the old
  // guest values. It comes first also because the messages below name the look.
  if (!(ein >> static_cast<CMobilTyp &>(typ)))
    return ein;
  TAnsprueche<int> ansprueche;
  TBeduerfnisse<float> beduerfnisse(0.0f, 100.0f);
  char zeichen = 0;
  std::int32_t startGeld = 0, komfortKlasse = 0;
  std::string kfzAussehen;
  const std::string name = "Urlaubertyp " + typ.getAussehen().getName() + ": ";
  // The first failing step skips the rest. In "{ 2 2 1 2  } { 3 1 4 3 1 } $150 3 Kombi" the two
  // records take the braces, zeichen takes the "$", and 150, 3 and "Kombi" follow.
  if (!leseAnspruchsWerte(ein, ansprueche, 0, 5, name + "ein Anspruch") ||
      !leseBeduerfnisWerte(ein, beduerfnisse, beduerfnisse.getUntereGrenze(), beduerfnisse.getObereGrenze(),
                           name + "ein Beduerfnis") ||
      !(ein >> zeichen) || !leseZahlImBereich(ein, startGeld, 0, 100'000'000, name + "das Startgeld") ||
      !leseZahlImBereich(ein, komfortKlasse, 0, 5, name + "die Komfortklasse") || !(ein >> kfzAussehen))
    return ein;
  // Nothing is assigned before every value is in.
  typ.mGrundAnsprueche = ansprueche;
  typ.mGrundBeduerfnisse = beduerfnisse;
  typ.mStartGeld = startGeld;
  typ.mKomfortKlasse = komfortKlasse;
  typ.mKfzAussehen = CAussehen(kfzAussehen);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberTyp & typ)
{
  aus << static_cast<const CMobilTyp &>(typ) << "{ ";
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    aus << typ.getGrundAnsprueche().get(i) << " ";
  aus << " } { ";
  for (int i = 0; i < TBeduerfnisse<float>::mcAnzahl; ++i)
    aus << static_cast<double>(typ.getGrundBeduerfnisse().get(i)) << " ";
  return aus << "} $" << typ.getStartGeld() << " " << typ.getKomfortKlasse() << " " << typ.getKfzAussehen().getName()
             << " ";
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberTyp * typ)
{
  return aus << (typ != nullptr ? typ->getAussehen().getName() : std::string()) << " ";
}

std::istream & operator>>(std::istream & ein, const CUrlauberTyp *& typ)
{
  std::string aussehen;
  // A failed read or a refused name leaves typ as it was.
  if (!(ein >> aussehen))
    return ein;
  // Elsewhere a guest of an unknown look becomes one of another type; a save names its own types.
  if (CSpielstandPruefung::istAktiv() && !CUrlauberTyp::gibtEsUrlauberTypMitAussehen(aussehen))
  {
    CSpielstandPruefung::fehler(ein, "den Urlaubertyp \"" + aussehen + "\" gibt es nicht");
    return ein;
  }
  // The target belongs to the factory or is the static null type, so the caller must not delete
  // it.
  typ = &CUrlauberTyp::getUrlauberTypMitAussehen(CAussehen(aussehen));
  return ein;
}
