#pragma once

#include "foundation/CLog.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// What the three event kinds share: the connections in registration order, their count, the two
// queues of deferred changes and the firing loop. The event never owns its connections.
//
// The firing loop looks each connection up again before calling it and takes its successor before
// the call, so a handler may unregister itself (and have its owner delete it) while being called.
// Unregistering the successor at once ends the firing; other connections are therefore removed
// from inside a handler with abmeldenVerspaetet. The loop only compares addresses of connections
// it does not find any more, it never calls through them.
template <class TVerbindung>
class TEreignisBasis
{
public:
  TEreignisBasis() = default;
  TEreignisBasis(const TEreignisBasis &) = delete;
  TEreignisBasis & operator=(const TEreignisBasis &) = delete;

  virtual ~TEreignisBasis()
  {
    // A handler may destroy the very event that calls it (a window closed by its own button);
    // the firing loop must then return without touching this object again.
    if (mpZerstoertMarke != nullptr)
      *mpZerstoertMarke = true;
  }

  // Appends the connection. A connection stands at most once in the list: a second registration
  // would make the firing loop find the first entry again and again and never end.
  virtual void anmelden(TVerbindung * verbindung)
  {
    if (verbindung == nullptr)
    {
      CLog::fehler("Ereignis: leere Verbindung nicht angemeldet");
      return;
    }
    if (std::find(mVerbindungen.begin(), mVerbindungen.end(), verbindung) != mVerbindungen.end())
    {
      CLog::warnung("Ereignis: Verbindung ist schon angemeldet, zweite Anmeldung verworfen");
      return;
    }
    mVerbindungen.push_back(verbindung);
    ++mAnzahl;
  }

  // Removes the connection at once; one that is not registered changes nothing.
  virtual void abmelden(TVerbindung * verbindung)
  {
    if (std::erase(mVerbindungen, verbindung) > 0)
      --mAnzahl;
  }

  // Queues the connection for registration after the end of the current (or else the next) firing.
  virtual void anmeldenVerspaetet(TVerbindung * verbindung) { merkeVor(mAnmeldungen, verbindung); }

  // Queues the connection for removal after the end of the current (or else the next) firing;
  // it is still called by that firing.
  virtual void abmeldenVerspaetet(TVerbindung * verbindung) { merkeVor(mAbmeldungen, verbindung); }

  // Registrations minus successful removals.
  int getAnzahl() const { return mAnzahl; }

protected:
  bool enthaelt(TVerbindung * verbindung) const
  {
    return std::find(mVerbindungen.begin(), mVerbindungen.end(), verbindung) != mVerbindungen.end();
  }

  // Runs one firing; rufe(connection) makes the call with the event's arguments.
  template <class FRufe>
  void feuereMit(FRufe rufe)
  {
    bool zerstoert = false;
    bool * aeussereMarke = mpZerstoertMarke;
    mpZerstoertMarke = &zerstoert;

    mFeuert = true;
    mpNaechsteVerbindung = mVerbindungen.empty() ? nullptr : mVerbindungen.front();
    std::size_t vermutet = 0; // where the next connection stood when it was taken
    while (mpNaechsteVerbindung != nullptr)
    {
      TVerbindung * aktuelle = mpNaechsteVerbindung;
      mpAktuelleVerbindung = aktuelle;
      const std::size_t stelle = finde(aktuelle, vermutet);
      if (stelle == mVerbindungen.size())
      {
        mpNaechsteVerbindung = nullptr;
        break;
      }
      vermutet = stelle + 1;
      mpNaechsteVerbindung = vermutet < mVerbindungen.size() ? mVerbindungen[vermutet] : nullptr;
      rufe(*aktuelle);
      if (zerstoert)
      {
        if (aeussereMarke != nullptr)
          *aeussereMarke = true;
        return;
      }
    }
    mpZerstoertMarke = aeussereMarke;
    mFeuert = false;

    // Removals before additions, so a connection queued in both ends up registered, at the end.
    std::vector<TVerbindung *> abmeldungen;
    abmeldungen.swap(mAbmeldungen);
    for (TVerbindung * verbindung : abmeldungen)
      abmelden(verbindung);
    std::vector<TVerbindung *> anmeldungen;
    anmeldungen.swap(mAnmeldungen);
    for (TVerbindung * verbindung : anmeldungen)
      anmelden(verbindung);
  }

  // Hands the registered connections over (for an event that owns them) and leaves the list empty.
  std::vector<TVerbindung *> entnehmeVerbindungen()
  {
    std::vector<TVerbindung *> verbindungen;
    verbindungen.swap(mVerbindungen);
    mAnzahl = 0;
    return verbindungen;
  }

private:
  static void merkeVor(std::vector<TVerbindung *> & liste, TVerbindung * verbindung)
  {
    if (std::find(liste.begin(), liste.end(), verbindung) == liste.end())
      liste.push_back(verbindung);
  }

  // Position of the connection, or the list size when it is gone. Usually the connection still
  // stands where its predecessor's successor was, which keeps a firing linear.
  std::size_t finde(TVerbindung * verbindung, std::size_t vermutet) const
  {
    if (vermutet < mVerbindungen.size() && mVerbindungen[vermutet] == verbindung)
      return vermutet;
    return static_cast<std::size_t>(
      std::find(mVerbindungen.begin(), mVerbindungen.end(), verbindung) - mVerbindungen.begin());
  }

  bool mFeuert = false;
  TVerbindung * mpAktuelleVerbindung = nullptr;
  TVerbindung * mpNaechsteVerbindung = nullptr;
  int mAnzahl = 0;
  std::vector<TVerbindung *> mVerbindungen;
  std::vector<TVerbindung *> mAbmeldungen;
  std::vector<TVerbindung *> mAnmeldungen;
  bool * mpZerstoertMarke = nullptr; // set while a firing runs
};
