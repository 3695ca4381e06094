/*
 * Builds rails from a type or from a save record, and each rail built so enters itself in one
 * shared table under its identity text, where getSchiene looks it up. Length, positions and name
 * come from the rail type, the field from the rail's own map iterator. The stream constructor
 * reads what the reference operator writes; the pointer operators handle the identity alone.
 */
#include "simulation/mobiles/CSchiene.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <istream>
#include <ostream>

// Constant-initialised: no constructor runs at load time.
IFabrik * CSchiene::mpFabrik = nullptr;

CSchiene::CSchiene(const CSchienenTyp & typ, const CMapIterator & feld)
  : mpMapIterator(std::make_unique<CMapIterator>(feld)), mpSchienenTyp(&typ)
{
  meldeAn();
}

CSchiene::CSchiene(const CSchienenTyp & typ) : mpSchienenTyp(&typ) { meldeAn(); }

CSchiene::CSchiene(std::istream & ein)
{
  std::string bezeichnung;
  // The writer's blank after the parenthesis makes "Schiene(" one word here. If nothing can be
  // read, the stream has already failed and no message is added.
  if (ein >> bezeichnung && bezeichnung != "Schiene(")
    verletzeLeseRegel(ein, "eine Schiene beginnt mit \"" + bezeichnung + "\" statt mit \"Schiene(\"");
  // The identity read raises the rail counter, so rails made after a load never reuse it.
  mSchienenID = CSchienenID(ein);
  mpMapIterator = std::make_unique<CMapIterator>(ein);
  // Everything that moves on a rail asks its type: a rail without one cannot stand.
  std::string name;
  if (ein >> name)
  {
    // An unknown name leaves the type null, and getLaenge, getName and the position query
    // dereference it unchecked.
    mpSchienenTyp = CSchienenTyp::getGelesenenSchienenTyp(ein, name, "Schiene " + mSchienenID.getText());
  }
  char zeichen = 0;
  if (ein >> zeichen && zeichen != ')')
    verletzeLeseRegel(ein, "Schiene " + mSchienenID.getText() + " endet nicht mit \")\"");
  // The identity member starts with a fresh number, say #8, and the record replaces it, say by #3.
  // Entering before that would file the rail under the wrong key.
  meldeAn();
}

CSchiene::CSchiene(const CSchiene & andere)
  : CProdukt(andere),
    mpMapIterator(andere.mpMapIterator ? std::make_unique<CMapIterator>(*andere.mpMapIterator) : nullptr),
    mpSchienenTyp(andere.mpSchienenTyp)
{
}

CSchiene::~CSchiene()
{
  // A copy is not entered, and the table may have been cleared, so the entry is removed only if it
  // points to this very rail.
  if (alleSchienen().finde(mSchienenID.getText()) == this)
    alleSchienen().deregistriere(mSchienenID.getText());
}

void CSchiene::meldeAn() { alleSchienen().registriere(mSchienenID.getText(), this); }

TRegistrierung<CSchiene> & CSchiene::alleSchienen()
{
  static TRegistrierung<CSchiene> alle;
  return alle;
}

int CSchiene::getLaenge() const { return mpSchienenTyp->getLaenge(); }

CFloatVektor2D CSchiene::PositionAufFeldNachLaenge(int n) const { return mpSchienenTyp->PositionAufFeldNachLaenge(n); }

const std::string & CSchiene::getName() const { return mpSchienenTyp->getName(); }

CFeld * CSchiene::getFeld() const { return mpMapIterator ? mpMapIterator->getElement() : nullptr; }

void CSchiene::setMapIterator(const CMapIterator & feld) { mpMapIterator = std::make_unique<CMapIterator>(feld); }

CSchiene * CSchiene::getSchiene(const CSchienenID & id)
{
  // "#0" is what the pointer operator writes for no rail.
  if (id.getText() == "#0")
    return nullptr;
  return alleSchienen().finde(id.getText());
}

std::ostream & operator<<(std::ostream & aus, const CSchiene & schiene)
{
  aus << "Schiene( " << schiene.getSchienenID().getText() << ' ';
  if (schiene.getMapIterator() != nullptr)
    aus << *schiene.getMapIterator();
  aus << ' ';
  // Taking the address picks the overload that writes only the type's name, not its whole position
  // list.
  if (schiene.hatSchienenTyp())
    aus << &schiene.getSchienenTyp();
  return aus << ' ' << ") ";
}

std::ostream & operator<<(std::ostream & aus, const CSchiene * schiene)
{
  if (schiene == nullptr)
    return aus << "#0 ";
  return aus << schiene->getSchienenID().getText() << ' ';
}

std::istream & operator>>(std::istream & ein, const CSchiene *& schiene)
{
  schiene = nullptr;
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::Schiene, schiene);
}
