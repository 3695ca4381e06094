#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "simulation/guests/CUrlauber.h"

#include <memory>

// The guests influenced by all staff of one kind, keyed by guest identity, with the connection that
// drops a guest's entry when the guest goes, so an entry never outlives its guest nor is found again
// under a reused address.
template <typename TListe>
class TBeeinflussteUrlauberListe
{
public:
  TBeeinflussteUrlauberListe()
    : mpVerbindung(std::make_unique<CEreignisBehandler1<TBeeinflussteUrlauberListe, CUrlauber *>>(
        this, &TBeeinflussteUrlauberListe::wennUrlauberZerstoert))
  {
    CUrlauber::anmeldenAnZerstoerung(mpVerbindung.get());
  }
  TBeeinflussteUrlauberListe(const TBeeinflussteUrlauberListe &) = delete;
  TBeeinflussteUrlauberListe & operator=(const TBeeinflussteUrlauberListe &) = delete;
  ~TBeeinflussteUrlauberListe() { CUrlauber::abmeldenVonZerstoerung(mpVerbindung.get()); }

  TListe mUrlauber;

private:
  void wennUrlauberZerstoert(CUrlauber * urlauber)
  {
    // A guest read twice under one identity leaves the entry of the registered one alone.
    if (urlauber != nullptr && CUrlauber::getUrlauber(urlauber->getUrlauberID()) == urlauber)
      mUrlauber.erase(urlauber->getUrlauberID());
  }

  std::unique_ptr<CEreignisVerbindung1<CUrlauber *>> mpVerbindung;
};
