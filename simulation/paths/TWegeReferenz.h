#pragma once

#include <algorithm>
#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A reference to a path node or edge by its identifier text, bound to the live object through an
// anchor per identifier. Holders are often read from a save game before the object exists, and
// objects are rebuilt while the player builds; so the object binds every reference that names it
// when it is made and unbinds them when it goes, and a reference keeps its name while unbound.
// "#0" names nothing and is never registered.
//
// TObjekt supplies the static lookup getObjekt(text) and the text getObjektID(), and derives from
// TWegeVerankert<TObjekt>, where binde leaves the object's anchor. Each kind has anchors of its own.
//
// Moving objects re-point their references at every edge they enter, so everything but reading a
// name and making or losing an object is constant time: a reference set to a live object or copied
// from a registered one links itself into the anchor it finds through the object or the other
// reference; only lese and binde look an anchor up by its text.

template <class TObjekt>
class TWegeReferenz;

// One identifier's anchor: the references that name it, in the order they came (a list through
// the references themselves), and how many live objects have bound it. Freed as soon as it has
// neither, so that a world that is torn down and rebuilt leaves no anchors behind.
template <class TObjekt>
struct TWegeAnker
{
  std::string mName;
  TWegeReferenz<TObjekt> * mpErste = nullptr;
  TWegeReferenz<TObjekt> * mpLetzte = nullptr;
  int mAnzahlObjekte = 0; // more than one only while a broken save holds an identifier twice
  // Where in its text a reference read while no object had bound the identifier stood, for the
  // message when none ever does; -1 unknown.
  std::streamoff mStelle = -1;
  // Let go by a game's teardown (loeseAlle): an object that goes leaves the references empty even
  // while another object still holds the identifier. The next object bound under it clears it.
  bool mGeloest = false;
};

// The base by which an object keeps its anchor, so that pointing a reference at the object needs no
// search by text. Set by binde when the object is made; valid while the object lives.
template <class TObjekt>
class TWegeVerankert
{
public:
  TWegeVerankert() = default;
  // A copy is another object: it has no anchor until it binds one itself.
  TWegeVerankert(const TWegeVerankert &) {}
  TWegeVerankert & operator=(const TWegeVerankert &) { return *this; }
  ~TWegeVerankert() = default;

private:
  friend class TWegeReferenz<TObjekt>;
  TWegeAnker<TObjekt> * mpWegeAnker = nullptr;
};

template <class TObjekt>
class TWegeReferenz
{
public:
  // A snapshot of the registered references: identifier text and reference, in text order, equal
  // texts in the order they were entered.
  using TRegister = std::vector<std::pair<std::string, const TWegeReferenz *>>;

  TWegeReferenz() = default;
  explicit TWegeReferenz(std::istream & ein) { lese(ein); }
  TWegeReferenz(const TWegeReferenz & andere) : mpObjekt(andere.mpObjekt), mDarfVerwaisen(andere.mDarfVerwaisen)
  {
    trageEin(ankerWie(andere));
  }
  ~TWegeReferenz() { deregistriere(); }

  TWegeReferenz & operator=(const TWegeReferenz & andere)
  {
    if (this == &andere)
      return *this;
    TAnker * anker = ankerWie(andere);
    TObjekt * objekt = andere.mpObjekt;
    setzeUm(anker);
    mpObjekt = objekt;
    mDarfVerwaisen = andere.mDarfVerwaisen;
    return *this;
  }

  TWegeReferenz & operator=(TObjekt * objekt)
  {
    if (objekt == nullptr)
    {
      deregistriere();
      return *this;
    }
    setzeUm(ankerVon(*objekt));
    mpObjekt = objekt;
    return *this;
  }

  // The bound object, or null while the reference names nothing or its object does not exist.
  TObjekt * get() const { return mpObjekt; }
  TObjekt * operator->() const { return mpObjekt; }
  TObjekt & operator*() const { return *mpObjekt; }
  explicit operator bool() const { return mpObjekt != nullptr; }
  // The name, "#0" for none; kept while the object is gone.
  const std::string & getID() const
  {
    if (mpAnker != nullptr)
      return mpAnker->mName;
    return mIDVomObjekt ? mpObjekt->getObjektID() : mID; // "#0" unless mIDEigen
  }
  bool istLeer() const { return mpAnker == nullptr && !mIDVomObjekt && !mIDEigen; }

