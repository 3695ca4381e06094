#pragma once

#include "foundation/CEreignis0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/players/ASpieler.h"

#include <cstdint>
#include <iosfwd>
#include <map>

// A human player at another machine of a network game, keyed by its network player id. The
// network layer creates it when the player joins and deletes it when the player leaves; a
// placeholder then takes over its buildings and staff.
//
// Saved with the kind word "NetzwerkSpieler" and read back as a network player of the same id that
// belongs to no session (it is not in the map of the session's players): a saved game plays on
// with its seats of the kinds they were.
class NORVELT_API CNetzwerkSpieler : public ASpieler
{
public:
  using CNetzwerkSpielerListe = std::map<std::uint32_t, CNetzwerkSpieler *>;

  ~CNetzwerkSpieler() override;

  // "NetzwerkSpieler (" body " )" and a line feed.
  void speichern(std::ostream & aus) const override;

  // Enters the map unless it holds the id already; the player is made and listed either way.
  static CNetzwerkSpieler * newNetzwerkSpieler(std::uint32_t dpnid);
  // A seat read from a save game: its body as written by speichern, after the kind word.
  static CNetzwerkSpieler * ladeNetzwerkSpieler(std::istream & ein);
  static void deleteNetzwerkSpieler(std::uint32_t dpnid);
  static CNetzwerkSpieler * getNetzwerkSpieler(std::uint32_t dpnid);
  static bool existiertNetzwerkSpieler(std::uint32_t dpnid);
  static int getAnzahlNetzwerkSpieler();
  static const CNetzwerkSpielerListe & getNetzwerkSpielerListe() { return netzwerkSpieler(); }
  std::uint32_t getDPNID() const { return mDPNID; }

  static void anmeldenAnEreignisNetzwerkSpielerWurdeGeloescht(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonEreignisNetzwerkSpielerWurdeGeloescht(CEreignisVerbindung0 * verbindung);

protected:
  // Takes the player id "#" and the network id.
  explicit CNetzwerkSpieler(std::uint32_t dpnid);
  explicit CNetzwerkSpieler(std::istream & ein);

private:
  static CNetzwerkSpielerListe & netzwerkSpieler();
  static CEreignis0 & netzwerkSpielerWurdeGeloescht();

  std::uint32_t mDPNID;
};
