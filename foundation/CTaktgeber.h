#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CEreignis0.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The tick source of one period: a timing wheel with one event per slot. Each step fires the
// current slot and moves on, so a connection in a slot is called every period-th step. Only the slots
// that hold a connection exist: the memory follows the registrations, not the period, so a clock
// period of a billion steps read from a data file costs what a period of five does.
class BRODMIN_API CTaktgeber
{
public:
  // A period of 0, or one that is negative as a signed number, gives a wheel without slots that
  // refuses every registration (logged) and whose steps call nobody.
  explicit CTaktgeber(std::uint32_t periode);
  virtual ~CTaktgeber();
  CTaktgeber(const CTaktgeber &) = delete;
  CTaktgeber & operator=(const CTaktgeber &) = delete;

  void schritt();

  // Registers at once in the slot phase positions ahead of the current one (phase 0: the slot
  // that fires at the next step, or the one firing right now when called from its handler).
  void AnmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t phase);
  // Joins the slot that fires next once the current step has ended.
  void VerspaetetAnmeldenAnTakt(CEreignisVerbindung0 * verbindung);
  // Removes the connection at once from whatever slot holds it.
  void AbmeldenVonTakt(CEreignisVerbindung0 * verbindung);
  // Removes the connection from every slot once the current step has ended.
  void VerspaetetAbmeldenVonTakt(CEreignisVerbindung0 * verbindung);

  bool istImSchritt() const;
  void stop();
  void start();
  bool istAngemeldet(CEreignisVerbindung0 * verbindung) const;

  // The number of slots: the period, or 0 for a wheel whose period was refused.
  int getAnzahlAngemeldete() const;
  // The period asked for at construction, also when it was refused.
  std::uint32_t getPeriode() const { return mPeriode; }
  // The number of connections registered over all slots.
  int getAnzahlVerbindungenZumTakt() const;
  // The slots that exist now: at most one for each connection registered.
  std::size_t getAnzahlBelegteSchlitze() const;

  // Whether a wheel of that period can exist; logs the refusal otherwise.
  static bool pruefePeriode(std::uint32_t periode);

private:
  void AnmeldeListeAbarbeiten();
  void AbmeldeListeAbarbeiten();
  void resizeEreignisListe(std::uint32_t periode);
  void entleereEreignisListe();
  // The slot's event, made on first use.
  CEreignis0 & schlitz(std::uint32_t nummer);
  // Drops the slots nobody is registered in (never while a slot fires).
  void vergissLeereSchlitze();

  std::vector<CEreignisVerbindung0 *> mAnmeldungen;
  std::vector<CEreignisVerbindung0 *> mAbmeldungen;
  std::uint32_t mPeriode;
  bool mGestoppt = false;
  std::uint32_t mSchlitze = 0;                             // the period, or 0 when it was refused
  std::map<std::uint32_t, std::unique_ptr<CEreignis0>> mRing; // the occupied slots by position
  std::uint32_t mAktuellerSchlitz = 0;                     // the slot that fires at the next step
  bool mImSchritt = false;
};
