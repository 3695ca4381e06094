#pragma once

#include "network/ZeltrupAPI.h"
#include "simulation/core/CSpielstandBloecke.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// The check sum of a game's text, taken while the text is written: a stream over this buffer never
// holds the text, it hashes what passes (64-bit FNV-1a over the bytes, the same on every machine and
// build). On its way every "\nLokalerSpieler (" counts as "\nNetzwerkSpieler (": the kind word of
// this machine's own player is all in which the texts of one game's machines differ. The sum is the
// one of ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(text), whatever pieces the text came in.
//
// Watching the stream (CSpielstandBloecke::beobachte), it also keeps a sum of each save block, with
// the line the block begins at, so that two machines whose games split can name the first block in
// which they differ. Asked to, it keeps the text it summed as well (as summed: the own player
// written as the others write him), for a look at the lines of that block.
class ZELTRUP_API CPruefsummenPuffer : public std::streambuf, public CSpielstandBloecke::IBeobachter
{
public:
  struct SBlock
  {
    std::string name;
    std::uint64_t summe = 0;
    std::uint32_t ersteZeile = 1; // of the summed text, from 1
  };

  // `text`, when given, receives every byte summed; it must outlive the writing.
  explicit CPruefsummenPuffer(std::string * text = nullptr);
  // The sum of everything written so far; writing may go on after it.
  std::uint64_t getSumme();
  // The blocks marked so far, the last one up to what was written so far; none without marks.
  std::vector<SBlock> getBloecke();
  // The text is complete: bytes held back as a possible start of the player word count as they stand,
  // in the sum, the last block and the kept text alike. The sums do not change by it.
  void beende();
  // The sum of a whole text, as if it had been written here.
  static std::uint64_t summeVon(const std::string & text);

  void blockBeginnt(const char * name) override;

protected:
  int_type overflow(int_type zeichen) override;
  std::streamsize xsputn(const char * text, std::streamsize anzahl) override;
  int sync() override;

private:
  void leere();
  void nimm(const char * text, std::size_t anzahl);
  void haenge(const char * text, std::size_t anzahl);
  static std::uint64_t haenge(std::uint64_t summe, const char * text, std::size_t anzahl);

  std::uint64_t mSumme;
  std::uint64_t mBlockSumme;
  std::uint32_t mZeilen = 0; // line breaks summed so far
  std::vector<SBlock> mBloecke;
  std::string * mpText; // not owned
  // How much of the own player's word the last bytes were; they are hashed once it is clear which.
  std::size_t mTreffer = 0;
  std::array<char, 4096> mPuffer;
};
