#include "simulation/core/ASimulationsBefehl.h"

#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CLog.h"
#include "simulation/core/IBefehlsVermittler.h"

#include <deque>
#include <istream>
#include <locale>
#include <memory>
#include <ostream>
#include <sstream>

std::uint32_t ASimulationsBefehl::mBefehlsZaehler = 0;
IBefehlsVermittler * ASimulationsBefehl::mpBefehlsVermittler = nullptr;
int ASimulationsBefehl::msLetzterFehler = 0;

namespace
{
struct SBefehlsListe
{
  CKritischerAbschnitt mkaSimulationsBefehle;
  std::deque<ISimulationsBefehl *> mSimulationsBefehle;
};

SBefehlsListe & befehlsListe()
{
  static SBefehlsListe liste;
  return liste;
}

// Holds the list's critical section for one push or pop.
class CAbschnittsSperre
{
public:
  explicit CAbschnittsSperre(CKritischerAbschnitt & abschnitt) : mAbschnitt(abschnitt) { mAbschnitt.betrete(); }
  ~CAbschnittsSperre() { mAbschnitt.verlasse(); }
  CAbschnittsSperre(const CAbschnittsSperre &) = delete;
  CAbschnittsSperre & operator=(const CAbschnittsSperre &) = delete;

private:
  CKritischerAbschnitt & mAbschnitt;
};

std::string & fehlerMeldung()
{
  static std::string meldung;
  return meldung;
}
} // namespace

// Created by the first prototype that registers, whichever library it lives in, so registration
// never depends on the order in which libraries build their class-wide objects.
ASimulationsBefehl::CRegistrierung & ASimulationsBefehl::registrierung()
{
  static CRegistrierung registrierung;
  return registrierung;
}

const ASimulationsBefehl::CRegistrierung & ASimulationsBefehl::getRegistrierung() { return registrierung(); }

ASimulationsBefehl::ASimulationsBefehl() : mNummer(++mBefehlsZaehler) {}

ASimulationsBefehl::ASimulationsBefehl(const CKlassenName & name) : mNummer(0)
{
  mIstRegistriert = registrierung().registriere(name.getName(), this);
}

ASimulationsBefehl::ASimulationsBefehl(const ASimulationsBefehl & anderer)
  : ISimulationsBefehl(anderer), ASimulationsKlientIntern(anderer), ASimulationsLogger(anderer),
    mNummer(anderer.mNummer)
{
}

ASimulationsBefehl & ASimulationsBefehl::operator=(const ASimulationsBefehl & anderer)
{
  mNummer = anderer.mNummer;
  return *this;
}

ASimulationsBefehl::~ASimulationsBefehl()
{
  if (!mIstRegistriert)
    return;
  CRegistrierung & r = registrierung();
  for (const auto & [name, prototyp] : r)
    if (prototyp == this)
    {
      r.deregistriere(name);
      break;
    }
}

void ASimulationsBefehl::schickeAb()
{
  if (!existiertBefehlsVermittler())
  {
    CLog::fehler("Befehl " + getBefehlsName() + " verworfen: kein Befehlsvermittler eingesetzt");
    return;
  }
  getBefehlsVermittler().behandleAbschicken(*this);
}

std::string ASimulationsBefehl::getAlsString() const
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  serialisiereBefehlNach(aus);
  return aus.str();
}

void ASimulationsBefehl::serialisiereBefehlNach(std::ostream & aus) const
{
  aus << getBefehlsName();
  insertPreParameterString(aus);
  serialisiereNach(aus);
  insertPostBefehlString(aus);
}

void ASimulationsBefehl::insertPreParameterString(std::ostream & aus) { aus << ' ' << mcParameterAnfang << ' '; }

void ASimulationsBefehl::insertPostBefehlString(std::ostream & aus) { aus << ' ' << mcBefehlsEnde << ' '; }

// The fixed parts are taken as they come: any single word in their place is accepted.
void ASimulationsBefehl::eat(const std::string &, std::istream & ein)
{
  std::string wort;
  ein >> wort;
}

void ASimulationsBefehl::eatPreParameterString(std::istream & ein) { eat(mcParameterAnfang, ein); }

void ASimulationsBefehl::eatPostBefehlString(std::istream & ein) { eat(mcBefehlsEnde, ein); }

