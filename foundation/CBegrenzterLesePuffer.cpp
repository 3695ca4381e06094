#include "foundation/CBegrenzterLesePuffer.h"

#include "foundation/CLog.h"

#include <cstring>
#include <exception>
#include <string>

SLeseGrenzen SLeseGrenzen::nurDateiGroesse(std::size_t maxDatei)
{
  SLeseGrenzen grenzen;
  grenzen.mMaxWort = static_cast<std::size_t>(-1);
  grenzen.mMaxZeile = static_cast<std::size_t>(-1);
  grenzen.mMaxDatei = maxDatei;
  return grenzen;
}

void CBegrenzterLesePuffer::beginne(std::streambuf * quelle, const std::string & name, const SLeseGrenzen & grenzen)
{
  mpQuelle = quelle;
  mName = name;
  mGrenzen = grenzen;
  mGelesen = 0;
  mZeile = 1;
  mSpalte = 0;
  mWort = 0;
  mGekappt = false;
  mAmAnfang = true;
  setg(mPuffer, mPuffer, mPuffer);
}

CBegrenzterLesePuffer::int_type CBegrenzterLesePuffer::underflow()
{
  if (gptr() < egptr())
    return traits_type::to_int_type(*gptr());
  if (mGekappt || !mpQuelle)
    return traits_type::eof();
  // The last bytes handed out stay in front of the new block, so putback works across the edge.
  const std::size_t behalten = std::min<std::size_t>(mcRueckgabe, static_cast<std::size_t>(egptr() - eback()));
  std::memmove(mPuffer, egptr() - behalten, behalten);
  std::streamsize geholt = 0;
  // The file's own buffer throws on a failed read (a folder, an I/O error); the reader sees the
  // input end instead, and the exception never reaches a parser that does not expect it.
  try
  {
    geholt = mpQuelle->sgetn(mPuffer + behalten, static_cast<std::streamsize>(mcBlock));
  }
  catch (const std::exception &)
  {
    mGekappt = true;
    CLog::fehler("Datei " + mName + ": Lesefehler nach " + std::to_string(mGelesen) + " Bytes; die Eingabe endet hier");
    geholt = 0;
  }
  // An editor that saves in UTF-8 puts its byte order mark in front; read as a Windows-1252 text it
  // would become part of the first word, and the first setting or entry would be lost.
  if (mAmAnfang && geholt >= 3 && std::memcmp(mPuffer + behalten, "\xEF\xBB\xBF", 3) == 0)
  {
    std::memmove(mPuffer + behalten, mPuffer + behalten + 3, static_cast<std::size_t>(geholt) - 3);
    geholt -= 3;
  }
  mAmAnfang = false;
  const std::size_t frei = geholt > 0 ? zaehle(mPuffer + behalten, static_cast<std::size_t>(geholt)) : 0;
  setg(mPuffer, mPuffer + behalten, mPuffer + behalten + frei);
  if (frei == 0)
    return traits_type::eof();
  return traits_type::to_int_type(*gptr());
}

std::size_t CBegrenzterLesePuffer::getZeile() const
{
  // mZeile counts the whole block fetched; the line feeds not yet handed out come off again.
  std::size_t zeile = mZeile;
  for (const char * c = gptr(); c != nullptr && c < egptr(); ++c)
    if (*c == '\n')
      --zeile;
  return zeile;
}

std::size_t CBegrenzterLesePuffer::zaehle(const char * anfang, std::size_t anzahl)
{
  for (std::size_t i = 0; i < anzahl; ++i)
  {
    const char c = anfang[i];
    const char * grund = nullptr;
    std::size_t grenze = 0;
    ++mGelesen;
    if (c == '\n')
    {
      ++mZeile;
      mSpalte = 0;
    }
    else
      ++mSpalte;
    // The blanks of the classic locale, which ends a word read with >>.
    mWort = (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') ? 0 : mWort + 1;
    if (mGelesen > mGrenzen.mMaxDatei)
    {
      grund = "die Datei ist laenger als ";
      grenze = mGrenzen.mMaxDatei;
    }
    else if (mWort > mGrenzen.mMaxWort)
    {
      grund = "ein Wort ist laenger als ";
      grenze = mGrenzen.mMaxWort;
    }
    else if (mSpalte > mGrenzen.mMaxZeile)
    {
      grund = "eine Zeile ist laenger als ";
      grenze = mGrenzen.mMaxZeile;
    }
    if (grund)
    {
      mGekappt = true;
      CLog::fehler(mName + ": Lesen in Zeile " + std::to_string(mZeile) + ", Spalte " + std::to_string(mSpalte) +
                   " (Byte " + std::to_string(mGelesen) + ") abgebrochen, " + grund + std::to_string(grenze) +
                   " Bytes; der Rest der Datei wird uebergangen");
      return i;
    }
  }
  return anzahl;
}
