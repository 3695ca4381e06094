/*
 * Keeps one registry, a multimap from identity text to the address of a reference's pointer,
 * through which a guest fills or empties the references that name it. The rule behind all methods:
 * a reference whose text is not "#0" has an entry under that text with the address of its own
 * mpUrlauber. The text is therefore changed only while the reference is not registered.
 */
#include "simulation/guests/CUrlauberReferenz.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberID.h"

#include <istream>
#include <ostream>

CUrlauberReferenz::TReferenzen & CUrlauberReferenz::referenzen()
{
  static TReferenzen karte;
  return karte;
}

CUrlauberReferenz::CUrlauberReferenz(CUrlauber * urlauber)
{
  if (urlauber == nullptr)
    return;
  mpUrlauber = urlauber;
  mUrlauberIDText = urlauber->getObjektID();
  registriere();
}

CUrlauberReferenz::CUrlauberReferenz(const CUrlauberReferenz & andere)
  : mpUrlauber(andere.mpUrlauber), mUrlauberIDText(andere.mUrlauberIDText)
{
  // The copy needs an entry of its own, since the registry stores addresses and the original's
  // entry leads to the original's pointer.
  registriere();
}

CUrlauberReferenz & CUrlauberReferenz::operator=(const CUrlauberReferenz & andere)
{
  // Assigning to itself must be skipped: deregistriere sets the text to "#0", and the identity
  // would be lost before it is copied.
  if (this != &andere)
  {
    deregistriere();
    mpUrlauber = andere.mpUrlauber;
    mUrlauberIDText = andere.mUrlauberIDText;
    registriere();
  }
  return *this;
}

CUrlauberReferenz::~CUrlauberReferenz() { deregistriere(); }

void CUrlauberReferenz::registriere()
{
  if (mUrlauberIDText != "#0")
    referenzen().emplace(mUrlauberIDText, &mpUrlauber);
}

void CUrlauberReferenz::deregistriere()
{
  if (mUrlauberIDText == "#0")
    return;
  // Several references can share one identity, so the address of the pointer picks out the own
  // entry.
  auto [anfang, ende] = referenzen().equal_range(mUrlauberIDText);
  for (auto eintrag = anfang; eintrag != ende; ++eintrag)
    if (eintrag->second == &mpUrlauber)
    {
      referenzen().erase(eintrag);
      break;
    }
  mUrlauberIDText = "#0";
}

void CUrlauberReferenz::bindeOffeneReferenzen(const std::string & idText, CUrlauber * urlauber)
{
  auto [anfang, ende] = referenzen().equal_range(idText);
  for (auto eintrag = anfang; eintrag != ende; ++eintrag)
    if (*eintrag->second == nullptr)
      *eintrag->second = urlauber;
}

void CUrlauberReferenz::loeseReferenzen(const std::string & idText, const CUrlauber * urlauber)
{
  auto [anfang, ende] = referenzen().equal_range(idText);
  for (auto eintrag = anfang; eintrag != ende; ++eintrag)
    if (*eintrag->second == urlauber)
      *eintrag->second = nullptr;
}

std::istream & operator>>(std::istream & ein, CUrlauberReferenz & referenz)
{
  // Its guest is read after it: the resolver holds it to a guest once all are read.
  const std::int64_t stelle = CSpielstandVerweise::stelle(ein);
  // The word is read into a separate identity first; the old registration is given up only after
  // that read has succeeded.
  const CUrlauberID id(ein);
  if (!ein)
    return ein;
  referenz.deregistriere();
  referenz.mpUrlauber = nullptr;
  if (id.getText() == "#0")
    return ein;
  referenz.mUrlauberIDText = id.getText();
  referenz.mpUrlauber = CUrlauber::getObjekt(id.getText());
  referenz.registriere();
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::UrlauberReferenz, id.getText(), stelle);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberReferenz & referenz)
{
  return aus << referenz.getUrlauberIDText() << " ";
}
