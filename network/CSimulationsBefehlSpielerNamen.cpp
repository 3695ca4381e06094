/*
 * Cleans participants' names, makes them distinct and carries the resulting table between machines
 * as text. A received table passes through alsSitzungsName entry by entry before fuehreAus hands
 * it to the network broker. eindeutigerName is a separate helper and changes no table itself.
 */
#include "network/CSimulationsBefehlSpielerNamen.h"

#include "foundation/CText.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CSLNetzwerk.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlSpielerNamen::mKlassenName("CSimulationsBefehlSpielerNamen");
const CSimulationsBefehlSpielerNamen CSimulationsBefehlSpielerNamen::mRegistriereDies(CSimulationsBefehlSpielerNamen::mKlassenName);

std::string CSimulationsBefehlSpielerNamen::alsSitzungsName(const std::string & wunsch)
{
  std::string name;
  for (const char zeichen : wunsch)
  {
    // Where char is signed, bytes from 0x80 up are negative and would be dropped as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(zeichen);
    if (byte < 0x20 || byte == 0x7F || zeichen == '"' || zeichen == '<' || zeichen == '>')
      continue;
    if (name.size() < mcLaengsterName)
      name.push_back(zeichen);
  }
  // Runs after the cut, so a blank in the last permitted place goes too.
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  return name.empty() ? std::string("Spieler") : name;
}

std::string CSimulationsBefehlSpielerNamen::eindeutigerName(const std::string & wunsch, const TNamen & vergeben)
{
  auto istVergeben = [&vergeben](const std::string & name) {
    for (const auto & eintrag : vergeben)
      if (eintrag.second == name)
        return true;
    return false;
  };
  if (!istVergeben(wunsch))
    return wunsch;
  // With "Otto" and "Otto (2)" taken, 2 fails and 3 yields "Otto (3)"; the loop ends because the
  // table is finite.
  for (std::size_t nummer = 2;; ++nummer)
    if (const std::string name = wunsch + " (" + std::to_string(nummer) + ")"; !istVergeben(name))
      return name;
}

void CSimulationsBefehlSpielerNamen::fuehreAus()
{
  if (!CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    return;
  CSLNetzwerk::getBefehlsVermittlerNetzwerk().uebernimmNamen(mNamen);
}

void CSimulationsBefehlSpielerNamen::serialisiereNach(std::ostream & aus) const
{
  aus << mNamen.size();
  for (const auto & [dpnid, name] : mNamen)
    aus << ' ' << dpnid << ' ' << CText(name);
}

void CSimulationsBefehlSpielerNamen::serialisiereVon(std::istream & ein)
{
  std::size_t anzahl = 0;
  ein >> anzahl;
  // Checked before the loop, so a count of 17 fails without reading any entry.
  if (!ein || anzahl > mcMaxTeilnehmer)
  {
    ein.setstate(std::ios::failbit);
    return;
  }
  for (std::size_t i = 0; i < anzahl && ein; ++i)
  {
    std::uint32_t dpnid = 0;
    CText name;
    ein >> dpnid >> name;
    // An entry that was only half read adds nothing, and a repeated id replaces the earlier name.
    if (ein)
      mNamen[dpnid] = alsSitzungsName(name.getText());
  }
}
