#pragma once

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CEreignis1.h"
#include "foundation/CID.h"
#include "foundation/CLog.h"
#include "foundation/CProdukt.h"
#include "foundation/LeseRegel.h"
#include "foundation/CPrototyp.h"
#include "foundation/ZufallSimu.h"
#include "simulation/factories/IFabrik.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The one factory template of the simulation. A factory loads its prototypes (types read from
// text files) by name on first use and keeps them for the rest of the game; it makes products
// from them, lists them, announces them, and deletes them when they are handed back. It keeps no
// old products for reuse.
//
// Prototype names reach getPrototyp from data files, save games and commands, and the name is
// also the type file's name: only plain names (letters, digits, '_') are looked up, and only
// inside the factory's type folder, so no text can point the factory at another file.
//
// Typ: a CPrototyp with getName/setName, default and copy construction, a text input operator that
// reads the whole prototype beginning with its name, and a static setFabrik.
// Produkt: a CProdukt with a virtual destructor and a static setFabrik.
//
// The factory owns every pointer in its two lists; the map by name only refers to them.
template <class Typ, class Produkt>
class TAbstrakteFabrik : public IFabrik
{
public:
  using TPrototypListe = std::list<Typ *>;
  using TProduktListe = std::list<Produkt *>;

  TAbstrakteFabrik(const TAbstrakteFabrik &) = delete;
  TAbstrakteFabrik & operator=(const TAbstrakteFabrik &) = delete;

  // Products go before the prototypes they were made from; each is announced as recycled first.
  ~TAbstrakteFabrik() override
  {
    TAbstrakteFabrik::loescheAlleProdukte();
    Produkt::setFabrik(nullptr);
    loescheAllePrototypen();
    Typ::setFabrik(nullptr);
  }

  CProdukt * getProduktNachID(const CID & id) override
  {
    for (Produkt * produkt : mProduktListe)
      if (produkt != nullptr && produkt->CProdukt::getID().getText() == id.getText())
        return produkt;
    return nullptr;
  }

  CPrototyp * getPrototypNachID(const CID & id) override
  {
    for (Typ * typ : mPrototypListe)
      if (typ->CPrototyp::getID().getText() == id.getText())
        return typ;
    return nullptr;
  }

  // No test for doubles: a product listed twice would be deleted twice.
  virtual void fuegeProduktHinzu(Produkt * produkt)
  {
    mProduktListe.push_back(produkt);
    mPositionen.emplace(produkt, std::prev(mProduktListe.end()));
  }

  // Every entry of the pointer; the product itself stays alive. Found through the index, not by
  // walking the list: rails of wait edges come and go many times a step among thousands.
  virtual void entferneProduktVonListe(Produkt * produkt)
  {
    const auto [anfang, ende] = mPositionen.equal_range(produkt);
    for (auto eintrag = anfang; eintrag != ende; ++eintrag)
      mProduktListe.erase(eintrag->second);
    mPositionen.erase(anfang, ende);
  }

  // The prototype of that name, read from its type file on the first request. A name that is not
  // plain, a missing file or a file that names its prototype differently is logged; the prototype
  // made for the request is then listed under the requested name too, so the file is read at most
  // once per name.
  const Typ & getPrototyp(const std::string & name)
  {
    if (const Typ * bekannt = findeNachName(name))
      return *bekannt;

    Typ prototyp = newPrototyp();
    if (!istGueltigerPrototypName(name))
    {
      CLog::fehler("Prototypname \"" + name + "\" abgelehnt: nur Buchstaben, Ziffern und _ sind erlaubt");
      prototyp.setName(name);
    }
    else
    {
      const CDateiName dateiName(getTypenOrdner() + name);
      prototyp.setName(name);
      CDatei datei;
      datei.open(dateiName);
      datei >> prototyp;
      if (datei.fail())
        CLog::fehler("Typdatei " + dateiName.getName() + " fehlt oder ist unvollstaendig" + ohneTypImDatenDateiText(name));
    }
    Typ * neu = fuegePrototypHinzu(new Typ(prototyp));
    if (const Typ * gefunden = findeNachName(name))
      return *gefunden;
    CLog::fehler("Typdatei fuer \"" + name + "\" beschreibt \"" + neu->getName() + "\"");
    mPrototypenNachName.emplace(name, neu);
    return *neu;
  }

  // Takes ownership; the map by name keeps an earlier prototype of the same name. Returns the last
  // prototype of the list, the one just added. Fires nothing.
  Typ * fuegePrototypHinzu(Typ * prototyp)
  {
    mPrototypListe.push_back(prototyp);
    mPrototypenNachName.emplace(prototyp->getName(), prototyp);
    return mPrototypListe.back();
  }

