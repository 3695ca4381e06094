/*
 * Lets clients reach one CSchleusenVerwaltung through a shared static pointer. The setter is
 * private, so derived classes can read the pointer but only the friend CSchleusenVerwaltung can
 * set or clear it. getSchleusenVerwaltung dereferences it unchecked, so
 * existiertSchleusenVerwaltung must hold first.
 */
#pragma once

#include "simulation/NorveltAPI.h"

class CSchleusenVerwaltung;

// Service access to the lock manager, which the module manager owns.
class NORVELT_API ASchleusenVerwaltungKlient
{
public:
  ASchleusenVerwaltungKlient(const ASchleusenVerwaltungKlient &) = default;
  ASchleusenVerwaltungKlient & operator=(const ASchleusenVerwaltungKlient &) { return *this; }
  virtual ~ASchleusenVerwaltungKlient() = default;

  static CSchleusenVerwaltung & getSchleusenVerwaltung() { return *mspSchleusenVerwaltung; }
  static bool existiertSchleusenVerwaltung() { return mspSchleusenVerwaltung != nullptr; }

protected:
  ASchleusenVerwaltungKlient() = default;

private:
  friend class CSchleusenVerwaltung;
  static void setSchleusenVerwaltung(CSchleusenVerwaltung * verwaltung) { mspSchleusenVerwaltung = verwaltung; }
  static CSchleusenVerwaltung * mspSchleusenVerwaltung;
};
