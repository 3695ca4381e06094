/*
 * Ties the player at this machine to the global local-player slot and relays changes of his
 * account to one static event. Both constructors end up registered through the same helper, and
 * the destructor undoes this in order: account subscription, handover to an heir, slot. The body
 * reader here also serves the other player kinds.
 */
#include "simulation/players/CLokalerSpieler.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CHelfer.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/CDummySpieler.h"

#include <istream>
#include <ostream>

CLokalerSpieler::CLokalerSpieler()
{
  werdeLokalerSpieler();
  setName(CHelfer::ladeNamen());
}

CLokalerSpieler::CLokalerSpieler(std::istream & ein)
{
  laden(ein);
  werdeLokalerSpieler();
}

CLokalerSpieler::~CLokalerSpieler()
{
  // The handler points back to this player, so it is unsubscribed before it is destroyed.
  getKonto().abmeldenVonEreignisKontoVeraenderung(mpBehandlerKontoVeraenderung.get());
  mpBehandlerKontoVeraenderung.reset();
  // The heir takes over before this player leaves the list, so the buildings always have an owner.
  if (existiertSimulation())
    CDummySpieler::newDummySpieler(*this);
  // Another local player may have taken the slot since; his entry must stay.
  if (ALokalerSpielerKlient::existiertLokalerSpieler() && &ALokalerSpielerKlient::getLokalerSpieler() == this)
    ALokalerSpielerKlient::setLokalerSpieler(nullptr);
}

void CLokalerSpieler::werdeLokalerSpieler()
{
  ALokalerSpielerKlient::setLokalerSpieler(this);
  mpBehandlerKontoVeraenderung =
    std::make_unique<CEreignisBehandler0<CLokalerSpieler>>(this, &CLokalerSpieler::wennKontoVeraenderung);
  getKonto().anmeldenAnEreignisKontoVeraenderung(mpBehandlerKontoVeraenderung.get());
}

CEreignis0 & CLokalerSpieler::kontoVeraenderungLokalerSpieler()
{
  // Created on first use, so subscribers can register before a local player exists.
  static CEreignis0 ereignis;
  return ereignis;
}

void CLokalerSpieler::anmeldenAnEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung)
{
  kontoVeraenderungLokalerSpieler().anmelden(verbindung);
}

void CLokalerSpieler::abmeldenVonEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung)
{
  kontoVeraenderungLokalerSpieler().abmelden(verbindung);
}

void CLokalerSpieler::wennKontoVeraenderung() { kontoVeraenderungLokalerSpieler().feuern(); }

void CLokalerSpieler::speichern(std::ostream & aus) const
{
  aus << "LokalerSpieler (";
  ASpieler::speichern(aus);
  aus << " )\n";
}

void CLokalerSpieler::laden(std::istream & ein) { ladeKoerper(*this, ein); }

void CLokalerSpieler::ladeKoerper(ASpieler & spieler, std::istream & ein)
{
  char klammer = 0;
  if (!(ein >> klammer))
    return;
  // The qualified call bypasses virtual dispatch. A virtual call would land in the derived laden,
  // which calls this function again without end.
  spieler.ASpieler::laden(ein);
  if (ein)
    ein >> klammer;
}