  // Reads one word: "#0" leaves the reference empty, any other word names an object, bound at
  // once when it exists. A failed read leaves the reference empty.
  void lese(std::istream & ein) { leseName(ein, false); }

  // The same for a holder that keeps the name of an object after it went (a building's access keeps
  // its connection edges' names while the graph takes the edges away): such a name in a save is no
  // fault, and the load's check passes it over. The mark goes with the name into copies.
  void leseVerwaisbar(std::istream & ein) { leseName(ein, true); }

  void schreibe(std::ostream & aus) const { aus << getID() << ' '; }

  // Called by the objects: points every reference that names the identifier at the object, or
  // at nothing when the object goes. An object binds its own identifier when it is made and
  // unbinds it when it goes, once each.
  static void binde(const std::string & id, TObjekt * objekt)
  {
    if (id == mcKeine)
      return;
    TAnker * anker = nullptr;
    if (objekt != nullptr)
    {
      anker = findeAnker(id);
      anker->mStelle = -1;
      anker->mGeloest = false;
      static_cast<TWegeVerankert<TObjekt> &>(*objekt).mpWegeAnker = anker;
      // A second object under one identifier (a broken save, refused) leaves the references with
      // the first, the one the lookup by name finds: a building's access must not take a node of
      // another graph or list for its own and delete it through its graph.
      if (++anker->mAnzahlObjekte > 1)
        return;
    }
    else
    {
      auto eintrag = alleAnker().find(id);
      if (eintrag == alleAnker().end())
        return;
      anker = eintrag->second.get();
      if (anker->mAnzahlObjekte > 0)
        --anker->mAnzahlObjekte;
      // Another object still holds the identifier: the references follow the one the lookup finds
      // (the object that goes has left the lookup before).
      if (anker->mAnzahlObjekte > 0 && !anker->mGeloest)
        objekt = TObjekt::getObjekt(id);
    }
    for (TWegeReferenz * referenz = anker->mpErste; referenz != nullptr; referenz = referenz->mpNaechste)
      referenz->mpObjekt = objekt;
    gibFreiWennUnbenutzt(anker);
  }

  // A whole game's teardown, before any owner frees what it holds: every registered reference
  // lets go of its object and keeps its name, so that no holder freed later reaches through one
  // into an object its owner may already have freed, or into the wrong object a broken save bound.
  // The objects still unbind themselves when they go; the anchors are left as they are.
  static void loeseAlle()
  {
    for (const auto & eintrag : alleAnker())
    {
      eintrag.second->mGeloest = true;
      for (TWegeReferenz * referenz = eintrag.second->mpErste; referenz != nullptr; referenz = referenz->mpNaechste)
        referenz->mpObjekt = nullptr;
    }
  }

  static std::size_t getAnzahlRegistriert() { return msAnzahlRegistriert; }

  // An identifier that registered references (other than those read by leseVerwaisbar) name while
  // no live object has bound it, the one whose reference stood first in the text read (those
  // without a place last, by name), and that place; false when every named object lives. Once a
  // save's path system is read, such a name is an object the save does not hold.
  static bool findeUngebundenen(std::string & name, std::streamoff & stelle)
  {
    const TAnker * erster = nullptr;
    const auto frueher = [](const TAnker & a, const TAnker & b) {
      if ((a.mStelle < 0) != (b.mStelle < 0))
        return a.mStelle >= 0;
      return a.mStelle != b.mStelle ? a.mStelle < b.mStelle : a.mName < b.mName;
    };
    for (const auto & eintrag : alleAnker())
    {
      const TAnker & anker = *eintrag.second;
      if (anker.mAnzahlObjekte == 0 && (erster == nullptr || frueher(anker, *erster)) && hatPflichtVerweis(anker) &&
          TObjekt::getObjekt(anker.mName) == nullptr)
        erster = &anker;
    }
    if (erster == nullptr)
      return false;
    name = erster->mName;
    stelle = erster->mStelle;
    return true;
  }
  // Identifiers that a live object or a registered reference holds.
  static std::size_t getAnzahlAnker() { return alleAnker().size(); }

