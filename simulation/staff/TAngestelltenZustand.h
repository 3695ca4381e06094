#pragma once

#include "foundation/CLog.h"
#include "foundation/CText.h"

#include <istream>
#include <map>
#include <ostream>
#include <string>

// The state pattern every staff kind follows. Each kind K has one abstract state base TBasis
// (derived from this template) and one class per state with exactly one object; the staff member
// holds a pointer to its current state and hands it every arrival at a node. The states hold no
// data of their own, so any number of staff members share them.
//
// A state's name is at once its key in the kind's registry, the text the staff window shows as its
// description and the form in which it is saved (between double quotes). The registry is made on
// first use; a second state under a name already present is not entered, the first stays.
template <class K, class TBasis>
class TAngestelltenZustand
{
public:
  using TRegister = std::map<std::string, TBasis *>;

  TAngestelltenZustand(const TAngestelltenZustand &) = delete;
  TAngestelltenZustand & operator=(const TAngestelltenZustand &) = delete;
  virtual ~TAngestelltenZustand() = default;

  // What an arrival of the staff member at a node means in this state.
  virtual void entscheide(K & angestellter) = 0;
  // The exit action, run on the old state before a change.
  virtual void verlasse(K & angestellter) = 0;
  // The entry action, run on the new state after a change.
  virtual void betrete(K & angestellter) = 0;
  const std::string & getName() const { return mName; }

  // The registered states by name; only the states made so far are in it.
  static const TRegister & getRegister() { return alleZustaende(); }

  // The name between double quotes, nothing before or after it.
  static void schreibeZustand(std::ostream & aus, const TBasis * zustand) { aus << CText(zustand->getName()); }

protected:
  explicit TAngestelltenZustand(const std::string & name) : mName(name) {}

  // Called by the kind's base constructor, where the object already is a TBasis.
  static void registriere(const std::string & name, TBasis * zustand)
  {
    if (!alleZustaende().emplace(name, zustand).second)
      CLog::fehler("Zustand \"" + name + "\" gibt es schon; der erste bleibt");
  }
  static TBasis * findeZustand(const std::string & name)
  {
    auto eintrag = alleZustaende().find(name);
    return eintrag == alleZustaende().end() ? nullptr : eintrag->second;
  }

private:
  static TRegister & alleZustaende()
  {
    static TRegister alle;
    return alle;
  }

  const std::string mName;
};
