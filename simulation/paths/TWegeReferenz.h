#pragma once

#include <cstddef>
#include <istream>
#include <map>
#include <ostream>
#include <string>

// A reference to a path node or edge by its identifier text, bound to the live object through a
// registry of all references of its kind. Holders are often read from a save game before the
// object exists, and objects are rebuilt while the player builds; so the object binds every
// reference that names it when it is made and unbinds them when it goes, and a reference keeps
// its name while unbound. "#0" names nothing and is never registered.
//
// TObjekt supplies the static lookup getObjekt(text) and the text getObjektID(). Each kind has a
// registry of its own: a multimap from identifier text to reference, equal texts in the order
// they were entered.
template <class TObjekt>
class TWegeReferenz
{
public:
  using TRegister = std::multimap<std::string, TWegeReferenz *>;

  TWegeReferenz() = default;
  explicit TWegeReferenz(std::istream & ein) { lese(ein); }
  TWegeReferenz(const TWegeReferenz & andere) : mpObjekt(andere.mpObjekt), mID(andere.getID()) { registriere(); }
  ~TWegeReferenz() { deregistriere(); }

  TWegeReferenz & operator=(const TWegeReferenz & andere)
  {
    if (this == &andere)
      return *this;
    deregistriere();
    mpObjekt = andere.mpObjekt;
    mID = andere.getID();
    registriere();
    return *this;
  }

  TWegeReferenz & operator=(TObjekt * objekt)
  {
    deregistriere();
    mpObjekt = objekt;
    if (objekt != nullptr)
    {
      mID = objekt->getObjektID();
      registriere();
    }
    return *this;
  }

  // The bound object, or null while the reference names nothing or its object does not exist.
  TObjekt * get() const { return mpObjekt; }
  TObjekt * operator->() const { return mpObjekt; }
  TObjekt & operator*() const { return *mpObjekt; }
  explicit operator bool() const { return mpObjekt != nullptr; }
  // The name, "#0" for none; kept while the object is gone.
  const std::string & getID() const { return mIDVomObjekt ? mpObjekt->getObjektID() : mID; }
  bool istLeer() const { return !mIDVomObjekt && mID == mcKeine; }

  // Reads one word: "#0" leaves the reference empty, any other word names an object, bound at
  // once when it exists. A failed read leaves the reference empty.
  void lese(std::istream & ein)
  {
    deregistriere();
    std::string wort;
    if (!(ein >> wort) || wort == mcKeine)
      return;
    mID = wort;
    mpObjekt = TObjekt::getObjekt(mID);
    registriere();
  }

  void schreibe(std::ostream & aus) const { aus << getID() << ' '; }

  // Called by the objects: points every reference that names the identifier at the object, or
  // at nothing when the object goes.
  static void binde(const std::string & id, TObjekt * objekt)
  {
    auto bereich = alleReferenzen().equal_range(id);
    for (auto it = bereich.first; it != bereich.second; ++it)
      it->second->mpObjekt = objekt;
  }

  static std::size_t getAnzahlRegistriert() { return alleReferenzen().size(); }

  // For the route search, which copies states by the thousand while the graphs stand still: takes
  // the other's object and name without entering the registry. Such a reference must not outlive
  // the search; verankere enters it once it has to (a copy constructed from it always registers).
  // A reference set to an object this way reads the name from the object when asked, instead of
  // copying it: the name lies elsewhere in the object's memory and each copy would fetch it.
  void setzeFluechtig(const TWegeReferenz & andere)
  {
    deregistriere();
    mpObjekt = andere.mpObjekt;
    mIDVomObjekt = andere.mIDVomObjekt;
    if (!mIDVomObjekt && andere.mID != mcKeine)
      mID = andere.mID;
  }
  void setzeFluechtig(TObjekt * objekt)
  {
    deregistriere();
    if (objekt == nullptr)
      return;
    mpObjekt = objekt;
    mIDVomObjekt = true;
  }
  // Asks for the object's name ahead of verankere, so that anchoring a whole route waits for its
  // objects' memory once instead of once for each. Always inlined: the compiler counts a function
  // that only prefetches as free of effects and drops its calls.
  [[gnu::always_inline]] void bereiteVerankernVor() const
  {
    __builtin_prefetch(&mID);
    if (mIDVomObjekt)
      __builtin_prefetch(&mpObjekt->getObjektID());
  }
  void verankere()
  {
    if (mRegistriert)
      return;
    if (mIDVomObjekt)
    {
      mID = mpObjekt->getObjektID();
      mIDVomObjekt = false;
    }
    registriere();
  }
  static const TRegister & getRegister() { return alleReferenzen(); }

private:
  static inline const std::string mcKeine = "#0";

  static TRegister & alleReferenzen()
  {
    static TRegister alle;
    return alle;
  }

  void registriere()
  {
    if (mID != mcKeine)
    {
      // A multimap puts a new entry after the equal ones, in the order they were entered.
      mEintrag = alleReferenzen().emplace(mID, this);
      mRegistriert = true;
    }
  }

  // Small enough to be inlined where the search resets its transient references, which are never
  // registered; the registry's part stays out of line.
  void deregistriere()
  {
    if (mRegistriert)
      trageAus();
    // Looked at by hand: a transient reference's name is always "#0", and comparing strings
    // would cost a library call for every state the search touches.
    if (mID.size() != 2 || mID[0] != '#' || mID[1] != '0')
      mID = mcKeine;
    mIDVomObjekt = false;
    mpObjekt = nullptr;
  }

  [[gnu::noinline]] void trageAus()
  {
    mRegistriert = false;
    // The entry's own position: a busy edge is named by thousands of route references, and
    // searching them for this one made every step of a crowded resort crawl.
    alleReferenzen().erase(mEintrag);
  }

  TObjekt * mpObjekt = nullptr;
  std::string mID = mcKeine;
  bool mRegistriert = false;
  bool mIDVomObjekt = false; // transient: the name is the object's, mID holds none
  // Valid while mRegistriert: a multimap entry stays where it is until it is erased.
  typename TRegister::iterator mEintrag{};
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