  // For the route search, which copies states by the thousand while the graphs stand still: takes
  // the other's object and name without entering the registry. Such a reference must not outlive
  // the search; verankere enters it once it has to (a copy constructed from it always registers).
  // A reference set to an object this way reads the name from the object when asked, instead of
  // copying it: the name lies elsewhere in the object's memory and each copy would fetch it.
  void setzeFluechtig(const TWegeReferenz & andere)
  {
    if (this == &andere)
      return;
    deregistriere();
    mpObjekt = andere.mpObjekt;
    mIDVomObjekt = andere.mIDVomObjekt;
    if (andere.mpAnker != nullptr || andere.mIDEigen)
    {
      mID = andere.getID();
      mIDEigen = true;
    }
  }
  void setzeFluechtig(TObjekt * objekt)
  {
    deregistriere();
    if (objekt == nullptr)
      return;
    mpObjekt = objekt;
    mIDVomObjekt = true;
  }
  // Asks for the object's anchor ahead of verankere, so that anchoring a whole route waits for its
  // objects' memory once instead of once for each. Always inlined: the compiler counts a function
  // that only prefetches as free of effects and drops its calls.
  [[gnu::always_inline]] void bereiteVerankernVor() const
  {
    if (mIDVomObjekt)
      __builtin_prefetch(&static_cast<const TWegeVerankert<TObjekt> &>(*mpObjekt).mpWegeAnker);
  }
  void verankere()
  {
    if (mpAnker != nullptr)
      return;
    TAnker * anker = mIDVomObjekt ? ankerVon(*mpObjekt) : mIDEigen ? findeAnker(mID) : nullptr;
    mIDVomObjekt = false;
    vergissEigenenNamen();
    trageEin(anker);
  }

  static TRegister getRegister()
  {
    std::vector<const TAnker *> anker;
    anker.reserve(alleAnker().size());
    for (const auto & eintrag : alleAnker())
      anker.push_back(eintrag.second.get());
    std::sort(anker.begin(), anker.end(), [](const TAnker * a, const TAnker * b) { return a->mName < b->mName; });
    TRegister eintraege;
    eintraege.reserve(msAnzahlRegistriert);
    for (const TAnker * einer : anker)
      for (const TWegeReferenz * referenz = einer->mpErste; referenz != nullptr; referenz = referenz->mpNaechste)
        eintraege.emplace_back(einer->mName, referenz);
    return eintraege;
  }

private:
  using TAnker = TWegeAnker<TObjekt>;
  using TAlleAnker = std::unordered_map<std::string, std::unique_ptr<TAnker>>;

  static inline const std::string mcKeine = "#0";
  static inline std::size_t msAnzahlRegistriert = 0;

  // Never destroyed: references that live in objects torn down at the end of the process still
  // leave their anchors then.
  static TAlleAnker & alleAnker()
  {
    static TAlleAnker * alle = new TAlleAnker;
    return *alle;
  }

  // The anchor of that text, made when there is none yet; null for "#0".
  static TAnker * findeAnker(const std::string & name)
  {
    if (name == mcKeine)
      return nullptr;
    auto & eintrag = alleAnker()[name];
    if (!eintrag)
    {
      eintrag = std::make_unique<TAnker>();
      eintrag->mName = name;
    }
    return eintrag.get();
  }

  // The object's own anchor; an object that never bound one is found by its text.
  static TAnker * ankerVon(const TObjekt & objekt)
  {
    TAnker * anker = static_cast<const TWegeVerankert<TObjekt> &>(objekt).mpWegeAnker;
    return anker != nullptr ? anker : findeAnker(objekt.getObjektID());
  }

  // The anchor a copy of the other enters: the other's own, its object's for a transient one, or
  // the one of its name.
  static TAnker * ankerWie(const TWegeReferenz & andere)
  {
    if (andere.mpAnker != nullptr)
      return andere.mpAnker;
    if (andere.mIDVomObjekt)
      return ankerVon(*andere.mpObjekt);
    return andere.mIDEigen ? findeAnker(andere.mID) : nullptr;
  }

