/*
 * Manages players at other machines and the static map that finds them by network id. A joining
 * player is handed to the base class's keeping and then entered in the map; a seat read from a
 * stream skips the map. Deletion by id leads to the destructor, which creates the heir, clears the
 * map entry and only then fires the event.
 */
#include "simulation/players/CNetzwerkSpieler.h"

#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSpielerID.h"

#include <memory>
#include <ostream>

CNetzwerkSpieler::CNetzwerkSpieler(std::uint32_t dpnid) : mDPNID(dpnid) { setObjektID(CSpielerID(dpnid)); }

// The body reads as the placeholder's and the local player's; the network id of a session is gone
// with the session.
CNetzwerkSpieler::CNetzwerkSpieler(std::istream & ein) : mDPNID(0) { CLokalerSpieler::ladeKoerper(*this, ein); }

CNetzwerkSpieler::~CNetzwerkSpieler()
{
  // The heir copies name, money and buildings from this player, so it is made while the player is
  // still intact.
  CDummySpieler::newDummySpieler(*this);
  auto eintrag = netzwerkSpieler().find(mDPNID);
  // A duplicate id never entered the map; it must not take the listed player's entry along.
  if (eintrag != netzwerkSpieler().end() && eintrag->second == this)
    netzwerkSpieler().erase(eintrag);
  // Fired last, so subscribers that ask for the count or look up the id no longer find this
  // player.
  netzwerkSpielerWurdeGeloescht().feuern();
}

CNetzwerkSpieler::CNetzwerkSpielerListe & CNetzwerkSpieler::netzwerkSpieler()
{
  static CNetzwerkSpielerListe liste;
  return liste;
}

CEreignis0 & CNetzwerkSpieler::netzwerkSpielerWurdeGeloescht()
{
  static CEreignis0 ereignis;
  return ereignis;
}

void CNetzwerkSpieler::speichern(std::ostream & aus) const
{
  aus << "NetzwerkSpieler (";
  ASpieler::speichern(aus);
  aus << " )\n";
}

CNetzwerkSpieler * CNetzwerkSpieler::newNetzwerkSpieler(std::uint32_t dpnid)
{
  // The constructors are protected, which rules out std::make_unique; the pointer is wrapped at
  // once and ownership moves on to uebernimm.
  auto * spieler = ASpieler::uebernimm(std::unique_ptr<CNetzwerkSpieler>(new CNetzwerkSpieler(dpnid)));
  // emplace leaves an existing entry untouched, so for a duplicate id lookups still return the
  // earlier player.
  netzwerkSpieler().emplace(dpnid, spieler);
  return spieler;
}

CNetzwerkSpieler * CNetzwerkSpieler::ladeNetzwerkSpieler(std::istream & ein)
{
  return ASpieler::uebernimm(std::unique_ptr<CNetzwerkSpieler>(new CNetzwerkSpieler(ein)));
}

void CNetzwerkSpieler::deleteNetzwerkSpieler(std::uint32_t dpnid)
{
  // Works through the map: an unknown id does nothing, and seats loaded from a stream are not
  // reached.
  if (CNetzwerkSpieler * spieler = getNetzwerkSpieler(dpnid))
    ASpieler::loescheSpieler(spieler);
}

CNetzwerkSpieler * CNetzwerkSpieler::getNetzwerkSpieler(std::uint32_t dpnid)
{
  auto eintrag = netzwerkSpieler().find(dpnid);
  return eintrag == netzwerkSpieler().end() ? nullptr : eintrag->second;
}

bool CNetzwerkSpieler::existiertNetzwerkSpieler(std::uint32_t dpnid) { return netzwerkSpieler().count(dpnid) != 0; }

int CNetzwerkSpieler::getAnzahlNetzwerkSpieler() { return static_cast<int>(netzwerkSpieler().size()); }

void CNetzwerkSpieler::anmeldenAnEreignisNetzwerkSpielerWurdeGeloescht(CEreignisVerbindung0 * verbindung)
{
  netzwerkSpielerWurdeGeloescht().anmelden(verbindung);
}

void CNetzwerkSpieler::abmeldenVonEreignisNetzwerkSpielerWurdeGeloescht(CEreignisVerbindung0 * verbindung)
{
  netzwerkSpielerWurdeGeloescht().abmelden(verbindung);
}
