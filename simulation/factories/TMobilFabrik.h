#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CID.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/factories/TAbstrakteFabrik.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/IMobilFabrik.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

// The layer every factory of moving objects shares (staff, guests, cars, aircraft): the factory
// carries a name under which it is registered and saves find it, stamps each product with itself,
// and announces every mobile handed back to it before it is destroyed, so that the path system can
// take it out of the movement scheduler. Nothing is pooled: a recycled mobile is deleted.
//
// Typ: CMobilTyp or derived from it. Produkt: derived from CMobil, constructible from a Typ, with
// the static setFabrik that TAbstrakteFabrik asks for.
template <class Typ, class Produkt>
class TMobilFabrik : public TAbstrakteFabrik<Typ, Produkt>, public IMobilFabrik, public AWegeSystemKlient
{
public:
  using TBasis = TAbstrakteFabrik<Typ, Produkt>;
  using TBasis::recycle;

  explicit TMobilFabrik(const std::string & name) : mName(name)
  {
    if (!CMobilFabrikRegistratur::registriereMobilFabrik(mName, this))
      CLog::fehler("Mobilfabrik \"" + mName + "\" ist schon registriert; die erste bleibt");
  }
  TMobilFabrik(const TMobilFabrik &) = delete;
  TMobilFabrik & operator=(const TMobilFabrik &) = delete;
  // The products go in the template's destructor: announced as recycled products, never as
  // recycled mobiles.
  ~TMobilFabrik() override { CMobilFabrikRegistratur::deregistriereMobilFabrik(mName, this); }

  CMobil * getMobil(const CID & id) override
  {
    for (Produkt * produkt : TBasis::getProduktListe())
      if (produkt != nullptr && produkt->CProdukt::getID().getText() == id.getText())
        return produkt;
    return nullptr;
  }

  int getAnzahlPrototypen() override { return static_cast<int>(TBasis::getPrototypListe().size()); }

  Typ * getZufaelligenPrototyp() override { return TBasis::getZufaelligenPrototyp(); }

  // Announced as a mobile first, then recycled as a product; the object is gone afterwards.
  void recycle(CMobil & mobil) override
  {
    mEreignisMobilRecycle.feuern(mobil);
    Produkt * produkt = dynamic_cast<Produkt *>(&mobil);
    if (produkt == nullptr)
    {
      CLog::fehler("Mobil " + mobil.getMobilID().getText() + " ist kein Produkt der Fabrik " + mName);
      return;
    }
    TBasis::recycle(produkt);
  }

  bool istProdukt(CMobil * mobil) override
  {
    for (Produkt * produkt : TBasis::getProduktListe())
      if (static_cast<CMobil *>(produkt) == mobil)
        return true;
    return false;
  }

  const std::string & getFabrikName() const override { return mName; }

  // One block of a factory file, "{" type records "}": the products and prototypes go first, then
  // each record becomes a prototype (Typ's stream constructor). A record that cannot be read is
  // logged and dropped, and the block ends there, as it does at the end of the input. False when
  // the block did not end at its closing brace. pruefeTyp, where given, says why a record read whole
  // is no type this factory may make (empty when it is): such a record is named with its line and
  // left out, and the block goes on. With beliebigeOeffnung the block's first character is taken
  // whatever it is (another than "{" is named with its line).
  bool ladePrototypBlock(std::istream & ein, const std::function<std::string(const Typ &)> & pruefeTyp = {},
                         bool beliebigeOeffnung = false)
  {
    TBasis::loescheAlleProdukte();
    TBasis::loescheAllePrototypen();
    CZeilenZaehler zeilen;
    const std::string was = mName + ": der Typenblock";
    if (!beliebigeOeffnung)
    {
      if (!leseMarke(ein, '{', was))
        return false;
    }
    else if (!leseUngepruefteMarke(ein, '{', was))
    {
      if (!ein.bad())
      {
        ein.clear(ein.rdstate() & ~std::ios::failbit);
        verletzeLeseRegel(ein, was + ": \"{\" fehlt, die Datei ist zu Ende");
      }
      return false;
    }
    return leseEintraegeBisSchluss(ein, was, [&]() {
      const std::int64_t zeile = pruefeTyp ? zeilen.zeile(ein) : 0;
      // A record's own reader may fail the stream without a word: its line is named then.
      const CStummerFehlerWaechter waechter(ein);
      auto * typ = new Typ(ein);
      if (!ein)
      {
        waechter.pruefe(ein, mName + ": der Typ " + typ->getName().substr(0, 80));
        CLog::fehler(mName + ": Typ " + typ->getName() + " unlesbar; der Block endet hier");
        delete typ;
        return false;
      }
      if (const std::string grund = pruefeTyp ? pruefeTyp(*typ) : std::string(); !grund.empty())
      {
        meldeEintragsFehler(ein, mName + ": " + grund, zeile);
        delete typ;
        return true;
      }
      TBasis::fuegePrototypHinzu(typ);
      return true;
    });
  }

