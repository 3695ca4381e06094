/*
 * Gives access to one CAutoSpeicherer through a static pointer that all clients share. It starts
 * as null and getAutoSpeicherer dereferences it unchecked, so ask existiertAutoSpeicherer first.
 * The objects hold no data, so assignment has nothing to copy.
 */
#pragma once

#include "simulation/NorveltAPI.h"

class CAutoSpeicherer;

// Service access to the auto-save object, which the module manager owns.
class NORVELT_API AAutoSpeichererKlient
{
public:
  AAutoSpeichererKlient(const AAutoSpeichererKlient &) = default;
  AAutoSpeichererKlient & operator=(const AAutoSpeichererKlient &) { return *this; }
  virtual ~AAutoSpeichererKlient() = default;

  static CAutoSpeicherer & getAutoSpeicherer() { return *mspAutoSpeicherer; }
  static bool existiertAutoSpeicherer() { return mspAutoSpeicherer != nullptr; }

protected:
  AAutoSpeichererKlient() = default;

  static void setAutoSpeicherer(CAutoSpeicherer * speicherer) { mspAutoSpeicherer = speicherer; }

private:
  friend class CAutoSpeicherer;
  static CAutoSpeicherer * mspAutoSpeicherer;
};
