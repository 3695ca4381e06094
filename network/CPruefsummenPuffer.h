#pragma once

#include "network/ZeltrupAPI.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <streambuf>
#include <string>

// The check sum of a game's text, taken while the text is written: a stream over this buffer never
// holds the text, it hashes what passes (64-bit FNV-1a over the bytes, the same on every machine and
// build). On its way every "\nLokalerSpieler (" counts as "\nNetzwerkSpieler (": the kind word of
// this machine's own player is all in which the texts of one game's machines differ. The sum is the
// one of ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(text), whatever pieces the text came in.
class ZELTRUP_API CPruefsummenPuffer : public std::streambuf
{
public:
  CPruefsummenPuffer();
  // The sum of everything written so far; writing may go on after it.
  std::uint64_t getSumme();
  // The sum of a whole text, as if it had been written here.
  static std::uint64_t summeVon(const std::string & text);

protected:
  int_type overflow(int_type zeichen) override;
  std::streamsize xsputn(const char * text, std::streamsize anzahl) override;
  int sync() override;

private:
  void leere();
  void nimm(const char * text, std::size_t anzahl);
  static std::uint64_t haenge(std::uint64_t summe, const char * text, std::size_t anzahl);

  std::uint64_t mSumme;
  // How much of the own player's word the last bytes were; they are hashed once it is clear which.
  std::size_t mTreffer = 0;
  std::array<char, 4096> mPuffer;
};