  // The factory's save block: the kind's tag, then "{" and the count when there are products, each
  // product's record on a line of its own, "}".
  void schreibeProdukte(std::ostream & aus, const std::string & kennung) const
  {
    aus << kennung << '{';
    CSpielstandPruefung::schreibeAnzahl(aus, TBasis::getProduktListe().size());
    aus << '\n' << std::flush;
    for (const Produkt * produkt : TBasis::getProduktListe())
      aus << *produkt << '\n' << std::flush;
    aus << '}' << '\n' << std::flush;
  }

  // Reads a save block: one word (the tag, any word), all present products go (each announced as a
  // recycled product), then "{", the count where one was written, and the records up to "}"; a
  // missing opening or a count the records do not match fails the stream. A record whose type, or other reference the
  // product checks itself, named nothing is logged and dropped; a record without factory is this
  // factory's. Stops at the end of the input or a failed read.
  void leseProdukte(std::istream & ein)
  {
    std::string kennung;
    ein >> kennung;
    TBasis::loescheAlleProdukte();
    char zeichen = 0;
    if (ein >> zeichen && zeichen != '{')
      CSpielstandPruefung::fehler(ein, mName + ": die Liste oeffnet nicht mit \"{\"");
    std::int64_t stelleAnzahl = -1;
    const long long angekuendigt = ein ? CSpielstandPruefung::leseAnzahl(ein, stelleAnzahl) : -1;
    std::size_t gelesen = 0;
    while (ein >> zeichen)
    {
      if (zeichen == '}')
      {
        CSpielstandPruefung::pruefeAnzahl(ein, angekuendigt, gelesen, mName, stelleAnzahl);
        return;
      }
      ein.putback(zeichen);
      auto * produkt = new Produkt(ein);
      ++gelesen;
      if (!ein || !produkt->hatMobilTyp())
      {
        CLog::fehler(mName + ": Mobil " + produkt->getMobilID().getText() + " unlesbar oder ohne Typ; verworfen");
        // A save loads whole or not at all: a record dropped would make it another game.
        if (ein && CSpielstandPruefung::istAktiv())
          CSpielstandPruefung::fehler(ein, mName + ": Mobil " + produkt->getMobilID().getText() + " ohne Typ");
        delete produkt;
        if (!ein)
          return;
        continue;
      }
      if (!produkt->hatMobilFabrik() || &produkt->getMobilFabrik() != static_cast<IMobilFabrik *>(this))
      {
        if (produkt->hatMobilFabrik())
          CLog::fehler(mName + ": Mobil " + produkt->getMobilID().getText() + " nennt eine andere Fabrik");
        produkt->setMobilFabrik(*this);
      }
      TBasis::fuegeProduktHinzu(produkt);
    }
    CLog::fehler(mName + ": Block endet vor der schliessenden Klammer");
  }

  CEreignis1<CMobil &> mEreignisMobilRecycle; // before anything else happens to a recycled mobile

protected:
  Typ newPrototyp() override { return Typ(); }

  Produkt * newProdukt(const Typ & prototyp) override
  {
    Produkt * produkt = new Produkt(prototyp);
    produkt->setMobilFabrik(*this);
    return produkt;
  }

private:
  std::string mName;
};
