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
  TWegeReferenz(const TWegeReferenz & andere) : mpObjekt(andere.mpObjekt), mID(andere.mID) { registriere(); }
  ~TWegeReferenz() { deregistriere(); }

  TWegeReferenz & operator=(const TWegeReferenz & andere)
  {
    if (this == &andere)
      return *this;
    deregistriere();
    mpObjekt = andere.mpObjekt;
    mID = andere.mID;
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
  const std::string & getID() const { return mID; }
  bool istLeer() const { return mID == mcKeine; }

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

  void schreibe(std::ostream & aus) const { aus << mID << ' '; }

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
  void setzeFluechtig(const TWegeReferenz & andere)
  {
    deregistriere();
    mpObjekt = andere.mpObjekt;
    mID = andere.mID;
  }
  void setzeFluechtig(TObjekt * objekt)
  {
    deregistriere();
    if (objekt == nullptr)
      return;
    mpObjekt = objekt;
    mID = objekt->getObjektID();
  }
  void verankere()
  {
    if (!mRegistriert)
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
      mEintrag = alleReferenzen().emplace_hint(alleReferenzen().upper_bound(mID), mID, this);
      mRegistriert = true;
    }
  }

  void deregistriere()
  {
    if (mRegistriert)
    {
      mRegistriert = false;
      // The entry's own position: a busy edge is named by thousands of route references, and
      // searching them for this one made every step of a crowded resort crawl.
      alleReferenzen().erase(mEintrag);
    }
    if (mID != mcKeine)
      mID = mcKeine;
    mpObjekt = nullptr;
  }

  TObjekt * mpObjekt = nullptr;
  std::string mID = mcKeine;
  bool mRegistriert = false;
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
