/*
 * Supplies deriving classes with three road settings and a set of fixed codes. The settings are
 * plain ints filled during static initialisation, so an initialiser in another unit may still see
 * them as 0; the codes are compile-time constants and have no such order. Road kinds are bits,
 * looks are running numbers, and pieces are a direction mask up to 15 with running numbers after
 * it.
 */
#pragma once

#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <string>

// The road constants, section "Strassen": road kinds, looks and pieces, the highest water level, the prices
// of road building and the water-level clock.
class NORVELT_API KStrassen : public KKonstanten
{
public:
  KStrassen() = default;
  KStrassen(const KStrassen &) = default;
  KStrassen & operator=(const KStrassen &) = default;
  ~KStrassen() override = default;

protected:
  // Prices per field.
  static const int mcPreisFussweg;
  static const int mcPreisStrasse;
  // Clock period of the water-level manager.
  static const int mcWasserstandsVerwaltungsTakt;

  // Road kinds: a bit set.
  static constexpr std::uint32_t mcSA_keineStrasse = 0;
  // Kinds can be joined: a player road with a footpath is 1 | 4 = 5.
  static constexpr std::uint32_t mcSA_SpielerStrasse = 1;
  static constexpr std::uint32_t mcSA_KartenStrasse = 2;
  static constexpr std::uint32_t mcSA_Fussweg = 4;
  // Not the number of kinds but of their combinations: three bits give the values 0 to 7.
  static constexpr std::uint32_t mcSA_Anzahl = 8;

  // Road looks.
  static constexpr std::uint32_t mcSG_NormaleStrasse = 0;
  // Looks cannot be joined like the kinds: 1 | 2 would give 3, which is the look mcSG_StrandSteg.
  static constexpr std::uint32_t mcSG_SchotterPiste = 1;
  static constexpr std::uint32_t mcSG_FussWeg = 2;
  static constexpr std::uint32_t mcSG_StrandSteg = 3;

  static constexpr std::uint32_t mcMaximalerWasserStand = 5;

  // Road pieces: a mask of the directions in which a piece connects (left-down 1, right-down 2,
  // right-up 4, left-up 8), each with a long and a short name; 16 to 21 lie outside the mask.
  static constexpr std::uint32_t mcSS_KeineVerbindung = 0;
  // The long and the short name are separate constants, so a changed value must be changed in
  // both.
  static constexpr std::uint32_t mcSS_LinksUnten = 1;
  static constexpr std::uint32_t mcSS_LU = 1;
  static constexpr std::uint32_t mcSS_RechtsUnten = 2;
  static constexpr std::uint32_t mcSS_RU = 2;
  static constexpr std::uint32_t mcSS_LinksUnten_RechtsUnten = 3;
  static constexpr std::uint32_t mcSS_LURU = 3;
  static constexpr std::uint32_t mcSS_RechtsOben = 4;
  static constexpr std::uint32_t mcSS_RO = 4;
  // Left-down and right-up are opposite, so 1 + 4 = 5 runs straight, as does 2 + 8 = 10; 3, 6, 9
  // and 12 are the bends.
  static constexpr std::uint32_t mcSS_LinksUnten_RechtsOben = 5;
  static constexpr std::uint32_t mcSS_LURO = 5;
  static constexpr std::uint32_t mcSS_RechtsUnten_RechtsOben = 6;
  static constexpr std::uint32_t mcSS_RURO = 6;
  static constexpr std::uint32_t mcSS_LinksUnten_RechtsUnten_RechtsOben = 7;
  static constexpr std::uint32_t mcSS_LURURO = 7;
  static constexpr std::uint32_t mcSS_LinksOben = 8;
  static constexpr std::uint32_t mcSS_LO = 8;
  static constexpr std::uint32_t mcSS_LinksUnten_LinksOben = 9;
  static constexpr std::uint32_t mcSS_LULO = 9;
  static constexpr std::uint32_t mcSS_LinksOben_RechtsUnten = 10;
  static constexpr std::uint32_t mcSS_LORU = 10;
  static constexpr std::uint32_t mcSS_LinksUnten_LinksOben_RechtsUnten = 11;
  static constexpr std::uint32_t mcSS_LULORU = 11;
  static constexpr std::uint32_t mcSS_LinksOben_RechtsOben = 12;
  static constexpr std::uint32_t mcSS_LORO = 12;
  static constexpr std::uint32_t mcSS_LinksUnten_LinksOben_RechtsOben = 13;
  static constexpr std::uint32_t mcSS_LULORO = 13;
  static constexpr std::uint32_t mcSS_LinksOben_RechtsUnten_RechtsOben = 14;
  static constexpr std::uint32_t mcSS_LORURO = 14;
  static constexpr std::uint32_t mcSS_LinksUnten_LinksOben_RechtsUnten_RechtsOben = 15;
  static constexpr std::uint32_t mcSS_LULORURO = 15;
  // A third name for 15, where all four directions connect.
  static constexpr std::uint32_t mcSS_Kreuzung = 15;
  // Direction bits must not be tested from here on: 17 has the bit of left-down set, yet it names
  // the crossing from left-up to right-down. Compare these pieces by their whole value.
  static constexpr std::uint32_t mcSS_Ueberweg_LinksUnten_RechtsOben = 16;
  static constexpr std::uint32_t mcSS_Ueberweg_LinksOben_RechtsUnten = 17;
  static constexpr std::uint32_t mcSS_LinksUnten_Kurz = 18;
  static constexpr std::uint32_t mcSS_RechtsUnten_Kurz = 19;
  static constexpr std::uint32_t mcSS_RechtsOben_Kurz = 20;
  static constexpr std::uint32_t mcSS_LinksOben_Kurz = 21;

private:
  // The wrappers hide the readers of the same name in KKonstanten, so a call within this class
  // gets the section name in front: "PreisStrasse" is looked up as "StrassenPreisStrasse".
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Strassen" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Strassen" + key, standard);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Strassen" + key, standard, minimum);
  }
};
