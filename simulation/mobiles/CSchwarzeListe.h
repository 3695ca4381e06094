#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <map>
#include <string>

class CWegeKnoten;
class CWegeSuchKnoten;

// The targets a moving object found no route to, each with the step until which it stays listed,
// so that the object does not search for it again on every arrival. A target given as a field is
// listed by its field, otherwise by its node. Entries leave only when the owner ages the list.
class NORVELT_API CSchwarzeListe
{
public:
  CSchwarzeListe() = default;
  CSchwarzeListe(const CSchwarzeListe &) = default;
  CSchwarzeListe & operator=(const CSchwarzeListe &) = default;
  virtual ~CSchwarzeListe() = default;

  // An entry already present keeps its step; a target with neither field nor node is not listed.
  void setzeZielAufSchwarzeListe(const CWegeSuchKnoten & ziel, std::uint32_t bisSchritt);
  bool istZielAufSchwarzerListe(const CWegeSuchKnoten & ziel) const;
  // Drops every entry whose step is at or below jetzt.
  void aktualisiere(std::uint32_t jetzt);
  std::size_t getAnzahl() const { return mKnoten.size() + mFelder.size(); }

private:
  // By the node's identity, so a node deleted and another made at its address are not confused.
  std::map<std::string, std::uint32_t> mKnoten;
  std::map<CKoordinate, std::uint32_t> mFelder;
};
