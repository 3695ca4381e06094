#pragma once

#include "foundation/CText.h"
#include "network/ZeltrupAPI.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

// The host lobby's seats, settings, colour order and scenario as one value, as the client lobbies
// take them over. -1 in a number means that the host shows no value there.
class ZELTRUP_API CMultiPlayerSynchronisationsDatenTyp
{
public:
  CMultiPlayerSynchronisationsDatenTyp();
  CMultiPlayerSynchronisationsDatenTyp(const CMultiPlayerSynchronisationsDatenTyp &) = default;
  CMultiPlayerSynchronisationsDatenTyp & operator=(const CMultiPlayerSynchronisationsDatenTyp &) = default;
  ~CMultiPlayerSynchronisationsDatenTyp() = default;

  bool operator==(const CMultiPlayerSynchronisationsDatenTyp & anderer) const = default;

  static constexpr int mcSitze = 4;
  // Longest word or text the reader takes; a longer one fails the stream.
  static constexpr std::size_t mcMaxTextLaenge = 256;
  // The colour names a seat can have; the order read must hold each of them once.
  static const std::array<std::string, mcSitze> & getFarbNamen();

  std::array<std::int32_t, mcSitze> mSpielerWerte;
  std::int32_t mStartGeld = -1;
  std::int32_t mUrlauberMixtur = -1;
  std::int32_t mSpielDauer = -1;
  std::int32_t mSiegBedingungsArt = -1;
  std::int32_t mSiegBedingungsWert = -1;
  std::array<std::string, mcSitze> mFarbReihenfolge;
  std::array<CText, mcSitze> mSpielerNamen;
  std::array<bool, mcSitze> mSpielerBereit;
  CText mMapBildDateiName;
  CText mSzenarioName;
  std::string mSchwierigkeitsGrad;
  std::int32_t mMaximaleSpielerAnzahl = -1;
  CText mAufgabenText;
};

// Every field in order, each followed by one blank: numbers in decimal, words as they are, texts
// in double quotes, the ready flags as "1" and "0".
ZELTRUP_API std::ostream & operator<<(std::ostream & aus, const CMultiPlayerSynchronisationsDatenTyp & daten);
// Reads the same. A colour order that is not the four colours once each, a picture name with a
// folder in it, a player count beyond the seats or an over-long text fail the stream.
ZELTRUP_API std::istream & operator>>(std::istream & ein, CMultiPlayerSynchronisationsDatenTyp & daten);
