// The check sum taken while a game's text is written must be the one of the whole text with the own
// player written as the others write him, however the text reaches the stream: texts drawn from a
// seeded generator, thick with the player word, its beginnings and line breaks, written in pieces of
// drawn lengths, by characters and by blocks.

#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CPruefsummenPuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
std::uint64_t fnv1a(const std::string & text)
{
  std::uint64_t summe = 14695981039346656037ull;
  for (unsigned char zeichen : text)
  {
    summe ^= zeichen;
    summe *= 1099511628211ull;
  }
  return summe;
}

std::string zufallsText(std::mt19937 & zufall)
{
  static const std::vector<std::string> stuecke{
    "\nLokalerSpieler (", "\nNetzwerkSpieler (", "\nLokalerSpieler", "\nLokaler", "\n", "\n\n", "LokalerSpieler (", "\nL",
    "Geld 1000 ", "\xe4\xf6\xfc\xdf", std::string(1, '\0'), "(", " ", "ComputerSpieler (", "\nLokalerSpieler ((\n"};
  std::string text;
  const unsigned anzahl = zufall() % 60;
  for (unsigned i = 0; i < anzahl; ++i)
    text += stuecke[zufall() % stuecke.size()];
  // Now and then a long run without a line break, longer than the buffer.
  if (zufall() % 4 == 0)
    text.insert(zufall() % (text.size() + 1), std::string(5000 + zufall() % 5000, 'x'));
  return text;
}
} // namespace

TEST(PruefsummenPufferTest, GleichDerSummeDesGanzenTextesOhneEigenenSpieler)
{
  std::mt19937 zufall(4711);
  for (int lauf = 0; lauf < 2000; ++lauf)
  {
    const std::string text = zufallsText(zufall);
    const std::uint64_t erwartet = fnv1a(ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(text));
    SCOPED_TRACE("Lauf " + std::to_string(lauf));
    EXPECT_EQ(CPruefsummenPuffer::summeVon(text), erwartet);
    // In pieces of drawn lengths, some by single characters, through a stream as a save writes.
    CPruefsummenPuffer puffer;
    std::ostream aus(&puffer);
    for (std::size_t stelle = 0; stelle < text.size();)
    {
      const std::size_t laenge = std::min<std::size_t>(text.size() - stelle, zufall() % 3 == 0 ? 1 : 1 + zufall() % 6000);
      if (laenge == 1)
        aus.put(text[stelle]);
      else
        aus.write(text.data() + stelle, static_cast<std::streamsize>(laenge));
      stelle += laenge;
    }
    EXPECT_EQ(puffer.getSumme(), erwartet);
  }
}

TEST(PruefsummenPufferTest, SummeZwischendurchAendertNichts)
{
  // The sum of the part written so far, and the writing goes on inside the player word.
  CPruefsummenPuffer puffer;
  std::ostream aus(&puffer);
  aus << "a\nLokaler";
  EXPECT_EQ(puffer.getSumme(), fnv1a("a\nLokaler"));
  aus << "Spieler (1)";
  EXPECT_EQ(puffer.getSumme(), fnv1a("a\nNetzwerkSpieler (1)"));
  EXPECT_EQ(CPruefsummenPuffer::summeVon(""), fnv1a(""));
}