ISimulationsBefehl * ASimulationsBefehl::baueAuf(std::istream & ein, std::string & name, std::string & grund)
{
  if (!(ein >> name))
  {
    grund = "kein Befehl im Text";
    return nullptr;
  }
  eatPreParameterString(ein);
  if (!ein)
  {
    grund = "Text endet nach dem Befehlsnamen";
    return nullptr;
  }
  ISimulationsBefehl * prototyp = registrierung().finde(name);
  if (prototyp == nullptr)
  {
    grund = "unbekannter Befehl";
    ueberspringeBisBefehlsEnde(ein);
    return nullptr;
  }
  std::unique_ptr<ISimulationsBefehl> befehl(prototyp->newObjekt());
  if (!befehl)
  {
    grund = "Befehl konnte nicht erzeugt werden";
    ueberspringeBisBefehlsEnde(ein);
    return nullptr;
  }
  befehl->serialisiereVon(ein);
  if (!ein)
  {
    grund = "Parameter unvollstaendig oder nicht aufloesbar";
    ueberspringeBisBefehlsEnde(ein);
    return nullptr;
  }
  eatPostBefehlString(ein);
  if (!ein)
  {
    grund = "Text endet vor dem Befehlsende";
    return nullptr;
  }
  return befehl.release();
}

void ASimulationsBefehl::ueberspringeBisBefehlsEnde(std::istream & ein)
{
  if (ein.eof())
    return;
  ein.clear();
  std::string wort;
  while (ein >> wort)
    if (wort == mcBefehlsEnde)
      return;
}

ISimulationsBefehl * ASimulationsBefehl::newNachricht(std::istream & ein)
{
  std::string name;
  std::string grund;
  ISimulationsBefehl * befehl = baueAuf(ein, name, grund);
  if (befehl == nullptr)
    CLog::fehler("Befehl \"" + name + "\" verworfen: " + grund);
  return befehl;
}

ISimulationsBefehl * ASimulationsBefehl::newNachricht(const std::string & text)
{
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  std::string name;
  std::string grund;
  ISimulationsBefehl * befehl = baueAuf(ein, name, grund);
  if (befehl == nullptr)
    CLog::fehler("Befehl verworfen (" + grund + "): \"" + text + "\"");
  return befehl;
}

void ASimulationsBefehl::setBefehlsVermittler(IBefehlsVermittler * vermittler) { mpBefehlsVermittler = vermittler; }

bool ASimulationsBefehl::existiertBefehlsVermittler() { return mpBefehlsVermittler != nullptr; }

IBefehlsVermittler & ASimulationsBefehl::getBefehlsVermittler() { return *mpBefehlsVermittler; }

void ASimulationsBefehl::setLetzterFehler(int fehler) { msLetzterFehler = fehler; }

int ASimulationsBefehl::getLetzterFehler() { return msLetzterFehler; }

void ASimulationsBefehl::setLetzterFehlerAlsString(const std::string & text) { fehlerMeldung() = text; }

std::string & ASimulationsBefehl::getLetzterFehlerAlsString() { return fehlerMeldung(); }

void ASimulationsBefehl::pushSimulationsBefehl(ISimulationsBefehl * befehl)
{
  SBefehlsListe & liste = befehlsListe();
  CAbschnittsSperre sperre(liste.mkaSimulationsBefehle);
  liste.mSimulationsBefehle.push_back(befehl);
}

ISimulationsBefehl * ASimulationsBefehl::popSimulationsBefehl()
{
  SBefehlsListe & liste = befehlsListe();
  CAbschnittsSperre sperre(liste.mkaSimulationsBefehle);
  if (liste.mSimulationsBefehle.empty())
    return nullptr;
  ISimulationsBefehl * befehl = liste.mSimulationsBefehle.front();
  liste.mSimulationsBefehle.pop_front();
  return befehl;
}

void ASimulationsBefehl::zuruecksetzen()
{
  mBefehlsZaehler = 0;
  mpBefehlsVermittler = nullptr;
  msLetzterFehler = 0;
  fehlerMeldung().clear();
  SBefehlsListe & liste = befehlsListe();
  CAbschnittsSperre sperre(liste.mkaSimulationsBefehle);
  liste.mSimulationsBefehle.clear();
}
