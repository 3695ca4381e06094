// The check sum taken while a game's text is written must be the one of the whole text with the own
// player written as the others write him, however the text reaches the stream: texts drawn from a
// seeded generator, thick with the player word, its beginnings and line breaks, written in pieces of
// drawn lengths, by characters and by blocks.

#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CPruefsummenPuffer.h"
#include "simulation/core/CSpielstandBloecke.h"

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

namespace
{
struct SGeschrieben
{
  std::uint64_t summe;
  std::vector<CPruefsummenPuffer::SBlock> bloecke;
  std::string text;
};

// The blocks written through a watched stream in drawn pieces.
SGeschrieben schreibeBloecke(const std::vector<std::string> & bloecke, std::mt19937 & zufall)
{
  static const char * const namen[] = {"Kopf", "SpielerListe", "Zeit", "Gebaeude", "Map", "Ende"};
  SGeschrieben ergebnis;
  CPruefsummenPuffer puffer(&ergebnis.text);
  std::ostream aus(&puffer);
  CSpielstandBloecke::beobachte(aus, &puffer);
  for (std::size_t i = 0; i < bloecke.size(); ++i)
  {
    CSpielstandBloecke::beginne(aus, namen[i]);
    for (std::size_t stelle = 0; stelle < bloecke[i].size();)
    {
      const std::size_t laenge = std::min<std::size_t>(bloecke[i].size() - stelle, 1 + zufall() % 300);
      aus.write(bloecke[i].data() + stelle, static_cast<std::streamsize>(laenge));
      stelle += laenge;
    }
  }
  ergebnis.summe = puffer.getSumme();
  puffer.beende();
  EXPECT_EQ(puffer.getSumme(), ergebnis.summe);
  ergebnis.bloecke = puffer.getBloecke();
  return ergebnis;
}
} // namespace

TEST(PruefsummenPufferTest, BlockSummenNennenDenErstenAbweichendenBlock)
{
  // Blocks of drawn texts written in drawn pieces: the whole sum stays the one without marks, each
  // block names the line its text begins at, the own player's kind word changes no block's sum, and
  // one byte changed in a block changes that block's sum and none before it.
  std::mt19937 zufall(815);
  for (int lauf = 0; lauf < 300; ++lauf)
  {
    SCOPED_TRACE("Lauf " + std::to_string(lauf));
    std::vector<std::string> bloecke(1 + zufall() % 6);
    std::string ganz;
    for (std::string & block : bloecke)
    {
      block = "Block " + zufallsText(zufall) + "\n";
      ganz += block;
    }
    const SGeschrieben lokal = schreibeBloecke(bloecke, zufall);
    const std::string ohne = ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(ganz);
    EXPECT_EQ(lokal.summe, fnv1a(ohne));
    EXPECT_EQ(lokal.text, ohne);
    ASSERT_EQ(lokal.bloecke.size(), bloecke.size());
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < bloecke.size(); ++i)
    {
      EXPECT_EQ(lokal.bloecke[i].ersteZeile, 1 + std::count(ohne.begin(), ohne.begin() + static_cast<long>(anfang), '\n'));
      anfang += ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(bloecke[i]).size();
    }
    // Another machine: its own player is written as the others write him.
    std::vector<std::string> dort = bloecke;
    for (std::string & block : dort)
      block = ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(block);
    const SGeschrieben netz = schreibeBloecke(dort, zufall);
    EXPECT_TRUE(netz.bloecke.size() == lokal.bloecke.size() &&
                std::equal(netz.bloecke.begin(), netz.bloecke.end(), lokal.bloecke.begin(),
                           [](const auto & a, const auto & b) { return a.summe == b.summe && a.name == b.name; }));
    // One byte more inside one block, after its first word.
    const std::size_t geaendert = zufall() % dort.size();
    dort[geaendert].insert(5, "#");
    const SGeschrieben anders = schreibeBloecke(dort, zufall);
    ASSERT_EQ(anders.bloecke.size(), lokal.bloecke.size());
    for (std::size_t i = 0; i < geaendert; ++i)
      EXPECT_EQ(anders.bloecke[i].summe, lokal.bloecke[i].summe) << "Block " << i;
    EXPECT_NE(anders.bloecke[geaendert].summe, lokal.bloecke[geaendert].summe);
  }
}
