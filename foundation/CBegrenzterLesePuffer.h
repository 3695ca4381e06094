#pragma once

#include "foundation/BrodminAPI.h"

#include <cstddef>
#include <streambuf>
#include <string>

// The limits every data file is read under. A data file that never ends (a link to an endless device,
// a file grown by mistake) or a broken one with a single endless word would otherwise make a text
// reader wait and grow without bound. The limits are generous for the game's own data: the largest
// file it ships is well under a megabyte.
struct BRODMIN_API SLeseGrenzen
{
  std::size_t mMaxWort = 64 * 1024;           // bytes without a blank in between
  std::size_t mMaxZeile = 1024 * 1024;        // bytes between two line feeds
  std::size_t mMaxDatei = 64 * 1024 * 1024;   // bytes of the whole file

  // For files that are not text (no words, no lines): only the whole-file limit holds.
  static SLeseGrenzen nurDateiGroesse(std::size_t maxDatei);
};

// A read-only buffer in front of a file's own buffer that counts what passes through it and ends the
// input, with one log line naming the file and the position, as soon as a limit is exceeded. The byte
// that broke the limit is not handed out, so the reader sees the input end right before it. Keeps a
// few bytes for putting back across the edge of its refills, which the readers rely on.
class BRODMIN_API CBegrenzterLesePuffer : public std::streambuf
{
public:
  CBegrenzterLesePuffer() = default;
  CBegrenzterLesePuffer(const CBegrenzterLesePuffer &) = delete;
  CBegrenzterLesePuffer & operator=(const CBegrenzterLesePuffer &) = delete;

  // Starts over in front of quelle (not owned); name is what the log line calls the file.
  void beginne(std::streambuf * quelle, const std::string & name, const SLeseGrenzen & grenzen);
  void setGrenzen(const SLeseGrenzen & grenzen) { mGrenzen = grenzen; }

  // Whether a limit ended the input.
  bool istGekappt() const { return mGekappt; }
  // The path of the file read, for a reader that records which files it read; empty when not given.
  void setPfad(const std::string & pfad) { mPfad = pfad; }
  const std::string & getPfad() const { return mPfad; }
  // The line (from 1) of the next byte the reader gets: a reader that refuses a value names its line
  // by it, though this buffer cannot seek.
  std::size_t getZeile() const;

protected:
  int_type underflow() override;

private:
  static constexpr std::size_t mcRueckgabe = 16;  // bytes kept for putting back
  static constexpr std::size_t mcBlock = 4096;

  // Counts the bytes of a fresh block; returns how many of them may be handed out.
  std::size_t zaehle(const char * anfang, std::size_t anzahl);

  std::streambuf * mpQuelle = nullptr;
  std::string mName;
  std::string mPfad;
  SLeseGrenzen mGrenzen;
  std::size_t mGelesen = 0;  // bytes handed out so far
  std::size_t mZeile = 1;    // line of the next byte, from 1
  std::size_t mSpalte = 0;   // bytes since the last line feed
  std::size_t mWort = 0;     // bytes since the last blank
  bool mGekappt = false;
  bool mAmAnfang = true; // nothing fetched yet: a byte order mark may stand in front
  char mPuffer[mcRueckgabe + mcBlock] = {};
};
