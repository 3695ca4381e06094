#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKnoten.h"

#include <cstdint>
#include <istream>
#include <limits>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The end points of the path networks: the places where the moving objects of one factory enter
// the game (sources) and leave it (sinks). An end point belongs to a building and stands at the
// building's access node of its network, unless it was given a node of its own (the air routes'
// ends, or a node read back from a save). It is called on every tick of the path system's clock.
//
// Typ is the factory's product type (its static access kind names the network), Fabrik the
// factory of the products. The end point neither owns its building nor its factory.
template <class Typ, class Fabrik>
class TMobilEndpunkt : public AWegeSystemKlient
{
public:
  TMobilEndpunkt(const TMobilEndpunkt &) = delete;
  TMobilEndpunkt & operator=(const TMobilEndpunkt &) = delete;
  ~TMobilEndpunkt() override { abmeldenEndpunktVonWegeSystemTakt(mpTaktVerbindung.get()); }

  std::string getZugangsArt() const { return Typ::getZugangsArtStatic(); }
  // The own node, else the building's access node of the network, asked anew on every call;
  // null when neither exists (the tick then does nothing).
  CWegeKnoten * getZugangsKnoten() const
  {
    if (mpZugangsKnoten != nullptr)
      return mpZugangsKnoten;
    return mpGebaeude != nullptr ? mpGebaeude->getZugangsKnoten(getZugangsArt()) : nullptr;
  }
  IGebaeude * getGebaeude() const { return mpGebaeude; }
  // The own node only; null for an end point that uses its building's access node.
  CWegeKnoten * getKnoten() const { return mpZugangsKnoten; }
  Fabrik & getFabrik() const { return *mpFabrik; }

  virtual void wennTakt() = 0;

  // Building reference and node reference, each followed by a blank.
  void schreibeEndpunkt(std::ostream & aus) const
  {
    aus << static_cast<const IGebaeude *>(mpGebaeude) << ' ' << static_cast<const CWegeKnoten *>(mpZugangsKnoten) << ' ';
  }
  // The record of an end point that does not exist yet: no building, no node.
  static void schreibeLeerenEndpunkt(std::ostream & aus)
  {
    aus << static_cast<const IGebaeude *>(nullptr) << ' ' << static_cast<const CWegeKnoten *>(nullptr) << ' ';
  }
  // Reads both references; on a failed read nothing changes. An add-on's end point keeps the
  // add-on as its building (mitGebaeude false): the reference is passed over, since the building
  // being read is not yet known by its identity.
  bool leseEndpunkt(std::istream & ein, bool mitGebaeude = true)
  {
    const IGebaeude * gebaeude = nullptr;
    std::string gebaeudeText;
    CWegeKnoten * knoten = nullptr;
    if (mitGebaeude ? !(ein >> gebaeude) : !(ein >> gebaeudeText))
      return false;
    if (!(ein >> knoten))
      return false;
    if (mitGebaeude)
      mpGebaeude = const_cast<IGebaeude *>(gebaeude);
    mpZugangsKnoten = knoten;
    return true;
  }

protected:
  // An end point made while the end points fire joins once they have all fired; one made anywhere
  // else fires from the next step on.
  TMobilEndpunkt(IGebaeude * gebaeude, Fabrik & fabrik, CWegeKnoten * knoten = nullptr)
    : mpGebaeude(gebaeude), mpZugangsKnoten(knoten),
      mpTaktVerbindung(std::make_unique<CEreignisBehandler0<TMobilEndpunkt>>(this, &TMobilEndpunkt::takt)),
      mpFabrik(&fabrik)
  {
    anmeldenEndpunktAnWegeSystemTakt(mpTaktVerbindung.get(), [this] { return taktRang(); });
  }

  IGebaeude * mpGebaeude;        // not owned: the add-on that made the end point, or the airport
  CWegeKnoten * mpZugangsKnoten; // not owned; null: the building's access node

private:
  void takt() { wennTakt(); }
  // Made only of what the save holds, so a loaded game calls its end points in the saved order.
  std::tuple<std::uint32_t, std::uint32_t, std::string, int> taktRang() const
  {
    return {mpGebaeude != nullptr ? mpGebaeude->getGebaeudeID().getWert() : 0u,
            mpZugangsKnoten != nullptr ? mpZugangsKnoten->getKnotenID().getWert() : 0u, mpFabrik->getFabrikName(),
            istSenke() ? 1 : 0};
  }
  virtual bool istSenke() const { return false; }

  std::unique_ptr<CEreignisBehandler0<TMobilEndpunkt>> mpTaktVerbindung;
  Fabrik * mpFabrik; // not owned: the path system's factory of the products
};

// A source: it counts what it produced. What it produces, and when, is up to the final class; a
// passive source only marks the place where others put new objects.
template <class Typ, class Fabrik>
class TMobilQuelle : public TMobilEndpunkt<Typ, Fabrik>
{
public:
  const std::string & getName() const { return mName; }
  std::int32_t getAnzahlProduziert() const { return mAnzahlProduziert; }

  void wennTakt() override {}

