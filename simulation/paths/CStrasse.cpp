/*
 * Packs the roads of one field into a set of kinds and a word of 4-bit masks, and edits, reads and
 * prints them. getNibbleFaktor moves a mask to its kind's place in the word, and getNibbleMaske
 * picks out whole nibbles. Kind bits and pieces are separate, so deleting pieces can leave a kind
 * set with an empty mask. Reading from text checks the values in local variables before it writes
 * a member.
 */
#include "simulation/paths/CStrasse.h"

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"

#include <istream>
#include <ostream>

namespace
{
constexpr unsigned int ckArten[] = {KStrassen::mcSA_SpielerStrasse, KStrassen::mcSA_KartenStrasse,
                                    KStrassen::mcSA_Fussweg};
// All four nibbles of the word, used for masks and for deleting; the unions of pieces go over the
// three named kinds above.
constexpr unsigned int ckAlleArtenMitNibble[] = {1, 2, 4, 8};
} // namespace

// Takes a single kind: 4 gives 256, which turns mask 5 into 0x500. A combined set such as 3
// matches no case and gives 0.
std::uint32_t CStrasse::getNibbleFaktor(unsigned int art)
{
  switch (art)
  {
  case 1:
    return 1;
  case 2:
    return 16;
  case 4:
    return 256;
  case 8:
    return 4096;
  default:
    return 0;
  }
}

std::uint32_t CStrasse::getNibbleMaske(unsigned int arten)
{
  // The set 5 (kinds 1 and 4) gives 0x00F | 0xF00 = 0xF0F.
  std::uint32_t maske = 0;
  for (unsigned int art : ckAlleArtenMitNibble)
    if ((arten & art) != 0)
      maske |= 0xFu * getNibbleFaktor(art);
  return maske;
}

unsigned int CStrasse::getStrassenStueck(unsigned int art) const
{
  const std::uint32_t faktor = getNibbleFaktor(art);
  // Factor 0 must be caught before the division below. A kind that is not set reads as 0 even if
  // its nibble holds bits.
  if (faktor == 0 || (mStrassenArt & art) == 0)
    return 0;
  return (mStrassenStueck / faktor) & 0xFu;
}

unsigned int CStrasse::getStrassenStueckAllerArten() const
{
  unsigned int stueck = 0;
  for (unsigned int art : ckArten)
    stueck |= getStrassenStueck(art);
  return stueck;
}

unsigned int CStrasse::getAlleStueckeVonAnderenArten(unsigned int arten) const
{
  unsigned int stueck = 0;
  for (unsigned int art : ckArten)
    if ((arten & art) == 0)
      stueck |= getStrassenStueck(art);
  return stueck;
}

void CStrasse::addStrasse(unsigned int art, unsigned int stueck)
{
  mStrassenArt = static_cast<std::uint8_t>(mStrassenArt | art);
  // Pieces are merged and none are removed: kind 2 with mask 3 added to 0x40 gives 0x70.
  mStrassenStueck |= (stueck & 0xFu) * getNibbleFaktor(art);
}

void CStrasse::abreissen()
{
  mStrassenStueck = 0;
  mStrassenArt = 0;
  mWasserStand = 0;
}

void CStrasse::abreissenErhalteArt(unsigned int art)
{
  mStrassenArt = static_cast<std::uint8_t>(mStrassenArt & art);
  mStrassenStueck &= getNibbleMaske(art);
}

bool CStrasse::loescheStrassenStueckSaemtlicherStrassenArten(unsigned int stueck)
{
  return loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(stueck, 0);
}

bool CStrasse::loescheStrassenStueckSaemtlicherStrassenArtenErhalteArt(unsigned int stueck,
                                                                       unsigned int erhalteneArten)
{
  // With the word 0x35, piece 1 and kind 2 kept, only the lowest nibble changes and 0x34 remains,
  // so the result is true. If the edges were not there, the word stays equal and the result is
  // false.
  const std::uint32_t vorher = mStrassenStueck;
  for (unsigned int art : ckAlleArtenMitNibble)
    if ((erhalteneArten & art) == 0)
      mStrassenStueck &= ~((stueck & 0xFu) * getNibbleFaktor(art));
  return mStrassenStueck != vorher;
}

const std::list<std::string> & CStrasse::getSchienenTypNamenListe(unsigned int arten) const
{
  // Kinds and pieces are both cut down to the requested ones, so other roads on the field do not
  // affect the lookup.
  const unsigned int k = mStrassenArt & arten;
  return CStrassentyp2SchienenListe().getSchienenTypNamenListe(k, mStrassenStueck & getNibbleMaske(k));
}

void CStrasse::setWasserStand(std::uint8_t stand)
{
  if (stand > KStrassen::mcMaximalerWasserStand)
  {
    CLog::fehler("Strasse: Wasserstand " + std::to_string(stand) + " abgelehnt, hoechstens " +
                 std::to_string(KStrassen::mcMaximalerWasserStand));
    return;
  }
  mWasserStand = stand;
}

std::ostream & operator<<(std::ostream & aus, const CStrasse & strasse)
{
  return aus << '<' << static_cast<char>(strasse.getStrassenArt()) << ',' << strasse.getStrassenStueckWort() << ','
             << static_cast<char>(strasse.getWasserStand()) << '>';
}

std::istream & operator>>(std::istream & ein, CStrasse & strasse)
{
  char zeichen = 0;
  char artZeichen = 0;
  char wasser = 0;
  std::uint32_t stueck = 0;
  // Other code indexes tables with the two bytes; the pieces are one nibble a road kind.
  if (!(ein >> zeichen >> artZeichen >> zeichen) ||
      !pruefeLeseBereich(ein, static_cast<unsigned char>(artZeichen), 0, KStrassen::mcSA_Anzahl - 1,
                         "Strasse: die Strassenart") ||
      !leseZahlImBereich(ein, stueck, 0u, 0xFFFFu, "Strasse: die Stuecke") || !(ein >> zeichen))
    return ein;
  // The character after the pieces decides: a comma means that a water level follows, otherwise
  // wasser keeps its 0.
  if (zeichen == ',')
    ein >> wasser >> zeichen;
  if (!ein)
    return ein;
  // Plain char may be signed, so bytes above 127 are brought back to their positive value here.
  const auto artByte = static_cast<unsigned char>(artZeichen);
  const auto wasserByte = static_cast<unsigned char>(wasser);
  if (!pruefeLeseBereich(ein, wasserByte, 0, KStrassen::mcMaximalerWasserStand, "Strasse: der Wasserstand"))
    return ein;
  strasse.mStrassenArt = artByte;
  strasse.mStrassenStueck = stueck;
  strasse.mWasserStand = wasserByte;
  return ein;
}