  void leseName(std::istream & ein, bool darfVerwaisen)
  {
    deregistriere();
    mDarfVerwaisen = darfVerwaisen;
    std::string wort;
    if (!(ein >> wort) || wort == mcKeine)
      return;
    trageEin(findeAnker(wort));
    mpObjekt = TObjekt::getObjekt(wort);
    // Asked only of a good stream: tellg fails one that reached the end.
    if (mpObjekt == nullptr && !darfVerwaisen && mpAnker->mStelle < 0 && ein.good())
      mpAnker->mStelle = ein.tellg();
  }

  static bool hatPflichtVerweis(const TAnker & anker)
  {
    for (const TWegeReferenz * referenz = anker.mpErste; referenz != nullptr; referenz = referenz->mpNaechste)
      if (!referenz->mDarfVerwaisen)
        return true;
    return false;
  }

  static void gibFreiWennUnbenutzt(TAnker * anker)
  {
    if (anker->mAnzahlObjekte > 0 || anker->mpErste != nullptr)
      return;
    auto eintrag = alleAnker().find(anker->mName);
    if (eintrag != alleAnker().end() && eintrag->second.get() == anker)
      alleAnker().erase(eintrag);
  }

  // Leaves the old anchor and enters the new one, last in its list as a fresh entry would be; the
  // old anchor is only freed once it is left, so that it may be the new one too.
  void setzeUm(TAnker * anker)
  {
    if (anker != nullptr && anker == mpAnker)
    {
      haengeAus();
      haengeEin(anker);
      return;
    }
    deregistriere();
    trageEin(anker);
  }

  // Enters an empty reference into an anchor, null for none.
  void trageEin(TAnker * anker)
  {
    if (anker == nullptr)
      return;
    haengeEin(anker);
    ++msAnzahlRegistriert;
  }

  void haengeEin(TAnker * anker)
  {
    mpAnker = anker;
    mpVorige = anker->mpLetzte;
    mpNaechste = nullptr;
    if (mpVorige != nullptr)
      mpVorige->mpNaechste = this;
    else
      anker->mpErste = this;
    anker->mpLetzte = this;
  }

  void haengeAus()
  {
    if (mpVorige != nullptr)
      mpVorige->mpNaechste = mpNaechste;
    else
      mpAnker->mpErste = mpNaechste;
    if (mpNaechste != nullptr)
      mpNaechste->mpVorige = mpVorige;
    else
      mpAnker->mpLetzte = mpVorige;
    mpVorige = nullptr;
    mpNaechste = nullptr;
  }

  // Small enough to be inlined where the search resets its transient references, which are never
  // registered; the registry's part stays out of line.
  void deregistriere()
  {
    if (mpAnker != nullptr)
      trageAus();
    vergissEigenenNamen();
    mIDVomObjekt = false;
    mpObjekt = nullptr;
  }

  void vergissEigenenNamen()
  {
    if (!mIDEigen)
      return;
    mID = mcKeine;
    mIDEigen = false;
  }

  [[gnu::noinline]] void trageAus()
  {
    TAnker * anker = mpAnker;
    haengeAus();
    mpAnker = nullptr;
    --msAnzahlRegistriert;
    gibFreiWennUnbenutzt(anker);
  }

  TObjekt * mpObjekt = nullptr;
  TAnker * mpAnker = nullptr; // set while registered; the name is the anchor's then
  TWegeReferenz * mpVorige = nullptr; // neighbours in the anchor's list
  TWegeReferenz * mpNaechste = nullptr;
  std::string mID = mcKeine; // the name of an unregistered reference that does not read it from its object
  bool mIDEigen = false; // mID holds a name, not "#0": spares the search's resets a string compare
  bool mIDVomObjekt = false; // transient: the name is the object's, mID holds none
  bool mDarfVerwaisen = false; // read by leseVerwaisbar
};

template <class TObjekt>
std::ostream & operator<<(std::ostream & aus, const TWegeReferenz<TObjekt> & referenz)
{
  referenz.schreibe(aus);
  return aus;
}

template <class TObjekt>
std::istream & operator>>(std::istream & ein, TWegeReferenz<TObjekt> & referenz)
{
  referenz.lese(ein);
  return ein;
}
