#include "network/CPruefsummenPuffer.h"

#include <cstring>

namespace
{
constexpr std::uint64_t mcFnvAnfang = 14695981039346656037ull;
constexpr std::uint64_t mcFnvFaktor = 1099511628211ull;
// The word starts with the only line break in it, so a broken match can start again only at the
// byte that broke it.
constexpr char mcLokal[] = "\nLokalerSpieler (";
constexpr char mcNetz[] = "\nNetzwerkSpieler (";
constexpr std::size_t mcLokalLaenge = sizeof(mcLokal) - 1;
constexpr std::size_t mcNetzLaenge = sizeof(mcNetz) - 1;
} // namespace

CPruefsummenPuffer::CPruefsummenPuffer(std::string * text) : mSumme(mcFnvAnfang), mBlockSumme(mcFnvAnfang), mpText(text)
{
  setp(mPuffer.data(), mPuffer.data() + mPuffer.size());
}

std::uint64_t CPruefsummenPuffer::haenge(std::uint64_t summe, const char * text, std::size_t anzahl)
{
  for (std::size_t i = 0; i < anzahl; ++i)
  {
    summe ^= static_cast<unsigned char>(text[i]);
    summe *= mcFnvFaktor;
  }
  return summe;
}

void CPruefsummenPuffer::haenge(const char * text, std::size_t anzahl)
{
  mSumme = haenge(mSumme, text, anzahl);
  if (mBloecke.empty() && mpText == nullptr)
    return;
  mBlockSumme = haenge(mBlockSumme, text, anzahl);
  for (std::size_t i = 0; i < anzahl; ++i)
    mZeilen += text[i] == '\n' ? 1u : 0u;
  if (mpText != nullptr)
    mpText->append(text, anzahl);
}

void CPruefsummenPuffer::nimm(const char * text, std::size_t anzahl)
{
  const char * const ende = text + anzahl;
  while (text != ende)
  {
    if (mTreffer == 0)
    {
      // Most of the text: up to the next line break in one run.
      const auto * umbruch = static_cast<const char *>(std::memchr(text, '\n', static_cast<std::size_t>(ende - text)));
      const char * bis = umbruch != nullptr ? umbruch : ende;
      haenge(text, static_cast<std::size_t>(bis - text));
      text = bis;
      if (text == ende)
        return;
      mTreffer = 1;
      ++text;
      continue;
    }
    if (*text == mcLokal[mTreffer])
    {
      ++text;
      if (++mTreffer == mcLokalLaenge)
      {
        haenge(mcNetz, mcNetzLaenge);
        mTreffer = 0;
      }
      continue;
    }
    // Not the word: what looked like its start counts as it stands, and the byte that broke it is
    // looked at afresh.
    haenge(mcLokal, mTreffer);
    mTreffer = 0;
  }
}

void CPruefsummenPuffer::leere()
{
  nimm(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(mPuffer.data(), mPuffer.data() + mPuffer.size());
}

CPruefsummenPuffer::int_type CPruefsummenPuffer::overflow(int_type zeichen)
{
  leere();
  if (!traits_type::eq_int_type(zeichen, traits_type::eof()))
  {
    *pptr() = traits_type::to_char_type(zeichen);
    pbump(1);
  }
  return traits_type::not_eof(zeichen);
}

std::streamsize CPruefsummenPuffer::xsputn(const char * text, std::streamsize anzahl)
{
  if (anzahl <= epptr() - pptr())
  {
    std::memcpy(pptr(), text, static_cast<std::size_t>(anzahl));
    pbump(static_cast<int>(anzahl));
    return anzahl;
  }
  leere();
  nimm(text, static_cast<std::size_t>(anzahl));
  return anzahl;
}

int CPruefsummenPuffer::sync()
{
  leere();
  return 0;
}

std::uint64_t CPruefsummenPuffer::getSumme()
{
  leere();
  // A text that ends inside the word ends with those bytes as they stand.
  return haenge(mSumme, mcLokal, mTreffer);
}

std::vector<CPruefsummenPuffer::SBlock> CPruefsummenPuffer::getBloecke()
{
  leere();
  std::vector<SBlock> bloecke = mBloecke;
  if (!bloecke.empty())
    bloecke.back().summe = haenge(mBlockSumme, mcLokal, mTreffer);
  return bloecke;
}

void CPruefsummenPuffer::beende()
{
  leere();
  haenge(mcLokal, mTreffer);
  mTreffer = 0;
}

void CPruefsummenPuffer::blockBeginnt(const char * name)
{
  leere();
  if (!mBloecke.empty())
    mBloecke.back().summe = mBlockSumme;
  mBlockSumme = mcFnvAnfang;
  // Bytes held back as a possible start of the player word are counted when it is clear which: they
  // fall into the new block on every machine alike, since no block begins with that word. They
  // begin with the line break that ends the block before.
  mBloecke.push_back({name, 0, mZeilen + (mTreffer > 0 ? 2u : 1u)});
}

std::uint64_t CPruefsummenPuffer::summeVon(const std::string & text)
{
  CPruefsummenPuffer puffer;
  puffer.sputn(text.data(), static_cast<std::streamsize>(text.size()));
  return puffer.getSumme();
}
