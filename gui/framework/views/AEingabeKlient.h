#pragma once

#include "gui/framework/PavrinAPI.h"

class CEingabe;

// Access to the input facade, which registers itself here for its lifetime.
class PAVRIN_API AEingabeKlient
{
public:
  AEingabeKlient() = default;
  AEingabeKlient(const AEingabeKlient &) = default;
  AEingabeKlient & operator=(const AEingabeKlient &) = default;
  virtual ~AEingabeKlient() = default;

protected:
  static CEingabe & getEingabe() { return *mspEingabe; }
  static bool existiertEingabe() { return mspEingabe != nullptr; }

private:
  friend class CEingabe;

  static void setEingabe(CEingabe * eingabe) { mspEingabe = eingabe; }

  static CEingabe * mspEingabe;
};