  Produkt * produziere(const Typ & prototyp)
  {
    Produkt * produkt = newProdukt(prototyp);
    fuegeProduktHinzu(produkt);
    mEreignisProduktWurdeErstellt.feuern(produkt);
    return produkt;
  }

  // Announces the product, takes it off the list and deletes it, listed or not.
  void recycle(Produkt * produkt)
  {
    mEreignisProduktWirdRecycled.feuern(produkt);
    entferneProduktVonListe(produkt);
    delete produkt;
  }

  // Each product is announced just before it is deleted, front to back.
  void loescheAlleProdukte()
  {
    for (Produkt * produkt : mProduktListe)
    {
      mEreignisProduktWirdRecycled.feuern(produkt);
      delete produkt;
    }
    loescheProduktListe();
  }

  void loescheAllePrototypen()
  {
    for (Typ * typ : mPrototypListe)
      delete typ;
    mPrototypListe.clear();
    mPrototypenNachName.clear();
  }

  // Drawn from the named stream that every caller of this operation shares; null (logged) when
  // the factory holds no prototype.
  Typ * getZufaelligenPrototyp()
  {
    const int zufall = getNaechsterZufallSimu("TAbstrakteFabrik::getZufaelligenPrototyp");
    if (mPrototypListe.empty())
    {
      CLog::fehler("Zufaelliger Prototyp aus einer Fabrik ohne Prototypen verlangt");
      return nullptr;
    }
    auto position = mPrototypListe.begin();
    std::advance(position, static_cast<std::size_t>(zufall) % mPrototypListe.size());
    return *position;
  }

  TProduktListe & getProduktListe() { return mProduktListe; }
  const TProduktListe & getProduktListe() const { return mProduktListe; }
  const TPrototypListe & getPrototypListe() const { return mPrototypListe; }

  // The data file the factory read its types from (its path as opened): a name asked for later that
  // the file does not hold is named with it, where the name may have been misspelt or lost.
  void setDatenDatei(std::string datei) { mDatenDatei = std::move(datei); }

  // Letters, digits and '_' only, not empty: a name that cannot leave the type folder or name a
  // path variable.
  static bool istGueltigerPrototypName(const std::string & name)
  {
    if (name.empty())
      return false;
    for (char zeichen : name)
    {
      const bool buchstabe = (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z');
      const bool ziffer = zeichen >= '0' && zeichen <= '9';
      if (!buchstabe && !ziffer && zeichen != '_')
        return false;
    }
    return true;
  }

  CEreignis1<TPrototypListe &> mEreignisPrototypListeGeladen; // fired by a factory that read all its types
  CEreignis1<Produkt *> mEreignisProduktWirdRecycled;         // just before a product is deleted
  CEreignis1<Produkt *> mEreignisProduktWurdeErstellt;        // after a product was made and listed

protected:
  TAbstrakteFabrik()
  {
    Produkt::setFabrik(this);
    Typ::setFabrik(this);
  }

  // Empties the list without deleting the products.
  virtual void loescheProduktListe()
  {
    mProduktListe.clear();
    mPositionen.clear();
  }

  // The folder of the type files, with its trailing slash; the factory's own text, so it may
  // begin with a path variable.
  virtual std::string getTypenOrdner() const { return "%TypDateien%"; }

private:
  virtual Typ newPrototyp() = 0;
  virtual Produkt * newProdukt(const Typ & prototyp) = 0;

  std::string ohneTypImDatenDateiText(const std::string & name) const
  {
    if (mDatenDatei.empty())
      return {};
    std::vector<std::string> namen;
    for (const Typ * typ : mPrototypListe)
      namen.push_back(typ->getName());
    return fehltInDefinitionsDatei(mDatenDatei, name, namen);
  }

  const Typ * findeNachName(const std::string & name) const
  {
    auto eintrag = mPrototypenNachName.find(name);
    return eintrag == mPrototypenNachName.end() ? nullptr : eintrag->second;
  }

  TPrototypListe mPrototypListe;                   // owned, in the order added
  std::string mDatenDatei;                         // where the types were read from; empty for none
  std::map<std::string, Typ *> mPrototypenNachName; // the first prototype of each name
  TProduktListe mProduktListe;                     // owned, in the order added
  // Where each product stands in the list; look-up only, never walked.
  std::unordered_multimap<const Produkt *, typename TProduktListe::iterator> mPositionen;
};
