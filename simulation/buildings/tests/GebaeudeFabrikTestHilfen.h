#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/paths/CWegeKnoten.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// A small add-on with one number as its own data; it can answer one access kind with a node and
// writes its end into a shared protocol.
class CTestAddOn : public AGebaeudeDekorierer
{
public:
  CTestAddOn(const std::string & name, std::vector<std::string> * protokoll, const std::string & zugang = "",
             CWegeKnoten * knoten = nullptr)
    : AGebaeudeDekorierer(name), mName(name), mpProtokoll(protokoll), mZugang(zugang), mpKnoten(knoten)
  {
  }
  CTestAddOn(const CTestAddOn & anderer)
    : AGebaeudeDekorierer(anderer), mName(anderer.mName), mpProtokoll(anderer.mpProtokoll), mZugang(anderer.mZugang),
      mpKnoten(anderer.mpKnoten), mWert(anderer.mWert)
  {
  }
  ~CTestAddOn() override
  {
    if (mpProtokoll != nullptr && hatDekorierteKomponente())
      mpProtokoll->push_back("weg " + mName);
  }

  IGebaeudeDekorierer * clone() const override { return new CTestAddOn(*this); }
  const std::string & getAddOnName() const override { return mName; }
  void speicherDekorierer(std::ostream & aus) const override { aus << mWert; }
  void ladeDekorierer(std::istream & ein) override { ein >> mWert; }
  CWegeKnoten * getZugangsKnoten(const std::string & zugang) const override
  {
    if (!mZugang.empty() && zugang == mZugang)
      return mpKnoten;
    return AGebaeudeDekorierer::getZugangsKnoten(zugang);
  }
  IGebaeude * innen() const { return getDekorierteKomponente(); }

  std::string mName;
  std::vector<std::string> * mpProtokoll;
  std::string mZugang;
  CWegeKnoten * mpKnoten; // not owned
  int mWert = 7;
};

// Writes every building event it hears into a protocol, with the name of the layer it got.
class CGebaeudeEreignisZeuge : public CEreignisVerbindung1<IGebaeude &>
{
public:
  CGebaeudeEreignisZeuge(std::vector<std::string> & protokoll, std::string art)
    : mProtokoll(protokoll), mArt(std::move(art))
  {
  }
  void aufrufen(IGebaeude & gebaeude) override { mProtokoll.push_back(mArt + " " + schicht(gebaeude)); }
  static std::string schicht(IGebaeude & gebaeude)
  {
    if (auto * addOn = dynamic_cast<CTestAddOn *>(&gebaeude))
      return addOn->mName;
    return "kern";
  }

  std::vector<std::string> & mProtokoll;
  std::string mArt;
};

// A data root of its own whose path register names the building types file and the type folder.
class CGebaeudeFabrikTestWurzel
{
public:
  CGebaeudeFabrikTestWurzel()
  {
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(),
                     "{\n%GebaeudeDatei% = data/gebaeude/gebaeude.dat\n%DebugGebaeudeDatei% = "
                     "data/gebaeude/debug.dat\n%TypDateien% = data/typen/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }
  ~CGebaeudeFabrikTestWurzel() { CPfadeVerzeichnis::zuruecksetzen(); }
  CGebaeudeFabrikTestWurzel(const CGebaeudeFabrikTestWurzel &) = delete;
  CGebaeudeFabrikTestWurzel & operator=(const CGebaeudeFabrikTestWurzel &) = delete;

  void schreibeTypen(const std::string & inhalt) const { mWurzel.schreibe("global/data/gebaeude/gebaeude.dat", inhalt); }
  void schreibeTypDatei(const std::string & name, const std::string & inhalt) const
  {
    mWurzel.schreibe("global/data/typen/gebaeude/" + name, inhalt);
  }

  // A record of the given name and footprint with the add-on names and the kind strategy.
  static std::string record(const std::string & name, int groesse = 2, const std::string & addOns = "",
                            const std::string & typStrategie = "TypHotel")
  {
    const std::string n = std::to_string(groesse);
    return "\"" + name + "\" " + n + " " + n + " 1 { 1 1 1 1 } { 0 0 10 0 0 } 20 1000 50 30 8 4 60 { " + addOns
           + " } { } { FusswegAnschluss UntergrundNormal " + typStrategie + " IstNichtWeltenSpezifisch }\n";
  }

  CTestDatenWurzel mWurzel;
};