  // Makes one product of the factory's prototype of that name, standing at the access node as if it
  // had just arrived there, and counts it; the caller takes it on. Null, with nothing changed, when
  // the factory holds no prototype at all, or (logged) when there is no node to stand on: a product
  // without a place would be lost on the map.
  auto * produziere(const std::string & typName)
  {
    using TProdukt = typename Fabrik::TProduktListe::value_type;
    CWegeKnoten * knoten = this->getZugangsKnoten();
    Fabrik & fabrik = this->getFabrik();
    if (knoten == nullptr)
    {
      CLog::fehler(mName + " fuer \"" + typName + "\" hat keinen Zugangsknoten; nichts produziert");
      return static_cast<TProdukt>(nullptr);
    }
    if (fabrik.getPrototypListe().empty())
      return static_cast<TProdukt>(nullptr);
    TProdukt produkt = fabrik.produziere(fabrik.getPrototyp(typName));
    ++mAnzahlProduziert;
    produkt->setAufenthaltsort(*knoten);
    produkt->wennAngekommen();
    return produkt;
  }

  // The end point's references, the name and the count, each followed by a blank.
  void schreibeQuelle(std::ostream & aus) const
  {
    this->schreibeEndpunkt(aus);
    aus << mName << ' ' << mAnzahlProduziert << ' ';
  }
  static void schreibeLeereQuelle(std::ostream & aus)
  {
    TMobilEndpunkt<Typ, Fabrik>::schreibeLeerenEndpunkt(aus);
    aus << "Quelle 0 ";
  }
  bool leseQuelle(std::istream & ein, bool mitGebaeude = true)
  {
    std::string name;
    std::int32_t anzahl = 0;
    if (!this->leseEndpunkt(ein, mitGebaeude) || !(ein >> name) ||
        !leseZahlImBereich(ein, anzahl, 0, std::numeric_limits<std::int32_t>::max(), name + ": die Zahl der Erzeugten"))
      return false;
    mName = name;
    mAnzahlProduziert = anzahl;
    return true;
  }

protected:
  using TMobilEndpunkt<Typ, Fabrik>::TMobilEndpunkt;

  std::string mName = "Quelle";
  std::int32_t mAnzahlProduziert = 0;
};

// A sink: on every tick it takes out of the game what stands still at its node, is willing to go
// and was made by its own factory. Everything else at the node stays.
template <class Typ, class Fabrik>
class TMobilSenke : public TMobilEndpunkt<Typ, Fabrik>
{
public:
  void wennTakt() override
  {
    CWegeKnoten * knoten = this->getZugangsKnoten();
    if (knoten == nullptr)
      return;
    std::vector<CMobil *> aufzunehmen;
    for (CMobil * mobil : knoten->getStationaereMobile())
      if (nimmtAuf(mobil))
        aufzunehmen.push_back(mobil);
    // Off the node before the factory deletes it: the node must never hold a freed object.
    for (CMobil * mobil : aufzunehmen)
    {
      knoten->entferneStationaeresMobil(*mobil);
      this->getFabrik().recycle(*mobil);
    }
  }

  virtual bool nimmtAuf(CMobil * mobil)
  {
    return mobil != nullptr && mobil->istRecycleWillig() && this->getFabrik().istProdukt(mobil);
  }

protected:
  using TMobilEndpunkt<Typ, Fabrik>::TMobilEndpunkt;

private:
  bool istSenke() const override { return true; }
};

// The live objects of one end-point class, in order of construction. Not owning.
template <class T>
class TEndpunktListe
{
public:
  static const std::list<T *> & getListe() { return liste(); }

protected:
  TEndpunktListe() = default;
  TEndpunktListe(const TEndpunktListe &) = delete;
  TEndpunktListe & operator=(const TEndpunktListe &) = delete;
  ~TEndpunktListe() = default;

  // Called by the final class's constructor and destructor, where the object is of its class.
  static void trageEin(T * endpunkt) { liste().push_back(endpunkt); }
  static void trageAus(T * endpunkt) { liste().remove(endpunkt); }

private:
  static std::list<T *> & liste()
  {
    static std::list<T *> alle;
    return alle;
  }
};

// A block of end points: the label, " {", one end point a line, "}". Schreibe writes one record.
template <class T, class Schreibe>
void schreibeEndpunktBlock(std::ostream & aus, const char * marke, const std::list<T *> & liste, Schreibe schreibe)
{
  aus << marke << " {" << std::endl;
  for (const T * endpunkt : liste)
  {
    schreibe(*endpunkt, aus);
    aus << std::endl;
  }
  aus << "}" << std::endl;
}

// Reads such a block: label and brace are passed over, then records up to "}". Erzeuge makes an
// empty end point and lies returns whether its record read; an unreadable record is deleted again
// and ends the reading with the stream failed, as does the end of the input.
template <class T, class Erzeuge, class Lies>
bool leseEndpunktBlock(std::istream & ein, const char * marke, Erzeuge erzeuge, Lies lies)
{
  std::string wort;
  char zeichen = 0;
  if (!(ein >> wort >> zeichen))
    return false;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return true;
    ein.putback(zeichen);
    T * endpunkt = erzeuge();
    if (!lies(*endpunkt, ein))
    {
      CLog::fehler(std::string(marke) + ": ein Eintrag ist unlesbar; das Lesen endet");
      delete endpunkt;
      ein.setstate(std::ios::failbit);
      return false;
    }
  }
  CLog::fehler(std::string(marke) + ": der Block endet vor seiner schliessenden Klammer");
  ein.setstate(std::ios::failbit);
  return false;
}
