#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CBegrenzterLesePuffer.h"

#include <istream>
#include <set>
#include <sstream>
#include <string>

// The record of which files were read through the shared readers (LeseRegel.h), written for a
// developer: the game and the runner keep it with --leseprotokoll, so that a test of the real
// programs names every file of the data root a reader of its own read.

// Ends the record and writes it to datei, one line for each file opened for reading, sorted:
// "Regel <path>" for a file the shared readers read each time it was read, "vorbei <path>" for one
// read past them at least once (or never read by them). Empty when written, else why not.
BRODMIN_API std::string schreibeDateiLeseProtokoll(const std::string & datei);

// Each opening is judged on its own: a file the grammar reads at one place and a loop of its own at
// another is read past the grammar. The stream's buffer names the opening from the file's opening
// to the reader's end; `gelesen`: bytes were taken from it. Nothing happens while no record runs.
BRODMIN_API bool laeuftDateiLeseProtokoll();
BRODMIN_API void beginneDateiOeffnung(const std::streambuf * puffer, const std::string & pfad);
BRODMIN_API void beendeDateiOeffnung(const std::streambuf * puffer, bool gelesen);
// Said by the shared readers for the opening they read (LeseRegel.cpp).
void merkeDateiOeffnungNachRegel(const std::streambuf * puffer);
// The files of openings read past the shared readers since the record started; taken out.
std::set<std::string> nimmVorbeiGeleseneDateien();

// A text read whole from a file (leseGanzeDatei) and read from memory as if from the file: the line
// of a refused value is the file's, and the record counts it as the file opened (and, where a shared
// reader reads it, read by the grammar). grenzen hold for the text as they would for the file.
class BRODMIN_API CDateiTextStrom : public std::istream
{
public:
  CDateiTextStrom(std::string text, const std::string & pfad, const SLeseGrenzen & grenzen = SLeseGrenzen{});
  ~CDateiTextStrom() override;
  CDateiTextStrom(const CDateiTextStrom &) = delete;
  CDateiTextStrom & operator=(const CDateiTextStrom &) = delete;

private:
  std::stringbuf mText;
  CBegrenzterLesePuffer mPuffer;
};
