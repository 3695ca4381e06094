#include "simulation/buildings/CGebaeude.h"

#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"

#include <ostream>

CGebaeude::CGebaeude(const CGebaeudeTyp & typ) : CGebaeude(typ, CGebaeudeID()) {}

CGebaeude::CGebaeude(const CGebaeudeTyp & typ, const CGebaeudeID & id)
  : mpKompositum(this), mpGebaeudeTyp(&typ), mGebaeudeID(id)
{
  fuegeZuGebaeudeListe();
}

CGebaeude::~CGebaeude() { entferneAusGebaeudeListe(); }

std::map<CID, CGebaeude *> & CGebaeude::gebaeudeListe()
{
  static std::map<CID, CGebaeude *> liste;
  return liste;
}

void CGebaeude::fuegeZuGebaeudeListe() { gebaeudeListe().emplace(mGebaeudeID, this); }

void CGebaeude::entferneAusGebaeudeListe()
{
  auto & liste = gebaeudeListe();
  auto eintrag = liste.find(mGebaeudeID);
  // An identifier read twice keeps the first building; the second must not remove it.
  if (eintrag != liste.end() && eintrag->second == this)
    liste.erase(eintrag);
}

IGebaeude * CGebaeude::getKompositum(const CID & id)
{
  const auto & liste = gebaeudeListe();
  auto eintrag = liste.find(id);
  return eintrag == liste.end() ? nullptr : &eintrag->second->getKompositum();
}

int CGebaeude::getAnzahlGebaeude() { return static_cast<int>(gebaeudeListe().size()); }

void CGebaeude::reset() { gebaeudeListe().clear(); }

// Only the access add-ons offer accesses.
bool CGebaeude::hatZugang(const std::string &) const { return false; }

int CGebaeude::getAusdehnungSO() const { return mpGebaeudeTyp->getAusdehnungSO(); }

int CGebaeude::getAusdehnungNO() const { return mpGebaeudeTyp->getAusdehnungNO(); }

bool CGebaeude::istGebaeudeTyp(const CGebaeudeTyp & typ) const { return *mpGebaeudeTyp == typ; }

const std::string & CGebaeude::getName() const { return mpGebaeudeTyp->getName(); }

int CGebaeude::getKapazitaet() const { return mpGebaeudeTyp->getKapazitaet(); }

bool CGebaeude::istBaustelle() const { return mpGebaeudeTyp->istBaustelle(); }

bool CGebaeude::istPlatziert() const { return mKoordinate != CKoordinate(0, 0); }

void CGebaeude::setBesitzer(ISpieler & besitzer)
{
  mpBesitzer = &besitzer;
  if (ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().loeseEreignisAusBesitzerVeraendert(*this);
}

void CGebaeude::setKoordinaten(const CKoordinate & koordinate) { mKoordinate = koordinate; }

bool CGebaeude::operator==(const IGebaeude & anderes) const
{
  return mGebaeudeID.getText() == anderes.getGebaeudeID().getText();
}

void CGebaeude::speicher(std::ostream & aus) const { aus << mGebaeudeID.getText() << " [ "; }
