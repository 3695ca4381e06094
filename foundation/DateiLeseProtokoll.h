#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CBegrenzterLesePuffer.h"

#include <istream>
#include <sstream>
#include <string>

// The record of which files were read through the shared readers (LeseRegel.h), written for a
// developer: the game and the runner keep it with --leseprotokoll, so that a test of the real
// programs names every file of the data root a reader of its own read.

// Ends the record and writes it to datei, one line for each file opened for reading, sorted:
// "Regel <path>" for a file one of the shared readers read, "vorbei <path>" for one read past them.
// Empty when written, else why not.
BRODMIN_API std::string schreibeDateiLeseProtokoll(const std::string & datei);

// A text read whole from a file (leseGanzeDatei) and read from memory as if from the file: the line
// of a refused value is the file's, and the record counts it as the file opened (and, where a shared
// reader reads it, read by the grammar).
class BRODMIN_API CDateiTextStrom : public std::istream
{
public:
  CDateiTextStrom(std::string text, const std::string & pfad);
  CDateiTextStrom(const CDateiTextStrom &) = delete;
  CDateiTextStrom & operator=(const CDateiTextStrom &) = delete;

private:
  std::stringbuf mText;
  CBegrenzterLesePuffer mPuffer;
};
