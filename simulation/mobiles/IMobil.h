#pragma once

#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

#include <string>

// How buildings and the path system see a moving object.
class NORVELT_API IMobil : public ISchnittstelle
{
public:
  ~IMobil() override = default;

  // Brings a travelling object to a safe place when the ground under its edge changed.
  // The access kind of the object's network ("UrlauberZugang", "KfzZugang", ...).
  virtual const std::string & getZugangsArt() const = 0;
  // Brings a travelling object to a safe place when the ground under its edge changed.
  virtual void teleportiereBewegendesMobilInSicherheit() = 0;
};
